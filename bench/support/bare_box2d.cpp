/*
 * Builds a second Box2D world from the current state of a running one, so that both can be stepped
 * from the same moment. Bodies are copied first, each with its fixtures and then its mass, and a
 * map from source to copy lets the joints be attached afterwards. The source is only read, and
 * contacts are not carried over: the copy makes its own when it is stepped.
 */
#include "bench/support/bare_box2d.h"

#include <map>

namespace bench {

std::unique_ptr<b2World> CloneBare(b2World& from) {
  auto to = std::make_unique<b2World>(from.GetGravity());
  // Keyed by source body, and filled for every body before the joint loop, so both lookups there
  // find a copy.
  std::map<b2Body*, b2Body*> copies;
  for (b2Body* body = from.GetBodyList(); body; body = body->GetNext()) {
    b2BodyDef def;
    def.type = body->GetType();
    def.position = body->GetPosition();
    def.angle = body->GetAngle();
    def.fixedRotation = body->IsFixedRotation();
    def.gravityScale = body->GetGravityScale();
    def.linearVelocity = body->GetLinearVelocity();
    def.angularVelocity = body->GetAngularVelocity();
    def.awake = body->IsAwake();
    def.enabled = body->IsEnabled();
    def.bullet = body->IsBullet();
    b2Body* copy = to->CreateBody(&def);
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      b2FixtureDef piece;
      // The shape is only borrowed here: CreateFixture clones it, so the two worlds share no
      // geometry.
      piece.shape = fixture->GetShape();
      piece.friction = fixture->GetFriction();
      piece.restitution = fixture->GetRestitution();
      piece.density = fixture->GetDensity();
      piece.isSensor = fixture->IsSensor();
      piece.filter = fixture->GetFilterData();
      copy->CreateFixture(&piece);
    }
    // This has to follow the fixtures, because creating one with a density makes Box2D recompute
    // the body's mass and would overwrite a mass or centre that was set explicitly.
    b2MassData mass;
    body->GetMassData(&mass);
    copy->SetMassData(&mass);
    copies[body] = copy;
  }
  for (b2Joint* joint = from.GetJointList(); joint; joint = joint->GetNext()) {
    if (joint->GetType() != e_wheelJoint) continue;  // the only kind the engine makes
    auto* wheel = static_cast<b2WheelJoint*>(joint);
    b2WheelJointDef def;
    def.bodyA = copies[wheel->GetBodyA()];
    def.bodyB = copies[wheel->GetBodyB()];
    def.localAnchorA = wheel->GetLocalAnchorA();
    def.localAnchorB = wheel->GetLocalAnchorB();
    def.localAxisA = wheel->GetLocalAxisA();
    def.enableMotor = wheel->IsMotorEnabled();
    def.motorSpeed = wheel->GetMotorSpeed();
    def.maxMotorTorque = wheel->GetMaxMotorTorque();
    def.stiffness = wheel->GetStiffness();
    def.damping = wheel->GetDamping();
    to->CreateJoint(&def);
  }
  return to;
}

}  // namespace bench
