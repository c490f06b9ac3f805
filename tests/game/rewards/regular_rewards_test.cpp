/*
 * Tests a timed reward that can be claimed free once five hours have passed, or earlier through an
 * ad, and whose coins can be doubled through another ad. The fixture replaces the engine's clock
 * with a variable and picks a random seed that produces a wanted prize, so waits and draws are
 * exact. A test normally stores the last claim, builds the reward object, seeds the draw, presses
 * a button and lets frames run. Results are read from saved preferences, the texts and buttons,
 * and the recorded logs, toasts and design events. Several tests also hold a handle to the
 * component to see when the scene reload destroys it.
 */
#include "game/rewards/regular_rewards.h"

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "game/rewards/gift_opening.h"
#include "engine/anim/animator.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/game/rewards/rewards_world.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::RewardsWorld;

// A fixed start keeps the expected countdowns independent of the machine's clock.
const engine::Clock::TimePoint kClaimTime = std::chrono::sys_days{std::chrono::January / 1 / 2026} + 10h;

// Saved claims are counted in `Ticks`, so the clock's time is converted to that unit before it is
// packed or compared. One tick is 100 ns: the timer table writes a tenth of a second as 1'000'000
// ticks.
SavedInstant AsSaved(engine::Clock::TimePoint t) { return std::chrono::time_point_cast<Ticks>(t); }

/// A game scene with the daily reward, its panel and texts, and a clock the test moves.
class RegularRewardsTest : public ::testing::Test {
 protected:
  explicit RegularRewardsTest(const std::string& modes = "primary=fill,secondary=fill") : world_(modes) {
    // The clock service reads `now_` at each call, so changing that field moves game time at once.
    // Running frames does not advance it.
    world_.sdk.engine.services().Emplace<engine::Clock>([this] { return now_; });
  }

  // Call this after the saved state has been prepared and before using `rewards_` or `panel_`,
  // which are null until then. The single frame at the end lets the timer and buttons settle from
  // that state.
  void Build() {
    engine::Object& object = world_.Add("RegularRewards");
    // The object stays inactive while its references are filled in, so that the component starts
    // with all of them set when it is activated below.
    object.SetActive(false);
    rewards_ = &object.AddComponent<RegularRewards>();
    panel_ = &world_.Add("RewardPanel");
    panel_->SetActive(false);
    rewards_->rewardsPanel = *panel_;
    auto button = [this](const char* name) -> engine::Object& { return panel_->CreateChild(name); };
    rewards_->getNowButton = button("DailyGetNowButton");
    rewards_->getRewardButton = button("DailyGetRewardButton");
    rewards_->X2rewardButton = button("DailyX2Button");
    rewards_->noThanksButton = button("DailyNoThanksButton");
    engine::Object& gift = button("Gift");
    gift.AddComponent<engine::Animator>();
    // The gift is its own closed picture, so opening it hides this object, which the first claim
    // test checks.
    gift.AddComponent<GiftOpening>().closedGift = gift;
    rewards_->giftObject = gift;
    rewards_->raysObject = button("Rays");
    rewards_->remainingTime = panel_->CreateChild("RemainingTime").AddComponent<engine::Text>();
    rewards_->coinRewardText = panel_->CreateChild("CoinText").AddComponent<engine::Text>();
    rewards_->rewardImage = panel_->CreateChild("RewardImage").AddComponent<engine::UiImage>();
    rewards_->gameRewardTimer = world_.Add("GameRewardTimer").AddComponent<engine::Text>();
    coinPicture_ = Picture();
    rewards_->coinRewardSprite = coinPicture_;
    // Three items of each kind leave room for one owned item, one to win and one that must stay
    // locked.
    auto items = std::make_shared<UnlockItemsData>();
    for (int i = 0; i < 3; ++i) {
      items->carSprites.push_back(Picture());
      items->pageSprites.push_back(Picture());
      items->lineSprites.push_back(Picture());
    }
    rewards_->itemsData = items;
    // A visible X2 button makes the timer show the countdown even when a reward is due, so it has
    // to start hidden.
    X2()->SetActive(false);
    object.SetActive(true);
    world_.Frames(1);
  }

  static std::shared_ptr<const engine::Texture> Picture() {
    return std::make_shared<engine::Texture>(engine::Image(2, 2));
  }

  /// A claim made `ago` before now, the first reward already taken.
  void ClaimedAgo(Ticks ago) {
    // Status 1 means that the first free reward is still due, which would show "Ready" whatever
    // the saved time says. Setting 0 makes the wait count.
    PreferenceManager::SetRewardStatus(0);
    // A negative `ago` puts the claim in the future, as if the clock had been set back since.
    PreferenceManager::SetLastSavedTime(PackSavedTime(AsSaved(now_) - ago));
  }

