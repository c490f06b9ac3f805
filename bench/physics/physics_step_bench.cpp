// The physics step of a level-sized world through the engine, against the same Box2D world
// stepped bare; and the cost of growing a drawn band by one point at different lengths.

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/install_physics.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/runtime/engine.h"
#include "bench/support/bare_box2d.h"
#include "bench/support/ratio.h"

namespace engine {
namespace {

constexpr int kStepsPerRun = 250;  // five game seconds: the car crosses the line, boxes settle

/// The outline R_k ... R_1 L_1 ... L_k of a stroke, as the line-drawing code builds it.
std::vector<Vec2> BandOutline(const std::vector<Vec2>& stroke, float halfWidth) {
  std::vector<Vec2> outline;
  for (std::size_t i = 0; i < stroke.size(); ++i) {
    const Vec2 p = stroke[i], q = i == 0 ? p : stroke[i - 1];
    const float angle = std::atan2(p.x - q.x, -(p.y - q.y));
    const Vec2 normal(std::cos(angle), std::sin(angle));
    outline.push_back(p + halfWidth * normal);
    outline.insert(outline.begin(), p - halfWidth * normal);
  }
  return outline;
}

std::vector<Vec2> WavyStroke(int points) {
  std::vector<Vec2> stroke;
  for (int i = 0; i < points; ++i) {
    const float x = -1.5f + 0.1f * static_cast<float>(i);
    stroke.push_back({x, 0.1f + 0.05f * std::sin(0.7f * x)});
  }
  return stroke;
}

/// A level: ground polygons with a gap, a car of three bodies and two wheel joints, a drawn band
/// of 200 outline points across the gap, and 30 loose boxes.
struct Level {
  Engine engine;
  PhysicsWorld& physics = InstallPhysics(engine);
  std::unique_ptr<Scene> scene = std::make_unique<Scene>("level", 0, engine.world());

  Level() {
    const std::vector<std::vector<Vec2>> grounds = {
        {{-30, -4}, {0, -4}, {0, 0}, {-8, 0}, {-12, 1}, {-20, 0.5f}, {-30, 0}},
        {{8, -4}, {40, -4}, {40, 2}, {25, 0.5f}, {14, 0}, {8, 0}},
        {{-30, -6}, {40, -6}, {40, -5}, {-30, -5}},
    };
    for (const auto& path : grounds) scene->CreateObject("Ground").AddComponent<PolygonCollider2D>().SetPath(path);

    Object& line = scene->CreateObject("Line");
    line.AddComponent<Rigidbody2D>().SetMass(5.0f);
    line.AddComponent<PolygonCollider2D>().SetPath(BandOutline(WavyStroke(100), 0.15f));

    Object& car = scene->CreateObject("Car");
    car.transform().SetPosition({-6, 1.4f, 0});
    car.AddComponent<Rigidbody2D>().SetMass(4.0f);
    car.AddComponent<BoxCollider2D>().SetSize({3.0f, 0.6f});
    for (float side : {1.0f, -1.0f}) {
      Object& wheel = scene->CreateObject("Wheel");
      wheel.transform().SetPosition({-6 + 1.1f * side, 0.8f, 0});
      wheel.AddComponent<Rigidbody2D>();
      wheel.AddComponent<CircleCollider2D>().SetRadius(0.45f);
      auto& joint = car.AddComponent<WheelJoint2D>();
      joint.SetAnchor({1.1f * side, -0.6f});
      joint.SetConnectedBody(wheel.GetComponent<Rigidbody2D>());
      joint.SetMotor({400.0f, 500.0f});
      joint.SetUseMotor(true);
    }
    for (int i = 0; i < 30; ++i) {
      Object& box = scene->CreateObject("Box");
      box.transform().SetPosition({15.0f + 0.9f * static_cast<float>(i % 10), 1.0f + 0.9f * static_cast<float>(i / 10), 0});
      box.AddComponent<Rigidbody2D>();
      box.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.8f});
    }
  }
  ~Level() { scene.reset(); }
};

