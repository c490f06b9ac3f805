/*
 * Starts scale tweens on a component's own object from Start, from a delayed call or on each
 * enable. ScaleTween returns the tween it creates so that callers can add looping or easing. The
 * two resetting kinds share the enable and disable steps, and their ScaleUp overrides decide when
 * StartScale runs.
 */
#include "game/presentation/auto_scale.h"

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "game/shell/audio_manager.h"

namespace game {
namespace {

engine::Tween& ScaleTween(engine::Component& component, engine::Vec3 to, float time) {
  return component.services().Get<engine::Tweens>().Scale(component.gameObject(), to, time);
}

}  // namespace

void AutoScale::Start() { ScaleTween(*this, scaleTo, time).SetPingPong(); }

void AutoScaleOnce::Start() { ApplyLoop(ScaleTween(*this, scaleTo, time), leanTweenType); }

void DelayedAutoScale::Start() { Invoke(&DelayedAutoScale::Scale, startDelay); }

void DelayedAutoScale::Scale() { ApplyLoop(ScaleTween(*this, scaleTo, time), leanTweenType); }

void ResettingScale::OnEnable() {
  // Read before ScaleUp starts, since the tween changes this scale and OnDisable writes the saved
  // one back.
  originalScale = transform().localScale();
  StartRoutine(ScaleUp());
}

void ResettingScale::OnDisable() { transform().SetLocalScale(originalScale); }

void ResettingScale::StartScale() { ScaleTween(*this, scaleTo, time); }

engine::Routine AutoScaleWithReset::ScaleUp() {
  engine::Log::Info("Scale Called");
  StartScale();
  co_await engine::NextFrame();
}

engine::Routine AutoScaleWithResetAnsDelay::ScaleUp() {
  engine::Log::Info("Scale Called");
  co_await engine::Wait(startDelay);
  StartScale();
}

void Stamp::Start() {
  ScaleTween(*this, scaleTo, time).SetEase(engine::Ease::InQuad);
  if (AudioManager* audio = AudioManager::instance.get()) audio->playStampSound();
}

void Stamp::Update() {
  if (auto* image = GetComponent<engine::UiImage>()) {
    // With alphaTo at 1, a 0.02 s frame adds 0.02, so an image starting at alpha 0 is opaque after
    // about a second.
    image->color.a += alphaTo * services().Get<engine::Time>().deltaTime;
  }
}

}  // namespace game
