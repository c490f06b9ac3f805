/*
 * Plays a figure's start or lose animation by rewriting animator parameters each frame from flags
 * shared by all figures. Update launches the routines, and LoseState clears start, which ends the
 * StartAnimation loop.
 */
#include "game/vehicles/character_controller.h"

#include "engine/anim/animator.h"
#include "engine/object/object.h"
#include "engine/platform/random.h"
#include "game/vehicles/held_writes.h"

namespace game {

void CharacterController::Awake() { animator = GetComponent<engine::Animator>(); }

void CharacterController::Start() {
  auto& random = services().Get<engine::Random>();
  startInd = random.Range(0, 3);
  // The upper bound is exclusive, giving 0, 1 or 2.
  loseInd = random.Range(0, 3);
  levelStarted = true;
  lose = false;
  levelEnded = false;
}

void CharacterController::Update() {
  if (levelStarted) {
    start = true;
    StartRoutine(StartAnimation());
    levelStarted = false;
  }
  if (levelEnded) {
    // Shared and set again every frame, because a running StartAnimation clears it; inLoseState_
    // is per figure, so each starts its own routine once.
    lose = true;
    if (!inLoseState_) StartRoutine(LoseState());
    inLoseState_ = true;
  }
}

engine::Routine CharacterController::StartAnimation() {
  co_await engine::NextFrame();
  HeldWrites<int> held;
  while (start) {
    lose = false;
    if (engine::Animator* figure = animator.get()) {
      held.Pass(*figure, startInd, [this](engine::Animator& showing) {
        bool took = showing.SetBool("lose", false);
        // The setter stands left of && so that it still runs when an earlier write failed; the
        // result is true only if all three took.
        took = showing.SetBool("start", true) && took;
        return showing.SetInteger("startAnim", startInd) && took;
      });
    }
    co_await engine::NextFrame();
  }
}

engine::Routine CharacterController::LoseState() {
  co_await engine::NextFrame();
  HeldWrites<int> held;
  while (levelEnded) {
    start = false;
    if (engine::Animator* figure = animator.get()) {
      held.Pass(*figure, loseInd, [this](engine::Animator& showing) {
        bool took = showing.SetBool("start", false);
        took = showing.SetInteger("loseAnim", loseInd) && took;
        return showing.SetBool("lose", true) && took;
      });
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
