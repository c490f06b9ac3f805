#pragma once
// The physics world service: owns the Box2D world and runs one fixed step of it.
//
// A step, in order:
//   1. what was written since the last step is pushed to Box2D: bodies whose object (or an
//      ancestor) moved, or that have a kinematic move to make; colliders whose object changed
//      layer, parent, scale or placement on their body; static bodies whose object moved. Objects
//      note such writes while a physics component watches them, so nothing is looked at in a
//      step where nothing was written;
//   2. Box2D steps (8 velocity, 3 position iterations); contact begins are only queued. A kinematic
//      body that stands still, touching and joined to nothing, is put to sleep first: awake and
//      alone in its island it would be moved by nothing and have every piece re-fitted in the
//      broad phase (each of a long drawn line's, every step) only to count its sleep timer down,
//      which the world counts for it instead;
//   3. the simulated poses are written back to the objects;
//   4. trigger overlaps Box2D does not track (pairs of non-dynamic bodies, at least one kinematic;
//      two static bodies never begin) are found by overlap queries around the triggers (so that a
//      long kinematic line costs no more than a short one), which also bridge the step
//      in which a body changed type; pairs held through a collider's rebuild are settled: still
//      touching, they carry on without a new begin, otherwise they have ended. The queries run
//      only when what they find can have changed: a piece made, removed or refiltered, a body
//      placed, enabled, disabled or retyped, a kinematic body moved, or a pair held;
//   5. the queued begins are delivered (OnTriggerEnter2D / OnCollisionEnter2D), once per pair of
//      colliders that starts touching, to both sides, skipping colliders that were destroyed or
//      disabled meanwhile.
// Nothing is created or destroyed inside Box2D callbacks.
//
// The world must outlive the scenes whose components use it; InstallPhysics arranges that (the
// engine tears its scenes down before its services).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/physics/box2d_conversions.h"
#include "engine/physics/collision2d.h"

namespace engine {

class Object;
class World;
class Collider2D;
class Rigidbody2D;
class WheelJoint2D;

struct PhysicsSettings {
  Vec2 gravity{0.0f, -9.81f};
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;       ///< ray casts report trigger colliders
  bool queriesStartInColliders = true;  ///< a ray starting inside a collider hits it at distance 0
};

class PhysicsWorld final : public Tracked {
 public:
  static constexpr int kLayerCount = 16;
  static constexpr std::uint32_t kAllLayers = 0xFFFF;

  explicit PhysicsWorld(PhysicsSettings settings = {});
  ~PhysicsWorld() override;

  const PhysicsSettings& settings() const { return settings_; }
  Vec2 gravity() const { return settings_.gravity; }
  void SetGravity(Vec2 gravity);

  /// Makes colliders on layers `a` and `b` pass through each other (or collide again).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  /// The layer bits that colliders on `layer` collide with.
  std::uint16_t CollisionMask(int layer) const { return masks_.at(static_cast<std::size_t>(layer)); }

  /// The nearest collider on `layerMask` (bit n = layer n) that the ray from `origin` along
  /// `direction` meets within `distance`; nothing for a zero direction.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) const;

  /// One fixed step of `seconds` (see the top of this file).
  void Step(float seconds);

  /// The Box2D world, for reading its state in tests and benchmarks. Bodies and fixtures belong
  /// to the physics components: change them through those.
  b2World& box2d() { return world_; }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  friend class WheelJoint2D;

  struct StaticBody {
    Handle<Object> object;
    b2Body* body = nullptr;
    int colliders = 0;  ///< colliders on it; the body goes with the last
    Pose2D pose;        ///< last pose given to Box2D
  };
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;  ///< packed collider ids, smaller first
  struct PairState {
    int contacts = 0;          ///< touching Box2D contacts between the two colliders' pieces
    bool overlapping = false;  ///< found by the overlap query this step
    /// One of the two colliders rebuilt its pieces since the last step while they touched: the
    /// pair counts as touching until the step shows whether the new pieces touch too.
    bool rebuilding = false;
    bool touching() const { return contacts > 0 || overlapping || rebuilding; }
  };
  struct QueuedBegin {
    TrackedId a, b;  ///< the two colliders
    bool trigger = false;
    std::vector<ContactPoint2D> points;  ///< normals from a towards b
    Vec2 velocityOfBRelativeToA{0.0f};
  };
  class Listener;

