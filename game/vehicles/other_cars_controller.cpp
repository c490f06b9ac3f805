/*
 * Holds or releases an enemy car through one flag: moveTheCar sets it and switches the motors at
 * once, and FixedUpdate reads it on each step to keep the body dynamic.
 */
#include "game/vehicles/other_cars_controller.h"

#include "engine/object/scene.h"
#include "engine/object/single_instance.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

void OtherCarsController::Awake() { engine::ClaimSingleInstance(instance, *this); }

void OtherCarsController::Start() { moveTheCar(false); }

void OtherCarsController::FixedUpdate() {
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (driving_ && body && body->bodyType() != engine::RigidbodyType2D::Dynamic) {
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  }
}

void OtherCarsController::moveTheCar(bool status) {
  driving_ = status;
  // Only a start touches the body: moveTheCar(false) stops the motors and clears the flag but
  // leaves the body type as it finds it.
  if (status) {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
  }
  for (const auto& joint : {car_wheelJoint2d_front, car_wheelJoint2d_back}) {
    if (engine::WheelJoint2D* wheel = joint.get()) wheel->SetUseMotor(status);
  }
}

void OtherCarsController::destoryCar() { engine::Destroy(gameObject()); }

}  // namespace game
