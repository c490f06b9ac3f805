/*
 * Carries the gift's progress from level to level and hands the gift out. Start loads the saved
 * fill, Update animates it to the new target and opens the card when it reaches 1. From there Skip
 * goes straight to NextLevel, while Claim leads through the ad to GiveGiftReward, which unlocks
 * the item, shows it and schedules the toast and NextLevel. The drawn outcome_ indexes both
 * kGiftOutcomes and the card's rewards, so their orders must match.
 */
#include "game/rewards/gift_panel.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/platform/random.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/ui_image.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/shell/shell_actions.h"
#include "game/shell/toast.h"
#include "game/state/constants.h"
#include "game/state/level_flow.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

using Kind = GiftOutcome::Kind;


/// Unlocks and selects the outcome's item.
void GiveItem(const GiftOutcome& gift) {
  switch (gift.kind) {
    case Kind::Car:
      PreferenceManager::SetUnlockStatusCar(gift.index);
      PreferenceManager::SetInt(PreferenceManager::kSelectedCar, gift.index);
      break;
    case Kind::Page:
      PreferenceManager::SetUnlockStatusPage(gift.index);
      PreferenceManager::SetSelectedPage(gift.index);
      break;
    case Kind::Line:
      PreferenceManager::SetUnlockStatusLine(gift.index);
      PreferenceManager::SetSelectedLine(gift.index);
      break;
  }
}

}  // namespace

const GiftOutcome kGiftOutcomes[6] = {
    {Kind::Car, 3, "Car Unlocked", "Car unlocked"},   {Kind::Car, 5, "Car Unlocked", "Car unlocked"},
    {Kind::Page, 2, "Page Unlocked", "Page unlocked"}, {Kind::Page, 3, "Page Unlocked", "Page unlocked"},
    {Kind::Line, 2, "Line Unlocked", "Line unlocked"}, {Kind::Line, 3, "Line Unlocked", "Line unlocked"},
};

// Removes drift left by repeated float additions: 0.6000001 becomes 6, then 0.6.
float RoundTo1D(float x) { return static_cast<float>(static_cast<int>(std::nearbyint(x * 10.0f))) / 10.0f; }

void GiftPanel::OpenReward(int index) {
  // Everything is hidden first, so an index out of range leaves no display showing.
  for (const auto& reward : rewards) engine::SetActiveIfPresent(reward, false);
  if (index >= 0 && static_cast<std::size_t>(index) < rewards.size()) engine::SetActiveIfPresent(rewards[index], true);
  engine::SetActiveIfPresent(claim, false);
  engine::SetActiveIfPresent(skip, false);
}

void GiftPanel::OnDisable() {
  for (const auto& reward : rewards) engine::SetActiveIfPresent(reward, false);
}

void LevelCompletePanel::Start() {
  const float saved = PreferenceManager::GetLastFilledAmount();
  filled = saved;
  nextFillAmount = saved + kFillPerLevel;
  if (engine::UiImage* bar = fillBar.get()) bar->fillAmount = saved;
  PreferenceManager::AddCoins(Constants::coinReward);
  engine::SetActiveIfPresent(CoinsAnim, true);
}

void LevelCompletePanel::Update() {
  // With the default fillSpeed, going from 0.4 to 0.6 takes about four frames; ticks and saving
  // wait until the target is reached.
  if (filled < nextFillAmount) {
    filled += fillSpeed;
    if (engine::UiImage* bar = fillBar.get()) bar->fillAmount = filled;
    return;
  }
  filled = RoundTo1D(nextFillAmount);
  // On the opening frame the fill drops to 0, and that 0 is saved below, so the next level aims
  // for 0.2. Later frames fill the bar to 1.0 again; `once` prevents a second opening, and
  // kHighestSavedFill keeps that 1.0 from being saved.
  if (filled >= 1.0f && !once) {
    once = true;
    filled = 0.0f;
    engine::SetActiveIfPresent(GiftPanel, true);
  }
  RefreshTicks();
  // The target stays reached for as long as the panel shows: save it once, not every frame.
  if (filled <= kHighestSavedFill && filled != PreferenceManager::GetLastFilledAmount()) {
    PreferenceManager::SetLastFilledAmount(filled);
  }
}

void LevelCompletePanel::RefreshTicks() {
  int shown = 0;
  // Each threshold lies 0.02 under a multiple of 0.2, so a slightly low float still earns its
  // tick. Ticks already filled are not reset here.
  if (filled > 0.98f) shown = 5;
  else if (filled > 0.78f) shown = 4;
  else if (filled > 0.58f) shown = 3;
  else if (filled > 0.38f) shown = 2;
  else if (filled > 0.18f) shown = 1;
  for (int i = 0; i < shown && static_cast<std::size_t>(i) < ticks.size(); ++i) {
    if (engine::UiImage* tick = ticks[static_cast<std::size_t>(i)].get()) tick->sprite = tickFilled;
  }
}

void LevelCompletePanel::Claim() {
  PlayClick();
  RewardedAdRequest::Show(RewardedAdRequest::Bind(*this, &LevelCompletePanel::GiveGiftReward), kNetworkNotAvailable,
                          RewardedAdGate::None);
}

void LevelCompletePanel::Skip() {
  PlayClick();
  NextLevel();
}

void LevelCompletePanel::GiveGiftReward() {
  // A second reward call would draw another item and schedule NextLevel twice.
  if (oneTime) return;
  engine::Log::Info("Switch call");
  Constants::TryCount = 0;
  PlayRewardSound();
  oneTime = true;

  // The draw must land on 0 to 5, the rows of kGiftOutcomes; change the 6 together with the table.
  outcome_ = services().Get<engine::Random>().Range(0, 6);
  // The game:: prefix is needed because this class has a member called GiftPanel that hides the
  // type's name.
  game::GiftPanel* card = giftPanel.get();
  if (card) {
    if (auto* animator = card->GetComponent<engine::Animator>()) animator->SetTrigger("Open");
    engine::SetActiveIfPresent(card->claim, false);
    engine::SetActiveIfPresent(card->skip, false);
  }
  const GiftOutcome& gift = kGiftOutcomes[outcome_];
  GiveItem(gift);
  if (card) card->OpenReward(outcome_);
  // Both delays count from this call, so the toast comes three seconds before the next level;
  // outcome_ keeps the draw until then.
  Invoke(&LevelCompletePanel::ShowGiftToast, kToastDelay);
  engine::Log::Info(gift.log);
  Invoke(&LevelCompletePanel::NextLevel, kNextLevelDelay);
}

void LevelCompletePanel::ShowGiftToast() {
  ShowToast(kGiftOutcomes[outcome_].toast);
}

void LevelCompletePanel::NextLevel() {
  engine::SetActiveIfPresent(GiftPanel, false);
  engine::SetActiveIfPresent(GiftCheckTab, false);
  if (SceneFlow* flow = SceneFlow::current.get()) flow->loadNextLevel();
}

}  // namespace game
