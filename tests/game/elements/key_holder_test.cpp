/*
 * Builds the key display by hand and checks its two jobs. The slots first show the saved keys and
 * later the saved and newly taken keys together, chosen by count. The panel slides in on PopIn,
 * rests and slides out again, and a new PopIn during the way out must take over. Positions are
 * checked by counting frames, 60 to the second.
 */
#include "game/elements/key_holder.h"

#include <array>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "game/state/constants.h"
#include "game/state/preference_manager.h"
#include "tests/game/elements/elements_fixture.h"

namespace game {
namespace {

using Slots = std::array<bool, 3>;  ///< filled or not, key1..key3

class KeyHolderTest : public testing::ElementsTest {
 protected:
  void LoadHolder() {
    // The component's references are filled inside the load callback, so they are in place by the
    // time the display first reads them.
    Load([this](engine::Scene& scene) {
      engine::Object& display = scene.CreateObject("KeyHolder");
      holder_ = &display.AddComponent<KeyHolder>();
      engine::Object& panel = display.CreateChild("Panel");
      holder_->keyHolder = panel.AddComponent<engine::RectTransform>();
      holder_->keyHolder->SetAnchoredX(holder_->startXPos);
      holder_->key1 = panel.CreateChild("Key1").AddComponent<engine::UiImage>();
      holder_->key2 = panel.CreateChild("Key2").AddComponent<engine::UiImage>();
      holder_->key3 = panel.CreateChild("Key3").AddComponent<engine::UiImage>();
      // Two separate textures of equal size: the tests tell them apart by pointer, so sharing one
      // would make every slot look filled.
      holder_->key = std::make_shared<engine::Texture>(engine::Image(2, 2));
      holder_->keyShadow = std::make_shared<engine::Texture>(engine::Image(2, 2));
    });
  }
  Slots Filled() const {
    return {holder_->key1->sprite == holder_->key, holder_->key2->sprite == holder_->key,
            holder_->key3->sprite == holder_->key};
  }
  float PanelX() const { return holder_->keyHolder->anchoredPosition.value().x; }

  KeyHolder* holder_ = nullptr;
};

TEST_F(KeyHolderTest, BeforeTheFirstFrameTheDisplayShowsTheSavedKeys) {
  // Has to precede loading, because the display reads the saved count before the first frame.
  PreferenceManager::SetKeyCount(2);
  LoadHolder();
  EXPECT_EQ(Filled(), (Slots{true, true, false}));
  // Filled() reports false for any sprite but the key, so the shadow is checked on its own.
  EXPECT_EQ(holder_->key3->sprite, holder_->keyShadow);
}

struct KeyCountCase {
  int saved;
  int collected;
  Slots filled;  ///< after all slots were emptied and the attempt's count shown
};
void PrintTo(const KeyCountCase& c, std::ostream* os) { *os << c.saved << " saved + " << c.collected << " taken"; }

class KeyCountTest : public KeyHolderTest, public ::testing::WithParamInterface<KeyCountCase> {};

TEST_P(KeyCountTest, TheAttemptsCountFillsSlotsByTheTableAndLeavesThemForOtherCounts) {
  PreferenceManager::SetKeyCount(GetParam().saved);
  LoadHolder();
  Constants::keyCollected = GetParam().collected;
  // Loading has already shown the saved keys. Without emptying the slots, 3 saved + 1 taken would
  // still show those, hiding that a count of four fills nothing.
  holder_->AllKeysBlack();
  holder_->TempKeyCount();
  EXPECT_EQ(Filled(), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(Counts, KeyCountTest,
                         ::testing::Values(KeyCountCase{0, 0, {false, false, false}},
                                           KeyCountCase{0, 1, {true, false, false}},
                                           KeyCountCase{1, 1, {true, true, false}},
                                           KeyCountCase{2, 1, {true, true, true}},  // the first key fills all three
                                           KeyCountCase{3, 1, {false, false, false}},  // four: no slot changes
                                           KeyCountCase{0, 3, {true, true, true}}));

TEST_F(KeyHolderTest, PopInSlidesInRestsThreeSecondsAndSlidesOut) {
  LoadHolder();
  holder_->PopIn();
  Frames(61);  // one second of slide
  EXPECT_FLOAT_EQ(PanelX(), holder_->endXPos);
  // Frame 236 in total; the rest ends at 60 + 180 = 240.
  Frames(175);  // not yet three seconds of rest
  EXPECT_FLOAT_EQ(PanelX(), holder_->endXPos);
  // Frame 246, a few frames into the slide out, so the panel has left endXPos but not yet reached
  // startXPos.
  Frames(10);
  EXPECT_GT(PanelX(), holder_->endXPos) << "sliding out";
  Frames(60);
  EXPECT_FLOAT_EQ(PanelX(), holder_->startXPos);
}

TEST_F(KeyHolderTest, AKeyTakenWhileThePanelSlidesOutBringsItBackForAnotherRest) {
  LoadHolder();
  holder_->PopIn();
  Frames(60 + 180 + 30);  // in, rested, half-way out
  ASSERT_GT(PanelX(), holder_->endXPos);
  // Called at frame 270, while the first slide out would run until frame 300.
  holder_->PopIn();
  // Frame 332: had the first slide out kept running, it would have left the panel at startXPos by
  // now.
  Frames(62);
  EXPECT_FLOAT_EQ(PanelX(), holder_->endXPos) << "the second slide-in wins over the first slide-out";
  // That makes 232 frames since the second call, just short of its own 240. A rest timed from the
  // first call would be long over.
  Frames(170);
  EXPECT_FLOAT_EQ(PanelX(), holder_->endXPos) << "a fresh rest of three seconds";
  // At 312 frames after the second call, its slide out, due to end at 300, is complete.
  Frames(80);
  EXPECT_FLOAT_EQ(PanelX(), holder_->startXPos);
}

}  // namespace
}  // namespace game
