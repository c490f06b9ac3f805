/*
 * Gives an object its sprite renderer through AddSprite, then sets the outline to the palette's
 * ink, whatever the fill.
 */
#include "content/cars/car_paint.h"

namespace game::content {

engine::SpriteRenderer& Paint(engine::Object& object, engine::Sprite sprite, engine::Color color, int order,
                              float outline) {
  auto& renderer = engine::AddSprite(object, std::move(sprite), color, order, outline);
  renderer.outlineColor = palette::kInk;
  return renderer;
}

}  // namespace game::content
