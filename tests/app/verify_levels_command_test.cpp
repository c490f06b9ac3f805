/*
 * Runs the level check against a tiny made-up game whose levels are won or lost by fixed rules,
 * and compares exit codes and report text. Verify hands game and options to VerifyLevels; the game
 * stores the level number in the preferences, and a component in the scene reads it there, watches
 * the mouse and reports a win through the log. Public fields of the game switch single behaviours
 * on for a test. The recorded stroke starts are static, so a test reading them has to clear them
 * first and keep the attempts in its own process.
 */
#include "app/verify_levels_command.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/hand_strokes.h"
#include "content/levels/level_file.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"

namespace app {
namespace {

/// Level 1 is won by drawing, level 2 is won without drawing, level 3 cannot be won, level 4 is
/// won only by a stroke that ends exactly where the hint does.
class Flag : public engine::Component {
 public:
  // Level 2 is won as soon as the scene starts, before any mouse input.
  void Start() override {
    if (Level() == 2) Win();
  }
  /// Where each level's strokes began, in the order drawn (checks in this process only).
  static inline std::map<int, std::vector<engine::Vec2>> strokeStarts;

  void Update() override {
    const auto& input = engine::Engine::current()->services().Get<engine::Input>();
    if (input.GetMouseButtonDown(0)) {
      // The mouse position is in screen coordinates, so it is turned into world coordinates to be
      // comparable with the stroke that was asked for.
      strokeStarts[Level()].push_back(engine::Camera::main()->ScreenToWorldPoint({input.mousePosition(), 0.0f}));
    }
    // Nothing is decided while the button is held: a stroke is judged by the point where it is let
    // go.
    if (!input.GetMouseButtonUp(0)) return;
    const engine::Vec3 end = engine::Camera::main()->ScreenToWorldPoint({input.mousePosition(), 0.0f});
    // The hint ends at (1, 1). The 0.05 absorbs small errors from the way through screen
    // coordinates, while a copy moved by 0.2 is well outside it.
    const bool exact = glm::distance(engine::Vec2(end), engine::Vec2(1, 1)) < 0.05f;
    if (Level() == 1 || (Level() == 4 && exact)) Win();
  }

 private:
  // PrepareLevel wrote this number, so the store is the only link between the level asked for and
  // the rules here.
  static int Level() { return engine::Engine::current()->services().Get<engine::PrefsStore>().GetInt("level"); }
  static void Win() { engine::Log::Emit("progression", {{"status", "Complete"}, {"mode", "Game"}}); }
};

class ThreeLevels : public engine::GameDescription {
 public:
  int levels = 3;

  std::vector<engine::SceneDefinition> BuildList() const override {
    // The flag is copied into the lambda, so a scene list already built keeps its old value when
    // placesLevel changes later.
    return {{"level", [placesLevel = placesLevel](engine::Scene& scene) {
               engine::Object& camera = scene.CreateObject("camera");
               camera.SetTag("MainCamera");
               camera.AddComponent<engine::Camera>();
               scene.CreateObject("flag").AddComponent<Flag>();
               if (placesLevel) {
                 // A level as the game places it: its start point first, the flag tagged.
                 engine::Object& level = scene.CreateObject("placed level");
                 level.CreateChild("start");
                 engine::Object& flag = level.CreateChild("goal");
                 flag.SetTag("Win_Flag");
                 flag.transform().SetPosition({4, 0, 0});
               }
             }}};
  }
  int LevelCount() const override { return levels; }
  std::string LevelScene() const override { return "level"; }
  void PrepareLevel(engine::Engine& engine, int level) const override {
    engine.services().Get<engine::PrefsStore>().SetInt("level", level);
  }
  std::vector<engine::Vec2> HintStroke(engine::Engine&) const override { return {{0, 0}, {1, 1}}; }
  // Levels count from 1, so the default misshapen of 0 matches none of them.
  std::string CheckLevel(int level) const override { return level == misshapen ? "it has no flag" : ""; }
  bool LevelsArePlayable() const override { return playable; }
  std::vector<std::string> LazyWinsAllowed(int) const override { return lazyWinsAllowed; }
  // Only the key of level 1 can be changed; the others keep the one the base class gives. Giving
  // level 1 the key "4" makes it pass for level 4 at another place in the list.
  std::string LevelKey(int level) const override { return level == 1 ? keyOfLevel1 : GameDescription::LevelKey(level); }

