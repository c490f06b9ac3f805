#include "game/presentation/flag_switches.h"

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "game/state/constants.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

void SetActiveIfPresent(const engine::Handle<engine::Object>& object, bool active) {
  if (engine::Object* present = object.get()) present->SetActive(active);
}

}  // namespace

void FlagConfig::Start() {
  const bool checkpoint = Constants::stickmanCheckpoint == "1";
  SetActiveIfPresent(flag, !checkpoint);
  SetActiveIfPresent(stick, checkpoint);
}

void startLevelAnimation::Start() { SetActiveIfPresent(howtopaly_anime, false); }

void startLevelAnimation::finishStartAnime() {
  if (PreferenceManager::GetCurrentLevel() > 2) {
    levelStart();
    return;
  }
  SetActiveIfPresent(howtopaly_anime, true);
  Invoke(&startLevelAnimation::levelStart, kHowToPlaySeconds);
}

void startLevelAnimation::levelStart() {
  if (engine::Object* animation = howtopaly_anime.get()) engine::Destroy(*animation);
  engine::Destroy(gameObject());
}

}  // namespace game
