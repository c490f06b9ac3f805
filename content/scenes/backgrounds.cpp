#include "content/scenes/backgrounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "content/scenes/pictures.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/game_scne_manager.h"
#include "game/shop/background_object.h"
#include "game/state/palette.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Painter;
using engine::Vec2;

// The backdrop tile in world units, centred on the level's middle. It is taller than the
// tallest phone's view and wider than the portrait view, so one tile fills the screen; the
// tiles beside it (the same picture: its scenery repeats across its width) reach past the
// widest view.
constexpr float kTileWidth = 40.0f;
constexpr float kTileHeight = 88.0f;
// Close to the window's own scale at its default size, so the picture stays sharp there
// without costing much memory or painting time.
constexpr float kBackdropPixelsPerUnit = 16.0f;
constexpr int kBackgroundSortingOrder = -100;  ///< behind every part of a level
// What the small page pictures show: the scenery and the sky just above it.
constexpr float kCardWidth = 32.0f;
constexpr float kCardTop = 21.0f;

/// A wave that repeats `turns` times across a tile, so the tiles beside it meet it seamlessly.
float Wave(float x, int turns, float phase) {
  return std::sin(2.0f * engine::kPi * static_cast<float>(turns) * x / kTileWidth + phase);
}

Color Rgb(unsigned rgb) { return Color::FromRgba8((rgb << 8) | 0xFFu); }

