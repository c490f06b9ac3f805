// The physics step of a level-sized world through the engine, against the same Box2D world
// stepped bare; and the cost of growing a drawn band by one point at different lengths.

#include <chrono>
#include <cmath>
#include <map>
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

/// The same bodies, pieces and joints in a world of its own, with no engine around it.
std::unique_ptr<b2World> CloneBare(b2World& from) {
  auto to = std::make_unique<b2World>(from.GetGravity());
  std::map<b2Body*, b2Body*> copies;
  for (b2Body* body = from.GetBodyList(); body; body = body->GetNext()) {
    b2BodyDef def;
    def.type = body->GetType();
    def.position = body->GetPosition();
    def.angle = body->GetAngle();
    def.fixedRotation = body->IsFixedRotation();
    def.gravityScale = body->GetGravityScale();
    b2Body* copy = to->CreateBody(&def);
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      b2FixtureDef piece;
      piece.shape = fixture->GetShape();
      piece.friction = fixture->GetFriction();
      piece.restitution = fixture->GetRestitution();
      piece.density = fixture->GetDensity();
      piece.isSensor = fixture->IsSensor();
      piece.filter = fixture->GetFilterData();
      copy->CreateFixture(&piece);
    }
    b2MassData mass;
    body->GetMassData(&mass);
    copy->SetMassData(&mass);
    copies[body] = copy;
  }
  for (b2Joint* joint = from.GetJointList(); joint; joint = joint->GetNext()) {
    auto* wheel = static_cast<b2WheelJoint*>(joint);
    b2WheelJointDef def;
    def.bodyA = copies[wheel->GetBodyA()];
    def.bodyB = copies[wheel->GetBodyB()];
    def.localAnchorA = wheel->GetLocalAnchorA();
    def.localAnchorB = wheel->GetLocalAnchorB();
    def.localAxisA = wheel->GetLocalAxisA();
    def.enableMotor = wheel->IsMotorEnabled();
    def.motorSpeed = wheel->GetMotorSpeed();
    def.maxMotorTorque = wheel->GetMaxMotorTorque();
    def.stiffness = wheel->GetStiffness();
    def.damping = wheel->GetDamping();
    to->CreateJoint(&def);
  }
  return to;
}

/// Manual time is the engine's; the counters give the bare world's time and the ratio.
void BM_LevelStepEngineVersusBareBox2D(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0.0, bareSeconds = 0.0;
  for (auto _ : state) {
    Level level;
    level.engine.RunFrame(0.0f);  // the scene's first frame: nothing moves yet
    auto bare = CloneBare(level.physics.box2d());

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
  const double runs = static_cast<double>(state.iterations());
  state.counters["engine_us_per_step"] = 1e6 * engineSeconds / runs / kStepsPerRun;
  state.counters["bare_us_per_step"] = 1e6 * bareSeconds / runs / kStepsPerRun;
  state.counters["ratio_engine_to_bare"] = engineSeconds / bareSeconds;
}
BENCHMARK(BM_LevelStepEngineVersusBareBox2D)->UseManualTime()->Unit(benchmark::kMillisecond);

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
