#pragma once
// Chooses SDL's audio driver for as long as it lives, then puts back what was there, so a test
// opens SDL's "dummy" driver (takes sound like a card, plays it nowhere) whatever the runner set.

#include <cstdlib>
#include <optional>
#include <string>

namespace engine::testing {

class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) {
    if (const char* was = std::getenv("SDL_AUDIODRIVER")) previous_ = was;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~ScopedAudioDriver() {
    if (previous_) {
      setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  ScopedAudioDriver(const ScopedAudioDriver&) = delete;
  ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace engine::testing
