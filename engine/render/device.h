#pragma once
// The SDL renderer everything draws with. Textures made for it remember it weakly: once the
// renderer is gone (SDL destroys its textures with it) they only drop their pointers.

#include <memory>

struct SDL_Renderer;

namespace engine {

struct RenderDevice {
  SDL_Renderer* renderer = nullptr;  ///< owned by the RenderSystem that made this device
};

}  // namespace engine
