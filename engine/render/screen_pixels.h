#pragma once
// The headless game screen as plain memory. A picture whose every pixel is known (a kept line
// picture) is written here directly, with the bytes SDL's software renderer would have written,
// instead of in many small copy calls that each cost what blending a hundred pixels does.
//
// A screen pixel is one 32-bit word, 0x..RRGGBB (kScreenPixelFormat; the top byte is not shown).
// A picture's pixel is 0xAARRGGBB with straight alpha, as SDL keeps a picture with alpha.

#include <cstddef>
#include <cstdint>

#include "engine/render/image.h"

namespace engine {

struct ScreenPixels {
  std::uint32_t* pixels = nullptr;  ///< the top-left pixel
  std::size_t pitch = 0;            ///< words from one row to the next
  int left = 0, top = 0, right = 0, bottom = 0;  ///< where drawing may write: the clip within the screen

  std::uint32_t* Row(int y) const { return pixels + static_cast<std::size_t>(y) * pitch; }
};

/// The screen word an opaque fill of `colour` writes, as SDL fills a rectangle.
inline std::uint32_t ScreenWord(Rgba8 colour) {
  return static_cast<std::uint32_t>(colour.r) << 16 | static_cast<std::uint32_t>(colour.g) << 8 | colour.b;
}

/// `pixel` as a word of a picture with alpha.
inline std::uint32_t PictureWord(Rgba8 pixel) {
  return static_cast<std::uint32_t>(pixel.a) << 24 | static_cast<std::uint32_t>(pixel.r) << 16 |
         static_cast<std::uint32_t>(pixel.g) << 8 | pixel.b;
}

/// Blends `count` picture words over as many screen words, byte for byte as SDL copies a
/// blended picture at full opacity: a clear pixel leaves the screen alone, an opaque one
/// replaces it, any other mixes each channel as (picture * a >> 8) + (screen * (255 - a) >> 8).
void BlendOver(std::uint32_t* screen, const std::uint32_t* picture, int count);

}  // namespace engine
