#include "app/window_mode.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "app/window_icon.h"
#include "app/window_pace.h"
#include "app/window_place.h"
#include "engine/input/sdl_input.h"
#include "engine/headless/engine_setup.h"
#include "engine/input/input.h"
#include "engine/platform/app_presence.h"
#include "engine/platform/application.h"
#include "engine/prefs/data_dir.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"

namespace app {
namespace {

using Clock = WindowClock;

constexpr float kLongestFrame = 0.1f;  ///< seconds; a stall (a dragged window) does not leap the game ahead
constexpr int kIdleFrameRate = 10;     ///< frames a second while nobody is looking or the game stands still

/// Keyboard focus, minimising and hiding, as the app's life on a phone.
void TellPresence(engine::AppPresence& presence, const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: presence.KeyboardFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: presence.KeyboardFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: presence.WindowMinimized(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: presence.WindowRestored(); break;
    default: break;
  }
}

/// The usable area of every display (without panels and docks), the first display first.
std::vector<PointRect> UsableDisplayAreas() {
  std::vector<PointRect> areas;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0) {
      areas.push_back({usable.x, usable.y, usable.w, usable.h});
    }
  }
  if (areas.empty()) areas.push_back({0, 0, 540 * 10 / 9, 1110 * 10 / 9});  // no display to ask: the old default
  return areas;
}

/// The window's place to remember: only a plain window's (not full screen, minimised or maximised).
std::optional<PointRect> PlainWindowPlace(SDL_Window* window) {
  if (!window) return std::nullopt;
  const Uint32 flags = SDL_GetWindowFlags(window);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_HIDDEN)) return std::nullopt;
  PointRect place;
  SDL_GetWindowPosition(window, &place.x, &place.y);
  SDL_GetWindowSize(window, &place.width, &place.height);
  return place;
}

/// Keeps SDL's video running for the whole run, so the displays can be asked before the window opens.
struct VideoSession {
  bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  ~VideoSession() {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

}  // namespace

int RunWindow(const engine::GameDescription& game, const std::filesystem::path& dataDir) {
  const VideoSession video;
  if (!video.started) {
    std::cerr << "inkroad: cannot open the game window: " << SDL_GetError() << '\n';
    return 1;
  }
  const std::filesystem::path placeFile = (dataDir.empty() ? engine::DefaultDataDir() : dataDir) / kWindowPlaceFile;
  const PointRect place = ChooseWindowPlace(ReadWindowPlace(placeFile), UsableDisplayAreas());

  engine::Engine engine;
  engine::EngineSetup setup;
  setup.headless = false;
  setup.dataDir = dataDir;
  setup.window = {place.width, place.height};
  setup.keptValues = &game;  // a saved value the game could not have kept reads its default
  setup.seed = std::random_device{}();  // a window run plays differently each time; headless runs repeat
  try {
    engine::InstallEngine(engine, setup);
  } catch (const engine::RenderError& error) {
    std::cerr << "inkroad: cannot open the game window: " << error.what() << '\n';
    return 1;
  }
  if (SDL_Window* window = engine.services().Get<engine::RenderSystem>().window()) {
    SDL_SetWindowPosition(window, place.x, place.y);
    SDL_SetWindowMinimumSize(window, kMinimumWindowWidth, kMinimumWindowHeight);
    SetWindowIcon(*window);
  }
  const auto buildList = game.BuildList();
  engine::LoadFirstScene(engine, buildList, buildList.front().name);

  engine::RenderSystem& render = engine.services().Get<engine::RenderSystem>();
  engine::Input& input = engine.services().Get<engine::Input>();
  const engine::Application& application = engine.services().Get<engine::Application>();
  const auto toScreen = [&render](engine::Vec2 point) {
    return render.WindowToScreen(static_cast<int>(point.x), static_cast<int>(point.y));
  };
  engine::AppPresence presence([&engine](bool hasFocus) { engine.NotifyFocus(hasFocus); },
                               [&engine](bool paused) { engine.NotifyPause(paused); });
  // INKROAD_SHOW_FPS set: the frames a second shown, every few seconds on standard error.
  std::optional<FrameRateMeter> meter;
  if (SDL_getenv("INKROAD_SHOW_FPS")) meter.emplace();
  FramePace pace;
  Clock::time_point last = Clock::now();
  while (!application.quitRequested()) {
    bool touched = false;  // the player did something this frame
    const bool open = render.PumpEvents([&](const SDL_Event& event) {
      if (event.type == SDL_WINDOWEVENT) TellPresence(presence, event.window);
      touched = touched || event.type != SDL_WINDOWEVENT;
      engine::HandleSdlEvent(input, event, toScreen);
    });
    if (!open) break;
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - last).count();
    last = now;
    // Away or unfocused, the frames go on (the window still redraws) but no game time passes.
    engine.RunFrame(presence.frozen() ? 0.0f : std::clamp(seconds, 0.0f, kLongestFrame));
    if (const auto rate = meter ? meter->Shown(Clock::now()) : std::nullopt) std::cerr << "inkroad: " << *rate << " fps\n";
    // Vertical sync usually paces the loop; a faster display still gets the game's frame rate.
    // Hidden, in the background, or frozen (a pause panel) with nobody touching it, a few frames
    // a second show all that changes.
    const bool idle = presence.frozen() || (engine.time().timeScale == 0.0f && !touched);
    if (const int rate = idle ? kIdleFrameRate : application.targetFrameRate(); rate > 0) {
      std::this_thread::sleep_until(pace.Next(now, rate));
    }
  }
  if (const auto kept = PlainWindowPlace(render.window())) WriteWindowPlace(placeFile, *kept);
  engine.NotifyQuit();
  return 0;
}

}  // namespace app
