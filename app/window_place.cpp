/*
 * Decides where the window opens and keeps its place between runs in a small JSON file. The place
 * read back, or nothing when the file is missing or out of bounds, goes into the choice, which
 * keeps, shifts or replaces it to suit the displays. Reader and writer must agree on the four
 * keys.
 */
#include "app/window_place.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/sdk/small_file.h"

namespace app {
namespace {

constexpr float kPortraitAspect = 1080.0f / 2220.0f;  ///< width over height of the game picture
constexpr float kShareOfDisplay = 0.9f;
constexpr long long kFarthestPlace = 1'000'000;  ///< window points from the desktop's origin
constexpr long long kLargestSide = 100'000;
constexpr std::uintmax_t kLargestPlaceFile = 4096;

int CentredStart(int areaStart, int areaLength, int length) { return areaStart + (areaLength - length) / 2; }

}  // namespace

// Touching edges count as inside, so a rectangle contains itself.
bool PointRect::Contains(const PointRect& other) const {
  return other.x >= x && other.y >= y && other.x + other.width <= x + width && other.y + other.height <= y + height;
}

PointRect FirstWindowPlace(const PointRect& usable) {
  float height = std::floor(static_cast<float>(usable.height) * kShareOfDisplay);
  float width = std::round(height * kPortraitAspect);
  // A usable area of 1920 by 1085 gives 475 by 976 and the height decides; one 405 wide caps the
  // width at 364, and the height follows at 748.
  if (const float widest = std::floor(static_cast<float>(usable.width) * kShareOfDisplay); width > widest) {
    width = widest;
    height = std::round(width / kPortraitAspect);
  }
  PointRect place;
  // The minimums come last and win over the share and the aspect, so on a tiny area the window can
  // overhang it.
  place.width = std::max(static_cast<int>(width), kMinimumWindowWidth);
  place.height = std::max(static_cast<int>(height), kMinimumWindowHeight);
  place.x = CentredStart(usable.x, usable.width, place.width);
  place.y = CentredStart(usable.y, usable.height, place.height);
  return place;
}

// Needs at least one display, as the first is the fallback.
PointRect ChooseWindowPlace(const std::optional<PointRect>& saved, const std::vector<PointRect>& displays) {
  if (!saved) return FirstWindowPlace(displays.front());
  for (const PointRect& display : displays) {
    if (display.Contains(*saved)) return *saved;
  }
  const PointRect centre{saved->x + saved->width / 2, saved->y + saved->height / 2, 1, 1};
  const auto under = std::find_if(displays.begin(), displays.end(), [&](const PointRect& d) { return d.Contains(centre); });
  const PointRect& display = under != displays.end() ? *under : displays.front();
  // Also keeps the clamps below valid: an oversized place would put their upper bound under the
  // lower one.
  if (saved->width > display.width || saved->height > display.height) return FirstWindowPlace(display);
  PointRect place = *saved;
  // On a display from 0 to 1920, a window 500 wide saved at x 1600 moves to 1420.
  place.x = std::clamp(place.x, display.x, display.x + display.width - place.width);
  place.y = std::clamp(place.y, display.y, display.y + display.height - place.height);
  return place;
}

std::optional<PointRect> ReadWindowPlace(const std::filesystem::path& file) {
  const engine::SmallFile found = engine::ReadSmallFile(file, kLargestPlaceFile);
  if (found.kind == engine::SmallFile::Kind::Missing) return std::nullopt;
  // Bad JSON gives a discarded value instead of throwing, and a failed read gives null; neither is
  // an object, so both fail the checks below.
  const nlohmann::json json = found.kind == engine::SmallFile::Kind::Read
                                  ? nlohmann::json::parse(found.text, nullptr, /*allow_exceptions=*/false)
                                  : nlohmann::json();
  // Bounded so that no sum of a place's numbers can overflow: no display is that far or that large.
  const auto within = [&json](const char* key, long long least, long long most) {
    // The type is checked before the value is read, and the bounds in long long before anything is
    // narrowed to int.
    return json.is_object() && json.contains(key) && json[key].is_number_integer() &&
           json[key].get<long long>() >= least && json[key].get<long long>() <= most;
  };
  if (!within("x", -kFarthestPlace, kFarthestPlace) || !within("y", -kFarthestPlace, kFarthestPlace) ||
      !within("width", 1, kLargestSide) || !within("height", 1, kLargestSide)) {
    engine::Log::Info("window place in " + file.string() + " cannot be read; the window opens at its first place");
    return std::nullopt;
  }
  return PointRect{json["x"].get<int>(), json["y"].get<int>(), json["width"].get<int>(), json["height"].get<int>()};
}

void WriteWindowPlace(const std::filesystem::path& file, const PointRect& place) {
  std::error_code error;
  // A failure here does not throw; the write below then reports its own problem.
  std::filesystem::create_directories(file.parent_path(), error);
  const std::string text =
      nlohmann::json{{"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}}.dump() + '\n';
  if (const auto problem = engine::WriteSmallFile(file, text, /*append=*/false)) {
    engine::Log::Error("cannot keep the window's place in " + file.string() + ": " + *problem);
  }
}

}  // namespace app
