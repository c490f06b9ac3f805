#pragma once
// Owns the SDL renderer and draws every frame: each enabled camera in increasing depth (its
// renderers by sorting order, then creation order), each camera's post-render listeners, then the
// overlays (the UI canvas) on the screen.
//
// Two backends:
//   Headless: SDL's software renderer into a surface in memory, no display and no audio device
//             (works with SDL_VIDEODRIVER=dummy or no video at all). The screen is `width` x `height`.
//   Window:   a resizable, HiDPI-aware window; the game picture keeps the 1080:2220 aspect in the
//             middle of the drawable area (bars around it) and the screen is that area's size.
// Either way the engine's Screen service holds the game screen size.

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/services.h"
#include "engine/render/device.h"
#include "engine/render/image.h"
#include "engine/render/letterbox.h"
#include "engine/render/painter.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Camera;
class Component;
class Engine;
class PostRenderListener;
class World;

struct RenderOptions {
  enum class Backend { Headless, Window };
  Backend backend = Backend::Headless;
  int width = 1080;          ///< headless screen pixels
  int height = 2220;
  int windowWidth = 540;     ///< window size at start, in window points
  int windowHeight = 1110;
  std::string title = "Inkroad";
  bool vsync = true;         ///< window only
};

/// SDL could not give us a renderer or a window; the message says what failed.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RenderSystem {
 public:
  /// Creates the backend and sets the Screen service in `services` (registering one if needed).
  RenderSystem(ServiceRegistry& services, RenderOptions options);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  bool windowed() const { return options_.backend == RenderOptions::Backend::Window; }
  /// The game screen size in pixels.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  Painter& painter() { return *painter_; }
  const std::shared_ptr<RenderDevice>& device() const { return device_; }

  /// Draws one frame of `world` and (in a window) shows it.
  void RenderFrame(World& world);

  /// Runs that need no pictures can skip drawing the screen: cameras with a render texture still
  /// draw and every post-render listener still runs. DrawScreenOnce draws it on the next frame
  /// anyway (a screenshot).
  void SetScreenDrawing(bool everyFrame) { drawScreenEveryFrame_ = everyFrame; }
  void DrawScreenOnce() { drawScreenOnce_ = true; }

  using OverlayId = int;
  /// Draws `draw` on the screen after every camera, each frame, in the order added.
  OverlayId AddOverlay(std::function<void(Painter&)> draw);
  void RemoveOverlay(OverlayId id);

  /// The last drawn screen, opaque.
  Image ReadScreen();
  /// ReadScreen written as a PNG; throws ImageError naming the file.
  void WritePng(const std::filesystem::path& path);

  // --- window backend (no-ops headless) ---
  /// Handles pending window events (resize, F11 for fullscreen) and hands each to `handler`.
  /// False once the user asked to quit.
  bool PumpEvents(const std::function<void(const SDL_Event&)>& handler);
  /// A window point (SDL mouse and touch coordinates) to game screen pixels, bottom-left origin.
  Vec2 WindowToScreen(int x, int y) const;
  void ToggleFullscreen();
  /// The window (nullptr headless), for the app's title and icon.
  SDL_Window* window() const { return window_; }

 private:
  /// Runs the frame's cameras, drawing the screen too when `drawScreen`, then the overlays.
  /// Out of line: what it keeps at hand would otherwise weigh on every idle frame's check.
  [[gnu::noinline]] void RunCameras(World& world, bool drawScreen);
  /// Points the renderer at the game screen.
  void BindScreen();
  /// Recomputes the letterbox from the drawable size and resizes the screen to it (window).
  void FitWindow();
  void UpdateScreenService();
  void Present();
  /// The post-render listeners on `camera`'s object, looked for again only when its components changed.
  static const std::vector<std::pair<Component*, PostRenderListener*>>& ListenersOn(Camera& camera);
  // Out of line: components change rarely, and inlined it would weigh on every frame's check.
  [[gnu::noinline]] static void FindListeners(Camera& camera);
  /// Runs the post-render listeners on `camera`'s object.
  void RunPostRenderListeners(Camera& camera);

  ServiceRegistry& services_;
  RenderOptions options_;
  std::shared_ptr<RenderDevice> device_;
  std::unique_ptr<Painter> painter_;
  SDL_Surface* surface_ = nullptr;       ///< headless: the screen, drawing into `screenPixels_`
  void* screenPixels_ = nullptr;         ///< headless: the screen's memory, mapped from the system
  std::size_t screenBytes_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Texture* screenTexture_ = nullptr;  ///< window: the game screen, copied into the letterbox
  Letterbox letterbox_;
  Color letterboxColor_{0.0f, 0.0f, 0.0f, 1.0f};  ///< the bars around the game picture (window)
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  bool ownsVideo_ = false;  ///< this system initialised SDL's video subsystem
  bool drawScreenEveryFrame_ = true;
  bool drawScreenOnce_ = false;
  struct Overlay {
    OverlayId id;
    std::function<void(Painter&)> draw;
  };
  std::vector<Overlay> overlays_;
  OverlayId nextOverlay_ = 1;
  std::vector<Camera*> cameras_;                  ///< scratch: this frame's cameras, in drawing order
  std::vector<PostRenderListener*> listeners_;    ///< scratch: one camera's listeners
};

/// Registers the RenderSystem service and its frame subsystem (drawing after LateUpdate) on
/// `engine`, and keeps the Screen service current. Throws RenderError if SDL cannot render.
RenderSystem& InstallRender(Engine& engine, RenderOptions options = {});

}  // namespace engine
