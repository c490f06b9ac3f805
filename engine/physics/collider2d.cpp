#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

/// Wakes the body of every piece a query finds.
struct WakeOverlapping : b2QueryCallback {
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    return true;
  }
};

/// Box2D never looks at a pair where neither body is awake: new pieces wake their own body and
/// every sleeping body they reach, as a moving collider would. Without this, a line that has
/// been drawn long enough for it and a floating trigger zone to fall asleep grows through the
/// zone unseen.
void WakeWhatPiecesReach(std::span<b2Fixture* const> pieces) {
  for (b2Fixture* fixture : pieces) {
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      WakeOverlapping wake;
      fixture->GetBody()->GetWorld()->QueryAABB(&wake, fixture->GetAABB(child));
    }
  }
}

}  // namespace

Collider2D::~Collider2D() { Detach(); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return rigidbody_.get(); }

void Collider2D::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  PhysicsWorld* world = world_.get();
  if (!world) return;
  for (b2Fixture* fixture : fixtures_) fixture->SetSensor(trigger);
  world->NoteOverlapsMayChange();
  if (trigger && body_) world->NoteTrigger(*this);
}

void Collider2D::SetMaterial(PhysicsMaterial2D material) {
  material_ = material;
  if (!world_) return;
  for (b2Fixture* fixture : fixtures_) {
    fixture->SetFriction(material.friction);
    fixture->SetRestitution(material.bounciness);
  }
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (!world_) return false;
  return std::any_of(fixtures_.begin(), fixtures_.end(),
                     [&](const b2Fixture* fixture) { return fixture->TestPoint(ToB2(worldPoint)); });
}

void Collider2D::ShapeChanged() {
  if (!body_) return;
  // The new pieces take over what the old ones touch: a pair that still touches does not begin again.
  if (PhysicsWorld* world = world_.get()) world->HoldPairsThroughRebuild(*this);
  DestroyFixtures();
  CreateFixtures(CollectShapes());
  WakeWhatPiecesReach(fixtures_);
}

bool Collider2D::AddPolygons(std::span<const ConvexPiece> polygons) {
  if (!body_) return false;
  const std::size_t before = fixtures_.size();
  CreateFixtures({{polygons.begin(), polygons.end()}, {}});
  WakeWhatPiecesReach(std::span(fixtures_).subspan(before));
  return true;
}

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Detach(); }
void Collider2D::OnDestroy() { Detach(); }

bool Collider2D::ShouldHaveShapes() const {
  return isActiveAndEnabled() && gameObject().activeInHierarchy() && !gameObject().isDestroying();
}

Rigidbody2D* Collider2D::FindRigidbody() const {
  for (const Object* at = &gameObject(); at; at = at->parent()) {
    Rigidbody2D* body = at->GetComponent<Rigidbody2D>();
    if (body && !body->removed_ && !at->isDestroying()) return body;
  }
  return nullptr;
}

Object& Collider2D::BodyObject() const {
  Rigidbody2D* body = rigidbody_.get();
  return body ? body->gameObject() : gameObject();
}

void Collider2D::Attach() {
  if (body_ || !ShouldHaveShapes()) return;
  PhysicsWorld* world = services().Find<PhysicsWorld>();
  if (!world) return;
  world_ = Handle<PhysicsWorld>(world);
  Rigidbody2D* body = FindRigidbody();
  rigidbody_ = Handle<Rigidbody2D>(body);
  onStaticBody_ = body == nullptr;
  body_ = body ? body->EnsureBody() : world->AcquireStaticBody(gameObject());
  if (!body_) return;
  gameObject().AddPlacementWatch();  // moves of the object are noted for the next refresh
  world->Register(*this);
  world->Follow(*this);
  CreateFixtures(CollectShapes());
}

void Collider2D::Detach() {
  if (!body_) return;
  DestroyFixtures();
  PhysicsWorld* world = world_.get();
  if (world) {
    world->ReleaseHeldPairs(*this);
    world->Unfollow(*this);
  }
  gameObject().RemovePlacementWatch();
  if (world && onStaticBody_) world->ReleaseStaticBody(gameObject());
  body_ = nullptr;
  onStaticBody_ = false;
  if (Rigidbody2D* body = rigidbody_.get()) body->ApplyMass();
  rigidbody_.reset();
}

