/*
 * Turns drawing functions into textures for the interface. Icons, switches and fitted sprites all
 * go through PaintPicture, which stores a callback in the texture and, when that runs, lets SDL's
 * software renderer draw straight into the image's memory. Because the callback runs later, each
 * one captures its colours, sizes and sprite by value. Icons and switches are also kept in static
 * storage, so repeated requests share one texture, while Picture makes a new one on each call.
 */
#include "content/scenes/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/render/image.h"
#include "game/state/palette.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

// The icon functions below give their coordinates in this 128 by 128 square, with its middle at
// (64, 64) and y growing downward.
constexpr float kIconPixels = 128.0f;  ///< icons are drawn on this square; the UI scales them
constexpr float kStroke = 12.0f;       ///< line width of outline icons

/// A point at `radius` from `center`, `degrees` anticlockwise from three o'clock (y down).
Vec2 Around(Vec2 center, float radius, float degrees) {
  const float radians = degrees * engine::kPi / 180.0f;
  // The sine is subtracted because y grows downward; adding it would turn the angles clockwise.
  // Around({64, 68}, 58, 90) is (64, 10), straight above the centre.
  return {center.x + radius * std::cos(radians), center.y - radius * std::sin(radians)};
}

void PaintGear(Painter& p, Color ink) {
  const Vec2 c{64, 64};
  std::vector<Vec2> outline;
  for (int tooth = 0; tooth < 8; ++tooth) {
    // Each tooth takes 45 degrees: its foot spans 32 degrees at radius 44 and its top 18 degrees
    // at radius 58. The 13 degrees left over join it to the next tooth.
    const float at = tooth * 45.0f;
    outline.push_back(Around(c, 44, at - 16));
    outline.push_back(Around(c, 58, at - 9));
    outline.push_back(Around(c, 58, at + 9));
    outline.push_back(Around(c, 44, at + 16));
  }
  // The sweep is negative so that the hole runs against the outline's direction, which keeps it
  // open under a winding fill.
  std::vector<Vec2> hole = Painter::ArcPoints(c, 17, 0.0f, -2.0f * engine::kPi);
  std::vector<Vec2> points = outline;
  points.insert(points.end(), hole.begin(), hole.end());
  // Each entry is the index one past a contour's last point: 32 for the eight teeth of four
  // points, then the total with the hole.
  const std::array<int, 2> ends{static_cast<int>(outline.size()), static_cast<int>(points.size())};
  p.FillContours(points, ends, ink);
}

void PaintSpeaker(Painter& p, Color ink) {
  const std::array<Vec2, 6> cone{Vec2{14, 48}, Vec2{38, 48}, Vec2{66, 22}, Vec2{66, 106}, Vec2{38, 80}, Vec2{14, 80}};
  p.FillPolygon(cone, ink);
  for (const float radius : {22.0f, 42.0f}) {
    // Each sound wave spans 0.8 radians to either side of three o'clock, about 92 degrees in all.
    const auto arc = Painter::ArcPoints({70, 64}, radius, -0.8f, 1.6f);
    p.StrokePolyline(arc, kStroke * 0.8f, ink);
  }
}

void PaintVibration(Painter& p, Color ink) {
  p.StrokeRoundedRect({40, 16, 48, 96}, 10, kStroke * 0.8f, ink);
  p.FillCircle({64, 96}, 5, ink);
  for (const float side : {-1.0f, 1.0f}) {
    // The two zigzags mirror each other about x = 64: the left one runs between 24 and 14, the
    // right one between 104 and 114.
    const float x = 64 + side * 40;
    const std::array<Vec2, 5> zigzag{Vec2{x, 34}, Vec2{x + side * 10, 48}, Vec2{x, 62}, Vec2{x + side * 10, 76},
                                     Vec2{x, 90}};
    p.StrokePolyline(zigzag, kStroke * 0.6f, ink);
  }
}

void PaintLock(Painter& p, Color ink) {
  p.StrokePolyline(Painter::ArcPoints({64, 56}, 24, 0.0f, engine::kPi), kStroke, ink);
  // The legs carry the arc's ends down to y = 64, 4 below the top of the body, so no gap shows
  // between shackle and body.
  p.StrokePolyline(std::array<Vec2, 2>{Vec2{40, 56}, Vec2{40, 64}}, kStroke, ink);
  p.StrokePolyline(std::array<Vec2, 2>{Vec2{88, 56}, Vec2{88, 64}}, kStroke, ink);
  p.FillRoundedRect({24, 60, 80, 56}, 12, ink);
}

void PaintPlay(Painter& p, Color ink) {
  const std::array<Vec2, 3> triangle{Vec2{36, 20}, Vec2{108, 64}, Vec2{36, 108}};
  p.FillPolygon(triangle, ink);
}

