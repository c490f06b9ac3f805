#pragma once
// Something a canvas draws in its element's rectangle: an image or a text.

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/render/affine.h"
#include "engine/render/painter.h"

namespace engine {

/// What a graphic needs to draw itself this frame.
struct UiDrawContext {
  Painter& painter;
  Rect rect;                   ///< the element's unturned rectangle in the painter's target pixels
  Affine2 turn;                ///< carries those pixels to where they show (engine/ui/ui_turn.h)
  float pixelsPerUnit = 1.0f;  ///< screen pixels per canvas unit here (canvas and element scales)
  Color tint;                  ///< group opacity and button state, to multiply with own colours
};

class Graphic : public Component {
 public:
  Color color;                ///< multiplies the picture, or is the fill of a plain panel
  bool raycastTarget = true;  ///< takes part in the UI ray cast (so it can stop taps)

  /// Draws into `context.rect`. Called by the UI overlay for active, enabled graphics only.
  virtual void Draw(const UiDrawContext& context) = 0;
};

/// Component-wise product of two colours.
inline Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
