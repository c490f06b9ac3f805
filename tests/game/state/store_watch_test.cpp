/*
 * Takes one StoreWatch through writes, a repeated write, a deletion and a replaced store, and
 * checks that it reports a change just when the saved values differ from its last look. The steps
 * share one engine and run in order, so each expectation rests on what the earlier steps left
 * behind.
 */
#include "game/state/store_watch.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

struct WatchStep {
  const char* what;
  std::function<void(engine::ServiceRegistry&)> act;
  bool changed;
};

TEST(StoreWatch, SeesEveryChangeOfTheSavedValuesHoweverItIsMade) {
  engine::Engine engine;
  engine.services().Emplace<engine::PrefsStore>();
  StoreWatch watch;
  // Also uses up the first look; otherwise the step that writes nothing would report a change.
  EXPECT_TRUE(watch.Changed()) << "the first look always reads";
  // Order matters: the second write of 40 is no change only because 40 is already saved, and the
  // deletion needs the KeyCount set just before it.
  const WatchStep steps[] = {
      {"nothing written", [](engine::ServiceRegistry&) {}, false},
      {"coins saved by the game", [](engine::ServiceRegistry&) { PreferenceManager::SetCoinsCount(40); }, true},
      {"the same coins again", [](engine::ServiceRegistry&) { PreferenceManager::SetCoinsCount(40); }, false},
      {"a value set on the store itself",
       [](engine::ServiceRegistry& services) { services.Get<engine::PrefsStore>().SetInt("KeyCount", 2); }, true},
      {"a key deleted", [](engine::ServiceRegistry& services) { services.Get<engine::PrefsStore>().DeleteKey("KeyCount"); },
       true},
      {"the store replaced by an empty one",
       [](engine::ServiceRegistry& services) { services.Emplace<engine::PrefsStore>(); }, true},
      {"nothing written after it", [](engine::ServiceRegistry&) {}, false},
  };
  for (const WatchStep& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(engine.services());
    EXPECT_EQ(watch.Changed(), step.changed);
    EXPECT_FALSE(watch.Changed()) << "a second look at once sees nothing new";
  }
}

}  // namespace
}  // namespace game
