// Writes the game's icon as a PNG (the build installs it beside the .desktop file).
//   inkroad_icon FILE [SIZE]

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/window_icon.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: inkroad_icon FILE [SIZE]\n";
    return 2;
  }
  const int size = argc == 3 ? std::atoi(argv[2]) : 256;
  if (size < 16 || size > 1024) {
    std::cerr << "inkroad_icon: SIZE must be 16 to 1024 pixels, got " << argv[2] << '\n';
    return 2;
  }
  try {
    app::DrawIcon(size).SavePng(argv[1]);
  } catch (const engine::ImageError& error) {
    std::cerr << "inkroad_icon: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
