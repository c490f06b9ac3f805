#pragma once
// Pixels in memory: RGBA, 8 bits a channel, rows top to bottom. Text, screenshots, render-texture
// read-backs and pictures loaded from PNG all pass through an Image.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/base/math.h"

struct SDL_Surface;

namespace engine {

/// One pixel, straight alpha.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  static Rgba8 From(const Color& color);  ///< rounds each channel, clamped to 0..1
  bool operator==(const Rgba8&) const = default;
};

/// A PNG could not be read or written; the message names the file and the reason.
class ImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Image {
 public:
  Image() = default;
  /// A width x height image filled with `fill` (transparent black by default).
  Image(int width, int height, Rgba8 fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  /// The pixel at column x, row y (row 0 is the top); both must be inside the image.
  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 pixel);
  /// width * height * 4 bytes, r g b a per pixel, rows top to bottom.
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::uint8_t* data() { return bytes_.data(); }
  const std::uint8_t* data() const { return bytes_.data(); }
  int pitch() const { return width_ * 4; }  ///< bytes per row

  /// A copy of any SDL surface (a rendered text line, a loaded picture) converted to RGBA.
  static Image FromSurface(SDL_Surface& surface);
  /// Reads a PNG (or any format SDL_image knows); throws ImageError naming the file.
  static Image LoadPng(const std::filesystem::path& path);
  /// Writes this image as a PNG, creating missing parent folders; throws ImageError naming the file.
  void SavePng(const std::filesystem::path& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
