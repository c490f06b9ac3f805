/*
 * Holds pixels as one tightly packed byte array and moves them to and from SDL surfaces and
 * picture files. Loading goes through FromSurface(), which brings any surface format to the r, g,
 * b, a byte order used here. Saving lends the array to a temporary surface instead of copying it.
 * SDL failures surface as ImageError, a pixel position outside the image as std::out_of_range.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {
namespace {

std::uint8_t Channel(float value) {
  // Clamping first keeps the rounded result within a byte: 0.5 becomes 127.5 and rounds to 128,
  // while 1.7 stops at 255.
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Rgba8 Rgba8::From(const Color& color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

// A negative size counts as 0, which leaves an image without pixels.
Image::Image(int width, int height, Rgba8 fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // The cast comes first so that the whole product is computed in size_t and not in int.
  bytes_.resize(static_cast<std::size_t>(width_) * height_ * 4);
  for (std::size_t i = 0; i < bytes_.size(); i += 4) {
    bytes_[i] = fill.r;
    bytes_[i + 1] = fill.g;
    bytes_[i + 2] = fill.b;
    bytes_[i + 3] = fill.a;
  }
}

Rgba8 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside a " +
                            std::to_string(width_) + "x" + std::to_string(height_) + " image");
  }
  // Four bytes per pixel, row after row: in an image 10 wide, pixel (3, 2) starts at byte (2 * 10
  // + 3) * 4 = 92.
  const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 pixel) {
  (void)At(x, y);  // bounds check
  std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = pixel.r;
  p[1] = pixel.g;
  p[2] = pixel.b;
  p[3] = pixel.a;
}

Image Image::FromSurface(SDL_Surface& surface) {
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!converted) throw ImageError(std::string("cannot convert a picture to RGBA: ") + SDL_GetError());
  Image image(converted->w, converted->h);
  SDL_LockSurface(converted);
  for (int y = 0; y < converted->h; ++y) {
    // Copied row by row because an SDL surface may pad its rows, so its pitch can exceed the
    // image's width * 4.
    std::memcpy(image.data() + static_cast<std::size_t>(y) * image.pitch(),
                static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::size_t>(y) * converted->pitch,
                static_cast<std::size_t>(image.pitch()));
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return image;
}

Image Image::LoadPng(const std::filesystem::path& path) {
  SDL_Surface* surface = IMG_Load(path.string().c_str());
  if (!surface) throw ImageError("cannot read picture " + path.string() + ": " + IMG_GetError());
  try {
    Image image = FromSurface(*surface);
    SDL_FreeSurface(surface);
    return image;
  } catch (const ImageError& error) {
    SDL_FreeSurface(surface);
    // FromSurface() knows no file name, so the path is put in front of its message here.
    throw ImageError(path.string() + ": " + error.what());
  }
}

void Image::SavePng(const std::filesystem::path& path) const {
  if (empty()) throw ImageError("cannot write " + path.string() + ": the image has no pixels");
  if (path.has_parent_path()) {
    // A failure to create the folders is not reported here; opening the file below then fails and
    // throws.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
  }
  // SDL only reads the pixels; the surface borrows them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(data()), width_, height_, 32,
                                                            pitch(), SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw ImageError("cannot write " + path.string() + ": " + SDL_GetError());
  SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "wb");
  if (!file) {
    SDL_FreeSurface(surface);
    throw ImageError("cannot write " + path.string() + ": " + SDL_GetError());
  }
  // The 0 leaves the file open after encoding, so that the result of closing it can be checked
  // separately.
  const bool encoded = IMG_SavePNG_RW(surface, file, 0) == 0;
  // Copied at once, since the cleanup calls below could replace SDL's stored error text.
  const std::string encodeError = encoded ? "" : IMG_GetError();
  SDL_FreeSurface(surface);
  // The last bytes reach the file only when it closes: a full disk shows only then.
  const bool closed = SDL_RWclose(file) == 0;
  if (!encoded) throw ImageError("cannot write " + path.string() + ": " + encodeError);
  if (!closed) throw ImageError("cannot write " + path.string() + ": " + SDL_GetError());
}

}  // namespace engine
