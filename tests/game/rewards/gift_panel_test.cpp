/*
 * Checks the rounding helper and the level-complete panel with its gift card. A panel adds ten
 * coins and fills its bar by a fifth; the reached amount is saved once, and a full bar opens the
 * card and saves zero. From there the player either claims, which needs an ad and gives one
 * outcome, or skips. Build saves the starting preferences and then assembles the panel, so a test
 * just runs frames and reads preferences, logged events and active flags.
 */
#include "game/rewards/gift_panel.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "game/rewards/gift_opening.h"
#include "tests/game/rewards/rewards_world.h"

namespace game {
namespace {

using testing::RewardsWorld;

TEST(RoundTo1DTest, RoundsToOneDecimalWithExactHalvesToTheEvenNeighbour) {
  struct Case {
    float x;
    float rounded;
  };
  // 0.25 and 0.75 are exact in binary, so times ten they are true halves: 2.5 goes down to 2 and
  // 7.5 up to 8. The sums are steps of a fifth such as the panel makes.
  for (const Case c : {Case{0.25f, 0.2f}, Case{0.75f, 0.8f}, Case{0.6f + 0.2f, 0.8f}, Case{0.8f + 0.2f, 1.0f},
                       Case{0.0f + 0.2f, 0.2f}, Case{0.04f, 0.0f}}) {
    EXPECT_FLOAT_EQ(RoundTo1D(c.x), c.rounded) << c.x;
  }
}

/// The level-complete panel with its bar, five ticks and a gift card holding six displays.
class LevelCompletePanelTest : public ::testing::Test {
 protected:
  // The modes say how the two ad networks behave; the default lets both deliver an ad, and
  // OfflineGiftTest passes modes in which neither does.
  explicit LevelCompletePanelTest(const std::string& modes = "primary=fill,secondary=fill") : world_(modes) {}

  void Build(float savedFill, int coins = 0) {
    // A zero is not written, so a row that starts from 0 relies on no fill having been saved
    // earlier in the same world. That is why both loops below put it first.
    if (savedFill > 0.0f) PreferenceManager::SetLastFilledAmount(savedFill);
    PreferenceManager::SetCoinsCount(coins);
    engine::Object& cardObject = world_.Add("GiftPanel");
    // The card starts hidden, and GiftOpen() reads this same flag to tell when the panel has
    // opened it.
    cardObject.SetActive(false);
    card_ = &cardObject.AddComponent<GiftPanel>();
    for (int i = 0; i < 6; ++i) {
      engine::Object& display = cardObject.CreateChild("Reward" + std::to_string(i));
      display.SetActive(false);  // shown only once its gift is given
      // The order matters: a display's place in this list is also the index of its outcome in
      // kGiftOutcomes.
      card_->rewards.emplace_back(display);
    }
    card_->claim = cardObject.CreateChild("GiftClaimButton");
    card_->skip = cardObject.CreateChild("GiftSkipButton");
    closedBox_ = &cardObject.CreateChild("GiftClosedBox");
    cardObject.AddComponent<engine::Animator>();
    cardObject.AddComponent<GiftOpening>().closedGift = *closedBox_;
    engine::Object& panelObject = world_.Add("LevelCompletePanel");
    panel_ = &panelObject.AddComponent<LevelCompletePanel>();
    panel_->tickFilled = tick_;
    for (int i = 0; i < 5; ++i) {
      panel_->ticks.emplace_back(&panelObject.CreateChild("Tick" + std::to_string(i)).AddComponent<engine::UiImage>());
    }
    panel_->fillBar = &panelObject.CreateChild("Bar").AddComponent<engine::UiImage>();
    panel_->giftPanel = *card_;
    // Two members differ just in the case of their first letter: giftPanel takes the component and
    // GiftPanel the object that carries it.
    panel_->GiftPanel = cardObject;
    tab_ = &world_.Add("GiftCheckTab");
    panel_->GiftCheckTab = *tab_;
  }
  int TicksShown() const {
    int shown = 0;
    // Texture pointers are compared, so a tick counts once it holds the very texture given as
    // tickFilled.
    for (const auto& tick : panel_->ticks) shown += tick->sprite == tick_;
    return shown;
  }
  bool GiftOpen() const { return card_->gameObject().activeSelf(); }
  /// The outcome whose display shows, or -1.
  int ShownOutcome() const {
    for (int i = 0; i < 6; ++i) {
      if (card_->rewards[static_cast<std::size_t>(i)]->activeSelf()) return i;
    }
    return -1;
  }