/// A steady pseudo-random number in 0..1 for (index, salt): the same scenery every run.
float Scatter(int index, int salt) {
  auto bits = static_cast<std::uint32_t>(index) * 0x9E3779B1u ^ static_cast<std::uint32_t>(salt) * 0x85EBCA77u;
  bits ^= bits >> 15;
  bits *= 0x2C1B3C6Du;
  bits ^= bits >> 12;
  return static_cast<float>(bits & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

/// One colour of a vertical sky gradient, at world height y.
struct SkyStop {
  float y;
  Color color;
};

/// The colour of the gradient through `stops` (highest first) at height y, flat beyond the ends.
Color SkyAt(std::span<const SkyStop> stops, float y) {
  if (y >= stops.front().y) return stops.front().color;
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    const SkyStop &upper = stops[i], &lower = stops[i + 1];
    if (y >= lower.y) return engine::Lerp(upper.color, lower.color, (upper.y - y) / (upper.y - lower.y));
  }
  return stops.back().color;
}

/// Paints in world units (y up) onto a picture that shows the world window whose top-left
/// corner is `topLeft`, at `pixelsPerUnit`.
class Brush {
 public:
  Brush(Painter& painter, Vec2 topLeft, Vec2 size, float pixelsPerUnit)
      : painter_(painter), topLeft_(topLeft), size_(size), scale_(pixelsPerUnit) {}

  float left() const { return topLeft_.x; }
  float right() const { return topLeft_.x + size_.x; }
  float bottom() const { return topLeft_.y - size_.y; }
  Vec2 At(Vec2 world) const { return {(world.x - topLeft_.x) * scale_, (topLeft_.y - world.y) * scale_}; }

  /// The whole picture in the gradient through `stops` (highest first): flat above and below
  /// them, rows of one colour each between them (flat fills cost far less than shaded triangles).
  void Sky(std::span<const SkyStop> stops) {
    const float width = size_.x * scale_;
    auto band = [&](float fromY, float toY, Color color) {
      const float top = (topLeft_.y - fromY) * scale_, bottom = (topLeft_.y - toY) * scale_;
      if (bottom > top) painter_.FillRoundedRect({0.0f, top, width, bottom - top}, 0.0f, color);
    };
    band(topLeft_.y, stops.front().y, stops.front().color);
    const float rowHeight = 1.0f / scale_;
    for (float y = stops.front().y; y > stops.back().y; y -= rowHeight) {
      band(y, std::max(y - rowHeight, stops.back().y), SkyAt(stops, y - 0.5f * rowHeight));
    }
    band(stops.back().y, bottom(), stops.back().color);
  }

  /// A silhouette whose top follows `height` across the picture, filled down to its bottom.
  void Ridge(Color color, const std::function<float(float)>& height) {
    std::vector<Vec2> outline;
    constexpr float kStep = 0.25f;
    for (float x = left() - kStep; x <= right() + kStep; x += kStep) outline.push_back(At({x, height(x)}));
    outline.push_back(At({right() + kStep, bottom() - 1.0f}));
    outline.push_back(At({left() - kStep, bottom() - 1.0f}));
    painter_.FillPolygon(outline, color);
  }

  void Disc(Vec2 center, float radius, Color color) { painter_.FillCircle(At(center), radius * scale_, color); }

  /// A polygon given in world units.
  void Shape(std::initializer_list<Vec2> points, Color color) {
    std::vector<Vec2> outline;
    for (Vec2 point : points) outline.push_back(At(point));
    painter_.FillPolygon(outline, color);
  }

  /// A rectangle from its bottom-left corner.
  void Block(Vec2 bottomLeft, Vec2 size, Color color) {
    Shape({bottomLeft, {bottomLeft.x + size.x, bottomLeft.y}, bottomLeft + size, {bottomLeft.x, bottomLeft.y + size.y}},
          color);
  }

  /// A soft round sun or moon: the disc in a faint halo.
  void Glow(Vec2 center, float radius, Color disc, Color halo) {
    Disc(center, radius * 1.45f, halo.WithAlpha(0.35f));
    Disc(center, radius * 1.2f, halo.WithAlpha(0.5f));
    Disc(center, radius, disc);
  }

  /// A flat-bottomed cloud of three puffs, `width` wide.
  void Cloud(Vec2 base, float width, Color color) {
    const float r = width * 0.22f;
    painter_.FillRoundedRect({At(base).x, At({0, base.y + r}).y, width * scale_, r * scale_}, r * 0.5f * scale_, color);
    Disc({base.x + width * 0.3f, base.y + r * 0.9f}, r * 0.95f, color);
    Disc({base.x + width * 0.58f, base.y + r * 1.25f}, r * 1.25f, color);
    Disc({base.x + width * 0.8f, base.y + r * 0.8f}, r * 0.75f, color);
  }

  /// A small four-pointed twinkle.
  void Twinkle(Vec2 center, float radius, Color color) {
    const float waist = radius * 0.28f;
    Shape({{center.x, center.y + radius},
           {center.x + waist, center.y + waist},
           {center.x + radius, center.y},
           {center.x + waist, center.y - waist},
           {center.x, center.y - radius},
           {center.x - waist, center.y - waist},
           {center.x - radius, center.y},
           {center.x - waist, center.y + waist}},
          color);
  }

 private:
  Painter& painter_;
  Vec2 topLeft_, size_;
  float scale_;
};

/// Page 0: the meadow under the game's own pale sky, with blue-grey hills far away.
void PaintMeadow(Brush& b) {
  const std::array<SkyStop, 3> sky{{{18.0f, Rgb(0xDCEFF5)}, {6.0f, Rgb(0xE4F3F6)}, {-4.0f, Rgb(0xEAF6F6)}}};
  b.Sky(sky);
  b.Glow({9.0f, 15.5f}, 2.2f, Rgb(0xFFF3C4), Rgb(0xFFF8DC));
  const Color cloud = Color::FromRgba8(0xFFFFFFD0);
  b.Cloud({-15.5f, 13.0f}, 6.0f, cloud);
  b.Cloud({-6.5f, 20.5f}, 5.5f, cloud);
  b.Cloud({1.5f, 25.0f}, 4.5f, cloud);
  b.Ridge(Rgb(0xCFE2EA), [](float x) { return 8.0f + 2.2f * Wave(x, 1, 1.0f) + 1.1f * Wave(x, 4, 0.0f); });
  auto near = [](float x) { return 4.5f + 1.6f * Wave(x, 2, 2.4f) + 0.7f * Wave(x, 6, 0.3f); };
  b.Ridge(Rgb(0xC0D8E2), near);
  // A few round trees on the nearer hills.
  for (const float x : {-14.5f, -13.2f, -4.0f, 6.5f, 7.6f, 16.0f}) {
    const float ground = near(x);
    b.Block({x - 0.12f, ground - 0.4f}, {0.24f, 1.4f}, Rgb(0xB3CDD8));
    b.Disc({x, ground + 1.5f}, 0.75f, Rgb(0xB3CDD8));
  }
}

/// Page 1: sand dunes under a warm evening sky, a low sun and two pyramids far off.
void PaintDunes(Brush& b) {
  const std::array<SkyStop, 3> sky{{{24.0f, Rgb(0xFBDDC2)}, {12.0f, Rgb(0xFDE6CF)}, {2.0f, Rgb(0xFEF0DE)}}};
  b.Sky(sky);
  b.Glow({-6.0f, 9.5f}, 4.2f, Rgb(0xFFE8A8), Rgb(0xFFF0C8));
  auto far = [](float x) { return 5.0f + 1.8f * Wave(x, 1, 0.4f) + 0.8f * Wave(x, 3, 1.7f); };
  b.Ridge(Rgb(0xF8E0BF), far);
  // The pyramids stand on the far dune, each with its shaded face.
  for (const auto& [x, half] : {std::pair{7.5f, 3.2f}, std::pair{12.5f, 2.2f}}) {
    const float base = far(x) - 0.6f, apex = base + half * 1.2f;
    b.Shape({{x - half, base}, {x, apex}, {x, base}}, Rgb(0xF4D6AE));
    b.Shape({{x, base}, {x, apex}, {x + half, base}}, Rgb(0xEDCB9E));
  }
  b.Ridge(Rgb(0xF5D8B0), [](float x) { return 2.0f + 2.2f * Wave(x, 2, 2.1f) + 0.6f * Wave(x, 5, 0.0f); });
}

/// Page 2: a city at dusk, a skyline with lit windows under a lilac sky, a crescent moon.
void PaintCity(Brush& b) {
  const std::array<SkyStop, 3> sky{{{26.0f, Rgb(0xDDD3F3)}, {12.0f, Rgb(0xE9DEF5)}, {0.0f, Rgb(0xF5E6F0)}}};
  b.Sky(sky);
  for (int star = 0; star < 26; ++star) {
    const Vec2 at{-19.5f + 39.0f * Scatter(star, 1), 14.0f + 26.0f * Scatter(star, 2)};
    b.Twinkle(at, 0.22f + 0.25f * Scatter(star, 3), Color::FromRgba8(0xFFFFFFE0));
  }
  // The crescent: the moon with a disc of the sky over its side.
  b.Disc({-3.5f, 20.5f}, 1.9f, Rgb(0xFFF8E4));
  b.Disc({-2.6f, 21.2f}, 1.6f, SkyAt(sky, 21.2f));
  // Two rows of towers: the far one taller and paler, the near one with windows. No tower
  // crosses the tile's edge, where the next tile begins its own row.
  auto skyline = [&b](int salt, float ground, float lowest, float tallest, Color wall, bool windows) {
    float x = -0.5f * kTileWidth + 0.3f;
    for (int tower = 0;; ++tower) {
      const float width = 2.2f + 2.0f * Scatter(tower, salt);
      if (x + width > 0.5f * kTileWidth - 0.3f) break;
      const float height = lowest + (tallest - lowest) * Scatter(tower, salt + 1);
      b.Block({x, ground}, {width, height}, wall);
      if (Scatter(tower, salt + 2) > 0.7f) b.Block({x + width * 0.5f - 0.08f, ground + height}, {0.16f, 1.4f}, wall);
      if (windows) {
        for (float row = ground + 1.0f; row + 0.6f < ground + height - 0.4f; row += 1.1f) {
          for (float column = x + 0.45f; column + 0.4f < x + width - 0.3f; column += 0.85f) {
            const bool lit = Scatter(static_cast<int>(row * 7.0f + column * 13.0f) + tower, salt + 3) > 0.45f;
            if (lit) b.Block({column, row}, {0.4f, 0.55f}, Rgb(0xF8EFD2));
          }
        }
      }
      x += width + 0.15f;
    }
    b.Block({b.left(), b.bottom()}, {b.right() - b.left(), ground - b.bottom()}, wall);
  };
  skyline(10, 0.0f, 6.0f, 13.0f, Rgb(0xD7CCEC), false);
  skyline(20, -1.0f, 3.5f, 8.5f, Rgb(0xCBBFE6), true);
}

/// Page 3: snowy mountains over pale pine woods, in a clear mint morning.
void PaintMountains(Brush& b) {
  const std::array<SkyStop, 3> sky{{{24.0f, Rgb(0xD3EEE2)}, {10.0f, Rgb(0xE2F5EA)}, {0.0f, Rgb(0xEEF9F2)}}};
  b.Sky(sky);
  b.Glow({-4.0f, 21.0f}, 1.8f, Rgb(0xFFF6D0), Rgb(0xFFFCEB));
  b.Cloud({6.5f, 16.5f}, 5.0f, Color::FromRgba8(0xFFFFFFC0));
  // The ridge line across the tile, from saddle to peak to saddle: it starts and ends at the
  // same height so the tiles join. Every odd point is a peak and wears a snow cap.
  static constexpr std::array<Vec2, 14> kRidge{{{-20.0f, 5.5f},
                                                {-17.0f, 10.5f},
                                                {-14.3f, 6.0f},
                                                {-11.5f, 14.5f},
                                                {-8.3f, 6.5f},
                                                {-5.5f, 10.5f},
                                                {-2.6f, 5.0f},
                                                {1.0f, 16.5f},
                                                {4.6f, 6.5f},
                                                {7.5f, 12.0f},
                                                {10.4f, 5.5f},
                                                {13.5f, 15.0f},
                                                {17.0f, 5.5f},
                                                {20.0f, 5.5f}}};
  // On a straight slope between two points: the height at x, and the place at height y.
  auto heightAt = [](Vec2 from, Vec2 to, float x) { return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x); };
  auto placeAt = [](Vec2 from, Vec2 to, float y) { return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y); };
  b.Ridge(Rgb(0xC9DCE2), [&heightAt](float x) {
    const float inTile = x - kTileWidth * std::floor((x + 0.5f * kTileWidth) / kTileWidth);
    std::size_t i = 1;
    while (i + 1 < kRidge.size() && inTile > kRidge[i].x) ++i;
    return heightAt(kRidge[i - 1], kRidge[i], inTile);
  });
  for (std::size_t peak = 1; peak + 1 < kRidge.size(); peak += 2) {
    const Vec2 before = kRidge[peak - 1], top = kRidge[peak], after = kRidge[peak + 1];
    const float depth = (top.y - std::max(before.y, after.y)) * 0.32f, y = top.y - depth;
    const float left = placeAt(before, top, y), right = placeAt(top, after, y);
    // The cap's lower edge is ragged: a tongue down the right slope, a notch up the left.
    const Vec2 tongue{(top.x + right) * 0.5f, y - depth * 0.35f}, notch{(left + top.x) * 0.5f, y + 0.1f};
    b.Shape({{left, y}, top, {right, y}, tongue, notch}, Rgb(0xFAFDFE));
  }
  auto woods = [](float x) { return 2.5f + 1.0f * Wave(x, 2, 0.8f) + 0.5f * Wave(x, 5, 2.0f); };
  b.Ridge(Rgb(0xC4DDD3), woods);
  for (float x = -19.0f; x < 19.0f; x += 1.1f + 0.9f * Scatter(static_cast<int>(x * 10.0f), 5)) {
    const float base = woods(x) - 0.3f, height = 1.8f + 1.4f * Scatter(static_cast<int>(x * 10.0f), 6);
    b.Shape({{x - height * 0.32f, base}, {x, base + height}, {x + height * 0.32f, base}}, Rgb(0xB8D4CA));
  }
}

