#include "game/vehicles/character_controller.h"

#include "engine/anim/animator.h"
#include "engine/object/object.h"
#include "engine/platform/random.h"

namespace game {

void CharacterController::Awake() { animator = GetComponent<engine::Animator>(); }

void CharacterController::Start() {
  auto& random = services().Get<engine::Random>();
  startInd = random.Range(0, 3);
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
    lose = true;
    if (!inLoseState_) StartRoutine(LoseState());
    inLoseState_ = true;
  }
}

engine::Routine CharacterController::StartAnimation() {
  co_await engine::NextFrame();
  while (start) {
    lose = false;
    if (engine::Animator* figure = animator.get()) {
      figure->SetBool("lose", false);
      figure->SetBool("start", true);
      figure->SetInteger("startAnim", startInd);
    }
    co_await engine::NextFrame();
  }
}

engine::Routine CharacterController::LoseState() {
  co_await engine::NextFrame();
  while (levelEnded) {
    start = false;
    if (engine::Animator* figure = animator.get()) {
      figure->SetBool("start", false);
      figure->SetInteger("loseAnim", loseInd);
      figure->SetBool("lose", true);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
