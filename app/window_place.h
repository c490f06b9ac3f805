#pragma once
// Where the game window opens: the first time, a portrait window that fits the display's usable
// area; afterwards where the player left it, as long as that is still on a display (screens come
// and go between runs). The place is kept in `window.json` in the player's data folder.

#include <filesystem>
#include <optional>
#include <vector>

namespace app {

/// A rectangle in window points: the window's client area, or a display's usable area.
struct PointRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Contains(const PointRect& other) const;
  bool operator==(const PointRect&) const = default;
};

/// The file in the data folder that keeps the window's place.
inline constexpr const char* kWindowPlaceFile = "window.json";

/// Smallest window that keeps the panels' buttons and captions readable.
inline constexpr int kMinimumWindowWidth = 270;
inline constexpr int kMinimumWindowHeight = 555;

/// The first window on a display whose usable area is `usable`: the game's portrait aspect, at
/// most about 90 % of the height (and of the width), centred, so the title bar shows too.
PointRect FirstWindowPlace(const PointRect& usable);

/// `saved` when it lies wholly on one of the `displays`' usable areas. A saved window that does
/// not is moved onto the display under its centre (else the first), or opens at that display's
/// first place when it is too big for it; with nothing saved, the first place on the first
/// display. `displays` must not be empty.
PointRect ChooseWindowPlace(const std::optional<PointRect>& saved, const std::vector<PointRect>& displays);

/// The place written by WriteWindowPlace; nullopt when there is none or it cannot be read
/// (a damaged file is only logged: the window then opens at its first place).
std::optional<PointRect> ReadWindowPlace(const std::filesystem::path& file);
/// Writes `place`; a failure is logged, never fatal.
void WriteWindowPlace(const std::filesystem::path& file, const PointRect& place);

}  // namespace app
