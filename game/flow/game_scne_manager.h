#pragma once
// The level flow manager of the game scene. It starts each level attempt (music, ads, the
// per-attempt flags, the start-up prompts), keeps the coin counters on screen, turns the car's
// win and loss reports into the level-complete and level-failed panels, commits the coins and
// keys of a won attempt, paces interstitial ads and handles the navigation buttons.
//
// Every attempt is a fresh load of the game scene: next, replay, restart and skip all load it
// again, and the new manager starts from saved progress and the run-time state (Constants).
//
// Timelines it serves (seconds after the car reaches the flag, or after its destruction starts):
//   win:  1.5 LevelCompleteActive (panel, commits), 2.0 playerWinLevel and the interstitial chance
//   lose: 1.5 LevelFailActive (panel), 2.0 the interstitial chance, 3.0 playerLoseLevel
//
// Pause freezes the game 0.1 s after the press. Every operation that restores the time scale
// (resume, home, next, replay, restart, skip) also cancels a freeze still pending, so a resume
// pressed inside that window wins and the game keeps running.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/sdk/review.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ads_manager.h"
#include "game/ads/mediation_handler.h"
#include "game/presentation/screenshot.h"
#include "game/rewards/treasure_rewards.h"
#include "game/shop/unlock_items_data.h"
#include "game/state/game_settings.h"
#include "game/state/level_flow.h"
#include "game/state/shown_text.h"
#include "game/state/store_watch.h"

namespace game {

class CarControllerDB;
class KeyHolder;
class OtherCarsController;

/// The cars and the pick-ups reach it as SceneFlow: confettiPanel, coinPoint, the key display and
/// the four win and loss reports below are declared there; the treasure room takes its catalogue;
/// the shop, its hand (shopTutorial with hintCompleteObject) and Applybackground.
class Game_scneManager : public SceneFlow {
 public:
  static inline engine::Handle<Game_scneManager> instance;  ///< the one live manager

  static constexpr int kMaxKeys = 3;  ///< saved keys never exceed this (the treasure room opens at 3)

  // Settings: objects of the game scene.
  engine::Handle<engine::Object> levelCompletePanel;
  engine::Handle<engine::Object> levelFailedPanel;
  engine::Handle<engine::Object> screenshot;   ///< final-frame picture on the complete panel
  engine::Handle<engine::Object> screenshot2;  ///< final-frame picture on the failed panel
  engine::Handle<Screenshot> captureCam;       ///< takes the final frame both panels show
  engine::Handle<engine::Object> skipLevelButton2;  ///< skip button, second placement
  engine::Handle<engine::Object> skipLevelButton;
  engine::Handle<engine::Object> nextLevelButton;
  engine::Handle<engine::Button> hintButton;     ///< its parent object is the visible hint control
  engine::Handle<engine::AudioSource> AudioSourceUI;  ///< source for playClikAudio
  const GeneralGameSettings* generalGameSettings = nullptr;
  std::shared_ptr<UnlockItemsData> unlockDataAsset;  ///< the unlock catalogue, rebuilt at every start
  engine::Handle<engine::Object> coinDisplay;      ///< saved-coins display
  engine::Handle<engine::Text> coinText;           ///< saved coin balance
  engine::Handle<engine::Object> tempCoinDisplay;  ///< in-attempt coin display
  engine::Handle<engine::Text> tempCoinText;       ///< saved balance plus this attempt's coins
  engine::Handle<KeyHolder> keyHolder;              ///< the key display, where picked-up keys fly
  std::string storeDetailsPage;  ///< the store's details-page address, before the package identifier
  engine::Handle<engine::Object> hintHand;  ///< points at the hint button while the free hint waits
  engine::Handle<engine::Object> startLevelAnimation;        ///< level 1's tutorial overlay
  engine::Handle<engine::Object> secondLevelStartAnimation;  ///< level 2's tutorial overlay
  engine::Handle<engine::Object> level8Tutorial;             ///< level 8's tutorial overlay
  engine::Handle<TreasureRewards> treasureControl;  ///< the treasure room, opened at a start with three keys
  std::vector<engine::Handle<engine::Object>> backgroundObjects;  ///< the scene's backgrounds, each with a BackgroundObject

  // Run-time state.
  engine::Handle<CarControllerDB> car;          ///< the player car, found 0.8 s after start-up
  engine::Handle<OtherCarsController> enemyCar;  ///< the other car, if the level has one
  std::vector<int> levelsToCheck;  ///< the cars' unlock levels, in car-list order
  engine::Handle<AdsManager> adsManager;              ///< the primary ad facade found at start-up, or none
  engine::Handle<MediationHandler> mediationHandler;  ///< the secondary ad handler found at start-up, or none
  engine::InAppReview* _reviewManager = nullptr;       ///< the store's review service, once asked
  std::optional<engine::ReviewToken> _playReviewInfo;  ///< the token of a review flow being launched

