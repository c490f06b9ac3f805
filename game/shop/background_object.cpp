/*
 * Maps the saved page index to one of this object's pictures and puts it on whichever component
 * draws it.
 */
#include "game/shop/background_object.h"

#include <string>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "game/state/preference_manager.h"

namespace game {

void BackgroundObject::Start() { ChangeBackground(); }

void BackgroundObject::ChangeBackground() {
  const int page = PreferenceManager::GetSelectedPage();
  // With three pictures, pages 0 to 2 pass; -1 or 3 is logged and the picture already showing
  // stays.
  if (page < 0 || page >= static_cast<int>(backgrounds.size())) {
    engine::Log::Error("no background for page " + std::to_string(page) + " (there are " +
                       std::to_string(backgrounds.size()) + ")");
    return;
  }
  const engine::Sprite& picture = backgrounds[static_cast<std::size_t>(page)];
  // The UI image takes only the sprite's texture, the renderer the whole sprite. An object with
  // both has only its UI image changed.
  if (auto* image = GetComponent<engine::UiImage>()) {
    image->sprite = picture.texture();
  } else if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
    renderer->sprite = picture;
  }
}

}  // namespace game