using PagePainter = void (*)(Brush&);
constexpr std::array<PagePainter, 4> kPages{PaintMeadow, PaintDunes, PaintCity, PaintMountains};

/// `page` painted over the world window from `topLeft`, `worldSize` big, into `pixels`.
std::shared_ptr<engine::Texture> PaintPageWindow(int page, Vec2 topLeft, Vec2 worldSize, Vec2 pixels) {
  return PaintPicture(pixels, [page, topLeft, worldSize, pixels](Painter& painter) {
    Brush brush(painter, topLeft, worldSize, pixels.x / worldSize.x);
    kPages.at(static_cast<std::size_t>(page))(brush);
  });
}

std::vector<engine::Sprite> PaintBackdrops() {
  std::vector<engine::Sprite> backdrops;
  const Vec2 world{kTileWidth, kTileHeight};
  for (int page = 0; page < BackgroundPageCount(); ++page) {
    const Vec2 topLeft{-kTileWidth * 0.5f, kTileHeight * 0.5f};
    auto picture = PaintPageWindow(page, topLeft, world, world * kBackdropPixelsPerUnit);
    backdrops.push_back(engine::Sprite::FromTexture(std::move(picture), kBackdropPixelsPerUnit));
    backdrops.back().name = "BackgroundPage" + std::to_string(page);
  }
  return backdrops;
}

}  // namespace

