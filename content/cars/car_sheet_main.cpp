// Draws all six cars side by side into one PNG with the headless renderer, to check their looks
// by eye.
//   inkroad_car_sheet [--out FILE] [--pixels-per-unit N]

#include <cmath>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "content/cars/car_sheet.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"

int main(int argc, char** argv) {
  CLI::App app("Draws the player cars side by side into a PNG.");
  std::string out = "/tmp/cars.png";
  float pixelsPerUnit = 100.0f;
  app.add_option("--out", out, "PNG file to write");
  app.add_option("--pixels-per-unit", pixelsPerUnit, "picture pixels per world unit")->check(CLI::Range(10.0f, 400.0f));
  CLI11_PARSE(app, argc, argv);

  try {
    engine::Engine engine;
    auto& render = engine::InstallRender(
        engine, {.width = static_cast<int>(std::lround(game::content::kCarSheetWidth * pixelsPerUnit)),
                 .height = static_cast<int>(std::lround(game::content::kCarSheetHeight * pixelsPerUnit))});
    engine.scenes().SetBuildList({{"cars", [](engine::Scene& scene) { game::content::BuildCarSheet(scene); }}});
    engine.scenes().LoadScene("cars");
    engine.RunFrame(1.0f / 60.0f);  // the load happens at the end of this frame
    engine.RunFrame(1.0f / 60.0f);
    render.WritePng(out);
    std::cout << "wrote " << out << "\n";
  } catch (const std::exception& error) {
    std::cerr << "inkroad_car_sheet: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
