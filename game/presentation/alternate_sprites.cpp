/*
 * Runs a routine that shows one picture, advances the index, waits changeDelay and starts itself
 * again. Awake finds the image before Start begins the cycle.
 */
#include "game/presentation/alternate_sprites.h"

#include "engine/object/object.h"
#include "engine/ui/ui_image.h"

namespace game {

void AlternateSprites::Awake() { image_ = GetComponent<engine::UiImage>(); }

void AlternateSprites::Start() {
  maxCount = static_cast<int>(sprites.size());
  if (maxCount == 0) return;  // nothing to cycle through
  StartRoutine(ShowNext());
}

engine::Routine AlternateSprites::ShowNext() {
  if (image_) image_->sprite = sprites[static_cast<std::size_t>(count)];
  // With three pictures count runs 0, 1, 2 and back to 0.
  count = count + 1 == maxCount ? 0 : count + 1;
  co_await engine::Wait(changeDelay);
  StartRoutine(ShowNext());
  co_await engine::NextFrame();
}

}  // namespace game
