#include "game/elements/painting.h"

namespace game {

void Outline(engine::SpriteRenderer& renderer, engine::Color color, float width) {
  renderer.outlineColor = color;
  renderer.outlineWidth = width;
}

}  // namespace game
