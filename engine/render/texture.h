#pragma once
// A picture ready to draw. It keeps its pixels and uploads them to the GPU (or the software
// renderer) the first time it is drawn, so textures can be made before any renderer exists
// (prefabs, tests) and survive a renderer being replaced.

#include <memory>

#include "engine/render/device.h"
#include "engine/render/image.h"

struct SDL_Texture;

namespace engine {

class Texture {
 public:
  explicit Texture(Image image);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  const Image& image() const { return image_; }
  /// Replaces the pixels (a text whose words changed); the next draw uploads them.
  void SetImage(Image image);

  /// The SDL texture for `device`, uploading the pixels when needed; nullptr for an empty image.
  SDL_Texture* Upload(const std::shared_ptr<RenderDevice>& device) const;

 private:
  void Release() const;

  Image image_;
  mutable std::weak_ptr<RenderDevice> device_;  ///< the renderer `uploaded_` belongs to
  mutable SDL_Texture* uploaded_ = nullptr;
  mutable bool stale_ = true;  ///< the pixels changed since the upload
};

}  // namespace engine
