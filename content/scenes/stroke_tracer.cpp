#include "content/scenes/stroke_tracer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/object/object.h"
#include "engine/time/time.h"

namespace game::content {
namespace {

std::vector<float> PieceLengths(const std::vector<engine::Vec2>& stroke) {
  std::vector<float> pieces;
  for (std::size_t i = 1; i < stroke.size(); ++i) pieces.push_back(glm::length(stroke[i] - stroke[i - 1]));
  return pieces;
}

float Total(const std::vector<float>& pieces) {
  float length = 0.0f;
  for (const float piece : pieces) length += piece;
  return length;
}

/// PointAlong with the stroke's piece lengths already measured.
engine::Vec2 PointAlongPieces(const std::vector<engine::Vec2>& stroke, const std::vector<float>& pieces, float distance) {
  if (stroke.empty()) return engine::Vec2(0.0f);
  float left = distance;
  for (std::size_t i = 1; i < stroke.size(); ++i) {
    const float piece = pieces[i - 1];
    if (left <= piece && piece > 0.0f) return stroke[i - 1] + (stroke[i] - stroke[i - 1]) * (glm::max(left, 0.0f) / piece);
    left -= piece;
  }
  return stroke.back();
}

}  // namespace

float StrokeTracer::Length(const std::vector<engine::Vec2>& stroke) { return Total(PieceLengths(stroke)); }

engine::Vec2 StrokeTracer::PointAlong(const std::vector<engine::Vec2>& stroke, float distance) {
  return PointAlongPieces(stroke, PieceLengths(stroke), distance);
}

void StrokeTracer::OnEnable() {
  travelled_ = 0.0f;  // each showing starts from the first point
  Place();
}

void StrokeTracer::Update() {
  travelled_ += services().Get<engine::Time>().deltaTime * speed;
  if (travelled_ > length_ + rest * speed) travelled_ = 0.0f;
  Place();
}

void StrokeTracer::SetStroke(std::vector<engine::Vec2> points) {
  stroke_ = std::move(points);
  pieces_ = PieceLengths(stroke_);
  length_ = Total(pieces_);
  passedAt_.assign(1, 0.0f);
  for (const float piece : pieces_) passedAt_.push_back(passedAt_.back() + piece);
  worldKnown_ = false;
}

bool StrokeTracer::PlaceWorldStroke() {
  const engine::Object* parent = gameObject().parent();
  const engine::Mat4 from = parent ? parent->transform().localToWorldMatrix() : engine::Mat4(1.0f);
  if (worldKnown_ && hasParent_ == (parent != nullptr) && std::memcmp(&from, &worldFrom_, sizeof from) == 0) return false;
  worldFrom_ = from;
  hasParent_ = parent != nullptr;
  worldStroke_.clear();
  for (const engine::Vec2 local : stroke_) worldStroke_.push_back(InWorld(local));
  worldKnown_ = true;
  return true;
}

engine::Vec3 StrokeTracer::InWorld(engine::Vec2 local) const {
  // Transform::TransformPoint's own expression, on the placement it was just read as.
  return hasParent_ ? engine::Vec3(worldFrom_ * glm::vec4(local.x, local.y, 0.0f, 1.0f)) : engine::Vec3(local, 0.0f);
}

void StrokeTracer::Place() {
  if (stroke_.empty()) return;
  const engine::Vec2 at = PointAlongPieces(stroke_, pieces_, travelled_);
  engine::Transform& moved = transform();
  moved.SetLocalPosition({at.x, at.y, moved.localPosition().z});
  engine::LineRenderer* line = trail.get();
  if (!line) return;
  // The trail: the first point, the stroke's points passed so far (the distances to them only
  // grow), then the hand's own point.
  const bool strokeMoved = PlaceWorldStroke();
  const auto firstAhead = std::lower_bound(passedAt_.begin() + 1, passedAt_.end(), travelled_);
  Trace(*line, static_cast<std::size_t>(firstAhead - passedAt_.begin()), InWorld(at), strokeMoved);
}

void StrokeTracer::Trace(engine::LineRenderer& line, std::size_t passed, engine::Vec3 hand, bool strokeMoved) {
  const std::vector<engine::Vec3>& held = line.positions();
  const bool holdsDrawn = !drawn_.empty() && held.size() == drawn_.size() &&
                          std::memcmp(held.data(), drawn_.data(), drawn_.size() * sizeof(engine::Vec3)) == 0;
  if (strokeMoved || !holdsDrawn || passed + 1 < drawn_.size()) {
    // A new pass, a moved stroke, or a trail that was changed from elsewhere: given whole.
    drawn_.assign(worldStroke_.begin(), worldStroke_.begin() + static_cast<std::ptrdiff_t>(passed));
    drawn_.push_back(hand);
    line.SetPositions(drawn_);
    return;
  }
  // Only the end moved on: the stroke points newly passed take the hand's old place, then the hand.
  const std::size_t had = drawn_.size() - 1;  // stroke points it was last given
  if (passed > had) {
    drawn_.insert(drawn_.end() - 1, worldStroke_.begin() + static_cast<std::ptrdiff_t>(had),
                  worldStroke_.begin() + static_cast<std::ptrdiff_t>(passed));
    line.SetPositionCount(static_cast<int>(drawn_.size()));
    for (std::size_t i = had; i < passed; ++i) line.SetPosition(static_cast<int>(i), drawn_[i]);
  }
  if (std::memcmp(&drawn_.back(), &hand, sizeof hand) == 0 && passed == had) return;
  drawn_.back() = hand;
  line.SetPosition(static_cast<int>(passed), hand);
}

}  // namespace game::content