  /// Seeds the game's generator so that the next reward draws `kind` (1..10) and, for coins, `k` × 10.
  void NextDraw(int kind, int k = 1) {
    // Tries seeds on a separate generator, repeating the draws in the order the reward makes them:
    // the kind from 1 to 10, then for coin kinds a factor from 1 to 4. For example, `NextDraw(1,
    // 3)` finds a seed that gives 30 coins. Kinds 4 to 7 are items, so `k` is ignored for them.
    // The search has no end for values outside those ranges. Call it just before the press, since
    // another draw in between would use up the seeded value.
    for (std::uint32_t seed = 1;; ++seed) {
      engine::Random probe(seed);
      const int drawn = probe.Range(1, 11);
      const bool item = drawn >= 4 && drawn <= 7;
      if (drawn == kind && (item || probe.Range(1, 5) == k)) {
        world_.sdk.engine.services().Get<engine::Random>().Seed(seed);
        return;
      }
    }
  }

  // Reads through the component's own reference, so it follows `gameRewardTimer` when a test
  // points it at another text.
  std::string timer() const { return rewards_->gameRewardTimer->text; }
  engine::Object* X2() { return rewards_->X2rewardButton.get(); }
  // A handle whose object is gone counts as not shown. Only the object's own flag is read, so a
  // button can count as shown while its panel is closed.
  bool Shows(const engine::Handle<engine::Object>& object) { return object.get() && object->activeSelf(); }
  int logCount(const std::string& text) const {
    int count = 0;
    for (const auto& line : world_.Texts("log")) count += line == text;
    return count;
  }
  int designCount(const std::string& id) const {
    int count = 0;
    for (const auto& text : world_.Texts("design")) count += text == id;
    return count;
  }

  // Declared before `world_` because the clock installed there reads it: members are destroyed in
  // reverse order, so the time outlives the world.
  engine::Clock::TimePoint now_ = kClaimTime;
  RewardsWorld world_;
  RegularRewards* rewards_ = nullptr;
  engine::Object* panel_ = nullptr;
  std::shared_ptr<const engine::Texture> coinPicture_;
};

// One saved state and what the screen must show for it after the first frame.
struct TimerCase {
  const char* name;
  Ticks sinceClaim;
  std::optional<const char*> savedText;  ///< stored instead of the claim's packed time
  const char* timer;
  bool ready;
};
void PrintTo(const TimerCase& c, std::ostream* out) { *out << c.name; }

class RegularRewardsTimerTest : public RegularRewardsTest, public ::testing::WithParamInterface<TimerCase> {};

// The two buttons are opposites: the free claim shows when the reward is ready, and the ad button
// shows while it is not.
TEST_P(RegularRewardsTimerTest, TheTimerShowsTheWholeSecondsLeftOrReady) {
  ClaimedAgo(GetParam().sinceClaim);
  // Must follow `ClaimedAgo`, which would otherwise overwrite the text.
  if (GetParam().savedText) PreferenceManager::SetLastSavedTime(*GetParam().savedText);
  Build();
  EXPECT_EQ(timer(), GetParam().timer);
  EXPECT_EQ(rewards_->isRewardClaimable, GetParam().ready);
  EXPECT_EQ(Shows(rewards_->getRewardButton), GetParam().ready);
  EXPECT_EQ(Shows(rewards_->getNowButton), !GetParam().ready);
}

// Fractions of a second are cut off, so 0.1 s before the end reads "00:00:00" and is still not
// ready, while exactly five hours is. With the clock set back a day, the wait is 5 h + 24 h = 29
// h, printed as "1.05:00:00". A saved time that cannot be parsed acts like a claim made now and
// starts a full wait.
INSTANTIATE_TEST_SUITE_P(
    SinceTheLastClaim, RegularRewardsTimerTest,
    ::testing::Values(TimerCase{"JustClaimed", Ticks(0), {}, "05:00:00", false},
                      TimerCase{"OneMinuteLater", Ticks(1min), {}, "04:59:00", false},
                      TimerCase{"PointOneSecondShortOfFiveHours", Ticks(5h) - Ticks(1'000'000), {}, "00:00:00", false},
                      TimerCase{"FiveHours", Ticks(5h), {}, "Ready", true},
                      TimerCase{"ClockSetBackADay", -Ticks(24h), {}, "1.05:00:00", false},
                      TimerCase{"UnreadableSavedTime", Ticks(0), "yesterday", "05:00:00", false},
                      TimerCase{"EmptySavedTime", Ticks(0), "", "05:00:00", false}),
    [](const auto& info) { return std::string(info.param.name); });

