/*
 * Drives one attempt at a level, from scene load to the win or loss panels and on to the next
 * load. Start resolves the ad components first, because the ad requests, the delayed banner and
 * the later interstitial chances go through those two handles. The car's reports then open a
 * panel, commit or drop the pick-ups and start AdsLoading, which decides whether an interstitial
 * is tried. The navigation methods undo a pause, settle the pick-ups and reload the scene. What
 * must outlive a reload sits in PreferenceManager (saved progress) or Constants (run-time counts
 * such as TryCount), not in this object.
 */
#include "game/flow/game_scne_manager.h"

#include <algorithm>

#include "engine/audio/audio_library.h"
#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/object/single_instance.h"
#include "engine/object/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/application.h"
#include "engine/sdk/analytics.h"
#include "engine/time/time.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/elements/key_holder.h"
#include "game/services/constant.h"
#include "game/shell/audio_manager.h"
#include "game/shell/toast.h"
#include "game/shop/background_object.h"
#include "game/state/constants.h"
#include "game/state/game_scene.h"
#include "game/state/preference_manager.h"
#include "game/state/shown_text.h"
#include "game/vehicles/car_controller_db.h"
#include "game/vehicles/other_cars_controller.h"

namespace game {
namespace {


// The switch is text: the exact string "1" means on, and anything else, an empty string included,
// means off.
bool AdsSwitchedOn() { return Constants::showAllAds == "1"; }

int CurrentLevel() { return PreferenceManager::GetCurrentLevel(); }

/// Plays on the app-wide audio manager, when there is one.
void PlayOnAudioManager(void (AudioManager::*play)()) {
  // The handle is resolved on each call, so a scene without an audio manager simply stays silent.
  if (AudioManager* audio = AudioManager::instance.get()) (audio->*play)();
}

// Drops this attempt's uncommitted pick-ups. A win must not come through here before
// LevelCompleteActive has added them to the saved totals.
void ClearPickedUp() {
  Constants::coinsCollected = 0;
  Constants::keyCollected = 0;
}

}  // namespace

void Game_scneManager::Awake() {
  // Only the copy that wins the claim becomes `current`, so SceneFlow callers never reach a losing
  // duplicate.
  if (engine::ClaimSingleInstance(instance, *this)) current = this;
}

engine::Object* Game_scneManager::keyDisplay() const {
  const KeyHolder* holder = keyHolder.get();
  return holder ? &holder->gameObject() : nullptr;
}

void Game_scneManager::Start() {
  // 1. The screen is portrait on every platform we run on: there is no orientation to force.
  PlayOnAudioManager(&AudioManager::PLayGameMusic);
  // Both handles must be set before StartLoadAds, which uses them at once; either may stay empty,
  // and later uses check for that.
  adsManager = AdsManager::instance;
  mediationHandler = MediationHandler::instance;
  StartLoadAds();
  Constants::StartAttempt();
  StartRoutine(StaticCars());
  CheckMaxLevel();
  if (generalGameSettings) {
    for (const ShopCars& shopCar : generalGameSettings->shopCarsList) levelsToCheck.push_back(shopCar.levelNumberToOpen);
  }
  HintControlAtStart();
  CarUnlockedLevelAlert();
  if (mediationHandler) engine::Log::Info("Mediation Handler found");
  if (adsManager) engine::Log::Info("Ads Manager found");
  Tutorials();
  AddUnlockData();
  TreasureKeysCheck();
  // Levels 5 and 15 are the two at which a start asks for a store review.
  const int level = CurrentLevel();
  if (level == 5 || level == 15) StartRoutine(RequestAppReview());
}

void Game_scneManager::Update() {
  CoinTextUpdate();
  ShowFinalFrame();
  FreeHintPointerCheck();
  TutorialDismissal();
}

// Interstitials are prepared whatever the ad switch says, since the in-level replay may show one
// with the switch off. Only the banner depends on the switch.
void Game_scneManager::StartLoadAds() {
  if (AdsManager* ads = adsManager.get()) ads->InitializeInterstitialAds();
  if (MediationHandler* handler = mediationHandler.get()) handler->LoadAd();
  if (AdsSwitchedOn()) StartRoutine(ShowBanner());
}

// No level is compared here: all three buttons are switched on at every call, at start-up and
// again at each win or loss.
void Game_scneManager::CheckMaxLevel() {
  for (const auto* button : {&nextLevelButton, &skipLevelButton, &skipLevelButton2}) {
    engine::SetActiveIfPresent(*button, true);
  }
}

// Runs every frame, so the saved balance is read again only when the watch reports a change. The
// second text also follows coinsCollected, which can rise without any save.
void Game_scneManager::CoinTextUpdate() {
  if (coinsSaved_.Changed()) savedCoins_ = PreferenceManager::GetCoinsCount();
  coinsShown_.Write(coinText.get(), savedCoins_);
  coinsWithPickupsShown_.Write(tempCoinText.get(), PreferenceManager::CoinsWith(Constants::coinsCollected, savedCoins_));
}

engine::Routine Game_scneManager::StaticCars() {
  // The level and its car are instantiated by LevelGeneration while the scene starts, so the
  // search waits until they are in the world. Until then `car` and `enemyCar` are empty, and users
  // of them must cope.
  co_await engine::Wait(0.8f);
  car = world().FindObjectOfType<CarControllerDB>();
  enemyCar = world().FindObjectOfType<OtherCarsController>();
  if (OtherCarsController* enemy = enemyCar.get()) {
    // A static body is not moved by forces or gravity, so the other car stays where the level put
    // it.
    if (auto* body = enemy->GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Static);
  }
}

engine::Routine Game_scneManager::ShowBanner() {
  co_await engine::Wait(1.0f);
  // The pointer is taken from the handle after the wait, so nothing raw is held across the
  // suspension.
  AdsManager* ads = adsManager.get();
  if (!ads) co_return;
  if (ads->IsBannerReady()) {
    ads->ShowBanner();
    co_return;
  }
  // The primary banner was not ready, so it is set up again and the secondary handler fills in: a
  // ready small banner shows now, otherwise one is only loaded. Without a primary facade the
  // routine has already ended, and the secondary is not asked.
  ads->InitializeBannerAds();
  MediationHandler* handler = mediationHandler.get();
  if (!handler) co_return;
  if (handler->IsSmallBannerReady()) {
    handler->ShowSmallBanner(engine::BannerPosition::Bottom);
  } else {
    handler->LoadSmallBanner();
    engine::Log::Info("GG >> Banner not shown, by Scene Start");
  }
}

// --- the car's reports ---

void Game_scneManager::LevelCompleteActive() {
  Constant::MissionOrLevelCompletedEventLog("Game", CurrentLevel());  // the win step has already advanced it
  Constants::turnOffNoDrawZone = false;
  Constants::TryCount += 1;
  CheckMaxLevel();
  PreferenceManager::AddCoins(Constants::coinsCollected);
  // The sum is capped, so surplus keys are lost: 2 saved and 2 picked up give 4, stored as 3.
  PreferenceManager::SetKeyCount(std::min(PreferenceManager::GetKeyCount() + Constants::keyCollected, kMaxKeys));
  for (const auto* shown : {&coinDisplay, &levelCompletePanel, &screenshot}) engine::SetActiveIfPresent(*shown, true);
  PlayOnAudioManager(&AudioManager::playWinMusic);
  StartRoutine(AdsLoading());
  // The picked-up counts stay until the next level's load clears them.
}

void Game_scneManager::playerWinLevel() { engine::SetActiveIfPresent(levelCompletePanel, true); }

// Ignored while the complete panel is visible. Otherwise the attempt's coins and keys are dropped
// uncommitted, the panel opens and the try counts toward the next interstitial.
void Game_scneManager::LevelFailActive() {
  if (const engine::Object* panel = levelCompletePanel.get(); panel && panel->activeInHierarchy()) {
    return;  // a destruction after the win changes nothing
  }
  // Marks the first loss above level 2. Once the flag is 1 it is not written again, and losses on
  // levels 1 and 2 leave it at 0.
  if (PreferenceManager::GetFirstTimeLose() == 0 && CurrentLevel() > 2) PreferenceManager::SetFirstTimeLose(1);
  Constants::turnOffNoDrawZone = false;
  Constants::TryCount += 1;
  CheckMaxLevel();
  ClearPickedUp();
  engine::SetActiveIfPresent(coinDisplay, false);
  engine::SetActiveIfPresent(levelFailedPanel, true);
  engine::SetActiveIfPresent(screenshot2, true);
  PlayOnAudioManager(&AudioManager::PlayLoseMusic);
  StartRoutine(AdsLoading());
}

void Game_scneManager::playerLoseLevel() {
  engine::SetActiveIfPresent(levelFailedPanel, true);
  Constant::MissionOrLevelFailEventLog("Game", PreferenceManager::GetInt(PreferenceManager::kCurrentLevel, 0));
  const int losses = PreferenceManager::GetInt(PreferenceManager::kPlayerLoseTimes, 0) + 1;
  // The saved loss count runs from 0 up to the setting and wraps: with 3, successive losses store
  // 1, 2, 0. Without settings the limit is 0, so the count stays at 0.
  const int wrapAt = generalGameSettings ? generalGameSettings->showInterstitialAfter_n_lose : 0;
  PreferenceManager::SetInt(PreferenceManager::kPlayerLoseTimes, losses < wrapAt ? losses : 0);
}

// --- interstitial pacing ---

engine::Routine Game_scneManager::AdsLoading() {
  co_await engine::Wait(0.5f);
  if (!AdsSwitchedOn()) co_return;
  // With up to ten open levels the chance is rationed by tries; from the eleventh on, every
  // finished attempt may show an ad. A missing value reads as 1 and so falls under the rationed
  // rule.
  if (PreferenceManager::GetInt(PreferenceManager::kOpenLevels, 1) <= 10) {
    LoadAdsByTryCount();
  } else {
    LoadAds();
  }
}

void Game_scneManager::LoadAdsByTryCount() {
  // Needs two counted tries and at least three open levels. The count is reset before the ad is
  // tried, so a chance is used up even when no network has an ad ready.
  if (Constants::TryCount > 1 && PreferenceManager::GetInt(PreferenceManager::kOpenLevels, 0) > 2) {
    Constants::TryCount = 0;
    LoadAds();
  }
}

void Game_scneManager::LoadAds() {
  // At most one ad is shown: the secondary handler is asked only if the primary is absent or not
  // ready.
  if (AdsManager* ads = adsManager.get(); ads && ads->IsInterstitialReady()) {
    ads->ShowInterstitial();
  } else if (MediationHandler* handler = mediationHandler.get(); handler && handler->IsInterstitialAdReady()) {
    handler->ShowAd();
  } else {
    engine::Log::Info("No Ads Shown");
  }
}

void Game_scneManager::RewardedAd(AdsManager::RewardUserDelegate adsManagerDelegate,
                                  MediationHandler::RewardUserDelegate mediationHandlerDelegate) {
  RewardedAdRequest::Show(std::move(adsManagerDelegate), std::move(mediationHandlerDelegate),
                          {"Network not available", "No Ads Found For Skip Reward!"});
}

// --- navigation ---

void Game_scneManager::loadNextLevel() {
  // The freeze lives in the Time service rather than in this scene, so it is lifted before the
  // load. No level is advanced here, as the win step has already saved the next one.
  RestoreTimeScale();
  SendDesignEvent("Game:NextLevel:BtnPressed");
  PlayOnAudioManager(&AudioManager::playClikAudio);
  ClearPickedUp();
  LoadGameScene();
}

void Game_scneManager::replayLevelinGame() {
  RestoreTimeScale();
  SendDesignEvent("Game:Replay:BtnPressed");
  PlayOnAudioManager(&AudioManager::playClikAudio);
  Constants::TryCount += 1;
  engine::Log::Info("TryCount replayIngame: " + std::to_string(Constants::TryCount));
  ClearPickedUp();
  // The in-level replay takes its chance whatever the remote ad switch says.
  if (PreferenceManager::GetMaxLevel() > 2) LoadAdsByTryCount();
  // Saves the same number it reads, so the reload plays this level again.
  PreferenceManager::SetCurrentLevel(CurrentLevel());
  LoadGameScene();
}

// Unlike the in-level replay, this takes no interstitial chance, because LevelFailActive already
// started one for the same loss.
void Game_scneManager::restartLevelatEnd() {
  RestoreTimeScale();
  SendDesignEvent("Game:LevelFailedReplay:BtnPressed");
  PlayOnAudioManager(&AudioManager::playClikAudio);
  Constants::TryCount += 1;
  engine::Log::Info("TryCount replayIngame: " + std::to_string(Constants::TryCount));
  ClearPickedUp();
  PreferenceManager::SetCurrentLevel(CurrentLevel());
  LoadGameScene();
}

void Game_scneManager::skipCurentLevel_btn() {
  SendDesignEvent("Game:SkipLevel:BtnPressed");
  PlayOnAudioManager(&AudioManager::playClikAudio);
  // One callable is copied into both delegates, so either network grants the same reward. Progress
  // changes only when SkipCurrentLevel runs.
  const auto reward = RewardedAdRequest::Bind(*this, &Game_scneManager::SkipCurrentLevel);
  RewardedAd(AdsManager::RewardUserDelegate(reward), MediationHandler::RewardUserDelegate(reward));
}

void Game_scneManager::SkipCurrentLevel() {
  // From the highest level reached, not the one on screen: skipping an old level moves on.
  const int open = PreferenceManager::GetMaxLevel();
  // With 7 the highest level reached and level 3 on screen, both values become 8.
  PreferenceManager::SetCurrentLevel(open + 1);
  PreferenceManager::SetMaxLevel(open + 1);
  // Tries made before the skip no longer count toward an interstitial.
  Constants::TryCount = 0;
  ClearPickedUp();
  SendDesignEvent("Game:SkipLevel:RewardGiven");
  RestoreTimeScale();
  LoadGameScene();
}

void Game_scneManager::ClickonHomeBtn() {
  RestoreTimeScale();
  SendDesignEvent("Game:HomeBtnPressed");
  PlayOnAudioManager(&AudioManager::playClikAudio);
  // The attempt is over: coins and keys picked up but not committed must not count in the next one.
  ClearPickedUp();
}

void Game_scneManager::click_pauseBtn() {
  SendDesignEvent("Game:PausePressed");
  // resume and the navigation buttons cancel this call by naming the same method, so the two must
  // keep matching.
  Invoke(&Game_scneManager::stopTimeScale, 0.1f);
}

void Game_scneManager::resume_Game() { RestoreTimeScale(); }

void Game_scneManager::show_levelList() { SendDesignEvent("Game:WinPanel:LevelListOpened"); }

void Game_scneManager::close_levelList() { SendDesignEvent("Game:WinPanel:LevelListClosed"); }

void Game_scneManager::clickOnMoreGames() {
  SendDesignEvent("Game:Settings:MoreGamesPressed");
  if (!generalGameSettings) return;
  if (auto* app = services().Find<engine::Application>()) app->OpenURL(generalGameSettings->moreGamesLink);
}

void Game_scneManager::RateUs() {
  // The identifier is appended directly, so storeDetailsPage must end exactly where the identifier
  // belongs.
  if (auto* app = services().Find<engine::Application>()) app->OpenURL(storeDetailsPage + app->identifier());
}

// Plays on the scene's own source, unlike the navigation buttons, which use the AudioManager's
// method of the same name. Does nothing unless source, library and settings are all present.
void Game_scneManager::playClikAudio() {
  engine::AudioSource* source = AudioSourceUI.get();
  const auto* library = services().Find<engine::AudioLibrary>();
  if (!source || !library || !generalGameSettings) return;
  source->clip = library->Find(generalGameSettings->click_sound);
  source->Play();
}

void Game_scneManager::Applybackground() {
  for (const auto& object : backgroundObjects) {
    if (const engine::Object* background = object.get()) {
      if (auto* shown = background->GetComponent<BackgroundObject>()) shown->ChangeBackground();
    }
  }
}

void Game_scneManager::stopTimeScale() { services().Get<engine::Time>().timeScale = 0.0f; }

// --- prompts around the level: in level_prompts.cpp, but for those still to come ---

void Game_scneManager::AddUnlockData() {
  if (UnlockItemsData* catalogue = unlockDataAsset.get()) catalogue->AddUnlockData();
}

void Game_scneManager::TreasureKeysCheck() {
  const TreasureRewards* room = treasureControl.get();
  // More than 2 means the full set of three, the most LevelCompleteActive will save.
  if (room && PreferenceManager::GetKeyCount() > 2) engine::SetActiveIfPresent(room->treasureRoom, true);
}

void Game_scneManager::ShowFinalFrame() {
  const Screenshot* capture = captureCam.get();
  // Called every frame, because the capture arrives at some point during play; until endSprite is
  // set there is nothing to show.
  if (!capture || !capture->endSprite) return;
  for (const engine::Handle<engine::Object>& picture : {screenshot, screenshot2}) {
    engine::Object* shown = picture.get();
    auto* image = shown ? shown->GetComponent<engine::UiImage>() : nullptr;
    // A picture already showing the capture is skipped, so sprite and tint are written once per
    // new capture.
    if (!image || image->sprite == capture->endSprite) continue;
    image->sprite = capture->endSprite;
    image->color = engine::Color{};  // the picture as it was taken, untinted
  }
}

// --- helpers ---

void Game_scneManager::RestoreTimeScale() {
  // Setting the scale alone would not be enough: a pause pressed less than 0.1 s ago would still
  // freeze the game afterwards.
  CancelInvoke(&Game_scneManager::stopTimeScale);
  services().Get<engine::Time>().timeScale = 1.0f;
}

void Game_scneManager::SendDesignEvent(const std::string& id) {
  // Straight to the analytics service with the id alone: no log line, no custom event.
  if (auto* analytics = services().Find<engine::Analytics>()) analytics->DesignEvent(id);
}

// The qualifier is needed: a bare LoadGameScene would find this member instead of the free
// function.
void Game_scneManager::LoadGameScene() { game::LoadGameScene(services()); }

}  // namespace game
