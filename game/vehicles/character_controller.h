#pragma once
// A stick figure standing in the level. The flags are shared by every figure: the first figure to
// run its frame after a level start takes the start animation, and once the player car crashes
// into an obstacle, spikes or an enemy car (the car controllers raise `levelEnded`) every figure
// shows its lose animation from the next frame on; the start animation does not come back until
// the scene loads again. Losses by other causes leave the figures as they were.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class Animator;
}

namespace game {

class CharacterController : public engine::Component {
 public:
  static inline bool start = false;         ///< the start animation runs
  static inline bool lose = false;          ///< the lose animation runs
  static inline bool levelEnded = false;    ///< the car crashed into an obstacle, spikes or an enemy car
  static inline bool levelStarted = true;   ///< a level has started and no figure has taken it yet

  engine::Handle<engine::Animator> animator;  ///< found on the figure when it is created
  int startInd = 0;  ///< start variant, 0..2
  int loseInd = 0;   ///< lose variant, 0..2

  void Awake() override;
  /// Draws the variants and opens a new level: no figure has the start yet, nothing is lost.
  void Start() override;
  /// Takes the level's start if no figure has; enters the lose state once the level has ended.
  void Update() override;

 private:
  /// From the next frame on, every frame while `start` holds.
  engine::Routine StartAnimation();
  /// From the next frame on, every frame while `levelEnded` holds.
  engine::Routine LoseState();

  bool inLoseState_ = false;  ///< this figure's lose state has begun
};

}  // namespace game
