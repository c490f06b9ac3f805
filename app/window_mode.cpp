#include "app/window_mode.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "engine/input/sdl_input.h"
#include "engine/headless/engine_setup.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kLongestFrame = 0.1f;  ///< seconds; a stall (a dragged window) does not leap the game ahead
constexpr int kIdleFrameRate = 10;     ///< frames a second while nobody is looking or the game stands still

/// Whether anyone is looking at the window: it idles while hidden or in the background.
struct WindowState {
  bool focused = true;
  bool minimised = false;
};

/// Focus and minimising become the app's focus and pause notifications.
void NotifyWindowEvent(engine::Engine& engine, const SDL_WindowEvent& window, WindowState& state) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: state.focused = true; engine.NotifyFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: state.focused = false; engine.NotifyFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: state.minimised = true; engine.NotifyPause(true); break;
    case SDL_WINDOWEVENT_RESTORED: state.minimised = false; engine.NotifyPause(false); break;
    default: break;
  }
}

}  // namespace

int RunWindow(const engine::GameDescription& game, const std::filesystem::path& dataDir) {
  engine::Engine engine;
  engine::EngineSetup setup;
  setup.headless = false;
  setup.dataDir = dataDir;
  setup.seed = std::random_device{}();  // a window run plays differently each time; headless runs repeat
  try {
    engine::InstallEngine(engine, setup);
  } catch (const engine::RenderError& error) {
    std::cerr << "inkroad: cannot open the game window: " << error.what() << '\n';
    return 1;
  }
  const auto buildList = game.BuildList();
  engine::LoadFirstScene(engine, buildList, buildList.front().name);

  engine::RenderSystem& render = engine.services().Get<engine::RenderSystem>();
  engine::Input& input = engine.services().Get<engine::Input>();
  const engine::Application& application = engine.services().Get<engine::Application>();
  const auto toScreen = [&render](engine::Vec2 point) {
    return render.WindowToScreen(static_cast<int>(point.x), static_cast<int>(point.y));
  };
  Clock::time_point last = Clock::now();
  WindowState window;
  while (!application.quitRequested()) {
    bool touched = false;  // the player did something this frame
    const bool open = render.PumpEvents([&](const SDL_Event& event) {
      if (event.type == SDL_WINDOWEVENT) NotifyWindowEvent(engine, event.window, window);
      touched = touched || event.type != SDL_WINDOWEVENT;
      engine::HandleSdlEvent(input, event, toScreen);
    });
    if (!open) break;
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - last).count();
    last = now;
    engine.RunFrame(std::clamp(seconds, 0.0f, kLongestFrame));
    // Vertical sync usually paces the loop; a faster display still gets the game's frame rate.
    // Hidden, in the background, or frozen (a pause panel) with nobody touching it, a few frames
    // a second show all that changes.
    const bool idle = window.minimised || !window.focused || (engine.time().timeScale == 0.0f && !touched);
    if (const int rate = idle ? kIdleFrameRate : application.targetFrameRate(); rate > 0) {
      std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate)));
    }
  }
  engine.NotifyQuit();
  return 0;
}

}  // namespace app
