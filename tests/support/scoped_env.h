#pragma once
// Sets an environment variable for as long as it lives, then puts back what was there (SDL's
// audio driver, the time zone, …), so one test's choice never leaks into the next.

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::testing {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* was = std::getenv(name)) previous_ = was;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (previous_) {
      setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

}  // namespace engine::testing