  RewardsWorld world_;
  std::shared_ptr<const engine::Texture> tick_ = std::make_shared<engine::Texture>(engine::Image(1, 1));
  GiftPanel* card_ = nullptr;
  LevelCompletePanel* panel_ = nullptr;
  engine::Object* tab_ = nullptr;
  engine::Object* closedBox_ = nullptr;
};

TEST_F(LevelCompletePanelTest, EachWonLevelAddsTenCoinsAndAFifthOfTheGift) {
  struct Case {
    float saved;
    float savedAfter;
    int ticks;
  };
  // The ticks are the saved amount in fifths, so 0.6 + 0.2 = 0.8 shows four. A start of 0.8 is
  // left out because it opens the gift, which has its own test.
  for (const Case c : {Case{0.0f, 0.2f, 1}, Case{0.2f, 0.4f, 2}, Case{0.4f, 0.6f, 3}, Case{0.6f, 0.8f, 4}}) {
    SCOPED_TRACE(c.saved);
    world_.LoadScene("gameScene");
    Build(c.saved, 5);
    world_.Frames(8);  // four frames of filling at 0.05, then the target
    // Build puts the coins back to 5 for each row, so ten more make 15 in all of them.
    EXPECT_EQ(world_.coins(), 15);
    EXPECT_FLOAT_EQ(PreferenceManager::GetLastFilledAmount(), c.savedAfter);
    EXPECT_EQ(TicksShown(), c.ticks);
    EXPECT_FALSE(GiftOpen());
  }
}

TEST_F(LevelCompletePanelTest, TheReachedFillIsSavedOnceHoweverLongThePanelStaysOpen) {
  struct Case {
    float saved;
    float written;  ///< the one value written
  };
  // From 0.8 the bar reaches 1.0, which is written as 0 so that the next panel starts empty.
  for (const Case c : {Case{0.0f, 0.2f}, Case{0.4f, 0.6f}, Case{0.8f, 0.0f}}) {
    SCOPED_TRACE(c.saved);
    world_.LoadScene("gameScene");
    Build(c.saved);
    // Build has itself saved a fill by now, so the events are searched from here on to count just
    // the panel's writes.
    const std::size_t before = world_.events.size();
    world_.Seconds(3.0);
    std::vector<float> writes;
    for (std::size_t i = before; i < world_.events.size(); ++i) {
      const nlohmann::json& event = world_.events[i].event;
      if (event["ev"] == "pref" && event["key"] == "LastFilledAmount") writes.push_back(event["value"]);
    }
    EXPECT_EQ(writes, std::vector<float>{c.written});
  }
}

TEST_F(LevelCompletePanelTest, TheFifthLevelOpensTheGiftSavesZeroAndRefillsTheBarToFiveTicks) {
  Build(0.8f);
  world_.Frames(8);
  EXPECT_TRUE(GiftOpen());
  EXPECT_FLOAT_EQ(PreferenceManager::GetLastFilledAmount(), 0.0f);
  world_.Frames(30);
  EXPECT_EQ(TicksShown(), 5);
  EXPECT_FLOAT_EQ(PreferenceManager::GetLastFilledAmount(), 0.0f) << "a full bar is never saved";
  // The bar is still full, so a panel that opened the card whenever it saw a full bar would open
  // it again in the next five frames.
  card_->gameObject().SetActive(false);
  world_.Frames(5);
  EXPECT_FALSE(GiftOpen()) << "opened once per panel";
}

TEST_F(LevelCompletePanelTest, AClaimAfterTheAdGivesAndSelectsOneGiftEvenIfOwnedAndToastsASecondLater) {
  Build(0.8f);
  for (int i : {3, 5}) PreferenceManager::SetUnlockStatusCar(i);  // owned already: chosen again
  world_.Frames(8);
  EXPECT_TRUE(closedBox_->activeSelf()) << "the gift comes wrapped";
  // Claim by itself gives nothing; the gift follows when the ad has been watched to its end, so
  // the order of these three calls matters.
  panel_->Claim();
  world_.WatchToTheEnd();
  world_.Settle();
  EXPECT_FALSE(closedBox_->activeSelf()) << "the opened gift steps out of its box";
  const int outcome = ShownOutcome();
  // The outcome is used as an index below, and -1 would read before the start of the array.
  ASSERT_GE(outcome, 0) << "a display shows";
  const GiftOutcome& gift = kGiftOutcomes[outcome];
  // The test does not fix which outcome is given. It finds the one whose display shows and takes
  // the expected unlock, selection, log line and toast from its row.
  switch (gift.kind) {
    case GiftOutcome::Kind::Car:
      EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(gift.index), 1);
      EXPECT_EQ(PreferenceManager::GetInt(PreferenceManager::kSelectedCar, 0), gift.index);
      break;
    case GiftOutcome::Kind::Page:
      EXPECT_EQ(PreferenceManager::GetUnlockStatusPage(gift.index), 1);
      EXPECT_EQ(PreferenceManager::GetSelectedPage(), gift.index);
      break;
    case GiftOutcome::Kind::Line:
      EXPECT_EQ(PreferenceManager::GetUnlockStatusLine(gift.index), 1);
      EXPECT_EQ(PreferenceManager::GetSelectedLine(), gift.index);
      break;
  }
  EXPECT_FALSE(card_->claim->activeSelf());
  EXPECT_FALSE(card_->skip->activeSelf());
  EXPECT_TRUE(world_.Logged(gift.log));
  EXPECT_EQ(Constants::TryCount, 0);
  // The toast is due 1 s after the gift and the departure 4 s after it; these waits reach 1.1 s
  // and 4.1 s.
  world_.Seconds(1.1);
  const auto toasts = world_.Texts("toast");
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), gift.toast), toasts.end());
  world_.Seconds(3.0);
  EXPECT_FALSE(GiftOpen()) << "off to the next level 4 s after the gift";
  EXPECT_FALSE(tab_->activeSelf());
}

