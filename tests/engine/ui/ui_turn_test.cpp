#include "engine/ui/ui_turn.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/raycast.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::SoftwareTarget;
using testing::UiWorld;

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Vec2 kMiddle{UiWorld::kWidth / 2, UiWorld::kHeight / 2};

// A red upright bar 20x80 pixels in the middle of the screen (200x800 canvas units), turned as a
// case says, and a green square 10 pixels wide on it, 30 pixels above its middle.
struct TurnCase {
  std::string name;
  Vec3 degrees;                            ///< the bar's local rotation
  bool picture = false;                    ///< the bar shows a red picture instead of a red panel
  bool halfFilled = false;                 ///< only the bar's left half is filled
  std::vector<Vec2> red, green, neither;   ///< screen pixels from the middle
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class UiTurnTest : public ::testing::TestWithParam<TurnCase> {
 protected:
  void Build(const TurnCase& c) {
    ui.Load([&c](Scene& scene) {
      Object& bar = UiWorld::MakeElement(UiWorld::MakeCanvas(scene), "Bar", {0, 0}, {200, 800});
      bar.transform().SetLocalEulerAngles(c.degrees);
      auto& image = bar.AddComponent<UiImage>();
      if (c.picture) {
        image.sprite = std::make_shared<Texture>(Image(4, 4, kRed));
      } else {
        image.color = {1, 0, 0, 1};
      }
      if (c.halfFilled) {
        image.fillMethod = UiImage::FillMethod::Horizontal;
        image.fillAmount = 0.5f;
      }
      UiWorld::MakeElement(bar, "Mark", {0, 300}, {100, 100}).AddComponent<UiImage>().color = {0, 1, 0, 1};
    });
  }
  Rgba8 At(Vec2 fromMiddle) const {
    const Vec2 p = kMiddle + fromMiddle;
    return target.ScreenPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  UiWorld ui;
  SoftwareTarget target{UiWorld::kWidth, UiWorld::kHeight};
};

// A quarter turn about z is anticlockwise on the screen: up goes left, left goes down.
TEST_P(UiTurnTest, DrawsTheElementAndItsChildrenWhereTheTurnTakesThem) {
  const TurnCase& c = GetParam();
  Build(c);
  target.painter().Clear({1, 1, 1, 1});
  DrawUi(ui.engine.world(), target.painter());
  for (const Vec2 p : c.red) EXPECT_EQ(At(p), kRed) << "red at " << p.x << "," << p.y;
  for (const Vec2 p : c.green) EXPECT_EQ(At(p), kGreen) << "green at " << p.x << "," << p.y;
  for (const Vec2 p : c.neither) {
    EXPECT_NE(At(p), kRed) << "no red at " << p.x << "," << p.y;
    EXPECT_NE(At(p), kGreen) << "no green at " << p.x << "," << p.y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Turns, UiTurnTest,
    ::testing::Values(
        TurnCase{"Unturned", {0, 0, 0}, false, false, {{0, -30}, {8, 0}}, {{0, 30}}, {{-30, 0}, {14, 0}}},
        TurnCase{"QuarterTurn", {0, 0, 90}, false, false, {{30, 0}, {0, 8}}, {{-30, 0}}, {{0, 30}, {0, -30}}},
        TurnCase{"QuarterTurnPicture", {0, 0, 90}, true, false, {{30, 0}, {0, 8}}, {{-30, 0}}, {{0, 30}}},
        TurnCase{"SpunSixtyDegreesUpright", {0, 60, 0}, false, false, {{3, -30}}, {{1, 30}}, {{7, -30}, {-7, 0}}},
        TurnCase{"SpunEdgeOn", {0, 90, 0}, false, false, {}, {}, {{3, -30}, {0, 30}}},
        TurnCase{"HalfFilledQuarterTurn", {0, 0, 90}, false, true, {{20, -5}, {-20, -5}}, {{-30, 0}}, {{20, 5}, {-20, 5}}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST(UiTurn, TapsLandOnAnElementWhereItShowsTurned) {
  struct Case {
    const char* name;
    Vec3 degrees;
    std::vector<Vec2> hits, misses;  ///< screen pixels from the middle
  };
  const std::vector<Case> cases = {
      {"unturned", {0, 0, 0}, {{0, 30}}, {{30, 0}}},
      {"quarter turn", {0, 0, 90}, {{30, 0}, {-30, 0}}, {{0, 30}, {0, -30}}},
      {"seen edge on", {0, 90, 0}, {}, {{0, 0}, {0, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    ui.Load([&c](Scene& scene) {
      Object& bar = UiWorld::MakeElement(UiWorld::MakeCanvas(scene), "Bar", {0, 0}, {200, 800});
      bar.transform().SetLocalEulerAngles(c.degrees);
      bar.AddComponent<UiImage>();
    });
    for (const Vec2 p : c.hits) EXPECT_TRUE(IsPointerOverUI(ui.engine.world(), kMiddle + p)) << p.x << "," << p.y;
    for (const Vec2 p : c.misses) EXPECT_FALSE(IsPointerOverUI(ui.engine.world(), kMiddle + p)) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace engine
