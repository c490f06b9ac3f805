/*
 * Runs whole headless games on a small three-scene game and judges them by exit code, error text,
 * trace file and screenshots. The fixture sets up an emptied folder and working options; a test
 * changes the options, calls the run, then reads the trace back as one JSON object per line.
 * Inside the run a reporter component turns the input, focus, pause and remote changes it sees
 * into trace events, so their times show when the runner delivered them. Frames last 1/60 s, and
 * the expected times are rounded to three decimals.
 */
#include "engine/headless/runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/object.h"
#include "engine/platform/clock.h"
#include "engine/platform/device_time.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/sdk/remote_config.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Reports what reaches it, so the trace shows when the runner delivered it.
class Reporter : public Component {
 public:
  bool leaves = false;  ///< writes a value and moves on to the scene "second" after 1 s

  void Start() override {
    if (leaves) Invoke(&Reporter::Leave, 1.0f);
    RemoteConfig& remote = Engine::current()->services().Get<RemoteConfig>();
    // The listener reads the value back from the service, so the event shows what the game would
    // get and not just that something changed. The subscription is stored in a member because the
    // script's change comes long after Start has returned.
    remoteChanges_ = remote.OnChanged([&remote] { Log::Emit("remote", {{"stkmn", remote.GetRemoteValue("stkmn", "1")}}); });
  }
  void Update() override {
    Engine& engine = *Engine::current();
    // Frame counts 30, 60, 90 and so on. Whichever scene's reporter is alive answers, so the ticks
    // go on across the scene change.
    if (engine.time().frameCount % 30 == 0) {
      Log::Emit("tick", {{"clock", FormatUtc(engine.services().Get<Clock>().now())}});
    }
    const Input& input = engine.services().Get<Input>();
    if (input.GetKeyDown("escape")) Log::Emit("escape");
    // Nothing here sets the scale back, so the rest of the run has to work with game time standing
    // still.
    if (input.GetKeyDown("p")) engine.time().timeScale = 0.0f;  // a pause panel
    // Read once per Update, so a press and a release seen in the same frame carry the same
    // position.
    const nlohmann::json at = {{"x", input.mousePosition().x}, {"y", input.mousePosition().y}};
    if (input.GetMouseButtonDown(0)) Log::Emit("down", at);
    if (input.GetMouseButtonUp(0)) Log::Emit("up", at);
  }
  // Emitted from the callback and not from Update, which is why focus and pause events bear the
  // script's own time while key and pointer events show up a frame later.
  void OnApplicationFocus(bool hasFocus) override { Log::Emit("focus", {{"hasFocus", hasFocus}}); }
  void OnApplicationPause(bool paused) override { Log::Emit("paused", {{"paused", paused}}); }

 private:
  void Leave() {
    // Stored before the scene change, so the key turns up in the end event's prefs and shows that
    // writes made by the game itself are kept.
    Engine::current()->services().Get<PrefsStore>().SetInt("left first", 1);
    Engine::current()->scenes().LoadScene("second");
  }

  RemoteConfig::Subscription remoteChanges_;
};

// Two different backgrounds, so a single pixel of a screenshot tells which scene was showing.
const Color kFirstBackground = Color::FromRgba8(0xF6E7D8FF);
const Color kSecondBackground = Color::FromRgba8(0x3050A0FF);

/// A main camera 20 world units tall centred on the origin.
void AddCamera(Scene& scene, Color background) {
  Object& object = scene.CreateObject("camera");
  object.SetTag("MainCamera");
  Camera& camera = object.AddComponent<Camera>();
  // Half the height of the view: 10 gives 20 world units, which on the fixture's 200 pixel high
  // screen makes 10 pixels per unit.
  camera.orthographicSize = 10.0f;
  camera.backgroundColor = background;
}

/// A button of 100 canvas units square, `x` units right of the canvas centre.
Button& AddButton(Object& canvas, const char* name, float x) {
  Object& object = canvas.CreateChild(name);
  auto& rect = object.AddComponent<RectTransform>();
  rect.anchoredPosition = {x, 0};
  rect.sizeDelta = {100, 100};
  object.AddComponent<UiImage>();
  return object.AddComponent<Button>();
}

