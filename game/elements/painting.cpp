#include "game/elements/painting.h"

namespace game {

engine::SpriteRenderer& Paint(engine::Object& object, engine::Sprite sprite, engine::Color color, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.color = color;
  renderer.sortingOrder = order;
  return renderer;
}

void Outline(engine::SpriteRenderer& renderer, engine::Color color, float width) {
  renderer.outlineColor = color;
  renderer.outlineWidth = width;
}

}  // namespace game
