#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/piece_overlap.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"

namespace engine {
namespace {

std::uint64_t Key(TrackedId id) { return PackId(id); }

TrackedId IdOf(const b2Fixture& fixture) {
  return UnpackId(const_cast<b2Fixture&>(fixture).GetUserData().pointer);  // Box2D reads it non-const only
}

Collider2D* ColliderOf(const b2Fixture& fixture) {
  return dynamic_cast<Collider2D*>(Tracked::Resolve(IdOf(fixture)));
}

bool FiltersMeet(const b2Fixture& a, const b2Fixture& b) {
  const b2Filter& fa = a.GetFilterData();
  const b2Filter& fb = b.GetFilterData();
  return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
}

/// Adds the pair of the two pieces' colliders (smaller packed id first) to `found` when the
/// pieces' layers meet and their shapes overlap, tested from `own`'s side.
void NoteIfOverlapping(const b2Fixture& own, const b2Fixture& other,
                       std::vector<std::pair<std::uint64_t, std::uint64_t>>& found) {
  if (!FiltersMeet(own, other)) return;
  if (!PiecesOverlap(*own.GetShape(), own.GetBody()->GetTransform(), *other.GetShape(), other.GetBody()->GetTransform())) {
    return;
  }
  const std::uint64_t a = Key(IdOf(own)), b = Key(IdOf(other));
  if (a != b) found.push_back(a < b ? std::pair{a, b} : std::pair{b, a});
}

/// The broad phase's proxy for one child of a fixture's shape. Box2D hands out only the proxy's
/// box, which is the first member of the proxy's record.
int32 ProxyIdOf(const b2Fixture& fixture, int child) {
  static_assert(std::is_standard_layout_v<b2FixtureProxy> && offsetof(b2FixtureProxy, aabb) == 0);
  return reinterpret_cast<const b2FixtureProxy*>(&fixture.GetAABB(child))->proxyId;
}

template <class T>
void SortUnique(std::vector<T>& items) {
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
}

template <class T>
void DropStale(std::vector<Handle<T>>& handles) {
  std::erase_if(handles, [](const Handle<T>& handle) { return !handle; });
}

/// Calls `visit` with each live target (found by `targetOf`) and its item, in order, and drops
/// the items whose targets are gone, in one walk. `visit` must not add to the list.
template <class Item, class TargetOf, class Visit>
void VisitLive(std::vector<Item>& items, TargetOf&& targetOf, Visit&& visit) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* target = targetOf(items[i]);
    if (!target) continue;
    if (kept != i) items[kept] = std::move(items[i]);
    visit(*target, items[kept]);
    ++kept;
  }
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
}
template <class T, class Visit>
void VisitLive(std::vector<Handle<T>>& handles, Visit&& visit) {
  VisitLive(handles, [](const Handle<T>& handle) { return handle.get(); }, [&](T& target, const Handle<T>&) { visit(target); });
}

}  // namespace

/// Box2D's callbacks, forwarded; they only record.
class PhysicsWorld::Listener final : public b2ContactListener, public b2DestructionListener {
 public:
  explicit Listener(PhysicsWorld& world) : world_(world) {}
  void BeginContact(b2Contact* contact) override { world_.ContactBegan(*contact); }
  void EndContact(b2Contact* contact) override { world_.ContactEnded(*contact); }
  void SayGoodbye(b2Joint* joint) override {
    if (auto* owner = dynamic_cast<WheelJoint2D*>(Tracked::Resolve(UnpackId(joint->GetUserData().pointer)))) {
      owner->ForgetJoint();
    }
  }
  void SayGoodbye(b2Fixture* fixture) override {
    if (Collider2D* owner = ColliderOf(*fixture)) owner->ForgetFixture(fixture);
  }