/// Two scenes: "first" moves on to "second" after a second; `--level N` stores "level" = N.
class TwoScenes : public GameDescription {
 public:
  // A run given neither a scene nor a level starts in the first entry, "first". Tests rely on that
  // order and pick the others by name.
  std::vector<SceneDefinition> BuildList() const override {
    return {{"first",
             [](Scene& scene) {
               AddCamera(scene, kFirstBackground);
               scene.CreateObject("reporter").AddComponent<Reporter>().leaves = true;
             }},
            {"with buttons",
             [](Scene& scene) {
               AddCamera(scene, kFirstBackground);
               Object& canvas = scene.CreateObject("canvas");
               canvas.AddComponent<RectTransform>();
               canvas.AddComponent<Canvas>();
               AddButton(canvas, "PlayButton", -300).AddListener([] { Log::Emit("played"); });
               AddButton(canvas, "AboutButton", -100);
               // This button and the next exist in the canvas but cannot be pressed, one for being
               // not interactable, the other for being inactive. Scripts must neither list nor tap
               // them.
               AddButton(canvas, "ShopButton", 100).interactable = false;
               AddButton(canvas, "HiddenButton", 300).gameObject().SetActive(false);
               // A panel over the last button: a finger pressing there presses the panel.
               AddButton(canvas, "CoveredButton", 500);
               // Created after the button, at the same centre and larger: it spans 425 to 575
               // across, the button 450 to 550. It has an image but no button of its own, and that
               // is enough to take the press.
               Object& panel = canvas.CreateChild("panel");
               panel.AddComponent<RectTransform>().anchoredPosition = {500, 0};
               panel.GetComponent<RectTransform>()->sizeDelta = {150, 150};
               panel.AddComponent<UiImage>();
             }},
            {"second",
             [](Scene& scene) {
               AddCamera(scene, kSecondBackground);
               scene.CreateObject("reporter").AddComponent<Reporter>();
             }}};
  }
  int LevelCount() const override { return 1; }
  std::string LevelScene() const override { return "second"; }
  void PrepareLevel(Engine& engine, int level) const override {
    engine.services().Get<PrefsStore>().SetInt("level", level);
  }
  /// A stroke across the middle of the "first" scene.
  std::vector<Vec2> HintStroke(Engine& engine) const override {
    // An empty stroke stands for "no level placed here"; the runner has to report it in the trace
    // and press nothing.
    if (engine.scenes().activeScene()->name() != "first") return {};
    return {{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 0.5f}};
  }
  std::string CheckLevel(int) const override { return {}; }
  bool LevelsArePlayable() const override { return true; }
};

class HeadlessRun : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart. Tests in one process share
    // the name, so the folder is cleared both before and after each of them.
    root_ = fs::path(testing::TempDir()) / ("headless_run_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    options_.dataDir = root_ / "data";
    options_.tracePath = (root_ / "trace.jsonl").string();
    options_.seconds = 2.0;
    // A fixed start for the game's clock; with the real time the tick events would differ from run
    // to run.
    options_.now = "2026-01-02T10:00:00Z";
    options_.size = {100, 200};  // 10 pixels per world unit
  }
  void TearDown() override { fs::remove_all(root_); }

  // Error text piles up in `errors_` over several calls, so a test that runs twice and looks for a
  // message each time must clear it in between.
  int Run() { return RunHeadless(options_, game_, errors_); }

  // Returns the whole file, or an empty string if it cannot be opened.
  std::string TraceText() const {
    std::ifstream in(*options_.tracePath);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<nlohmann::json> Trace() const {
    std::vector<nlohmann::json> lines;
    std::istringstream in(TraceText());
    // Every line has to be a complete JSON value; parse throws on anything else, which fails the
    // test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // Keeps the order of the trace and gives an empty list when nothing matches. The file is read
  // anew on each call, so the result belongs to the latest run.
  std::vector<nlohmann::json> Events(std::string_view ev) const {
    std::vector<nlohmann::json> found;
    for (auto& line : Trace()) {
      if (line["ev"] == ev) found.push_back(line);
    }
    return found;
  }
  fs::path WriteScript(const std::string& text) const {
    const fs::path path = root_ / "input.script";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the run opens it.
    std::ofstream(path) << text;
    return path;
  }

  fs::path root_;
  RunOptions options_;
  TwoScenes game_;
  std::ostringstream errors_;
};

TEST_F(HeadlessRun, TheSameRunTwiceWritesTheSameTrace) {
  options_.scriptPath = WriteScript("0.5 focus lost\n0.6 focus gained\n1.5 pause\n1.6 resume\n").string();
  options_.settings = {{"CoinsCount", 250, "250"}, {"LastFilledAmount", 0.4f, "0.4"}, {"name", std::string("ink"), "ink"}};
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const std::string first = TraceText();
  fs::remove_all(options_.dataDir);  // the second run starts from the same saved state
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  EXPECT_EQ(TraceText(), first);
  // Guards the comparison above: two empty or nearly empty traces would be equal too.
  EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 10);
}

