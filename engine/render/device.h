#pragma once
// The SDL renderer everything draws with. Textures made for it remember it weakly: once the
// renderer is gone (SDL destroys its textures with it) they only drop their pointers.

#include <SDL_pixels.h>

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

/// How the game screen keeps its pixels (headless and in a window); an opaque picture kept the
/// same way is copied onto it as plain memory.
inline constexpr Uint32 kScreenPixelFormat = SDL_PIXELFORMAT_RGB888;

struct RenderDevice {
  SDL_Renderer* renderer = nullptr;  ///< owned by the RenderSystem that made this device
  /// Headless: the screen SDL draws into, whose memory drawing may also write itself; nullptr
  /// in a window, whose pixels only SDL reaches.
  SDL_Surface* screenInMemory = nullptr;
};

}  // namespace engine
