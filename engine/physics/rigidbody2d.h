#pragma once
// A rigid body: makes its object (and the colliders on it and below it) move under physics.
//
// The body's pose comes from its object's world transform, and after every step the simulated
// pose is written back. A deactivated object's body is disabled (kept, with its velocity); a
// disabled component counts as not simulated. Settings may be changed at any time; they apply to
// the Box2D body at once when it exists.

#include <optional>

#include <box2d/box2d.h>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/physics/box2d_conversions.h"

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  /// Kinematic, or dynamic again.
  void SetKinematic(bool kinematic) { SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  /// The whole body's mass, whatever its colliders' sizes (default 1).
  float mass() const { return mass_; }
  void SetMass(float mass);
  /// Centre of mass in the body's local frame: its colliders' centroid unless set.
  Vec2 centerOfMass() const;
  void SetCenterOfMass(Vec2 local);
  /// Back to the colliders' centroid.
  void ResetCenterOfMass();
  /// The "freeze rotation" constraint: the body never turns.
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Taking part in the simulation at all (moving, colliding, triggering).
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// The body's world position and angle (degrees) as the simulation has them.
  Vec2 position() const;
  float rotation() const;

  /// Continuous forces, applied during the next step (ignored by non-dynamic bodies).
  void AddForce(Vec2 force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
  void AddTorque(float torque);
  /// Moves the body to `position` (or turns it to `degrees`) over the next step, sweeping and
  /// pushing what lies in the way; meant for kinematic bodies.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);

  /// Box2D's body while one exists, else nullptr; read it, do not keep it.
  b2Body* box2dBody() const { return body_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  friend class WheelJoint2D;

  /// Creates the Box2D body if there is none yet (a collider may need it before OnEnable).
  b2Body* EnsureBody();
  void DestroyBody();
  /// Sets Box2D's mass data from `mass_` and the colliders' shapes.
  void ApplyMass();
  void ApplyEnabled();
  /// Before a step: pushes a moved transform and pending kinematic moves (see pushDue_). True
  /// when the body was placed anew.
  bool PushPose(float seconds);
  /// After a step: writes the simulated pose to the object.
  void PullPose();
  /// A pull could write something: the last one did, something was pushed since, a kinematic
  /// move is to be undone, or Box2D moved the body.
  bool PullIsDue() const;
  /// Moves the colliders below this body that should now be on it (or off it).
  void ReattachColliders();

  Handle<PhysicsWorld> world_;
  b2Body* body_ = nullptr;  ///< owned by the world; destroyed with this component
  bool removed_ = false;    ///< OnDestroy has run: colliders no longer attach here
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  std::optional<Vec2> centerOfMass_;  ///< set explicitly
  bool freezeRotation_ = false;
  float gravityScale_ = 1.0f;
  bool simulated_ = true;
  Vec2 velocity_{0.0f};         ///< kept until the body exists
  float angularVelocity_ = 0.0f;  ///< radians per second, kept until the body exists
  Pose2D pose_;                 ///< the pose last exchanged with Box2D
  /// The object (or an ancestor) was written, or a kinematic move is pending, since the last
  /// push: the next step pushes. Kept while the body is disabled, so that it is pushed on waking.
  bool pushDue_ = true;
  /// The last pull wrote nothing and nothing was pushed since: pulling the same pose again
  /// would write nothing either (its inputs, the body, the object and those above it, are unchanged).
  bool pullIsIdle_ = false;
  /// Box2D's sleep timer of the body stands at zero: no step has run with it awake since it was
  /// made or last fell asleep.
  bool sleepTimerAtZero_ = true;
  /// Put to sleep by the world before a step where Box2D would have kept it awake (see
  /// PhysicsWorld::RestStillBodies). Until something wakes it, the world counts the sleep timer
  /// Box2D would have counted, and while Box2D would still have it awake it is pulled as awake.
  struct Rest {
    bool resting = false;
    bool wouldBeAwake = false;
    float sleepTime = 0.0f;  ///< as Box2D would have counted it
  };
  Rest rest_;
  b2Transform transformSeenByOverlaps_{b2Vec2(0.0f, 0.0f), b2Rot(0.0f)};  ///< pose the last overlap query saw (not dynamic)
  std::optional<b2AABB> reachSeenByOverlaps_;  ///< the box around its pieces then, when worked out
  bool placedForOverlaps_ = false;  ///< static and placed anew: this step's overlap query looks around its triggers
  std::optional<Vec2> movePosition_;
  std::optional<float> moveAngle_;  ///< radians
  bool moving_ = false;             ///< a kinematic move ran this step: restore the velocity after
  b2Vec2 velocityBeforeMove_{0.0f, 0.0f};
  float angularBeforeMove_ = 0.0f;
};

}  // namespace engine