TEST_F(HeadlessRun, TheFirstSceneIsInPlaceAtTimeZeroAndTheRunLastsItsSeconds) {
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const auto scenes = Events("scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[0], (nlohmann::json{{"t", 0.0}, {"ev", "scene"}, {"name", "first"}}));
  EXPECT_EQ(scenes[1]["name"], "second");
  EXPECT_EQ(scenes[1]["t"], 1.017);  // 1 s after Start, which runs in the first frame (1/60 s)
  const auto trace = Trace();
  EXPECT_EQ(trace.back()["ev"], "end");
  EXPECT_EQ(trace.back()["t"], 2.0);
  // The 121 frames are the loading frame at time zero and 2 s at 60 frames a second.
  EXPECT_EQ(Events("tick").size(), 4u);  // frame counts 30, 60, 90 and 120 of 121
}

TEST_F(HeadlessRun, ScriptActionsReachTheGameAtTheirTimes) {
  options_.scriptPath =
      WriteScript("0.25 key Escape\n0.4 remote stkmn=0\n# app switching\n0.5 focus lost\n0.75 focus gained\n"
                  "1 clock +3600\n1.25 pause\n1.5 resume\n")
          .string();
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const auto remote = Events("remote");
  ASSERT_EQ(remote.size(), 1u);
  EXPECT_EQ(remote[0]["stkmn"], "0");
  // A frame and a half of leeway (0.025 s), since the change passes through a notification before
  // the reporter hears of it.
  EXPECT_NEAR(remote[0]["t"].get<double>(), 0.4, 1.5 / 60);  // the notification comes on the main thread
  const auto escape = Events("escape");
  ASSERT_EQ(escape.size(), 1u);
  EXPECT_EQ(escape[0]["t"], 0.267);  // seen in the Update of the frame after 0.25 s
  // The clock jumps an hour at 1 s. The second tick, at 59/60 s, is just before it and reads
  // 10:00:00; the third, at 89/60 = 1.48 s, reads 11:00:01.
  std::vector<std::string> clock;
  for (const auto& tick : Events("tick")) clock.push_back(tick["clock"]);
  // Ticks at frame counts 30, 60, 90, 120: game times 29/60, 59/60, ... (the loading frame counts).
  EXPECT_EQ(clock, (std::vector<std::string>{"2026-01-02T10:00:00Z", "2026-01-02T10:00:00Z", "2026-01-02T11:00:01Z",
                                             "2026-01-02T11:00:01Z"}));
  const auto focus = Events("focus");
  ASSERT_EQ(focus.size(), 2u);
  EXPECT_EQ(focus[0]["t"], 0.5);
  EXPECT_EQ(focus[0]["hasFocus"], false);
  EXPECT_EQ(focus[1]["t"], 0.75);
  EXPECT_EQ(focus[1]["hasFocus"], true);
  const auto paused = Events("paused");
  ASSERT_EQ(paused.size(), 2u);
  EXPECT_EQ(paused[0]["t"], 1.25);
  EXPECT_EQ(paused[1]["paused"], false);
}

TEST_F(HeadlessRun, PointerPositionsGoFromWorldUnitsToScreenPixelsThroughTheMainCamera) {
  options_.scriptPath = WriteScript("0.5 down 0 0\n0.6 move 3 4\n0.7 up\n1.2 down -5 -10\n1.2 up\n").string();
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const auto down = Events("down");
  const auto up = Events("up");
  ASSERT_EQ(down.size(), 2u);
  ASSERT_EQ(up.size(), 2u);
  // The origin is the centre of the 100 x 200 screen, (50, 100), and y grows upwards. The move to
  // (3, 4) adds 30 and 40 pixels, giving (80, 140) for a release that names no place itself.
  // Pressed at 30/60 s, the finger is seen at 31/60 = 0.517.
  EXPECT_EQ(down[0], (nlohmann::json{{"t", 0.517}, {"ev", "down"}, {"x", 50.0}, {"y", 100.0}}));
  EXPECT_EQ(up[0], (nlohmann::json{{"t", 0.717}, {"ev", "up"}, {"x", 80.0}, {"y", 140.0}}));  // where it moved
  // A press and a release in the same frame both show, at the bottom-left corner.
  EXPECT_EQ(down[1], (nlohmann::json{{"t", 1.217}, {"ev", "down"}, {"x", 0.0}, {"y", 0.0}}));
  EXPECT_EQ(up[1]["t"], 1.217);
}

TEST_F(HeadlessRun, AFingerOffTheScreenIsHeldToItsEdge) {
  options_.scriptPath = WriteScript("0.5 down 1000000 1\n0.6 move -40 -1000000\n0.7 up\n").string();
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const auto down = Events("down");
  const auto up = Events("up");
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  // The far edge is the full width, 100, not the last pixel, 99. Only the coordinate that is out
  // of range is held: y = 1 still becomes 100 + 10 = 110.
  EXPECT_EQ(down[0]["x"], 100.0);  // the screen is 100 x 200
  EXPECT_EQ(down[0]["y"], 110.0);
  // The move alone would give x = 50 - 400 = -350 and a y far below the screen; both stop at 0.
  EXPECT_EQ(up[0]["x"], 0.0);
  EXPECT_EQ(up[0]["y"], 0.0);
}

TEST_F(HeadlessRun, APausedGameStopsNoneOfTheRunsClocks) {
  // Time scale 0 from 0.25 s: the script, the trace, the screenshots and --seconds go on alike.
  options_.scriptPath = WriteScript("0.25 key P\n1 down 0 0\n1.1 up\n").string();
  // Due well after the pause, so it would never be written if screenshots waited for scaled game
  // time.
  options_.screenshots = {{1.5, root_ / "paused.png"}};
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const auto down = Events("down");
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0]["t"], 1.017);
  EXPECT_TRUE(fs::exists(root_ / "paused.png"));
  EXPECT_EQ(Trace().back()["t"], 2.0);
}

