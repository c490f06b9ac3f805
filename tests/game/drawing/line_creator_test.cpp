/*
 * Draws strokes with a simulated finger and checks what the line controller makes of them. A press
 * opens a line, sampled moves add points, and the release either accepts the stroke, which sets
 * the car, the enemy and the obstacles going and switches the controller off, or drops it as a
 * loose line and leaves the controller ready for another. Presses and releases over a button or
 * during a no-draw zone are not handled. LoadLevel builds a whole level to observe those effects,
 * while LoadBare has just what falling and drawing need.
 */
#include "game/drawing/line_creator.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/physics/wheel_joint2d.h"
#include "engine/render/image.h"
#include "game/flow/level_generation.h"
#include "game/state/game_settings.h"
#include "game/state/preference_manager.h"
#include "game/vehicles/car_controller_db.h"
#include "game/vehicles/other_cars_controller.h"
#include "tests/game/drawing/drawing_fixture.h"

namespace game {
namespace {

using engine::Handle;
using engine::Object;
using engine::RigidbodyType2D;
using engine::Vec2;

// Logged once for each press that starts a line, so its count tells how many presses the
// controller took.
constexpr const char* kDrawCall = "Draw call!!!!!!!!!!";
// The button is one unit wide and high, so it covers x 0.5 to 1.5 and y 2.5 to 3.5, clear of the
// strokes drawn lower down.
constexpr Vec2 kShopButtonAt{1.0f, 3.0f};

// Counts lines equal to the whole text; a longer line that merely contains it is not counted.
int Count(const engine::LogCapture& log, const std::string& text) {
  int count = 0;
  for (const std::string& line : log.lines()) count += line == text ? 1 : 0;
  return count;
}

// The object must have a Rigidbody2D, as the component is used without a check.
RigidbodyType2D BodyType(const Object& object) { return object.GetComponent<engine::Rigidbody2D>()->bodyType(); }

class LineCreatorTest : public testing::DrawingTest {
 protected:
  /// A scene with only the camera, a ground whose top is at y = -2.5 and the controller.
  void LoadBare() {
    Load([this](engine::Scene& scene) {
      // Centred at -3 with a height of 1, so the top is half a unit higher, at -2.5.
      AddGround(scene, {0, -3}, {8, 1});
      creator_ = &AddLineCreator(scene);
    });
  }

