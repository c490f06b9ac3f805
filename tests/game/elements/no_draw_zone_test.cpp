#include "game/elements/no_draw_zone.h"

#include <ostream>

#include <gtest/gtest.h>

#include "game/elements/element_prefabs.h"
#include "tests/game/elements/elements_fixture.h"

namespace game {
namespace {

class NoDrawZoneTest : public testing::ElementsTest {
 protected:
  /// The drawing controller, a ground and a no-draw zone straddling y = 0 from x = 0.5 to 1.5.
  void LoadZone() {
    Load([this](engine::Scene& scene) {
      AddGround(scene, {0, -3}, {8, 1});
      creator_ = &AddLineCreator(scene);
      zone_ = &scene.Instantiate(NoDrawZonePrefab({1, 1}), engine::Vec3(1, 0, 0));
    });
  }

  LineCreator* creator_ = nullptr;
  engine::Object* zone_ = nullptr;
};

TEST_F(NoDrawZoneTest, ALineDrawnIntoTheZoneVanishesWithAVibrationAndANewStrokeCanBeDrawn) {
  LoadZone();
  Press({-1.5f, 0});
  MoveTo({-1.0f, 0});
  MoveTo({-0.5f, 0});
  ASSERT_EQ(Lines().size(), 1u);
  MoveTo({0.0f, 0});
  MoveTo({0.7f, 0});  // into the zone
  Frames(3);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(EventCount("vibrate"), 1);
  EXPECT_FALSE(LineCreator::inNoDrawZone);
  EXPECT_FALSE(creator_->is_drawing);
  EXPECT_TRUE(creator_->enable_to_drawing);
  Release({0.7f, 0});
  EXPECT_TRUE(Lines().empty()) << "the lost stroke's release adds nothing";

  Stroke({{-1.5f, 2}, {-1.0f, 2}, {-0.5f, 2}, {0.0f, 2}});
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_FALSE(creator_->gameObject().activeSelf()) << "the new stroke is accepted";
}

/// A stroke that wanders above the zone for a while before it turns into it.
struct LateEntry {
  const char* name;
  int wanderingFrames;  ///< one point a frame, back and forth above the zone
  friend void PrintTo(const LateEntry& entry, std::ostream* out) { *out << entry.name; }
};

class NoDrawZoneLateEntryTest : public NoDrawZoneTest, public ::testing::WithParamInterface<LateEntry> {};

TEST_P(NoDrawZoneLateEntryTest, ALineLostInTheZoneWhateverItsLengthWhenItGetsThere) {
  // Bodies at rest fall asleep after half a second: by then neither the zone nor a long line
  // moves, and the zone must still find the line's newest piece.
  LoadZone();
  Press({-1.8f, 1.5f});
  float x = -1.8f, step = 0.15f;
  for (int i = 0; i < GetParam().wanderingFrames; ++i) {
    if (x + step > 0.0f || x + step < -1.8f) step = -step;  // left of the zone
    x += step;
    MoveTo({x, 1.5f});
  }
  for (float y = 1.35f; y > 0.0f; y -= 0.15f) MoveTo({x, y});
  for (; x < 0.7f; x += 0.15f) MoveTo({x, 0.0f});
  MoveTo({0.8f, 0.0f});  // into the zone
  Frames(3);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(EventCount("vibrate"), 1);
  EXPECT_TRUE(creator_->enable_to_drawing);
}

INSTANTIATE_TEST_SUITE_P(Strokes, NoDrawZoneLateEntryTest,
                         ::testing::Values(LateEntry{"Straight", 0}, LateEntry{"AfterASecond", 60},
                                           LateEntry{"AfterThreeSeconds", 180}),
                         [](const ::testing::TestParamInfo<LateEntry>& info) { return info.param.name; });

TEST_F(NoDrawZoneTest, TheZoneIgnoresAnythingButALine) {
  LoadZone();
  engine::Object& crate = AddBody(scene(), "Crate", "obstacle", {1, 1}, engine::RigidbodyType2D::Dynamic);
  Frames(40);
  EXPECT_TRUE(crate.activeInHierarchy());
  EXPECT_FALSE(crate.isDestroying());
  EXPECT_EQ(EventCount("vibrate"), 0);
}

}  // namespace
}  // namespace game
