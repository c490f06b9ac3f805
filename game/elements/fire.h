#pragma once
// Fire of a level, a trigger area. The car that enters it (a trigger contact with an object
// tagged "car") is lost: "Destroyed by Fire Trigger" is logged and the car's destruction starts
// on the fire, which stays, so the destruction runs to its end.
//
// Flicker keeps the flames (and a bomb's spark) alive: it sways its object's height and width
// as a function of game time.

#include "engine/base/math.h"
#include "engine/object/component.h"

namespace game {

class Fire : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class Flicker : public engine::Component {
 public:
  float amount = 0.12f;  ///< setting: the largest change of height, a share of the authored one
  float rate = 9.0f;     ///< setting: radians of sway per second
  float phase = 0.0f;    ///< setting: radians, so that neighbours do not sway together

  /// Remembers the authored scale.
  void Start() override;
  void Update() override;

 private:
  engine::Vec3 authoredScale_{1.0f};
};

}  // namespace game