  int misshapen = 0;     ///< this level's shape is wrong
  bool playable = true;  ///< false: only shapes are checked
  bool placesLevel = false;  ///< the scene holds a start point and a flag, for the lazy strokes
  std::vector<std::string> lazyWinsAllowed;  ///< for every level
  std::string keyOfLevel1 = "1";
};

struct Report {
  int exitCode;
  std::string out;
  std::string errors;
};

// The options are taken by value because the duration is overwritten here; a value of seconds set
// by a test has no effect.
Report Verify(const ThreeLevels& game, VerifyOptions options) {
  options.seconds = 2.0;  // long enough to draw the arch
  std::ostringstream out, errors;
  const int exitCode = VerifyLevels(game, options, out, errors);
  return {exitCode, out.str(), errors.str()};
}

TEST(VerifyLevels, ReportsEachLevelAndFailsWhenOneIsNotSolvedByItsHintAlone) {
  const Report report = Verify(ThreeLevels{}, {});
  EXPECT_EQ(report.exitCode, 1) << report.errors;
  EXPECT_EQ(report.out,
            "level 1: ok\n"
            "level 2: FAIL: it is won without drawing a line\n"
            "level 3: FAIL: its hint stroke does not win\n"
            "3 levels checked, 1 passed, 2 failed\n");
}

TEST(VerifyLevels, ALevelWonOnlyByTheExactHintIsUnfair) {
  ThreeLevels game;
  game.levels = 4;
  // Zeros switch off the copies drawn by hand, so the exact hint alone is tried and its end is
  // near enough to win.
  const Report exact = Verify(game, {.from = 4, .to = 4, .tolerance = 0.0, .reach = 0.0, .tremble = 0.0});
  EXPECT_EQ(exact.out, "level 4: ok\n1 level checked, 1 passed, 0 failed\n") << exact.errors;
  // Reach and tremble keep their defaults here. The end lands at (1, 1.3), 0.3 from where level 4
  // wants it, and the report names this copy alone.
  const Report byHand = Verify(game, {.from = 4, .to = 4, .tolerance = 0.3});
  EXPECT_EQ(byHand.exitCode, 1) << byHand.errors;
  EXPECT_EQ(byHand.out,
            "level 4: FAIL: its hint stroke moved 0.3 up does not win (a line drawn by hand is never exact)\n"
            "1 level checked, 0 passed, 1 failed\n");
}

TEST(VerifyLevels, EveryCopyByHandOfTheHintMustWin) {
  ThreeLevels game;
  game.levels = 4;
  // Each row leaves one kind of copy switched on, so the failure can come from nowhere else.
  // Ending 0.5 sooner, for example, puts the end near (0.65, 0.65).
  const struct {
    VerifyOptions options;
    const char* how;
  } copies[] = {
      {{.from = 4, .to = 4, .tolerance = 0.2, .reach = 0.0, .tremble = 0.0}, "moved 0.2 up"},
      {{.from = 4, .to = 4, .tolerance = 0.0, .reach = 0.5, .tremble = 0.0}, "ended 0.5 sooner"},
      {{.from = 4, .to = 4, .tolerance = 0.0, .reach = 0.0, .tremble = 0.1}, "trembling by 0.1"},
  };
  for (const auto& copy : copies) {
    const Report report = Verify(game, copy.options);
    EXPECT_EQ(report.out, "level 4: FAIL: its hint stroke " + std::string(copy.how) +
                              " does not win (a line drawn by hand is never exact)\n"
                              "1 level checked, 0 passed, 1 failed\n")
        << report.errors;
  }
}

TEST(VerifyLevels, AHandTremblesAlikeForTheSameLevelWhateverItsNumber) {
  // Levels 1 and 4 both come to the trembling copy; level 1 under level 4's key is level 4 moved up the list.
  ThreeLevels game;
  game.levels = 4;
  const auto trembledStart = [&](int level) {
    // The map gathers strokes over all runs in this process, so older ones would shift the index
    // read below. One job keeps the attempts in this process; starts recorded in another would not
    // show up here.
    Flag::strokeStarts.clear();
    Verify(game, {.to = 4, .tolerance = 0.0, .reach = 0.0, .tremble = 0.2, .jobs = 1});
    return Flag::strokeStarts.at(level).at(1);  // the exact hint first, then its trembling copy
  };
  const engine::Vec2 level4 = trembledStart(4);
  EXPECT_GT(glm::distance(trembledStart(1), level4), 1e-3f);
  game.keyOfLevel1 = "4";
  EXPECT_LT(glm::distance(trembledStart(1), level4), 1e-3f) << "the tremble follows the level, not its place";
  // These are the strokes left by the last call of trembledStart, which cleared the map before its
  // run.
  EXPECT_EQ(Flag::strokeStarts.at(1).size(), 3u) << "the exact hint, a trembling and a wobbling copy";
}

TEST(VerifyLevels, LazyStrokesFailTheLevelsTheyWin) {
  ThreeLevels game;
  game.placesLevel = true;
  VerifyOptions lazy;
  lazy.lazy = true;
  // Level 3 passes although it cannot be won: a lazy run looks for wins by lazy strokes and does
  // not ask for the hint to win. Level 2 wins on its own, so each stroke is listed for it.
  const Report report = Verify(game, lazy);
  EXPECT_EQ(report.exitCode, 1) << report.errors;
  EXPECT_EQ(report.out,
            "level 1: FAIL: it is won by the lazy stroke flat, flat lower, car to flag, flat at the flag, arch, flat to the edge, flat one lower, "
            "ramp over the flag, ramp to the flag, low arch, high arch, flat high\n"
            "level 2: FAIL: it is won by the lazy stroke flat, flat lower, car to flag, flat at the flag, arch, flat to the edge, flat one lower, "
            "ramp over the flag, ramp to the flag, low arch, high arch, flat high\n"
            "level 3: ok\n"
            "3 levels checked, 1 passed, 2 failed\n");
  game.lazyWinsAllowed = game::content::LazyStrokeNames();
  // One name is taken out of the allowed list, so that stroke alone must still be reported.
  std::erase(game.lazyWinsAllowed, "flat lower");  // the lower one is not allowed
  EXPECT_EQ(Verify(game, lazy).out,
            "level 1: FAIL: it is won by the lazy stroke flat lower\n"
            "level 2: FAIL: it is won by the lazy stroke flat lower\n"
            "level 3: ok\n"
            "3 levels checked, 1 passed, 2 failed\n");
  game.lazyWinsAllowed.push_back("flat lower");
  EXPECT_EQ(Verify(game, lazy).exitCode, 0);
  game.lazyWinsAllowed.clear();
  game.placesLevel = false;  // nothing to draw from: no lazy stroke is drawn
  lazy.to = 1;
  // Level 1 is won by whatever stroke is drawn, so its "ok" shows that none was.
  EXPECT_EQ(Verify(game, lazy).out, "level 1: ok\n1 level checked, 1 passed, 0 failed\n");
}

TEST(VerifyLevels, LevelFilesNameTheLazyStrokesItDraws) {
  std::vector<std::string> drawn;
  for (const LazyStroke& stroke : LazyStrokes({0, 0}, {5, 0})) drawn.push_back(stroke.name);
  // Comparing the vectors checks the order of the names as well as the names themselves.
  EXPECT_EQ(drawn, game::content::LazyStrokeNames()) << "a level allowing a lazy stroke names it as verify-levels does";
}

TEST(VerifyLevels, ChecksOnlyTheShapesUntilLevelsArePlayable) {
  ThreeLevels game;
  game.playable = false;
  game.misshapen = 2;
  // Level 3 would fail if its hint were played; its "ok" shows that only CheckLevel was consulted.
  const Report report = Verify(game, {});
  EXPECT_EQ(report.exitCode, 1) << report.errors;
  EXPECT_EQ(report.out,
            "level 1: ok\n"
            "level 2: FAIL: it has no flag\n"
            "level 3: ok\n"
            "3 levels checked, 2 passed, 1 failed\n");
}

TEST(VerifyLevels, ChecksOnlyTheLevelsInRange) {
  const Report report = Verify(ThreeLevels{}, {.from = 1, .to = 1});
  EXPECT_EQ(report.exitCode, 0) << report.errors;
  EXPECT_EQ(report.out, "level 1: ok\n1 level checked, 1 passed, 0 failed\n");
}

TEST(VerifyLevels, WorkersSideBySideGiveTheSameReportAndLeaveNoFilesBehind) {
  // The attempts' stores go under TMPDIR: a fresh one shows what is left behind.
  std::string scratch = (std::filesystem::temp_directory_path() / "verify-test-XXXXXX").string();
  // mkdtemp writes the final name over the XXXXXX, so it needs the string's own writable buffer.
  ASSERT_NE(::mkdtemp(scratch.data()), nullptr);
  const char* previous = std::getenv("TMPDIR");
  // The value is copied because setenv may invalidate the pointer from getenv. Later, previous
  // only tells whether the variable was set at all.
  const std::string kept = previous ? previous : "";
  ::setenv("TMPDIR", scratch.c_str(), 1);
  ThreeLevels game;
  game.misshapen = 2;
  const Report serial = Verify(game, {.jobs = 1});
  const Report sideBySide = Verify(game, {.jobs = 3});
  // TMPDIR is put back before the folder is removed, so that later tests do not try to use a
  // folder that is gone.
  if (previous) {
    ::setenv("TMPDIR", kept.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_EQ(sideBySide.exitCode, serial.exitCode);
  EXPECT_EQ(sideBySide.out, serial.out) << "levels are reported in order, whichever worker ends first";
  EXPECT_EQ(serial.out,
            "level 1: ok\n"
            "level 2: FAIL: it has no flag\n"
            "level 3: FAIL: its hint stroke does not win\n"
            "3 levels checked, 1 passed, 2 failed\n");
  EXPECT_TRUE(std::filesystem::is_empty(scratch));
  std::filesystem::remove_all(scratch);
}

TEST(VerifyLevels, ARangeOutsideTheLevelsIsABadRequest) {
  // The first range runs past the last of the three levels, the second is reversed. Both give code
  // 2, which sets a bad request apart from the 1 of a failing level.
  for (const VerifyOptions& range : {VerifyOptions{.from = 2, .to = 4}, VerifyOptions{.from = 3, .to = 2}}) {
    const Report report = Verify(ThreeLevels{}, range);
    EXPECT_EQ(report.exitCode, 2);
    EXPECT_NE(report.errors.find("levels 1 to 3"), std::string::npos) << report.errors;
    EXPECT_EQ(report.out, "");
  }
}

TEST(VerifyLevelsCommand, RefusesANumberOptionThatIsNotANumberInItsRange) {
  // NaN needs its own rows because its comparisons with a limit are all false, so a check written
  // as "below the minimum or above the maximum" would let it through. Zero is refused for
  // --seconds and --jobs but accepted for --tolerance below.
  const std::vector<std::string> refused[] = {
      {"--tolerance", "nan"}, {"--reach", "nan"}, {"--tremble", "-nan"}, {"--seconds", "nan"},
      {"--tolerance", "inf"}, {"--tremble", "2"},  {"--seconds", "0"},   {"--jobs", "0"}};
  for (const auto& words : refused) {
    // A fresh parser and fresh options for each row, so that nothing parsed before can affect the
    // result.
    CLI::App cli;
    VerifyOptions options;
    AddVerifyLevelsCommand(cli, options);
    std::vector<std::string> arguments{words[1], words[0], "verify-levels"};  // CLI11 reads them from the back
    EXPECT_THROW(cli.parse(arguments), CLI::ValidationError) << words[0] << " " << words[1];
  }
  CLI::App cli;
  VerifyOptions options;
  AddVerifyLevelsCommand(cli, options);
  std::vector<std::string> arguments{"0", "--tolerance", "verify-levels"};
  cli.parse(arguments);
  EXPECT_EQ(options.tolerance, 0.0) << "0 turns the check off";
}

TEST(VerifyLevels, AGameWithoutLevelsFails) {
  ThreeLevels none;
  none.levels = 0;
  const Report report = Verify(none, {});
  // Checking nothing must not count as success, yet the request itself was not wrong, so the code
  // is 1 and not 2.
  EXPECT_EQ(report.exitCode, 1);
  EXPECT_NE(report.errors.find("no levels"), std::string::npos) << report.errors;
}

}  // namespace
}  // namespace app
