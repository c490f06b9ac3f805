#pragma once
// Runs a test in a chosen system time zone (POSIX TZ text) and puts the old one back afterwards.

#include <ctime>
#include <optional>

#include "tests/support/scoped_env.h"

namespace engine::testing {

class ZoneOverride {
 public:
  explicit ZoneOverride(const char* zone) {
    tz_.emplace("TZ", zone);
    tzset();
  }
  ~ZoneOverride() {
    tz_.reset();  // the old zone back first, then let the C library read it
    tzset();
  }
  ZoneOverride(const ZoneOverride&) = delete;
  ZoneOverride& operator=(const ZoneOverride&) = delete;

 private:
  std::optional<ScopedEnv> tz_;
};

}  // namespace engine::testing