// No claim is saved here, so the reward is ready at once. Taking it must clear the first-reward
// status as well as save the time, or the timer would stay on "Ready" instead of starting at five
// hours.
TEST_F(RegularRewardsTest, AFreshPlayerClaimsTheFirstRewardFreeAndWaitsFiveHours) {
  Build();
  EXPECT_EQ(timer(), "Ready");
  EXPECT_TRUE(Shows(rewards_->getRewardButton));
  rewards_->OpenRewardPanel();
  // Kind 1 with factor 3 gives the 30 coins expected below.
  NextDraw(1, 3);
  rewards_->GetRewardButtonPressed();
  world_.Frames(1);
  EXPECT_EQ(PreferenceManager::GetRewardStatus(), 0);
  EXPECT_EQ(world_.coins(), 30);
  EXPECT_EQ(PreferenceManager::GetLastSavedTime(), PackSavedTime(AsSaved(now_)));
  EXPECT_EQ(timer(), "05:00:00");
  EXPECT_EQ(rewards_->coinRewardText->text, "+30");
  EXPECT_EQ(rewards_->rewardImage->sprite, coinPicture_);
  EXPECT_TRUE(Shows(rewards_->X2rewardButton));
  EXPECT_FALSE(Shows(rewards_->getRewardButton));
  EXPECT_FALSE(Shows(rewards_->giftObject)) << "the gift opened";
  EXPECT_TRUE(Shows(rewards_->raysObject));
  EXPECT_EQ(designCount("Game:Reward:GetRewardPressed"), 1);
  EXPECT_EQ(designCount("Game:Reward:CoinRewardGiven"), 1);
  EXPECT_TRUE(world_.Logged("Game:Reward:GetRewardPressed"));
}

// The clock stands still during the first 30 frames, so the last second does not run out and
// nothing is logged. Moving it 2 s passes the end, and the 120 frames that follow must add a
// single line.
TEST_F(RegularRewardsTest, AWaitThatEndsSaysOnceThatTheRewardIsReadyNotEveryFrame) {
  ClaimedAgo(Ticks(5h) - Ticks(1s));
  Build();
  world_.Frames(30);
  EXPECT_EQ(logCount("Reward is ready"), 0);
  now_ += 2s;
  world_.Frames(120);
  EXPECT_EQ(timer(), "Ready");
  EXPECT_EQ(logCount("Reward is ready"), 1);

  NextDraw(1, 1);
  rewards_->GetRewardButtonPressed();
  // No frame runs between the claim and this jump, so the countdown is never seen on screen. The
  // message must still come a second time.
  now_ += 5h;
  world_.Frames(60);
  EXPECT_EQ(logCount("Reward is ready"), 2) << "the next wait ends, said once again";
}

// One change to something the timer depends on, and what must be shown one frame later.
struct SourceStep {
  const char* what;
  std::function<void()> act;
  const char* timer;
  bool remainingShows;
  bool getRewardShows;
};

TEST_F(RegularRewardsTest, WhatTheTimerAndButtonsShowFollowsEveryWayTheirSourcesChange) {
  ClaimedAgo(Ticks(1h));
  Build();
  // Writing straight to the store bypasses `PreferenceManager`, so the display has to notice
  // changes that did not pass through its setters.
  engine::PrefsStore& store = world_.sdk.engine.services().Get<engine::PrefsStore>();
  // The steps build on each other, so their order matters. The claim starts one hour old, giving
  // 04:00:00. Half a second more leaves 3:59:59.5, shown as 03:59:59, and going back an hour gives
  // 04:59:59. After a claim saved two hours back, the countdown stands at 03:00:00 and is covered
  // by "Ready" while a reward is due. Taking the first reward elsewhere does not withdraw "Ready",
  // because `isRewardClaimable` remains set until the next step clears it.
  const SourceStep steps[] = {
      {"a frame later", [] {}, "04:00:00", true, false},
      {"half a second on", [this] { now_ += 500ms; }, "03:59:59", true, false},
      {"the clock set back an hour", [this] { now_ -= 1h; }, "04:59:59", true, false},
      {"a claim saved straight on the store",
       [this, &store] { store.SetString("DailyRewardSavedTime", PackSavedTime(AsSaved(now_) - Ticks(2h))); },
       "03:00:00", true, false},
      {"the first reward set due on the store", [&store] { store.SetInt("RewardStatus", 1); },
       "Ready", false, true},
      {"the x2 button shown", [this] { X2()->SetActive(true); }, "03:00:00", true, false},
      {"the x2 button hidden", [this] { X2()->SetActive(false); }, "Ready", false, true},
      {"the first reward taken elsewhere", [&store] { store.SetInt("RewardStatus", 0); }, "Ready",
       false, true},
      {"the claim cleared", [this] { rewards_->isRewardClaimable = false; }, "03:00:00", true,
       false},
      {"the wait run out", [this] { now_ += 3h; }, "Ready", false, true},
      {"the game screen's timer pointed at another text",
       [this] { rewards_->gameRewardTimer = world_.Add("OtherTimer").AddComponent<engine::Text>(); }, "Ready", false,
       true},
  };
  for (const SourceStep& step : steps) {
    // Names the step in a failure, since the checks are shared by the whole table.
    SCOPED_TRACE(step.what);
    step.act();
    world_.Frames(1);
    EXPECT_EQ(timer(), step.timer);
    EXPECT_EQ(Shows(rewards_->remainingTime->gameObject()), step.remainingShows);
    EXPECT_EQ(Shows(rewards_->getRewardButton), step.getRewardShows);
  }
}

