#pragma once
// A coin of a level. The player car (the object carrying CarControllerDB) drives through it: the
// coin stops being a trigger, flies to the on-screen coin counter following it as it moves, and
// is counted in Constants::coinsCollected when it lands, then hides. A coin still in flight when
// the level's coins are committed is not in the sum. Without a game-scene manager there is no
// counter: the coin is counted at the moment of contact.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace game {

class Coin : public engine::Component {
 public:
  /// Where the coin flies: before the first frame, the game-scene manager's coin point (the coin
  /// counter on screen), or nothing when the scene has no manager.
  engine::Handle<engine::Object> endPosition;
  float time = 0.6f;  ///< setting: flight seconds

  void Start() override;
  /// The pick-up, for the car's controller only.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  /// Counted and hidden; skipped when the flight ends while the coin is disabled.
  void Arrive();
};

}  // namespace game
