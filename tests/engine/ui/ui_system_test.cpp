#include "engine/ui/ui_system.h"

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"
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

}  // namespace
}  // namespace engine