  /// A level played as the game plays it: the loader places a level with an active hint and the
  /// player's car at its start point; an enemy car waits; loose "obstacle" and "static_start"
  /// objects lie around, some of them still inactive; the in-level UI has a shop button, a coins
  /// panel and the hidden replay button.
  void LoadLevel() {
    levels_.game_levels = {{"level 1", engine::Prefab("Level1", [](Object& root) {
                              // The order of the children matters: LoadLevel later takes the hint
                              // as child(1), the one after StartPoint.
                              root.CreateChild("StartPoint").transform().SetLocalPosition({-30, 0, 0});
                              root.CreateChild("Hint");
                            })}};
    general_.MaxLevel = 10;
    general_.shopCarsList = {{engine::Prefab("Car", [](Object& car) {
                                // Starts kinematic so that a change to dynamic shows that the
                                // stroke released the car.
                                car.AddComponent<engine::Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
                                car.AddComponent<engine::BoxCollider2D>().SetSize({0.8f, 0.3f});
                                car.AddComponent<CarControllerDB>();
                              }),
                              "car0", 1, 0, false}};
    Load([this](engine::Scene& scene) {
      AddGround(scene, {0, -3}, {8, 1});
      auto& loader = scene.CreateObject("LevelGeneration").AddComponent<LevelGeneration>();
      loader.gameLevelSettings = &levels_;
      loader.m__gameSettings = &general_;
      engine::Button& shop = AddButton(scene, "ShopButton", kShopButtonAt);
      shop.AddListener([this] { ++shopTaps_; });
      coins_ = shop.gameObject().parent()->CreateChild("CoinsPanel");
      loader.uiItems.emplace_back(coins_);
      replay_ = shop.gameObject().parent()->CreateChild("ReplayButton");
      // Starts hidden, so finding it active later proves that a stroke was begun.
      replay_->SetActive(false);
      loader.replayButton = replay_;

      // The enemy at x = 30, the car at -30 and the loose objects near -20 are far outside the
      // visible x range of -2 to 2, so a drawn line cannot touch them.
      enemy_ = AddBody(scene, "EnemyCar", "enemy_cars", {30, 0}, RigidbodyType2D::Static);
      auto& other = enemy_->AddComponent<OtherCarsController>();
      // Side 1 builds the front wheel at x = 30.3, side -1 the back one at 29.7. Each joint's
      // anchor is the same offset seen from the enemy's own position.
      for (float side : {1.0f, -1.0f}) {
        Object& wheel = AddBody(scene, "EnemyWheel", "Untagged", {30 + 0.3f * side, -0.4f}, RigidbodyType2D::Dynamic);
        auto& joint = enemy_->AddComponent<engine::WheelJoint2D>();
        joint.SetAnchor({0.3f * side, -0.4f});
        joint.SetConnectedBody(wheel.GetComponent<engine::Rigidbody2D>());
        (side > 0 ? other.car_wheelJoint2d_front : other.car_wheelJoint2d_back) = &joint;
      }

      crate_ = AddBody(scene, "Crate", "obstacle", {-20, 5}, RigidbodyType2D::Kinematic);
      boulder_ = AddBody(scene, "Boulder", "static_start", {-22, 5}, RigidbodyType2D::Static);
      lateCrate_ = AddBody(scene, "LateCrate", "obstacle", {-24, 5}, RigidbodyType2D::Kinematic);
      lateBoulder_ = AddBody(scene, "LateBoulder", "static_start", {-26, 5}, RigidbodyType2D::Static);
      // Inactive when the level starts; one test activates them in the middle of a stroke to see
      // whether they are still picked up.
      lateCrate_->SetActive(false);
      lateBoulder_->SetActive(false);
      // Releasing the obstacles has to pass over tagged objects like this one.
      scene.CreateObject("Sign").SetTag("obstacle");  // no body: nothing to release
      creator_ = &AddLineCreator(scene);
    });
    // The loader creates the car and the level during Load, so they can be looked up only from
    // here on.
    ASSERT_NE(CarControllerDB::instance.get(), nullptr);
    car_ = CarControllerDB::instance->gameObject();
    hint_ = LevelGeneration::instance->level->child(1);
  }

  /// A stroke of `count` points, 0.4 apart, to the right from (-1, 0).
  static std::vector<Vec2> StrokeOf(int count) {
    // For a count of 3 the points are x = -1, -0.6 and -0.2. Even 8 points end at 1.8, still on
    // the screen.
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back({-1.0f + 0.4f * static_cast<float>(i), 0.0f});
    return points;
  }

  // The loader keeps pointers to these two settings objects, so they live in the fixture and not
  // in LoadLevel.
  GameLevelSettings levels_;
  GeneralGameSettings general_;
  // Remains usable after an accepted stroke, which deactivates the controller's object and does
  // not destroy it.
  LineCreator* creator_ = nullptr;
  int shopTaps_ = 0;
  Handle<Object> coins_, replay_, enemy_, crate_, boulder_, lateCrate_, lateBoulder_, car_, hint_;
};

// A stroke's length in sampled points and whether the controller should accept it.
struct SampleCase {
  int points;
  bool accepted;
  friend void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.points << " points"; }
};

// Adds the parameter to the existing fixture, which is itself no parameterised test.
class StrokeLength : public LineCreatorTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(StrokeLength, TakesThreeSampledPointsToAcceptAStrokeAndDropsShorterOnesAsLooseLines) {
  LoadLevel();
  // Created after loading, so it captures only what the strokes log.
  engine::LogCapture log;
  Stroke(StrokeOf(GetParam().points));

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  const Object& line = *lines[0];
  EXPECT_EQ(line.name(), "Line");
  // Each sampled point gives the outline two corners: 3 points make 6. Had the release been
  // sampled as well there would be 8.
  EXPECT_EQ(line.GetComponent<MLine>()->polygonCollider2D->pointCount(), 2 * GetParam().points)
      << "the release position adds no point";
  EXPECT_EQ(BodyType(line), RigidbodyType2D::Dynamic) << "accepted or dropped, the line comes loose";
  EXPECT_EQ(Count(log, kDrawCall), 1);
  EXPECT_TRUE(replay_->activeSelf()) << "the replay button stays shown";
  EXPECT_FALSE(coins_->activeSelf()) << "the level's UI items stay hidden";
  EXPECT_FALSE(creator_->activeLine);
  EXPECT_FALSE(creator_->is_drawing);

