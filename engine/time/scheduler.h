#pragma once
// Delayed calls and timed routines, each owned by a host (a component's tracked id).
//
// The frame loop calls Tick once a frame, after Update: first every delayed call that is due,
// then every routine whose wait is over. A host that is gone (its Tracked destroyed) loses its
// calls and routines; the object layer also stops them explicitly when a host's object is
// deactivated (routines) or destroyed (both), so they stop at once rather than at the next Tick.

#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "engine/base/handle.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace engine {

/// Names one started routine so that it can be stopped.
struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

class Scheduler {
 public:
  /// Identifies a delayed call for cancelling: the host plus a key the caller chooses
  /// (the object layer uses the method's address).
  struct CallKey {
    TrackedId host;
    std::string key;
  };

  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // --- delayed and repeated calls (game time) ---
  /// Calls `call` once after `delay` game seconds; `repeatEvery` > 0 repeats it at that interval.
  void Invoke(CallKey key, std::function<void()> call, float delay, float repeatEvery = 0.0f);
  /// Cancels the pending calls of this host with this key.
  void CancelInvoke(const CallKey& key);
  /// Cancels every pending call of this host.
  void CancelAllInvokes(TrackedId host);
  bool IsInvoking(const CallKey& key) const;

  // --- routines ---
  /// Starts `routine` on `host`: it runs at once up to its first wait.
  RoutineId Start(TrackedId host, Routine routine);
  void Stop(RoutineId id);
  /// Stops every routine of this host for good.
  void StopAll(TrackedId host);
  /// True while the routine still has work to do.
  bool IsRunning(RoutineId id) const;

  /// Runs due delayed calls, then due routines.
  void Tick();

 private:
  struct Call {
    CallKey key;
    std::function<void()> call;
    double due;
    float repeatEvery;
    bool cancelled = false;
  };
  struct Running {
    RoutineId id;
    TrackedId host;
    Routine::Handle root;
    double waitStart = 0.0;      ///< game or real time when the current wait began
    std::uint64_t waitFrame = 0;  ///< frame when the current wait began
    std::uint64_t lastStepFrame = ~std::uint64_t{0};  ///< frame of the last resume; none yet
    bool stopped = false;
  };

  void Advance(Running& running);
  bool WaitIsOver(const Running& running, const RoutineWait& wait) const;
  static Routine::Handle Innermost(Routine::Handle root);
  static void DestroyChain(Routine::Handle root);

  const Time& time_;
  std::list<Call> calls_;
  std::list<Running> routines_;
  std::uint64_t nextRoutineId_ = 1;
};

}  // namespace engine
