/*
 * Decides when the gift can be claimed, pays it out and keeps the panel in step. Update runs both
 * readiness checks, packs their results with the current widgets into a Shown, and calls Show only
 * when that differs from the last one. A claim reaches RewardGiver directly or as an ad callback;
 * it pays coins or hands over to GiveItem, and coins may go on to RewardX2Coins. These paying
 * steps save the claim time and lower isRewardClaimable together, since the checks only raise it.
 * Clearing shown_ makes the next Update write the widgets again.
 */
#include "game/rewards/regular_rewards.h"

#include <cstdio>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/shell/shell_actions.h"
#include "game/state/constants.h"
#include "game/state/game_scene.h"
#include "game/state/preference_manager.h"
#include "game/state/shown_text.h"

namespace game {
namespace {

constexpr std::string_view kReady = "Ready";

void ShowText(const engine::Handle<engine::Text>& text, bool shown) {
  if (engine::Text* present = text.get()) present->gameObject().SetActive(shown);
}
void SetText(const engine::Handle<engine::Text>& text, std::string_view value) { WriteText(text.get(), value); }
bool IsShowing(const engine::Handle<engine::Object>& object) {
  const engine::Object* present = object.get();
  return present && present->activeSelf();
}

/// The lowest index of `count` items whose saved unlock status is 0, or -1 when all are owned.
template <class Status>
int FirstLocked(std::size_t count, Status unlockStatus) {
  for (int i = 0; static_cast<std::size_t>(i) < count; ++i) {
    if (unlockStatus(i) == 0) return i;
  }
  return -1;
}

}  // namespace

// The cast drops the fraction toward zero and the clamp covers a wait that has run out: 12.9 s
// gives 12 s, while -3.2 s becomes -3 s and then zero.
Ticks TruncatedTimeLeft(Ticks timeLeft) {
  const Ticks whole = std::chrono::duration_cast<std::chrono::seconds>(timeLeft);
  return whole <= Ticks::zero() ? Ticks::zero() : whole;
}

std::string FormatTimeLeft(Ticks wholeSeconds) {
  const auto total = std::chrono::duration_cast<std::chrono::seconds>(wholeSeconds).count();
  // Each unit is divided out and wrapped by the next larger one: 3,725 s gives 0 days, 1 hour, 62
  // % 60 = 2 minutes and 5 seconds, so "01:02:05". The input must not be negative, which
  // TruncatedTimeLeft ensures.
  const long long days = total / 86'400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
  char text[40];
  if (days > 0) {
    std::snprintf(text, sizeof text, "%lld.%02lld:%02lld:%02lld", days, hours, minutes, seconds);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
  }
  return text;
}

void RegularRewards::OnEnable() {
  // The texts are hidden below, so the remembered state no longer holds; without the reset an
  // unchanged state would make Update return early and leave them hidden.
  shown_.reset();
  ShowText(gameRewardTimer, false);
  ShowText(remainingTime, false);
  ShowText(coinRewardText, false);
  Constants::coinsGiven = 0;
  if (!isRewardClaimable) {
    engine::SetActiveIfPresent(getNowButton, true);
    SetGiftOpen(false);
  }
  engine::SetActiveIfPresent(raysObject, false);
}

void RegularRewards::Update() {
  const bool firstReward = FirstRewardCheck();
  TimeDifferenceCheck();
  const Shown now{firstReward, isRewardClaimable, IsShowing(X2rewardButton), truncatedTimeSpan,
                  remainingTime, gameRewardTimer, getRewardButton, getNowButton};
  if (shown_ == now) return;
  // The first reward's mark comes and goes within the same frame while the x2 button shows:
  // that frame is never taken as shown, so the next one does it again.
  shown_ = now;
  if (firstReward && now.doubling) shown_.reset();
  Show(now);
}

void RegularRewards::Show(const Shown& now) {
  // The text is formatted again only when the shown second changes. The empty test covers the
  // first call, when a time left of zero would equal the initial shownSpan_ and leave the text
  // blank.
  if (now.timeLeft != shownSpan_ || shownText_.empty()) {
    shownSpan_ = now.timeLeft;
    shownText_ = FormatTimeLeft(now.timeLeft);
  }
  // While the x2 button shows, a claimable gift still counts as not ready, so the claim button
  // stays hidden until the coins are doubled or the offer is closed.
  const bool ready = now.claimable && !now.doubling;
  SetText(remainingTime, shownText_);
  SetText(gameRewardTimer, ready ? kReady : std::string_view(shownText_));
  if (now.firstReward) ShowReady();
  if (!ready) {
    engine::SetActiveIfPresent(getRewardButton, false);
    ShowText(remainingTime, true);
    ShowText(gameRewardTimer, true);
  } else {
    engine::SetActiveIfPresent(getRewardButton, true);
    engine::SetActiveIfPresent(getNowButton, false);
    ShowReady();
  }
}

void RegularRewards::ReadSaved() {
  if (!saved_.Changed()) return;
  savedRewardStatus_ = PreferenceManager::GetRewardStatus();
  savedClaim_ = PreferenceManager::GetLastSavedInstant();
}

bool RegularRewards::FirstRewardCheck() {
  ReadSaved();
  if (savedRewardStatus_ != 1) return false;
  isRewardClaimable = true;
  return true;
}

void RegularRewards::TimeDifferenceCheck() {
  ReadSaved();
  // A saved text that is not a packed time (a damaged save), or none yet, reads as now: the wait
  // starts over.
  const SavedInstant now = Now();
  savedTime = savedClaim_.value_or(now);
  // A claim two hours old gives a difference of 2 h and 3 h left; one six hours old passes the 5 h
  // limit, and its -1 h left is shown as zero.
  difference = now - savedTime;
  if (difference >= kTimeToPass) {
    if (!isRewardClaimable) engine::Log::Info("Reward is ready");  // once, when it becomes ready
    isRewardClaimable = true;
  }
  timeLeft = Ticks(kTimeToPass) - difference;
  truncatedTimeSpan = TruncatedTimeLeft(timeLeft);
}

void RegularRewards::OpenRewardPanel() { engine::SetActiveIfPresent(rewardsPanel, true); }

void RegularRewards::GetNowButtonPressed() {
  SendDesignEvent(services(), "Game:Reward:GetNowPressed");
  engine::Log::Info("Game:Reward:GetNowPressed");
  PlayClick();
  LoadRewardedAd(AdsManager::RewardUserDelegate(RewardedAdRequest::Bind(*this, &RegularRewards::RewardGiver)),
                 MediationHandler::RewardUserDelegate(RewardedAdRequest::Bind(*this, &RegularRewards::RewardGiver)));
}

void RegularRewards::GetRewardButtonPressed() {
  SendDesignEvent(services(), "Game:Reward:GetRewardPressed");
  engine::Log::Info("Game:Reward:GetRewardPressed");
  PlayClick();
  // Must be cleared here, or FirstRewardCheck would find the status still 1 and make the gift
  // claimable again on the next frame, whatever the saved time.
  PreferenceManager::SetRewardStatus(0);
  RewardGiver();
}

void RegularRewards::X2RewardButtonPressed() {
  SendDesignEvent(services(), "Game:Reward:X2RewardPressed");
  engine::Log::Info("Game:Reward:X2RewardPressed");
  PlayClick();
  LoadRewardedAd(AdsManager::RewardUserDelegate(RewardedAdRequest::Bind(*this, &RegularRewards::RewardX2Coins)),
                 MediationHandler::RewardUserDelegate(RewardedAdRequest::Bind(*this, &RegularRewards::RewardX2Coins)));
}

void RegularRewards::NoThanksPressed() {
  PlayClick();
  SendDesignEvent(services(), "Game:Reward:NoThanksBtnPressed");
  engine::Log::Info("Game:Reward:NoThanksBtnPressed");
  if (engine::UiImage* image = rewardImage.get()) image->gameObject().SetActive(false);
  engine::SetActiveIfPresent(X2rewardButton, false);
  engine::SetActiveIfPresent(giftObject, true);
  engine::SetActiveIfPresent(rewardsPanel, false);
  ShowText(coinRewardText, false);
  SetGiftOpen(false);
  Invoke(&RegularRewards::ReloadGameScene, 0.0f);
}

void RegularRewards::LoadRewardedAd(AdsManager::RewardUserDelegate adsManagerMethod,
                                    MediationHandler::RewardUserDelegate mediationMethod) {
  RewardedAdRequest::Show(std::move(adsManagerMethod), std::move(mediationMethod), kNetworkNotFound);
}

void RegularRewards::RewardGiver() {
  shown_.reset();
  SetGiftOpen(true);
  engine::Random& random = services().Get<engine::Random>();
  // The upper bound is left out, so rand is 1 to 10: 4 to 7 go to GiveItem and the other six
  // values pay coins.
  rand = random.Range(1, 11);
  if (rand >= 4 && rand <= 7) {
    GiveItem();
    return;
  }
  engine::SetActiveIfPresent(getNowButton, false);
  // Update reads this button's visibility as `doubling`, which holds the claim button back while
  // the offer stands.
  engine::SetActiveIfPresent(X2rewardButton, true);
  // A draw of 1 to 4 gives 10, 20, 30 or 40 coins; the amount stays in Constants::coinsGiven for
  // RewardX2Coins to read.
  Constants::coinsGiven = 10 * random.Range(1, 5);
  PreferenceManager::AddCoins(Constants::coinsGiven);
  SendDesignEvent(services(), "Game:Reward:CoinRewardGiven");
  PlayRewardSound();
  if (engine::UiImage* image = rewardImage.get()) {
    image->sprite = coinRewardSprite;
    image->gameObject().SetActive(true);
  }
  SetText(coinRewardText, "+" + std::to_string(Constants::coinsGiven));
  ShowText(coinRewardText, true);
  engine::SetActiveIfPresent(raysObject, true);
  // The new time has to go with the lowered flag: after a ready claim, the old time would make the
  // next TimeDifferenceCheck raise the flag again at once.
  SaveTime();
  isRewardClaimable = false;
}

// Uses the rand drawn by RewardGiver: 4 and 5 give a car, 6 a page and 7 a line. Without a
// catalogue the empty kNoItems stands in, so FirstLocked returns -1 and no item is given, yet the
// claim is still used up.
void RegularRewards::GiveItem() {
  shown_.reset();
  static const UnlockItemsData kNoItems;
  const UnlockItemsData& items = itemsData ? *itemsData : kNoItems;
  engine::UiImage* image = rewardImage.get();
  auto showPicture = [image](const std::vector<ItemPicture>& pictures, int index) {
    if (image) image->sprite = pictures[static_cast<std::size_t>(index)];
  };
  if (rand <= 5) {
    const int car = FirstLocked(items.carSprites.size(), &PreferenceManager::GetUnlockStatusCar);
    if (car >= 0) {
      PreferenceManager::SetUnlockStatusCar(car);
      PreferenceManager::SetInt(PreferenceManager::kSelectedCar, car);
      showPicture(items.carSprites, car);
    }
  } else if (rand == 6) {
    const int page = FirstLocked(items.pageSprites.size(), &PreferenceManager::GetUnlockStatusPage);
    if (page >= 0) {
      PreferenceManager::SetUnlockStatusPage(page);
      PreferenceManager::SetSelectedPage(page);
      showPicture(items.pageSprites, page);
    }
  } else {
    const int line = FirstLocked(items.lineSprites.size(), &PreferenceManager::GetUnlockStatusLine);
    if (line >= 0) {
      PreferenceManager::SetUnlockStatusLine(line);
      PreferenceManager::SetSelectedLine(line);
      showPicture(items.lineSprites, line);
    }
  }
  // Whether or not anything was left to unlock, the claim counts: the wait restarts.
  SendDesignEvent(services(), "Game:Reward:ItemGiven");
  PlayRewardSound();
  engine::Log::Info("Rand value : " + std::to_string(rand));
  if (image) image->gameObject().SetActive(true);
  engine::SetActiveIfPresent(getRewardButton, false);
  engine::SetActiveIfPresent(getNowButton, false);
  engine::SetActiveIfPresent(noThanksButton, false);
  SaveTime();
  isRewardClaimable = false;
  engine::SetActiveIfPresent(raysObject, true);
  Invoke(&RegularRewards::ReloadGameScene, kReloadDelay);
}

void RegularRewards::RewardX2Coins() {
  // Read before the doubling, because the single amount was already paid: after a reward of 30,
  // another 30 is added, coinsGiven becomes 60 and the text reads "+60".
  const int added = Constants::coinsGiven;
  Constants::coinsGiven *= 2;
  PreferenceManager::AddCoins(added);
  SetText(coinRewardText, "+" + std::to_string(Constants::coinsGiven));
  ShowText(coinRewardText, true);
  if (engine::UiImage* image = rewardImage.get()) image->gameObject().SetActive(true);
  SendDesignEvent(services(), "Game:Reward:X2CoinsGiven");
  PlayRewardSound();
  engine::SetActiveIfPresent(X2rewardButton, false);
  engine::SetActiveIfPresent(noThanksButton, false);
  SaveTime();
  isRewardClaimable = false;
  engine::SetActiveIfPresent(raysObject, true);
  Invoke(&RegularRewards::ReloadGameScene, kReloadDelay);
}

// The stored copy is the one that counts: TimeDifferenceCheck overwrites savedTime from the saved
// claim on each run.
void RegularRewards::SaveTime() {
  savedTime = Now();
  PreferenceManager::SetLastSavedTime(PackSavedTime(savedTime));
}

SavedInstant RegularRewards::Now() const {
  return std::chrono::time_point_cast<Ticks>(services().Get<engine::Clock>().now());
}

void RegularRewards::ShowReady() {
  ShowText(gameRewardTimer, true);
  ShowText(remainingTime, false);
}

void RegularRewards::ReloadGameScene() { LoadGameScene(services()); }

void RegularRewards::SetGiftOpen(bool open) {
  // A missing gift or animator only skips the animation; the reward itself goes on.
  engine::Object* gift = giftObject.get();
  auto* animator = gift ? gift->GetComponent<engine::Animator>() : nullptr;
  if (!animator) return;
  if (open) {
    animator->SetTrigger("Open");
  } else {
    animator->ResetTrigger("Open");
  }
}

}  // namespace game