// Kind 9 is also a coin prize, and factor 3 makes it 30. The first press credits those 30, and the
// finished ad adds 30 more, so the text changes to the total and the X2 button goes away.
TEST_F(RegularRewardsTest, DoublingThirtyCoinsCreditsSixtyInAllAndReloadsAfterTwoSeconds) {
  Build();
  NextDraw(9, 3);
  rewards_->GetRewardButtonPressed();
  rewards_->X2RewardButtonPressed();
  world_.WatchToTheEnd();
  world_.Settle();
  EXPECT_EQ(world_.coins(), 60);
  EXPECT_EQ(rewards_->coinRewardText->text, "+60");
  EXPECT_FALSE(Shows(rewards_->X2rewardButton));
  EXPECT_EQ(designCount("Game:Reward:X2CoinsGiven"), 1);
  EXPECT_TRUE(world_.Logged("Game:Reward:X2RewardPressed"));
  // The handle reads null once the component is destroyed, whereas `rewards_` would be left
  // dangling by the reload.
  engine::Handle<RegularRewards> alive(*rewards_);
  world_.Seconds(RegularRewards::kReloadDelay + 0.1);
  EXPECT_EQ(alive.get(), nullptr) << "the game scene reloads";
}

// Four hours of the wait are left, yet a completed ad pays out the 20 coins and restarts the wait
// from the present time.
TEST_F(RegularRewardsTest, GetNowGivesTheRewardThroughAnAdBeforeItIsReady) {
  ClaimedAgo(Ticks(1h));
  Build();
  NextDraw(2, 2);
  rewards_->GetNowButtonPressed();
  EXPECT_EQ(world_.coins(), 0) << "nothing before the ad has played";
  world_.WatchToTheEnd();
  world_.Settle();
  EXPECT_EQ(world_.coins(), 20);
  EXPECT_EQ(PreferenceManager::GetLastSavedTime(), PackSavedTime(AsSaved(now_)));
  EXPECT_EQ(designCount("Game:Reward:GetNowPressed"), 1);
  EXPECT_TRUE(world_.Logged("Game:Reward:GetNowPressed"));
}

// Ties a drawn number to the functions that read the unlock status and the selection of that kind
// of item.
struct ItemCase {
  const char* name;
  int draw;
  int (*status)(int);
  int (*selected)();
};
void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.name; }

// The table needs a function without arguments, so this wraps the general getter with the car's
// key and a default of 0.
int SelectedCar() { return PreferenceManager::GetInt(PreferenceManager::kSelectedCar, 0); }

class RegularRewardsItemTest : public RegularRewardsTest, public ::testing::WithParamInterface<ItemCase> {};

