#pragma once
// The player cars as object templates, in shop order (the car index of the shop, the saved
// "Selected_car" and the unlock keys).
//
// A car template builds, into its root:
//   root (the chassis), tagged "car": a dynamic Rigidbody2D, its CarBalance (the tuned centre of
//       mass), a PolygonCollider2D of the body outline, a SpriteRenderer with the body shell,
//       two WheelJoint2D with their motors off, the player car controller CarControllerDB (wired
//       to the body, both joints, the roof sensor, the driver, the break-apart and its flash; the
//       bodywork hidden when destroyed), the second controller CarControler (the same joints,
//       sensor and driver, the design's centre of mass, a down force of kDownForceShare of the
//       car's weight) and the side RayCheck.
//       GetComponents<WheelJoint2D>() lists the back wheel's joint first, then the front wheel's;
//       a positive motor speed drives the car forward (+x).
//     "Bodywork"    the body's drawn details (windows, lights, bumpers...), no colliders
//     "BackWheel", "FrontWheel", tagged "car": a dynamic Rigidbody2D, a CircleCollider2D and the
//                   wheel's drawing (tyre, rim, spokes) turning with it
//     "Driver"      the seated figure at the seat, with its Animator, FigurePose and PlayerControl;
//                   its direct children are its limbs (figure_drawing.h), each on a static body
//                   with its collider off (ragdoll.h), but for the "Head" trigger and its
//                   HeadTrigger
//     "RoofCheck"   the roof sensor: a BoxCollider2D along the roof, disabled until the car drives,
//                   and its RolleverCheck
//     "Explosion"   the ExplosiveForce with its hidden debris and the flash "Boom" (car_wreck.h)
//     "RayPoint"    where the side ray starts: behind the tail, at mid-height
// Its drawings (car_drawing.h) sort from 98 to 116, above the level's own. The body template
// (CarBodyPrefab) has the chassis, the driver's ragdoll and the roof sensor, without controllers.

#include <string>
#include <string_view>
#include <vector>

#include "content/cars/car_design.h"
#include "engine/object/prefab.h"

namespace game::content {

/// The second controller's down force, as a share of the car's weight: a little extra grip on
/// landings. A tenth of the weight already spoils some levels' jumps.
inline constexpr float kDownForceShare = 0.05f;

/// The cars' names, in shop order.
const std::vector<std::string>& CarNames();

/// The template of the car called `name`; for a name no car has, an empty Prefab and an error in
/// the log naming it.
engine::Prefab CarPrefab(std::string_view name);

/// The playable template built from any design (one of CarDesigns(), or a variant of one).
engine::Prefab CarPrefab(const CarDesign& design);

/// The car without its controllers, its break-apart and the side ray's point: nothing holds,
/// drives or destroys it, and several can share a scene (the car sheet, tests of the body alone).
engine::Prefab CarBodyPrefab(const CarDesign& design);

}  // namespace game::content
