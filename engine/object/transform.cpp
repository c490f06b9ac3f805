/*
 * Turns an object's local placement into a world placement by recursing up the parent chain,
 * keeping results in world_ under their bits in known_. Setters given world values convert them
 * into the parent's space, then call Changed, which drops cached values here and below before a
 * watched owner is told.
 */
#include "engine/object/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/object.h"

namespace engine {

Transform* Transform::parent() const {
  Object* parentObject = owner_.parent();
  return parentObject ? &parentObject->transform() : nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
  if (!(known_ & kMatrix)) {
    const Mat4 local = Multiply(Multiply(glm::translate(Mat4(1.0f), localPosition_), glm::mat4_cast(localRotation_)),
                                glm::scale(Mat4(1.0f), localScale_));
    const Transform* up = parent();
    world_.matrix = up ? Multiply(up->localToWorldMatrix(), local) : local;
    known_ |= kMatrix;
  }
  return world_.matrix;
}

Vec3 Transform::position() const {
  const Transform* up = parent();
  // A root's world position is its local one, so nothing is cached and no bit is set.
  if (!up) return localPosition_;
  if (!(known_ & kPosition)) {
    // TransformPoint sets the parent's matrix bit, so a later change up there finds known_ nonzero
    // and clears this position too.
    world_.position = up->TransformPoint(localPosition_);
    known_ |= kPosition;
  }
  return world_.position;
}

void Transform::Changed() {
  ForgetWorld();
  NoteWrite();
}

void Transform::NoteWrite() {
  if (owner_.placementWatches_ > 0) owner_.NotePlacementChanged();
}

void Transform::ForgetWorldHereAndBelow() {
  known_ = 0;
  for (const auto& child : owner_.children_) child->transform_.ForgetWorld();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* up = parent();
  // Under an unrotated, unscaled parent at x = 10, a world x of 12 is stored as 2.
  localPosition_ = up ? up->InverseTransformPoint(position) : position;
  Changed();
}

Quat Transform::rotation() const {
  if (!(known_ & kRotation)) {
    const Transform* up = parent();
    world_.rotation = up ? glm::normalize(up->rotation() * localRotation_) : localRotation_;
    known_ |= kRotation;
  }
  return world_.rotation;
}

void Transform::SetRotation(Quat rotation) {
  const Transform* up = parent();
  // Solves parent * local = rotation for the local part.
  localRotation_ = glm::normalize(up ? glm::inverse(up->rotation()) * rotation : rotation);
  Changed();
}

Vec3 Transform::lossyScale() const {
  if (!(known_ & kScale)) {
    const Transform* up = parent();
    // Multiplied axis by axis: a parent scale of 2 over a local 3 gives 6.
    world_.scale = up ? up->lossyScale() * localScale_ : localScale_;
    known_ |= kScale;
  }
  return world_.scale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  return Vec3(Multiply(localToWorldMatrix(), glm::vec4(local, 1.0f)));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  if (!(known_ & kInverse)) {
    world_.inverse = glm::inverse(localToWorldMatrix());
    known_ |= kInverse;
  }
  return Vec3(Multiply(world_.inverse, glm::vec4(world, 1.0f)));
}

}  // namespace engine
