#pragma once
// The player cars as object templates, in shop order (the car index of the shop, the saved
// "Selected_car" and the unlock keys).
//
// A car template builds, into its root:
//   root (the chassis), tagged "car": a dynamic Rigidbody2D, its CarBalance (the tuned centre of
//       mass), a PolygonCollider2D of the body outline, a SpriteRenderer with the body shell,
//       two WheelJoint2D with their motors off, the player car controller CarControllerDB (wired
//       to the body, both joints, the roof sensor and the driver) and the side RayCheck.
//       GetComponents<WheelJoint2D>() lists the back wheel's joint first, then the front wheel's;
//       a positive motor speed drives the car forward (+x).
//     "Bodywork"    the body's drawn details (windows, lights, bumpers...), no colliders
//     "Driver"      the seated figure at the seat, no colliders; its direct children are its limbs
//                   ("Torso", "Arm", "Head"), each drawn on its own object
//     "BackWheel", "FrontWheel", tagged "car": a dynamic Rigidbody2D, a CircleCollider2D and the
//                   wheel's drawing (tyre, rim, spokes) turning with it
//     "RoofCheck"   the roof sensor: a BoxCollider2D along the roof, disabled until the car drives,
//                   and its RolleverCheck
//     "RayPoint"    where the side ray starts: behind the tail, at mid-height
// Its drawings (car_drawing.h) sort from 98 to 113, above the level's own.

#include <string>
#include <string_view>
#include <vector>

#include "content/cars/car_design.h"
#include "engine/object/prefab.h"

namespace game::content {

/// The cars' names, in shop order.
const std::vector<std::string>& CarNames();

/// The template of the car called `name`; for a name no car has, an empty Prefab and an error in
/// the log naming it.
engine::Prefab CarPrefab(std::string_view name);

/// The playable template built from any design (one of CarDesigns(), or a variant of one).
engine::Prefab CarPrefab(const CarDesign& design);

/// The car without its controllers and the side ray's point: nothing holds, drives or destroys
/// it, and several can share a scene (the car sheet, tests of the body alone).
engine::Prefab CarBodyPrefab(const CarDesign& design);

}  // namespace game::content
