/*
 * Parses a run's script, one timed action per line, into a list whose times never decrease.
 * ParseFile opens the source, the stream overload of Parse reads it up to a size limit, and the
 * text overload cuts it into lines, splits each with Words and hands the words to a LineReader.
 * LineReader reports a problem as a plain std::invalid_argument; Parse adds the source, line
 * number and text and throws it on as ScriptError. The first bad line ends the parse, so a caller
 * gets the whole script or nothing.
 */
#include "engine/headless/script.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <SDL.h>

#include "engine/base/shown_number.h"
#include "engine/headless/text.h"

namespace engine::script {
namespace {

/// The words of a line, up to a word that starts a comment.
std::vector<std::string_view> Words(std::string_view line) {
  // The words are views into the script's text and hold only while it lives; whatever an action
  // keeps is copied into a std::string.
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t\r", at);
    // A '#' starts a comment only at the start of a word: "tap a#b" names the button "a#b", while
    // "tap a #b" names "a".
    if (at == std::string_view::npos || line[at] == '#') break;
    // The last word has no blank after it; the search then gives npos, which min turns into the
    // line's length.
    const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

/// Reads one line's words into an action; throws a plain problem description.
class LineReader {
 public:
  // The words are held by reference and must outlive the reader. There must be at least one, since
  // Read takes the first unchecked; Parse skips lines without words.
  LineReader(const std::vector<std::string_view>& words, AdsModesCheck checkAds)
      : words_(words), checkAds_(checkAds) {}

  TimedAction Read(int line) {
    const std::string_view first = words_[0];
    const auto time = text::ToDouble(first);
    if (!time || *time < 0.0 || *time > kLatestTime) {
      Fail("the time '" + std::string(first) + "' is not a number of seconds from 0 to " + ShownNumber(kLatestTime));
    }
    // ReadAction and Name use the second word without a check, so this must come before them.
    if (words_.size() < 2) Fail("an action is missing after the time");
    return TimedAction{*time, ReadAction(), line};
  }

 private:
  Action ReadAction() {
    const std::string_view action = words_[1];
    if (action == "down") return PointerDown{Point()};
    if (action == "move") return PointerMove{Point()};
    if (action == "up") return Bare(PointerUp{});
    if (action == "tap") return Tap{OneWord("a button name")};
    if (action == "buttons") return Bare(ListButtons{});
    if (action == "key") return ReadKey();
    if (action == "focus") return ReadFocus();
    if (action == "pause") return Bare(AppPause{true});
    if (action == "resume") return Bare(AppPause{false});
    if (action == "clock") return ReadClock();
    if (action == "remote") return ReadRemote();
    if (action == "ads") return ReadAds();
    Fail("unknown action '" + std::string(action) + "'");
  }

  // Never returns, which is why callers may use an optional's value after a failed check has
  // called it, and ReadAction can end with it.
  [[noreturn]] void Fail(const std::string& problem) const { throw std::invalid_argument(problem); }

  std::string Name() const { return "'" + std::string(words_[1]) + "'"; }

  void ExpectArguments(std::size_t count, const std::string& what) const {
    // The two extra words are the time and the action: "3 move 1 2" has four words for two
    // arguments. Surplus words fail too, so "3 tap Play Again" is refused.
    if (words_.size() != count + 2) Fail(Name() + " takes " + what);
  }

  template <class T>
  T Bare(T action) const {
    ExpectArguments(0, "no arguments");
    return action;
  }

  std::string OneWord(const std::string& what) const {
    ExpectArguments(1, what);
    return std::string(words_[2]);
  }

  Vec2 Point() const {
    ExpectArguments(2, "a world position X Y");
    const auto x = text::ToDouble(words_[2]);
    const auto y = text::ToDouble(words_[3]);
    if (!x || !y) Fail(Name() + " takes a world position X Y in numbers");
    // Checked while still double, before the narrowing to float below.
    if (std::abs(*x) > kFarthestPoint || std::abs(*y) > kFarthestPoint) {
      Fail(Name() + " takes a world position X Y, each within " + ShownNumber(kFarthestPoint) + " either way");
    }
    return Vec2(static_cast<float>(*x), static_cast<float>(*y));
  }

  Action ReadKey() const {
    // Checking the name while parsing makes a misspelt key fail before the run starts, not in the
    // middle of it.
    const std::string name = OneWord("a key name");
    // The names the window's keyboard gives its keys ("Escape", "Return", "Space", "R").
    if (SDL_GetKeyFromName(name.c_str()) == SDLK_UNKNOWN) {
      Fail("'key' takes a key name such as Escape, Return, Space or R, not '" + name + "'");
    }
    return Key{name};
  }

  Action ReadFocus() const {
    const std::string state = OneWord("'lost' or 'gained'");
    if (state == "lost") return Focus{false};
    if (state == "gained") return Focus{true};
    Fail("'focus' takes 'lost' or 'gained', not '" + state + "'");
  }

  Action ReadClock() const {
    const std::string delta = OneWord("+SECONDS");
    // A missing '+' gives the same empty result as a bad number, so both get one message. "+30"
    // reads as 30; a minus after the plus fails the range check.
    const auto seconds = delta.starts_with('+') ? text::ToDouble(std::string_view(delta).substr(1)) : std::nullopt;
    if (!seconds || *seconds < 0.0 || *seconds > kLongestClockJump) {
      Fail("'clock' takes +SECONDS (a number from 0 to " + ShownNumber(kLongestClockJump) + " after '+'), not '" +
           delta + "'");
    }
    return ClockAdvance{*seconds};
  }

  Action ReadRemote() const {
    const std::string pair = OneWord("KEY=VALUE");
    const std::size_t equals = pair.find('=');
    // The key may not be empty, but the value may, and it may hold further '=' signs.
    if (equals == std::string::npos || equals == 0) Fail("'remote' takes KEY=VALUE, not '" + pair + "'");
    return Remote{pair.substr(0, equals), pair.substr(equals + 1)};
  }

  Action ReadAds() const {
    const std::string modes = OneWord("MODES such as primary=fill,secondary=nofill");
    // With no check given, the modes are accepted as written.
    if (checkAds_) {
      if (const std::string problem = checkAds_(modes); !problem.empty()) Fail("'ads': " + problem);
    }
    return Ads{modes};
  }

  const std::vector<std::string_view>& words_;
  AdsModesCheck checkAds_;
};

}  // namespace

ScriptError::ScriptError(std::string_view source, int line, std::string_view text, std::string_view problem)
    : std::runtime_error(std::string(source == "-" ? "standard input" : source) + " line " + std::to_string(line) +
                         ": " + std::string(problem) + ": \"" + std::string(text) + "\""),
      line_(line) {}

ScriptError::ScriptError(std::string_view source, std::string_view problem)
    : std::runtime_error(std::string(source == "-" ? "standard input" : source) + ": " + std::string(problem)),
      line_(0) {}

std::vector<TimedAction> Parse(std::string_view text, std::string_view source, AdsModesCheck checkAds) {
  std::vector<TimedAction> actions;
  int lineNumber = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    // A last line without a newline runs to the end of the text; `at` then lands past the end and
    // the loop stops.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    // Comment lines count here too. Only the first 40 characters are quoted, to keep the message
    // short.
    if (line.size() > kLongestLine) {
      throw ScriptError(source, lineNumber, line.substr(0, 40), "longer than " + std::to_string(kLongestLine) + " characters");
    }
    const auto words = Words(line);
    // Blank and comment lines are skipped after being counted, so reported numbers match the
    // source.
    if (words.empty()) continue;
    // Ends the quoted line at its last visible character, dropping a carriage return; a line with
    // words always has one.
    const std::size_t cut = line.find_last_not_of(" \t\r");
    try {
      actions.push_back(LineReader(words, checkAds).Read(lineNumber));
    } catch (const std::invalid_argument& problem) {
      throw ScriptError(source, lineNumber, line.substr(0, cut + 1), problem.what());
    }
    // Equal times pass and keep their order in the script. Comparing with the action just before
    // is enough, as the earlier ones were checked in turn: after 1 and 2, a 1.5 is refused.
    if (actions.size() > 1 && actions.back().time < actions[actions.size() - 2].time) {
      const TimedAction& before = actions[actions.size() - 2];
      throw ScriptError(source, lineNumber, line.substr(0, cut + 1),
                        "the time is earlier than line " + std::to_string(before.line) + "'s " +
                            ShownNumber(before.time) + " s (times never go back)");
    }
  }
  return actions;
}

std::vector<TimedAction> Parse(std::istream& in, std::string_view source, AdsModesCheck checkAds) {
  // One byte more than the limit is asked for, so an oversized script shows itself without being
  // read to its end.
  std::string text(kLargestScript + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A script shorter than the buffer sets the end and fail bits, which is normal here; only the
  // bad bit means a read error.
  if (in.bad()) throw ScriptError(source, "cannot be read");
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLargestScript) {
    throw ScriptError(source, "larger than " + std::to_string(kLargestScript) + " bytes");
  }
  return Parse(text, source, checkAds);
}

std::vector<TimedAction> ParseFile(const std::string& path, AdsModesCheck checkAds) {
  // A pipe is read as a file is (`--script <(...)`), with the same size limit; a folder or a
  // device is no script.
  std::error_code error;
  // With the error code, a path that cannot be examined does not throw a filesystem_error; the
  // existence check below turns it into a ScriptError.
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw ScriptError(path, "cannot read it");
  if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_fifo(status)) {
    throw ScriptError(path, "not a regular file or a pipe");
  }
  std::ifstream file(path);
  // A file that exists may still refuse to open, for want of permission for example.
  if (!file) throw ScriptError(path, "cannot read it");
  return Parse(file, path, checkAds);
}

}  // namespace engine::script
