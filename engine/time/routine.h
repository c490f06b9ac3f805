#pragma once
// Timed routines: C++20 coroutines that wait in game time.
//
//   engine::Routine Blink() {
//     co_await engine::Wait(0.5f);       // half a game second (stops while time scale is 0)
//     co_await engine::NextFrame();      // one frame
//     co_await engine::WaitUntil([&] { return ready; });
//     co_await OtherRoutine();           // runs another routine to its end (its error ends this one too)
//   }
//   host.StartRoutine(Blink());
//
// A routine does nothing until a component starts it; it then runs on that host and stops for
// good when the host's object is deactivated or destroyed. A routine written as a member of one
// component may be started on another: it lives and dies with the host it was started on, so
// after any co_await it must reach other objects through handles, not raw pointers.

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, GameSeconds, RealSeconds, NextFrame, Until };
  Kind kind = Kind::None;
  float seconds = 0.0f;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;                          ///< set by the awaiter at each suspension
    std::coroutine_handle<promise_type> child;  ///< a nested routine being awaited
    bool failed = false;                        ///< the body threw

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  /// Gives up ownership of the coroutine (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Awaiting a routine from another runs it to its end first.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> parent) {
    parent.promise().wait = {};
    parent.promise().child = Release();
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits `seconds` of game time (frozen while the time scale is 0).
inline detail::WaitAwaiter Wait(float seconds) { return {{RoutineWait::Kind::GameSeconds, seconds, {}}}; }
/// Waits `seconds` of real time, whatever the time scale.
inline detail::WaitAwaiter WaitRealtime(float seconds) { return {{RoutineWait::Kind::RealSeconds, seconds, {}}}; }
/// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0.0f, {}}}; }
/// Waits until `condition` holds, checked once a frame.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {{RoutineWait::Kind::Until, 0.0f, std::move(condition)}};
}

}  // namespace engine
