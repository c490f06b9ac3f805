// The main menu's demonstration: the car's three legs and the pencil that draws ahead of it.

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "game/menu/draw_line_anim.h"
#include "game/menu/menu_car_control.h"
#include "tests/game/shell/shell_engine.h"

namespace game {
namespace {

/// A car with dust and two turning wheels at x = 0, and a pencil and a line ahead of it.
class MenuDemoTest : public ::testing::Test {
 protected:
  void Start(engine::Vec3 pointerStart, engine::Vec3 pointerEnd) {
    shell_.Start({{"MainMenu", [=, this](engine::Scene& scene) {
                     engine::Object& car = scene.CreateObject("MenuCar");
                     auto& control = car.AddComponent<MenuCarControl>();
                     control.speed = 100.0f;
                     control.particles = car.CreateChild("Dust");
                     control.wheel1 = car.CreateChild("Wheel1").AddComponent<RotateSample>();
                     control.wheel2 = car.CreateChild("Wheel2").AddComponent<RotateSample>();
                     auto& animation = scene.CreateObject("Demo").AddComponent<DrawLineAnim>();
                     animation.pointer = scene.CreateObject("Pencil");
                     animation.barObject = scene.CreateObject("Line");
                     animation.carControl = control;
                     animation.startScale = {0.5f, 1.0f, 1.0f};
                     animation.startPosition = pointerStart;
                     animation.endPosition = pointerEnd;
                     car_ = &control;
                     animation_ = &animation;
                   }}});
  }
  void Run(float seconds) { shell_.RunFor(seconds); }
  float CarX() { return car_->transform().localPosition().x; }
  float PencilX() { return animation_->pointer->transform().localPosition().x; }
  float LineScale() { return animation_->barObject->transform().localScale().x; }
  bool Driving() {
    const bool dust = car_->particles->activeSelf();
    EXPECT_EQ(car_->wheel1->enabled(), dust);
    EXPECT_EQ(car_->wheel2->enabled(), dust);
    return dust;
  }

  testing::ShellEngine shell_;
  MenuCarControl* car_ = nullptr;
  DrawLineAnim* animation_ = nullptr;
};

TEST_F(MenuDemoTest, TheCarDrivesToItsStopWaitsThreeSecondsStillThenDrivesOnAndStartsAgain) {
  Start({2000, 0, 0}, {2000, 0, 0});  // a pencil far away, never caught
  Run(2.5f);
  EXPECT_NEAR(CarX(), 250.0f, 2.0f);
  EXPECT_TRUE(Driving());
  Run(3.0f);  // at the stop since 5 s
  EXPECT_FLOAT_EQ(CarX(), 500.0f);
  EXPECT_FALSE(Driving());
  Run(2.7f);  // off again at 8 s
  EXPECT_TRUE(Driving());
  EXPECT_GT(CarX(), 500.0f);
  Run(7.0f);  // the end at 15 s, and back to the start
  EXPECT_LT(CarX(), 200.0f);
  EXPECT_TRUE(car_->atStart);
}

TEST_F(MenuDemoTest, APencilLeftOfTheCarResetsAtOnceAndAgainEveryPause) {
  Start({-50, 0, 0}, {-200, 0, 0});
  Run(testing::ShellEngine::kFrame * 2);
  EXPECT_TRUE(animation_->stop);
  EXPECT_FLOAT_EQ(PencilX(), -50.0f);
  EXPECT_FLOAT_EQ(LineScale(), 0.5f);
  Run(DrawLineAnim::kPause);
  EXPECT_TRUE(animation_->stop) << "reset again at the first step after the pause";
  EXPECT_FLOAT_EQ(LineScale(), 0.5f);
}

TEST_F(MenuDemoTest, APencilWaitingAtItsEndLetsTheLineGrowUntilTheCarReachesIt) {
  Start({300, 0, 0}, {300, 0, 0});
  Run(1.0f);  // 60 frames
  EXPECT_FLOAT_EQ(PencilX(), 300.0f);
  EXPECT_NEAR(LineScale(), 0.5f + 60 * DrawLineAnim::kBarGrowth, 0.06f);
  EXPECT_FALSE(animation_->stop);
  Run(2.1f);  // the car passes x = 300 at 3 s
  EXPECT_TRUE(animation_->stop);
  EXPECT_LT(LineScale(), 1.0f);
}

}  // namespace
}  // namespace game
