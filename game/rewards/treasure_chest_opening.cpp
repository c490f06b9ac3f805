#include "game/rewards/treasure_chest_opening.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace game {
namespace {

constexpr float kSquash = 0.12f;       ///< how far the chest flattens, then stretches
constexpr float kHop = 40.0f;          ///< canvas units the chest jumps up as its lid flies open

}  // namespace

void TreasureChestOpening::LateUpdate() {
  auto* animator = GetComponent<engine::Animator>();
  if (animator && animator->GetTrigger("Open")) Open();
}

void TreasureChestOpening::Open() {
  if (auto* image = GetComponent<engine::UiImage>(); image && openPicture) image->sprite = openPicture;
  if (engine::Object* light = glow.get()) light->SetActive(true);
  // The opened chest is out of play, yet it shows what it gave in its own colours, not greyed out.
  if (auto* button = GetComponent<engine::Button>()) button->disabledColor = button->normalColor;
  engine::Object& chest = gameObject();
  engine::Transform& transform = chest.transform();
  auto* rect = GetComponent<engine::RectTransform>();
  const engine::Vec2 restingAt = rect ? rect->anchoredPosition.value() : engine::Vec2{};
  // One curve in time: a squash down, a stretch up past its size with a hop, and back to rest.
  services().Get<engine::Tweens>().Value(chest, kJoltSeconds, [&transform, rect, restingAt](float t) {
    const float wave = std::sin(t * 2.0f * engine::kPi) * (1.0f - t);
    transform.SetLocalScale({1.0f + kSquash * wave, 1.0f - kSquash * wave, 1.0f});
    if (rect) rect->anchoredPosition = restingAt + engine::Vec2{0.0f, kHop * std::sin(t * engine::kPi)};
  });
}

}  // namespace game