void Collider2D::CreateFixtures(const Shapes& shapes) {
  PhysicsWorld* world = world_.get();
  if (!world || !body_) return;
  layer_ = gameObject().layer();
  filterLayer_ = ValidLayer();
  frame_ = ToBodySpace(gameObject(), PoseOf(BodyObject()));
  frameScale_ = ScaleThatShapesThePieces();
  world->NoteOverlapsMayChange();
  const auto make = [&](const b2Shape& shape) {
    const b2FixtureDef def = FixtureDef(shape, world->FilterFor(filterLayer_));
    fixtures_.push_back(body_->CreateFixture(&def));
  };
  for (const ConvexPiece& piece : shapes.polygons) {
    std::vector<Vec2> vertices;
    for (Vec2 v : piece.vertices) vertices.push_back(frame_.Apply(v + offset_));
    b2PolygonShape polygon;
    if (MakeBox2DPolygon(vertices, polygon)) make(polygon);
  }
  const Vec3 scale = gameObject().transform().lossyScale();
  const float radiusScale = std::max(std::abs(scale.x), std::abs(scale.y));
  for (const Circle& circle : shapes.circles) {
    b2CircleShape shape;
    shape.m_p = ToB2(frame_.Apply(circle.center + offset_));
    shape.m_radius = circle.radius * radiusScale;
    if (shape.m_radius > b2_linearSlop) make(shape);
  }
  if (Rigidbody2D* body = rigidbody_.get()) body->ApplyMass();
}

void Collider2D::DestroyFixtures() {
  if (PhysicsWorld* world = world_.get(); world && body_) {
    for (b2Fixture* fixture : fixtures_) body_->DestroyFixture(fixture);
    if (!fixtures_.empty()) world->NoteOverlapsMayChange();
  }
  fixtures_.clear();
}

int Collider2D::ValidLayer() const {
  const int layer = gameObject().layer();
  if (layer >= 0 && layer < PhysicsWorld::kLayerCount) return layer;
  Log::Error("Collider2D on '" + gameObject().name() + "': layer " + std::to_string(layer) + " is outside 0.." +
             std::to_string(PhysicsWorld::kLayerCount - 1) + "; it collides as layer 0");
  return 0;
}

b2FixtureDef Collider2D::FixtureDef(const b2Shape& shape, const b2Filter& filter) const {
  b2FixtureDef def;
  def.filter = filter;
  def.shape = &shape;
  def.density = 1.0f;  // the body's mass is set whole; density only shapes its inertia
  def.friction = material_.friction;
  def.restitution = material_.bounciness;
  def.isSensor = isTrigger_;
  def.userData.pointer = PackId(trackedId());
  return def;
}

void Collider2D::Refresh() {
  refreshDue_ = false;
  if (!body_) return;
  if (!onStaticBody_ && !gameObject().IsUnder(BodyObject())) {  // moved out from under its body
    Detach();
    Attach();
    return;
  }
  const std::optional<Vec2> scale = ScaleThatShapesThePieces();
  const bool sameScale = scale && frameScale_ && std::memcmp(&*scale, &*frameScale_, sizeof(Vec2)) == 0;
  if (!sameScale) {
    const BodyAffine2 frame = ToBodySpace(gameObject(), PoseOf(BodyObject()));
    if (!frame.NearlyEquals(frame_)) {
      ShapeChanged();
      return;
    }
    frameScale_ = scale;
  }
  if (gameObject().layer() != layer_) {
    layer_ = gameObject().layer();
    filterLayer_ = ValidLayer();
    if (PhysicsWorld* world = world_.get()) {
      for (b2Fixture* fixture : fixtures_) fixture->SetFilterData(world->FilterFor(filterLayer_));
      world->NoteOverlapsMayChange();
    }
  }
}

std::optional<Vec2> Collider2D::ScaleThatShapesThePieces() const {
  // On its body's own object, with every turn from it up about z alone and every scale above it
  // the same in x and y (so that nothing shears it), the object's world map is a turn about z
  // times its world scale, and the body takes that turn: the pieces sit on the body as the scale
  // alone says, wherever the object goes and however it turns.
  if (&BodyObject() != &gameObject()) return std::nullopt;
  for (const Object* at = &gameObject(); at; at = at->parent()) {
    const Transform& placement = at->transform();
    const Quat turn = placement.localRotation();
    if (turn.x != 0.0f || turn.y != 0.0f) return std::nullopt;
    const Vec3 scale = placement.localScale();
    if (at != &gameObject() && scale.x != scale.y) return std::nullopt;
  }
  const Vec3 scale = transform().lossyScale();
  return Vec2(scale.x, scale.y);
}

void Collider2D::ForgetFixture(b2Fixture* fixture) {
  std::erase(fixtures_, fixture);
  if (PhysicsWorld* world = world_.get()) world->NoteOverlapsMayChange();
}

}  // namespace engine
