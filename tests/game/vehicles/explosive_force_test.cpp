/*
 * Checks the explosion of a car: before it, the limbs ride along and the debris is hidden; after
 * it, limbs and debris are dynamic bodies thrown apart. LoadCarWithEffect links car, driver,
 * effect and debris, and the tests set the effect off either directly through Explode or through
 * the car's own destruction routine. Pushes are measured as velocities after one physics step,
 * with gravity taken out.
 */
#include "game/vehicles/explosive_force.h"

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "tests/game/vehicles/vehicle_fixture.h"

namespace game::testing {
namespace {

using engine::Handle;
using engine::Object;
using engine::RigidbodyType2D;

class ExplosiveForceTest : public VehicleTest {
 protected:
  /// A held car at `at` with a driver and the effect on a child 2 units below its origin; debris
  /// pieces (static bodies, shown) at `debris` offsets from it, all pushed by the effect; with
  /// `ground`, a ground below the car.
  void LoadCarWithEffect(engine::Vec2 at, const std::vector<engine::Vec2>& debris, bool ground = false) {
    Load([=, this](engine::Scene& scene) {
      if (ground) Box(scene, "Ground", "Ground", {0.0f, -1.0f}, {40.0f, 1.0f});
      car_ = &Car(scene, at);
      driver_ = &Driver(car_->gameObject());
      car_->playerControl = driver_;
      driver_->gameObject().FindChild("Torso")->GetComponent<engine::Collider2D>()->SetEnabled(true);  // the effect's to switch off
      Object& holder = car_->gameObject().CreateChild("Explosion");
      holder.transform().SetLocalPosition({0.0f, -2.0f, 0.0f});  // clear of the driver's limbs
      auto& effect = holder.AddComponent<ExplosiveForce>();
      effect.stickman = driver_->gameObject();
      effect.explosiveForce = 30.0f;
      for (const engine::Vec2 offset : debris) {
        Object& piece = holder.CreateChild("Debris");
        // Offsets count from the effect, not from the car, so a piece at (0, 0) sits exactly at
        // the centre of the explosion.
        piece.transform().SetLocalPosition({offset, 0.0f});
        piece.AddComponent<engine::Rigidbody2D>().SetBodyType(RigidbodyType2D::Static);
        auto& collider = piece.AddComponent<engine::BoxCollider2D>();
        collider.SetSize({0.2f, 0.2f});
        // A piece is entered twice, as an object to show and as a collider to push. The order
        // follows `debris`, which lets a test pick a piece by its index.
        effect.childObjects.emplace_back(piece);
        effect.inExplosionRadius.emplace_back(&collider);
      }
      car_->explosion = &effect;
      effect_ = &effect;
    });
  }
  Object& Limb(const char* name) { return *driver_->gameObject().FindChild(name); }
  static engine::Collider2D& ColliderOf(Object& object) { return *object.GetComponent<engine::Collider2D>(); }
  static engine::Rigidbody2D& BodyOf(Object& object) { return *object.GetComponent<engine::Rigidbody2D>(); }

