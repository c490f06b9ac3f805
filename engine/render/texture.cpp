/*
 * Keeps pixels in memory and mirrors them into an SDL texture tied to one render device. A painter
 * runs once, on first need; replacing the pixels uses up the same once flag, so it cannot
 * overwrite them later. Uploading remakes the SDL texture after a change of device or size, and
 * refreshes it when the pixels are stale.
 */
#include "engine/render/texture.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace engine {

Texture::Texture(Image image) : width_(image.width()), height_(image.height()), image_(std::move(image)) {}

Texture::Texture(int width, int height, Paint paint) : width_(width), height_(height), paint_(std::move(paint)) {}

Texture::~Texture() { Release(); }

const Image& Texture::image() const {
  std::call_once(painted_, [this] {
    if (!paint_) return;
    Image pixels(width_, height_);
    paint_(pixels);
    image_ = std::move(pixels);
    paint_ = nullptr;  // whatever the painter holds is not needed any more
  });
  return image_;
}

void Texture::SetImage(Image image) {
  std::call_once(painted_, [this] { paint_ = nullptr; });  // the new pixels stand for the painted ones
  // An SDL texture's size is fixed, so only pixels of the same size can reuse it.
  if (image.width() != width_ || image.height() != height_) Release();
  width_ = image.width();
  height_ = image.height();
  image_ = std::move(image);
  stale_ = true;
}

void Texture::Release() const {
  // A renderer that is gone took its textures with it.
  if (uploaded_ && !device_.expired()) SDL_DestroyTexture(uploaded_);
  uploaded_ = nullptr;
  device_.reset();
  stale_ = true;
}

SDL_Texture* Texture::Upload(const std::shared_ptr<RenderDevice>& device) const {
  // Tested before image(), so a texture without area or device does not run its painter.
  if (width_ == 0 || height_ == 0 || !device || !device->renderer) return nullptr;
  const Image& pixels = image();
  if (device_.lock() != device) Release();
  if (!uploaded_) {
    uploaded_ = SDL_CreateTexture(device->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!uploaded_) {
      Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    device_ = device;
  }
  if (stale_) {
    SDL_UpdateTexture(uploaded_, nullptr, pixels.data(), pixels.pitch());
    stale_ = false;
  }
  return uploaded_;
}

}  // namespace engine
