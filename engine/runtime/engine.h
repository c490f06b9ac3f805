#pragma once
// The frame loop and the services every component reaches.
//
// One frame, in order:
//   1. fixed steps (zero or more, 0.02 s of game time each): every FixedUpdate, then each
//      subsystem's FixedStep (the physics world steps and delivers its queued contacts);
//   2. subsystems begin the frame (input is sampled);
//   3. Start for components enabled since the last frame, then every Update;
//   4. due delayed calls, then due routines;
//   5. tweens advance;
//   6. every LateUpdate;
//   7. subsystems render;
//   8. destroyed objects are removed, then a requested scene load happens.
// With time scale 0 no fixed step runs and game time stands still; frames still run.

#include <memory>
#include <vector>

#include "engine/base/services.h"
#include "engine/object/world.h"
#include "engine/runtime/subsystem.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace engine {

class Engine {
 public:
  static constexpr int kMaxFixedStepsPerFrame = 8;  ///< a long frame does not snowball

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine running in this process (the most recently created one still alive), or nullptr.
  /// Static game facades (the saved store, the run-time state) reach their services through it.
  static Engine* current();

  ServiceRegistry& services() { return services_; }
  World& world() { return *world_; }
  Time& time() { return *time_; }
  Scheduler& scheduler() { return *scheduler_; }
  Tweens& tweens() { return *tweens_; }
  SceneManager& scenes() { return *scenes_; }

  /// Adds a subsystem owned by the engine; subsystems run in the order they were added.
  template <class T>
  T& AddSubsystem(std::unique_ptr<T> subsystem) {
    T& result = *subsystem;
    subsystems_.push_back(std::move(subsystem));
    return result;
  }

  /// Runs one frame of `realSeconds`.
  void RunFrame(float realSeconds);

  // App notifications, delivered to every active component and to the subsystems.
  void NotifyFocus(bool hasFocus);
  /// Also freezes game time while paused (Time::appPaused), as the window and the ads pause it.
  void NotifyPause(bool paused);
  void NotifyQuit();

 private:
  void RunFixedSteps();

  ServiceRegistry services_;
  Time* time_;
  Scheduler* scheduler_;
  Tweens* tweens_;
  World* world_;
  SceneManager* scenes_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  double fixedAccumulator_ = 0.0;
  Engine* previous_;  ///< the engine that was current before this one
};

}  // namespace engine
