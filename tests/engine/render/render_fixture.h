#pragma once
// A headless engine with a small screen and one empty loaded scene, for drawing tests.

#include <gtest/gtest.h>

#include <memory>

#include "engine/object/object.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"

namespace engine::testing {

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 200;

  RenderFixture() {
    render_ = &InstallRender(engine_, {.width = kWidth, .height = kHeight});
    engine_.scenes().SetBuildList({{"test", [](Scene&) {}}});
    engine_.scenes().LoadScene("test");
    engine_.RunFrame(1.0f / 60.0f);
  }

  Scene& scene() { return *engine_.scenes().activeScene(); }
  /// A camera at (x, y, -10) showing `size` world units above and below its centre.
  Camera& AddCamera(Color background, float size = 10.0f, Vec2 at = {0, 0}) {
    Object& object = scene().CreateObject("Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({at.x, at.y, -10.0f});
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = size;
    camera.backgroundColor = background;
    return camera;
  }
  /// Renders one frame and returns the screen.
  Image Frame() {
    engine_.RunFrame(1.0f / 60.0f);
    return render_->ReadScreen();
  }
  /// The screen pixel under a world point, for the camera made by AddCamera with its defaults.
  static Rgba8 At(const Image& image, Vec2 world, float size = 10.0f) {
    const float ppu = kHeight / (2.0f * size);
    return image.At(static_cast<int>(kWidth / 2 + world.x * ppu), static_cast<int>(kHeight / 2 - world.y * ppu));
  }

  Engine engine_;
  RenderSystem* render_ = nullptr;
};

}  // namespace engine::testing
