#include "game/drawing/m_line.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/render/gradient.h"
#include "game/state/preference_manager.h"

namespace game {

void MLine::Awake() {
  mlineRendrer = GetComponent<engine::LineRenderer>();
  polygonCollider2D = GetComponent<engine::PolygonCollider2D>();
  rigidbody2D = GetComponent<engine::Rigidbody2D>();

  const int skin = PreferenceManager::GetSelectedLine();
  engine::Log::Info("Selected Line : " + std::to_string(skin));
  const bool known = skin >= 0 && skin < static_cast<int>(colors.size());
  if (!known) {
    engine::Log::Error("Selected Line " + std::to_string(skin) + " has no colour (skins are 0.." +
                       std::to_string(colors.size() - 1) + "); the line is drawn in colour 0");
  }
  const engine::Color color = colors[known ? static_cast<std::size_t>(skin) : 0];
  if (engine::LineRenderer* renderer = mlineRendrer.get()) {
    renderer->colorGradient = engine::Gradient({{color, 1.0f}}, {{alpha, 1.0f}}, engine::GradientMode::Fixed);
    halfWidth = renderer->endWidth * 0.5f;
  }
  polygon2DPoints.clear();
}

void MLine::Updateline(engine::Vec2 mousePos) {
  if (mpoints.empty() || glm::distance(mousePos, mpoints.back()) > kMinPointSpacing) setPoint(mousePos);
}

void MLine::SetRigidBodyType(engine::RigidbodyType2D type) {
  if (engine::Rigidbody2D* body = rigidbody2D.get()) body->SetBodyType(type);
}

void MLine::setPoint(engine::Vec2 newPoint) {
  mpoints.push_back(newPoint);
  const int n = static_cast<int>(mpoints.size());
  if (engine::LineRenderer* renderer = mlineRendrer.get()) {
    renderer->SetPositionCount(n);
    renderer->SetPosition(n - 1, engine::Vec3(newPoint, 0.0f));
  }
  const engine::Vec2 previous = n >= 2 ? mpoints[static_cast<std::size_t>(n - 2)] : newPoint;
  // For the first point both arguments are zero, the second a negative zero: the angle is pi and
  // the normal (-1, 0).
  angle = std::atan2(newPoint.x - previous.x, -(newPoint.y - previous.y));
  const engine::Vec2 normal(std::cos(angle), std::sin(angle));
  const engine::Vec2 left = newPoint + halfWidth * normal;
  const engine::Vec2 right = newPoint - halfWidth * normal;
  polygon2DPoints.push_back(left);
  polygon2DPoints.push_front(right);
  // The collider's path becomes this same outline, grown at both ends: it keeps its convex
  // pieces and adds only the new end quad, so a point costs the same at any stroke length.
  if (engine::PolygonCollider2D* collider = polygonCollider2D.get()) collider->GrowBand(right, left);
}

}  // namespace game
