#include "engine/base/math.h"

#include <cmath>

namespace engine {

Quat EulerDegrees(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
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

}  // namespace engine
