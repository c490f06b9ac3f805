// Services are found by type, replaced in place and destroyed newest first.

#include "engine/base/services.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Clock {
  explicit Clock(int start = 0) : now(start) {}
  int now;
};

struct Noted {
  Noted(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  ~Noted() { log.push_back(name); }
  std::vector<std::string>& log;
  std::string name;
};
struct First : Noted { using Noted::Noted; };
struct Second : Noted { using Noted::Noted; };

TEST(ServiceRegistry, FindsByTypeReplacesAndRemoves) {
  ServiceRegistry services;
  EXPECT_EQ(services.Find<Clock>(), nullptr);
  EXPECT_THROW(services.Get<Clock>(), std::logic_error);
  services.Emplace<Clock>(5);
  EXPECT_EQ(services.Get<Clock>().now, 5);
  services.Emplace<Clock>(9);  // a test swaps in its own
  EXPECT_EQ(services.Get<Clock>().now, 9);
  services.Remove<Clock>();
  EXPECT_EQ(services.Find<Clock>(), nullptr);
}

TEST(ServiceRegistry, DestroysServicesNewestFirst) {
  std::vector<std::string> log;
  {
    ServiceRegistry services;
    services.Emplace<First>(log, "first");
    services.Emplace<Second>(log, "second");
  }
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

/// Looks up the other services when it goes, as an engine part tearing down does.
struct Looker {
  Looker(const ServiceRegistry& services, std::vector<std::string>& log) : services(services), log(log) {}
  ~Looker() {
    log.push_back(services.Find<Clock>() ? "clock still there" : "clock gone");
    log.push_back(services.Find<First>() ? "first still there" : "first gone");
  }
  const ServiceRegistry& services;
  std::vector<std::string>& log;
};

TEST(ServiceRegistry, EachRegistryAnswersForItselfAndNeverWithAServiceAlreadyGone) {
  std::vector<std::string> log;
  {
    ServiceRegistry services;
    ServiceRegistry other;
    other.Emplace<Clock>(3);
    services.Emplace<Clock>(1);
    services.Emplace<Looker>(services, log);  // goes after First, before Clock
    services.Emplace<First>(log, "first");
    EXPECT_EQ(services.Get<Clock>().now, 1);
    EXPECT_EQ(other.Get<Clock>().now, 3);
    EXPECT_EQ(other.Find<First>(), nullptr);
    ASSERT_NE(services.Find<First>(), nullptr);  // remembered now
  }
  EXPECT_EQ(log, (std::vector<std::string>{"first", "clock still there", "first gone"}));
}

}  // namespace
}  // namespace engine