  /// Keeps the first live manager (also as SceneFlow::current); a later copy destroys its whole object.
  void Awake() override;
  /// The start-up steps of an attempt, in order.
  void Start() override;
  /// Coin texts, the final-frame pictures, the hint pointer and tutorial checks.
  void Update() override;

  // --- called by the car and the treasure room, through SceneFlow ---
  engine::Object* keyDisplay() const override;
  std::shared_ptr<UnlockItemsData> unlockCatalogue() const override { return unlockDataAsset; }
  void LevelCompleteActive() override;
  void playerWinLevel() override;
  void LevelFailActive() override;
  void playerLoseLevel() override;

  // --- navigation, bound to buttons (each sends its design event first) ---
  /// Next level: clears this attempt's pick-ups and loads the game scene.
  void loadNextLevel() override;
  /// The in-level replay: counts a try, may take the interstitial chance, reloads the level.
  void replayLevelinGame();
  /// Replay on the failed panel: counts a try and reloads the level.
  void restartLevelatEnd();
  /// Skip: asks for a rewarded ad whose reward is SkipCurrentLevel.
  void skipCurentLevel_btn();
  /// The skip reward: plays the level after the highest one reached.
  void SkipCurrentLevel();
  /// Home: restores the time scale, clicks and clears this attempt's pick-ups; the button itself
  /// loads the main menu.
  void ClickonHomeBtn();
  /// Pause: the game freezes 0.1 s of game time later, unless a resume comes first.
  void click_pauseBtn();
  void resume_Game();
  void show_levelList();
  void close_levelList();
  void clickOnMoreGames();
  /// Opens the store's details page of this app.
  void RateUs();
  /// Plays the configured click clip on AudioSourceUI.
  void playClikAudio();
  /// Shows the selected page on every background object.
  void Applybackground() override;

  // --- internal steps, public so that their rules can be exercised one by one ---
  /// The interstitials prepared and, with ads switched on, the banner routine started.
  void StartLoadAds();
  /// Shows the next-level and both skip buttons.
  void CheckMaxLevel();
  void CoinTextUpdate();
  /// The pacing rule below eleven open levels: a chance once two tries have accumulated.
  void LoadAdsByTryCount();
  /// Shows an interstitial from whichever ad component has one ready, else logs "No Ads Shown".
  void LoadAds();
  /// The rewarded-ad request of the skip and the hint (RewardedAdRequest): its toast "Network not available" and log
  /// line "No Ads Found For Skip Reward!" when neither network has an ad.
  void RewardedAd(AdsManager::RewardUserDelegate adsManagerDelegate,
                  MediationHandler::RewardUserDelegate mediationHandlerDelegate);
  /// Freezes the game (time scale 0).
  void stopTimeScale();

  // --- the prompts around the level (level_prompts.cpp) ---
  /// The hint button: the free hint when one is pending, else a rewarded ad for it.
  void HintButtonPressed();
  /// The hint's reward: the level's own hint shown, the hint control hidden.
  void HintActive();
  /// Hides the hand pointing at the hint button.
  void HintHandInactive();
  /// Asks the store for a review.
  void CallForReview();

 private:
  engine::Routine StaticCars();
  engine::Routine ShowBanner();
  engine::Routine AdsLoading();

  // Prompts around the level (level_prompts.cpp), each called from its place in start-up or in
  // the frame.
  /// Above level 2 the hint control shows, and with the hand if the free hint was pointed at.
  void HintControlAtStart();
  void CarUnlockedLevelAlert();
  void Tutorials();
  void AddUnlockData();
  void TreasureKeysCheck();
  /// Requests a review flow from the store, then launches it; an error from either ends it.
  engine::Routine RequestAppReview();
  /// Points at the hint button while the free hint waits.
  void FreeHintPointerCheck();
  /// Any press removes this attempt's tutorial overlay.
  void TutorialDismissal();
  /// Shows the captured final frame on both panels' pictures, once there is a capture camera.
  void ShowFinalFrame();

  /// Time scale 1, dropping a freeze still pending from a pause press.
  void RestoreTimeScale();
  /// A design event sent straight to the analytics service.
  void SendDesignEvent(const std::string& id);
  void LoadGameScene();

  StoreWatch coinsSaved_;      ///< tells when savedCoins_ must be read again
  int savedCoins_ = 0;         ///< the saved coin balance, as last read
  NumberText coinsShown_, coinsWithPickupsShown_;
  StoreWatch hintStateSaved_;  ///< tells when the free hint's saved state must be looked at again
};

}  // namespace game
