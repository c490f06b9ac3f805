#pragma once
// Placement of an object: local position, rotation and scale relative to its parent.
//
// The world placement (matrix, its inverse, rotation, scale) is worked out on first read and kept
// until this transform or one above it changes: a frame reads placements far more often than it
// moves anything. Forgetting it clears a few bits, so a write costs little more than the write. Each cached value is computed by exactly the expression it replaces, so a read
// gives the same bits whether it came from the cache or not.

#include <cstdint>
#include <cstring>

#include "engine/base/math.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& gameObject() const { return owner_; }
  /// The parent's transform, or nullptr at a root.
  Transform* parent() const;

  // Local placement (relative to the parent).
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position) { Set(localPosition_, position); }
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat rotation) { Set(localRotation_, glm::normalize(rotation)); }
  Vec3 localEulerAngles() const { return ToEulerDegrees(localRotation_); }
  void SetLocalEulerAngles(Vec3 degrees) { Set(localRotation_, EulerDegrees(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { Set(localScale_, scale); }

  // World placement.
  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  Vec3 eulerAngles() const { return ToEulerDegrees(rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(EulerDegrees(degrees)); }
  /// The world scale, ignoring any skew from rotated parents.
  Vec3 lossyScale() const;

  /// Local to world matrix (translation * rotation * scale up the parent chain).
  Mat4 localToWorldMatrix() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  /// Moves by `offset` in world space.
  void Translate(Vec3 offset) { SetPosition(position() + offset); }
  /// Rotates by Euler angles in degrees about the local axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * EulerDegrees(degrees)); }

 private:
  friend class Object;

  /// Forgets the world placement here and below, and tells a watched owner that it moved (see
  /// Object::AddPlacementWatch).
  void Changed();
  /// Writes one local part. Writing the value already held (an animation setting each bone
  /// every frame) changes nothing: the cached world placement is kept and a watched owner does
  /// not hear of it, so what stays still costs nothing to read again or to mirror.
  template <class Part>
  void Set(Part& part, const Part& value) {
    if (std::memcmp(&part, &value, sizeof(Part)) == 0) return;  // bit for bit: -0 is not 0 here
    part = value;
    Changed();
  }
  /// Tells a watched owner that its placement was written.
  void NoteWrite();
  /// Forgets the cached world placement of this transform and every one below it.
  void ForgetWorld() {
    // A transform that holds nothing has nothing below it either: every read of a child's
    // placement reads its parent's first.
    if (known_ != 0) ForgetWorldHereAndBelow();
  }
  void ForgetWorldHereAndBelow();

  /// The world placement as last worked out; a part is read only while its bit is in known_.
  struct WorldCache {
    Mat4 matrix;
    Mat4 inverse;
    Quat rotation;
    Vec3 position;
    Vec3 scale;
  };
  enum WorldPart : std::uint8_t { kMatrix = 1, kInverse = 2, kRotation = 4, kPosition = 8, kScale = 16 };

  Object& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = IdentityRotation();
  Vec3 localScale_{1.0f};
  mutable WorldCache world_;
  mutable std::uint8_t known_ = 0;  ///< the WorldParts of world_ that hold the current placement
};

}  // namespace engine
