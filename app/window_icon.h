#pragma once
// The game's icon, drawn in code in the game's own flat style: a car on a freshly drawn ink line
// heading for the flag, on a rounded pastel card. The window shows it, and the build writes it
// as the installed PNG, so both come from one drawing.

#include "engine/render/image.h"

struct SDL_Window;

namespace app {

/// The icon, `size` pixels square, with transparent corners.
engine::Image DrawIcon(int size);

/// Gives `window` the icon; a window manager that takes none is not an error.
void SetWindowIcon(SDL_Window& window);

}  // namespace app
