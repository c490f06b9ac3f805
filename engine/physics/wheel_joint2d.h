#pragma once
// A wheel joint: holds a connected body (the wheel) on a sprung axis of this object's body and
// can drive it with a motor. Needs a Rigidbody2D on its own object.
//
// Motor speeds are in degrees per second: a positive speed turns the wheel clockwise relative to
// this body, so a car facing +x drives forward. The suspension spring is worked out from the two
// bodies' masses; before every step it is worked out again if one of them changed, so it stays
// right when a body changes type or mass.

#include <cstring>

#include <box2d/box2d.h>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

struct JointSuspension2D {
  float dampingRatio = 0.7f;  ///< 0 = no damping, 1 = critical
  float frequency = 2.0f;     ///< spring frequency in hertz; 0 holds the wheel rigidly
  float angle = 90.0f;        ///< world direction the wheel moves along, in degrees
};

struct JointMotor2D {
  float motorSpeed = 0.0f;         ///< degrees per second
  float maxMotorTorque = 10000.0f;
};

class WheelJoint2D final : public Component {
 public:
  ~WheelJoint2D() override;

  Rigidbody2D* connectedBody() const;
  void SetConnectedBody(Rigidbody2D* body);
  /// Where the wheel is held, in this object's own space.
  Vec2 anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);
  /// The same point in the connected object's own space; unless set, it is wherever the anchor
  /// lies when the joint is made.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vec2 anchor);
  const JointSuspension2D& suspension() const { return suspension_; }
  void SetSuspension(JointSuspension2D suspension);
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use);
  const JointMotor2D& motor() const { return motor_; }
  void SetMotor(JointMotor2D motor);
  /// The wheel's turning speed relative to this body, degrees per second (clockwise positive).
  float jointSpeed() const;

  /// Box2D's joint while one exists, else nullptr; read it, do not keep it.
  b2WheelJoint* box2dJoint() const { return joint_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  /// What the spring is worked out from: the two bodies' masses and the suspension's settings.
  struct Spring {
    float massA = 0.0f, massB = 0.0f, frequency = 0.0f, dampingRatio = 0.0f;
    /// Bit for bit: a spring worked out again from a -0 in place of a 0 could differ in a sign.
    bool SameAs(const Spring& other) const { return std::memcmp(this, &other, sizeof(Spring)) == 0; }
  };

  /// Makes the Box2D joint when both bodies exist; before each step also refreshes the spring
  /// when what it is worked out from changed.
  void Refresh();
  Spring SpringInputs() const;
  void CreateJoint();
  void DestroyJoint();
  void ApplyMotor();
  void ApplySpring();
  /// Box2D destroyed the joint with one of its bodies.
  void ForgetJoint() { joint_ = nullptr; }

  Handle<PhysicsWorld> world_;
  Handle<Rigidbody2D> connectedBody_;
  Vec2 anchor_{0.0f};
  Vec2 connectedAnchor_{0.0f};
  bool autoConnectedAnchor_ = true;
  JointSuspension2D suspension_;
  bool useMotor_ = false;
  JointMotor2D motor_;
  b2WheelJoint* joint_ = nullptr;
  Spring springApplied_;  ///< what the joint's spring was last worked out from
  bool registered_ = false;
};

}  // namespace engine
