#include "engine/base/math.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Four floats worked on at once. Each lane is rounded exactly as the same float operation on its
// own would be, so sums taken in glm's order give glm's bits.
using Lanes = float __attribute__((vector_size(16)));

Lanes ToLanes(const glm::vec4& v) {
  Lanes lanes;
  std::memcpy(&lanes, &v, sizeof lanes);
  return lanes;
}

glm::vec4 FromLanes(Lanes lanes) {
  glm::vec4 v;
  std::memcpy(&v, &lanes, sizeof v);
  return v;
}

}  // namespace

Mat4 Multiply(const Mat4& a, const Mat4& b) {
  const Lanes a0 = ToLanes(a[0]), a1 = ToLanes(a[1]), a2 = ToLanes(a[2]), a3 = ToLanes(a[3]);
  Mat4 product;
  for (int column = 0; column < 4; ++column) {
    const glm::vec4& bc = b[column];
    product[column] = FromLanes(a0 * bc[0] + a1 * bc[1] + a2 * bc[2] + a3 * bc[3]);
  }
  return product;
}

glm::vec4 Multiply(const Mat4& m, const glm::vec4& v) {
  return FromLanes((ToLanes(m[0]) * v[0] + ToLanes(m[1]) * v[1]) + (ToLanes(m[2]) * v[2] + ToLanes(m[3]) * v[3]));
}

Quat EulerDegrees(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  // Most turns in a flat game are about z alone. With x and y exactly +0 the turns about them are
  // exactly the identity, and so is their product; the identity times the z turn gives the z turn
  // but for the signs of its zeros, which the sums in the product make +0. Built directly, it is
  // the same rotation to the bit, for a third of the sines and none of the products.
  if (std::bit_cast<std::uint32_t>(degrees.x) == 0 && std::bit_cast<std::uint32_t>(degrees.y) == 0) {
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return glm::normalize(Quat(qz.w, 0.0f, 0.0f, qz.z + 0.0f));
  }
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

Vec3 ToEulerDegrees(Quat q) {
  q = glm::normalize(q);
  // Inverse of y * x * z.
  const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  Vec3 e;
  if (std::abs(sinX) >= 0.9999f) {
    e.x = std::copysign(glm::half_pi<float>(), sinX);
    e.y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    e.z = 0.0f;
  } else {
    e.x = std::asin(sinX);
    e.y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    e.z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  Vec3 deg = glm::degrees(e);
  for (int i = 0; i < 3; ++i) {
    deg[i] = std::fmod(deg[i], 360.0f);
    if (deg[i] < 0.0f) deg[i] += 360.0f;
    if (deg[i] >= 360.0f - 1e-4f) deg[i] = 0.0f;
  }
  return deg;
}

Color Color::FromRgba8(unsigned rgba) {
  auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  // The closed form of a critically damped spring of angular frequency 2 / smoothTime, with the
  // exponential approximated by a cubic that is exact enough for frame-sized steps.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vec3 change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  if (const float length = glm::length(change); length > maxChange) change *= maxChange / length;
  const Vec3 reachable = current - change;
  const Vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vec3 output = reachable + (change + temp) * decay;
  if (glm::dot(target - current, output - target) > 0.0f) {  // would pass the target: stop on it
    output = target;
    velocity = deltaTime > 0.0f ? (output - target) / deltaTime : Vec3(0.0f);
  }
  return output;
}

}  // namespace engine
