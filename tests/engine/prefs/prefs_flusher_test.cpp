/*
 * Puts an Engine through the moments at which unsaved prefs should reach the disk, then reads the
 * store file through a second store, so only what was really written counts. The first test builds
 * the store on a manual clock and adds the flusher by hand. The InstallPrefs tests leave that
 * wiring to the function itself and also cover the save made when the engine is destroyed.
 */
#include "engine/prefs/prefs_flusher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ManualClock;
using testing::ReadBack;
using testing::TempDir;

constexpr float kFrame = 1.0f / 60.0f;

TEST(PrefsFlusher, SavesOnPauseFocusLossQuitSceneLoadAndASecondAfterAChange) {
  const struct {
    const char* name;
    std::function<void(Engine&, ManualClock&)> act;
    bool saves;
  } cases[] = {
      {"pause", [](Engine& e, ManualClock&) { e.NotifyPause(true); }, true},
      {"resume", [](Engine& e, ManualClock&) { e.NotifyPause(false); }, false},
      {"focus lost", [](Engine& e, ManualClock&) { e.NotifyFocus(false); }, true},
      {"focus gained", [](Engine& e, ManualClock&) { e.NotifyFocus(true); }, false},
      {"quit", [](Engine& e, ManualClock&) { e.NotifyQuit(); }, true},
      {"scene load",
       [](Engine& e, ManualClock&) {
         e.scenes().LoadScene("MainMenu");
         e.RunFrame(kFrame);
       },
       true},
      {"frames within the second",
       [](Engine& e, ManualClock& clock) {
         // 59 steps of 16 ms come to 944 ms, still short of a second, so none of these frames may
         // save.
         for (int i = 0; i < 59; ++i) {
           clock.now += 16ms;
           e.RunFrame(kFrame);
         }
       },
       false},
      {"the frame a second later",
       [](Engine& e, ManualClock& clock) {
         clock.now += 1s;
         e.RunFrame(kFrame);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ManualClock clock;
    Engine engine;
    engine.scenes().SetBuildList({{"MainMenu", [](Scene&) {}}});
    PrefsStore& store = engine.services().Emplace<PrefsStore>(dir.path(), clock.function());
    engine.AddSubsystem(std::make_unique<PrefsFlusher>(engine.services()));
    // Runs before the value is set, so nothing the engine does in its first frame can be what
    // saves it.
    engine.RunFrame(kFrame);

    store.SetInt("CoinsCount", 25);
    c.act(engine, clock);
    // Engine and store are still alive here, so a save made by a destructor cannot pass for one
    // made by the event.
    EXPECT_EQ(ReadBack(dir.path()).count("CoinsCount"), c.saves ? 1u : 0u);
  }
}

TEST(InstallPrefs, RegistersTheSavedStoreOfTheDataDirAndItsFlusher) {
  TempDir dir;
  { PrefsStore(dir.path()).SetInt("current level", 4); }
  // The store above was a temporary, destroyed at the end of its statement, so the 4 is on disk
  // before InstallPrefs opens the same folder.
  Engine engine;
  PrefsStore& store = InstallPrefs(engine, dir.path());
  EXPECT_EQ(engine.services().Find<PrefsStore>(), &store);
  EXPECT_EQ(store.GetInt("current level", 1), 4);

  store.SetInt("current level", 5);
  engine.NotifyPause(true);
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"current level", 5}}));
}

TEST(InstallPrefs, TheEngineSavesWhatIsUnsavedWhenItGoes) {
  TempDir dir;
  {
    // The engine has its own block inside the life of dir, so the file can be read after the
    // engine is gone.
    Engine engine;
    InstallPrefs(engine, dir.path()).SetInt("KeyCount", 3);
  }
  EXPECT_EQ(ReadBack(dir.path()), (PrefsMap{{"KeyCount", 3}}));
}

}  // namespace
}  // namespace engine
