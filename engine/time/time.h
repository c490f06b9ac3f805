#pragma once
// Game time as the frame loop advances it.

#include <cstdint>

namespace engine {

/// The clock values of the current frame. Game time is scaled by `timeScale`; at scale 0 game
/// time stands still (no fixed steps, no delays, no tweens) while frames still run. It also
/// stands still while the app is paused, whatever the scale: a phone runs nothing of a game in
/// the background or under a full-screen ad, which plays on in unscaled time.
struct Time {
  static constexpr float kFixedDeltaTime = 0.02f;  ///< one physics step

  double time = 0.0;               ///< game seconds since start (scaled)
  float deltaTime = 0.0f;          ///< game seconds of this frame (scaled); kFixedDeltaTime inside a fixed step
  double unscaledTime = 0.0;       ///< seconds since start, ignoring the time scale
  float unscaledDeltaTime = 0.0f;  ///< seconds of this frame, ignoring the time scale
  float timeScale = 1.0f;          ///< 1 = normal speed, 0 = frozen
  bool appPaused = false;          ///< set by the app's pause notifications; freezes game time
  std::uint64_t frameCount = 0;    ///< frames begun so far
  bool inFixedStep = false;        ///< true while FixedUpdate and physics run

  /// Begins a frame of `realSeconds`.
  void BeginFrame(float realSeconds) {
    ++frameCount;
    unscaledDeltaTime = realSeconds;
    unscaledTime += realSeconds;
    deltaTime = appPaused ? 0.0f : realSeconds * timeScale;
    time += deltaTime;
  }
};

}  // namespace engine
