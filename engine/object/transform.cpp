#include "engine/object/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/object.h"

namespace engine {

Transform* Transform::parent() const {
  Object* parentObject = owner_.parent();
  return parentObject ? &parentObject->transform() : nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1.0f), localScale_);
  const Transform* up = parent();
  return up ? up->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
  const Transform* up = parent();
  return up ? up->TransformPoint(localPosition_) : localPosition_;
}

void Transform::Changed() {
  if (owner_.placementWatches_ > 0) owner_.NotePlacementChanged();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* up = parent();
  localPosition_ = up ? up->InverseTransformPoint(position) : position;
  Changed();
}

Quat Transform::rotation() const {
  const Transform* up = parent();
  return up ? glm::normalize(up->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quat rotation) {
  const Transform* up = parent();
  localRotation_ = glm::normalize(up ? glm::inverse(up->rotation()) * rotation : rotation);
  Changed();
}

Vec3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up ? up->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(localToWorldMatrix() * glm::vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

}  // namespace engine
