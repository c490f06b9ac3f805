/*
 * Checks how the arrow's place on a reward bar becomes a multiplier, and how claiming the
 * multiplied coins goes through an ad. The zone rule is tested alone as a table of distances and
 * sides. The fixture then builds a whole bar in a simulated game scene, places the arrow, and runs
 * one frame so that the control fills in its amount. Tests that claim press first, play or fail
 * the ad, and then compare the saved coins, the toasts and which objects are active.
 */
#include "game/rewards/multiplier_control.h"

#include <ostream>

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/game/rewards/rewards_world.h"

namespace game {
namespace {

using testing::RewardsWorld;

// One row of the zone table. `distance` carries no sign, so the side comes from `numType`: 1 is
// left of the reference and -1 is right. `zone` holds the expected multiplier, then the index of
// the label to enlarge.
struct ZoneCase {
  const char* name;
  float distance;
  int numType;
  MultiplierZone zone;
};
void PrintTo(const ZoneCase& c, std::ostream* out) { *out << c.name; }

class MultiplierZoneTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(MultiplierZoneTest, TheDistanceFromTheReferencePicksTheZone) {
  const MultiplierZone zone = MultiplierControl::ZoneFor(GetParam().distance, GetParam().numType);
  EXPECT_EQ(zone.multiplier, GetParam().zone.multiplier);
  EXPECT_EQ(zone.label, GetParam().zone.label);
}

// Both edges belong to the inner zone: 1.6 still pays x5 while 1.61 pays x3, and 4.7 still pays x3
// while 5.0 pays x1. The side changes the label but not the multiplier: x3 is label 1 on the left
// and 3 on the right, x1 is label 0 or 4, and x5 has the single middle label 2.
INSTANTIATE_TEST_SUITE_P(Boundaries, MultiplierZoneTest,
                         ::testing::Values(ZoneCase{"OverTheReference", 0.0f, 1, {5, 2}},
                                           ZoneCase{"Exactly1Point6", 1.6f, -1, {5, 2}},
                                           ZoneCase{"JustPast1Point6Left", 1.61f, 1, {3, 1}},
                                           ZoneCase{"Exactly4Point7Right", 4.7f, -1, {3, 3}},
                                           ZoneCase{"FiveUnitsLeft", 5.0f, 1, {1, 0}},
                                           ZoneCase{"FiveUnitsRight", 5.0f, -1, {1, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A bar whose arrow stands `arrowX` world units right of the reference (no sweep).
class MultiplierControlTest : public ::testing::Test {
 protected:
  explicit MultiplierControlTest(const std::string& modes = "primary=fill,secondary=fill") : world_(modes) {}

  // Saves 100 coins first, so a test can tell an added reward from the starting balance. The last
  // step runs one frame, after which the amount text and multiplier can be read.
  void Build(float arrowX) {
    PreferenceManager::SetCoinsCount(100);
    engine::Object& bar = world_.Add("MultiplierBar");
    control_ = &bar.AddComponent<MultiplierControl>();
    auto& reference = bar.CreateChild("Reference").AddComponent<engine::RectTransform>();
    auto& arrow = bar.CreateChild("Arrow").AddComponent<engine::RectTransform>();
    // Anchored positions are in canvas units while the zones are measured in world units, hence
    // the scaling.
    arrow.SetAnchoredX(arrowX * control_->canvasUnitsPerWorldUnit);
    control_->reference = reference;
    control_->arrow = arrow;
    text_ = &bar.CreateChild("Amount").AddComponent<engine::Text>();
    control_->expectedRewardText = *text_;
    // The order of creation matters, because a zone's label number is an index into this list.
    for (int i = 0; i < 5; ++i) {
      control_->multiplierItems.emplace_back(
          &bar.CreateChild("Zone" + std::to_string(i)).AddComponent<engine::RectTransform>());
    }
    get_ = &bar.CreateChild("MultiplierGetButton");
    control_->getButton = *get_;
    coins_ = &world_.Add("CoinsFly");
    coins_->SetActive(false);
    control_->coinReward = *coins_;
    world_.Frames(1);
  }

  RewardsWorld world_;
  MultiplierControl* control_ = nullptr;
  engine::Text* text_ = nullptr;
  engine::Object* get_ = nullptr;
  engine::Object* coins_ = nullptr;
};

// A distance of 3.0 lies between 1.6 and 4.7, so the multiplier is 3 and the text is "+30", which
// is 10 coins times 3. Being on the left makes it label 1, and the other four must keep the normal
// size.
TEST_F(MultiplierControlTest, TheBarShowsTheAmountOfTheZoneUnderTheArrowAndEnlargesItsLabel) {
  Build(-3.0f);  // left of the reference: the x3 zone's left label
  EXPECT_EQ(control_->rewardMultiplier, 3);
  EXPECT_EQ(text_->text, "+30");
  EXPECT_EQ(control_->numType, 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(control_->multiplierItems[static_cast<std::size_t>(i)]->sizeDelta,
              i == 1 ? MultiplierControl::kHighlightedLabelSize : MultiplierControl::kLabelSize);
  }
}

TEST_F(MultiplierControlTest, GetFreezesTheBarAndAddsTheShownAmountOnlyAfterTheAd) {
  Build(0.5f);
  ASSERT_EQ(text_->text, "+50");
  control_->GetPressed();
  EXPECT_FALSE(get_->activeSelf());
  // Ten units away would be the x1 zone, so a bar that still followed the arrow would no longer
  // show "+50".
  control_->arrow->SetAnchoredX(10.0f * control_->canvasUnitsPerWorldUnit);  // frozen: ignored
  world_.Frames(2);
  EXPECT_EQ(text_->text, "+50");
  EXPECT_EQ(world_.coins(), 100) << "nothing before the ad's end";
  world_.WatchToTheEnd();
  world_.Settle();
  EXPECT_EQ(world_.coins(), 150);
  EXPECT_TRUE(coins_->activeSelf());
  const auto toasts = world_.Texts("toast");
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Got 50 Coins"), toasts.end());
  EXPECT_FALSE(control_->gameObject().activeSelf());
}

class OfflineMultiplierTest : public MultiplierControlTest {
 protected:
  OfflineMultiplierTest() : MultiplierControlTest("primary=offline,secondary=offline") {}
};

// The press still counts when no ad can be shown: `getPressed` stays true and the bar stays on
// screen, but the balance remains at 100.
TEST_F(OfflineMultiplierTest, WithoutAnAdTheBarStaysFrozenAndNothingIsAdded) {
  Build(0.0f);
  control_->GetPressed();
  world_.Settle();
  EXPECT_EQ(world_.coins(), 100);
  EXPECT_EQ(world_.Texts("toast"), std::vector<std::string>{"Network not available"});
  EXPECT_TRUE(control_->getPressed);
  EXPECT_TRUE(control_->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
