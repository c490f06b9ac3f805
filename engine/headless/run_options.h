#pragma once
// What one headless run is asked to do, and the readers of the option values that have a
// format of their own. Every reader throws std::invalid_argument with a message naming the
// option and the bad value.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/prefs/prefs_value.h"

namespace engine {

class Engine;

/// `--set KEY=VALUE`: a value written to the store before the first scene starts.
struct Setting {
  std::string key;
  PrefValue value;
  std::string given;  ///< the value as written, shown back in messages
  bool operator==(const Setting&) const = default;
};

/// `--screenshot T:FILE`: a PNG of the screen at game time T.
struct ScreenshotRequest {
  double time;  ///< game seconds
  std::filesystem::path file;
  bool operator==(const ScreenshotRequest&) const = default;
};

/// `--size WxH`: the screen in pixels.
struct ScreenSize {
  int width = 1080;
  int height = 2220;
  bool operator==(const ScreenSize&) const = default;
};

struct RunOptions {
  std::filesystem::path dataDir;          ///< empty: the player's own data directory
  unsigned seed = 1;                      ///< of the one random generator
  std::optional<int> level;               ///< --level N: a returning player at level N
  std::optional<std::string> scene;       ///< the first scene; default: the game's choice
  std::vector<Setting> settings;          ///< --set, in command-line order
  std::optional<std::string> scriptPath;  ///< "-" = standard input
  bool hint = false;                      ///< draw the placed level's hint stroke
  /// What a hand makes of the hint stroke (world points) before it is drawn: a copy a little off,
  /// or another stroke altogether. Empty: the stroke as authored.
  std::function<std::vector<Vec2>(Engine&, std::vector<Vec2>)> hintHand;
  double seconds = 12.0;                  ///< game seconds to run
  std::optional<std::string> tracePath;   ///< "-" = standard output
  std::vector<ScreenshotRequest> screenshots;
  ScreenSize size;
  std::optional<std::string> now;  ///< the device clock at start (ISO-8601); default: the real clock
  std::string ads = "primary=fill,secondary=fill";
  bool drawAds = true;  ///< ads and the store's review dialog show on screen; false: unseen, as a level check wants
  bool storeInMemory = false;  ///< the saved values live only as long as the run (a level check keeps nothing)
};

/// The typed value of a `--set` value: an integer, a number with a decimal point as a float,
/// anything else as a string. A whole number too large for the store is an error.
PrefValue ReadStoredValue(std::string_view text);
/// `KEY=VALUE`, typed as ReadStoredValue does.
Setting ReadSetting(std::string_view text);
/// `T:FILE` with T >= 0 game seconds.
ScreenshotRequest ReadScreenshot(std::string_view text);
/// `WxH`, both from 1 to 16384.
ScreenSize ReadScreenSize(std::string_view text);

}  // namespace engine