TEST_F(HeadlessRun, TheHintStrokeIsPressedAtHalfASecondAndFollowedOnePointPerFrame) {
  options_.hint = true;
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const auto down = Events("down");
  const auto up = Events("up");
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  // The three points fall on frames 31, 32 and 33 (0.517 to 0.55 s) and the release on 34/60 =
  // 0.567. It comes at the last point, (2, 0.5), which is pixel (70, 105).
  EXPECT_EQ(down[0], (nlohmann::json{{"t", 0.517}, {"ev", "down"}, {"x", 50.0}, {"y", 100.0}}));
  // Moves in the next two frames, the release in the frame after the last point.
  EXPECT_EQ(up[0], (nlohmann::json{{"t", 0.567}, {"ev", "up"}, {"x", 70.0}, {"y", 105.0}}));
}

TEST_F(HeadlessRun, AHintWithoutAPlacedLevelIsAnErrorInTheTrace) {
  options_.hint = true;
  // `HintStroke` has points only for "first", so here it returns none.
  options_.scene = "second";
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  EXPECT_TRUE(Events("down").empty());
  // The run itself still counts as done; the one log event stands at the time the press was due.
  ASSERT_EQ(Events("log").size(), 1u);
  EXPECT_EQ(Events("log")[0]["t"], 0.5);
}

