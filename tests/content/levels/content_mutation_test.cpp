// Damaged content never crashes the game: thousands of seeded random edits of the real level and
// configuration files, each either loaded and played for a moment or refused with a message.
//
// INKROAD_MUTANTS=N and INKROAD_MUTATION_SEED=S run a longer or different batch by hand. Each
// mutant is named on standard error before it is tried, so a crash names the one that did it.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/game_configuration.h"
#include "engine/headless/engine_setup.h"
#include "engine/runtime/engine.h"
#include "game/state/json_fields.h"
#include "tests/support/temp_dir.h"

namespace game::content {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kContent = INKROAD_CONTENT_DIR;

// Markers for values nlohmann cannot hold, put into the text after it is written.
constexpr const char* kHugeNumber = "@huge@";
constexpr const char* kDeepNesting = "@deep@";

/// Values a damaged or careless file may hold where another was expected.
const std::vector<json>& Replacements() {
  static const std::vector<json> values = {
      1e308, -1e308, 1e39, 1e-45, 1e-40, 0, -1, 0.0001, 18000000000000000000u, 50000, -50000, 2147483648LL, 7.5,
      "abc", "", nullptr, true, json::array(), json::object(), json::array({1e308, 1e308}),
      json::array({50000, 1}), json::array({0, 0}), kHugeNumber, kDeepNesting};
  return values;
}

/// Every value of a document, to pick one to damage.
void Collect(json& value, std::vector<json*>& all) {
  all.push_back(&value);
  if (value.is_structured()) {
    for (auto& child : value) Collect(child, all);
  }
}

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  /// `text` with one to three random edits; `what` says which.
  std::string Mutate(const std::string& text, std::string& what) {
    json document = json::parse(text);
    const int edits = Pick(3) + 1;
    bool textEdit = false;
    for (int i = 0; i < edits; ++i) {
      if (Pick(8) == 0) {
        textEdit = true;
        continue;
      }
      std::vector<json*> all;
      Collect(document, all);
      json& target = *all[Pick(all.size())];
      EditValue(target, what);
    }
    std::string written = document.dump(1);
    Unmark(written, kHugeNumber, "1e400");
    Unmark(written, kDeepNesting, std::string(100000, '[') + std::string(100000, ']'));
    if (textEdit) EditText(written, what);
    return written;
  }

 private:
  std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

  void EditValue(json& target, std::string& what) {
    switch (Pick(4)) {
      case 0: {  // another value in its place
        target = Replacements()[Pick(Replacements().size())];
        what += " replaced by " + target.dump();
        break;
      }
      case 1:  // a member or element gone
        if (target.is_object() && !target.empty()) {
          auto it = target.begin();
          std::advance(it, Pick(target.size()));
          what += " removed " + it.key();
          target.erase(it);
        } else if (target.is_array() && !target.empty()) {
          what += " removed an element";
          target.erase(target.begin() + static_cast<std::ptrdiff_t>(Pick(target.size())));
        }
        break;
      case 2:  // an element repeated many times over
        if (target.is_array() && !target.empty()) {
          const std::size_t copies = std::vector<std::size_t>{1, 70, 1100, 6000}[Pick(4)];
          const json element = target[Pick(target.size())];
          for (std::size_t i = 0; i < copies; ++i) target.push_back(element);
          what += " repeated an element " + std::to_string(copies) + " times";
        }
        break;
      case 3: {  // a value wrapped in objects' children, deeper than a level holds
        json nested = target;
        const int depth = static_cast<int>(std::vector<int>{9, 40}[Pick(2)]);
        for (int i = 0; i < depth; ++i) nested = {{"name", "Nest" + std::to_string(i)}, {"children", {nested}}};
        target = nested;
        what += " nested " + std::to_string(depth) + " deep";
        break;
      }
    }
  }

  void EditText(std::string& text, std::string& what) {
    if (Pick(2) == 0) {
      text.resize(Pick(text.size()));
      what += " cut at " + std::to_string(text.size());
    } else {
      const std::size_t at = Pick(text.size());
      text[at] = "{}[],:\"0e-9 x"[Pick(13)];
      what += " byte " + std::to_string(at) + " changed";
    }
  }

