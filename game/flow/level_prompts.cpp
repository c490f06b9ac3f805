// The small prompts around a level attempt: the hint button with its one free hint and the hand
// that points at it, the tutorial overlays of the first levels, the new-car alert and the
// store's review request.
//
// The free hint: the first failed attempt above level 2 makes the next hint free ("firstTimeLose"
// 0 -> 1); taking it uses it up for good (-> 2). While it waits, the hand points at the hint
// button at once and again at the start of every later attempt above level 2. "firstHint"
// toggles between 0 and 1 as the hand is shown, so each attempt's start-up and first frame
// agree on showing it, and is 2 once the free hint is taken.

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "game/ads/rewarded_ad_request.h"
#include "game/flow/game_scne_manager.h"
#include "game/flow/level_generation.h"
#include "game/shell/shell_actions.h"
#include "game/shell/toast.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

/// The free hint waits for the player: the hint button gives it without an ad.
constexpr int kFreeHintPending = 1;
/// The free hint was taken.
constexpr int kFreeHintUsed = 2;

/// What the review service answered; it may answer after the attempt that asked is gone.
struct ReviewAnswer {
  bool done = false;
  std::optional<engine::ReviewToken> token;
  std::string error;
};

void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* target = object.get()) target->SetActive(shown);
}

}  // namespace

// --- start-up ---

void Game_scneManager::HintControlAtStart() {
  if (PreferenceManager::GetCurrentLevel() <= 2) return;  // the first levels keep the control as authored
  const engine::Button* button = hintButton.get();
  if (engine::Object* control = button ? button->gameObject().parent() : nullptr) control->SetActive(true);
  if (PreferenceManager::GetFirstHint() == 1) {
    Show(hintHand, true);
    PreferenceManager::SetFirstHint(0);
  }
}

void Game_scneManager::CarUnlockedLevelAlert() {
  const int level = PreferenceManager::GetCurrentLevel();
  // Every locked car that opens at this level gets its own toast; only car 1 raises the shop hand.
  for (std::size_t i = 0; i < levelsToCheck.size(); ++i) {
    if (levelsToCheck[i] != level || PreferenceManager::GetUnlockStatusCar(static_cast<int>(i)) != 0) continue;
    engine::Log::Info("Car Unlock Alert Called");
    ShowToast("New Car Available In Shop");
    if (i == 1) {
      Show(shopTutorial, true);
      Show(hintCompleteObject, false);
    }
  }
}

void Game_scneManager::Tutorials() {
  const int level = PreferenceManager::GetCurrentLevel();
  if (PreferenceManager::GetFirstTutorialStatus() == 0 && level == 1) Show(startLevelAnimation, true);
  if (PreferenceManager::GetSecondTutorialStatus() == 0 && level == 2) Show(secondLevelStartAnimation, true);
  if (PreferenceManager::GetLevel8TutorialStatus() == 0 && level == 8) Show(level8Tutorial, true);
}

// --- every frame ---

void Game_scneManager::FreeHintPointerCheck() {
  if (!hintStateSaved_.Changed()) return;  // it goes by saved values alone
  if (PreferenceManager::GetFirstTimeLose() != kFreeHintPending || PreferenceManager::GetFirstHint() != 0) return;
  Show(hintHand, true);
  PreferenceManager::SetFirstHint(1);
}

void Game_scneManager::TutorialDismissal() {
  const auto* input = services().Find<engine::Input>();
  if (!input || !input->GetMouseButtonDown(0)) return;
  for (const auto* overlay : {&startLevelAnimation, &secondLevelStartAnimation, &level8Tutorial}) Show(*overlay, false);
}

// --- the hint ---

void Game_scneManager::HintButtonPressed() {
  SendDesignEvent("Game:HintButtonPressed");
  PlayClick();
  if (PreferenceManager::GetFirstTimeLose() == kFreeHintPending) {
    if (LevelGeneration* loader = LevelGeneration::instance.get()) loader->HintActive();
    PreferenceManager::SetFirstHint(kFreeHintUsed);
    PreferenceManager::SetFirstTimeLose(kFreeHintUsed);
    return;
  }
  const auto reward = RewardedAdRequest::Bind(*this, &Game_scneManager::HintActive);
  RewardedAd(AdsManager::RewardUserDelegate(reward), MediationHandler::RewardUserDelegate(reward));
}

void Game_scneManager::HintActive() {
  if (LevelGeneration* loader = LevelGeneration::instance.get()) loader->HintActive();
  engine::Log::Info("Hint active reward already called");
}

void Game_scneManager::HintHandInactive() { Show(hintHand, false); }

// --- the store's review ---

void Game_scneManager::CallForReview() { StartRoutine(RequestAppReview()); }

engine::Routine Game_scneManager::RequestAppReview() {
  _reviewManager = services().Find<engine::InAppReview>();
  if (!_reviewManager) co_return;
  // The answers arrive at later frames, possibly after this attempt's scene is gone: they write
  // to a state of their own, never to the manager.
  const auto requested = std::make_shared<ReviewAnswer>();
  _reviewManager->RequestReviewFlow([requested](std::optional<engine::ReviewToken> token, const std::string& error) {
    requested->token = token;
    requested->error = error;
    requested->done = true;
  });
  // Named, not temporary: the wait's condition outlives the suspension in the coroutine's frame.
  auto answered = engine::WaitUntil([requested] { return requested->done; });
  co_await answered;
  if (!requested->error.empty() || !requested->token) co_return;
  _playReviewInfo = requested->token;
  const auto launched = std::make_shared<ReviewAnswer>();
  _reviewManager->LaunchReviewFlow(*_playReviewInfo, [launched](const std::string& error) {
    launched->done = true;
    launched->error = error;
  });
  auto closed = engine::WaitUntil([launched] { return launched->done; });
  co_await closed;
  _playReviewInfo.reset();
  if (!launched->error.empty()) co_return;
  co_await engine::NextFrame();
}

}  // namespace game
