#pragma once
// A capsule collider: a rectangle with round ends, standing up or lying down in its size box.

#include "engine/physics/collider2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
 public:
  /// The box the capsule fills; its narrow side is the ends' diameter.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

 protected:
  Shapes CollectShapes() const override;

 private:
  Vec2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