void PaintStar(Painter& p, Color ink) {
  std::vector<Vec2> star;
  // Outer and inner points alternate every 36 degrees, starting at the top. The centre is at 68
  // because a five-pointed star reaches less far down than up: this one spans about y = 10 to 115.
  for (int i = 0; i < 10; ++i) star.push_back(Around({64, 68}, i % 2 == 0 ? 58.0f : 24.0f, 90.0f + i * 36.0f));
  p.FillPolygon(star, ink);
}

void PaintPower(Painter& p, Color ink) {
  const float pi = engine::kPi;
  // Leaves 1.2 radians of the ring open, centred on twelve o'clock, for the upright bar to pass
  // through.
  p.StrokePolyline(Painter::ArcPoints({64, 68}, 40, pi * 0.5f + 0.6f, 2.0f * pi - 1.2f), kStroke, ink);
  p.StrokePolyline(std::array<Vec2, 2>{Vec2{64, 14}, Vec2{64, 62}}, kStroke, ink);
}

void PaintClose(Painter& p, Color ink) {
  p.StrokePolyline(std::array<Vec2, 2>{Vec2{30, 30}, Vec2{98, 98}}, kStroke * 1.4f, ink);
  p.StrokePolyline(std::array<Vec2, 2>{Vec2{98, 30}, Vec2{30, 98}}, kStroke * 1.4f, ink);
}

void PaintCamera(Painter& p, Color ink) {
  p.StrokeRoundedRect({18, 18, 92, 92}, 26, kStroke * 0.9f, ink);
  p.StrokeCircle({64, 64}, 21, kStroke * 0.9f, ink);
  p.FillCircle({90, 38}, 7, ink);
}

/// The social network's letter: a bar with a hooked top and a cross stroke.
void PaintSocial(Painter& p, Color ink) {
  const float pi = engine::kPi;
  // The arc ends at 180 degrees, which is (64, 40), so the point added next continues it straight
  // down as the stem.
  std::vector<Vec2> hook = Painter::ArcPoints({84, 40}, 20, 0.2f * pi, 0.8f * pi);
  hook.push_back({64, 112});
  p.StrokePolyline(hook, kStroke * 1.3f, ink);
  p.StrokePolyline(std::array<Vec2, 2>{Vec2{42, 62}, Vec2{90, 62}}, kStroke * 1.2f, ink);
}

void PaintApps(Painter& p, Color ink) {
  for (const float x : {20.0f, 70.0f}) {
    for (const float y : {20.0f, 70.0f}) p.FillRoundedRect({x, y, 38, 38}, 10, ink);
  }
}

void PaintShield(Painter& p, Color ink) {
  const std::array<Vec2, 7> shield{Vec2{64, 12},  Vec2{108, 28}, Vec2{104, 70}, Vec2{64, 116},
                                   Vec2{24, 70},  Vec2{20, 28},  Vec2{64, 12}};
  p.StrokePolyline(shield, kStroke * 0.8f, ink, true);
  p.StrokePolyline(std::array<Vec2, 3>{Vec2{44, 62}, Vec2{60, 78}, Vec2{86, 48}}, kStroke * 0.8f, ink);
}

void PaintChevron(Painter& p, Color ink, float direction) {
  // A direction of 1 puts the tip at x = 86 and the back at 46, pointing right; -1 gives 42 and
  // 82, pointing left.
  const float tip = 64 + direction * 22, back = 64 - direction * 18;
  p.StrokePolyline(std::array<Vec2, 3>{Vec2{back, 24}, Vec2{tip, 64}, Vec2{back, 104}}, kStroke * 1.5f, ink);
}

std::shared_ptr<const engine::Texture> PaintIcon(Icon icon, Color ink) {
  return PaintPicture({kIconPixels, kIconPixels}, [icon, ink](Painter& p) {
    // A new Icon value needs its own case here, or its picture stays empty.
    switch (icon) {
      case Icon::Gear: PaintGear(p, ink); break;
      case Icon::Speaker: PaintSpeaker(p, ink); break;
      case Icon::Vibration: PaintVibration(p, ink); break;
      case Icon::Lock: PaintLock(p, ink); break;
      case Icon::Play: PaintPlay(p, ink); break;
      case Icon::Star: PaintStar(p, ink); break;
      case Icon::Power: PaintPower(p, ink); break;
      case Icon::Close: PaintClose(p, ink); break;
      case Icon::Camera: PaintCamera(p, ink); break;
      case Icon::Social: PaintSocial(p, ink); break;
      case Icon::Apps: PaintApps(p, ink); break;
      case Icon::Shield: PaintShield(p, ink); break;
      case Icon::Previous: PaintChevron(p, ink, -1.0f); break;
      case Icon::Next: PaintChevron(p, ink, 1.0f); break;
    }
  });
}

