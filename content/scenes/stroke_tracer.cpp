#include "content/scenes/stroke_tracer.h"

#include "engine/object/object.h"
#include "engine/time/time.h"

namespace game::content {

float StrokeTracer::Length(const std::vector<engine::Vec2>& stroke) {
  float length = 0.0f;
  for (std::size_t i = 1; i < stroke.size(); ++i) length += glm::length(stroke[i] - stroke[i - 1]);
  return length;
}

engine::Vec2 StrokeTracer::PointAlong(const std::vector<engine::Vec2>& stroke, float distance) {
  if (stroke.empty()) return engine::Vec2(0.0f);
  float left = distance;
  for (std::size_t i = 1; i < stroke.size(); ++i) {
    const float piece = glm::length(stroke[i] - stroke[i - 1]);
    if (left <= piece && piece > 0.0f) return stroke[i - 1] + (stroke[i] - stroke[i - 1]) * (glm::max(left, 0.0f) / piece);
    left -= piece;
  }
  return stroke.back();
}

void StrokeTracer::OnEnable() {
  travelled_ = 0.0f;  // each showing starts from the first point
  Place();
}

void StrokeTracer::Update() {
  const float length = Length(stroke);
  travelled_ += services().Get<engine::Time>().deltaTime * speed;
  if (travelled_ > length + rest * speed) travelled_ = 0.0f;
  Place();
}

void StrokeTracer::Place() {
  if (stroke.empty()) return;
  const engine::Vec2 at = PointAlong(stroke, travelled_);
  engine::Transform& moved = transform();
  moved.SetLocalPosition({at.x, at.y, moved.localPosition().z});
  engine::LineRenderer* line = trail.get();
  if (!line) return;
  // The trail: the stroke's points passed so far, then the hand's own point.
  const engine::Object* parent = gameObject().parent();
  auto toWorld = [parent](engine::Vec2 local) {
    return parent ? parent->transform().TransformPoint({local.x, local.y, 0.0f}) : engine::Vec3(local, 0.0f);
  };
  std::vector<engine::Vec3> drawn{toWorld(stroke.front())};
  float passed = 0.0f;
  for (std::size_t i = 1; i < stroke.size(); ++i) {
    passed += glm::length(stroke[i] - stroke[i - 1]);
    if (passed >= travelled_) break;
    drawn.push_back(toWorld(stroke[i]));
  }
  drawn.push_back(toWorld(at));
  line->SetPositions(drawn);
}

}  // namespace game::content
