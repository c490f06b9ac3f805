#pragma once
// The enemy car: a dark muscle car with angry headlights and a toothed grille, tagged
// "enemy_cars" on its body and wheels, so that the player's car breaks apart when it runs into
// it. It carries the OtherCarsController with both wheel motors set up (off until the player's
// line is accepted), and by default faces and drives left, towards the player.
//
// Its template builds the chassis of car_chassis.h (no driver, no roof sensor) with the
// controller on the root.

#include "content/cars/car_design.h"
#include "engine/object/prefab.h"

namespace game::content {

struct EnemyCarSettings {
  float speed = 350.0f;    ///< wheel motor speed, degrees per second (3.4 units a second)
  float torque = 4000.0f;  ///< the motors' maximum torque
  bool facingLeft = true;
};

/// The enemy car's design, facing +x (the template mirrors it to face left).
const CarDesign& EnemyCarDesign();

engine::Prefab EnemyCarPrefab(const EnemyCarSettings& settings = {});

}  // namespace game::content
