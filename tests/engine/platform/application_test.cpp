/*
 * Checks that Application opens only addresses registered with AllowUrl, emits a "url" event for
 * those it accepts, and merely records a request to quit. RecordingOpener stands in for the real
 * opener and Events collects what is logged, so a test can compare both sides of one OpenURL call.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/log.h"

namespace engine {
namespace {

class RecordingOpener final : public UrlOpener {
 public:
  explicit RecordingOpener(std::vector<std::string>& opened) : opened_(opened) {}
  bool Open(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }

 private:
  // Belongs to the test, because Application takes over the opener and the test still has to read
  // the list.
  std::vector<std::string>& opened_;
};

struct Events {
  std::vector<nlohmann::json> all;
  // The listener holds this, so an Events must stay where it was made. Being declared after all,
  // the subscription starts once the list exists and is destroyed before it.
  Log::Subscription subscription = Log::Listen([this](const nlohmann::json& e) { all.push_back(e); });
  int Count(const char* ev) const {
    int n = 0;
    for (const auto& e : all) n += e["ev"] == ev;
    return n;
  }
};

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.inkroad.game";

TEST(ApplicationOpenURL, RefusesAnAddressNotRegisteredAndLogsIt) {
  std::vector<std::string> opened;
  Application app("com.inkroad.game", std::make_unique<RecordingOpener>(opened));
  app.AllowUrl(kStorePage);
  Events events;
  LogCapture log;

  // The registered address with "&x=1" added shows that a matching beginning is not enough.
  // "-help" is text a launched program could take for an option.
  for (const std::string& url : std::vector<std::string>{"https://evil.example/", std::string(kStorePage) + "&x=1", "", "-help"}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(app.OpenURL(url));
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(events.Count("url"), 0);
  EXPECT_TRUE(log.Contains("OpenURL refused \"https://evil.example/\""));
}

TEST(ApplicationOpenURL, OpensARegisteredAddressAndEmitsIt) {
  std::vector<std::string> opened;
  Application app("com.inkroad.game", std::make_unique<RecordingOpener>(opened));
  app.AllowUrl(kStorePage);
  Events events;

  EXPECT_TRUE(app.OpenURL(kStorePage));
  EXPECT_EQ(opened, std::vector<std::string>{kStorePage});
  ASSERT_EQ(events.Count("url"), 1);
  EXPECT_EQ(events.all.back()["url"], kStorePage);
}

TEST(ApplicationOpenURL, WithoutAnOpenerOnlyTraces) {
  Application app("com.inkroad.game", nullptr);
  app.AllowUrl(kStorePage);
  Events events;
  // A null opener is allowed: the call still answers true and emits its event.
  EXPECT_TRUE(app.OpenURL(kStorePage));
  EXPECT_EQ(events.Count("url"), 1);
}

TEST(Application, QuitIsARequestTheLoopReads) {
  Application app("com.inkroad.game", nullptr);
  EXPECT_FALSE(app.quitRequested());
  app.Quit();
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
}  // namespace engine