  static void Unmark(std::string& text, const std::string& marker, const std::string& replacement) {
    const std::string quoted = "\"" + marker + "\"";
    for (auto at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + replacement.size())) {
      text.replace(at, quoted.size(), replacement);
    }
  }

  std::mt19937 random_;
};

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

unsigned FromEnvironment(const char* name, unsigned fallback) {
  const char* text = std::getenv(name);
  return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

/// A headless engine that plays the first level of a configuration for a few frames.
class LevelPlayer {
 public:
  explicit LevelPlayer(const fs::path& dataDir) {
    engine::EngineSetup setup;
    setup.dataDir = dataDir;
    engine::InstallEngine(engine_, setup);
    engine_.scenes().SetBuildList({{"level", [this](engine::Scene& scene) { scene_ = &scene; }}});
  }
  void Play(const GameConfiguration& configuration) {
    engine_.scenes().LoadScene("level");
    engine_.RunFrame(1.0f / 60.0f);
    scene_->Instantiate(configuration.levels.settings.game_levels.at(0).levelPrefab);
    for (int frame = 0; frame < 6; ++frame) engine_.RunFrame(1.0f / 60.0f);
  }

 private:
  engine::Engine engine_;
  engine::Scene* scene_ = nullptr;
};

TEST(ContentMutation, EveryDamagedFileIsLoadedOrRefusedWithAMessage) {
  const unsigned mutants = FromEnvironment("INKROAD_MUTANTS", 1500);
  const unsigned seed = FromEnvironment("INKROAD_MUTATION_SEED", 23);
  Mutator mutator(seed);
  std::vector<fs::path> levels;
  for (const auto& entry : fs::directory_iterator(kContent / "levels")) {
    if (entry.path().extension() == ".json") levels.push_back(entry.path().filename());
  }
  std::sort(levels.begin(), levels.end());
  const std::string general = Read(kContent / "config" / "general_settings.json");
  const std::string shell = Read(kContent / "config" / "shell_settings.json");
  const std::string shop = Read(kContent / "config" / "shop_settings.json");  // copied undamaged
  const json levelList = json::parse(Read(kContent / "config" / "game_level_settings.json"));
  std::mt19937 choose(seed);
  engine::testing::TempDir dataDir;
  LevelPlayer player(dataDir.path());
  unsigned refused = 0;
  for (unsigned i = 0; i < mutants; ++i) {
    engine::testing::TempDir dir;
    fs::create_directories(dir.path() / "config");
    fs::create_directories(dir.path() / "levels");
    std::ofstream(dir.path() / "config" / "shop_settings.json") << shop;
    const fs::path level = levels[choose() % levels.size()];
    json oneLevel = levelList;
    oneLevel["game_levels"] = {{{"level_name", "Mutant"}, {"levelPrefab", level.string()}}};
    std::string files[] = {Read(kContent / "levels" / level), general, oneLevel.dump(1), shell};
    const fs::path places[] = {dir.path() / "levels" / level, dir.path() / "config" / "general_settings.json",
                               dir.path() / "config" / "game_level_settings.json",
                               dir.path() / "config" / "shell_settings.json"};
    constexpr std::size_t kFiles = std::size(places);
    const std::size_t damaged = choose() % 10 < 7 ? 0 : 1 + choose() % (kFiles - 1);
    std::string what = "mutant " + std::to_string(i) + " of seed " + std::to_string(seed) + ": " +
                       places[damaged].filename().string() + " (" + level.string() + ")";
    files[damaged] = mutator.Mutate(files[damaged], what);
    for (std::size_t f = 0; f < kFiles; ++f) std::ofstream(places[f]) << files[f];
    std::cerr << what << "\n";
    SCOPED_TRACE(what);
    std::shared_ptr<const GameConfiguration> configuration;
    try {
      configuration = LoadGameConfiguration(dir.path());
    } catch (const game::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(places[damaged].string()), std::string::npos)
          << "the error names another file: " << error.what();
      ++refused;
      continue;
    }
    player.Play(*configuration);
  }
  // Most edits break something: a batch that refuses nothing is not trying the checks.
  EXPECT_GT(refused, mutants / 4);
}

}  // namespace
}  // namespace game::content
