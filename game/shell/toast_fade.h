#pragma once
// How a shown toast goes away: on the toast's panel, it fades the toast's canvas group in, holds
// it, fades it out and deactivates the panel. The opacity is a function of the seconds since the
// last (re)start, counted in real time so that a toast shown while the game is paused (time
// scale 0) still leaves.

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/ui/canvas_group.h"

namespace game {

class ToastFade : public engine::Component {
 public:
  static constexpr float kFadeIn = 0.25f;   ///< seconds from clear to fully shown
  static constexpr float kHold = 2.0f;      ///< seconds fully shown
  static constexpr float kFadeOut = 0.35f;  ///< seconds from fully shown to clear
  static constexpr float kDuration = kFadeIn + kHold + kFadeOut;

  /// The group faded; when unset, the nearest one on this object or above it, found at Awake.
  engine::Handle<engine::CanvasGroup> group;

  /// The opacity `seconds` after a start from clear: 0 before and after the presentation.
  static float AlphaAt(float seconds);

  /// Shows the panel for the full time again. From a part-faded state it fades in from the
  /// opacity it has, so a message replacing another does not flicker.
  void Restart();

  void Awake() override;
  void OnEnable() override;  ///< each showing starts from clear
  void Update() override;

 private:
  float elapsed_ = 0.0f;  ///< seconds into the presentation
};

}  // namespace game
