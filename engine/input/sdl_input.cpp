/*
 * Translates one SDL event into a call on Input, which queues it until the next sample. Pointer
 * positions pass through windowToScreen on the way; a touch is first scaled from a fraction to a
 * window point. Choosing the primary finger is left to Input, so each finger event is forwarded
 * and answered with true.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {
namespace {

/// A finger's position is a fraction of its window; the window's size turns it into a point.
Vec2 FingerWindowPoint(const SDL_TouchFingerEvent& finger) {
  // Both stay 0 when neither window is found, which puts the finger at window point (0, 0).
  int width = 0, height = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID)) {
    SDL_GetWindowSize(window, &width, &height);
  } else if (SDL_Window* focused = SDL_GetMouseFocus()) {
    SDL_GetWindowSize(focused, &width, &height);
  }
  // For example, x = 0.25 in a window 800 wide gives 200.
  return {finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)};
}

}  // namespace

bool HandleSdlEvent(Input& input, const SDL_Event& event, const WindowPointToScreen& windowToScreen) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Clicks of other buttons end here as not handled, whereas motion below is forwarded whether
      // or not a button is held.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      const Vec2 at = windowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.InjectPointerDown(at);
      } else {
        input.InjectPointerUp(at);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      input.InjectPointerMove(windowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
      return true;
    case SDL_FINGERDOWN:
      input.InjectFingerDown(event.tfinger.fingerId, windowToScreen(FingerWindowPoint(event.tfinger)));
      return true;
    case SDL_FINGERMOTION:
      input.InjectFingerMove(event.tfinger.fingerId, windowToScreen(FingerWindowPoint(event.tfinger)));
      return true;
    case SDL_FINGERUP:
      input.InjectFingerUp(event.tfinger.fingerId, windowToScreen(FingerWindowPoint(event.tfinger)));
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat != 0) return true;  // a held key reports one press, not a stream
      const char* name = SDL_GetKeyName(event.key.keysym.sym);
      // SDL returns an empty string for a key it has no name for. Without this test, such keys
      // would share one entry in the set of held keys.
      if (name == nullptr || *name == '\0') return false;
      if (event.type == SDL_KEYDOWN) {
        input.InjectKeyDown(name);
      } else {
        input.InjectKeyUp(name);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
