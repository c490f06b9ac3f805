/*
 * Drives the group's opacity from a single clock, elapsed_: Update advances it, AlphaAt turns it
 * into an alpha, and OnEnable and Restart choose where it begins.
 */
#include "game/shell/toast_fade.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/time/time.h"

namespace game {

float ToastFade::AlphaAt(float seconds) {
  if (seconds <= 0.0f || seconds >= kDuration) return 0.0f;
  if (seconds < kFadeIn) return seconds / kFadeIn;
  if (seconds <= kFadeIn + kHold) return 1.0f;
  // At 2.425 s, 0.175 of the 0.35 s fade-out has passed, so the alpha is 0.5.
  return 1.0f - (seconds - kFadeIn - kHold) / kFadeOut;
}

void ToastFade::Restart() {
  const engine::CanvasGroup* faded = group.get();
  const float shown = faded ? std::clamp(faded->alpha, 0.0f, 1.0f) : 0.0f;
  // Inverts the fade-in ramp: an alpha of 0.6 gives 0.15 s, where AlphaAt returns 0.6 again.
  elapsed_ = shown * kFadeIn;
}

void ToastFade::Awake() {
  if (!group) group = gameObject().GetComponentInParent<engine::CanvasGroup>();
}

void ToastFade::OnEnable() {
  if (engine::CanvasGroup* faded = group.get()) faded->alpha = 0.0f;
  elapsed_ = 0.0f;
}

void ToastFade::Update() {
  elapsed_ += services().Get<engine::Time>().unscaledDeltaTime;
  if (engine::CanvasGroup* faded = group.get()) faded->alpha = AlphaAt(elapsed_);
  if (elapsed_ >= kDuration) gameObject().SetActive(false);
}

}  // namespace game
