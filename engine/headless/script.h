#pragma once
// Timed input for headless runs: one action per line, `T ACTION ARGS`, T in game seconds.
//
//   0.5 down 3 -2        press the pointer at a world position
//   0.6 move 4 -2        move the pressed pointer (world units)
//   0.7 up               release it
//   2   tap HintButton   press and release the active button of that object name, when a press
//                        at its centre reaches it (no panel or ad covers it there)
//   2   buttons          trace the names of the buttons `tap` can press
//   3   key Escape       a key press by name
//   4   focus lost       the app loses (or gains) focus
//   4   pause            the app is paused (resume: resumed)
//   5   clock +3600      the device clock jumps ahead
//   5   remote stkmn=0   a remote-configuration change
//   6   ads primary=nofill,secondary=fill
//
// Blank lines are ignored; a word starting with `#` starts a comment that runs to the end of the
// line. Times never go back from one line to the next; actions at the same time run in file order. Times count the
// run's frames at 60 a second, paused game or not. Every number has a range (below), so that no
// value can wrap a frame count or leave the numbers the game works in.

#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace engine::script {

/// The latest game time a run, a script line or a screenshot may name, in seconds (about 11 days).
inline constexpr double kLatestTime = 1e6;
/// |x| and |y| of a pointer position in world units; the pointer itself stays on the screen.
inline constexpr double kFarthestPoint = 1e6;
/// The longest `clock` jump in seconds (about a hundred years).
inline constexpr double kLongestClockJump = 3.2e9;
/// A script larger than this is refused unread (a device such as /dev/zero never ends).
inline constexpr std::size_t kLargestScript = 4u << 20;
/// A line longer than this is refused.
inline constexpr std::size_t kLongestLine = 4096;

struct PointerDown {
  Vec2 world;
  bool operator==(const PointerDown&) const = default;
};
struct PointerMove {
  Vec2 world;
  bool operator==(const PointerMove&) const = default;
};
struct PointerUp {
  bool operator==(const PointerUp&) const = default;
};
struct Tap {
  std::string button;  ///< the button's object name
  bool operator==(const Tap&) const = default;
};
struct ListButtons {
  bool operator==(const ListButtons&) const = default;
};
struct Key {
  std::string name;
  bool operator==(const Key&) const = default;
};
struct Focus {
  bool hasFocus;
  bool operator==(const Focus&) const = default;
};
struct AppPause {
  bool paused;
  bool operator==(const AppPause&) const = default;
};
struct ClockAdvance {
  double seconds;
  bool operator==(const ClockAdvance&) const = default;
};
struct Remote {
  std::string key;
  std::string value;
  bool operator==(const Remote&) const = default;
};
struct Ads {
  std::string modes;  ///< as the --ads flag takes them
  bool operator==(const Ads&) const = default;
};

using Action = std::variant<PointerDown, PointerMove, PointerUp, Tap, ListButtons, Key, Focus, AppPause,
                            ClockAdvance, Remote, Ads>;

/// One script line that does something.
struct TimedAction {
  double time;  ///< game seconds
  Action action;
  int line;  ///< 1-based line number in the script
  bool operator==(const TimedAction&) const = default;
};

/// A malformed script line. The message names the source, the line number and the line's text.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(std::string_view source, int line, std::string_view text, std::string_view problem);
  /// A problem with the whole script (too large, not a file).
  ScriptError(std::string_view source, std::string_view problem);
  int line() const { return line_; }

 private:
  int line_;
};

/// Checks an `ads` argument; returns a description of what is wrong, or empty when it is fine.
using AdsModesCheck = std::string (*)(std::string_view modes);

/// Parses a whole script, in file order, which is time order. `source` names it in errors ("-" for standard
/// input). `checkAds` validates the argument of `ads` lines when given. Throws ScriptError on the
/// first malformed line.
std::vector<TimedAction> Parse(std::string_view text, std::string_view source, AdsModesCheck checkAds = nullptr);
/// Reads (at most kLargestScript bytes) and parses a stream.
std::vector<TimedAction> Parse(std::istream& in, std::string_view source, AdsModesCheck checkAds = nullptr);
/// Reads and parses a regular file or a pipe (at most kLargestScript bytes); anything else (a
/// folder, a device) is a ScriptError.
std::vector<TimedAction> ParseFile(const std::string& path, AdsModesCheck checkAds = nullptr);

}  // namespace engine::script