/// Manual time is the engine's; the counters give the bare world's time and the ratio.
void BM_LevelStepEngineVersusBareBox2D(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0.0, bareSeconds = 0.0;
  for (auto _ : state) {
    Level level;
    level.engine.RunFrame(0.0f);  // the scene's first frame: nothing moves yet
    auto bare = bench::CloneBare(level.physics.box2d());

    const auto engineStart = Clock::now();
    for (int i = 0; i < kStepsPerRun; ++i) level.engine.RunFrame(Time::kFixedDeltaTime);
    const std::chrono::duration<double> engineTime = Clock::now() - engineStart;

    const auto bareStart = Clock::now();
    for (int i = 0; i < kStepsPerRun; ++i) bare->Step(Time::kFixedDeltaTime, 8, 3);
    const std::chrono::duration<double> bareTime = Clock::now() - bareStart;

    engineSeconds += engineTime.count();
    bareSeconds += bareTime.count();
    state.SetIterationTime(engineTime.count());
  }
  bench::ReportRatio(state, "engine_step", engineSeconds, "bare_step", bareSeconds, kStepsPerRun);
}
BENCHMARK(BM_LevelStepEngineVersusBareBox2D)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A frame of a level of 1,000 static boxes with nothing awake, against the bare Box2D step of the
/// same world, in the same run: scenery that stays put must cost next to nothing.
void BM_ThousandStaticBoxesFrameAgainstBareStep(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Engine engine;
  PhysicsWorld& physics = InstallPhysics(engine);
  auto scene = std::make_unique<Scene>("boxes", 0, engine.world());
  for (int i = 0; i < 1000; ++i) {
    Object& box = scene->CreateObject("Box");
    box.transform().SetPosition({1.5f * static_cast<float>(i % 40), 1.5f * static_cast<float>(i / 40), 0});
    box.AddComponent<BoxCollider2D>().SetSize({1, 1});
  }
  for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60.0f);
  auto bare = bench::CloneBare(physics.box2d());
  bench::StepBare(*bare, Time::kFixedDeltaTime);
  double frameSeconds = 0.0, stepSeconds = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    bench::StepBare(*bare, Time::kFixedDeltaTime);
    const auto t1 = Clock::now();
    engine.RunFrame(1.0f / 60.0f);
    const auto t2 = Clock::now();
    stepSeconds += std::chrono::duration<double>(t1 - t0).count();
    frameSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  bench::ReportRatio(state, "frame", frameSeconds, "bare_step", stepSeconds);
  scene.reset();
}
BENCHMARK(BM_ThousandStaticBoxesFrameAgainstBareStep)->Unit(benchmark::kMicrosecond);

/// Growing a kinematic stroke of `range(0)` points by 50 more, one point at a time as the
/// line-drawing code does: the time per point should not depend on the length.
void BM_GrowBandPointByPoint(benchmark::State& state) {
  constexpr int kGrowth = 50;
  const int length = static_cast<int>(state.range(0));
  const auto stroke = WavyStroke(length + kGrowth);
  std::vector<std::vector<Vec2>> outlines;  // every intermediate outline, made before timing
  for (int i = 0; i < length + kGrowth; ++i) {
    std::vector<Vec2> one = BandOutline({stroke.begin(), stroke.begin() + i + 1}, 0.15f);
    outlines.push_back(std::move(one));
  }
  Level level;
  for (auto _ : state) {
    state.PauseTiming();
    Object& line = level.scene->CreateObject("Drawn");
    line.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    auto& collider = line.AddComponent<PolygonCollider2D>();
    for (int i = 0; i < length; ++i) collider.SetPath(outlines[static_cast<std::size_t>(i)]);
    state.ResumeTiming();
    for (int i = length; i < length + kGrowth; ++i) collider.SetPath(outlines[static_cast<std::size_t>(i)]);
    state.PauseTiming();
    Destroy(line);
    level.engine.RunFrame(0.0f);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kGrowth);
}
BENCHMARK(BM_GrowBandPointByPoint)->Arg(25)->Arg(100)->Arg(400)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
