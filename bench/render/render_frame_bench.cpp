// One software-rendered 1080 x 2220 frame of a busy scene, against the bare cost of clearing the
// same screen (the least any frame pays), measured in the same run.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

constexpr int kShapes = 300;
constexpr int kLinePoints = 200;

/// An engine with a headless 1080 x 2220 screen, a camera and, when `busy`, the scene's shapes.
struct Stage {
  explicit Stage(bool busy) {
    // `render` is kept so that the benchmarks can call RenderFrame directly, leaving the rest of
    // RunFrame out of their timings.
    render = &InstallRender(engine, {});
    // The callback captures only `busy`, by value, and Populate is static, so the build list holds
    // no pointer back to the Stage.
    engine.scenes().SetBuildList({{"bench", [busy](Scene& scene) { Populate(scene, busy); }}});
    engine.scenes().LoadScene("bench");
    // One whole frame runs before any timed loop, which keeps first-frame work out of the
    // measurements.
    engine.RunFrame(1.0f / 60.0f);
  }

  static void Populate(Scene& scene, bool busy) {
    Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 32.0f;
    camera.backgroundColor = {0.85f, 0.93f, 0.98f, 1.0f};
    // The plain stage stops here with a camera and no shapes or line, so both benchmarks render
    // through the same camera settings.
    if (!busy) return;

    // Pastel shapes with dark outlines spread over the field, some rotated.
    const Sprite shapes[] = {Sprite::Circle(1.2f), Sprite::RoundedRect({3.0f, 1.6f}, 0.4f),
                             Sprite::Polygon({{-1.5f, -1}, {1.5f, -1}, {0.5f, 0}, {1.5f, 1}, {-1.5f, 1}})};
    for (int i = 0; i < kShapes; ++i) {
      Object& object = scene.CreateObject("Shape");
      // A grid of 15 columns 2 apart and 20 rows 3 apart: shape 0 sits at (-14, -30), and shape
      // 299, in column 14 and row 19, at (14, 27).
      object.transform().SetPosition({-14.0f + static_cast<float>(i % 15) * 2.0f, -30.0f + static_cast<float>(i / 15) * 3.0f, 0});
      // The product is taken before the remainder: shape 10 gives 370 % 360, so 10 degrees. 37 and
      // 360 share no factor, so no two of the 300 shapes have the same angle.
      object.transform().SetEulerAngles({0, 0, static_cast<float>(i * 37 % 360)});
      auto& renderer = object.AddComponent<SpriteRenderer>();
      // 15 columns is a multiple of 3, so each column repeats a single sprite; column 0 holds only
      // circles.
      renderer.sprite = shapes[i % 3];
      renderer.color = {0.7f + 0.1f * static_cast<float>(i % 3), 0.75f, 0.85f - 0.1f * static_cast<float>(i % 2), 1.0f};
      renderer.outlineWidth = 0.15f;
      renderer.sortingOrder = i % 4;
    }

    auto& line = scene.CreateObject("Line").AddComponent<LineRenderer>();
    line.SetPositionCount(kLinePoints);
    for (int i = 0; i < kLinePoints; ++i) {
      // Dividing by one less than the count puts the ends exactly on the field's edges: point 0 at
      // x = -14 and point 199 at x = 14.
      const float x = -14.0f + 28.0f * static_cast<float>(i) / (kLinePoints - 1);
      line.SetPosition(i, {x, 4.0f * std::sin(x * 0.6f), 0});
    }
    line.startWidth = line.endWidth = 0.6f;
    line.numCapVertices = line.numCornerVertices = 4;
    // Above the shapes' orders, which run from 0 to 3.
    line.sortingOrder = 10;
    line.SetColors({0.2f, 0.2f, 0.3f, 1}, {0.4f, 0.2f, 0.5f, 1});
  }

  Engine engine;
  RenderSystem* render = nullptr;
};

void BM_ClearOnlyFrame(benchmark::State& state) {
  Stage stage(false);
  for (auto _ : state) stage.render->RenderFrame(stage.engine.world());
}
BENCHMARK(BM_ClearOnlyFrame)->Unit(benchmark::kMillisecond);

void BM_BusyFrame(benchmark::State& state) {
  Stage stage(true);
  for (auto _ : state) stage.render->RenderFrame(stage.engine.world());
  state.counters["shapes"] = kShapes;
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

void BM_LineMesh200Points(benchmark::State& state) {
  std::vector<Vec2> points;
  std::vector<float> widths(kLinePoints, 20.0f);
  for (int i = 0; i < kLinePoints; ++i) points.emplace_back(i * 5.0f, 100.0f * std::sin(i * 0.1f));
  const Gradient gradient = Gradient::TwoColor({0, 0, 0, 1}, {1, 0, 0, 1});
  // The mesh lives outside the loop, so each pass builds into the same object, and the inputs
  // above are prepared untimed.
  LineMesh mesh;
  for (auto _ : state) {
    BuildLineMesh(points, widths, gradient, {4, 4}, mesh);
    benchmark::DoNotOptimize(mesh.vertices.data());
  }
}
BENCHMARK(BM_LineMesh200Points);

}  // namespace
}  // namespace engine
