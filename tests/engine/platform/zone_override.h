#pragma once
// Runs a test in a chosen system time zone (POSIX TZ text) and puts the old one back afterwards.

#include <ctime>

#include "tests/support/scoped_env.h"

namespace engine::testing {

class ZoneOverride {
 public:
  explicit ZoneOverride(const char* zone) : tz_("TZ", zone) { tzset(); }

 private:
  /// Lets the C library read the zone again once the old TZ is back.
  struct ReadZoneOnExit {
    ~ReadZoneOnExit() { tzset(); }
  };
  ReadZoneOnExit reread_;  ///< destroyed after tz_, which restores TZ
  ScopedEnv tz_;
};

}  // namespace engine::testing
