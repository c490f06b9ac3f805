#pragma once
// A headless engine wired as the app wires it (screen, platform, saved store, input, UI, sounds,
// outside services) on a fresh data directory, with every call the audio device makes to its
// output written down and every event of the trace collected.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_bank.h"
#include "engine/base/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/install_platform.h"
#include "engine/prefs/prefs_flusher.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/install_sdk.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/audio/recording_output.h"
#include "tests/support/temp_dir.h"

namespace game::testing {

class ShellEngine {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit ShellEngine(engine::RenderOptions screen = SmallScreen()) {
    engine::InstallRender(engine_, screen);
    engine::InstallPlatform(engine_, {});
    engine::InstallPrefs(engine_, dataDir_.path());
    engine::InstallInput(engine_);
    engine::InstallUi(engine_);
    // As InstallAudio headless, with an output that writes down what it is told.
    engine::SynthesizeSounds(engine_.services().Emplace<engine::AudioLibrary>());
    auto& device = engine_.services().Emplace<engine::AudioDevice>(
        std::make_unique<engine::testing::RecordingOutput>(outputCalls));
    engine_.AddSubsystem(std::make_unique<engine::AudioSystem>(device, engine_.time()));
    engine::SdkOptions sdk;
    sdk.dataDir = dataDir_.path();
    engine::InstallSdk(engine_, sdk);
    trace_ = engine::Log::Listen([this](const nlohmann::json& event) {
      events.push_back(event);
      if (event["ev"] == "sound") sounds.push_back(event);
      if (event["ev"] == "toast") toasts.push_back(event["text"].get<std::string>());
    });
  }

  static engine::RenderOptions SmallScreen() {
    engine::RenderOptions options;
    options.width = 270;
    options.height = 555;
    return options;
  }

  engine::Engine& engine() { return engine_; }
  engine::Scene& scene() { return *engine_.scenes().activeScene(); }

  /// Sets the build list and loads its first scene at the end of a frame of no time, before the
  /// first frame that moves time (as a run starts).
  void Start(std::vector<engine::SceneDefinition> scenes) {
    const std::string first = scenes.front().name;
    engine_.scenes().SetBuildList(std::move(scenes));
    engine_.scenes().LoadScene(first);
    engine_.RunFrame(0.0f);
  }
  /// Loads a scene of the build list at the end of one more frame.
  void Load(const std::string& name) {
    engine_.scenes().LoadScene(name);
    engine_.RunFrame(kFrame);
  }
  void RunFor(float seconds) {
    for (float run = 0.0f; run < seconds - 1e-4f; run += kFrame) engine_.RunFrame(kFrame);
  }

  /// The trace's events of one kind ("design", "scene", "url", ...), in order.
  std::vector<nlohmann::json> EventsOf(const std::string& ev) const {
    std::vector<nlohmann::json> found;
    for (const auto& event : events) {
      if (event["ev"] == ev) found.push_back(event);
    }
    return found;
  }
  /// One field of every event of kind `ev`, as text: Fields("design", "id").
  std::vector<std::string> Fields(const std::string& ev, const std::string& field) const {
    std::vector<std::string> texts;
    for (const auto& event : EventsOf(ev)) texts.push_back(event[field].get<std::string>());
    return texts;
  }

  std::vector<nlohmann::json> events;    ///< every event of the trace
  std::vector<std::string> outputCalls;  ///< "play 3 click volume 1.00 once", "stop 2", ...
  std::vector<nlohmann::json> sounds;    ///< the trace's sound events
  std::vector<std::string> toasts;       ///< the text of every toast traced

 private:
  engine::testing::TempDir dataDir_;  ///< outlives the engine, which saves into it as it goes
  engine::Engine engine_;
  engine::Log::Subscription trace_;
};

}  // namespace game::testing