  const bool accepted = GetParam().accepted;
  // A dropped stroke leaves drawing enabled and the controller active, so the player can try
  // again; an accepted one ends both.
  EXPECT_EQ(creator_->enable_to_drawing, !accepted);
  EXPECT_EQ(creator_->gameObject().activeSelf(), !accepted);
  EXPECT_EQ(CarControllerDB::instance->carStartMoving, accepted);
  EXPECT_EQ(BodyType(*car_), accepted ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
  EXPECT_EQ(hint_->activeSelf(), !accepted);
  // The crate starts kinematic and the boulder static, and acceptance makes both dynamic. A
  // dropped stroke must leave each at its own type.
  EXPECT_EQ(BodyType(*crate_), accepted ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
  EXPECT_EQ(BodyType(*boulder_), accepted ? RigidbodyType2D::Dynamic : RigidbodyType2D::Static);
  EXPECT_EQ(BodyType(*enemy_), accepted ? RigidbodyType2D::Dynamic : RigidbodyType2D::Static);
  for (const auto& wheel : {OtherCarsController::instance->car_wheelJoint2d_front,
                            OtherCarsController::instance->car_wheelJoint2d_back}) {
    EXPECT_EQ(wheel->useMotor(), accepted) << "the enemy car starts with the player's";
  }

  // The next stroke: after a dropped one it draws a second line, after an accepted one nothing.
  Stroke(StrokeOf(3));
  // This stroke has three points and would be accepted, so only the switched-off controller can
  // keep it from drawing after an accepted one.
  EXPECT_EQ(Lines().size(), accepted ? 1u : 2u);
  EXPECT_EQ(Count(log, kDrawCall), accepted ? 1 : 2);
}

// 2 and 3 sit on either side of the limit; 1 is a press without any move, and 8 a long stroke.
INSTANTIATE_TEST_SUITE_P(SampledPoints, StrokeLength,
                         ::testing::Values(SampleCase{1, false}, SampleCase{2, false}, SampleCase{3, true},
                                           SampleCase{8, true}));

TEST_F(LineCreatorTest, APressOnAButtonDrawsNothingAndTheButtonStillGetsItsTap) {
  LoadLevel();
  engine::LogCapture log;
  Press(kShopButtonAt);
  // Ends at x = 1.2, still on the button, so the release completes the tap.
  MoveTo(kShopButtonAt + Vec2(0.2f, 0.0f));
  Release(kShopButtonAt + Vec2(0.2f, 0.0f));
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Count(log, kDrawCall), 0);
  EXPECT_FALSE(creator_->is_drawing);
  EXPECT_FALSE(replay_->activeSelf());
  EXPECT_EQ(shopTaps_, 1);
}

TEST_F(LineCreatorTest, AQuickTapOnAButtonThatClosesItselfDoesNotReachTheLevel) {
  LoadLevel();
  engine::Button* shop = engine::FindActiveButton(engine_.world(), "ShopButton");
  ASSERT_NE(shop, nullptr);
  // The tap takes the button away. A check for UI under the pointer made after that would find
  // open level there and start a line.
  shop->AddListener([shop] { shop->gameObject().SetActive(false); });  // as RESUME closes its panel
  input().InjectPointerDown(ToScreen(kShopButtonAt));  // down and up within one frame, as a mouse click often is
  input().InjectPointerUp(ToScreen(kShopButtonAt));
  // The second frame would reveal a line that starts one frame late.
  Frames(2);
  EXPECT_EQ(shopTaps_, 1);
  EXPECT_FALSE(creator_->is_drawing);
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(replay_->activeSelf()) << "the level took the tap for the start of a line";
  EXPECT_TRUE(coins_->activeSelf());
}

TEST_F(LineCreatorTest, AReleaseOverTheUiLeavesTheStrokeOpenAndTheNextPressStartsASecondLine) {
  LoadLevel();
  Press({-1, 0});
  MoveTo({0, 0});
  MoveTo({1, 1});
  MoveTo(kShopButtonAt);
  // The stroke has four points by now, enough to be accepted, so only the button under the pointer
  // keeps the release from ending it.
  Release(kShopButtonAt);
  ASSERT_TRUE(creator_->is_drawing) << "the release over the button is not handled";
  MLine* first = creator_->activeLine.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->mpoints.back(), kShopButtonAt) << "the open line has followed the pointer onto the button";
  Frames(3);
  // The points are (-1, 0), (0, 0), (1, 1) and the button's position. With the pointer at rest,
  // further frames add none.
  EXPECT_EQ(first->mpoints.size(), 4u) << "and waits at the pointer's last position";
  EXPECT_FALSE(CarControllerDB::instance->carStartMoving);

