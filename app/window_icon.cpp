#include "app/window_icon.h"

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/render/painter.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;

const Color kSky = Color::FromRgba8(0xCDEBF5FF);    // the soft pastel of a level's page
const Color kInk = Color::FromRgba8(0x2B2D42FF);    // outlines, the drawn line, the tyres
const Color kCar = Color::FromRgba8(0xFFB84DFF);    // the warm orange of the buttons
const Color kFlag = Color::FromRgba8(0x5CC28AFF);   // the green of the main action
const Color kPaper = Color::FromRgba8(0xFFFDF7FF);  // hub caps and the window

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

/// The picture on a unit square (0..1, y down), scaled to the painter's target.
void Paint(engine::Painter& painter, float size) {
  const auto at = [size](float x, float y) { return Vec2(x * size, y * size); };
  const float outline = size * 0.035f;
  const engine::Rect card{outline * 0.5f, outline * 0.5f, size - outline, size - outline};
  painter.FillRoundedRect(card, size * 0.2f, kSky);
  painter.StrokeRoundedRect(card, size * 0.2f, outline, kInk);

  // The flag on the right, where the line leads.
  painter.StrokePolyline(std::array{at(0.78f, 0.62f), at(0.78f, 0.2f)}, size * 0.03f, kInk);
  const std::array flag{at(0.78f, 0.2f), at(0.93f, 0.27f), at(0.78f, 0.34f)};
  painter.FillPolygon(flag, kFlag);
  painter.StrokePolyline(flag, size * 0.02f, kInk, true);

  // The line the player drew: a bridge rising from the lower left.
  std::vector<Vec2> line;
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16.0f;
    line.push_back(at(0.1f + 0.72f * t, 0.82f - 0.2f * t - 0.12f * t * (1.0f - t) * 4.0f));
  }
  painter.StrokePolyline(line, size * 0.06f, kInk);
  for (const Vec2 end : {line.front(), line.back()}) painter.FillCircle(end, size * 0.03f, kInk);

  // The car on the line, tilted up the slope.
  const std::array body{at(0.24f, 0.66f), at(0.52f, 0.58f), at(0.53f, 0.47f), at(0.43f, 0.45f),
                        at(0.36f, 0.36f), at(0.27f, 0.39f), at(0.22f, 0.55f)};
  painter.FillPolygon(body, kCar);
  painter.StrokePolyline(body, size * 0.025f, kInk, true);
  const std::array window{at(0.29f, 0.47f), at(0.31f, 0.41f), at(0.35f, 0.40f), at(0.40f, 0.46f)};
  painter.FillPolygon(window, kPaper);
  for (const Vec2 wheel : {at(0.29f, 0.66f), at(0.48f, 0.61f)}) {
    painter.FillCircle(wheel, size * 0.065f, kInk);
    painter.FillCircle(wheel, size * 0.025f, kPaper);
  }
}

}  // namespace

engine::Image DrawIcon(int size) {
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return engine::Image(size, size);
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return engine::Image(size, size);
  {
    engine::Painter painter(std::make_shared<engine::RenderDevice>(engine::RenderDevice{renderer.get()}));
    painter.Clear({0.0f, 0.0f, 0.0f, 0.0f});
    Paint(painter, static_cast<float>(size));
  }
  SDL_RenderPresent(renderer.get());
  return engine::Image::FromSurface(*surface);
}

void SetWindowIcon(SDL_Window& window) {
  engine::Image icon = DrawIcon(128);
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      icon.data(), icon.width(), icon.height(), 32, icon.pitch(), SDL_PIXELFORMAT_RGBA32));
  if (surface) SDL_SetWindowIcon(&window, surface.get());  // SDL copies the pixels
}

}  // namespace app
