// Rotations from Euler angles: the quick path for turns about z alone gives the very bits of the
// full composition, so nothing placed with it moves by a hair. The same holds for the matrix
// products worked four rows at a time.

#include "engine/base/math.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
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

/// Matrices whose products catch a sum taken in another order or a lost sign of zero: placements
/// as the game makes them, signed zeros, a huge and a tiny value, an infinity and a NaN.
std::vector<Mat4> AwkwardMatrices() {
  std::vector<Mat4> matrices = {Mat4(1.0f), Mat4(-0.0f), Mat4(0.0f)};
  for (const float angle : {0.0f, -0.0f, 30.0f, -90.0f, 180.0f, 271.3f}) {
    matrices.push_back(glm::translate(Mat4(1.0f), Vec3(-0.0f, 3.5f, 1e-7f)) * glm::mat4_cast(RotationZ(angle)) *
                       glm::scale(Mat4(1.0f), Vec3(-1.0f, 0.3f, 1.0f)));
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(-50.0f, 50.0f);
  for (int i = 0; i < 40; ++i) {
    Mat4 m;
    for (int c = 0; c < 4; ++c) {
      for (int r = 0; r < 4; ++r) m[c][r] = value(random);
    }
    matrices.push_back(m);
  }
  Mat4 odd(1.0f);
  odd[0][1] = 3e38f;
  odd[1][0] = 1e-40f;
  odd[2][3] = -0.0f;
  odd[3][2] = std::numeric_limits<float>::infinity();
  matrices.push_back(odd);
  odd[1][2] = std::numeric_limits<float>::quiet_NaN();
  matrices.push_back(odd);
  return matrices;
}

/// Every float the same to the bit, but that any NaN matches any NaN: which of two NaNs carries
/// on through a sum is up to the compiler's order of operands, in glm's own code too.
template <class T>
bool SameBits(const T& a, const T& b) {
  std::array<float, sizeof(T) / sizeof(float)> x, y;
  std::memcpy(x.data(), &a, sizeof a);
  std::memcpy(y.data(), &b, sizeof b);
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!(std::isnan(x[i]) && std::isnan(y[i])) && std::bit_cast<std::uint32_t>(x[i]) != std::bit_cast<std::uint32_t>(y[i])) {
      return false;
    }
  }
  return true;
}

TEST(Multiply, GivesTheBitsOfGlmsProducts) {
  const std::vector<Mat4> matrices = AwkwardMatrices();
  for (std::size_t i = 0; i < matrices.size(); ++i) {
    for (std::size_t j = 0; j < matrices.size(); ++j) {
      const Mat4 lanes = Multiply(matrices[i], matrices[j]);
      const Mat4 glmProduct = matrices[i] * matrices[j];
      ASSERT_TRUE(SameBits(lanes, glmProduct)) << "matrices " << i << " and " << j;
      const glm::vec4 point = matrices[j][(i + j) % 4];
      const glm::vec4 lanesPoint = Multiply(matrices[i], point);
      const glm::vec4 glmPoint = matrices[i] * point;
      ASSERT_TRUE(SameBits(lanesPoint, glmPoint)) << "matrix " << i << " and column " << (i + j) % 4 << " of " << j;
    }
  }
}

}  // namespace
}  // namespace engine
