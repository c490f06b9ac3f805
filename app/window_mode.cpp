#include "app/window_mode.h"

#include <iostream>

namespace app {

int RunWindow() {
  std::cerr << "inkroad: the window is not available yet; use `inkroad play` for a headless run\n";
  return 1;
}

}  // namespace app
