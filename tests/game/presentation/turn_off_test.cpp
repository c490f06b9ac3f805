/*
 * Checks that TurnOff deactivates its objectToTurnOff once Constants::turnOffNoDrawZone is raised,
 * and copes with having no object.
 */
#include "game/presentation/turn_off.h"

#include <gtest/gtest.h>

#include "game/state/constants.h"
#include "tests/game/presentation/presentation_fixture.h"

namespace game {
namespace {

class TurnOffTest : public testing::PresentationTest {
 protected:
  // The flag is static, so it is reset on both sides of a test.
  TurnOffTest() { Constants::Reset(); }
  ~TurnOffTest() override { Constants::Reset(); }
};

TEST_F(TurnOffTest, TheObjectHidesInTheFrameAfterTheCarStarts) {
  engine::Object* zone = nullptr;
  Load([&](engine::Object& object) {
    zone = &object.scene().CreateObject("NoDrawZone");
    object.AddComponent<TurnOff>().objectToTurnOff = *zone;
  });
  Run(0.5f);
  EXPECT_TRUE(zone->activeSelf());
  Constants::turnOffNoDrawZone = true;
  // One frame is enough, since the component looks at the flag as frames run.
  Run(kFrame);
  EXPECT_FALSE(zone->activeSelf());
}

TEST_F(TurnOffTest, WithNothingToTurnOffItDoesNothing) {
  engine::Object& host = Load([](engine::Object& object) { object.AddComponent<TurnOff>(); });
  Constants::turnOffNoDrawZone = true;
  // The host must stay active as well: an unset target does not fall back to the component's own
  // object.
  Run(0.1f);
  EXPECT_TRUE(host.activeSelf());
}

}  // namespace
}  // namespace game
