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
#include <type_traits>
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

  /// Adds a subsystem owned by the engine; subsystems run in the order they were added. The frame
  /// calls a subsystem of a final class only for the hooks that class overrides.
  template <class T>
  T& AddSubsystem(std::unique_ptr<T> subsystem) {
    static_assert(std::is_base_of_v<Subsystem, T>);
    T& result = *subsystem;
    AddFrameHooks(result, FrameHooksOf<T>());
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
  // The hooks a subsystem takes part in each frame, as bits.
  static constexpr unsigned kFixedStepHook = 1, kBeginFrameHook = 2, kRenderHook = 4, kEndFrameHook = 8,
                            kSceneLoadedHook = 16, kEveryFrameHook = 31;
  template <class T>
  static constexpr unsigned FrameHooksOf() {
    // Only a final class tells which hooks its objects override.
    if constexpr (!std::is_final_v<T>) {
      return kEveryFrameHook;
    } else {
      const auto overrides = [](bool inherited, unsigned hook) { return inherited ? 0u : hook; };
      return overrides(std::is_same_v<decltype(&T::FixedStep), void (Subsystem::*)(float)>, kFixedStepHook) |
             overrides(std::is_same_v<decltype(&T::BeginFrame), void (Subsystem::*)()>, kBeginFrameHook) |
             overrides(std::is_same_v<decltype(&T::Render), void (Subsystem::*)()>, kRenderHook) |
             overrides(std::is_same_v<decltype(&T::EndFrame), void (Subsystem::*)()>, kEndFrameHook) |
             overrides(std::is_same_v<decltype(&T::SceneLoaded), void (Subsystem::*)(Scene&)>, kSceneLoadedHook);
    }
  }
  void AddFrameHooks(Subsystem& subsystem, unsigned hooks);
  void RunFixedSteps();

  ServiceRegistry services_;
  Time* time_;
  Scheduler* scheduler_;
  Tweens* tweens_;
  World* world_;
  SceneManager* scenes_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  // The subsystems taking part in each hook of the frame, in the order they were added.
  std::vector<Subsystem*> fixedSteppers_, frameBeginners_, renderers_, frameEnders_, sceneLoadWatchers_;
  double fixedAccumulator_ = 0.0;
  Engine* previous_;  ///< the engine that was current before this one
};

}  // namespace engine
