/*
 * Binds a component to one Box2D body and carries settings and poses between them. Setters store
 * their value and pass it on when a body exists; EnsureBody builds a body from the stored values.
 * Around a step, PushPose sends a moved transform and pending moves to Box2D, and PullPose writes
 * the result back. `pose_`, the pose last exchanged, lets both tell a new pose from one already
 * known. Changes to shapes, type or rotation freezing must be followed by ApplyMass, since Box2D
 * then works out its own mass.
 */
#include "engine/physics/rigidbody2d.h"

#include <cmath>
#include <cstring>

#include "engine/object/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

b2BodyType BodyTypeOf(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

float Radians(float degrees) { return glm::radians(degrees); }
float Degrees(float radians) { return glm::degrees(radians); }

}  // namespace

Rigidbody2D::~Rigidbody2D() { DestroyBody(); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(BodyTypeOf(type));
  if (PhysicsWorld* world = world_.get()) world->NoteTypeChange(*this);
  // SetType makes Box2D recompute the mass from the fixtures' densities, so the chosen mass is put
  // back afterwards.
  ApplyMass();
  body_->SetAwake(true);
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = mass;
  ApplyMass();
}

Vec2 Rigidbody2D::centerOfMass() const {
  if (body_) return FromB2(body_->GetLocalCenter());
  return centerOfMass_.value_or(Vec2(0.0f));
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
  centerOfMass_ = local;
  ApplyMass();
}

void Rigidbody2D::ResetCenterOfMass() {
  centerOfMass_.reset();
  ApplyMass();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
  ApplyMass();  // Box2D resets the mass data when the rotation constraint changes
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  ApplyEnabled();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return Degrees(body_ ? body_->GetAngularVelocity() : angularVelocity_);
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = Radians(degreesPerSecond);
  if (body_) body_->SetAngularVelocity(angularVelocity_);
}

Vec2 Rigidbody2D::position() const { return body_ ? FromB2(body_->GetPosition()) : PoseOf(gameObject()).position; }

float Rigidbody2D::rotation() const { return Degrees(body_ ? body_->GetAngle() : PoseOf(gameObject()).angle); }

void Rigidbody2D::AddForce(Vec2 force) {
  if (body_) body_->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
  if (body_) body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
  movePosition_ = position;
  pushDue_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
  moveAngle_ = Radians(degrees);
  pushDue_ = true;
}

void Rigidbody2D::OnEnable() {
  EnsureBody();
  ApplyEnabled();
  ReattachColliders();
}

void Rigidbody2D::OnDisable() { ApplyEnabled(); }

void Rigidbody2D::OnDestroy() {
  // Set before the colliders attach again below, so that EnsureBody cannot make a new body for a
  // component on its way out.
  removed_ = true;
  // Colliders left behind (this component alone is removed) move to another body or go static.
  std::vector<Handle<Collider2D>> moving;
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>(true)) {
    // Colliders under a deeper body are also found by the search; comparing bodies leaves those
    // alone. Detaching comes before DestroyBody because Box2D destroys a body's fixtures along
    // with it.
    if (collider->body_ && collider->body_ == body_) {
      collider->Detach();
      moving.emplace_back(collider);
    }
  }
  DestroyBody();
  for (const auto& handle : moving) {
    if (Collider2D* collider = handle.get()) collider->Attach();
  }
}

b2Body* Rigidbody2D::EnsureBody() {
  // Returns nullptr once removed, and also when there is no world yet, so callers must check the
  // result.
  if (body_ || removed_) return body_;
  PhysicsWorld* world = services().Find<PhysicsWorld>();
  if (!world) return nullptr;
  world_ = Handle<PhysicsWorld>(world);
  pose_ = PoseOf(gameObject());
  b2BodyDef def;
  def.type = BodyTypeOf(type_);
  def.position = ToB2(pose_.position);
  def.angle = pose_.angle;
  def.linearVelocity = ToB2(velocity_);
  def.angularVelocity = angularVelocity_;
  def.fixedRotation = freezeRotation_;
  def.gravityScale = gravityScale_;
  def.enabled = simulated_ && enabled() && gameObject().activeInHierarchy();
  def.userData.pointer = PackId(trackedId());
  body_ = world->world_.CreateBody(&def);
  sleepTimerAtZero_ = true;
  rest_ = {};
  // Paired with RemovePlacementWatch in DestroyBody, once for each body made.
  gameObject().AddPlacementWatch();  // moves of the object are noted for the next push
  pushDue_ = true;
  world->Register(*this);
  world->Follow(*this);
  ApplyMass();
  return body_;
}

void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  // The body belongs to the world, so when the world is gone only the pointer is cleared.
  // Otherwise the velocities are read before the body is destroyed, and a body made later starts
  // with them.
  if (PhysicsWorld* world = world_.get()) {
    velocity_ = FromB2(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity();
    world->world_.DestroyBody(body_);  // its joints say goodbye to their components
    world->NoteOverlapsMayChange();
    world->Unfollow(*this);
  }
  gameObject().RemovePlacementWatch();
  body_ = nullptr;
}

