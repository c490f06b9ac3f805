#pragma once
// A headless engine wired as the app wires it, on a fresh data directory of its own, and what
// the analytics service has written there.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/headless/engine_setup.h"
#include "engine/runtime/engine.h"
#include "tests/support/temp_dir.h"

namespace game::testing {

class ServicesEngine {
 public:
  ServicesEngine() {
    engine::EngineSetup setup;
    setup.dataDir = dataDir_.path();
    setup.size = {108, 222};
    engine::InstallEngine(engine_, setup);
  }

  engine::Engine& engine() { return engine_; }
  const std::filesystem::path& dataDir() const { return dataDir_.path(); }

  /// Loads the only scene, built by `build`, so that it is in place before the first frame.
  void Load(std::function<void(engine::Scene&)> build) {
    engine::LoadFirstScene(engine_, {{"gameScene", std::move(build)}}, "gameScene");
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine_.RunFrame(1.0f / 60.0f);
  }

  /// Every line of analytics.jsonl so far, without its time stamp.
  std::vector<nlohmann::json> AnalyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dataDir() / "analytics.jsonl");
    for (std::string text; std::getline(in, text);) {
      nlohmann::json line = nlohmann::json::parse(text);
      line.erase("time");
      lines.push_back(std::move(line));
    }
    return lines;
  }

  void WriteRemoteConfig(const std::string& text) const { std::ofstream(dataDir() / "remote_config.json") << text; }

 private:
  engine::testing::TempDir dataDir_;        ///< outlives the engine, which writes into it as it goes
  engine::Engine engine_;
};

}  // namespace game::testing
