#pragma once
// The main menu's picture of the game's idea: a pointer slides ahead of the menu car while a bar,
// the drawn line, grows behind it; when the car catches up with the pointer, both jump back and
// the drawing starts again after a short pause. It only moves scene objects; no line is made.
//
// Both steps are per frame, not scaled by the frame's time. Positions are local positions, in
// the menu's layout units, the same space as the car's (MenuCarControl); the bar lengthens along
// its local x axis, so it grows from its pivot. The bar keeps growing while the pointer waits at
// its end, until the car passes.

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"
#include "game/menu/menu_car_control.h"

namespace game {

class DrawLineAnim : public engine::Component {
 public:
  static constexpr float kPointerStep = 5.0f;   ///< layout units a frame, at most
  static constexpr float kBarGrowth = 0.05f;    ///< added to the bar's x scale each frame
  static constexpr float kPause = 0.3f;         ///< seconds between passes

  // Settings.
  engine::Handle<engine::Object> pointer;
  engine::Handle<engine::Object> barObject;
  engine::Handle<MenuCarControl> carControl;
  engine::Vec3 startScale{1.0f};     ///< the bar's local scale at the start of a pass
  engine::Vec3 startPosition{0.0f};  ///< where the pointer starts a pass
  engine::Vec3 endPosition{0.0f};    ///< where the pointer heads

  // Run-time state.
  bool stop = false;  ///< paused between passes

  void Start() override;
  void Update() override;

 private:
  void Reset();
  engine::Routine Resume();
};

}  // namespace game
