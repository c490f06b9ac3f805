/*
 * Holds a Box2D wheel joint between this object's body, as body A, and the connected body, as body
 * B. Changes to the connection or anchors destroy the joint and build it anew, while spring and
 * motor settings are applied to the live one. CreateJoint gives up quietly while a body is
 * missing, and Refresh tries again and also reapplies the spring when its inputs have changed.
 */
#include "engine/physics/wheel_joint2d.h"

#include <cmath>

#include "engine/object/object.h"
#include "engine/physics/box2d_conversions.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

/// The Box2D frame of a body placed where `object`'s transform puts it.
b2Transform FrameOf(const Object& object) {
  const Pose2D pose = PoseOf(object);
  return {ToB2(pose.position), b2Rot(pose.angle)};
}

}  // namespace

WheelJoint2D::~WheelJoint2D() { DestroyJoint(); }

Rigidbody2D* WheelJoint2D::connectedBody() const { return connectedBody_.get(); }

void WheelJoint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_ = Handle<Rigidbody2D>(body);
  DestroyJoint();
  if (isActiveAndEnabled()) CreateJoint();
}

void WheelJoint2D::SetAnchor(Vec2 anchor) {
  anchor_ = anchor;
  DestroyJoint();
  if (isActiveAndEnabled()) CreateJoint();
}

void WheelJoint2D::SetConnectedAnchor(Vec2 anchor) {
  connectedAnchor_ = anchor;
  // An anchor given by hand ends the automatic one, which CreateJoint would otherwise write over
  // it.
  autoConnectedAnchor_ = false;
  DestroyJoint();
  if (isActiveAndEnabled()) CreateJoint();
}

void WheelJoint2D::SetSuspension(JointSuspension2D suspension) {
  suspension_ = suspension;
  ApplySpring();
}

void WheelJoint2D::SetUseMotor(bool use) {
  useMotor_ = use;
  ApplyMotor();
}

void WheelJoint2D::SetMotor(JointMotor2D motor) {
  motor_ = motor;
  ApplyMotor();
}

// The sign is turned here and wherever the motor speed is handed over, so both read in the same
// sense: a motorSpeed of 90 reaches Box2D as about -1.57 radians per second.
float WheelJoint2D::jointSpeed() const { return joint_ ? -glm::degrees(joint_->GetJointAngularSpeed()) : 0.0f; }

void WheelJoint2D::OnEnable() { CreateJoint(); }
void WheelJoint2D::OnDisable() { DestroyJoint(); }
void WheelJoint2D::OnDestroy() { DestroyJoint(); }

void WheelJoint2D::Refresh() {
  if (!isActiveAndEnabled()) return;
  if (!joint_) CreateJoint();
  // Stiffness is worked out from both bodies' masses, so a mass changed after the joint was made
  // calls for new values even if the suspension settings are the same.
  if (joint_ && !SpringInputs().SameAs(springApplied_)) ApplySpring();
}

WheelJoint2D::Spring WheelJoint2D::SpringInputs() const {
  // Reads through `joint_`, so callers must have checked that it exists.
  return {joint_->GetBodyA()->GetMass(), joint_->GetBodyB()->GetMass(), suspension_.frequency, suspension_.dampingRatio};
}

void WheelJoint2D::CreateJoint() {
  if (joint_) return;
  PhysicsWorld* world = services().Find<PhysicsWorld>();
  Rigidbody2D* own = GetComponent<Rigidbody2D>();
  Rigidbody2D* wheel = connectedBody_.get();
  if (!world) return;
  world_ = Handle<PhysicsWorld>(world);
  // Done before the checks for missing bodies, so that an incomplete joint is registered too, and
  // only once however often creation is tried.
  if (!registered_) {
    world->Register(*this);  // retried before each step while a body is missing
    registered_ = true;
  }
  if (!own || !wheel || own == wheel) return;
  b2Body* chassis = own->EnsureBody();
  b2Body* rim = wheel->EnsureBody();
  if (!chassis || !rim) return;

  const Vec3 worldAnchor = transform().TransformPoint(Vec3(anchor_, 0.0f));
  const Vec3 worldConnected = autoConnectedAnchor_ ? worldAnchor
                                                   : wheel->transform().TransformPoint(Vec3(connectedAnchor_, 0.0f));
  if (autoConnectedAnchor_) {
    // The automatic anchor is worked out anew at each creation, from where the wheel stands at
    // that moment.
    const Vec3 local = wheel->transform().InverseTransformPoint(worldAnchor);
    connectedAnchor_ = {local.x, local.y};
  }
  const float angle = glm::radians(suspension_.angle);
  // The anchors are taken in the frames the objects' transforms give, not Box2D's: a body that
  // was disabled while its object moved (a hidden car put elsewhere) has a stale Box2D pose
  // until the next step catches it up.
  const b2Transform chassisFrame = FrameOf(own->gameObject());
  const b2Transform rimFrame = FrameOf(wheel->gameObject());
  b2WheelJointDef def;
  def.bodyA = chassis;
  def.bodyB = rim;
  // b2MulT undoes the frame's translation and rotation, taking the world point into the body's
  // local space. Scale is already contained in the world point, as a Box2D frame has none.
  def.localAnchorA = b2MulT(chassisFrame, b2Vec2(worldAnchor.x, worldAnchor.y));
  def.localAnchorB = b2MulT(rimFrame, b2Vec2(worldConnected.x, worldConnected.y));
  // The angle is a world direction at creation: 90 degrees is straight up, and with the chassis
  // turned by 30 degrees it is stored as 60 in the chassis frame, turning with it from then on.
  def.localAxisA = b2MulT(chassisFrame.q, b2Vec2(std::cos(angle), std::sin(angle)));
  def.enableMotor = useMotor_;
  def.motorSpeed = -glm::radians(motor_.motorSpeed);
  def.maxMotorTorque = motor_.maxMotorTorque;
  def.userData.pointer = PackId(trackedId());
  joint_ = static_cast<b2WheelJoint*>(world->world_.CreateJoint(&def));
  ApplySpring();
}

void WheelJoint2D::DestroyJoint() {
  if (!joint_) return;
  if (PhysicsWorld* world = world_.get()) world->world_.DestroyJoint(joint_);
  joint_ = nullptr;
}

void WheelJoint2D::ApplyMotor() {
  if (!joint_) return;
  joint_->EnableMotor(useMotor_);
  joint_->SetMotorSpeed(-glm::radians(motor_.motorSpeed));
  joint_->SetMaxMotorTorque(motor_.maxMotorTorque);
  // Sleeping bodies are not solved, so a new motor setting would have no effect until something
  // else woke them.
  joint_->GetBodyA()->SetAwake(true);
  joint_->GetBodyB()->SetAwake(true);
}

void WheelJoint2D::ApplySpring() {
  if (!joint_) return;
  springApplied_ = SpringInputs();
  float stiffness = 0.0f, damping = 0.0f;
  if (suspension_.frequency > 0.0f) {
    b2LinearStiffness(stiffness, damping, suspension_.frequency, suspension_.dampingRatio, joint_->GetBodyA(),
                      joint_->GetBodyB());
  }
  joint_->SetStiffness(stiffness);
  joint_->SetDamping(damping);
  joint_->SetLimits(0.0f, 0.0f);
  // Without a frequency there is no spring, and the limits of 0 to 0 hold the wheel at its anchor
  // along the axis. With one, the limit is off and the spring carries the wheel.
  joint_->EnableLimit(suspension_.frequency <= 0.0f);
}

}  // namespace engine
