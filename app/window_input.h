#pragma once
// Window events into the engine's input, in a file of its own: the input's SDL header and the
// renderer's header both declare an engine::WindowToScreen and cannot meet in one source file.

#include <functional>

#include "engine/base/math.h"

union SDL_Event;

namespace engine {
class Input;
}

namespace app {

/// Hands a pointer, touch or key event to `input`, mapping window points to screen pixels.
void ForwardToInput(engine::Input& input, const SDL_Event& event,
                    const std::function<engine::Vec2(engine::Vec2 windowPoint)>& toScreen);

}  // namespace app
