// The cars as they are drawn: the car sheet rendered headless over a level-coloured backdrop.

#include "content/cars/car_drawing.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "car_cases.h"
#include "content/cars/car_design.h"
#include "content/cars/car_prefabs.h"
#include "content/cars/car_sheet.h"
#include "engine/physics/polygon_decomposition.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/engine.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// One square unit covers 50 * 50 = 2500 pixels, which is how the tests turn areas into pixel
// counts.
constexpr float kPixelsPerUnit = 50.0f;
// Has to stay within CountNear's tolerance of the colour the driver's head is painted in, or the
// head check finds no pixels.
const Color kSkin = Color::FromRgba8(0xF7CBA4FF);

// The absolute value makes the result independent of whether the outline runs clockwise or
// counter-clockwise.
float Area(const std::vector<Vec2>& polygon) { return std::abs(engine::SignedArea(polygon)); }

/// The sheet drawn once for all cases, over a backdrop at the level's sorting order that covers it.
class CarSheetPicture {
 public:
  CarSheetPicture() {
    // Sizing the screen from the sheet is what makes the fixed scale in toPixel hold.
    render_ = &engine::InstallRender(engine_, {.width = static_cast<int>(kCarSheetWidth * kPixelsPerUnit),
                                               .height = static_cast<int>(kCarSheetHeight * kPixelsPerUnit)});
    engine_.scenes().SetBuildList({{"cars", [](engine::Scene& scene) {
                                      BuildCarSheet(scene);
                                      Object& backdrop = scene.CreateObject("Backdrop");
                                      auto& block = backdrop.AddComponent<engine::SpriteRenderer>();
                                      // As large as the whole sheet, so a car part sorted behind
                                      // the level is covered completely and its colour goes
                                      // missing from the count.
                                      block.sprite = engine::Sprite::RoundedRect({kCarSheetWidth, kCarSheetHeight}, 0.0f);
                                      block.color = Color::FromRgba8(0x808080FF);
                                    }}});
    engine_.scenes().LoadScene("cars");
    engine_.RunFrame(1.0f / 60.0f);
    engine_.RunFrame(1.0f / 60.0f);
    // The cases count pixels in this stored image, so none of them has to render again.
    image_ = render_->ReadScreen();
  }

  /// Pixels of the car cell around `spot` (a 5 x 3.5 unit box above it) within `tolerance` of `color`.
  int CountNear(Vec2 spot, Color color, int tolerance = 6) const {
    // World coordinates have their origin at the sheet's centre with y up, pixels at the top left
    // with y down. The world origin therefore lands in the middle of the image.
    const auto toPixel = [](Vec2 world) {
      return Vec2((world.x + kCarSheetWidth / 2.0f) * kPixelsPerUnit, (kCarSheetHeight / 2.0f - world.y) * kPixelsPerUnit);
    };
    // The box is 250 by 175 pixels. It is not clipped to the image, so a spot must leave room for
    // it inside the sheet.
    const Vec2 topLeft = toPixel(spot + Vec2(-2.5f, 3.5f));
    const Vec2 bottomRight = toPixel(spot + Vec2(2.5f, 0.0f));
    const auto channel = [](float c) { return static_cast<int>(std::lround(c * 255.0f)); };
    int count = 0;
    for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y) {
      for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x) {
        const engine::Rgba8 p = image_.At(x, y);
        // Every channel must be close by itself; with the default tolerance a red of 247 accepts
        // 241 to 253. Alpha is not compared.
        if (std::abs(p.r - channel(color.r)) <= tolerance && std::abs(p.g - channel(color.g)) <= tolerance &&
            std::abs(p.b - channel(color.b)) <= tolerance) {
          ++count;
        }
      }
    }
    return count;
  }

 private:
  engine::Engine engine_;
  // Not owned: it points to the system that InstallRender put into engine_.
  engine::RenderSystem* render_ = nullptr;
  engine::Image image_;
};

class CarDrawingTest : public ::testing::TestWithParam<std::string> {
 protected:
  // One picture serves all cars, as it shows the whole sheet; it is released when the suite ends
  // instead of at program exit.
  static void SetUpTestSuite() { picture_ = std::make_unique<CarSheetPicture>(); }
  static void TearDownTestSuite() { picture_.reset(); }

  static std::unique_ptr<CarSheetPicture> picture_;
  const CarDesign& design = testing::DesignOf(GetParam());
  // Must stay declared after design, because members are initialised in order and this one reads
  // it.
  Vec2 spot = CarSheetSpot(testing::IndexOf(design));
};
std::unique_ptr<CarSheetPicture> CarDrawingTest::picture_;

TEST_P(CarDrawingTest, BodyWheelsAndDriverShowAboveTheLevel) {
  // Each colour covers a fair share of the shape it paints; hidden under the level or behind the
  // body, it would not show at all.
  const auto pixels = [](float area) { return area * kPixelsPerUnit * kPixelsPerUnit; };
  const float pi = glm::pi<float>();
  const float r = design.wheels.radius;
  // The head's radius. At a driver scale of 1 the last check asks for 0.1 * pi * 0.2² * 2500,
  // about 31 pixels, a small share because the body hides part of the head.
  const float head = 0.2f * design.driver.scale;
  // A design without a separate shell is measured by its outline.
  EXPECT_GT(picture_->CountNear(spot, design.bodyColor), pixels(0.2f * Area(design.shell.empty() ? design.outline : design.shell)))
      << "the body paint";
  EXPECT_GT(picture_->CountNear(spot, design.wheels.tyre), pixels(0.3f * 2.0f * pi * r * r)) << "the tyres";
  // The rim counts as a disc of 0.58 of the wheel's radius, about a third of its area, and a fifth
  // of that has to show on two wheels.
  EXPECT_GT(picture_->CountNear(spot, design.wheels.rim), pixels(0.2f * 2.0f * pi * 0.58f * r * 0.58f * r)) << "the rims";
  EXPECT_GT(picture_->CountNear(spot, kSkin), pixels(0.1f * pi * head * head)) << "the driver's head, seen through the window";
}

TEST_P(CarDrawingTest, WheelDrawingIsAsLargeAsTheWheelAndTurnsWithIt) {
  engine::Engine engine;
  // No renderer is installed here: sizes and sorting orders can be read from the components of the
  // built car without drawing it.
  engine::Scene scene("cars", 0, engine.world());
  Object& car = scene.Instantiate(CarBodyPrefab(design));
  for (const char* name : {"BackWheel", "FrontWheel"}) {
    Object* wheel = car.FindChild(name);
    ASSERT_NE(wheel, nullptr);
    const auto* tyre = wheel->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(tyre, nullptr);
    EXPECT_NEAR(tyre->sprite.size().x / 2.0f, design.wheels.radius, 1e-5f);
    EXPECT_GT(wheel->GetComponentsInChildren<engine::SpriteRenderer>().size(), 2u) << "rim and spokes ride on the wheel";
    for (const auto* renderer : wheel->GetComponentsInChildren<engine::SpriteRenderer>()) {
      // Checked for every part found on the wheel, since a single rim or spoke with a lower order
      // could vanish behind the body.
      EXPECT_GE(renderer->sortingOrder, car_order::kWheel) << "wheels are drawn over the body";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cars, CarDrawingTest, ::testing::ValuesIn(CarNames()), testing::CaseName);

}  // namespace
}  // namespace game::content