int BackgroundPageCount() { return static_cast<int>(kPages.size()); }

const std::vector<engine::Sprite>& BackdropPictures() {
  static const std::vector<engine::Sprite> backdrops = PaintBackdrops();
  return backdrops;
}

std::shared_ptr<const engine::Texture> PagePicture(int page, Vec2 pixels) {
  const Vec2 world{kCardWidth, kCardWidth * pixels.y / pixels.x};
  const auto view = PaintPageWindow(page, {-kCardWidth * 0.5f, kCardTop}, world, pixels);
  // The view as a postcard: rounded corners and the ink edge the other item pictures have.
  return PaintPicture(pixels, [view, pixels](Painter& p) {
    const float edge = pixels.y * 0.04f, corner = pixels.y * 0.11f;
    const engine::Rect card{edge * 0.5f, edge * 0.5f, pixels.x - edge, pixels.y - edge};
    std::vector<engine::Vertex> fan;
    for (Vec2 at : Painter::RoundedRectPoints(card, corner)) {
      fan.push_back({at, {1, 1, 1, 1}, {at.x / pixels.x, at.y / pixels.y}});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    p.FillTriangles(fan, indices, view.get());
    p.StrokeRoundedRect(card, corner, edge, palette::kInk);
  });
}

void AddBackground(engine::Scene& scene, Game_scneManager& manager) {
  // The middle tile, then one at each side: the scenery repeats across a tile's width.
  const std::array<std::pair<const char*, float>, 3> tiles{{{"Background", 0.0f},
                                                           {"BackgroundLeft", -kTileWidth},
                                                           {"BackgroundRight", kTileWidth}}};
  for (const auto& [name, x] : tiles) {
    engine::Object& tile = scene.CreateObject(name);
    tile.transform().SetPosition({x, 0.0f, 0.0f});
    engine::AddSprite(tile, {}, {1, 1, 1, 1}, kBackgroundSortingOrder);
    tile.AddComponent<BackgroundObject>().backgrounds = BackdropPictures();
    manager.backgroundObjects.emplace_back(tile);
  }
}

}  // namespace game::content