std::shared_ptr<const engine::Texture> PaintSwitch(bool on) {
  static constexpr Vec2 kPixels{200, 104};
  return PaintPicture(kPixels, [on](Painter& p) {
    const Rect track{6, 6, kPixels.x - 12, kPixels.y - 12};
    p.FillRoundedRect(track, track.h * 0.5f, on ? palette::kGo : palette::kLocked);
    p.StrokeRoundedRect(track, track.h * 0.5f, 6, palette::kInk);
    // The knob sits at the centre of the track's rounded end: x = 148 when on and 52 when off, for
    // a track 188 by 92 that starts at 6.
    const float knobX = on ? track.x + track.w - track.h * 0.5f : track.x + track.h * 0.5f;
    p.FillCircle({knobX, kPixels.y * 0.5f}, track.h * 0.5f - 9, palette::kPaper);
    p.StrokeCircle({knobX, kPixels.y * 0.5f}, track.h * 0.5f - 9, 5, palette::kInk);
  });
}

}  // namespace

std::shared_ptr<engine::Texture> PaintPicture(Vec2 pixels, std::function<void(Painter&)> paint) {
  return std::make_shared<engine::Texture>(
      static_cast<int>(pixels.x), static_cast<int>(pixels.y), [paint = std::move(paint)](engine::Image& image) {
        // The surface borrows the image's pixels and does not copy them, so what is painted lands
        // in the image itself. If the surface or the renderer can't be made, nothing is painted
        // and the image stays as it was passed in.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.data(), image.width(), image.height(), 32,
                                                                  image.pitch(), SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (renderer) {
          Painter painter(std::make_shared<engine::RenderDevice>(engine::RenderDevice{renderer}));
          paint(painter);
          // SDL queues draw calls, so they must be flushed into the pixels before the renderer is
          // destroyed. The renderer goes before the surface it draws on.
          SDL_RenderFlush(renderer);
          SDL_DestroyRenderer(renderer);
        }
        if (surface) SDL_FreeSurface(surface);
      });
}

std::shared_ptr<const engine::Texture> Picture(const engine::Sprite& sprite, Color fill, Color outline, Vec2 pixels) {
  return PaintPicture(pixels, [sprite, fill, outline, pixels](Painter& painter) {
    const float outlineWidth = pixels.y * 0.06f;
    const Vec2 size = sprite.size();
    // The smaller ratio keeps the shape's proportions, with an outline's width free on every side.
    // For 360 by 240 pixels the outline is 14.4, and a 2 by 1 sprite gets min(331.2 / 2, 211.2 /
    // 1) = 165.6.
    const float scale = std::min((pixels.x - 2 * outlineWidth) / size.x, (pixels.y - 2 * outlineWidth) / size.y);
    engine::Affine2 toImage;  // local y up, image rows down, the shape centred
    toImage.xAxis = {scale, 0.0f};
    toImage.yAxis = {0.0f, -scale};
    // Solves for the origin that puts the middle of the sprite's bounds on the middle of the
    // picture, even when the bounds aren't centred on zero.
    toImage.origin = pixels * 0.5f - toImage.xAxis * (sprite.boundsMin().x + size.x * 0.5f) -
                     toImage.yAxis * (sprite.boundsMin().y + size.y * 0.5f);
    sprite.Draw(painter, toImage, fill, outlineWidth, outline);
  });
}

std::shared_ptr<const engine::Texture> IconPicture(Icon icon, Color ink) {
  // One picture per icon and ink for the whole process: scenes are built again and again.
  static std::mutex guard;
  static std::map<std::pair<Icon, std::uint32_t>, std::shared_ptr<const engine::Texture>> painted;
  const engine::Rgba8 inkBytes = engine::Rgba8::From(ink);
  // Packs the ink as red, green, blue, alpha from the high byte down; opaque black gives
  // 0x000000FF. Inks that round to the same four bytes share one picture.
  const std::pair key{icon, std::uint32_t{inkBytes.r} << 24 | std::uint32_t{inkBytes.g} << 16 |
                                std::uint32_t{inkBytes.b} << 8 | inkBytes.a};
  const std::lock_guard lock(guard);
  // A new key gets a null entry, filled in on the next line. The lock covers both steps, so two
  // threads can't each make a picture for the same key.
  std::shared_ptr<const engine::Texture>& picture = painted[key];
  if (!picture) picture = PaintIcon(icon, ink);
  return picture;
}

std::shared_ptr<const engine::Texture> SwitchPicture(bool on) {
  // The order matters: off is at index 0 and on at index 1, as the lookup below expects.
  static const std::array<std::shared_ptr<const engine::Texture>, 2> switches{PaintSwitch(false), PaintSwitch(true)};
  return switches[on ? 1 : 0];
}

}  // namespace game::content
