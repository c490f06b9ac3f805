#pragma once
// Runs a test in a chosen system time zone (POSIX TZ text) and puts the old one back afterwards.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine::testing {

class ZoneOverride {
 public:
  explicit ZoneOverride(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneOverride() {
    if (previous_) setenv("TZ", previous_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  ZoneOverride(const ZoneOverride&) = delete;
  ZoneOverride& operator=(const ZoneOverride&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace engine::testing
