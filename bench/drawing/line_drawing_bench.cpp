// Growing a drawn line point by point: the cost of a point late in a long stroke against one
// early in it. Each point rebuilds the outline list and hands it to the collider; the collider's
// physics work (one new convex piece) must not grow with the stroke. And the same as the game
// does it: one point a frame, every frame stepping the physics and drawing the screen.

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/ratio.h"
#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/install_physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "game/drawing/line_prefab.h"
#include "game/drawing/m_line.h"

namespace game {
namespace {

constexpr int kStrokePoints = 2000;
constexpr int kEarlyFrom = 100, kEarlyTo = 200;
constexpr int kLateFrom = 1900, kLateTo = 2000;

/// A gently wavy stroke with points 0.15 apart, so every one is taken.
std::vector<engine::Vec2> WavyStroke(int points) {
  std::vector<engine::Vec2> stroke;
  for (int i = 0; i < points; ++i) {
    const float x = 0.15f * static_cast<float>(i);
    stroke.push_back({x, 0.4f * std::sin(0.3f * x)});
  }
  return stroke;
}

/// An engine with the store and physics, and one scene to draw in.
struct DrawingWorld {
  engine::Engine engine;
  DrawingWorld() {
    engine.services().Emplace<engine::PrefsStore>();
    engine::InstallPhysics(engine);
  }
  std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("drawing", 0, engine.world());
  ~DrawingWorld() { scene.reset(); }
};

/// Manual time is the late window's; the counters give both windows per point and their ratio.
void BM_AddPointLateAgainstEarlyInA2000PointStroke(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto stroke = WavyStroke(kStrokePoints);
  double earlySeconds = 0.0, lateSeconds = 0.0;
  for (auto _ : state) {
    DrawingWorld world;
    MLine& line = *world.scene->Instantiate(LinePrefab()).GetComponent<MLine>();
    const auto feed = [&](int from, int to) {
      const auto start = Clock::now();
      for (int i = from; i < to; ++i) line.Updateline(stroke[static_cast<std::size_t>(i)]);
      return std::chrono::duration<double>(Clock::now() - start).count();
    };
    feed(0, kEarlyFrom);
    earlySeconds += feed(kEarlyFrom, kEarlyTo);
    feed(kEarlyTo, kLateFrom);
    const double late = feed(kLateFrom, kLateTo);
    lateSeconds += late;
    state.SetIterationTime(late);
    benchmark::DoNotOptimize(line.polygon2DPoints.back());
  }
  bench::ReportRatio(state, "late_point", lateSeconds, "early_point", earlySeconds, kLateTo - kLateFrom);
}
BENCHMARK(BM_AddPointLateAgainstEarlyInA2000PointStroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// A stroke that stays on one screen: rows of 100 points 0.15 apart, back and forth, 1.5 apart.
std::vector<engine::Vec2> ZigzagStroke(int points) {
  std::vector<engine::Vec2> stroke;
  for (int i = 0; i < points; ++i) {
    const int row = i / 100, along = i % 100;
    const float x = 0.15f * static_cast<float>(row % 2 == 0 ? along : 99 - along) - 7.5f;
    stroke.push_back({x, 14.0f - 1.5f * static_cast<float>(row)});
  }
  return stroke;
}

/// Manual time is the late window's frames; the counters give both windows per frame and their ratio.
void BM_StrokeFrameLateAgainstEarly(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto stroke = ZigzagStroke(kStrokePoints);
  double earlySeconds = 0.0, lateSeconds = 0.0;
  for (auto _ : state) {
    DrawingWorld world;
    engine::RenderOptions screen;
    screen.width = 540;
    screen.height = 1110;
    engine::InstallRender(world.engine, screen);
    engine::Object& eye = world.scene->CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<engine::Camera>().orthographicSize = 16.0f;
    // Scenery a level has around a line: ground, and a no-draw zone the stroke passes near.
    world.scene->CreateObject("Ground").AddComponent<engine::BoxCollider2D>().SetSize({40, 1});
    engine::Object& zone = world.scene->CreateObject("NoDrawZone");
    zone.transform().SetPosition({12, 0, 0});
    auto& zoneShape = zone.AddComponent<engine::BoxCollider2D>();
    zoneShape.SetSize({2, 30});
    zoneShape.SetTrigger(true);
    MLine& line = *world.scene->Instantiate(LinePrefab()).GetComponent<MLine>();
    line.SetRigidBodyType(engine::RigidbodyType2D::Kinematic);
    const auto frames = [&](int from, int to) {
      const auto start = Clock::now();
      for (int i = from; i < to; ++i) {
        line.Updateline(stroke[static_cast<std::size_t>(i)]);
        world.engine.RunFrame(1.0f / 60.0f);
      }
      return std::chrono::duration<double>(Clock::now() - start).count();
    };
    frames(0, kEarlyFrom);
    earlySeconds += frames(kEarlyFrom, kEarlyTo);
    frames(kEarlyTo, kLateFrom);
    const double late = frames(kLateFrom, kLateTo);
    lateSeconds += late;
    state.SetIterationTime(late);
  }
  bench::ReportRatio(state, "late_frame", lateSeconds, "early_frame", earlySeconds, kLateTo - kLateFrom);
}
BENCHMARK(BM_StrokeFrameLateAgainstEarly)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
