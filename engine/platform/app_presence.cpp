/*
 * Turns window events into ordered focus and pause callbacks. Each event handler stores one flag
 * and calls Report, which compares the flags with what the game was last told and calls back only
 * where they differ.
 */
#include "engine/platform/app_presence.h"

#include <utility>

namespace engine {

AppPresence::AppPresence(std::function<void(bool)> focus, std::function<void(bool)> pause)
    : focus_(std::move(focus)), pause_(std::move(pause)) {}

void AppPresence::WindowMinimized() {
  windowMinimized_ = true;
  Report();
}

void AppPresence::WindowRestored() {
  windowMinimized_ = false;
  Report();
}

void AppPresence::KeyboardFocus(bool hasFocus) {
  windowFocused_ = hasFocus;
  Report();
}

void AppPresence::Report() {
  // A minimised window has no focus to give, whatever the window manager last said.
  const bool wantFocus = windowFocused_ && !windowMinimized_;
  if (focused_ && !wantFocus) {
    // Stored before the callback runs, so a handler that asks hasFocus() already reads the new
    // state.
    focused_ = false;
    if (focus_) focus_(false);
  }
  if (paused_ != windowMinimized_) {
    paused_ = windowMinimized_;
    if (pause_) pause_(paused_);
  }
  if (!focused_ && wantFocus) {
    focused_ = true;
    if (focus_) focus_(true);
  }
}

}  // namespace engine
