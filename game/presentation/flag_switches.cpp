/*
 * Chooses the goal object at scene start and decides whether early levels get the how-to-play
 * animation. finishStartAnime reaches levelStart directly or through a delayed Invoke; levelStart
 * destroys the animation, then this object.
 */
#include "game/presentation/flag_switches.h"

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "game/state/constants.h"
#include "game/state/preference_manager.h"

namespace game {

void FlagConfig::Start() {
  // Only the exact string "1" selects the stick figure; any other value shows the flag.
  const bool checkpoint = Constants::stickmanCheckpoint == "1";
  engine::SetActiveIfPresent(flag, !checkpoint);
  engine::SetActiveIfPresent(stick, checkpoint);
}

void startLevelAnimation::Start() { engine::SetActiveIfPresent(howtopaly_anime, false); }

void startLevelAnimation::finishStartAnime() {
  if (PreferenceManager::GetCurrentLevel() > 2) {
    levelStart();
    return;
  }
  engine::SetActiveIfPresent(howtopaly_anime, true);
  Invoke(&startLevelAnimation::levelStart, kHowToPlaySeconds);
}

void startLevelAnimation::levelStart() {
  if (engine::Object* animation = howtopaly_anime.get()) engine::Destroy(*animation);
  engine::Destroy(gameObject());
}

}  // namespace game
