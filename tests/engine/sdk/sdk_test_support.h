#pragma once
// An engine with the platform and the outside services installed in a fresh data directory,
// run frame by frame, with every event it emits recorded.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/install_platform.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/install_sdk.h"

#include "tests/support/temp_dir.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60.0f;

struct EventLog {
  std::vector<nlohmann::json> all;
  Log::Subscription subscription = Log::Listen([this](const nlohmann::json& e) { all.push_back(e); });

  std::vector<nlohmann::json> Of(const std::string& ev) const {
    std::vector<nlohmann::json> found;
    for (const auto& e : all) {
      if (e["ev"] == ev) found.push_back(e);
    }
    return found;
  }
  /// The "what" of every "ad" event of `unit`, in order.
  std::vector<std::string> AdSteps(const std::string& unit) const {
    std::vector<std::string> steps;
    for (const auto& e : Of("ad")) {
      if (e["unit"] == unit) steps.push_back(e["what"]);
    }
    return steps;
  }
};

class SdkEngine {
 public:
  explicit SdkEngine(SdkOptions options = {}, PlatformOptions platform = WithFixedStart()) {
    if (options.dataDir.empty()) options.dataDir = dir.path();
    InstallPlatform(engine, platform);
    InstallSdk(engine, options);
  }
  static PlatformOptions WithFixedStart() {
    PlatformOptions platform;
    platform.now = "2026-01-02T10:00:00Z";
    return platform;
  }
  template <class T>
  T& Get() {
    return engine.services().Get<T>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  TempDir dir;
  Engine engine;
};

}  // namespace engine::testing
