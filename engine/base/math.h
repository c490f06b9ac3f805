#pragma once
// Vectors, quaternions and colours shared by every engine folder and the game.

#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Half a turn in radians: the one pi of the engine and the game.
inline constexpr float kPi = std::numbers::pi_v<float>;

/// The identity rotation.
inline Quat IdentityRotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

/// A rotation from Euler angles in degrees, applied z, then x, then y (the order scene tools use).
Quat EulerDegrees(Vec3 degrees);
/// The Euler angles in degrees, each in [0, 360), of a rotation.
Vec3 ToEulerDegrees(Quat rotation);
/// The rotation about the z axis only, in degrees: the usual 2D angle.
inline Quat RotationZ(float degrees) { return EulerDegrees(Vec3(0.0f, 0.0f, degrees)); }

/// a * b, each column of the product summed left to right exactly as glm sums it, but four rows
/// at a time: the very same bits for a fraction of the instructions. A placement chain
/// multiplies matrices every time something in it moves.
Mat4 Multiply(const Mat4& a, const Mat4& b);
/// m * v, summed as glm sums it ((m0 v0 + m1 v1) + (m2 v2 + m3 v3)), four rows at a time.
glm::vec4 Multiply(const Mat4& m, const glm::vec4& v);

/// One frame of critically damped smoothing from `current` toward `target` (a spring that never
/// overshoots): about `smoothTime` seconds to get there, `velocity` carried from frame to frame,
/// at most `maxSpeed` units a second.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// A colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  static Color FromRgba8(unsigned rgba);  ///< 0xRRGGBBAA
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

/// Linear interpolation of two colours, t in 0..1.
Color Lerp(const Color& a, const Color& b, float t);

}  // namespace engine
