/*
 * Builds a line from the template in a small scene and feeds it stroke points by hand through
 * Updateline. Each test then looks at the physics result: the collider is probed at chosen points,
 * or it grows into a trigger that logs the names of what enters it.
 */
#include "game/drawing/line_prefab.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "game/drawing/m_line.h"
#include "tests/game/drawing/drawing_fixture.h"

namespace game {
namespace {

using engine::Vec2;

/// Counts the trigger contacts its object receives.
class TriggerLog final : public engine::Component {
 public:
  // Names are copied at contact and duplicates are kept, so a second enter event would show up as
  // a second entry.
  void OnTriggerEnter2D(engine::Collider2D& other) override { entered.push_back(other.gameObject().name()); }
  std::vector<std::string> entered;
};

class LinePrefabTest : public testing::DrawingTest {};

TEST_F(LinePrefabTest, StrokePointsLandUnchangedInTheWorldOnALineTaggedLine) {
  Load([](engine::Scene&) {});
  engine::Object& object = scene().Instantiate(LinePrefab());
  EXPECT_EQ(object.tag(), "line");
  MLine& line = *object.GetComponent<MLine>();
  for (Vec2 p : {Vec2(1.5f, 2.0f), Vec2(2.5f, 2.0f), Vec2(2.5f, 3.0f)}) line.Updateline(p);
  for (Vec2 onStroke : {Vec2(2.0f, 2.0f), Vec2(2.5f, 2.5f)}) {
    EXPECT_TRUE(line.polygonCollider2D->OverlapPoint(onStroke)) << onStroke.x << ", " << onStroke.y;
  }
  // This point is 0.5 from both legs of the stroke, so a hit would mean the collider had filled
  // the bend.
  EXPECT_FALSE(line.polygonCollider2D->OverlapPoint({2.0f, 2.5f})) << "inside the corner, off the band";
}

TEST_F(LinePrefabTest, WhileDrawnTheLineHangsStillYetGrowsIntoANoDrawZonesTrigger) {
  TriggerLog* zone = nullptr;
  Load([&](engine::Scene& scene) {
    engine::Object& area = AddGround(scene, {2.0f, 0.0f}, {1.0f, 1.0f});
    area.SetName("NoDrawZone");
    area.GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    zone = &area.AddComponent<TriggerLog>();
  });
  engine::Object& object = scene().Instantiate(LinePrefab());
  MLine& line = *object.GetComponent<MLine>();
  for (int i = 0; i <= 8; ++i) {
    line.Updateline({-1.0f + 0.2f * static_cast<float>(i), 0.0f});  // reaches x = 0.6, short of the zone
    Frame();
  }
  EXPECT_TRUE(zone->entered.empty());
  // Continues at x = 0.8; i = 13 is the first point past the zone's edge, at 1.6. The point at 1.8
  // reshapes the collider inside the zone and must not add another entry.
  for (int i = 9; i <= 14; ++i) {
    line.Updateline({-1.0f + 0.2f * static_cast<float>(i), 0.0f});  // into the zone from x = 1.5
    Frame();
  }
  Frames(3);
  EXPECT_EQ(zone->entered, std::vector<std::string>{"Line"});
  EXPECT_EQ(object.transform().position(), engine::Vec3(0.0f)) << "a line being drawn does not fall";
}

}  // namespace
}  // namespace game
