/*
 * Restarts an image's fill at empty on each enable and lets a tween write it up to full.
 */
#include "game/shell/fill_over_time.h"

#include "engine/tween/tweens.h"

namespace game {

void FillOverTime::OnEnable() {
  engine::UiImage* image = bar.get();
  if (!image) return;
  image->fillAmount = 0.0f;
  services().Get<engine::Tweens>().Float(gameObject(), 0.0f, 1.0f, seconds, [target = engine::Handle<engine::UiImage>(image)](float fill) {
    // The image may be gone before the tween ends, so the handle is tested at each step.
    if (engine::UiImage* live = target.get()) live->fillAmount = fill;
  });
}

}  // namespace game
