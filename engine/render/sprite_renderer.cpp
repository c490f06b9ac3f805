/*
 * Attaches sprite renderers to objects and draws each through its object's transform and the
 * camera, skipping invisible tints and sprites outside the target.
 */
#include "engine/render/sprite_renderer.h"

#include <limits>

#include "engine/object/object.h"
#include "engine/render/painter.h"

namespace engine {

SpriteRenderer& AddSprite(Object& object, Sprite sprite, Color color, int sortingOrder, float outlineWidth) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.color = color;
  renderer.sortingOrder = sortingOrder;
  renderer.outlineWidth = outlineWidth;
  return renderer;
}

void SpriteRenderer::Draw(const RenderView& view) {
  if (!sprite || color.a <= 0.0f) return;
  const Affine2 toTarget = LocalToTarget(transform(), view.worldToTarget);
  // Skip sprites wholly off the target (levels reach well beyond one screen).
  const Vec2 lo = sprite.boundsMin(), hi = sprite.boundsMax();
  // Starting from inverted extremes lets the first corner set both limits. All four corners are
  // tested because rotation can make any of them the outermost.
  Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : {lo, hi, Vec2(lo.x, hi.y), Vec2(hi.x, lo.y)}) {
    const Vec2 p = toTarget.Apply(corner);
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  // The outline width turns from world units into pixels: 0.05 units at 100 pixels per unit gives
  // a margin of 5 + 1 = 6.
  const float margin = outlineWidth * view.pixelsPerUnit + 1.0f;
  const Vec2 size = view.painter.targetSize();
  if (max.x < -margin || max.y < -margin || min.x > size.x + margin || min.y > size.y + margin) return;
  sprite.Draw(view.painter, toTarget, color, outlineWidth * view.pixelsPerUnit, outlineColor);
}

}  // namespace engine