void Rigidbody2D::ApplyMass() {
  // Box2D takes mass data for dynamic bodies only. SetBodyType calls here again when the body
  // becomes dynamic.
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // The shapes' own mass (density 1) gives the centroid and the shape of the inertia; the
  // body's mass is set, whatever the area.
  float area = 0.0f, inertia = 0.0f;
  b2Vec2 centroid(0.0f, 0.0f);
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2MassData piece;
    fixture->GetMassData(&piece);
    area += piece.mass;
    centroid += piece.mass * piece.center;
    inertia += piece.I;
  }
  b2MassData data;
  data.mass = mass_;
  data.center = area > 0.0f ? (1.0f / area) * centroid : b2Vec2(0.0f, 0.0f);
  // Fixture inertia is about the body's origin, so the centroid's share is taken off before
  // scaling to the set mass. A 2 by 2 box centred at (3, 0) has area 4 and inertia 38.67: (38.67 -
  // 36) / 4 = 0.67 for mass 1. Box2D wants it about the origin again, so 9 is added back below,
  // giving 9.67.
  const float centralInertia = area > 0.0f ? (inertia - area * b2Dot(data.center, data.center)) * (mass_ / area) : 0.0f;
  // Replaced only after the central inertia is known, which is taken about the shapes' centroid;
  // the inertia handed over is then shifted to the chosen centre.
  if (centerOfMass_) data.center = ToB2(*centerOfMass_);
  // Without shapes there is no inertia of its own to move to the centre: Box2D demands a
  // positive central inertia whenever the inertia it is given is positive.
  data.I = centralInertia > 0.0f ? centralInertia + mass_ * b2Dot(data.center, data.center) : 0.0f;
  body_->SetMassData(&data);
}

void Rigidbody2D::ApplyEnabled() {
  if (!body_) return;
  const bool enabled = simulated_ && isActiveAndEnabled() && gameObject().activeInHierarchy();
  // Toggling a Box2D body removes or creates its broad-phase proxies and drops its contacts, so an
  // unchanged state is left alone.
  if (enabled == body_->IsEnabled()) return;
  body_->SetEnabled(enabled);
  if (PhysicsWorld* world = world_.get()) world->NoteOverlapsMayChange();
}

bool Rigidbody2D::PushPose(float seconds) {
  if (!body_ || !body_->IsEnabled()) return false;
  pushDue_ = false;
  pullIsIdle_ = false;
  const Pose2D pose = PoseOf(gameObject());
  // Compared with the last exchanged pose, so what PullPose itself wrote is not taken for a move
  // by the game.
  const bool placed = !pose.NearlyEquals(pose_);
  if (placed) {
    pose_ = pose;
    body_->SetTransform(ToB2(pose.position), pose.angle);
    body_->SetAwake(true);  // the overlap queries see the new pose for themselves
  }
  if (!movePosition_ && !moveAngle_) return placed;
  // Saved before the move's velocities overwrite them; PullPose puts them back after the step, so
  // the move leaves no lasting speed.
  velocityBeforeMove_ = body_->GetLinearVelocity();
  angularBeforeMove_ = body_->GetAngularVelocity();
  // The speed that covers the distance in one step: from x = 2 to x = 3 in 0.02 seconds is 50
  // units per second.
  if (movePosition_) body_->SetLinearVelocity(ToB2((*movePosition_ - pose_.position) / seconds));
  // The remainder picks the shorter way round: from 170 to -170 degrees the difference of -340
  // becomes 20.
  if (moveAngle_) body_->SetAngularVelocity(std::remainder(*moveAngle_ - pose_.angle, 2.0f * glm::pi<float>()) / seconds);
  movePosition_.reset();
  moveAngle_.reset();
  moving_ = true;
  return placed;
}

void Rigidbody2D::PullPose() {
  const Pose2D simulated{FromB2(body_->GetPosition()), body_->GetAngle()};
  Transform& transform = gameObject().transform();
  // Placed as SetPosition would place it, but a body Box2D left where it was is not written
  // again: the write would change no bit and only make the watchers look at it next step.
  const Vec3 target(simulated.position, transform.position().z);
  const Transform* up = transform.parent();
  const Vec3 local = up ? up->InverseTransformPoint(target) : target;
  const Vec3 held = transform.localPosition();
  // Compares bits, not values, so even a change from 0.0 to -0.0 is written.
  const bool moves = std::memcmp(&local, &held, sizeof(Vec3)) != 0;
  if (moves) transform.SetLocalPosition(local);
  const bool turns = simulated.angle != pose_.angle;
  // Only the change in angle is applied, as a world turn about z in front of the present rotation,
  // so a tilt about another axis survives. It needs the old `pose_`, which is replaced just after.
  if (turns) transform.SetRotation(RotationZ(Degrees(simulated.angle - pose_.angle)) * transform.rotation());
  pose_ = simulated;
  pullIsIdle_ = !moves && !turns;
  if (moving_) {
    body_->SetLinearVelocity(velocityBeforeMove_);
    body_->SetAngularVelocity(angularBeforeMove_);
    moving_ = false;
  }
}

bool Rigidbody2D::PullIsDue() const {
  // A finished kinematic move needs its pull even if the pose stayed put, because the pull
  // restores the velocities.
  if (!pullIsIdle_ || moving_) return true;
  const b2Vec2& position = body_->GetPosition();
  const float angle = body_->GetAngle();
  return std::memcmp(&position.x, &pose_.position.x, sizeof(float)) != 0 ||
         std::memcmp(&position.y, &pose_.position.y, sizeof(float)) != 0 ||
         std::memcmp(&angle, &pose_.angle, sizeof(float)) != 0;
}

void Rigidbody2D::ReattachColliders() {
  for (Collider2D* collider : gameObject().GetComponentsInChildren<Collider2D>()) {
    // Only colliders already on a body are moved, and only when the search for their rigidbody now
    // gives another answer than the one they hold. That happens when this component is enabled
    // between a collider and a body further up.
    if (collider->body_ && collider->FindRigidbody() != collider->attachedRigidbody()) {
      collider->Detach();
      collider->Attach();
    }
  }
}

}  // namespace engine
