#pragma once
// The player cars as object templates, in shop order (the car index of the shop, the saved
// "Selected_car" and the unlock keys).
//
// A car template builds, into its root:
//   root (the chassis), tagged "car": a dynamic Rigidbody2D, a PolygonCollider2D of the body
//       outline, a SpriteRenderer with the body shell, and two WheelJoint2D with their motors off.
//       GetComponents<WheelJoint2D>() lists the back wheel's joint first, then the front wheel's;
//       a positive motor speed drives the car forward (+x).
//     "Bodywork"    the body's drawn details (windows, lights, bumpers...), no colliders
//     "Driver"      the seated figure at the seat, no colliders; its direct children are its limbs
//                   ("Torso", "Arm", "Head"), each drawn on its own object
//     "BackWheel", "FrontWheel", tagged "car": a dynamic Rigidbody2D, a CircleCollider2D and the
//                   wheel's drawing (tyre, rim, spokes) turning with it
//     "RoofCheck"   the roof sensor: a BoxCollider2D along the roof, disabled until the car drives
// Drawings sort from 98 to 113, above the level's own.

#include <string>
#include <string_view>
#include <vector>

#include "content/cars/car_design.h"
#include "engine/object/prefab.h"

namespace game::content {

/// Sorting orders of a car's drawings, back to front.
namespace car_order {
inline constexpr int kBehind = 98;
inline constexpr int kShell = 100;
inline constexpr int kUnderDriver = 101;
inline constexpr int kDriver = 102;  ///< torso; arm and head above it, the face above those
inline constexpr int kPanel = 105;   ///< the shell below the belt line, over the driver
inline constexpr int kOverDriver = 106;
inline constexpr int kWheel = 110;   ///< tyre; rim, spokes and cap above it
}  // namespace car_order

/// The cars' names, in shop order.
const std::vector<std::string>& CarNames();

/// The template of the car called `name`; an empty Prefab for a name no car has.
engine::Prefab CarPrefab(std::string_view name);

/// The template built from `design` (for designs of the table above, and tools).
engine::Prefab CarPrefab(const CarDesign& design);

}  // namespace game::content
