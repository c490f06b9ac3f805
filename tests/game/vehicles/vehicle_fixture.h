#pragma once
// A running engine with the game scene's level flow manager and its panels, plus whatever small
// scene a test adds: a held car, ground, a flag, hazards. Frames are one fixed step long, so
// every step of simulated time is seen.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/install_physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/application.h"
#include "engine/platform/random.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/analytics.h"
#include "engine/time/time.h"
#include "game/flow/game_scne_manager.h"
#include "game/state/constants.h"
#include "game/state/preference_manager.h"
#include "game/vehicles/car_controller_db.h"
#include "game/vehicles/player_control.h"
#include "tests/game/support/flow_engine.h"
#include "tests/support/temp_dir.h"

namespace game::testing {

constexpr float kStep = engine::Time::kFixedDeltaTime;

/// A component that only hosts what others start on it.
class Host final : public engine::Component {};

class VehicleTest : public ::testing::Test {
 protected:
  VehicleTest() {
    testing::InstallFlowServices(engine_, dataDir_.path());
    engine_.services().Emplace<engine::Random>(1u);
    engine_.scenes().SetBuildList({{"splash", {}}, {"gameScene", [this](engine::Scene& scene) { Build(scene); }}});
    events_ = engine::Log::Listen([this](const nlohmann::json& event) {
      const std::string ev = event["ev"];
      if (ev == "progression") progressions_.push_back(event["status"].get<std::string>() + " " + event["level"].get<std::string>());
      if (ev == "log" && event["text"] == "No Ads Shown") chances_.push_back(engine_.time().time);
      if (ev == "log") lines_.push_back(event["text"]);
    });
  }

  /// Loads the game scene with `scene` added to it and runs its start-up frame.
  void Load(std::function<void(engine::Scene&)> scene) {
    extra_ = std::move(scene);
    engine_.scenes().LoadScene("gameScene");
    engine_.RunFrame(kStep);
    engine_.RunFrame(kStep);
  }

  /// Runs `seconds` of game time, one fixed step per frame, calling `each` after every frame.
  void Run(float seconds, const std::function<void()>& each = {}) {
    for (float run = 0.0f; run < seconds - 1e-4f; run += kStep) {
      engine_.RunFrame(kStep);
      if (each) each();
    }
  }

  double now() { return engine_.time().time; }

  /// A static box; a trigger when `trigger`.
  static engine::Object& Box(engine::Scene& scene, const char* name, const char* tag, engine::Vec2 at, engine::Vec2 size,
                             bool trigger = false) {
    engine::Object& box = scene.CreateObject(name);
    box.SetTag(tag);
    box.transform().SetPosition({at, 0.0f});
    auto& collider = box.AddComponent<engine::BoxCollider2D>();
    collider.SetSize(size);
    collider.SetTrigger(trigger);
    return box;
  }

  /// A held car: a 2 x 0.8 box body with the controller, resting on nothing yet, its roof sensor
  /// a child box above it.
  static CarControllerDB& Car(engine::Scene& scene, engine::Vec2 at) {
    engine::Object& car = scene.CreateObject("Car");
    car.SetTag("car");
    car.transform().SetPosition({at, 0.0f});
    car.AddComponent<engine::Rigidbody2D>();
    car.AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 0.8f});
    engine::Object& roof = car.CreateChild("RoofCheck");
    roof.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    roof.AddComponent<engine::BoxCollider2D>().SetSize({1.8f, 0.2f});
    auto& controller = car.AddComponent<CarControllerDB>();
    controller.rolloverCheck = {engine::Handle<engine::Object>(roof)};
    return controller;
  }

  /// A driver figure on `car`: an Animator, its PlayerControl, and two limbs on static bodies, a
  /// solid "Torso" whose collider is off and the "Head" trigger (radius 0.3) at `head` above the
  /// car's origin.
  static PlayerControl& Driver(engine::Object& car, float head = 0.6f) {
    engine::Object& driver = car.CreateChild("Driver");
    driver.AddComponent<engine::Animator>();
    auto& control = driver.AddComponent<PlayerControl>();
    engine::Object& torso = driver.CreateChild("Torso");
    torso.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    auto& chest = torso.AddComponent<engine::BoxCollider2D>();
    chest.SetSize({0.3f, 0.5f});
    chest.SetEnabled(false);  // a solid limb inside the car would hold it up
    engine::Object& top = driver.CreateChild("Head");
    top.SetTag("Head");
    top.transform().SetLocalPosition({0.0f, head, 0.0f});
    top.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Static);
    auto& trigger = top.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(0.3f);
    trigger.SetTrigger(true);
    top.AddComponent<HeadTrigger>().figure = &control;
    control.headTrigger = &trigger;
    return control;
  }

  static bool Shown(const engine::Handle<engine::Object>& object) { return object && object->activeSelf(); }
  Game_scneManager& manager() { return *Game_scneManager::instance; }

  engine::testing::TempDir dataDir_;
  engine::Engine engine_;
  GeneralGameSettings general_;
  engine::Log::Subscription events_;
  std::vector<std::string> progressions_, lines_;
  std::vector<double> chances_;  ///< game times of each interstitial chance taken (none is loaded)

 private:
  void Build(engine::Scene& scene) {
    auto hidden = [&scene](const char* name) {
      engine::Object& object = scene.CreateObject(name);
      object.SetActive(false);
      return engine::Handle<engine::Object>(object);
    };
    auto& manager = scene.CreateObject("Game_scneManager").AddComponent<Game_scneManager>();
    manager.generalGameSettings = &general_;
    manager.levelCompletePanel = hidden("LevelCompletePanel");
    manager.levelFailedPanel = hidden("LevelFailedPanel");
    manager.screenshot = hidden("Screenshot");
    manager.screenshot2 = hidden("Screenshot2");
    manager.confettiPanel = hidden("Confetti");
    if (extra_) extra_(scene);
  }

  std::function<void(engine::Scene&)> extra_;
};

/// The first game time at which each named condition held, measured from `origin` once set.
class Timeline {
 public:
  void Watch(std::string name, std::function<bool()> holds) { probes_.push_back({std::move(name), std::move(holds)}); }
  void Sample(double time) {
    for (const auto& [name, holds] : probes_) {
      if (!first_.contains(name) && holds()) first_[name] = time;
    }
  }
  /// Seconds from `origin`'s first time to `name`'s, or -1 when `name` never held.
  double Since(const std::string& origin, const std::string& name) const {
    if (!first_.contains(name) || !first_.contains(origin)) return -1.0;
    return first_.at(name) - first_.at(origin);
  }
  bool Held(const std::string& name) const { return first_.contains(name); }

 private:
  std::vector<std::pair<std::string, std::function<bool()>>> probes_;
  std::map<std::string, double> first_;
};

}  // namespace game::testing
