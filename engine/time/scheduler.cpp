#include "engine/time/scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Game time is a double summed from float frame lengths, while delays are floats: allow their
// rounding, so that a wait of 0.3 s ends on the frame where three 0.1 s frames have passed.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Scheduler::~Scheduler() {
  for (Running& running : routines_) DestroyChain(running.root);
}

void Scheduler::Invoke(CallKey key, std::function<void()> call, float delay, float repeatEvery) {
  calls_.push_back({std::move(key), std::move(call), time_.time + std::max(0.0f, delay), repeatEvery});
}

void Scheduler::CancelInvoke(const CallKey& key) {
  for (Call& call : calls_) {
    if (call.key.host == key.host && call.key.key == key.key) call.cancelled = true;
  }
}

void Scheduler::CancelAllInvokes(TrackedId host) {
  for (Call& call : calls_) {
    if (call.key.host == host) call.cancelled = true;
  }
}

bool Scheduler::IsInvoking(const CallKey& key) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& call) {
    return !call.cancelled && call.key.host == key.host && call.key.key == key.key;
  });
}

RoutineId Scheduler::Start(TrackedId host, Routine routine) {
  if (!routine || !Tracked::Resolve(host)) return {};
  Running& running = routines_.emplace_back();
  running.id = RoutineId{nextRoutineId_++};
  running.host = host;
  running.root = routine.Release();
  const RoutineId id = running.id;
  Advance(running);
  return id;
}

void Scheduler::Stop(RoutineId id) {
  for (Running& running : routines_) {
    if (running.id == id) running.stopped = true;
  }
}

void Scheduler::StopAll(TrackedId host) {
  for (Running& running : routines_) {
    if (running.host == host) running.stopped = true;
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const Running& running) {
    return running.id == id && !running.stopped && !running.root.done();
  });
}

void Scheduler::Tick() {
  // Delayed calls first. Calls added while we run wait for the next Tick (their due time is
  // at least now, and we only look at the calls present when we began).
  const auto callsEnd = calls_.end();
  const std::size_t callCount = calls_.size();
  std::size_t visited = 0;
  for (auto it = calls_.begin(); it != callsEnd && visited < callCount; ++visited) {
    Call& call = *it;
    if (!call.cancelled && Tracked::Resolve(call.key.host) && call.due <= time_.time + kTimeSlack) {
      if (call.repeatEvery > 0.0f) {
        call.due += call.repeatEvery;
      } else {
        call.cancelled = true;
      }
      auto run = call.call;  // the call may cancel itself or add calls
      run();
    }
    ++it;
  }
  std::erase_if(calls_, [](const Call& call) { return call.cancelled || !Tracked::Resolve(call.key.host); });

  // Then routines; a routine started during this pass has already run its first step.
  const std::size_t routineCount = routines_.size();
  std::size_t index = 0;
  for (auto it = routines_.begin(); it != routines_.end() && index < routineCount; ++it, ++index) {
    if (!it->stopped && Tracked::Resolve(it->host)) Advance(*it);
  }
  for (auto it = routines_.begin(); it != routines_.end();) {
    if (it->stopped || it->root.done() || !Tracked::Resolve(it->host)) {
      DestroyChain(it->root);
      it = routines_.erase(it);
    } else {
      ++it;
    }
  }
}

Routine::Handle Scheduler::Innermost(Routine::Handle root) {
  Routine::Handle h = root;
  while (h.promise().child) h = h.promise().child;
  return h;
}

void Scheduler::DestroyChain(Routine::Handle root) {
  if (!root) return;
  DestroyChain(root.promise().child);
  root.promise().child = {};
  root.destroy();
}

bool Scheduler::WaitIsOver(const Running& running, const RoutineWait& wait) const {
  switch (wait.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::GameSeconds: return time_.time + kTimeSlack >= running.waitStart + wait.seconds;
    case RoutineWait::Kind::RealSeconds: return time_.unscaledTime + kTimeSlack >= running.waitStart + wait.seconds;
    case RoutineWait::Kind::NextFrame: return time_.frameCount > running.waitFrame;
    case RoutineWait::Kind::Until: return !wait.condition || wait.condition();
  }
  return true;
}

void Scheduler::Advance(Running& running) {
  if (running.lastStepFrame == time_.frameCount) return;  // at most one step a frame
  while (!running.stopped && !running.root.done()) {
    Routine::Handle current = Innermost(running.root);
    if (!WaitIsOver(running, current.promise().wait)) return;
    current.promise().wait = {};
    current.resume();
    running.lastStepFrame = time_.frameCount;
    if (running.stopped) return;  // the routine stopped itself (or its host went away)
    if (current.done()) {
      if (current == running.root) return;
      if (current.promise().failed) {
        // An error in a nested routine ends the routines awaiting it too.
        running.stopped = true;
        return;
      }
      // A nested routine finished: its parent continues at once.
      Routine::Handle parent = running.root;
      while (parent.promise().child != current) parent = parent.promise().child;
      parent.promise().child = {};
      current.destroy();
      continue;
    }
    if (current.promise().child) continue;  // it began awaiting a nested routine: start that now
    const RoutineWait& wait = current.promise().wait;
    running.waitStart = wait.kind == RoutineWait::Kind::RealSeconds ? time_.unscaledTime : time_.time;
    running.waitFrame = time_.frameCount;
    return;
  }
}

}  // namespace engine
