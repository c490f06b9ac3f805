#pragma once
// The drawing test engine with the device's vibration, the run-time state as a fresh process has it,
// and the bodies that drive through level elements: the player car (its controller on the object
// whose collider touches) and a loose car part without one.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/vibration.h"
#include "game/drawing/line_creator.h"
#include "game/state/constants.h"
#include "game/vehicles/car_controller_db.h"
#include "tests/game/drawing/drawing_fixture.h"

namespace game::testing {

class ElementsTest : public DrawingTest {
 protected:
  ElementsTest() {
    engine_.services().Emplace<engine::Vibration>();
    Constants::Reset();
    LineCreator::inNoDrawZone = false;
    events_ = engine::Log::Listen([this](const nlohmann::json& event) { events.push_back(event["ev"]); });
  }
  ~ElementsTest() override { LineCreator::inNoDrawZone = false; }

  /// The player car, a small box at `at`; its controller holds it kinematic until Fall.
  static engine::Object& AddCar(engine::Scene& scene, engine::Vec2 at) {
    engine::Object& car = AddBody(scene, "Car", "car", at, engine::RigidbodyType2D::Kinematic);
    car.AddComponent<CarControllerDB>();
    return car;
  }
  /// A falling part of a car (a wheel, say) that carries no controller.
  static engine::Object& AddLoosePart(engine::Scene& scene, engine::Vec2 at) {
    return AddBody(scene, "Wheel", "car", at, engine::RigidbodyType2D::Kinematic);
  }
  /// Lets a body fall from where it is.
  static void Fall(engine::Object& body) {
    body.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
  }
  /// Runs frames until `done` holds, at most `limit`; false when it never did.
  template <class Done>
  bool FramesUntil(Done done, int limit = 300) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  int EventCount(const std::string& ev) const {
    int count = 0;
    for (const std::string& seen : events) count += seen == ev ? 1 : 0;
    return count;
  }

  std::vector<std::string> events;  ///< "ev" of every log line since the engine was made

 private:
  engine::Log::Subscription events_;
};

}  // namespace game::testing