// Item 1 must be unlocked and item 2 left alone, which shows that the search stops at the first
// locked one. No coins are paid for an item. Cars are tested with both of their numbers, 4 and 5.
TEST_P(RegularRewardsItemTest, TheFirstLockedItemOfTheDrawnKindIsUnlockedAndSelected) {
  Build();
  // Item 0 is owned already: the reward is item 1.
  PreferenceManager::SetUnlockStatusCar(0);
  PreferenceManager::SetUnlockStatusPage(0);
  PreferenceManager::SetUnlockStatusLine(0);
  NextDraw(GetParam().draw);
  rewards_->GetRewardButtonPressed();
  EXPECT_EQ(GetParam().status(1), 1);
  EXPECT_EQ(GetParam().status(2), 0);
  EXPECT_EQ(GetParam().selected(), 1);
  EXPECT_EQ(world_.coins(), 0);
  EXPECT_FALSE(Shows(rewards_->noThanksButton));
  EXPECT_TRUE(world_.Logged("Rand value : " + std::to_string(GetParam().draw)));
  EXPECT_EQ(designCount("Game:Reward:ItemGiven"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegularRewardsItemTest,
                         ::testing::Values(ItemCase{"Car4", 4, &PreferenceManager::GetUnlockStatusCar, &SelectedCar},
                                           ItemCase{"Car5", 5, &PreferenceManager::GetUnlockStatusCar, &SelectedCar},
                                           ItemCase{"Page6", 6, &PreferenceManager::GetUnlockStatusPage,
                                                    &PreferenceManager::GetSelectedPage},
                                           ItemCase{"Line7", 7, &PreferenceManager::GetUnlockStatusLine,
                                                    &PreferenceManager::GetSelectedLine}),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing left to unlock, the selection stays on car 2 and no picture is set, but the wait
// restarts and the scene still reloads. The claim is not refunded or drawn again.
TEST_F(RegularRewardsTest, DrawingACarWithEveryCarOwnedStillCountsAsAClaim) {
  Build();
  for (int i = 0; i < 3; ++i) PreferenceManager::SetUnlockStatusCar(i);
  PreferenceManager::SetInt(PreferenceManager::kSelectedCar, 2);
  NextDraw(4);
  rewards_->GetRewardButtonPressed();
  EXPECT_EQ(SelectedCar(), 2);
  EXPECT_EQ(rewards_->rewardImage->sprite, nullptr) << "the picture stays as it was";
  EXPECT_EQ(designCount("Game:Reward:ItemGiven"), 1);
  EXPECT_EQ(PreferenceManager::GetLastSavedTime(), PackSavedTime(AsSaved(now_)));
  world_.Frames(1);
  EXPECT_EQ(timer(), "05:00:00");
  engine::Handle<RegularRewards> alive(*rewards_);
  // The two waits bracket the reload: still there 0.2 s before the delay ends, gone 0.2 s after
  // it.
  world_.Seconds(RegularRewards::kReloadDelay - 0.2);
  EXPECT_NE(alive.get(), nullptr);
  world_.Seconds(0.4);
  EXPECT_EQ(alive.get(), nullptr);
}

// Closing skips the reload delay, so two frames are enough for the component to be gone.
TEST_F(RegularRewardsTest, NoThanksClosesThePanelAndReloadsAtOnce) {
  Build();
  rewards_->OpenRewardPanel();
  EXPECT_TRUE(panel_->activeSelf());
  rewards_->NoThanksPressed();
  EXPECT_FALSE(panel_->activeSelf());
  EXPECT_EQ(designCount("Game:Reward:NoThanksBtnPressed"), 1);
  engine::Handle<RegularRewards> alive(*rewards_);
  world_.Frames(2);
  EXPECT_EQ(alive.get(), nullptr);
}

class RegularRewardsWithoutAdsTest : public RegularRewardsTest {
 protected:
  RegularRewardsWithoutAdsTest() : RegularRewardsTest("primary=nofill,secondary=nofill") {}
};

// A failed ad must not cost the player anything: the saved claim time is unchanged, so the
// countdown goes on from where it was.
TEST_F(RegularRewardsWithoutAdsTest, NoAdLeavesTheRewardAsItWasAndSaysSo) {
  ClaimedAgo(Ticks(1h));
  Build();
  const std::string saved = PreferenceManager::GetLastSavedTime();
  rewards_->GetNowButtonPressed();
  world_.Settle();
  EXPECT_EQ(world_.coins(), 0);
  EXPECT_EQ(PreferenceManager::GetLastSavedTime(), saved);
  EXPECT_EQ(world_.Texts("toast"), std::vector<std::string>{"Network Not Found"});
  EXPECT_TRUE(world_.Logged("Regular reward: RAd Network not found"));
}

// The free claim needs no ad, so its 40 coins arrive even here. The X2 button is still shown after
// the failure.
TEST_F(RegularRewardsWithoutAdsTest, TheCoinsAlreadyGivenStayWhenTheDoublingFindsNoAd) {
  Build();
  NextDraw(1, 4);
  rewards_->GetRewardButtonPressed();
  rewards_->X2RewardButtonPressed();
  world_.Settle();
  EXPECT_EQ(world_.coins(), 40);
  EXPECT_TRUE(Shows(rewards_->X2rewardButton));
}

}  // namespace
}  // namespace game
