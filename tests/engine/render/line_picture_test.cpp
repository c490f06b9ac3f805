// A one-colour line is kept as a picture that is filled again only where it grows: whatever
// happened to it frame by frame, what shows must be the line filled at once.

#include "engine/render/line_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/line_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderFixture;

constexpr Color kSky{0.6f, 0.8f, 1.0f, 1.0f};

/// A stroke that doubles back across itself and then runs far off to one side.
std::vector<Vec3> CrossingStroke() {
  std::vector<Vec3> points;
  for (int i = 0; i <= 40; ++i) {
    const float t = static_cast<float>(i) * 0.2f;
    points.push_back({-6.0f + 1.5f * t, 4.0f * std::sin(t), 0.0f});
  }
  for (int i = 0; i <= 30; ++i) points.push_back({6.0f - 0.4f * static_cast<float>(i), -2.0f + 0.15f * static_cast<float>(i), 0.0f});
  for (int i = 1; i <= 12; ++i) points.push_back({-6.0f, 2.5f - 0.9f * static_cast<float>(i), 0.0f});
  return points;
}

struct GrowthCase {
  const char* name;
  float alpha;
  bool moveAnOldPoint;  ///< after growing, one early point is moved
};
void PrintTo(const GrowthCase& c, std::ostream* os) { *os << c.name; }  // names, not bytes, in test lists

class LinePictureTest : public RenderFixture, public ::testing::WithParamInterface<GrowthCase> {
 protected:
  LinePictureTest() { AddCamera(kSky); }
  LineRenderer& AddLine(float alpha) {
    auto& line = scene().CreateObject("Line").AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 0.6f;
    line.numCapVertices = 4;
    line.numCornerVertices = 3;
    line.SetColors({0.1f, 0.2f, 0.7f, alpha}, {0.1f, 0.2f, 0.7f, alpha});
    return line;
  }
  /// Grows `line` through `stroke` a point a frame, then moves an early point if the case asks,
  /// in `stroke` too.
  void Grow(LineRenderer& line, std::vector<Vec3>& stroke) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      line.SetPositionCount(static_cast<int>(i + 1));
      line.SetPosition(static_cast<int>(i), stroke[i]);
      Frame();
    }
    if (GetParam().moveAnOldPoint) {
      stroke[5] = {-3.0f, 7.0f, 0.0f};
      line.SetPosition(5, stroke[5]);
    }
  }
};

TEST_P(LinePictureTest, ALineGrownFrameByFrameShowsAsTheLineFilledAtOnce) {
  const GrowthCase& c = GetParam();
  std::vector<Vec3> stroke = CrossingStroke();
  LineRenderer& grown = AddLine(c.alpha);
  Grow(grown, stroke);
  const Image kept = Frame();
  grown.SetEnabled(false);
  LineRenderer& atOnce = AddLine(c.alpha);
  atOnce.SetPositions(stroke);
  const Image filled = Frame();  // a line seen for the first time is filled directly

  int worst = 0, differing = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgba8 a = kept.At(x, y), b = filled.At(x, y);
      const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      worst = std::max(worst, d);
      differing += d > 3;
    }
  }
  EXPECT_EQ(differing, 0) << "pixels differ by up to " << worst;
}

TEST_P(LinePictureTest, OnTheScreenInMemoryItWritesWhatSdlsCopyOfItShows) {
  std::vector<Vec3> stroke = CrossingStroke();
  Grow(AddLine(GetParam().alpha), stroke);
  const Image written = Frame();
  // The same screen with its memory out of reach: SDL copies the kept picture in pieces.
  const std::shared_ptr<RenderDevice>& device = render_->device();
  SDL_Surface* const memory = std::exchange(device->screenInMemory, nullptr);
  const Image copied = Frame();
  device->screenInMemory = memory;
  EXPECT_EQ(written.bytes(), copied.bytes());
}

INSTANTIATE_TEST_SUITE_P(Growth, LinePictureTest,
                         ::testing::Values(GrowthCase{"Opaque", 1.0f, false}, GrowthCase{"Translucent", 0.5f, false},
                                           GrowthCase{"AnOldPointMoved", 1.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
