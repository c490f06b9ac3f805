#pragma once
// A bare engine running one scene at 50 frames a second, for the per-frame movers.

#include <functional>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_manager.h"

namespace game::testing {

class PresentationTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  /// Loads a scene holding one object "Mover" at the origin, set up by `build`; no frame of the
  /// scene has run yet.
  engine::Object& Load(std::function<void(engine::Object&)> build) {
    engine::Object* made = nullptr;
    engine_.scenes().SetBuildList({{"scene", [&made, build = std::move(build)](engine::Scene& scene) {
                                      made = &scene.CreateObject("Mover");
                                      build(*made);
                                    }}});
    engine_.scenes().LoadScene("scene");
    engine_.RunFrame(0.0f);  // the load happens at the end of this frame
    return *made;
  }
  /// Runs `seconds` of frames.
  void Run(float seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
  /// Runs `count` frames of `frame` seconds each.
  void RunFrames(int count, float frame = kFrame) {
    for (int i = 0; i < count; ++i) engine_.RunFrame(frame);
  }

  engine::Engine engine_;
};

}  // namespace game::testing