TEST_F(HeadlessRun, ScreenshotsShowTheScreenAtTheirTimes) {
  // Listed out of time order on purpose of coverage: the runner must serve each at its own time.
  // The folder "shots" does not exist yet, so it has to be made.
  options_.screenshots = {{0.5, root_ / "first.png"}, {1.5, root_ / "shots" / "second.png"}, {0.0, root_ / "zero.png"}};
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  for (const auto& [file, background] : {std::pair{root_ / "zero.png", kFirstBackground},
                                         std::pair{root_ / "first.png", kFirstBackground},
                                         std::pair{root_ / "shots" / "second.png", kSecondBackground}}) {
    const Image shot = Image::LoadPng(file);
    ASSERT_EQ(shot.width(), 100) << file;
    ASSERT_EQ(shot.height(), 200) << file;
    // Neither scene draws anything but its background, so the centre pixel is the camera's colour.
    // At 1.5 s the change of scene, at 1.017 s, is over.
    EXPECT_EQ(shot.At(50, 100), Rgba8::From(background)) << file;
  }
}

TEST_F(HeadlessRun, AScreenshotThatCannotBeWrittenFailsTheRunButNotTheTrace) {
  std::ofstream(root_ / "a file");
  // A folder that is a file, and a disk that takes no byte (known only when the file closes).
  const std::filesystem::path unwritable[] = {root_ / "a file" / "shot.png", "/dev/full"};
  for (const auto& file : unwritable) options_.screenshots.push_back({0.5, file});
  EXPECT_EQ(Run(), kRunFailed);
  for (const auto& file : unwritable) {
    // Both files must be named, so the first failure may not keep the second from being tried.
    EXPECT_NE(errors_.str().find("--screenshot: cannot write " + file.string()), std::string::npos) << errors_.str();
  }
  EXPECT_EQ(Trace().back()["ev"], "end");
}

TEST_F(HeadlessRun, ScriptsListAndTapTheButtonsAFingerCouldPressByName) {
  options_.scene = "with buttons";
  options_.scriptPath =
      WriteScript("0.5 buttons\n0.6 tap PlayButton\n0.7 tap ShopButton\n0.8 tap HiddenButton\n0.9 tap CoveredButton\n")
          .string();
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const auto buttons = Events("buttons");
  ASSERT_EQ(buttons.size(), 1u);
  // The names come sorted, not in the order the buttons were made, which put PlayButton first.
  EXPECT_EQ(buttons[0], (nlohmann::json{{"t", 0.5}, {"ev", "buttons"}, {"names", {"AboutButton", "PlayButton"}}}));
  const auto played = Events("played");
  ASSERT_EQ(played.size(), 1u);
  // A tap acts at the script's own time, with no frame's delay as for "down" and "up".
  EXPECT_EQ(played[0]["t"], 0.6);
  std::vector<std::string> refused;
  // A refused tap is logged and the script goes on: three refusals in a row, and the run still
  // returns `kRunDone`.
  for (const auto& line : Events("log")) refused.push_back(line["text"]);
  const std::string known = "(there are: AboutButton, PlayButton)";
  EXPECT_EQ(refused, (std::vector<std::string>{
                         "script: 'tap': no active, interactable, uncovered button named 'ShopButton' " + known,
                         "script: 'tap': no active, interactable, uncovered button named 'HiddenButton' " + known,
                         "script: 'tap': no active, interactable, uncovered button named 'CoveredButton' " + known}));
}

TEST_F(HeadlessRun, SetValuesAreStoredWithTheirTypesBeforeTheFirstSceneStarts) {
  options_.settings = {{"CoinsCount", 250, "250"}, {"LastFilledAmount", 0.4f, "0.4"}, {"name", std::string("ink"), "ink"}};
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const auto trace = Trace();
  ASSERT_GE(trace.size(), 4u);
  // The settings are stored in the order given and traced before the scene line, so the first
  // scene's Start can already read them.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(trace[i]["ev"], "pref") << trace[i];
  EXPECT_EQ(trace[3]["ev"], "scene");
  const nlohmann::json& prefs = trace.back()["prefs"];
  EXPECT_TRUE(prefs["CoinsCount"].is_number_integer());
  EXPECT_EQ(prefs["CoinsCount"], 250);
  EXPECT_TRUE(prefs["LastFilledAmount"].is_number_float());
  // The value is stored as a float, and 0.4f widened to double is not exactly 0.4.
  EXPECT_NEAR(prefs["LastFilledAmount"].get<double>(), 0.4, 1e-6);
  EXPECT_EQ(prefs["name"], "ink");
}