  // The press replaces the active line without finishing the old one, which is why that one stays
  // kinematic below.
  Stroke({{-1, -1}, {0, -1}, {1, -1}});
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_EQ(first->mpoints.size(), 4u) << "the first line got none of the second stroke's points";
  EXPECT_EQ(BodyType(first->gameObject()), RigidbodyType2D::Kinematic) << "the first line is left where it is";
  EXPECT_TRUE(CarControllerDB::instance->carStartMoving) << "the second line is accepted";
}

TEST_F(LineCreatorTest, ObjectsActivatedAfterThePressKeepTheirBodyType) {
  LoadLevel();
  const auto points = StrokeOf(3);
  Press(points[0]);
  // The crates and boulders to release are collected no later than the press, so these two come
  // too late although they are active when the stroke is accepted.
  lateCrate_->SetActive(true);
  lateBoulder_->SetActive(true);
  MoveTo(points[1]);
  MoveTo(points[2]);
  Release(points[2]);
  ASSERT_TRUE(CarControllerDB::instance->carStartMoving);
  EXPECT_EQ(BodyType(*crate_), RigidbodyType2D::Dynamic);
  EXPECT_EQ(BodyType(*boulder_), RigidbodyType2D::Dynamic);
  EXPECT_EQ(BodyType(*lateCrate_), RigidbodyType2D::Kinematic);
  EXPECT_EQ(BodyType(*lateBoulder_), RigidbodyType2D::Static);
}

TEST_F(LineCreatorTest, WhileANoDrawZoneHandlesALineNeitherPressesNorReleasesAreHandled) {
  LoadBare();
  // The flag is static, so it acts on the controller without going through its object.
  LineCreator::inNoDrawZone = true;
  Press({-1, 0});
  EXPECT_TRUE(Lines().empty());
  // Lifts the finger again, so that the press below counts as a new one.
  Release({-1, 0});

  LineCreator::inNoDrawZone = false;
  Press({-1, 0});
  MoveTo({0, 0});
  MoveTo({1, 0});
  // Raised while a line of three points is open. The release would otherwise accept it and
  // deactivate the controller.
  LineCreator::inNoDrawZone = true;
  Release({1, 0});
  EXPECT_TRUE(creator_->is_drawing);
  EXPECT_TRUE(creator_->gameObject().activeSelf());
}

TEST_F(LineCreatorTest, AfterANoDrawZoneDestroysTheLineTheNextPressStartsAFreshStroke) {
  LoadBare();
  Press({-1, 0});
  MoveTo({0, 0});
  // What a no-draw zone does when the growing line touches it.
  LineCreator::inNoDrawZone = true;
  engine::Destroy(creator_->activeLine->gameObject());
  // Besides forgetting the destroyed line, this must lower the zone's flag, or no later press
  // would be handled.
  creator_->ResetValues();
  EXPECT_FALSE(LineCreator::inNoDrawZone);
  // The finger is still down from the old stroke. Moving and lifting it must not bring up a new
  // line, which takes a fresh press.
  MoveTo({1, 0});
  Release({1, 0});
  EXPECT_TRUE(Lines().empty());

  Stroke(StrokeOf(3));
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(BodyType(*Lines()[0]), RigidbodyType2D::Dynamic);
  EXPECT_FALSE(creator_->gameObject().activeSelf()) << "accepted, with no car or level in the scene";
}

TEST_F(LineCreatorTest, AnAcceptedLineFallsAndRestsOnTheGround) {
  LoadBare();
  Stroke({{-1.5f, 1}, {-0.5f, 1}, {0.5f, 1}, {1.5f, 1}});
  ASSERT_EQ(Lines().size(), 1u);
  const Object& line = *Lines()[0];
  const auto& body = *line.GetComponent<engine::Rigidbody2D>();
  Frames(60);
  // The points were drawn in world units with the object at the origin, so its y position is the
  // distance fallen. After 60 frames, one second, that is more than 3 units.
  EXPECT_LT(line.transform().position().y, -3.0f) << "it has fallen";
  Frames(120);
  EXPECT_LT(glm::length(body.velocity()), 0.05f) << "and come to rest";
  // Lying flat, its lower edge (half a line width below the stroke) is on the ground's top.
  const float lowest = 1.0f - kLineWidth * 0.5f + line.transform().position().y;
  // The ground's top is at -2.5, so the line's y position should end near -3.5 plus half a line
  // width.
  EXPECT_NEAR(lowest, -2.5f, 0.05f);
  // The remainder folds full turns away: 359.5 degrees becomes -0.5 and still counts as flat.
  EXPECT_NEAR(std::remainder(body.rotation(), 360.0f), 0.0f, 1.0f);

  const engine::Rgba8 black{0, 0, 0, 255};  // line skin 0
  EXPECT_NE(ScreenPixel({0, 1}), black) << "nothing is left where it was drawn";
  // The stroke was drawn at y = 1, so the pixel is looked up at 1 plus the distance fallen.
  EXPECT_EQ(ScreenPixel({0, 1 + line.transform().position().y}), black) << "its picture went down with it";
}

TEST_F(LineCreatorTest, ADroppedShortLineFallsAsALooseBody) {
  LoadBare();
  Stroke({{-1, 2}, {-0.5f, 2}});
  ASSERT_EQ(Lines().size(), 1u);
  const Object& line = *Lines()[0];
  Frames(30);
  EXPECT_LT(line.transform().position().y, -0.5f);
}

TEST_F(LineCreatorTest, TheLineReachesThePointerInTheFrameItMovesInTheSelectedColourWithRoundEnds) {
  PreferenceManager::SetSelectedLine(4);  // red
  LoadBare();
  Press({-1, 0});
  MoveTo({1, 0});
  const engine::Rgba8 red{255, 0, 0, 255};
  EXPECT_EQ(creator_->activeLine->mlineRendrer->positions().back(), engine::Vec3(1, 0, 0));
  // The origin lies midway between the two points, so this checks the band between them and not
  // just its ends.
  EXPECT_EQ(ScreenPixel({0.0f, 0.0f}), red) << "drawn up to the pointer in the frame it got there";
  EXPECT_EQ(ScreenPixel({1.1f, 0.0f}), red) << "a round end reaches past the last point";
  // 0.13 across and 0.13 up is about 0.18 from the last point: outside a round end, but inside a
  // square one that reaches 0.13 each way.
  EXPECT_NE(ScreenPixel({1.13f, 0.13f}), red) << "but not into the corners of a square end";
  EXPECT_NE(ScreenPixel({0.0f, 0.25f}), red) << "the line is as wide as its band";
}

TEST_F(LineCreatorTest, ASecondControllerDestroysItselfAndTheFirstKeepsDrawing) {
  LoadBare();
  // Load has already run the first controller's start, so that one holds `instance`. The handle
  // turns false once the copy is destroyed, where a plain pointer would dangle.
  const Handle<LineCreator> extra = &AddLineCreator(scene());
  Frame();
  EXPECT_EQ(LineCreator::instance.get(), creator_);
  EXPECT_FALSE(extra) << "the copy's object is gone";
  Stroke(StrokeOf(3));
  EXPECT_EQ(Lines().size(), 1u) << "one stroke, one line";
}

}  // namespace
}  // namespace game