  // --- for the physics components ---
  /// The static body for colliders on `object` that have no rigid body (made on first use).
  b2Body* AcquireStaticBody(Object& object);
  void ReleaseStaticBody(Object& object);
  /// The body (with its Box2D body made) or collider (attached) follows its object's moves:
  /// when the object or one above it is noted as moved, the next step pushes or refreshes it.
  void Follow(Rigidbody2D& body);
  void Follow(Collider2D& collider);
  void Unfollow(const Rigidbody2D& body);
  void Unfollow(const Collider2D& collider);
  /// Keeps the component in the per-step passes while it lives.
  void Register(Rigidbody2D& body);
  void Register(Collider2D& collider);
  void Register(WheelJoint2D& joint);
  /// The collider is a trigger now: the overlap queries look around it.
  void NoteTrigger(Collider2D& collider);
  /// Pieces, filters, body placements, types or enabled states changed: the trigger overlaps
  /// are looked for again after the next step.
  void NoteOverlapsMayChange() { overlapsMayHaveChanged_ = true; }
  b2Filter FilterFor(int layer) const;
  /// A body changed type: Box2D makes its new contacts only during the next step, so the
  /// overlap query covers it once more to keep its trigger pairs from beginning again.
  void NoteTypeChange(Rigidbody2D& body);
  /// The collider is about to rebuild its pieces: the pairs it touches are held until the next
  /// step, and their bodies are woken so that Box2D looks at the new pieces' contacts in it.
  void HoldPairsThroughRebuild(const Collider2D& collider);
  /// The collider leaves the world: the pairs it had held end, unless they touch otherwise.
  void ReleaseHeldPairs(const Collider2D& collider);

  // --- the step's phases ---
  void PushTransforms(float seconds);
  /// Marks the bodies and colliders under the objects noted as moved since the last step as
  /// due to be pushed; returns the static colliders among them, in the order they were first
  /// registered.
  std::vector<Collider2D*> TakeMoved();
  /// The rigid bodies that are not dynamic whose pose differs from the one the last overlap
  /// query saw (moved by their velocity or by their object).
  struct BodyMoves {
    bool any = false;
    bool unplaced = false;         ///< one of the kinematic ones had no known place: they may be anywhere
    std::vector<b2AABB> reaches;   ///< where the pieces of each kinematic one were and are now
    // The static ones are marked placedForOverlaps_ instead: their solid pieces are looked for
    // by no trigger query (those look for kinematic pieces, and the kinematic triggers look
    // around after every move anyway), so only their own triggers can find something new.
  };
  /// Takes note of those poses; works out where the moved bodies reach when `placed`, else
  /// forgets where every one of them reaches. The answer lasts until the next call.
  const BodyMoves& TakeBodyMoves(bool placed);
  /// The listed bodies that are not static, in the order listed: the only ones a step moves,
  /// wakes or puts to sleep. Worked out again after a body is listed, dropped or retyped; the
  /// static ones then have Box2D's sleep timer at zero, as a body that is never awake has.
  const std::vector<Handle<Rigidbody2D>>& MovableBodies();
  /// Puts to sleep the kinematic bodies that stand still with nothing touching or joined to them,
  /// where nothing would tell whether they sleep but the cost of stepping them.
  void RestStillBodies();
  /// Writes the simulated poses back (to the bodies Box2D has awake, or would have), after
  /// counting the resting bodies' sleep timers on by the step of `seconds`.
  void PullPoses(float seconds);
  void QueryKinematicTriggers();
  /// Begins the pairs the queries found that were not touching and ends those they no longer
  /// find (unless Box2D has them touching): `foundPairs_` holds what the queries around pieces
  /// found, the listed triggers what they found.
  void SettlePairs();
  /// The enabled kinematic bodies with pieces, when they hold no more than a few pieces between
  /// them (else none, and `kinematicPiecesAreFew_` is false); worked out again after a change
  /// of pieces, types or enabled states.
  const std::vector<b2Body*>& FewKinematicBodies();
  void DeliverContacts();
  void DeliverSide(Collider2D& self, Collider2D& other, const QueuedBegin& begin, bool selfIsA);
  void RefilterAll();

