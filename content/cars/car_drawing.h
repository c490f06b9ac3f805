#pragma once
// The cars' looks: flat shapes with dark outlines, each on its own object, sorted above the level.
// Only drawings are added here; the car's bodies and colliders are car_prefabs.cpp's business.

#include "content/cars/car_design.h"
#include "engine/object/object.h"

namespace game::content {

/// Sorting orders of a car's drawings, back to front.
namespace car_order {
inline constexpr int kBehind = 98;
inline constexpr int kShell = 100;
inline constexpr int kUnderDriver = 101;
inline constexpr int kDriver = 102;  ///< torso; back arm and legs below it, head and front arm above
inline constexpr int kPanel = 105;   ///< the shell below the belt line, over the driver
inline constexpr int kOverDriver = 106;
inline constexpr int kWheel = 110;   ///< tyre; rim, spokes and cap above it
}  // namespace car_order

/// The shell on `car` itself; the details, the steering wheel and the panel that hides the
/// driver's lower half on a new child "Bodywork".
void DrawBody(engine::Object& car, const CarDesign& design);

/// A new child "Driver" of `car` at the seat: the seated figure (figure_drawing.h), hands on the
/// steering wheel, legs ahead under the panel.
engine::Object& AddDriverFigure(engine::Object& car, const DriverDesign& design);

/// The tyre on `wheel` itself; rim, spokes and cap on children, so they turn with it.
void DrawWheel(engine::Object& wheel, const WheelDesign& design);

}  // namespace game::content
