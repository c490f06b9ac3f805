/*
 * Checks which folder DefaultDataDir picks from XDG_DATA_HOME and HOME. Each case sets both
 * variables through ScopedEnv, which puts the old values back before the next case starts.
 */
#include "engine/prefs/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

/// Sets (or unsets) an environment variable for the scope, then puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may not survive the setenv that
    // follows.
    if (const char* old = std::getenv(name)) old_ = old;
    // Null unsets the variable, while "" sets it to empty text; the cases need both.
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Not copied, so the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsXdgDataHomeElseTheHomeDirectory) {
  const struct {
    const char* xdgDataHome;  // nullptr: unset
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/inkroad"},
      {nullptr, "/home/ann", "/home/ann/.local/share/inkroad"},
      {"", "/home/ann", "/home/ann/.local/share/inkroad"},
      {"relative/share", "/home/ann", "/home/ann/.local/share/inkroad"},  // XDG paths must be absolute
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdgDataHome ? c.xdgDataHome : "(unset)");
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace engine
