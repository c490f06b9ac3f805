// The event stream: listeners see every event while subscribed, and may subscribe or emit from inside.

#include "engine/base/log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Log, ListenersGetEveryEventWithItsKindUntilTheirSubscriptionIsDropped) {
  std::vector<nlohmann::json> seen;
  {
    // The returned subscription keeps the listener attached. It ends at the closing brace while
    // `seen` lives on outside, so "unheard" must leave the count at 2.
    const auto subscription = Log::Listen([&](const nlohmann::json& event) { seen.push_back(event); });
    Log::Emit("pref", {{"key", "coins"}, {"value", 3}});
    Log::Info("hello");
  }
  Log::Info("unheard");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]["ev"], "pref");
  EXPECT_EQ(seen[0]["value"], 3);
  EXPECT_EQ(seen[1]["ev"], "log");
  EXPECT_EQ(seen[1]["text"], "hello");
}

TEST(Log, ListenerMaySubscribeAndEmitWhileAnEventIsDelivered) {
  LogCapture capture;
  std::vector<Log::Subscription> late;
  const auto subscription = Log::Listen([&](const nlohmann::json& event) {
    if (event["ev"] == "first") {
      // Kept in `late`, the new subscription outlives the callback. Should the nested "echo" reach
      // this listener too, its kind is "log", not "first", so the chain ends there.
      late.push_back(Log::Listen([](const nlohmann::json&) {}));
      Log::Info("echo");
    }
  });
  Log::Emit("first");
  EXPECT_TRUE(capture.Contains("echo"));
  EXPECT_FALSE(capture.Contains("missing"));
}

}  // namespace
}  // namespace engine
