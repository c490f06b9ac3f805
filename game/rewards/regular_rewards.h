#pragma once
// The daily reward: a gift ready every five hours (the very first one at once), claimed for free
// when ready or early through a rewarded ad. The gift is 10 to 40 coins (doubled by a further ad)
// or the first still-locked car, page or line.
//
// The wait starts at the last claim, saved as the packed saved-time text; a text that does not
// parse reads as now, so a damaged save restarts the wait instead of stopping the game. Every
// time comes from the engine's clock, which `--now` and a script's `clock +S` drive.
//
// The readiness checks run every frame; the timer texts and the two claim buttons, which are
// this component's to show, are written again only when what they show from changed (the first
// reward's status, readiness, the x2 button, the shown second) or after one of its own steps
// touched them.

#include <chrono>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "game/ads/ads_manager.h"
#include "game/ads/mediation_handler.h"
#include "game/shop/unlock_items_data.h"
#include "game/state/saved_time.h"
#include "game/state/store_watch.h"

namespace engine {
class Object;
class Text;
class Texture;
class UiImage;
}  // namespace engine

namespace game {

/// `timeLeft` cut to whole seconds (toward zero), never below zero.
Ticks TruncatedTimeLeft(Ticks timeLeft);
/// A time left as "hh:mm:ss", with "d." in front once it reaches a day ("1.05:00:00").
std::string FormatTimeLeft(Ticks wholeSeconds);

class RegularRewards : public engine::Component {
 public:
  static constexpr std::chrono::hours kTimeToPass{5};
  static constexpr float kReloadDelay = 2.0f;  ///< after an item or a doubled coin reward

  engine::Handle<engine::Object> rewardsPanel;     ///< setting: the reward panel
  engine::Handle<engine::Object> giftObject;       ///< setting: the gift; its animator has "Open"
  engine::Handle<engine::Object> raysObject;       ///< setting: rays behind a granted reward
  engine::Handle<engine::Object> getNowButton;     ///< setting: the reward early, through an ad
  engine::Handle<engine::Object> getRewardButton;  ///< setting: claims a ready reward
  engine::Handle<engine::Object> X2rewardButton;   ///< setting: doubles a coin reward, through an ad
  engine::Handle<engine::Object> noThanksButton;   ///< setting: leaves the panel
  engine::Handle<engine::Text> remainingTime;      ///< setting: the countdown on the panel
  engine::Handle<engine::Text> gameRewardTimer;    ///< setting: the countdown or "Ready" on the game screen
  engine::Handle<engine::Text> coinRewardText;     ///< setting: "+" and the coins won
  engine::Handle<engine::UiImage> rewardImage;     ///< setting: what was won
  std::shared_ptr<const engine::Texture> coinRewardSprite;  ///< setting: the picture of a coin reward
  std::shared_ptr<const UnlockItemsData> itemsData;  ///< setting: the catalogue; only its pictures are read

  bool isRewardClaimable = false;
  SavedInstant savedTime{};  ///< the last claim
  Ticks difference{};        ///< now − the last claim
  Ticks timeLeft{};
  Ticks truncatedTimeSpan{};
  int rand = 0;  ///< the last draw of the reward kind, 1 to 10

  /// Hides the texts and the rays, clears the coins given, offers get-now unless a reward is ready.
  void OnEnable() override;
  /// The readiness checks and the timer texts.
  void Update() override;

  /// The game screen's button: shows the panel.
  void OpenRewardPanel();
  /// The reward early, through a rewarded ad.
  void GetNowButtonPressed();
  /// The ready reward, for free.
  void GetRewardButtonPressed();
  /// The coins doubled, through a rewarded ad.
  void X2RewardButtonPressed();
  /// Leaves the panel and reloads the game scene.
  void NoThanksPressed();

  /// Opens the gift and gives coins or an item.
  void RewardGiver();
  /// Doubles the coin reward just given.
  void RewardX2Coins();

  /// The first reward is still due: ready at once. True when it is.
  bool FirstRewardCheck();
  /// Five hours since the last claim: ready; refreshes the time left.
  void TimeDifferenceCheck();

 private:
  /// What the texts and claim buttons are shown from.
  struct Shown {
    bool firstReward;  ///< the first reward is due
    bool claimable;
    bool doubling;     ///< the x2 button shows
    Ticks timeLeft;    ///< whole seconds
    // What it is shown in: the settings may be pointed elsewhere.
    engine::Handle<engine::Text> remaining, timer;
    engine::Handle<engine::Object> getReward, getNow;
    bool operator==(const Shown&) const = default;
  };

  /// Reads the saved reward status and last claim again when the saved store changed.
  void ReadSaved();
  /// The timer texts and the claim buttons for `now`.
  void Show(const Shown& now);
  void LoadRewardedAd(AdsManager::RewardUserDelegate adsManagerMethod,
                      MediationHandler::RewardUserDelegate mediationMethod);
  void GiveItem();
  /// Saves now as the last claim.
  void SaveTime();
  SavedInstant Now() const;
  void ShowReady();
  void ReloadGameScene();
  void SetGiftOpen(bool open);

  StoreWatch saved_;                        ///< tells when the two below must be read again
  int savedRewardStatus_ = 0;
  std::optional<SavedInstant> savedClaim_;  ///< the last claim as saved; none reads as now
  Ticks shownSpan_{};                       ///< the time left that shownText_ shows
  std::string shownText_;
  std::optional<Shown> shown_;              ///< what the texts and buttons show; none: show again
};

}  // namespace game
