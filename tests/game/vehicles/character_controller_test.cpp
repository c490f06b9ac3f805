/*
 * Checks which clip the stick figures show, start or lose, as the car waits, crashes or falls out
 * of the level. The figures share the static flags of CharacterController, while each has its own
 * Animator and its own variant numbers, startInd and loseInd. Tests load a car and figures, run
 * the engine and read the result back from the Animators through Showing.
 */
#include "game/vehicles/character_controller.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "tests/game/vehicles/vehicle_fixture.h"

namespace game::testing {
namespace {

using engine::Handle;

class CharacterControllerTest : public VehicleTest {
 protected:
  /// A held car above a ground tagged `groundTag` (nothing below it when empty), and `figures`
  /// stick figures standing apart.
  void LoadFiguresAndCar(const char* groundTag, int figures = 2) {
    Load([=, this](engine::Scene& scene) {
      if (*groundTag) Box(scene, "Ground", groundTag, {0.0f, -1.0f}, {40.0f, 1.0f});
      // Without a ground the car starts at -18, close enough to the depth limit to be lost by
      // falling within a second.
      car_ = &Car(scene, {0.0f, *groundTag ? 2.5f : -18.0f});
      for (int i = 0; i < figures; ++i) {
        engine::Object& figure = scene.CreateObject("Figure" + std::to_string(i));
        figure.AddComponent<engine::Animator>();
        // Handles are appended in creation order, so index 0 is the first figure. A second load in
        // the same test has to clear the list first.
        figures_.emplace_back(&figure.AddComponent<CharacterController>());
      }
    });
  }
  /// What each figure's Animator shows: "start", "lose" or "" (neither, or both).
  std::vector<std::string> Showing() const {
    std::vector<std::string> shown;
    for (const auto& figure : figures_) {
      const engine::Animator& animator = *figure->animator;
      const bool start = animator.GetBool("start"), lose = animator.GetBool("lose");
      // Equal flags mean neither clip or both, and both cases give an empty string, so a figure
      // with start and lose on together never passes for a valid one.
      shown.push_back(start == lose ? "" : start ? "start" : "lose");
    }
    return shown;
  }

  Handle<CarControllerDB> car_;
  std::vector<Handle<CharacterController>> figures_;
};

TEST_F(CharacterControllerTest, OnlyTheFirstFigureTakesTheStartAndBothLoseAfterACrash) {
  LoadFiguresAndCar("obstacle");
  Run(0.5f);
  // The second figure shows no clip at all until the crash, when both turn to lose.
  EXPECT_EQ(Showing(), (std::vector<std::string>{"start", ""}));
  EXPECT_TRUE(CharacterController::start);
  EXPECT_FALSE(CharacterController::levelStarted);
  EXPECT_EQ(figures_[0]->animator->GetInteger("startAnim"), figures_[0]->startInd);

  car_->moveTheCar(true);
  Run(1.0f);
  ASSERT_TRUE(car_->isCarLose);
  EXPECT_TRUE(CharacterController::levelEnded);
  EXPECT_TRUE(CharacterController::lose);
  EXPECT_FALSE(CharacterController::start);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"lose", "lose"}));
  for (const auto& figure : figures_) EXPECT_EQ(figure->animator->GetInteger("loseAnim"), figure->loseInd);

  Run(2.0f);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"lose", "lose"})) << "the start does not come back";
}

TEST_F(CharacterControllerTest, WhatAnythingElseWritesOverTheShownClipIsPutBackOnTheNextFrame) {
  LoadFiguresAndCar("obstacle", 1);
  Run(0.5f);
  engine::Animator& animator = *figures_[0]->animator;
  // Overwrites both parameters behind the controller's back; a single frame must restore them, so
  // it cannot rely on having written them once.
  animator.SetBool("start", false);
  animator.SetInteger("startAnim", 7);
  Run(kStep);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"start"}));
  EXPECT_EQ(animator.GetInteger("startAnim"), figures_[0]->startInd);
  // Stays within 0 to 2 and always differs from the old value: 0 becomes 1, and 2 wraps to 0.
  figures_[0]->startInd = (figures_[0]->startInd + 1) % 3;  // a new variant, no other change
  Run(kStep);
  EXPECT_EQ(animator.GetInteger("startAnim"), figures_[0]->startInd);

  car_->moveTheCar(true);
  Run(1.0f);
  ASSERT_EQ(Showing(), (std::vector<std::string>{"lose"}));
  animator.SetBool("lose", false);
  Run(kStep);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"lose"}));
}

TEST_F(CharacterControllerTest, AParameterOfAnotherTypeIsRefusedAgainOnEveryFrame) {
  engine::LogCapture log;
  Load([this](engine::Scene& scene) {
    engine::Object& figure = scene.CreateObject("Figure");
    // Set before the controller is added, so the parameter already exists as a float when the
    // controller writes an integer to it.
    figure.AddComponent<engine::Animator>().SetFloat("startAnim", 1.0f);
    figures_.emplace_back(&figure.AddComponent<CharacterController>());
  });
  auto refusals = [&log] {
    int count = 0;
    for (const std::string& line : log.lines()) count += line.find("'startAnim' is not an integer") != std::string::npos;
    return count;
  };
  // Loading may already have logged refusals, so only those of the next three frames are counted,
  // one for each.
  const int before = refusals();
  Run(3.0f * kStep);
  EXPECT_EQ(refusals() - before, 3) << "as often as it is written";
}

TEST_F(CharacterControllerTest, ALossByFallingLeavesTheFiguresInTheirStart) {
  LoadFiguresAndCar("", 1);
  car_->moveTheCar(true);
  Run(1.0f);
  ASSERT_TRUE(car_->isCarLose);
  // Unlike a crash, a fall marks the car as lost without ending the level for the figures, so they
  // keep their start clip.
  EXPECT_FALSE(CharacterController::levelEnded);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"start"}));
}

TEST_F(CharacterControllerTest, ANewSceneOpensANewLevelForItsFigures) {
  LoadFiguresAndCar("obstacle", 1);
  car_->moveTheCar(true);
  Run(1.0f);
  ASSERT_EQ(Showing(), (std::vector<std::string>{"lose"}));
  // These handles belong to the figures of the scene about to be replaced, and Showing goes
  // through every handle in the list.
  figures_.clear();
  LoadFiguresAndCar("Ground", 1);
  Run(0.5f);
  EXPECT_FALSE(CharacterController::levelEnded);
  EXPECT_EQ(Showing(), (std::vector<std::string>{"start"}));
}

TEST_F(CharacterControllerTest, FiguresDrawVariantsUpToTwo) {
  // If the draws are even, the chance that 40 figures miss a given variant is (2/3)^40, about 9 in
  // 100 million, so the check of all three hardly ever fails by luck.
  LoadFiguresAndCar("Ground", 40);
  std::set<int> starts, loses;
  for (const auto& figure : figures_) {
    starts.insert(figure->startInd);
    loses.insert(figure->loseInd);
  }
  EXPECT_EQ(starts, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(loses, (std::set<int>{0, 1, 2}));
}

}  // namespace
}  // namespace game::testing
