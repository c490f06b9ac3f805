#include "engine/physics/piece_overlap.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

/// Far beyond the error of Box2D's distance search and of the sums here, and far below any
/// shape the game makes: closer calls than this are left to b2TestOverlap.
constexpr float kPlainly = 1e-3f;

std::optional<bool> PlainCircles(const b2CircleShape& a, const b2Transform& atA, const b2CircleShape& b,
                                 const b2Transform& atB) {
  const float apart = b2Distance(b2Mul(atA, a.m_p), b2Mul(atB, b.m_p));
  const float reach = a.m_radius + b.m_radius;
  if (apart > reach + kPlainly) return false;
  if (apart < reach - kPlainly) return true;
  return std::nullopt;
}

std::optional<bool> PlainCircleAndPolygon(const b2CircleShape& circle, const b2Transform& circleAt,
                                          const b2PolygonShape& polygon, const b2Transform& polygonAt) {
  const b2Vec2 centre = b2MulT(polygonAt, b2Mul(circleAt, circle.m_p));
  const float reach = circle.m_radius + polygon.m_radius;
  int edge = 0;
  float separation = -b2_maxFloat;
  for (int i = 0; i < polygon.m_count; ++i) {
    const float s = b2Dot(polygon.m_normals[i], centre - polygon.m_vertices[i]);
    if (s > separation) separation = s, edge = i;
  }
  // The polygon lies wholly behind each edge's line: it is at least that far from the centre.
  if (separation > reach + kPlainly) return false;
  if (separation < -kPlainly) return true;  // the centre is inside it
  // And it is no farther than the nearest point of that edge.
  const b2Vec2 from = polygon.m_vertices[edge];
  const b2Vec2 along = polygon.m_vertices[(edge + 1) % polygon.m_count] - from;
  const float t = std::clamp(b2Dot(centre - from, along) / b2Dot(along, along), 0.0f, 1.0f);
  if (b2Distance(centre, from + t * along) < reach - kPlainly) return true;
  return std::nullopt;
}

std::optional<bool> Plainly(const b2Shape& a, const b2Transform& atA, const b2Shape& b, const b2Transform& atB) {
  const auto circle = [](const b2Shape& shape) -> const b2CircleShape& { return static_cast<const b2CircleShape&>(shape); };
  const auto polygon = [](const b2Shape& shape) -> const b2PolygonShape& {
    return static_cast<const b2PolygonShape&>(shape);
  };
  const b2Shape::Type ta = a.GetType(), tb = b.GetType();
  if (ta == b2Shape::e_circle && tb == b2Shape::e_circle) return PlainCircles(circle(a), atA, circle(b), atB);
  if (ta == b2Shape::e_circle && tb == b2Shape::e_polygon) return PlainCircleAndPolygon(circle(a), atA, polygon(b), atB);
  if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle) return PlainCircleAndPolygon(circle(b), atB, polygon(a), atA);
  return std::nullopt;
}

}  // namespace

bool PiecesOverlap(const b2Shape& a, const b2Transform& atA, const b2Shape& b, const b2Transform& atB) {
  if (const std::optional<bool> answer = Plainly(a, atA, b, atB)) return *answer;
  return b2TestOverlap(&a, 0, &b, 0, atA, atB);
}

}  // namespace engine
