#pragma once
// The app as the operating system sees it: its package identifier, the frame rate it asks for,
// quitting, and opening addresses outside the game.
//
// Only addresses the game has registered from its settings (store page, developer page, privacy
// policy, social deep links) are opened; anything else is refused with a log line, so no text that
// reaches OpenURL from elsewhere can launch an arbitrary program or page.

#include <memory>
#include <set>
#include <string>

#include "engine/platform/url_opener.h"

namespace engine {

class Application {
 public:
  /// `opener` null: addresses are only traced (headless runs).
  Application(std::string identifier, std::unique_ptr<UrlOpener> opener);

  /// The app's package identifier, such as "com.inkroad.game".
  const std::string& identifier() const { return identifier_; }

  int targetFrameRate() const { return targetFrameRate_; }
  /// Frames per second the window loop aims for; 0 or less: as fast as the display allows.
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  /// Asks the app loop to stop after the current frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// Allows OpenURL to open exactly this address.
  void AllowUrl(std::string url) { allowedUrls_.insert(std::move(url)); }
  /// Opens an allowed address (emits "url"); refuses any other with a log line. False when refused
  /// or when the desktop could not be asked.
  bool OpenURL(const std::string& url);

 private:
  std::string identifier_;
  std::unique_ptr<UrlOpener> opener_;
  std::set<std::string> allowedUrls_;
  int targetFrameRate_ = 60;
  bool quitRequested_ = false;
};

}  // namespace engine
