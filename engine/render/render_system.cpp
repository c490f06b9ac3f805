#include "engine/render/render_system.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/world.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

constexpr int kDesignWidth = 1080;   ///< the aspect the game is laid out for
constexpr int kDesignHeight = 2220;
constexpr float kBaseDpi = 160.0f;   ///< what a window without HiDPI scaling reports

class RenderPhase final : public Subsystem {
 public:
  RenderPhase(RenderSystem& system, World& world) : system_(system), world_(world) {}
  void Render() override { system_.RenderFrame(world_); }

 private:
  RenderSystem& system_;
  World& world_;
};

/// The OpenGL implementation behind the current context draws on the CPU (Mesa's llvmpipe,
/// softpipe or swrast): slower than SDL's own software renderer for our 2D pictures.
bool OpenGlIsSoftware() {
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string renderer(reinterpret_cast<const char*>(name));
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (renderer.find(software) != std::string::npos) return true;
  }
  return false;
}

/// A renderer for the window that is really fast here: the GPU's when there is one, otherwise
/// SDL's software renderer rather than OpenGL emulated on the CPU. SDL_RENDER_DRIVER, when set,
/// names the driver to use whatever it costs.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync) {
  const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  const bool chosenByUser = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool onOpenGl = info.name && std::string(info.name).starts_with("opengl");
    if (chosenByUser || !onOpenGl || !OpenGlIsSoftware()) return renderer;
    Log::Info(std::string("window: ") + info.name + " draws on the CPU here; SDL's software renderer is faster");
    SDL_DestroyRenderer(renderer);
    // Without a GPU, SDL would still show the software renderer's pixels through an OpenGL
    // texture, which the CPU draws again; the window system's own shared memory is far cheaper.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

/// Renderers a camera draws, in drawing order.
std::vector<Renderer*> VisibleRenderers(const World& world) {
  std::vector<Renderer*> renderers = world.Enabled<Renderer>();
  std::sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationOrder() < b->creationOrder();
  });
  return renderers;
}

}  // namespace

RenderSystem::RenderSystem(ServiceRegistry& services, RenderOptions options)
    : services_(services), options_(std::move(options)) {
  SDL_Renderer* renderer = nullptr;
  if (windowed()) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw RenderError(std::string("cannot start video: ") + SDL_GetError());
      ownsVideo_ = true;
    }
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options_.windowWidth, 1), std::max(options_.windowHeight, 1),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw RenderError(std::string("cannot open the window: ") + SDL_GetError());
    renderer = CreateWindowRenderer(window_, options_.vsync);
    if (!renderer) throw RenderError(std::string("cannot draw in the window: ") + SDL_GetError());
  } else {
    if (options_.width <= 0 || options_.height <= 0) {
      throw RenderError("screen size must be positive, got " + std::to_string(options_.width) + "x" +
                        std::to_string(options_.height));
    }
    // Fresh pages from the system read as zero, the black a clear paints, and are given memory only
    // when first drawn on: a headless run that draws nothing never touches its 9 MB screen.
    screenBytes_ = static_cast<std::size_t>(options_.width) * static_cast<std::size_t>(options_.height) * 4;
    void* pixels = ::mmap(nullptr, screenBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pixels == MAP_FAILED) throw RenderError(std::string("cannot make the screen in memory: ") + std::strerror(errno));
    screenPixels_ = pixels;
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(pixels, options_.width, options_.height, 32, options_.width * 4,
                                                  kScreenPixelFormat);
    if (!surface_) throw RenderError(std::string("cannot make the screen in memory: ") + SDL_GetError());
    renderer = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer) throw RenderError(std::string("cannot make the software renderer: ") + SDL_GetError());
    screenWidth_ = options_.width;
    screenHeight_ = options_.height;
  }
  device_ = std::make_shared<RenderDevice>(RenderDevice{renderer, surface_});
  painter_ = std::make_unique<Painter>(device_);
  if (windowed()) FitWindow();
  UpdateScreenService();
  BindScreen();
  if (windowed()) painter_->Clear({0, 0, 0, 1});  // headless, the screen starts black
}

