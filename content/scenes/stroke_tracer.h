#pragma once
// A hand that shows how to draw a stroke: it moves its object from the stroke's first point to
// its last at a steady pace, rests a moment on the last point, and starts again, for as long as
// it is active. An optional trail (a line renderer) grows behind it, as the line a finger draws,
// and starts empty on every pass. Points are local positions in the parent's space.
//
// The stroke's piece lengths are worked out when it is set, and its points in world space again
// only when the parent's placement changes: a frame of the hand moves a point along, and the
// trail is given only its points that changed, while it holds what it was last given.

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/render/line_renderer.h"

namespace game::content {

class StrokeTracer : public engine::Component {
 public:
  // Settings.
  float speed = 7.0f;                ///< units a second along the stroke
  float rest = 0.7f;                 ///< seconds on the last point before the next pass
  engine::Handle<engine::LineRenderer> trail;  ///< optional; its positions are set in world space

  void OnEnable() override;
  void Update() override;

  /// The stroke to show, at least one point; the hand goes on from where it is along it.
  void SetStroke(std::vector<engine::Vec2> points);
  const std::vector<engine::Vec2>& stroke() const { return stroke_; }

  /// The point `distance` along `stroke` from its first point; past either end, that end.
  static engine::Vec2 PointAlong(const std::vector<engine::Vec2>& stroke, float distance);
  /// The length of `stroke`.
  static float Length(const std::vector<engine::Vec2>& stroke);

 private:
  /// Works the stroke's points in world space out again if the parent moved; true when it did.
  bool PlaceWorldStroke();
  /// A point of the parent's space in world space, as the parent's transform places it.
  engine::Vec3 InWorld(engine::Vec2 local) const;
  /// Gives the trail `passed` points of the world stroke and then `hand`.
  void Trace(engine::LineRenderer& line, std::size_t passed, engine::Vec3 hand, bool strokeMoved);
  /// Moves the hand and its trail to travelled_ along the stroke as last measured.
  void Place();

  float travelled_ = 0.0f;  ///< distance along the stroke of this pass, rest included as distance
  std::vector<engine::Vec2> stroke_;
  std::vector<float> pieces_;           ///< the length of each piece, in order
  std::vector<float> passedAt_{0.0f};   ///< the distance along the stroke to each of its points
  float length_ = 0.0f;
  std::vector<engine::Vec3> worldStroke_;  ///< stroke_ in world space
  engine::Mat4 worldFrom_{1.0f};           ///< the parent's placement worldStroke_ was made with
  bool hasParent_ = false;                 ///< worldFrom_ is a parent's placement, not none
  bool worldKnown_ = false;                ///< worldStroke_ holds stroke_ placed by worldFrom_
  std::vector<engine::Vec3> drawn_;        ///< the trail's points as last given to it
};

}  // namespace game::content
