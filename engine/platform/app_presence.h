#pragma once
// A desktop window's life told as a phone app's. Minimising (or hiding) the window is the app
// going to the background: focus is lost, then the app pauses; coming back resumes it, then gives
// focus back, the order the ad overlays use too, so the game reacts once, in one way, to both.
// A window that only loses keyboard focus (another window was clicked) loses focus without
// pausing: the game's focus handlers run, its pause handlers (an app-open ad on return) do not.
//
// While the app is away or unfocused the game's clock stands still: the window loop runs its
// frames with no time passing, as a phone runs none for an app in the background.

#include <functional>

namespace engine {

class AppPresence {
 public:
  /// Each runs only on a real change: `focus(bool hasFocus)`, `pause(bool paused)`.
  AppPresence(std::function<void(bool)> focus, std::function<void(bool)> pause);

  // --- what the window reports; repeats are harmless ---
  void WindowMinimized();
  void WindowRestored();  ///< shown again (also after un-maximising, which changes nothing here)
  void KeyboardFocus(bool hasFocus);

  bool paused() const { return paused_; }
  bool hasFocus() const { return focused_; }
  /// The game's clock stands still: paused or unfocused.
  bool frozen() const { return paused_ || !focused_; }

 private:
  /// Tells the game what changed: focus goes before a pause, and comes back after a resume.
  void Report();

  std::function<void(bool)> focus_;
  std::function<void(bool)> pause_;
  bool windowMinimized_ = false;
  bool windowFocused_ = true;  ///< an app starts in the foreground
  bool paused_ = false;        ///< as last told to the game
  bool focused_ = true;
};

}  // namespace engine
