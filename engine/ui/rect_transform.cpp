/*
 * Works out an element's rectangle and its mapping to the screen by walking up to the root canvas
 * and then applying each object's step on the way back down. A placement keeps the layout
 * rectangle, scale and offset apart from the turn, so rotation does not alter the layout. Each
 * query walks the chain again.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/object/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_turn.h"

namespace engine {
namespace {

const Canvas* RootCanvasOn(const Object& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

UiPlacement CanvasPlacement(const Canvas& canvas) {
  const float factor = canvas.scaleFactor();
  return {{{0.0f, 0.0f}, canvas.size()}, {factor, factor}, {0.0f, 0.0f}, {}};
}

}  // namespace

bool UiPlacement::Covers(Vec2 p) const {
  // The point is turned back instead of the rectangle forward, so the test stays one against an
  // upright rectangle.
  const std::optional<Affine2> back = Inverse(turn);
  return back && screenRect().Contains(back->Apply(p));  // seen edge on, it covers nothing
}

void RectTransform::StretchToParent() {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  anchoredPosition = {0.0f, 0.0f};
  sizeDelta = {0.0f, 0.0f};
}

// With a parent from 0 to 200, anchors 0 and 1, pivot 0.5, no offset and sizeDelta -20, the size
// is 180 and the pivot lands at 100, giving 10 to 190.
UiRect RectTransform::LayOut(const UiRect& parent) const {
  const Vec2 anchoredMin = parent.PointAt(anchorMin);
  const Vec2 anchoredMax = parent.PointAt(anchorMax);
  const Vec2 size = anchoredMax - anchoredMin + sizeDelta.value();
  // The pivot sits at the anchors' reference point (blended by the pivot when they stretch)
  // moved by anchoredPosition.
  const Vec2 pivotAt = anchoredMin + (anchoredMax - anchoredMin) * pivot.value() + anchoredPosition.value();
  const Vec2 min = pivotAt - size * pivot.value();
  return {min, min + size};
}

UiPlacement RectTransform::Place(const Object& object, const UiPlacement& parent) {
  if (const Canvas* canvas = RootCanvasOn(object)) return CanvasPlacement(*canvas);
  const auto* element = object.GetComponent<RectTransform>();
  if (!element) return parent;
  UiPlacement placed;
  placed.rect = element->LayOut(parent.rect);
  const Vec2 scale(object.transform().localScale());
  const Vec2 pivotAt = placed.rect.PointAt(element->pivot);
  // Scaling about the pivot, then the parent's mapping to the screen.
  placed.scale = parent.scale * scale;
  // Keeps the pivot still on the screen: with parent scale 2 and offset 0, pivot 50 and local
  // scale 1.5, the offset is -50, and -50 + 3 * 50 is the same 100 as 2 * 50.
  placed.offset = parent.offset + parent.scale * pivotAt * (Vec2(1.0f) - scale);
  // ToScreen reads the scale and offset, so both must be set before this.
  placed.turn = Compose(parent.turn, TurnAbout(placed.ToScreen(pivotAt), object.transform().localRotation()));
  return placed;
}

UiPlacement RectTransform::PlacementOf(const Object& object) {
  std::vector<const Object*> chain;
  for (const Object* at = &object; at; at = at->parent()) {
    chain.push_back(at);
    if (RootCanvasOn(*at)) break;
  }
  UiPlacement placement;
  if (!RootCanvasOn(*chain.back())) {
    // Not on a canvas: lay out against the bare screen, one unit per pixel.
    placement.rect = {{0.0f, 0.0f}, ScreenPixelSize(object.scene().world().services())};
  }
  // When the chain ends at a root canvas the starting placement is ignored, since Place answers
  // with the canvas's own.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) placement = Place(**it, placement);
  return placement;
}

UiRect RectTransform::screenRect() const { return PlacementOf(gameObject()).screenRect(); }

Vec2 RectTransform::size() const { return PlacementOf(gameObject()).rect.size(); }

Canvas* RectTransform::canvas() const {
  Canvas* outermost = nullptr;
  for (const Object* at = &gameObject(); at; at = at->parent()) {
    if (auto* canvas = at->GetComponent<Canvas>()) outermost = canvas;
  }
  return outermost;
}

}  // namespace engine
