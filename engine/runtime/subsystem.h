#pragma once
// A part of the platform layer that takes part in the frame: physics steps in the fixed step,
// input is sampled before Update, cameras render after LateUpdate, and so on. Every hook is
// optional.

namespace engine {

class Scene;

class Subsystem {
 public:
  virtual ~Subsystem() = default;
  /// After every component's FixedUpdate, once per fixed step of `seconds`.
  virtual void FixedStep(float /*seconds*/) {}
  /// Before Start and Update (input, outside services answering on the main thread).
  virtual void BeginFrame() {}
  /// After LateUpdate: draw.
  virtual void Render() {}
  /// The very end of the frame, after destruction and any scene load.
  virtual void EndFrame() {}
  /// A scene was loaded (at the end of a frame).
  virtual void SceneLoaded(Scene& /*scene*/) {}
  /// The app gained or lost focus, was paused or resumed, or is quitting.
  virtual void AppFocus(bool /*hasFocus*/) {}
  virtual void AppPause(bool /*paused*/) {}
  virtual void AppQuit() {}
};

}  // namespace engine
