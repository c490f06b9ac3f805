#pragma once
// A small engine with input and UI on a 108x192 screen (a tenth of the 1080x1920 reference, so
// one canvas unit is 0.1 pixel), a scene built by the test, and a software target to draw into.

#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/platform/screen.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/runtime/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

class UiWorld {
 public:
  static constexpr int kWidth = 108;
  static constexpr int kHeight = 192;

  UiWorld() {
    engine.services().Emplace<Screen>(Screen{kWidth, kHeight, 160.0f});
    InstallInput(engine);
    InstallUi(engine);
  }

  /// Loads a scene made by `build` and runs the frame that loads it.
  void Load(std::function<void(Scene&)> build) {
    engine.scenes().SetBuildList({{"ui", std::move(build)}});
    engine.scenes().LoadScene("ui");
    Frame();
  }
  void Frame() { engine.RunFrame(1.0f / 60.0f); }
  Input& input() { return engine.services().Get<Input>(); }

  /// A root canvas at the 1080x1920 reference.
  static Object& MakeCanvas(Scene& scene, const char* name = "Canvas", int sortingOrder = 0) {
    Object& object = scene.CreateObject(name);
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
  }
  /// A child element pinned to its parent's centre, `size` canvas units, at `position`.
  static Object& MakeElement(Object& parent, const char* name, Vec2 position, Vec2 size) {
    Object& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
  }

  Engine engine;
};

/// A software renderer drawing into memory, as headless runs draw.
class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    device_ = std::make_shared<RenderDevice>(RenderDevice{SDL_CreateSoftwareRenderer(surface_)});
    painter_ = std::make_unique<Painter>(device_);
  }
  ~SoftwareTarget() {
    painter_.reset();
    SDL_DestroyRenderer(device_->renderer);
    device_->renderer = nullptr;
    SDL_FreeSurface(surface_);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  Painter& painter() { return *painter_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  /// The pixel at column x, row y counted from the BOTTOM (screen convention).
  Rgba8 ScreenPixel(int x, int y) const {
    const int row = surface_->h - 1 - y;
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
  std::shared_ptr<RenderDevice> device_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace engine::testing
