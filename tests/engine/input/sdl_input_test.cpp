/*
 * Feeds hand-made SDL events through HandleSdlEvent and checks what Input reports after a Sample.
 * For mouse events the returned bool is checked as well: true for one that drives the pointer,
 * false for one that is ignored.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

// A 100x200 window showing the screen at double size without letterboxing.
const WindowPointToScreen kMapping = [](Vec2 window) { return Vec2(window.x * 2.0f, (200.0f - window.y) * 2.0f); };

// `which` is the id of the mouse. SDL sets it to SDL_TOUCH_MOUSEID on mouse events that it makes
// up from touches.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

TEST(SdlInput, LeftClickBecomesAPrimaryPressAtTheMappedScreenPoint) {
  Input input;
  EXPECT_TRUE(HandleSdlEvent(input, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 50), kMapping));
  input.Sample();
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // kMapping turns (10, 50) into 10 * 2 = 20 and (200 - 50) * 2 = 300. The subtraction is needed
  // because SDL's y grows downwards.
  EXPECT_EQ(input.mousePosition(), Vec2(20, 300)) << "window top-left turned into screen bottom-left";
  EXPECT_TRUE(HandleSdlEvent(input, MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 50), kMapping));
  input.Sample();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST(SdlInput, RightClicksAndMouseEventsMadeFromTouchesAreNotThePointer) {
  Input input;
  EXPECT_FALSE(HandleSdlEvent(input, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 50), kMapping));
  // Differs from an accepted left click in `which` alone. SDL reports a touch as a finger event
  // too, so taking both would feed one touch in twice.
  EXPECT_FALSE(HandleSdlEvent(input, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 50, SDL_TOUCH_MOUSEID),
                              kMapping));
  input.Sample();
  EXPECT_FALSE(input.GetMouseButtonDown(0));
}

TEST(SdlInput, KeyRepeatsDoNotPressAgain) {
  Input input;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  HandleSdlEvent(input, key, kMapping);
  input.Sample();
  EXPECT_TRUE(input.GetKeyDown("escape"));
  // SDL keeps sending SDL_KEYDOWN with a nonzero `repeat` while a key is held. Such an event must
  // not make a new down edge, and the key has to stay held.
  key.key.repeat = 1;
  HandleSdlEvent(input, key, kMapping);
  input.Sample();
  EXPECT_FALSE(input.GetKeyDown("escape"));
  EXPECT_TRUE(input.GetKey("escape"));
}

}  // namespace
}  // namespace engine