RenderSystem::~RenderSystem() {
  painter_.reset();
  SDL_Renderer* renderer = device_->renderer;
  device_->renderer = nullptr;
  device_->screenInMemory = nullptr;
  device_.reset();  // textures made for this renderer stop using it
  if (screenTexture_) SDL_DestroyTexture(screenTexture_);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  if (screenPixels_) ::munmap(screenPixels_, screenBytes_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void RenderSystem::UpdateScreenService() {
  Screen* screen = services_.Find<Screen>();
  if (!screen) screen = &services_.Emplace<Screen>();
  screen->width = screenWidth_;
  screen->height = screenHeight_;
  if (window_) {
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    int pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSizeInPixels(window_, &pixelsWide, &pixelsHigh);
    screen->dpi = pointsWide > 0 ? kBaseDpi * static_cast<float>(pixelsWide) / static_cast<float>(pointsWide) : kBaseDpi;
  }
}

void RenderSystem::FitWindow() {
  // The window's own pixel size: the renderer's output size follows its current target.
  int drawableW = 0, drawableH = 0;
  SDL_GetWindowSizeInPixels(window_, &drawableW, &drawableH);
  const Letterbox box = FitAspect(drawableW, drawableH, kDesignWidth, kDesignHeight);
  if (box.width <= 0 || box.height <= 0) return;  // minimised
  letterbox_ = box;
  if (screenTexture_ && box.width == screenWidth_ && box.height == screenHeight_) return;
  if (screenTexture_) SDL_DestroyTexture(screenTexture_);
  screenTexture_ = SDL_CreateTexture(device_->renderer, kScreenPixelFormat, SDL_TEXTUREACCESS_TARGET, box.width, box.height);
  if (!screenTexture_) throw RenderError(std::string("cannot make the game screen: ") + SDL_GetError());
  screenWidth_ = box.width;
  screenHeight_ = box.height;
}

void RenderSystem::BindScreen() {
  SDL_SetRenderTarget(device_->renderer, screenTexture_);  // nullptr headless: the surface itself
  painter_->ResetTarget();
}

const std::vector<std::pair<Component*, PostRenderListener*>>& RenderSystem::ListenersOn(Camera& camera) {
  const Camera::FoundListeners& found = camera.foundListeners_;
  if (camera.gameObject().componentChanges() != found.componentChanges) FindListeners(camera);
  return found.listeners;
}

void RenderSystem::FindListeners(Camera& camera) {
  Camera::FoundListeners& found = camera.foundListeners_;
  const Object& host = camera.gameObject();
  found.componentChanges = host.componentChanges();
  found.listeners.clear();
  for (std::size_t i = 0; i < host.componentCount(); ++i) {
    Component& component = host.component(i);
    if (auto* listener = ComponentCast<PostRenderListener>(&component)) found.listeners.emplace_back(&component, listener);
  }
}

void RenderSystem::RunPostRenderListeners(Camera& camera) {
  // Buffered first: a listener may add or remove components on the camera's object.
  listeners_.clear();
  for (const auto& [component, listener] : ListenersOn(camera)) {
    if (component->isActiveAndEnabled()) listeners_.push_back(listener);
  }
  for (PostRenderListener* listener : listeners_) listener->OnPostRender(camera);
}

void RenderSystem::RenderFrame(World& world) {
  const bool drawScreen = drawScreenEveryFrame_ || drawScreenOnce_;
  drawScreenOnce_ = false;
  if (!drawScreen) {
    // A headless frame between screenshots usually has nothing to do at all: no camera draws
    // into a picture and none has a listener to tell.
    bool idle = true;
    world.ForEachEnabled<Camera>([&idle](Camera& camera) { idle = idle && !camera.targetTexture && ListenersOn(camera).empty(); });
    if (idle) return;
  }
  RunCameras(world, drawScreen);
}

void RenderSystem::RunCameras(World& world, bool drawScreen) {
  // Buffer the frame's cameras and renderers first: listeners may switch cameras off or add objects.
  cameras_.clear();
  world.ForEachEnabled<Camera>([this](Camera& camera) { cameras_.push_back(&camera); });
  std::sort(cameras_.begin(), cameras_.end(), [&world](const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : world.ComesBefore(*a, *b);
  });
  const bool anyDraws = drawScreen || std::any_of(cameras_.begin(), cameras_.end(), [](const Camera* c) { return c->targetTexture != nullptr; });
  if (!anyDraws) {
    // Nothing is drawn anywhere (a headless run between screenshots): the listeners still see
    // each camera's frame, and the renderer is left alone.
    for (Camera* camera : cameras_) RunPostRenderListeners(*camera);
    return;
  }
  const std::vector<Renderer*> renderers = VisibleRenderers(world);
  const std::vector<Camera*>& cameras = cameras_;

  BindScreen();
  // The bars around the game picture take the colour of the scene's backdrop: the first camera
  // that clears the screen.
  const auto backdrop = std::find_if(cameras.begin(), cameras.end(),
                                     [](const Camera* c) { return !c->targetTexture && c->clearBackground; });
  if (backdrop != cameras.end()) letterboxColor_ = (*backdrop)->backgroundColor;
  // Black under the cameras, unless the first camera on the screen clears it anyway.
  const auto firstOnScreen = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->targetTexture; });
  if (drawScreen && (firstOnScreen == cameras.end() || !(*firstOnScreen)->clearBackground)) painter_->Clear({0, 0, 0, 1});
  for (Camera* camera : cameras) {
    const bool draws = camera->targetTexture || drawScreen;
    if (!draws) {
      // Nothing drawn, but listeners still see the camera's frame.
    } else if (camera->targetTexture) {
      SDL_Texture* target = camera->targetTexture->Target(device_);
      if (!target) continue;
      SDL_SetRenderTarget(device_->renderer, target);
      painter_->ResetTarget();
    } else {
      BindScreen();
    }
    if (draws) {
      if (camera->clearBackground) painter_->Clear(camera->backgroundColor);
      const RenderView view{*painter_, *camera, camera->WorldToTarget(), camera->pixelsPerUnit()};
      for (Renderer* renderer : renderers) {
        if (camera->Draws(renderer->gameObject().layer())) renderer->Draw(view);
      }
    }
    RunPostRenderListeners(*camera);
  }

  BindScreen();
  if (!drawScreen) return;
  // Copy first: an overlay may remove itself or add another while drawing.
  const std::vector<Overlay> overlays = overlays_;
  for (const Overlay& overlay : overlays) overlay.draw(*painter_);
  painter_->ResetTarget();
  Present();
}

