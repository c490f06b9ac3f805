/*
 * Keeps an SDL target texture that is created on first request and read back into images on the
 * CPU. The texture belongs to one device, held weakly, so asking with another device drops it and
 * makes a new one. Drawing and reading both go through the renderer's single current target, which
 * is put back afterwards.
 */
#include "engine/render/render_texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace engine {

Image ReadTarget(SDL_Renderer* renderer, int left, int top, int width, int height) {
  Image image(width, height);
  const SDL_Rect part{left, top, width, height};
  // RGBA32 means bytes in the order R, G, B, A on any machine, so alpha is byte 3 of each pixel,
  // which ReadScreen relies on. A failed read is only logged, and the caller still gets a
  // full-size image.
  if (SDL_RenderReadPixels(renderer, &part, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch()) != 0) {
    Log::Error(std::string("cannot read rendered pixels: ") + SDL_GetError());
  }
  return image;
}

RenderTexture::RenderTexture(int width, int height, Pixels pixels)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(pixels) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() {
  // Destroying a renderer frees its textures too, so once the device is gone the pointer is
  // dangling and may only be forgotten.
  if (target_ && !device_.expired()) SDL_DestroyTexture(target_);
  target_ = nullptr;
  device_.reset();
}

SDL_Texture* RenderTexture::Target(const std::shared_ptr<RenderDevice>& device) {
  if (!device || !device->renderer) return nullptr;
  // On first use the weak pointer locks to null, which also differs, and Release then has nothing
  // to destroy.
  if (device_.lock() != device) Release();
  if (!target_) {
    const bool opaque = pixels_ == Pixels::Opaque;
    target_ = SDL_CreateTexture(device->renderer, opaque ? kScreenPixelFormat : Uint32{SDL_PIXELFORMAT_ARGB8888},
                                SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!target_) {
      Log::Error("cannot make a " + std::to_string(width_) + "x" + std::to_string(height_) +
                 " render texture: " + SDL_GetError());
      // target_ stays null here, so the next call tries again.
      return nullptr;
    }
    SDL_SetTextureBlendMode(target_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    device_ = device;
    // Start transparent, whatever the driver left in fresh memory.
    SDL_Texture* previous = SDL_GetRenderTarget(device->renderer);
    SDL_SetRenderTarget(device->renderer, target_);
    SDL_SetRenderDrawColor(device->renderer, 0, 0, 0, 0);
    SDL_RenderClear(device->renderer);
    SDL_SetRenderTarget(device->renderer, previous);
  }
  return target_;
}

Image RenderTexture::ReadPixels() const { return ReadPixels(0, 0, width_, height_); }

Image RenderTexture::ReadPixels(int left, int top, int width, int height) const {
  const auto device = device_.lock();
  // Nothing drawn yet, or the device is gone: the image still has the requested size.
  if (!target_ || !device) return Image(width, height);
  SDL_Texture* previous = SDL_GetRenderTarget(device->renderer);
  SDL_SetRenderTarget(device->renderer, target_);
  Image image = ReadTarget(device->renderer, left, top, width, height);
  SDL_SetRenderTarget(device->renderer, previous);
  return image;
}

Sprite RenderTexture::ToSprite(float pixelsPerUnit, Vec2 pivot) const {
  return Sprite::FromImage(ReadPixels(), pixelsPerUnit, pivot);
}

}  // namespace engine
