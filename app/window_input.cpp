/*
 * Passes each window event straight on to the engine's SDL event handler, keeping no state.
 */
#include "app/window_input.h"

#include "engine/input/sdl_input.h"

namespace app {

void ForwardToInput(engine::Input& input, const SDL_Event& event,
                    const std::function<engine::Vec2(engine::Vec2 windowPoint)>& toScreen) {
  engine::HandleSdlEvent(input, event, toScreen);
}

}  // namespace app