TEST_F(HeadlessRun, TheEndEventNamesTheSceneAndEveryStoredKey) {
  {
    // The inner block ends this store's life before the run opens one on the same folder.
    PrefsStore earlier(options_.dataDir);  // a value saved by an earlier run
    earlier.SetString("from before", "kept");
  }
  options_.settings = {{"CoinsCount", 7, "7"}};
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const nlohmann::json end = Trace().back();
  EXPECT_EQ(end["ev"], "end");
  EXPECT_EQ(end["scene"], "second");
  // Compared whole, so a stray key would fail too. "left first" was written by the reporter during
  // the run.
  EXPECT_EQ(end["prefs"], (nlohmann::json{{"CoinsCount", 7}, {"from before", "kept"}, {"left first", 1}}));
}

TEST_F(HeadlessRun, ALevelRunPreparesTheStoreAndStartsInTheLevelScene) {
  options_.level = 3;
  ASSERT_EQ(Run(), kRunDone) << errors_.str();
  const auto trace = Trace();
  ASSERT_GE(trace.size(), 2u);
  // What `PrepareLevel` stores is traced ahead of the scene, so the level scene starts with its
  // level already in place.
  EXPECT_EQ(trace[0], (nlohmann::json{{"t", 0.0}, {"ev", "pref"}, {"key", "level"}, {"value", 3}}));
  EXPECT_EQ(trace[1]["name"], "second");
}

TEST_F(HeadlessRun, AnUnknownAdsModeInTheScriptIsAMalformedLine) {
  // The first line is valid, so the error has to point at the second. It is refused up front,
  // although its action is due only at 2 s.
  options_.scriptPath = WriteScript("1 ads primary=nofill\n2 ads secondary=sometimes\n").string();
  EXPECT_EQ(Run(), kRunBadRequest);
  EXPECT_NE(errors_.str().find("line 2"), std::string::npos) << errors_.str();
  EXPECT_NE(errors_.str().find("sometimes"), std::string::npos) << errors_.str();
}

TEST_F(HeadlessRun, AMalformedScriptStopsTheRunBeforeAnythingStarts) {
  options_.scriptPath = WriteScript("0.5 focus lost\n\n# then\n1 focus elsewhere\n").string();
  EXPECT_EQ(Run(), kRunBadRequest);
  // Blank lines and comments count, so the number matches what an editor shows.
  EXPECT_NE(errors_.str().find("line 4"), std::string::npos) << errors_.str();
  EXPECT_NE(errors_.str().find("1 focus elsewhere"), std::string::npos) << errors_.str();
  // The script is read before the trace or the data folder is created; a refused run leaves
  // neither behind.
  EXPECT_FALSE(fs::exists(*options_.tracePath));
  EXPECT_FALSE(fs::exists(options_.dataDir));
}

struct BadRequestCase {
  // Also the suffix of the generated test's name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  std::function<void(RunOptions&)> spoil;
  const char* named;  ///< the message names this
};
void PrintTo(const BadRequestCase& c, std::ostream* os) { *os << c.name; }

// Takes WithParamInterface, not TestWithParam, because HeadlessRun already brings testing::Test
// and a second copy of that base would be ambiguous.
class HeadlessRunBadRequest : public HeadlessRun, public testing::WithParamInterface<BadRequestCase> {};

TEST_P(HeadlessRunBadRequest, IsRefusedNamingTheOption) {
  // `SetUp` has left options that work, so the one thing spoilt here is the only reason for the
  // refusal.
  GetParam().spoil(options_);
  EXPECT_EQ(Run(), kRunBadRequest);
  EXPECT_NE(errors_.str().find(GetParam().named), std::string::npos) << errors_.str();
  EXPECT_FALSE(fs::exists(*options_.tracePath));
}

