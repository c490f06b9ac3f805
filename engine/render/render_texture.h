#pragma once
// An off-screen picture a camera can draw into instead of the screen (the result panels'
// final-frame capture). Made with a size; its GPU side appears when a camera first draws into it.

#include <memory>

#include "engine/render/device.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

struct SDL_Texture;

namespace engine {

class RenderTexture {
 public:
  /// What its pixels keep: colour and opacity, or colour alone as the screen keeps it (drawn
  /// onto the screen, such a picture replaces what is there: a plain copy of memory).
  enum class Pixels { WithAlpha, Opaque };

  /// A width x height target (each at least 1 pixel).
  RenderTexture(int width, int height, Pixels pixels = Pixels::WithAlpha);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  /// What was last drawn into it, opaque wherever a camera cleared it; transparent before any
  /// camera drew into it.
  Image ReadPixels() const;
  /// The same for the `width` x `height` part whose top-left corner is (`left`, `top`) (inside it).
  Image ReadPixels(int left, int top, int width, int height) const;
  /// A sprite of the pixels drawn so far (a copy: later drawing does not change it).
  Sprite ToSprite(float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f}) const;

  /// The SDL target for `device`, made on first use; nullptr if SDL refuses.
  SDL_Texture* Target(const std::shared_ptr<RenderDevice>& device);

 private:
  void Release();

  int width_;
  int height_;
  Pixels pixels_;
  std::weak_ptr<RenderDevice> device_;
  SDL_Texture* target_ = nullptr;
};

/// Reads the `width` x `height` pixels of the renderer's current target whose top-left corner is
/// (`left`, `top`) into an image.
Image ReadTarget(SDL_Renderer* renderer, int left, int top, int width, int height);

}  // namespace engine
