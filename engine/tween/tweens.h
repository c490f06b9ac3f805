#pragma once
// Tweens: values driven over game time, owned by the object they animate.
//
// Each tween is a pure function of its elapsed game time: the eased progress goes to a setter.
// A tween ends (without its completion callback) as soon as Destroy is called on its object; it keeps running while a component of the object
// is disabled, and stands still with game time (time scale 0). It never keeps a raw pointer into
// another object: a followed target is a handle.
//
//   tweens.Move(coin, target, 0.5f).SetEase(Ease::InQuad).OnComplete([] { ... });
//   tweens.Scale(button, Vec3(1.2f), 0.3f).SetPingPong();   // endless
//
// A Tween& returned here stays valid until the tween ends; configure it at once.

#include <cstdint>
#include <functional>
#include <list>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;

class Tween {
 public:
  /// Receives the eased progress (0..1, or beyond for overshooting eases).
  using Apply = std::function<void(float eased)>;
  /// Called once when the tween starts (after its delay), to capture start values.
  using Begin = std::function<void()>;

  Tween& SetEase(Ease ease) { ease_ = ease; return *this; }
  Tween& SetDelay(float seconds) { delay_ = seconds; return *this; }
  /// Back and forth: `cycles` one-way runs (-1: for ever).
  Tween& SetPingPong(int cycles = -1) { pingPong_ = true; cycles_ = cycles; return *this; }
  /// Plays `cycles` times from the start (-1: for ever).
  Tween& SetRepeat(int cycles) { pingPong_ = false; cycles_ = cycles; return *this; }
  /// Called once when the last cycle ends (never for endless tweens, nor for cancelled ones).
  Tween& OnComplete(std::function<void()> done) { onComplete_ = std::move(done); return *this; }
  std::uint64_t id() const { return id_; }

 private:
  friend class Tweens;
  std::uint64_t id_ = 0;
  Handle<Object> owner_;
  float duration_ = 0.0f;
  float delay_ = 0.0f;
  Ease ease_ = Ease::Linear;
  bool pingPong_ = false;
  int cycles_ = 1;
  double elapsed_ = 0.0;  ///< game seconds since the tween was made, delay included
  bool begun_ = false;
  bool paused_ = false;
  bool finished_ = false;
  Begin begin_;
  Apply apply_;
  std::function<void()> onComplete_;
};

class Tweens {
 public:
  explicit Tweens(const Time& time) : time_(time) {}

  /// A tween of anything: `apply` gets the eased progress every frame; `begin` (optional) runs
  /// when it starts.
  Tween& Value(Object& owner, float duration, Tween::Apply apply, Tween::Begin begin = {});
  /// A float from `from` to `to`, handed to `set`.
  Tween& Float(Object& owner, float from, float to, float duration, std::function<void(float)> set);
  /// A 2D value from `from` to `to`, handed to `set` (a UI element's anchored position, say).
  Tween& Vector2(Object& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set);

  /// World position to `to`.
  Tween& Move(Object& object, Vec3 to, float duration);
  /// World position to wherever `target` is, each frame (it may move); stops if it goes.
  Tween& MoveFollow(Object& object, const Object& target, float duration);
  Tween& MoveLocal(Object& object, Vec3 to, float duration);
  Tween& Scale(Object& object, Vec3 to, float duration);
  /// Local rotation to these Euler angles (degrees), interpolated angle by angle.
  Tween& Rotate(Object& object, Vec3 toDegrees, float duration);
  /// Adds `degrees` about the local z axis over the time.
  Tween& RotateAroundZ(Object& object, float degrees, float duration);

  void Pause(const Object& object);
  void Resume(const Object& object);
  /// Ends every tween of this object without completion callbacks.
  void Cancel(const Object& object);
  void Cancel(std::uint64_t id);
  bool IsTweening(const Object& object) const;
  std::size_t activeCount() const;

  /// Called by the frame loop once a frame, after routines.
  void Advance();

 private:
  Tween& Add(Object& owner, float duration, Tween::Apply apply, Tween::Begin begin);
  static float Progress(const Tween& tween, bool& finished);
  /// Ends `tween` (without its completion callback); it is dropped at the end of Advance.
  void Finish(Tween& tween);
  /// Its object exists and Destroy has not been called on it: a doomed object's tweens end at once.
  static bool OwnerLives(const Tween& tween);

  const Time& time_;
  std::list<Tween> tweens_;
  std::uint64_t nextId_ = 1;
  bool someFinished_ = false;  ///< a tween ended since Advance last dropped the ended ones
};

}  // namespace engine
