// Draws all six cars side by side into one PNG with the headless renderer, to check their looks
// by eye; or one of them up close.
//   inkroad_car_sheet [--out FILE] [--pixels-per-unit N] [--car NAME]

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "content/cars/car_prefabs.h"
#include "content/cars/car_sheet.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"

int main(int argc, char** argv) {
  CLI::App app("Draws the player cars side by side into a PNG.");
  std::string out = "/tmp/cars.png";
  float pixelsPerUnit = 100.0f;
  app.add_option("--out", out, "PNG file to write");
  std::string car;
  app.add_option("--pixels-per-unit", pixelsPerUnit, "picture pixels per world unit")->check(CLI::Range(10.0f, 400.0f));
  app.add_option("--car", car, "draw only this car, filling the picture")
      ->check(CLI::IsMember(game::content::CarNames()));
  CLI11_PARSE(app, argc, argv);
  const auto& names = game::content::CarNames();
  const int only = car.empty() ? -1 : static_cast<int>(std::find(names.begin(), names.end(), car) - names.begin());
  // One car fills a 6 x 3 unit view around its spot.
  const float width = only < 0 ? game::content::kCarSheetWidth : 6.0f;
  const float height = only < 0 ? game::content::kCarSheetHeight : 3.0f;

  try {
    engine::Engine engine;
    auto& render = engine::InstallRender(
        engine, {.width = static_cast<int>(std::lround(width * pixelsPerUnit)),
                 .height = static_cast<int>(std::lround(height * pixelsPerUnit))});
    engine.scenes().SetBuildList({{"cars", [](engine::Scene& scene) { game::content::BuildCarSheet(scene); }}});
    engine.scenes().LoadScene("cars");
    engine.RunFrame(1.0f / 60.0f);  // the load happens at the end of this frame
    if (only >= 0) {
      engine::Camera* camera = engine::Camera::main();
      const engine::Vec2 spot = game::content::CarSheetSpot(only);
      camera->transform().SetPosition(engine::Vec3(spot.x, spot.y + height / 2.0f - 0.3f, -10.0f));
      camera->orthographicSize = height / 2.0f;
    }
    engine.RunFrame(1.0f / 60.0f);
    render.WritePng(out);
    std::cout << "wrote " << out << "\n";
  } catch (const std::exception& error) {
    std::cerr << "inkroad_car_sheet: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
