#pragma once
// The base of every 2D collider: a solid (or trigger) shape on its object.
//
// A collider sits on the nearest Rigidbody2D at or above its object; with none it is static
// (on a static body of its object's own). Its Box2D pieces exist while it is enabled and its
// object is active, follow the object's world scale and placement, and take the object's layer
// (0..15) through the world's layer-collision matrix. Each piece's Box2D user data is this
// collider's TrackedId.

#include <optional>
#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/physics/box2d_conversions.h"
#include "engine/physics/polygon_decomposition.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0.0f;  ///< 0 = no bounce, 1 = a perfect bounce
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  /// A trigger reports overlaps (OnTriggerEnter2D) and pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  const PhysicsMaterial2D& material() const { return material_; }
  void SetMaterial(PhysicsMaterial2D material);
  /// Shift of the shape in the object's own space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  /// The body this collider moves with, or nullptr when it is static.
  Rigidbody2D* attachedRigidbody() const;
  /// Box2D pieces in the world now.
  int shapeCount() const { return static_cast<int>(fixtures_.size()); }
  /// True when a world point lies inside one of the pieces.
  bool OverlapPoint(Vec2 worldPoint) const;

 protected:
  struct Circle {
    Vec2 center{0.0f};
    float radius = 0.0f;
  };
  /// The solid parts in the collider's own space, before the offset and the object's transform.
  struct Shapes {
    std::vector<ConvexPiece> polygons;
    std::vector<Circle> circles;
  };
  virtual Shapes CollectShapes() const = 0;

  /// The shape settings changed: the pieces are rebuilt (when they exist).
  void ShapeChanged();
  /// Adds pieces without rebuilding the others. False when there are no live pieces to add to.
  bool AddPolygons(std::span<const ConvexPiece> polygons);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  /// Enabled, active and not going away: it should have pieces.
  bool ShouldHaveShapes() const;
  /// The rigid body it belongs on now, or nullptr for static.
  Rigidbody2D* FindRigidbody() const;
  /// Puts the pieces in the world on the right body (when it should have them).
  void Attach();
  /// Takes the pieces out of the world.
  void Detach();
  void CreateFixtures(const Shapes& shapes);
  void DestroyFixtures();
  b2FixtureDef FixtureDef(const b2Shape& shape, const b2Filter& filter) const;
  /// The object's layer, or 0 (with an error in the log) when it is outside 0..15.
  int ValidLayer() const;
  /// The object whose pose the body takes (the rigid body's, or this one's for static).
  Object& BodyObject() const;
  /// Before a step: follows layer, scale and placement changes (see refreshDue_).
  void Refresh();
  /// The world scale in x and y when the pieces' place on the body follows from it alone: the
  /// collider is on its body's own object and nothing above it shears it (every turn from it up
  /// is about z, every scale above it the same in x and y). Else nothing.
  std::optional<Vec2> ScaleThatShapesThePieces() const;
  /// Box2D dropped a piece with its body.
  void ForgetFixture(b2Fixture* fixture);

  bool isTrigger_ = false;
  PhysicsMaterial2D material_;
  Vec2 offset_{0.0f};
  Handle<PhysicsWorld> world_;
  Handle<Rigidbody2D> rigidbody_;
  b2Body* body_ = nullptr;  ///< the body its pieces are on, while attached
  bool onStaticBody_ = false;
  std::vector<b2Fixture*> fixtures_;
  BodyAffine2 frame_;  ///< own space to body space when the pieces were made
  /// The scale frame_ was made or last found right for, when the frame follows from it alone: a
  /// refresh at the same scale has nothing to work out.
  std::optional<Vec2> frameScale_;
  int layer_ = 0;        ///< the object's layer when its filter was made
  int filterLayer_ = 0;  ///< the layer that filter stands for (0 for a layer out of range)
  std::uint64_t firstRegistration_ = 0;  ///< when the world first listed it: its place in a step's refresh
  /// Its object (or one above it) was written since the last refresh: the next step refreshes it.
  bool refreshDue_ = true;
};

}  // namespace engine
