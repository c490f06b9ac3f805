#pragma once
// What a test of the level flow (the manager, the car) needs before it builds its scene: the
// saved store, analytics, the application, physics, and the run-time state as a fresh process
// has it (it outlives every scene, so one test's attempt would otherwise leak into the next).

#include <filesystem>

#include "engine/physics/install_physics.h"
#include "engine/platform/application.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/analytics.h"
#include "game/state/constants.h"

namespace game::testing {

inline void InstallFlowServices(engine::Engine& engine, const std::filesystem::path& dataDir) {
  engine.services().Emplace<engine::PrefsStore>();
  engine.services().Emplace<engine::Analytics>(dataDir);
  engine.services().Emplace<engine::Application>("com.example.inkroad", nullptr);
  engine::InstallPhysics(engine);
  Constants::Reset();
}

}  // namespace game::testing
