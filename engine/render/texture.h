#pragma once
// A picture ready to draw. It keeps its pixels and uploads them to the GPU (or the software
// renderer) the first time it is drawn, so textures can be made before any renderer exists
// (prefabs, tests) and survive a renderer being replaced.
//
// A texture may also be made from its size and a painter: the pixels are painted the first time
// anything needs them (a draw, image()), so a scene can hold many pictures that are never shown
// (a headless run, a panel that stays closed) without painting them. Painting happens once, also
// when several threads ask at the same time.

#include <functional>
#include <memory>
#include <mutex>

#include "engine/render/device.h"
#include "engine/render/image.h"

struct SDL_Texture;

namespace engine {

class Texture {
 public:
  /// Paints the pixels into a transparent image of the texture's size.
  using Paint = std::function<void(Image&)>;

  explicit Texture(Image image);
  /// A `width` x `height` texture whose pixels `paint` makes when they are first needed.
  Texture(int width, int height, Paint paint);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  /// The pixels, painted first if they were not yet.
  const Image& image() const;
  /// Replaces the pixels (a text whose words changed); the next draw uploads them.
  void SetImage(Image image);

  /// The SDL texture for `device`, uploading the pixels when needed; nullptr for an empty image.
  SDL_Texture* Upload(const std::shared_ptr<RenderDevice>& device) const;

 private:
  void Release() const;

  int width_ = 0;
  int height_ = 0;
  mutable Image image_;
  mutable Paint paint_;         ///< still to run: the pixels are not painted yet
  mutable std::once_flag painted_;
  mutable std::weak_ptr<RenderDevice> device_;  ///< the renderer `uploaded_` belongs to
  mutable SDL_Texture* uploaded_ = nullptr;
  mutable bool stale_ = true;  ///< the pixels changed since the upload
};

}  // namespace engine
