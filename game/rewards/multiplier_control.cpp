/*
 * Turns the position of a sweeping arrow into a coin multiplier. MultiplierArrowMove swings the
 * arrow, and MultiplierControl::Update measures its distance from the centre each frame, picks a
 * zone and refreshes the label sizes and the expected reward. GetPressed freezes that result and
 * requests the ad; GiveReward later pays the frozen amount.
 */
#include "game/rewards/multiplier_control.h"

#include <cmath>
#include <string>

#include "engine/object/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/shell/toast.h"
#include "game/state/constants.h"
#include "game/state/preference_manager.h"

namespace game {

void MultiplierArrowMove::OnEnable() { rectTransform = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>()); }

// The sweep runs between the arrow's current x and endPosX. It needs the rectangle that OnEnable
// stores.
void MultiplierArrowMove::Start() {
  engine::RectTransform* rect = rectTransform.get();
  if (!rect) return;
  engine::Handle<engine::RectTransform> moved(rect);
  tween1 = services()
               .Get<engine::Tweens>()
               .Float(gameObject(), rect->anchoredPosition.value().x, endPosX, time,
                      [moved](float x) { if (auto* live = moved.get()) live->SetAnchoredX(x); })
               .SetPingPong()
               .id();
}

// Pauses by object, not by the id in tween1.
void MultiplierArrowMove::PauseTween() { services().Get<engine::Tweens>().Pause(gameObject()); }

void MultiplierArrowMove::CancelTween() { services().Get<engine::Tweens>().Cancel(gameObject()); }

// Limits are inclusive, and the sign of numType picks the label on one side or the other: in the
// middle zone, 1 gives label 1 and -1 gives label 3, both with multiplier 3.
MultiplierZone MultiplierControl::ZoneFor(float distance, int numType) {
  if (distance <= kBestZoneHalfWidth) return {5, 2};
  if (distance <= kGoodZoneHalfWidth) return {3, numType > 0 ? 1 : 3};
  return {1, numType > 0 ? 0 : 4};
}

void MultiplierControl::Update() {
  // Once pressed, expectedReward must stay as shown, because GiveReward pays it after the ad.
  if (getPressed) return;
  const engine::RectTransform* centre = reference.get();
  const engine::RectTransform* pointer = arrow.get();
  if (!centre || !pointer) return;
  // Both sit on the bar; the zones are measured in the level's units, about 31 across the screen.
  const float d = (centre->anchoredPosition.value().x - pointer->anchoredPosition.value().x) / canvasUnitsPerWorldUnit;
  numType = d >= 0.0f ? 1 : -1;
  distance = std::abs(d);
  const MultiplierZone zone = ZoneFor(distance, numType);
  rewardMultiplier = zone.multiplier;
  HighlightStatus(zone.label);
  // A coinReward of 50 in the middle zone gives 150.
  expectedReward = rewardMultiplier * Constants::coinReward;
  if (engine::Text* text = expectedRewardText.get()) text->text = "+" + std::to_string(expectedReward);
}

void MultiplierControl::HighlightStatus(int index) {
  for (std::size_t i = 0; i < multiplierItems.size(); ++i) {
    if (engine::RectTransform* label = multiplierItems[i].get()) {
      // Labels outside the current zone are set back to normal size, so the previous highlight
      // needs no tracking.
      label->sizeDelta = static_cast<int>(i) == index ? kHighlightedLabelSize : kLabelSize;
    }
  }
}

void MultiplierControl::GetPressed() {
  if (engine::RectTransform* pointer = arrow.get()) {
    if (auto* sweep = pointer->gameObject().GetComponent<MultiplierArrowMove>()) sweep->PauseTween();
  }
  // Set before the ad is requested, so the amount is already fixed when the reward callback runs.
  getPressed = true;
  RewardedAdRequest::Show(RewardedAdRequest::Bind(*this, &MultiplierControl::GiveReward), kNetworkNotAvailable);
  if (engine::Object* button = getButton.get()) button->SetActive(false);
}

void MultiplierControl::GiveReward() {
  PreferenceManager::AddCoins(expectedReward);
  if (engine::Object* coins = coinReward.get()) coins->SetActive(true);
  if (Toast* toast = Toast::Instance.get()) toast->Show("Got " + std::to_string(expectedReward) + " Coins");
  gameObject().SetActive(false);
}

}  // namespace game
