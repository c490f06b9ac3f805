#include "engine/render/texture.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace engine {

Texture::Texture(Image image) : image_(std::move(image)) {}

Texture::~Texture() { Release(); }

void Texture::SetImage(Image image) {
  if (image.width() != image_.width() || image.height() != image_.height()) Release();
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
  if (image_.empty() || !device || !device->renderer) return nullptr;
  if (device_.lock() != device) Release();
  if (!uploaded_) {
    uploaded_ = SDL_CreateTexture(device->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image_.width(),
                                  image_.height());
    if (!uploaded_) {
      Log::Error(std::string("cannot make a texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    device_ = device;
  }
  if (stale_) {
    SDL_UpdateTexture(uploaded_, nullptr, image_.data(), image_.pitch());
    stale_ = false;
  }
  return uploaded_;
}

}  // namespace engine
