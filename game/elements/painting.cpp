/*
 * Builds the shapes and edges that the level elements' pictures are put together from. Part and
 * Outline are the small building blocks: one places a child, the other sets an edge. MarkHurtsHead
 * combines both with SpikesOutline to hang barbs from a finished sprite, so the sprite must be set
 * before it is called.
 */
#include "game/elements/painting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/object.h"

namespace game {

engine::Object& Part(engine::Object& parent, const std::string& name, engine::Vec2 at, float degrees) {
  engine::Object& part = parent.CreateChild(name);
  part.transform().SetLocalPosition({at.x, at.y, 0.0f});
  part.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
  return part;
}

void Outline(engine::SpriteRenderer& renderer, engine::Color color, float width) {
  renderer.outlineColor = color;
  renderer.outlineWidth = width;
}

/// Spikes `size` wide and tall standing on the x axis, on a thin common base.
std::vector<engine::Vec2> SpikesOutline(engine::Vec2 size) {
  // The tooth count is rounded to fit the width exactly: 1.5 wide gives 3.75, so 4 teeth of 0.375.
  // Below 0.2 the rounding gives 0, and the minimum of 1 avoids a division by zero.
  const int teeth = std::max(1, static_cast<int>(std::lround(size.x / 0.4f)));
  const float tooth = size.x / static_cast<float>(teeth);
  const float base = 0.15f * size.y;
  const float left = -size.x / 2;
  std::vector<engine::Vec2> outline{{left, 0.0f}, {-left, 0.0f}, {-left, base}};
  // Walks from right to left to continue the outline from the right edge. With 3 teeth over 1.2
  // the tips are at 0.4, 0 and -0.4 and the valleys at 0.2 and -0.2; i = 0 adds no valley because
  // the left base corner follows the loop.
  for (int i = teeth - 1; i >= 0; --i) {
    outline.emplace_back(left + (static_cast<float>(i) + 0.5f) * tooth, size.y);
    if (i > 0) outline.emplace_back(left + static_cast<float>(i) * tooth, base);
  }
  outline.emplace_back(left, base);
  return outline;
}

void MarkHurtsHead(engine::SpriteRenderer& look) {
  Outline(look, kDangerRed, std::max(look.outlineWidth, 0.08f));
  // Steel barbs hang from its lower edge, behind it.
  const engine::Vec2 low = look.sprite.boundsMin(), high = look.sprite.boundsMax();
  engine::Object& barbs = Part(look.gameObject(), "Barbs", {(low.x + high.x) / 2, low.y + 0.12f});
  // The flip turns the tips downwards: with a height of 0.45 and the 0.12 offset they end 0.33
  // below the shape, while the base band, 0.0675 thick, stays behind it.
  barbs.transform().SetLocalScale({1.0f, -1.0f, 1.0f});
  const engine::Vec2 size{0.8f * (high.x - low.x), 0.45f};
  Outline(engine::AddSprite(barbs, engine::Sprite::Polygon(SpikesOutline(size)), kSteel, look.sortingOrder - 1),
          kDangerRed, 0.05f);
}

/// A ring between `outer` and `inner`, as one outline cut open along the x axis.
engine::Sprite Ring(float outer, float inner) {
  constexpr int kSteps = 40;
  std::vector<engine::Vec2> outline;
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = 2.0f * engine::kPi * static_cast<float>(i) / kSteps;
    outline.emplace_back(outer * std::cos(angle), outer * std::sin(angle));
  }
  // The inner circle runs backwards, so the outline crosses between the circles only along the x
  // axis, once out and once back, and the hole stays open.
  for (int i = kSteps; i >= 0; --i) {
    const float angle = 2.0f * engine::kPi * static_cast<float>(i) / kSteps;
    outline.emplace_back(inner * std::cos(angle), inner * std::sin(angle));
  }
  return engine::Sprite::Polygon(std::move(outline));
}

}  // namespace game