  Handle<CarControllerDB> car_;
  Handle<PlayerControl> driver_;
  Handle<ExplosiveForce> effect_;
};

TEST_F(ExplosiveForceTest, BeforeTheExplosionOnlyTheHeadsColliderIsOnAndTheDebrisIsHidden) {
  LoadCarWithEffect({0.0f, 5.0f}, {{1.0f, 0.0f}});
  EXPECT_EQ(effect_->car.get(), &car_->gameObject());
  EXPECT_TRUE(ColliderOf(Limb("Head")).enabled());
  EXPECT_FALSE(ColliderOf(Limb("Torso")).enabled());
  EXPECT_FALSE(Shown(effect_->childObjects[0]));
}

TEST_F(ExplosiveForceTest, TheLimbsRideWithTheMovingCarOnTheirStaticBodies) {
  LoadCarWithEffect({0.0f, 2.5f}, {}, true);
  car_->moveTheCar(true);
  Object& car = car_->gameObject();
  Object& head = Limb("Head");
  for (int frame = 0; frame < 120; ++frame) {
    Run(kStep);
    // The head belongs 0.6 above the car's origin in the car's own space. Going through the
    // transform keeps the expectation right when the car tilts.
    const engine::Vec3 expected = car.transform().TransformPoint({0.0f, 0.6f, 0.0f});
    ASSERT_LT(glm::length(head.transform().position() - expected), 1e-3f) << "frame " << frame;
    // The head's trigger follows the drawing, a step behind at most.
    ASSERT_LT(glm::length(BodyOf(head).position() - engine::Vec2(expected)), 0.2f) << "frame " << frame;
  }
  EXPECT_LT(car.transform().position().y, 1.0f) << "the car fell onto the ground meanwhile";
  // The limbs are carried by their transforms alone; a dynamic body would have started to fall by
  // itself.
  EXPECT_EQ(BodyOf(head).bodyType(), RigidbodyType2D::Static);
}

TEST_F(ExplosiveForceTest, ExplodingThrowsTheLimbsUpAndPushesEveryPieceAwayWithTheSameStrength) {
  // One piece 1 unit to the right, one 3 units below and one right at the effect, to compare
  // pushes at different distances and without a direction.
  LoadCarWithEffect({0.0f, 5.0f}, {{1.0f, 0.0f}, {0.0f, -3.0f}, {0.0f, 0.0f}});
  // Drops what loading has logged, so the count at the end covers this explosion alone.
  lines_.clear();
  effect_->Explode();

  EXPECT_FALSE(car_->GetComponent<engine::Rigidbody2D>()->simulated()) << "the chassis leaves the simulation";
  for (const auto& piece : effect_->childObjects) EXPECT_TRUE(Shown(piece));
  for (const char* name : {"Head", "Torso"}) {
    SCOPED_TRACE(name);
    Object& limb = Limb(name);
    EXPECT_TRUE(ColliderOf(limb).enabled());
    EXPECT_EQ(BodyOf(limb).bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(limb.layer(), ExplosiveForce::kThrownLayer);
  }
  const auto velocityOf = [this](std::size_t piece) { return BodyOf(*effect_->childObjects[piece]).velocity(); };
  // Read before the step, so that the change over the step can be told apart from any speed the
  // piece already had.
  const engine::Vec2 start = velocityOf(2);
  Run(kStep);

  EXPECT_GT(BodyOf(Limb("Head")).velocity().y, 0.0f) << "thrown straight up";
  EXPECT_GT(std::abs(BodyOf(Limb("Torso")).angularVelocity()), 0.0f) << "and spinning";
  const engine::Vec2 near = velocityOf(0), far = velocityOf(1);
  // What one step of gravity adds to a falling body. Subtracting it leaves the push: for the lower
  // piece, far.y plus 9.81 * kStep must still be negative.
  const engine::Vec2 gravity = engine::Vec2(0.0f, -9.81f * kStep);
  EXPECT_GT(near.x, 0.0f) << "pushed away from the effect";
  EXPECT_LT(far.y - gravity.y, 0.0f);
  // Pieces at distances 1 and 3 must end up equally fast, so the force does not weaken with
  // distance.
  EXPECT_NEAR(glm::length(near - gravity), glm::length(far - gravity), 1e-3f) << "however far";
  EXPECT_NEAR(glm::length(velocityOf(2) - start - gravity), 0.0f, 1e-3f) << "a piece at the effect is not pushed";
  for (const auto& piece : effect_->childObjects) {
    EXPECT_EQ(piece->layer(), ExplosiveForce::kThrownLayer);
    EXPECT_EQ(BodyOf(*piece).bodyType(), RigidbodyType2D::Dynamic);
  }
  // Two lines for three pieces, because the one at the centre has no direction to be pushed in.
  EXPECT_EQ(std::count_if(lines_.begin(), lines_.end(), [](const std::string& line) { return line.starts_with("Force applied: "); }),
            2);
}

TEST_F(ExplosiveForceTest, TheCarsDestructionBreaksItApart) {
  LoadCarWithEffect({0.0f, 2.5f}, {{1.0f, 0.5f}}, true);
  car_->StartRoutine(car_->Car_rellover());
  // Started twice on purpose: with a single piece, a second explosion would show up as a second
  // "Force applied" line.
  car_->StartRoutine(car_->Car_rellover());
  Run(kStep);
  EXPECT_TRUE(Shown(effect_->childObjects[0]));
  EXPECT_FALSE(car_->GetComponent<engine::Rigidbody2D>()->simulated());
  EXPECT_EQ(std::count_if(lines_.begin(), lines_.end(), [](const std::string& line) { return line.starts_with("Force applied: "); }),
            1);
}

}  // namespace
}  // namespace game::testing
