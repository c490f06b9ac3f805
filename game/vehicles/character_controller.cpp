#include "game/vehicles/character_controller.h"

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/object/object.h"
#include "engine/platform/random.h"

namespace game {
namespace {

/// The Animator's revision right after a routine's writes all took, and the variant they wrote.
struct Shown {
  std::uint64_t revision = 0;  ///< 0: nothing known to be held
  int variant = 0;
  bool operator==(const Shown&) const = default;
};

/// Runs `write` (which answers whether every write took) unless `figure` still holds what the last
/// one left: any change to its parameters since would have moved its revision on.
template <class Write>
void WriteUnlessHeld(engine::Animator& figure, int variant, Shown& shown, Write write) {
  if (shown == Shown{figure.revision(), variant}) return;
  shown = write(figure) ? Shown{figure.revision(), variant} : Shown{};
}

}  // namespace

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
  Shown shown;
  while (start) {
    lose = false;
    if (engine::Animator* figure = animator.get()) {
      WriteUnlessHeld(*figure, startInd, shown, [this](engine::Animator& showing) {
        bool took = showing.SetBool("lose", false);
        took = showing.SetBool("start", true) && took;
        return showing.SetInteger("startAnim", startInd) && took;
      });
    }
    co_await engine::NextFrame();
  }
}

engine::Routine CharacterController::LoseState() {
  co_await engine::NextFrame();
  Shown shown;
  while (levelEnded) {
    start = false;
    if (engine::Animator* figure = animator.get()) {
      WriteUnlessHeld(*figure, loseInd, shown, [this](engine::Animator& showing) {
        bool took = showing.SetBool("start", false);
        took = showing.SetInteger("loseAnim", loseInd) && took;
        return showing.SetBool("lose", true) && took;
      });
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
