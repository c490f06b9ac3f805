// Rotations from Euler angles: the quick path for turns about z alone gives the very bits of the
// full composition, so nothing placed with it moves by a hair.

#include "engine/base/math.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// y * x * z, each an axis turn, as the angles are defined.
Quat Composed(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  return glm::normalize(glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, Vec3(0, 0, 1)));
}

TEST(EulerDegrees, TurnsAboutZAloneGiveTheBitsOfTheFullComposition) {
  std::vector<float> angles = {0.0f, -0.0f, 90.0f, -90.0f, 180.0f, -180.0f, 270.0f, 360.0f, 720.0f, 1e-30f, -1e-30f};
  for (float a = -800.0f; a <= 800.0f; a += 0.0137f) angles.push_back(a);
  // A -0 about x or y is a turn of its own sign of zero: it must not take the quick path's bits.
  for (const Vec2 xy : {Vec2(0.0f, 0.0f), Vec2(-0.0f, 0.0f), Vec2(0.0f, -0.0f)}) {
    for (const float angle : angles) {
      const Quat quick = EulerDegrees({xy, angle});
      const Quat full = Composed({xy, angle});
      ASSERT_EQ(std::memcmp(&quick, &full, sizeof quick), 0) << "at " << xy.x << ", " << xy.y << ", " << angle;
    }
  }
}

}  // namespace
}  // namespace engine
