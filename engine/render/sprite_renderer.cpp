#include "engine/render/sprite_renderer.h"

#include "engine/object/object.h"

namespace engine {

void SpriteRenderer::Draw(const RenderView& view) {
  if (!sprite || color.a <= 0.0f) return;
  const Affine2 toTarget = LocalToTarget(transform(), view.worldToTarget);
  sprite.Draw(view.painter, toTarget, color, outlineWidth * view.pixelsPerUnit, outlineColor);
}

}  // namespace engine
