#pragma once
// Window mode: SDL mouse, touch and key events turned into Input events.

#include <functional>

#include "engine/base/math.h"

union SDL_Event;

namespace engine {

class Input;

/// Maps a point in window coordinates (SDL's: top-left origin, y down) to screen pixels
/// (bottom-left origin, y up), taking letterboxing and HiDPI into account; the render window's
/// WindowToScreen.
using WindowPointToScreen = std::function<Vec2(Vec2 windowPoint)>;

/// Forwards one SDL event to `input`; returns whether it was a pointer or key event.
/// The left mouse button and the first finger down drive the primary pointer; mouse events that
/// SDL synthesises from touches are skipped so a touch is not seen twice.
bool HandleSdlEvent(Input& input, const SDL_Event& event, const WindowPointToScreen& windowToScreen);

}  // namespace engine
