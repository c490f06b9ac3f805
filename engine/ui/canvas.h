#pragma once
// A screen-space canvas: the root of a UI hierarchy, drawn over the game in sorting order.
//
// The canvas's rectangle is the whole screen measured in canvas units. Scaling with the screen
// size, one canvas unit is one pixel at the reference resolution; on another screen the scale
// blends (geometrically) between matching the width (0) and matching the height (1), so a layout
// made for 1080x1920 keeps its proportions on every phone; or it expands, so the whole reference
// fits on any screen, a landscape one too, and the canvas grows along the screen's longer side.

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/ui/layout_value.h"

namespace engine {

class ServiceRegistry;

/// The screen in pixels: the registered Screen service, or the default screen when none is.
Vec2 ScreenPixelSize(const ServiceRegistry& services);

class Canvas : public Component {
 public:
  enum class ScaleMode {
    ConstantPixelSize,    ///< one canvas unit is one screen pixel
    ScaleWithScreenSize,  ///< units follow the reference resolution
  };

  int sortingOrder = 0;  ///< higher canvases draw on top and receive taps first
  LayoutValue<ScaleMode> scaleMode{ScaleMode::ScaleWithScreenSize};
  enum class ScreenMatchMode {
    MatchWidthOrHeight,  ///< blend as matchWidthOrHeight says
    Expand,              ///< the smaller of the width and height matches: the reference always fits
  };

  LayoutValue<Vec2> referenceResolution{{1080.0f, 1920.0f}};
  LayoutValue<ScreenMatchMode> screenMatchMode{ScreenMatchMode::MatchWidthOrHeight};
  LayoutValue<float> matchWidthOrHeight{0.0f};  ///< 0 matches the width, 1 the height, between blends

  /// Screen pixels per canvas unit on the current screen.
  float scaleFactor() const;
  /// The canvas's size in canvas units (the screen divided by the scale factor).
  Vec2 size() const;
  Vec2 screenSize() const { return ScreenPixelSize(services()); }

  /// The scale factor for a screen and reference resolution; `match` as matchWidthOrHeight.
  static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);
  /// The scale factor that fits the whole reference on the screen.
  static float ExpandFactorFor(Vec2 screen, Vec2 reference);
  /// True when no canvas sits above this one: it is drawn and sorted on its own.
  bool isRootCanvas() const;
};

}  // namespace engine
