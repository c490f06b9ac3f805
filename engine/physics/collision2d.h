#pragma once
// What a contact or a ray cast reports to the game.

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Object;

/// One point where two colliders touch.
struct ContactPoint2D {
  Vec2 point{0.0f};   ///< world position
  Vec2 normal{0.0f};  ///< unit normal pointing from the other collider into this one
  float separation = 0.0f;  ///< negative while the shapes overlap
};

/// A solid contact that began, as seen from one of its two sides ("this" side receives it).
/// The references are valid during the OnCollisionEnter2D call; keep a Handle to hold on.
struct Collision2D {
  Collider2D* collider = nullptr;          ///< the other side's collider
  Collider2D* otherCollider = nullptr;     ///< this side's collider
  Rigidbody2D* rigidbody = nullptr;        ///< the other side's body, nullptr when it is static
  Rigidbody2D* otherRigidbody = nullptr;   ///< this side's body, nullptr when it is static
  Object* gameObject = nullptr;            ///< the other side's body's object, else its collider's object
  std::vector<ContactPoint2D> contacts;    ///< the touching points when the contact began
  Vec2 relativeVelocity{0.0f};             ///< the other side's velocity minus this side's, at the start
};

/// The nearest collider a ray met.
struct RaycastHit2D {
  Vec2 point{0.0f};       ///< world position of the hit
  Vec2 normal{0.0f};      ///< surface normal there (against the ray when it starts inside)
  float distance = 0.0f;  ///< from the ray's origin
  float fraction = 0.0f;  ///< distance over the ray's length (0 for an endless ray)
  Handle<Collider2D> collider;

  /// The collider's object, or nullptr once it is gone.
  Object* gameObject() const;
};

}  // namespace engine
