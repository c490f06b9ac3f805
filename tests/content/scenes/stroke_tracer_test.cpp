// The hint's hand and its trail, frame by frame, while the stroke and the hand's parent change.

#include "content/scenes/stroke_tracer.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/render/line_renderer.h"
#include "engine/runtime/engine.h"

namespace game::content {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StrokeTracerTest : public ::testing::Test {
 protected:
  StrokeTracerTest() {
    engine::Object& hand = parent_.CreateChild("hand");
    line_ = &hand.AddComponent<engine::LineRenderer>();
    tracer_ = &hand.AddComponent<StrokeTracer>();
    tracer_->SetStroke({{0, 0}, {2, 0}, {2, 2}});
    tracer_->speed = 6.0f;  // 0.1 a frame
    tracer_->trail = line_;
  }
  /// Runs frames until the hand is `distance` along a pass (from the start of one).
  void RunTo(float distance) {
    while (travelled_ + 1e-4f < distance) {
      engine_.RunFrame(kFrame);
      travelled_ += kFrame * tracer_->speed;
    }
  }
  /// The trail expected `distance` along `stroke` with the parent at `offset`.
  static std::vector<engine::Vec3> Trail(const std::vector<engine::Vec2>& stroke, float distance, engine::Vec3 offset) {
    std::vector<engine::Vec3> points{engine::Vec3(stroke.front(), 0.0f) + offset};
    float passed = 0.0f;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      passed += glm::length(stroke[i] - stroke[i - 1]);
      if (passed >= distance) break;
      points.push_back(engine::Vec3(stroke[i], 0.0f) + offset);
    }
    points.push_back(engine::Vec3(StrokeTracer::PointAlong(stroke, distance), 0.0f) + offset);
    return points;
  }
  void ExpectTrail(const std::vector<engine::Vec3>& expected) {
    const std::vector<engine::Vec3>& shown = line_->positions();
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(shown[i].x, expected[i].x, 1e-4f);
      EXPECT_NEAR(shown[i].y, expected[i].y, 1e-4f);
    }
  }

  engine::Engine engine_;
  engine::Scene scene_{"test", 0, engine_.world()};
  engine::Object& parent_ = scene_.CreateObject("hint");
  engine::LineRenderer* line_ = nullptr;
  StrokeTracer* tracer_ = nullptr;
  float travelled_ = 0.0f;
};

TEST_F(StrokeTracerTest, TheTrailFollowsTheParentAndTheStrokeWhenEitherChanges) {
  RunTo(1.0f);
  ExpectTrail(Trail(tracer_->stroke(), 1.0f, {0, 0, 0}));
  RunTo(3.0f);
  ExpectTrail(Trail(tracer_->stroke(), 3.0f, {0, 0, 0}));

  parent_.transform().SetPosition({5, 1, 0});
  RunTo(3.1f);
  ExpectTrail(Trail(tracer_->stroke(), 3.1f, {5, 1, 0}));

  tracer_->SetStroke({{0, 0}, {0, 4}});
  RunTo(3.2f);
  ExpectTrail(Trail(tracer_->stroke(), 3.2f, {5, 1, 0}));
  EXPECT_NEAR(parent_.child(0).transform().position().y, 1.0f + 3.2f, 1e-4f);

  tracer_->SetStroke({{0, 0}, {4, 0}});  // a point moved: the same number of points
  RunTo(3.3f);
  ExpectTrail(Trail(tracer_->stroke(), 3.3f, {5, 1, 0}));
  EXPECT_NEAR(parent_.child(0).transform().position().x, 5.0f + 3.3f, 1e-4f);
}

TEST_F(StrokeTracerTest, ATrailChangedFromElsewhereOrStartedAgainIsGivenWhole) {
  RunTo(2.5f);
  line_->SetPosition(0, {9, 9, 0});
  RunTo(2.6f);
  ExpectTrail(Trail(tracer_->stroke(), 2.6f, {0, 0, 0}));
  line_->SetPositionCount(1);
  RunTo(2.7f);
  ExpectTrail(Trail(tracer_->stroke(), 2.7f, {0, 0, 0}));

  // Past the end and the rest, a new pass starts the trail at the first point again.
  for (int frame = 0; frame < 200 && line_->positionCount() > 2; ++frame) engine_.RunFrame(kFrame);
  const float along = parent_.child(0).transform().localPosition().x;  // the first piece runs along x
  ASSERT_LT(along, 2.0f);
  ExpectTrail(Trail(tracer_->stroke(), along, {0, 0, 0}));
  RunTo(travelled_ + 0.3f);
  ExpectTrail(Trail(tracer_->stroke(), along + 0.3f, {0, 0, 0}));
}

}  // namespace
}  // namespace game::content
