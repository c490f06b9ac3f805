#pragma once
// The driver in the player's car. The car controllers set what it shows (`start`, `win`, `lose`);
// every frame it passes that on to its Animator, with variants drawn once at random. Its head is
// vulnerable: anything on physics layer 11 that touches the head trigger destroys the car, the
// destruction hosted on the driver figure.
//
// The figure's limbs are its direct children, each on its own body; the one named "Head" carries
// the head trigger and a HeadTrigger that hands its contacts to this component.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/physics/collider2d.h"
#include "game/vehicles/held_writes.h"

namespace engine {
class Animator;
}

namespace game {

class PlayerControl : public engine::Component {
 public:
  static constexpr int kHeadHurtingLayer = 11;

  // Settings.
  engine::Handle<engine::Collider2D> headTrigger;  ///< the figure's own collider, switched on by ColliderActive

  // Run-time state.
  engine::Handle<engine::Animator> animator;  ///< found on the figure when it is enabled
  bool start = false;  ///< show the start animation
  bool win = false;    ///< show the play animation
  bool lose = false;   ///< show the lose animation
  int startInd = 0;    ///< start variant, 0..3
  int loseInd = 0;     ///< lose variant, 0..2
  int playInd = 0;     ///< play variant, 0..1

  void OnEnable() override;
  /// Draws the variants and shows the start animation.
  void Start() override;
  /// The first of `start`, `win`, `lose` that is set decides the Animator's parameters.
  void Update() override;
  /// A contact with the head: logged; from layer 11 the car is destroyed.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  /// Sets the three flags at once, as the car controllers do.
  void SetFlags(bool showStart, bool showWin, bool showLose);
  /// Sets the Animator's "start", "lose" and "play" to false.
  void AnimatorReset();
  /// Enables the head trigger (for authored animation events).
  void ColliderActive();

 private:
  /// What the flags and variants were when last passed on.
  struct Shown {
    bool start, win, lose;
    int startInd, playInd, loseInd;
    bool operator==(const Shown&) const = default;
  };
  HeldWrites<Shown> held_;
};

/// On the driver's "Head" limb: a limb on its own body receives its own contacts, so this hands
/// the head trigger's contacts to the figure's PlayerControl.
class HeadTrigger : public engine::Component {
 public:
  engine::Handle<PlayerControl> figure;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
