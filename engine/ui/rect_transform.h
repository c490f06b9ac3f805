#pragma once
// Where a UI element sits: a rectangle laid out inside its parent's rectangle.
//
// The anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right).
// Equal anchors pin the element to one point of the parent, and sizeDelta is its size; apart,
// they stretch it with the parent, and sizeDelta is how much larger than the anchored area it is.
// anchoredPosition moves the pivot away from the anchors' reference point. Lengths are canvas
// units (the canvas's reference pixels); the canvas scales them to the screen.
//
// The object's local scale (x, y) scales the element and its children about its pivot, so a
// scale tween on a button grows it in place; its local rotation turns them about the pivot on
// the screen (engine/ui/ui_turn.h) without changing the layout. Objects without a RectTransform between UI
// elements pass their parent's rectangle through unchanged. Every change of the settings below is
// counted in the UI layout revision (engine/ui/layout_value.h).

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/render/affine.h"
#include "engine/ui/layout_value.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class Object;

/// A UI element's rectangle and how its own coordinates map to the screen.
struct UiPlacement {
  UiRect rect;              ///< the element in its layout space (where its children lay out too)
  Vec2 scale{1.0f, 1.0f};   ///< screen pixels per unit of that space
  Vec2 offset{0.0f, 0.0f};  ///< screen = offset + scale * point, unturned
  Affine2 turn;             ///< where an unturned screen point shows: the rotations here and above

  Vec2 ToScreen(Vec2 point) const { return offset + scale * point; }
  /// Unturned. A negative scale mirrors the element; the rectangle stays well formed.
  UiRect screenRect() const {
    const Vec2 a = ToScreen(rect.min), b = ToScreen(rect.max);
    return {glm::min(a, b), glm::max(a, b)};
  }
  /// Whether the element, as it shows turned, covers the screen point `p`.
  bool Covers(Vec2 p) const;
};

class RectTransform : public Component {
 public:
  LayoutValue<Vec2> anchorMin{{0.5f, 0.5f}};
  LayoutValue<Vec2> anchorMax{{0.5f, 0.5f}};
  LayoutValue<Vec2> pivot{{0.5f, 0.5f}};  ///< the fraction of the element its position and scale refer to
  LayoutValue<Vec2> anchoredPosition{{0.0f, 0.0f}};  ///< the pivot's offset from the anchors' reference point
  LayoutValue<Vec2> sizeDelta{{100.0f, 100.0f}};  ///< size, or growth beyond the anchored area when stretched

  /// Moves the pivot's offset along one axis, keeping the other.
  void SetAnchoredX(float x) { anchoredPosition = {x, anchoredPosition.value().y}; }
  void SetAnchoredY(float y) { anchoredPosition = {anchoredPosition.value().x, y}; }
  /// Stretches over the whole parent with no margin.
  void StretchToParent();

  /// This element's rectangle inside a parent rectangle (same units).
  UiRect LayOut(const UiRect& parent) const;
  /// The element's rectangle on the screen, in pixels, with every scale above it applied.
  UiRect screenRect() const;
  /// The element's size in canvas units (its laid-out size, before scales).
  Vec2 size() const;
  /// The canvas this element is drawn on (the outermost one above it), or nullptr.
  Canvas* canvas() const;

  /// How `object` (with or without a RectTransform) is placed inside its parent's placement.
  static UiPlacement Place(const Object& object, const UiPlacement& parent);
  /// The placement of `object`, from its root canvas (or the bare screen) down.
  static UiPlacement PlacementOf(const Object& object);
};

}  // namespace engine
