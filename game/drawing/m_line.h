#pragma once
// The drawn line: the stroke's sampled points, shown by the line renderer and wrapped in a band
// of fixed width that is the polygon collider's outline. Once the drawing controller makes its
// body dynamic, the line is a solid body of exactly the drawn shape.
//
// Points are world positions used unchanged as renderer positions and as the collider's local
// outline, so the line's object stays at the world origin, unrotated and unscaled.
//
// The outline after k points is R_k ... R_1 L_1 ... L_k: right edge points newest to oldest, then
// left edge points oldest to newest; each point's edge points lie across the one segment that
// ends at it (the first point's across (-1, 0), whatever the stroke does next).

#include <array>
#include <deque>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"

namespace game {

class MLine : public engine::Component {
 public:
  /// A pointer position adds a point only when it is farther than this from the last point.
  static constexpr float kMinPointSpacing = 0.1f;

  engine::Handle<engine::Rigidbody2D> rigidbody2D;              ///< on the line's own object
  engine::Handle<engine::PolygonCollider2D> polygonCollider2D;  ///< the band outline, same object
  static inline float halfWidth = 0.0f;  ///< half the band's width; set by every new line
  static inline float angle = 0.0f;      ///< radians; the left normal of the latest segment
  /// The collider outline, in path order; it grows at both ends.
  std::deque<engine::Vec2> polygon2DPoints;
  engine::Handle<engine::LineRenderer> mlineRendrer;
  std::vector<engine::Vec2> mpoints;               ///< sampled stroke points, oldest first
  float alpha = 1.0f;                              ///< opacity of the line
  /// The line colour per line skin; a skin outside the table draws in colour 0.
  std::array<engine::Color, 6> colors = {{
      {0.0f, 0.0f, 0.0f, 1.0f},
      {0.0f, 191.0f / 255.0f, 1.0f, 1.0f},
      {1.0f, 140.0f / 255.0f, 0.0f, 1.0f},
      {0.0f, 1.0f, 0.0f, 1.0f},
      {1.0f, 0.0f, 0.0f, 1.0f},
      {128.0f / 255.0f, 0.0f, 128.0f / 255.0f, 1.0f},
  }};

  /// Set-up: finds the renderer, collider and body on this object, colours the renderer from the
  /// selected line skin (one fixed colour along the whole line) and takes halfWidth from the
  /// renderer's end width.
  void Awake() override;

  /// Offers the pointer's world position: the first is always taken, later ones only when
  /// strictly farther than kMinPointSpacing from the last added point.
  void Updateline(engine::Vec2 mousePos);
  /// Sets the line's body type (the drawing controller makes it dynamic).
  void SetRigidBodyType(engine::RigidbodyType2D type);

 private:
  /// Appends a point, then the renderer's last position and the outline's two edge points; the
  /// collider's path grows to the same outline.
  void setPoint(engine::Vec2 newPoint);
};

}  // namespace game
