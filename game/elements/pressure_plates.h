#pragma once
// Pressure plates: pressed by the car, an enemy car, the drawn line or a prop (a solid contact
// with an object tagged "car", "enemy_cars" or "line", or a released prop), a plate switches one
// component on its target object, shows its pressed look and turns its own box collider off, so
// it works once.
//
//   TriggerAppear        Appear.turningSpriteOn          the pieces fade in and become solid
//   TriggerDisappear     Disappear.turningSpriteOff      the pieces fade out and stop being solid
//   TriggerLaser         Laser.fireLaser                 the laser's beam starts growing
//   TriggerObstacle      MoveSampleOnce.forwardMove      the obstacle moves to its end (also
//                                                        pressed by objects tagged "obstacle")
//   TriggerObstacleStop  MoveSample.stopMove             the shuttle goes home and stays

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/render/sprite.h"

namespace game {

/// What presses a plate: the car, an enemy car, the drawn line or a prop (a crate dropped on it).
bool PressesPlates(const engine::Object& presser);
/// Shows `pressedLook` on the plate's own sprite and turns its box collider off: a plate works once.
void ShowPressed(engine::Component& plate, const engine::Sprite& pressedLook);

class PressurePlate : public engine::Component {
 public:
  engine::Sprite obstacleBtnOn;   ///< setting: the pressed look
  engine::Sprite obstacleBtnOff;  ///< setting: the unpressed look (the template's own picture)
  engine::Handle<engine::Object> triggeredObject;  ///< setting: the object whose component is switched

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 protected:
  /// This object presses the plate.
  virtual bool PressedBy(const engine::Object& presser) const;
  /// Raises the flag of the target's component (nothing when it has none).
  virtual void Switch(engine::Object& target) = 0;
};

class TriggerAppear : public PressurePlate {
 protected:
  void Switch(engine::Object& target) override;
};

class TriggerDisappear : public PressurePlate {
 protected:
  void Switch(engine::Object& target) override;
};

class TriggerLaser : public PressurePlate {
 protected:
  void Switch(engine::Object& target) override;
};

/// Logs "Colidded!!!" on every contact and "Inside check" when the contact presses it.
class TriggerObstacle : public PressurePlate {
 public:
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 protected:
  bool PressedBy(const engine::Object& presser) const override;
  void Switch(engine::Object& target) override;
};

class TriggerObstacleStop : public PressurePlate {
 protected:
  void Switch(engine::Object& target) override;
};

}  // namespace game