  // --- contact bookkeeping (called from inside the step) ---
  void ContactBegan(b2Contact& contact);
  void ContactEnded(b2Contact& contact);

  PhysicsSettings settings_;
  b2World world_;
  std::unique_ptr<Listener> listener_;
  std::array<std::uint16_t, kLayerCount> masks_;
  World* objects_ = nullptr;  ///< the objects' world, which notes moved objects (known once a component registers)
  /// The physics components following each object's moves, so that a moved object's are found
  /// without asking each of its components what it is.
  struct Followers {
    std::vector<Handle<Rigidbody2D>> bodies;
    std::vector<Handle<Collider2D>> colliders;
  };
  std::unordered_map<const Object*, Followers> followers_;
  std::vector<Handle<Rigidbody2D>> bodies_;
  std::vector<Handle<Rigidbody2D>> movable_;  ///< MovableBodies' answer
  bool movableKnown_ = false;                 ///< movable_ stands for bodies_ as they are
  /// Static bodies placed anew by this step's push: nothing else moves a static body. Filled and
  /// emptied within one step, while no body can go.
  std::vector<Rigidbody2D*> placedStatic_;
  std::vector<Handle<Collider2D>> colliders_;      ///< every registration, for refiltering
  struct BodyColliderEntry {
    Handle<Collider2D> collider;
    std::uint64_t registration;  ///< when it was listed
  };
  std::vector<BodyColliderEntry> bodyColliders_;  ///< registrations on rigid bodies, refreshed every step
  std::size_t collidersWhenCleaned_ = 0;           ///< colliders_ drops stale handles when it doubles
  std::uint64_t registrations_ = 0;
  std::vector<Handle<WheelJoint2D>> joints_;
  struct ListedTrigger {
    Handle<Collider2D> collider;
    std::vector<PairKey> found;  ///< what the last query around it found
  };
  std::vector<ListedTrigger> triggers_;  ///< colliders that were triggers when listed
  std::vector<Handle<Rigidbody2D>> retyped_;  ///< bodies whose type changed since the last step
  std::map<std::uint64_t, StaticBody> staticBodies_;  ///< by packed object id
  std::map<PairKey, PairState> pairs_;
  std::vector<QueuedBegin> queued_;
  struct Pull {
    int depth = 0;            ///< ancestors of the body's object
    std::size_t listed = 0;   ///< its place in bodies_
    Rigidbody2D* body = nullptr;
  };
  std::vector<Pull> pulls_;  ///< PullPoses' list, its room kept from step to step
  std::vector<PairKey> foundPairs_;  ///< what the overlap queries found this step, its room kept
  std::vector<PairKey> foundBefore_;  ///< what a trigger looked around again had found, its room kept
  bool overlapsMayHaveChanged_ = true;  ///< the next step runs the overlap queries
  bool kinematicBodiesKnown_ = false;    ///< kinematicBodies_ stands for the world as it is
  bool kinematicPiecesAreFew_ = false;
  std::vector<b2Body*> kinematicBodies_;  ///< FewKinematicBodies' answer
  BodyMoves bodyMoves_;                 ///< TakeBodyMoves' answer, its room kept from step to step
};

}  // namespace engine
