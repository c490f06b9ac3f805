#pragma once
// A circle collider; under uneven scale its radius follows the larger axis.

#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  Shapes CollectShapes() const override { return {{}, {{Vec2(0.0f), radius_}}}; }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
