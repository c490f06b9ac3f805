/*
 * Holds a rectangle's size, 1 by 1 by default, and supplies its outline to the base collider.
 */
#pragma once
// A rectangle collider.

#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  Shapes CollectShapes() const override;

 private:
  Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
