#include "engine/object/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/object.h"

namespace engine {

Transform* Transform::parent() const {
  Object* parentObject = owner_.parent();
  return parentObject ? &parentObject->transform() : nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
  if (!world_.hasMatrix) {
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    const Transform* up = parent();
    world_.matrix = up ? up->localToWorldMatrix() * local : local;
    world_.hasMatrix = true;
  }
  return world_.matrix;
}

Vec3 Transform::position() const {
  const Transform* up = parent();
  return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::Changed() {
  ForgetWorld();
  NoteWrite();
}

void Transform::NoteWrite() {
  if (owner_.placementWatches_ > 0) owner_.NotePlacementChanged();
}

void Transform::ForgetWorld() {
  // A transform that holds nothing has nothing below it either: every read of a child's
  // placement reads its parent's first.
  if (!world_.any()) return;
  world_ = WorldCache{};
  for (const auto& child : owner_.children_) child->transform_.ForgetWorld();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* up = parent();
  localPosition_ = up ? up->InverseTransformPoint(position) : position;
  Changed();
}

Quat Transform::rotation() const {
  if (!world_.hasRotation) {
    const Transform* up = parent();
    world_.rotation = up ? glm::normalize(up->rotation() * localRotation_) : localRotation_;
    world_.hasRotation = true;
  }
  return world_.rotation;
}

void Transform::SetRotation(Quat rotation) {
  const Transform* up = parent();
  localRotation_ = glm::normalize(up ? glm::inverse(up->rotation()) * rotation : rotation);
  Changed();
}

Vec3 Transform::lossyScale() const {
  if (!world_.hasScale) {
    const Transform* up = parent();
    world_.scale = up ? up->lossyScale() * localScale_ : localScale_;
    world_.hasScale = true;
  }
  return world_.scale;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorldMatrix() * glm::vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  if (!world_.hasInverse) {
    world_.inverse = glm::inverse(localToWorldMatrix());
    world_.hasInverse = true;
  }
  return Vec3(world_.inverse * glm::vec4(world, 1.0f));
}

}  // namespace engine