// The last seconds allowed are 1000000, so 1000001 tests the edge. At 60 frames a second 1e18 s is
// 6e19 frames, more than 64 bits hold, and 1e308 s overflows a double. The device is refused by
// its kind because reading /dev/zero would never end.
INSTANTIATE_TEST_SUITE_P(
    Options, HeadlessRunBadRequest,
    testing::Values(
        BadRequestCase{"UnknownScene", [](RunOptions& o) { o.scene = "nowhere"; }, "--scene: no scene named 'nowhere'"},
        BadRequestCase{"LevelZero", [](RunOptions& o) { o.level = 0; }, "--level"},
        BadRequestCase{"NegativeSeconds", [](RunOptions& o) { o.seconds = -1.0; }, "--seconds"},
        BadRequestCase{"ScreenshotAfterTheEnd", [](RunOptions& o) { o.screenshots = {{3.0, "late.png"}}; },
                       "late.png: the run ends"},
        BadRequestCase{"MissingScript", [](RunOptions& o) { o.scriptPath = "/no/such/script"; },
                       "--script: /no/such/script: cannot read it"},
        BadRequestCase{"UnknownAdsMode", [](RunOptions& o) { o.ads = "primary=sometimes"; }, "--ads"},
        BadRequestCase{"UnreadableNow", [](RunOptions& o) { o.now = "yesterday"; }, "--now"},
        BadRequestCase{"ScriptIsAFolder", [](RunOptions& o) { o.scriptPath = "/tmp"; },
                       "--script: /tmp: not a regular file"},
        BadRequestCase{"ScriptIsADevice", [](RunOptions& o) { o.scriptPath = "/dev/zero"; },
                       "--script: /dev/zero: not a regular file"},
        BadRequestCase{"SecondsBeyondAFrameCount", [](RunOptions& o) { o.seconds = 1e18; }, "--seconds: 1e+18"},
        BadRequestCase{"SecondsJustPastTheLast", [](RunOptions& o) { o.seconds = 1000001; },
                       "--seconds: 1000001 is not a number of seconds from 0 to 1000000"},
        BadRequestCase{"ScreenshotBeyondAFrameCount", [](RunOptions& o) { o.screenshots = {{1e308, "far.png"}}; },
                       "far.png: the run ends"}),
    [](const testing::TestParamInfo<BadRequestCase>& info) { return std::string(info.param.name); });

TEST_F(HeadlessRun, ATraceThatCannotBeWrittenFailsTheRun) {
  // A missing folder is not made for the trace, unlike for screenshots. This is a failed run and
  // not a bad request.
  options_.tracePath = (root_ / "no such dir" / "trace.jsonl").string();
  EXPECT_EQ(Run(), kRunFailed);
  EXPECT_NE(errors_.str().find("--trace"), std::string::npos) << errors_.str();
}

TEST_F(HeadlessRun, ChangesTheSavedStoreCouldNotKeepFailTheRun) {
  // A folder stands where SQLite would create its journal file, so opening the journal fails.
  fs::create_directories(root_ / "data" / "prefs.sqlite-journal");  // SQLite can keep no journal: no write succeeds
  std::ofstream(root_ / "a file") << "not a folder";
  for (const fs::path& dataDir : {root_ / "data", root_ / "a file" / "data"}) {  // ... and no folder can be made
    SCOPED_TRACE(dataDir.string());
    options_.dataDir = dataDir;
    options_.settings = {Setting{"CoinsCount", 7, "7"}};
    // Without this the message of the first pass would satisfy the check in the second.
    errors_.str("");
    EXPECT_EQ(Run(), kRunFailed);
    EXPECT_NE(errors_.str().find("saved store: this run's changes could not be saved"), std::string::npos)
        << errors_.str();
    // `at(0)` throws when there is no end event, where `[0]` on an empty vector would be
    // undefined.
    EXPECT_EQ(Events("end").at(0)["prefs"]["CoinsCount"], 7) << "the run still ends with what it held";
  }
}

}  // namespace
}  // namespace engine
