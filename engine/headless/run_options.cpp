/*
 * Turns the text of --set, --screenshot and --size into typed values. The readers of two-part
 * values split at the first separator and check each number's range before narrowing it. Bad input
 * leaves through Reject as std::invalid_argument, and ReadSetting leaves the choice of type to
 * ReadStoredValue.
 */
#include "engine/headless/run_options.h"

#include <limits>
#include <stdexcept>

#include "engine/headless/script.h"
#include "engine/base/shown_number.h"
#include "engine/headless/text.h"

namespace engine {
namespace {

// `expected` finishes the sentence, as in "--size: 'big' is not WxH such as 1080x2220".
[[noreturn]] void Reject(std::string_view option, std::string_view text, std::string_view expected) {
  throw std::invalid_argument(std::string(option) + ": '" + std::string(text) + "' is not " + std::string(expected));
}

}  // namespace

PrefValue ReadStoredValue(std::string_view text) {
  // One leading minus is set aside, so "-12" counts as digits, while "-" alone and "+5" end up as
  // strings.
  const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
  if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
    const auto whole = text::ToInteger(text);  // nothing when even 64 bits cannot hold it
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max()) {
      Reject("--set", text, "an integer the store can hold (32 bits)");
    }
    return static_cast<int>(*whole);
  }
  // The dot is required: "1e5" has none and stays a string, as does dotted text that does not read
  // as a number.
  if (text.find('.') != std::string_view::npos) {
    if (const auto number = text::ToDouble(text)) return static_cast<float>(*number);
  }
  return std::string(text);
}

Setting ReadSetting(std::string_view text) {
  // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c", and "a=" stores an empty
  // string.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) Reject("--set", text, "KEY=VALUE");
  try {
    const std::string_view value = text.substr(equals + 1);
    return Setting{std::string(text.substr(0, equals)), ReadStoredValue(value), std::string(value)};
  } catch (const std::invalid_argument&) {
    // Thrown anew because ReadStoredValue saw the value alone; this message shows the key as well.
    Reject("--set", text, "KEY=VALUE with an integer the store can hold (32 bits)");
  }
}

ScreenshotRequest ReadScreenshot(std::string_view text) {
  // The first colon ends the time, so the file name may hold colons of its own.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon + 1 == text.size()) Reject("--screenshot", text, "T:FILE");
  const auto time = text::ToDouble(text.substr(0, colon));
  if (!time || *time < 0.0 || *time > script::kLatestTime) {
    Reject("--screenshot", text, "T:FILE with T a number of seconds from 0 to " + ShownNumber(script::kLatestTime));
  }
  return ScreenshotRequest{*time, std::filesystem::path(std::string(text.substr(colon + 1)))};
}

ScreenSize ReadScreenSize(std::string_view text) {
  constexpr long long kLargest = 16384;
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) Reject("--size", text, "WxH such as 1080x2220");
  const auto width = text::ToInteger(text.substr(0, cross));
  const auto height = text::ToInteger(text.substr(cross + 1));
  // The sides are still wider than int here, so an oversized one is refused before the casts below
  // could change it.
  if (!width || !height || *width < 1 || *height < 1 || *width > kLargest || *height > kLargest) {
    Reject("--size", text, "WxH with both sides from 1 to 16384 pixels");
  }
  return ScreenSize{static_cast<int>(*width), static_cast<int>(*height)};
}

}  // namespace engine