void RenderSystem::Present() {
  if (!window_) return;
  SDL_SetRenderTarget(device_->renderer, nullptr);
  const Rgba8 bars = Rgba8::From(letterboxColor_);
  SDL_SetRenderDrawColor(device_->renderer, bars.r, bars.g, bars.b, 255);
  SDL_RenderClear(device_->renderer);
  const SDL_Rect dest{letterbox_.x, letterbox_.y, letterbox_.width, letterbox_.height};
  SDL_RenderCopy(device_->renderer, screenTexture_, nullptr, &dest);
  SDL_RenderPresent(device_->renderer);
  BindScreen();
}

RenderSystem::OverlayId RenderSystem::AddOverlay(std::function<void(Painter&)> draw) {
  overlays_.push_back({nextOverlay_, std::move(draw)});
  return nextOverlay_++;
}

void RenderSystem::RemoveOverlay(OverlayId id) {
  std::erase_if(overlays_, [id](const Overlay& overlay) { return overlay.id == id; });
}

Image RenderSystem::ReadScreen() {
  SDL_Texture* previous = SDL_GetRenderTarget(device_->renderer);
  BindScreen();
  Image image = ReadTarget(device_->renderer, 0, 0, screenWidth_, screenHeight_);
  SDL_SetRenderTarget(device_->renderer, previous);
  // The screen has no transparency, whatever the backend's pixel format reports.
  for (std::size_t i = 3; i < image.bytes().size(); i += 4) image.data()[i] = 255;
  return image;
}

void RenderSystem::WritePng(const std::filesystem::path& path) { ReadScreen().SavePng(path); }

bool RenderSystem::PumpEvents(const std::function<void(const SDL_Event&)>& handler) {
  if (!window_) return true;
  bool keepRunning = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) keepRunning = false;
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_RESIZED)) {
      FitWindow();
      UpdateScreenService();
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0) ToggleFullscreen();
    if (handler) handler(event);
  }
  return keepRunning;
}

Vec2 RenderSystem::WindowToScreen(int x, int y) const {
  if (!window_) return {static_cast<float>(x), static_cast<float>(screenHeight_ - y)};
  int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
  SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
  SDL_GetWindowSizeInPixels(window_, &pixelsWide, &pixelsHigh);
  return engine::WindowToScreen(Vec2(x, y), Vec2(pointsWide, pointsHigh), Vec2(pixelsWide, pixelsHigh), letterbox_);
}

void RenderSystem::ToggleFullscreen() {
  if (!window_) return;
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log::Error(std::string("cannot switch fullscreen: ") + SDL_GetError());
  }
  FitWindow();
  UpdateScreenService();
}

RenderSystem& InstallRender(Engine& engine, RenderOptions options) {
  RenderSystem& system = engine.services().Emplace<RenderSystem>(engine.services(), std::move(options));
  engine.AddSubsystem(std::make_unique<RenderPhase>(system, engine.world()));
  return system;
}

}  // namespace engine