 private:
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(PhysicsSettings settings)
    : settings_(settings), world_(ToB2(settings.gravity)), listener_(std::make_unique<Listener>(*this)) {
  masks_.fill(0xFFFF);
  world_.SetContactListener(listener_.get());
  world_.SetDestructionListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
  world_.SetContactListener(nullptr);
  world_.SetDestructionListener(nullptr);
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
  settings_.gravity = gravity;
  world_.SetGravity(ToB2(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    Log::Error("Physics2D.IgnoreLayerCollision: layers must be 0.." + std::to_string(kLayerCount - 1) + ", got " +
               std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  const auto set = [ignore](std::uint16_t& mask, int layer) {
    const auto bit = static_cast<std::uint16_t>(1u << layer);
    mask = ignore ? static_cast<std::uint16_t>(mask & ~bit) : static_cast<std::uint16_t>(mask | bit);
  };
  set(masks_[static_cast<std::size_t>(a)], b);
  set(masks_[static_cast<std::size_t>(b)], a);
  RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return (masks_[static_cast<std::size_t>(a)] & (1u << b)) == 0;
}

b2Filter PhysicsWorld::FilterFor(int layer) const {
  b2Filter filter;
  filter.categoryBits = static_cast<std::uint16_t>(1u << layer);
  filter.maskBits = masks_[static_cast<std::size_t>(layer)];
  return filter;
}

void PhysicsWorld::RefilterAll() {
  NoteOverlapsMayChange();
  DropStale(colliders_);
  for (const auto& handle : colliders_) {
    Collider2D* collider = handle.get();
    if (!collider) continue;
    for (b2Fixture* fixture : collider->fixtures_) fixture->SetFilterData(FilterFor(collider->filterLayer_));
  }
}

void PhysicsWorld::Follow(Rigidbody2D& body) { followers_[&body.gameObject()].bodies.emplace_back(body); }
void PhysicsWorld::Follow(Collider2D& collider) { followers_[&collider.gameObject()].colliders.emplace_back(collider); }

void PhysicsWorld::Unfollow(const Rigidbody2D& body) {
  const auto it = followers_.find(&body.gameObject());
  if (it == followers_.end()) return;
  std::erase_if(it->second.bodies, [&](const Handle<Rigidbody2D>& handle) { return !handle || handle.get() == &body; });
  if (it->second.bodies.empty() && it->second.colliders.empty()) followers_.erase(it);
}
void PhysicsWorld::Unfollow(const Collider2D& collider) {
  const auto it = followers_.find(&collider.gameObject());
  if (it == followers_.end()) return;
  std::erase_if(it->second.colliders,
                [&](const Handle<Collider2D>& handle) { return !handle || handle.get() == &collider; });
  if (it->second.bodies.empty() && it->second.colliders.empty()) followers_.erase(it);
}

void PhysicsWorld::Register(Rigidbody2D& body) {
  objects_ = &body.gameObject().scene().world();
  bodies_.emplace_back(body);
  movableKnown_ = false;
}
void PhysicsWorld::Register(Collider2D& collider) {
  objects_ = &collider.gameObject().scene().world();
  collider.refreshDue_ = true;
  ++registrations_;
  if (collider.firstRegistration_ == 0) collider.firstRegistration_ = registrations_;
  colliders_.emplace_back(collider);
  if (collider.isTrigger_) NoteTrigger(collider);
  if (!collider.onStaticBody_) bodyColliders_.push_back({Handle<Collider2D>(collider), registrations_});
  if (colliders_.size() >= 2 * collidersWhenCleaned_) {
    DropStale(colliders_);
    collidersWhenCleaned_ = std::max<std::size_t>(colliders_.size(), 16);
  }
}
void PhysicsWorld::Register(WheelJoint2D& joint) { joints_.emplace_back(joint); }

void PhysicsWorld::NoteTrigger(Collider2D& collider) {
  const Handle<Collider2D> handle(collider);
  const auto listed = [&](const ListedTrigger& entry) { return entry.collider == handle; };
  if (std::none_of(triggers_.begin(), triggers_.end(), listed)) triggers_.push_back({handle, {}});
}
void PhysicsWorld::NoteTypeChange(Rigidbody2D& body) {
  retyped_.emplace_back(body);
  movableKnown_ = false;
  NoteOverlapsMayChange();
}

void PhysicsWorld::HoldPairsThroughRebuild(const Collider2D& collider) {
  // Destroying the old pieces ends their contacts; the new pieces' contacts begin in the next
  // step. A sleeping body's contacts are not looked at at all, so both sides are woken.
  const std::uint64_t self = Key(collider.trackedId());
  for (b2ContactEdge* edge = collider.body_->GetContactList(); edge; edge = edge->next) {
    b2Contact& contact = *edge->contact;
    if (!contact.IsTouching()) continue;
    const std::uint64_t a = Key(IdOf(*contact.GetFixtureA())), b = Key(IdOf(*contact.GetFixtureB()));
    if (a != self && b != self) continue;
    const auto it = pairs_.find(a < b ? PairKey{a, b} : PairKey{b, a});
    if (it == pairs_.end()) continue;
    it->second.rebuilding = true;
    NoteOverlapsMayChange();
    collider.body_->SetAwake(true);
    edge->other->SetAwake(true);
  }
}

void PhysicsWorld::ReleaseHeldPairs(const Collider2D& collider) {
  const std::uint64_t self = Key(collider.trackedId());
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const bool ours = it->first.first == self || it->first.second == self;
    if (ours) it->second.rebuilding = false;
    it = ours && !it->second.touching() ? pairs_.erase(it) : std::next(it);
  }
}

b2Body* PhysicsWorld::AcquireStaticBody(Object& object) {
  StaticBody& entry = staticBodies_[Key(object.trackedId())];
  if (!entry.body) {
    entry.object = Handle<Object>(object);
    entry.pose = PoseOf(object);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(entry.pose.position);
    def.angle = entry.pose.angle;
    entry.body = world_.CreateBody(&def);
  }
  ++entry.colliders;
  return entry.body;
}

void PhysicsWorld::ReleaseStaticBody(Object& object) {
  const auto it = staticBodies_.find(Key(object.trackedId()));
  if (it == staticBodies_.end() || --it->second.colliders > 0) return;
  world_.DestroyBody(it->second.body);
  staticBodies_.erase(it);
}

void PhysicsWorld::Step(float seconds) {
  PushTransforms(seconds);
  RestStillBodies();
  world_.Step(seconds, settings_.velocityIterations, settings_.positionIterations);
  PullPoses(seconds);
  QueryKinematicTriggers();
  DeliverContacts();
}

void PhysicsWorld::PushTransforms(float seconds) {
  std::erase_if(bodyColliders_, [](const BodyColliderEntry& entry) { return !entry.collider; });
  const std::vector<Collider2D*> movedStatic = TakeMoved();
  const std::size_t listedBodies = bodies_.size();
  VisitLive(bodies_, [&](Rigidbody2D& body) {
    if (body.pushDue_ && body.PushPose(seconds) && body.body_->GetType() == b2_staticBody) {
      placedStatic_.push_back(&body);
    }
  });
  if (bodies_.size() != listedBodies) movableKnown_ = false;
  std::vector<std::pair<std::uint64_t, StaticBody*>> movedBodies;
  for (Collider2D* collider : movedStatic) {
    const std::uint64_t key = Key(collider->gameObject().trackedId());
    if (const auto it = staticBodies_.find(key); it != staticBodies_.end()) movedBodies.emplace_back(key, &it->second);
  }
  SortUnique(movedBodies);
  for (const auto& [key, entry] : movedBodies) {
    const Object* object = entry->object.get();
    if (!object) continue;
    const Pose2D pose = PoseOf(*object);
    if (pose.NearlyEquals(entry->pose)) continue;
    entry->pose = pose;
    entry->body->SetTransform(ToB2(pose.position), pose.angle);
    NoteOverlapsMayChange();
  }
  // Colliders refresh in the order they were first registered, the moved static ones among
  // those on bodies. Refreshing may rebuild pieces, which registers again at the end of the
  // list: those are not walked in this step.
  const std::size_t listed = bodyColliders_.size();
  auto nextStatic = movedStatic.begin();
  const auto refreshStaticUpTo = [&](std::uint64_t order) {
    for (; nextStatic != movedStatic.end() && (*nextStatic)->firstRegistration_ < order; ++nextStatic) {
      (*nextStatic)->Refresh();
    }
  };
  for (std::size_t i = 0; i < listed; ++i) {
    const BodyColliderEntry entry = bodyColliders_[i];
    Collider2D* collider = entry.collider.get();
    if (!collider) continue;
    refreshStaticUpTo(entry.registration);
    if (collider->refreshDue_) collider->Refresh();
  }
  refreshStaticUpTo(registrations_ + 1);
  VisitLive(joints_, [](WheelJoint2D& joint) { joint.Refresh(); });
}

std::vector<Collider2D*> PhysicsWorld::TakeMoved() {
  std::vector<Collider2D*> found;
  if (!objects_) return found;
  const auto collect = [this, &found](const auto& self, Object& object) -> void {
    if (object.placementWatches() == 0) return;  // no physics component below
    if (const auto it = followers_.find(&object); it != followers_.end()) {
      for (const auto& handle : it->second.bodies) {
        if (Rigidbody2D* body = handle.get()) body->pushDue_ = true;
      }
      for (const auto& handle : it->second.colliders) {
        Collider2D* collider = handle.get();
        if (!collider) continue;
        collider->refreshDue_ = true;
        if (collider->onStaticBody_) found.push_back(collider);
      }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) self(self, object.child(i));
  };
  for (const auto& handle : objects_->TakeMovedObjects()) {
    if (Object* object = handle.get()) collect(collect, *object);
  }
  std::sort(found.begin(), found.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->firstRegistration_ < b->firstRegistration_; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

void PhysicsWorld::RestStillBodies() {
  // Asleep, such a body differs from awake only where another body would look at it: its
  // contacts (it has none; new ones come from new pieces, which wake both sides they reach, or
  // from an awake body moving up, which wakes it on touching), the islands (it touches and
  // holds nothing) and its sleep timer, which only matters once it shares an island: that
  // begins with a touch, which starts the timer again anyway. It is rested only while Box2D's
  // timer is known to stand at zero, so that the world's count is Box2D's.
  if (!world_.GetAllowSleeping()) return;
  for (const auto& handle : MovableBodies()) {
    Rigidbody2D* body = handle.get();
    if (!body || !body->body_ || !body->body_->IsAwake()) continue;
    b2Body& still = *body->body_;
    body->rest_ = {};  // woken: every wake starts Box2D's timer again
    if (!body->sleepTimerAtZero_ || body->moving_ || still.GetType() != b2_kinematicBody || !still.IsEnabled()) continue;
    if (!still.IsSleepingAllowed() || still.GetContactList() || still.GetJointList()) continue;
    const b2Vec2& velocity = still.GetLinearVelocity();
    if (velocity.x != 0.0f || velocity.y != 0.0f || still.GetAngularVelocity() != 0.0f) continue;
    still.SetAwake(false);
    body->rest_ = {true, true, 0.0f};
  }
}

void PhysicsWorld::PullPoses(float seconds) {
  // Parents first: writing a parent's pose moves its children's transforms too. Ties keep the
  // order the bodies were listed in.
  std::vector<Pull>& pulls = pulls_;
  pulls.clear();
  const std::vector<Handle<Rigidbody2D>>& movable = MovableBodies();
  for (std::size_t i = 0; i < movable.size(); ++i) {
    Rigidbody2D* body = movable[i].get();
    if (!body || !body->body_) continue;
    const b2Body& stepped = *body->body_;
    Rigidbody2D::Rest& rest = body->rest_;
    if (rest.resting && stepped.IsAwake()) rest = {};  // woken in the step
    if (rest.wouldBeAwake && stepped.IsEnabled()) {
      rest.sleepTime += seconds;  // alone in its island and still, as Box2D counts it
      rest.wouldBeAwake = rest.sleepTime < b2_timeToSleep;
    }
    body->sleepTimerAtZero_ = !stepped.IsAwake() || (body->sleepTimerAtZero_ && !stepped.IsEnabled());
    if (!stepped.IsEnabled() || !(stepped.IsAwake() || rest.wouldBeAwake)) continue;
    if (!body->PullIsDue()) continue;
    int depth = 0;
    for (const Object* at = body->gameObject().parent(); at; at = at->parent()) ++depth;
    pulls.push_back({depth, i, body});
  }
  std::sort(pulls.begin(), pulls.end(), [](const Pull& a, const Pull& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.listed < b.listed;
  });
  for (const Pull& pull : pulls) pull.body->PullPose();
}

const PhysicsWorld::BodyMoves& PhysicsWorld::TakeBodyMoves(bool placed) {
  BodyMoves& moves = bodyMoves_;
  moves.any = moves.unplaced = false;
  moves.reaches.clear();
  // A static body moves only when pushed; where it reaches is never needed (see BodyMoves).
  for (Rigidbody2D* body : placedStatic_) {
    body->transformSeenByOverlaps_ = body->body_->GetTransform();
    body->reachSeenByOverlaps_.reset();
    body->placedForOverlaps_ = placed;
    moves.any = true;
  }
  for (const auto& handle : MovableBodies()) {
    Rigidbody2D* body = handle.get();
    if (!body || !body->body_ || body->body_->GetType() != b2_kinematicBody) continue;
    if (!placed) body->reachSeenByOverlaps_.reset();
    const b2Transform& now = body->body_->GetTransform();
    b2Transform& seen = body->transformSeenByOverlaps_;
    if (now.p.x == seen.p.x && now.p.y == seen.p.y && now.q.s == seen.q.s && now.q.c == seen.q.c) continue;
    seen = now;
    moves.any = true;
    if (!placed) continue;
    // Each piece's box covers the whole of the step's sweep; a little slop on top covers the
    // overlap test's own tolerance. A body without pieces in the world (none, or disabled)
    // reaches nothing: an empty box, lower above upper, meets no other.
    const b2Vec2 slop(b2_linearSlop, b2_linearSlop);
    b2AABB reach{b2Vec2(b2_maxFloat, b2_maxFloat), b2Vec2(-b2_maxFloat, -b2_maxFloat)};
    if (body->body_->IsEnabled()) {
      for (const b2Fixture* fixture = body->body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2AABB& box = fixture->GetAABB(0);
        reach.Combine(b2AABB{box.lowerBound - slop, box.upperBound + slop});
      }
    }
    if (body->reachSeenByOverlaps_) {
      moves.reaches.push_back(*body->reachSeenByOverlaps_);
      moves.reaches.push_back(reach);
    } else {
      moves.unplaced = true;
    }
    body->reachSeenByOverlaps_ = reach;
  }
  return moves;
}

void PhysicsWorld::QueryKinematicTriggers() {
  // Box2D makes no contact unless one body is dynamic; a kinematic body's triggers (or a
  // kinematic body meeting a trigger) are found here instead. Two static bodies never begin:
  // scenery that never moves stays quiet.
  //
  // What the queries find depends only on the pieces, their filters and their bodies' types,
  // states and poses; when none of those changed they would find what they found last time,
  // which is already recorded (and no pair is held): there is nothing to do. When only rigid
  // bodies that are not dynamic moved, a trigger none of them came or went near finds what it
  // found (the kinematic bodies' own trigger pieces are looked around again all the same).
  const bool changed = std::exchange(overlapsMayHaveChanged_, false);
  if (changed) kinematicBodiesKnown_ = false;
  const BodyMoves& moves = TakeBodyMoves(!changed);
  if (!changed && !moves.any) return;  // no static body was placed either
  const bool everyTrigger = changed || moves.unplaced;
  std::vector<PairKey>& found = foundPairs_;  // sorted and made unique once all are in
  found.clear();
  // A piece's neighbours that are not on a dynamic body: every one for a trigger piece, or a
  // body whose type just changed; only the triggers for a solid piece.
  struct Around final : b2QueryCallback {
    const b2Fixture* own = nullptr;
    std::vector<PairKey>* found = nullptr;
    bool ReportFixture(b2Fixture* other) override {
      const b2Body* them = other->GetBody();
      if (them == own->GetBody() || them->GetType() == b2_dynamicBody) return true;
      if (!own->IsSensor() && !other->IsSensor()) return true;
      NoteIfOverlapping(*own, *other, *found);
      return true;
    }
  };
  Around around;
  around.found = &found;
  // When no query around a piece runs and every trigger looked around again finds what it found
  // before, what is found is what was found: the pairs stand as they are.
  bool foundChanged = everyTrigger;
  const auto queryBody = [&](const Rigidbody2D* body) {
    if (!body || !body->body_ || !body->body_->IsEnabled()) return;
    for (const b2Fixture* fixture = body->body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      around.own = fixture;
      world_.QueryAABB(&around, fixture->GetAABB(0));
      foundChanged = true;
    }
  };
  // The kinematic bodies' trigger pieces are those of the listed triggers on them: a long drawn
  // line's solid pieces are not walked to find none.
  const auto colliderOf = [](const ListedTrigger& entry) { return entry.collider.get(); };
  VisitLive(triggers_, colliderOf, [&](const Collider2D& trigger, const ListedTrigger&) {
    const b2Body* body = trigger.body_;
    if (!trigger.isTrigger_ || !body || body->GetType() != b2_kinematicBody || !body->IsEnabled()) return;
    for (const b2Fixture* fixture : trigger.fixtures_) {
      around.own = fixture;
      world_.QueryAABB(&around, fixture->GetAABB(0));
      foundChanged = true;
    }
  });
  for (const auto& handle : std::exchange(retyped_, {})) queryBody(handle.get());

  // The kinematic bodies' solid pieces are found from the triggers near them: however long a
  // drawn line grows, only its pieces near a trigger are looked at.
  struct NearTrigger final : b2QueryCallback {
    const b2Fixture* trigger = nullptr;
    std::vector<PairKey>* found = nullptr;
    bool ReportFixture(b2Fixture* piece) override {
      const b2Body* body = piece->GetBody();
      if (body->GetType() != b2_kinematicBody || piece->IsSensor() || body == trigger->GetBody()) return true;
      NoteIfOverlapping(*piece, *trigger, *found);
      return true;
    }
  };
  const auto nearAMove = [&moves](const Collider2D& trigger) {
    if (const Rigidbody2D* body = trigger.rigidbody_.get(); body && body->placedForOverlaps_) return true;
    return std::any_of(trigger.fixtures_.begin(), trigger.fixtures_.end(), [&](const b2Fixture* fixture) {
      return std::any_of(moves.reaches.begin(), moves.reaches.end(),
                         [&](const b2AABB& reach) { return b2TestOverlap(reach, fixture->GetAABB(0)); });
    });
  };
  NearTrigger near;
  const b2BroadPhase& broadPhase = world_.GetContactManager().m_broadPhase;
  for (ListedTrigger& entry : triggers_) {
    const Collider2D* trigger = entry.collider.get();
    const bool looks = trigger->isTrigger_ && trigger->body_ && trigger->body_->GetType() != b2_dynamicBody &&
                       trigger->body_->IsEnabled();
    if (looks && !everyTrigger && !nearAMove(*trigger)) continue;
    std::vector<PairKey>& before = foundBefore_;
    before.swap(entry.found);
    entry.found.clear();
    if (!looks) {
      foundChanged = foundChanged || !before.empty();
      continue;
    }
    near.found = &entry.found;
    const std::vector<b2Body*>& kinematic = FewKinematicBodies();
    for (const b2Fixture* fixture : trigger->fixtures_) {
      near.trigger = fixture;
      const b2AABB& box = fixture->GetAABB(0);
      if (!kinematicPiecesAreFew_) {
        world_.QueryAABB(&near, box);
        continue;
      }
      // What the tree would report, the pieces whose tree boxes meet the trigger's, asked of
      // the few kinematic pieces directly.
      for (b2Body* body : kinematic) {
        for (b2Fixture* piece = body->GetFixtureList(); piece; piece = piece->GetNext()) {
          for (int child = 0; child < piece->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(broadPhase.GetFatAABB(ProxyIdOf(*piece, child)), box)) near.ReportFixture(piece);
          }
        }
      }
    }
    SortUnique(entry.found);
    foundChanged = foundChanged || entry.found != before;
  }
  if (foundChanged) SettlePairs();
  for (Rigidbody2D* body : placedStatic_) body->placedForOverlaps_ = false;
  placedStatic_.clear();
}

void PhysicsWorld::SettlePairs() {
  std::vector<PairKey>& found = foundPairs_;
  for (const ListedTrigger& entry : triggers_) found.insert(found.end(), entry.found.begin(), entry.found.end());
  SortUnique(found);
  for (const PairKey& key : found) {
    PairState& state = pairs_[key];
    if (!state.touching()) queued_.push_back({UnpackId(key.first), UnpackId(key.second), true, {}, {}});
    state.overlapping = true;
  }
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (!std::binary_search(found.begin(), found.end(), it->first)) it->second.overlapping = false;
    it->second.rebuilding = false;  // this step has looked at the rebuilt pieces
    it = it->second.touching() ? std::next(it) : pairs_.erase(it);
  }
}

const std::vector<Handle<Rigidbody2D>>& PhysicsWorld::MovableBodies() {
  if (movableKnown_) return movable_;
  movableKnown_ = true;
  movable_.clear();
  for (const auto& handle : bodies_) {
    Rigidbody2D* body = handle.get();
    if (!body || !body->body_) continue;
    if (body->body_->GetType() != b2_staticBody) {
      movable_.push_back(handle);
    } else {
      body->sleepTimerAtZero_ = true;
    }
  }
  return movable_;
}

const std::vector<b2Body*>& PhysicsWorld::FewKinematicBodies() {
  // Few enough that testing each piece costs less than walking the tree; a long drawn line is
  // not counted to the end. Only rigid bodies can be kinematic: a world of static scenery is
  // not walked.
  constexpr int kFewPieces = 8;
  if (kinematicBodiesKnown_) return kinematicBodies_;
  kinematicBodiesKnown_ = true;
  kinematicBodies_.clear();
  kinematicPiecesAreFew_ = true;
  int pieces = 0;
  for (const auto& handle : MovableBodies()) {
    const Rigidbody2D* rigidbody = handle.get();
    b2Body* body = rigidbody ? rigidbody->body_ : nullptr;
    if (!body || body->GetType() != b2_kinematicBody || !body->IsEnabled() || !body->GetFixtureList()) continue;
    for (const b2Fixture* piece = body->GetFixtureList(); piece; piece = piece->GetNext()) {
      pieces += piece->GetShape()->GetChildCount();
    }
    if (pieces > kFewPieces) {
      kinematicPiecesAreFew_ = false;
      kinematicBodies_.clear();
      break;
    }
    kinematicBodies_.push_back(body);
  }
  return kinematicBodies_;
}

void PhysicsWorld::ContactBegan(b2Contact& contact) {
  const b2Fixture& fa = *contact.GetFixtureA();
  const b2Fixture& fb = *contact.GetFixtureB();
  const std::uint64_t a = Key(IdOf(fa)), b = Key(IdOf(fb));
  if (a == 0 || b == 0 || a == b) return;
  PairState& state = pairs_[a < b ? PairKey{a, b} : PairKey{b, a}];
  const bool was = state.touching();
  ++state.contacts;
  if (was) return;

  QueuedBegin begin{IdOf(fa), IdOf(fb), fa.IsSensor() || fb.IsSensor(), {}, {}};
  if (!begin.trigger) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
      begin.points.push_back({FromB2(manifold.points[i]), FromB2(manifold.normal), manifold.separations[i]});
    }
    begin.velocityOfBRelativeToA = FromB2(fb.GetBody()->GetLinearVelocity() - fa.GetBody()->GetLinearVelocity());
  }
  queued_.push_back(std::move(begin));
}

void PhysicsWorld::ContactEnded(b2Contact& contact) {
  const std::uint64_t a = Key(IdOf(*contact.GetFixtureA())), b = Key(IdOf(*contact.GetFixtureB()));
  const auto it = pairs_.find(a < b ? PairKey{a, b} : PairKey{b, a});
  if (it == pairs_.end()) return;
  it->second.contacts = std::max(0, it->second.contacts - 1);
  if (!it->second.touching()) pairs_.erase(it);
}

void PhysicsWorld::DeliverContacts() {
  // Swap first: handlers may change the world (and end contacts) while we deliver.
  const auto begins = std::exchange(queued_, {});
  for (const QueuedBegin& begin : begins) {
    auto* a = dynamic_cast<Collider2D*>(Tracked::Resolve(begin.a));
    auto* b = dynamic_cast<Collider2D*>(Tracked::Resolve(begin.b));
    if (!a || !b) continue;
    DeliverSide(*a, *b, begin, true);
    DeliverSide(*b, *a, begin, false);
  }
}

void PhysicsWorld::DeliverSide(Collider2D& self, Collider2D& other, const QueuedBegin& begin, bool selfIsA) {
  if (!self.ShouldHaveShapes() || !other.ShouldHaveShapes()) return;
  Collision2D collision;
  if (!begin.trigger) {
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.otherRigidbody = self.attachedRigidbody();
    collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &other.gameObject();
    const float towardsSelf = selfIsA ? -1.0f : 1.0f;  // Box2D's normal points from A to B
    for (ContactPoint2D point : begin.points) {
      point.normal *= towardsSelf;
      collision.contacts.push_back(point);
    }
    collision.relativeVelocity = begin.velocityOfBRelativeToA * (selfIsA ? 1.0f : -1.0f);
  }
  std::vector<Object*> receivers{&self.gameObject()};
  if (Rigidbody2D* body = self.attachedRigidbody(); body && &body->gameObject() != receivers.front()) {
    receivers.push_back(&body->gameObject());
  }
  for (Object* object : receivers) {
    std::vector<Handle<Component>> components;
    for (std::size_t i = 0; i < object->componentCount(); ++i) components.emplace_back(object->component(i));
    for (const auto& handle : components) {
      Component* component = handle.get();
      if (!component || !component->isActiveAndEnabled()) continue;
      if (begin.trigger) {
        component->OnTriggerEnter2D(other);
      } else {
        component->OnCollisionEnter2D(collision);
      }
    }
  }
}

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                  std::uint32_t layerMask) const {
  const float length = glm::length(direction);
  if (!(length > 0.0f) || !(distance > 0.0f)) return std::nullopt;
  const Vec2 unit = direction / length;
  const float reach = std::min(distance, 1.0e6f);
  const bool hitTriggers = settings_.queriesHitTriggers;
  const auto accepts = [&](const b2Fixture& fixture) {
    const Collider2D* collider = ColliderOf(fixture);
    if (!collider || (fixture.IsSensor() && !hitTriggers)) return false;
    return (layerMask & fixture.GetFilterData().categoryBits) != 0;
  };

  // One walk of the broad phase's tree along the ray finds both the first collider that holds
  // the origin (every such piece's box lies on the ray, met in the order a query at the origin
  // meets them) and the nearest piece the ray enters, as Box2D's own ray cast reports them.
  const b2BroadPhase& tree = world_.GetContactManager().m_broadPhase;
  struct Walk {
    const b2BroadPhase* tree = nullptr;
    const decltype(accepts)* filter = nullptr;
    bool lookInside = false;
    b2Vec2 origin;
    b2Fixture* inside = nullptr;  ///< a piece holding the origin: it is the answer
    bool cut = false;             ///< a hit at the origin itself ended the walk early
    b2Fixture* hit = nullptr;
    b2Vec2 point, normal;
    float fraction = 1.0f;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
      const auto& proxy = *static_cast<const b2FixtureProxy*>(tree->GetUserData(proxyId));
      b2Fixture* fixture = proxy.fixture;
      if (lookInside && fixture->TestPoint(origin) && (*filter)(*fixture)) {
        inside = fixture;
        return 0.0f;
      }
      b2RayCastOutput output;
      if (!fixture->RayCast(&output, input, proxy.childIndex)) return input.maxFraction;
      if (!(*filter)(*fixture)) return -1.0f;
      hit = fixture, normal = output.normal, fraction = output.fraction;
      point = (1.0f - fraction) * input.p1 + fraction * input.p2;
      cut = fraction == 0.0f;
      return fraction;
    }
  } walk;
  walk.tree = &tree;
  walk.filter = &accepts;
  walk.lookInside = settings_.queriesStartInColliders;
  walk.origin = ToB2(origin);
  b2RayCastInput input;
  input.p1 = walk.origin;
  input.p2 = ToB2(origin + unit * reach);
  input.maxFraction = 1.0f;
  tree.RayCast(&walk, input);
  if (walk.lookInside && walk.cut) {
    // The walk stopped before it met every piece at the origin: ask for them on their own.
    struct Inside final : b2QueryCallback {
      b2Vec2 point;
      const decltype(accepts)* filter = nullptr;
      b2Fixture* hit = nullptr;
      bool ReportFixture(b2Fixture* fixture) override {
        if (!(*filter)(*fixture) || !fixture->TestPoint(point)) return true;
        hit = fixture;
        return false;
      }
    } inside;
    inside.point = walk.origin;
    inside.filter = &accepts;
    world_.QueryAABB(&inside, b2AABB{walk.origin, walk.origin});
    walk.inside = inside.hit;
  }
  if (walk.inside) return RaycastHit2D{origin, -unit, 0.0f, 0.0f, Handle<Collider2D>(ColliderOf(*walk.inside))};
  std::optional<RaycastHit2D> nearest;
  if (walk.hit) {
    const float travelled = walk.fraction * reach;
    nearest = RaycastHit2D{FromB2(walk.point), FromB2(walk.normal), travelled,
                           std::isfinite(distance) ? travelled / distance : 0.0f, Handle<Collider2D>(ColliderOf(*walk.hit))};
  }
  return nearest;
}

}  // namespace engine
