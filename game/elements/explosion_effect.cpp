/*
 * Plays a burst by working out each sprite's scale, place and opacity afresh from the elapsed
 * share of `duration`. Start notes the clock and draws the first picture; Update redraws until
 * that share reaches 1, then destroys the object. SpawnEffect puts a copy of such a template into
 * the scene of a given transform.
 */
#include "game/elements/explosion_effect.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/time/time.h"

namespace game {
namespace {

constexpr float kFlashShare = 0.45f;  ///< part of the burst the flash lasts
constexpr float kSparkReach = 2.0f;   ///< world units a spark flies

// Fast at first, slowing to a stop at t = 1: half the time already gives 0.75 of the way.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

void Place(engine::SpriteRenderer* renderer, float scale, float alpha) {
  if (!renderer) return;
  renderer->transform().SetLocalScale({scale, scale, 1.0f});
  renderer->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace

void ExplosionEffect::Start() {
  startedAt_ = services().Get<engine::Time>().time;
  Show(0.0f);
}

void ExplosionEffect::Update() {
  const float elapsed = static_cast<float>(services().Get<engine::Time>().time - startedAt_);
  // A zero or negative duration counts as finished, which also avoids dividing by zero.
  const float progress = duration > 0.0f ? elapsed / duration : 1.0f;
  if (progress >= 1.0f) {
    engine::Destroy(gameObject());
    return;
  }
  Show(progress);
}

void ExplosionEffect::Show(float progress) {
  // At the default 0.6 s the flash is gone after 0.27 s, while ring and sparks go on.
  const float flashTime = std::min(progress / kFlashShare, 1.0f);
  Place(flash.get(), 0.6f + 0.8f * EaseOut(flashTime), 1.0f - flashTime);
  Place(ring.get(), 0.3f + 1.7f * EaseOut(progress), 0.9f * (1.0f - progress));
  for (const auto& handle : sparks) {
    engine::SpriteRenderer* spark = handle.get();
    if (!spark) continue;
    engine::Transform& placement = spark->transform();
    // Show leaves the rotation alone, so the direction holds for the whole burst.
    const engine::Vec3 direction = placement.localRotation() * engine::Vec3(1.0f, 0.0f, 0.0f);
    placement.SetLocalPosition(direction * (0.3f + kSparkReach * EaseOut(progress)));
    spark->color.a = 1.0f - progress * progress;
  }
}

void SpawnEffect(const engine::Prefab& effect, const engine::Transform& at) {
  if (!effect) return;
  at.gameObject().scene().Instantiate(effect, at.position(), at.rotation());
}

}  // namespace game
