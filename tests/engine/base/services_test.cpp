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

}  // namespace
}  // namespace engine