TEST_F(LevelCompletePanelTest, ASecondRewardForTheSamePanelDoesNothing) {
  Build(0.8f);
  world_.Frames(8);
  // The reward is called directly, without an ad, to stand for a reward that is reported twice.
  // The log line below marks a gift actually given.
  panel_->GiveGiftReward();
  panel_->GiveGiftReward();
  int calls = 0;
  for (const std::string& line : world_.Texts("log")) calls += line == "Switch call";
  EXPECT_EQ(calls, 1);
}

TEST_F(LevelCompletePanelTest, SkipGivesNothingAndLeavesAtOnce) {
  Build(0.8f);
  world_.Frames(8);
  panel_->Skip();
  // No frame is run after Skip, so the card and the tab must close within the call itself.
  EXPECT_FALSE(GiftOpen());
  EXPECT_FALSE(tab_->activeSelf());
  EXPECT_EQ(ShownOutcome(), -1);
  // Zero was saved when the gift opened, and skipping does not bring the old fill back: the next
  // gift takes five more levels.
  EXPECT_FLOAT_EQ(PreferenceManager::GetLastFilledAmount(), 0.0f);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(i), 0);
}

class OfflineGiftTest : public LevelCompletePanelTest {
 protected:
  OfflineGiftTest() : LevelCompletePanelTest("primary=offline,secondary=offline") {}
};

TEST_F(OfflineGiftTest, WithoutAnAdTheClaimToastsAndChangesNothing) {
  Build(0.8f);
  world_.Frames(8);
  Constants::showAllAds = "0";  // the gift claim ignores the remote switch: the networks decide
  panel_->Claim();
  world_.Settle();
  // The whole list is compared, so a second toast would fail as surely as a missing one.
  EXPECT_EQ(world_.Texts("toast"), std::vector<std::string>{"Network not available"});
  EXPECT_TRUE(world_.Logged("Network not available"));
  EXPECT_EQ(ShownOutcome(), -1);
  // The button and the card stay, so the claim can be tried again.
  EXPECT_TRUE(card_->claim->activeSelf());
  EXPECT_TRUE(GiftOpen());
}

}  // namespace
}  // namespace game
