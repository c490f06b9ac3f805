#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"
#include "engine/render/letterbox.h"
#include "engine/ui/raycast.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::UiWorld;

// The whole engine as a headless run wires it: canvases reach the screen through the renderer's
// overlay, whichever of the two was installed first.
TEST(UiSystem, CanvasesDrawOverTheHeadlessScreenInSortingOrder) {
  for (const bool renderFirst : {true, false}) {
    SCOPED_TRACE(renderFirst ? "render installed first" : "UI installed first");
    Engine engine;
    RenderOptions options;
    options.width = UiWorld::kWidth;
    options.height = UiWorld::kHeight;
    if (renderFirst) InstallRender(engine, options);
    InstallInput(engine);
    InstallUi(engine);
    if (!renderFirst) InstallRender(engine, options);
    engine.scenes().SetBuildList({{"s", [](Scene& scene) {
      // The top canvas is made first; its green strip must still cover the red panel.
      Object& top = UiWorld::MakeCanvas(scene, "Top", 1);
      UiWorld::MakeElement(top, "Strip", {0, 0}, {1080, 200}).AddComponent<UiImage>().color = {0, 1, 0, 1};
      Object& bottom = UiWorld::MakeCanvas(scene, "Bottom", 0);
      Object& panel = UiWorld::MakeElement(bottom, "Panel", {0, 0}, {1080, 1920});
      panel.AddComponent<UiImage>().color = {1, 0, 0, 1};
      Object& label = UiWorld::MakeElement(panel, "Label", {0, 500}, {1000, 400});
      Text& text = label.AddComponent<Text>();
      text.text = "LEVEL";
      text.fontSize = 250;
      text.color = {1, 1, 1, 1};
    }}});
    engine.scenes().LoadScene("s");
    engine.RunFrame(1.0f / 60);
    engine.RunFrame(1.0f / 60);
    const Image screen = engine.services().Get<RenderSystem>().ReadScreen();
    ASSERT_EQ(screen.width(), UiWorld::kWidth);
    // Image rows run top to bottom: row 96 is the middle, row 10 near the top.
    EXPECT_EQ(screen.At(54, 96), (Rgba8{0, 255, 0, 255})) << "higher sorting order on top";
    EXPECT_EQ(screen.At(5, 180), (Rgba8{255, 0, 0, 255}));
    int white = 0;
    for (int y = 36; y < 76; ++y) {
      for (int x = 0; x < screen.width(); ++x) white += screen.At(x, y) == Rgba8{255, 255, 255, 255};
    }
    EXPECT_GT(white, 30) << "the label's letters, around 46 pixels above the middle";
  }
}

// A window made wide: the game picture shrinks into the middle with bars at both sides, the canvas
// lays out on the new screen in the same frame, and a click lands on what the picture shows there.
TEST(UiSystem, AResizedWindowReframesTheCanvasAndClicksLandWhereThePictureShowsThem) {
  Engine engine;
  RenderSystem& render = InstallRender(engine, {.backend = RenderOptions::Backend::Window, .windowWidth = 540, .windowHeight = 1110});
  InstallInput(engine);
  InstallUi(engine);
  engine.scenes().SetBuildList({{"s", [](Scene& scene) {
    // A green square in the top-right corner of the canvas, a tenth of its width.
    Object& corner = UiWorld::MakeElement(UiWorld::MakeCanvas(scene), "Corner", {-54, -54}, {108, 108});
    auto& rect = *corner.GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {1.0f, 1.0f};
    corner.AddComponent<UiImage>().color = {0, 1, 0, 1};
  }}});
  engine.scenes().LoadScene("s");
  engine.RunFrame(1.0f / 60);

  SDL_SetWindowSize(render.window(), 1000, 800);
  ASSERT_TRUE(render.PumpEvents(nullptr));
  engine.RunFrame(1.0f / 60);
  const Letterbox box = FitAspect(1000, 800);
  ASSERT_LT(box.width, 1000) << "bars at the sides";
  const Image screen = render.ReadScreen();
  ASSERT_EQ(screen.width(), box.width);
  EXPECT_EQ(screen.At(box.width - 5, 5), (Rgba8{0, 255, 0, 255})) << "the corner is laid out on the new screen";

  const int pictureRight = box.x + box.width;
  const Vec2 onCorner = render.WindowToScreen(pictureRight - 5, box.y + 5);
  EXPECT_TRUE(IsPointerOverUI(engine.world(), onCorner)) << "a click where the corner shows lands on it";
  const Vec2 inTheBar = render.WindowToScreen(pictureRight + 20, box.y + 5);
  EXPECT_FALSE(IsPointerOverUI(engine.world(), inTheBar));
  const Vec2 whereItWas = render.WindowToScreen(995, 5);  // the old corner's place in the old framing
  EXPECT_FALSE(IsPointerOverUI(engine.world(), whereItWas));
}

}  // namespace
}  // namespace engine
