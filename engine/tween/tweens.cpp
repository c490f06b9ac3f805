/*
 * Drives values over game time. The factory methods wrap a setter, and where needed a callback
 * that captures the start value, into a tween on one list, and Advance steps that list once a
 * frame: add the frame's time, wait out the delay, capture the start, then apply the eased
 * progress. Ending a tween only marks it, and marked entries are erased at the end of Advance, so
 * callbacks may create or cancel tweens while the list is being walked.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/object/object.h"

namespace engine {

// The list never moves its elements, so the returned reference survives later additions. A
// negative duration becomes 0, which Progress handles apart from the division.
Tween& Tweens::Add(Object& owner, float duration, Tween::Apply apply, Tween::Begin begin) {
  Tween& tween = tweens_.emplace_back();
  tween.id_ = nextId_++;
  tween.owner_ = owner;
  tween.duration_ = std::max(0.0f, duration);
  tween.apply_ = std::move(apply);
  tween.begin_ = std::move(begin);
  return tween;
}

Tween& Tweens::Value(Object& owner, float duration, Tween::Apply apply, Tween::Begin begin) {
  return Add(owner, duration, std::move(apply), std::move(begin));
}

// An overshooting ease passes values beyond the range: from 0 to 10, an eased 1.1 hands 11 to the
// setter.
Tween& Tweens::Float(Object& owner, float from, float to, float duration, std::function<void(float)> set) {
  return Add(owner, duration, [from, to, set = std::move(set)](float e) { set(from + (to - from) * e); }, {});
}

Tween& Tweens::Vector2(Object& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set) {
  return Add(owner, duration, [from, to, set = std::move(set)](float e) { set(from + (to - from) * e); }, {});
}

namespace {

/// A tween of one transform value that starts from wherever the value is when the tween begins.
template <class Get, class Set, class Mix>
Tween& FromCurrent(Tweens& tweens, Object& object, float duration, Get get, Set set, Mix mix) {
  // Shared by both callbacks: begin writes the start value and apply reads it. Capturing it by
  // value would give each its own copy.
  auto start = std::make_shared<decltype(get(object.transform()))>();
  Handle<Object> self(object);
  return tweens.Value(
      object, duration,
      [self, start, set, mix](float e) {
        if (Object* o = self.get()) set(o->transform(), mix(*start, e));
      },
      [self, start, get] {
        // Runs only after the delay, so a delayed tween starts from wherever the object has got to
        // by then, not from where it was when the tween was made.
        if (Object* o = self.get()) *start = get(o->transform());
      });
}

}  // namespace

Tween& Tweens::Move(Object& object, Vec3 to, float duration) {
  return FromCurrent(
      *this, object, duration, [](Transform& t) { return t.position(); },
      [](Transform& t, Vec3 v) { t.SetPosition(v); }, [to](Vec3 from, float e) { return from + (to - from) * e; });
}

// The start stays fixed while the goal is read anew each frame, so at progress 1 the object lands
// on the target's position of that moment.
Tween& Tweens::MoveFollow(Object& object, const Object& target, float duration) {
  Handle<const Object> followed(&target);
  return FromCurrent(
      *this, object, duration, [](Transform& t) { return t.position(); },
      [](Transform& t, Vec3 v) { t.SetPosition(v); },
      [followed](Vec3 from, float e) {
        const Object* goal = followed.get();
        return goal ? from + (goal->transform().position() - from) * e : from;
      });
}

Tween& Tweens::MoveLocal(Object& object, Vec3 to, float duration) {
  return FromCurrent(
      *this, object, duration, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, Vec3 v) { t.SetLocalPosition(v); },
      [to](Vec3 from, float e) { return from + (to - from) * e; });
}

Tween& Tweens::Scale(Object& object, Vec3 to, float duration) {
  return FromCurrent(
      *this, object, duration, [](Transform& t) { return t.localScale(); },
      [](Transform& t, Vec3 v) { t.SetLocalScale(v); }, [to](Vec3 from, float e) { return from + (to - from) * e; });
}

// Each angle is blended as a plain number with no wrapping: going from 350 to 10 passes through
// 180 instead of crossing 360.
Tween& Tweens::Rotate(Object& object, Vec3 toDegrees, float duration) {
  return FromCurrent(
      *this, object, duration, [](Transform& t) { return t.localEulerAngles(); },
      [](Transform& t, Vec3 v) { t.SetLocalEulerAngles(v); },
      [toDegrees](Vec3 from, float e) { return from + (toDegrees - from) * e; });
}

// Each frame turns the captured start rotation by the eased share of the angle, so rounding does
// not build up over frames and 720 degrees gives two full turns.
Tween& Tweens::RotateAroundZ(Object& object, float degrees, float duration) {
  return FromCurrent(
      *this, object, duration, [](Transform& t) { return t.localRotation(); },
      [](Transform& t, Quat q) { t.SetLocalRotation(q); },
      [degrees](Quat from, float e) { return from * RotationZ(degrees * e); });
}

// Marks only the tweens that exist now; one added later to the same object runs. A paused tween
// gains no elapsed time, so its delay stands still too.
void Tweens::Pause(const Object& object) {
  for (Tween& tween : tweens_) {
    if (tween.owner_.get() == &object) tween.paused_ = true;
  }
}

void Tweens::Resume(const Object& object) {
  for (Tween& tween : tweens_) {
    if (tween.owner_.get() == &object) tween.paused_ = false;
  }
}

// Only marks the tweens. A callback may call this during Advance, and erasing here could
// invalidate the iterator in use there.
void Tweens::Cancel(const Object& object) {
  for (Tween& tween : tweens_) {
    if (tween.owner_.get() == &object) Finish(tween);
  }
}

void Tweens::Cancel(std::uint64_t id) {
  for (Tween& tween : tweens_) {
    if (tween.id_ == id) Finish(tween);
  }
}

void Tweens::Finish(Tween& tween) {
  tween.finished_ = true;
  someFinished_ = true;
}

bool Tweens::IsTweening(const Object& object) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return !t.finished_ && t.owner_.get() == &object; });
}

// Paused and still delayed tweens count; those whose owner is gone do not, even before Advance has
// dropped them.
std::size_t Tweens::activeCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) {
    return !t.finished_ && OwnerLives(t);
  }));
}

bool Tweens::OwnerLives(const Tween& tween) {
  const Object* owner = tween.owner_.get();
  return owner && !owner->isDestroying();
}

// Turns the time since the delay into a position within the current run. With duration 2,
// ping-pong and 4 cycles, 3 seconds are 1.5 runs: the whole part 1 is odd, so the run goes
// backwards and the result is 1 - 0.5 = 0.5.
float Tweens::Progress(const Tween& tween, bool& finished) {
  const double running = tween.elapsed_ - tween.delay_;
  // Avoids dividing by zero: a finite tween finishes at once, while an endless one stays alive and
  // reports 1 each frame.
  if (tween.duration_ <= 0.0f) {
    finished = tween.cycles_ >= 0;
    return tween.pingPong_ && tween.cycles_ > 0 && tween.cycles_ % 2 == 0 ? 0.0f : 1.0f;
  }
  const double cycles = running / tween.duration_;
  if (tween.cycles_ >= 0 && cycles >= tween.cycles_) {
    finished = true;
    // At the end of an even number of ping-pong runs the value is back at the start.
    return tween.pingPong_ && tween.cycles_ % 2 == 0 ? 0.0f : 1.0f;
  }
  finished = false;
  const double whole = std::floor(cycles);
  const float within = static_cast<float>(cycles - whole);
  const bool backwards = tween.pingPong_ && static_cast<long long>(whole) % 2 == 1;
  return backwards ? 1.0f - within : within;
}

void Tweens::Advance() {
  const std::size_t count = tweens_.size();  // tweens made by callbacks start next frame
  auto it = tweens_.begin();
  // Appending or marking during a callback leaves this iterator valid, because nothing is erased
  // until the loop is done.
  for (std::size_t i = 0; i < count; ++i, ++it) {
    Tween& tween = *it;
    if (tween.finished_ || tween.paused_) continue;
    if (!OwnerLives(tween)) {
      Finish(tween);
      continue;
    }
    // While game time stands still this adds 0, and a tween that has begun applies the same value
    // again.
    tween.elapsed_ += time_.deltaTime;
    if (tween.elapsed_ < tween.delay_) continue;
    // The start value must be captured before the first apply, which reads it.
    if (!tween.begun_) {
      tween.begun_ = true;
      if (tween.begin_) tween.begin_();
    }
    bool finished = false;
    const float progress = Progress(tween, finished);
    if (tween.apply_) tween.apply_(Evaluate(tween.ease_, progress));
    // The final value has been applied by now. The setter may have cancelled this very tween, and
    // then completion must not run.
    if (finished && !tween.finished_) {
      // Marked before the completion callback, so IsTweening no longer counts this tween if the
      // callback asks.
      Finish(tween);
      // The owner is checked again because the setter may have destroyed it.
      if (tween.onComplete_ && OwnerLives(tween)) {
        auto done = std::move(tween.onComplete_);
        done();
      }
    }
  }
  // The sweep also drops tweens cancelled between frames, and is skipped when nothing has ended.
  if (std::exchange(someFinished_, false)) std::erase_if(tweens_, [](const Tween& t) { return t.finished_; });
}

}  // namespace engine
