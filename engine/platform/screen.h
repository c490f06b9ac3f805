#pragma once
// The screen the game draws on, in pixels. The window (or the headless runner) keeps it current;
// the camera, the UI canvas and the game's own framing read it.

namespace engine {

struct Screen {
  int width = 1080;    ///< pixels across
  int height = 2220;   ///< pixels down
  float dpi = 160.0f;  ///< pixels per inch (HiDPI windows report more)

  bool isPortrait() const { return height >= width; }
  float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

}  // namespace engine
