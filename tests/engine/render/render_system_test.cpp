/*
 * Builds small scenes, runs frames and compares single pixels of the resulting picture with the
 * colours expected there. The fixture's engine persists within a test, so a change to a camera or
 * shape shows in the next frame, while an Image already read keeps its old pixels. With the
 * default camera, At maps 1 world unit to 10 pixels around (100, 100) and flips y, so world (8, 8)
 * is pixel (180, 20). Listeners on a camera's object copy its picture or log its depth, which
 * makes capture, order and paused drawing checkable. The setup tests at the end create their own
 * engine because they need other render options.
 */
#include "engine/render/render_system.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderFixture;

constexpr Color kSky{0.6f, 0.8f, 1.0f, 1.0f};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class RenderSystemTest : public RenderFixture {
 protected:
  // Shapes sit at z = 0, in front of the cameras that AddCamera puts at z = -10. The returned
  // reference is to a component on the new object, so it must not be used once that object is
  // destroyed.
  SpriteRenderer& AddShape(const char* name, Sprite sprite, Color color, Vec2 at, int order = 0) {
    Object& object = scene().CreateObject(name);
    object.transform().SetPosition({at.x, at.y, 0});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.color = color;
    renderer.sortingOrder = order;
    return renderer;
  }
};

TEST_F(RenderSystemTest, HeadlessScreenSizeIsTheScreenService) {
  const Screen& screen = engine_.services().Get<Screen>();
  EXPECT_EQ(screen.width, kWidth);
  EXPECT_EQ(screen.height, kHeight);
  // No Frame() is needed here: the fixture's constructor has already run one.
  const Image image = render_->ReadScreen();
  EXPECT_EQ(image.width(), kWidth);
  EXPECT_EQ(image.height(), kHeight);
}

// Goes through a PNG file, so writing and loading must both keep size, row order and colours for
// the probes to match.
TEST_F(RenderSystemTest, SceneWrittenToPngShowsBackgroundAndShapes) {
  AddCamera(kSky);
  AddShape("Ball", Sprite::Circle(2.0f), kRed, {-5, 5});
  AddShape("Box", Sprite::RoundedRect({4, 2}, 0.5f), kGreen, {0, -5});
  AddShape("Wedge", Sprite::Polygon({{0, 0}, {4, 0}, {0, 4}}), kBlue, {-4, -9});
  (void)Frame();
  const auto path = std::filesystem::path(::testing::TempDir()) / "inkroad_render" / "scene.png";
  render_->WritePng(path);
  const Image image = Image::LoadPng(path);

  EXPECT_EQ(At(image, {8, 8}), Rgba8::From(kSky)) << "background";
  EXPECT_EQ(At(image, {-5, 5}), Rgba8::From(kRed)) << "circle centre";
  // The circle has radius 2 around y = 5, so it ends at y = 3 and this probe lies half a unit, or
  // 5 pixels, below it.
  EXPECT_EQ(At(image, {-5, 2.5f}), Rgba8::From(kSky)) << "just below the circle";
  EXPECT_EQ(At(image, {0, -5}), Rgba8::From(kGreen)) << "rounded rect centre";
  EXPECT_EQ(At(image, {1.5f, -4.5f}), Rgba8::From(kGreen)) << "inside the rect, off centre";
  EXPECT_EQ(At(image, {0, -3.5f}), Rgba8::From(kSky)) << "above the rect";
  // The wedge's corner is at (-4, -9) and its slope is the line where local x + y = 4. This point
  // is local (1, 1), sum 2, so inside; the next is local (3, 1.5), sum 4.5, so just outside.
  EXPECT_EQ(At(image, {-3, -8}), Rgba8::From(kBlue)) << "inside the triangle";
  EXPECT_EQ(At(image, {-1, -7.5f}), Rgba8::From(kSky)) << "beyond the triangle's slope";
}

TEST_F(RenderSystemTest, SortingOrderThenCreationOrderDecidesWhichShapeShows) {
  struct Case {
    const char* what;
    int firstOrder, secondOrder;
    Color expected;
  };
  // Red is made first and green second in each case, so the third row can be decided by creation
  // order alone.
  const Case cases[] = {
      {"higher order made first still shows", 5, 0, kRed},
      {"higher order made second shows", 0, 5, kGreen},
      {"equal orders: the one made later shows", 2, 2, kGreen},
      {"negative orders compare as numbers", -1, -3, kRed},
  };
  AddCamera(kSky);
  for (const Case& c : cases) {
    auto& first = AddShape("First", Sprite::Circle(3.0f), kRed, {0, 0}, c.firstOrder);
    auto& second = AddShape("Second", Sprite::Circle(3.0f), kGreen, {1, 0}, c.secondOrder);
    const Image image = Frame();
    // The circles have radius 3 and centres at x = 0 and x = 1, so both cover x = 0.5 and the
    // pixel shows which was drawn last.
    EXPECT_EQ(At(image, {0.5f, 0}), Rgba8::From(c.expected)) << c.what;
    // Both shapes go before the next case, as leftovers would compete with the new pair at the
    // same spot.
    Destroy(first.gameObject());
    Destroy(second.gameObject());
  }
}

TEST_F(RenderSystemTest, SpriteFollowsItsObjectsRotationScaleAndOpacity) {
  AddCamera(kSky);
  auto& bar = AddShape("Bar", Sprite::RoundedRect({8, 1}, 0), kRed, {0, 0});
  bar.transform().SetEulerAngles({0, 0, 90});  // now standing upright
  // The bar is 8 long and 1 thick. Upright it reaches y = 4 but only x = 0.5, so (0, 3) is red and
  // (3, 0) is sky; without the rotation the two would swap.
  EXPECT_EQ(At(Frame(), {0, 3}), Rgba8::From(kRed));
  EXPECT_EQ(At(Frame(), {3, 0}), Rgba8::From(kSky));

  bar.transform().SetEulerAngles({0, 0, 0});
  bar.transform().SetLocalScale({1, 4, 1});  // 8 x 4
  // Scaling makes the half height 2 instead of 0.5, so y = 1.5 is now covered.
  EXPECT_EQ(At(Frame(), {0, 1.5f}), Rgba8::From(kRed));

  bar.color = kRed.WithAlpha(0.5f);
  const Rgba8 half = At(Frame(), {0, 0});
  // Red has no green of its own, so what remains comes from the sky: 204 / 2 = 102. The tolerance
  // of 3 leaves room for rounding in the blend.
  EXPECT_NEAR(half.g, Rgba8::From(kSky).g / 2, 3) << "half of the sky's green shows through";
}

TEST_F(RenderSystemTest, PictureSpriteKeepsItsTopUp) {
  Image picture(1, 2);
  picture.Set(0, 0, Rgba8::From(kRed));   // top row
  picture.Set(0, 1, Rgba8::From(kBlue));  // bottom row
  AddCamera(kSky);
  // The second argument is pixels per unit: 1 / 0.25 = 4 wide and 2 / 0.25 = 8 high. Each picture
  // row thus covers 4 units, and the probes at y = 2 and y = -2 hit the middle of each.
  AddShape("Picture", Sprite::FromImage(picture, 0.25f), {1, 1, 1, 1}, {0, 0});  // 4 x 8 units
  const Image image = Frame();
  EXPECT_EQ(At(image, {0, 2}), Rgba8::From(kRed));
  EXPECT_EQ(At(image, {0, -2}), Rgba8::From(kBlue));
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndHonourTheirCullingMask) {
  Camera& back = AddCamera(kSky);
  Camera& front = AddCamera(kBlue);
  front.clearBackground = false;
  // The mask has one bit per layer: bit 5 lets this camera see just the shape moved to layer 5,
  // and bit 0 leaves the other shape to the back camera.
  front.cullingMask = 1u << 5;
  back.cullingMask = 1u << 0;
  back.depth = -1;
  front.depth = 1;
  AddShape("OnLayer0", Sprite::Circle(2), kRed, {-5, 0});
  AddShape("OnLayer5", Sprite::Circle(2), kGreen, {5, 0}).gameObject().SetLayer(5);
  Image image = Frame();
  EXPECT_EQ(At(image, {-5, 0}), Rgba8::From(kRed)) << "the back camera's layer";
  EXPECT_EQ(At(image, {5, 0}), Rgba8::From(kGreen)) << "the front camera's layer, over the back picture";
  EXPECT_EQ(At(image, {0, 8}), Rgba8::From(kSky)) << "the front camera did not clear";

  front.clearBackground = true;
  image = Frame();
  // The front camera's mask leaves out layer 0, so after its clear nothing draws the red ball
  // again.
  EXPECT_EQ(At(image, {-5, 0}), Rgba8::From(kBlue)) << "the front camera cleared over everything";
  back.depth = 2;
  image = Frame();
  EXPECT_EQ(At(image, {-5, 0}), Rgba8::From(kRed)) << "after swapping depths the sky camera is in front";
}

// Copies the camera's texture in two forms and then switches the camera off, so one capture is
// made. The camera it sits on must have a targetTexture, which is used without a check.
class CaptureOnce : public Component, public PostRenderListener {
 public:
  void OnPostRender(Camera& camera) override {
    captured = camera.targetTexture->ToSprite();
    pixels = camera.targetTexture->ReadPixels();
    camera.SetEnabled(false);
  }
  Sprite captured;
  Image pixels;
};

TEST_F(RenderSystemTest, CameraDrawsIntoItsRenderTextureAndAListenerReadsItBack) {
  AddCamera(kSky);
  // The main camera sees x from -10 to 10, so neither this camera's centre nor the ball at x = 20
  // can appear on the screen by way of it.
  Camera& capture = AddCamera(kGreen, 10.0f, {20, 0});  // looks elsewhere
  capture.targetTexture = std::make_shared<RenderTexture>(32, 64);
  auto& listener = capture.gameObject().AddComponent<CaptureOnce>();
  AddShape("FarBall", Sprite::Circle(1), kRed, {20, 0});

  const Image screen = Frame();
  EXPECT_EQ(At(screen, {0, 0}), Rgba8::From(kSky)) << "the capture camera did not draw on the screen";
  ASSERT_EQ(listener.pixels.width(), 32);
  ASSERT_EQ(listener.pixels.height(), 64);
  // The texture is 64 pixels high for 20 units, or 3.2 pixels per unit. The ball of radius 1 thus
  // covers about 3 pixels around the centre (16, 32), and (2, 2) is well clear of it.
  EXPECT_EQ(listener.pixels.At(16, 32), Rgba8::From(kRed)) << "the ball in the texture's centre";
  EXPECT_EQ(listener.pixels.At(2, 2), Rgba8::From(kGreen)) << "the capture camera's background";
  // The sprite is sized at 100 pixels per unit: 32 / 100 by 64 / 100.
  EXPECT_EQ(listener.captured.size(), Vec2(0.32f, 0.64f));
  EXPECT_FALSE(capture.enabled()) << "the listener ran after the camera drew";

  // A disabled camera no longer draws: the texture keeps the captured picture.
  AddShape("Cover", Sprite::Circle(5), kBlue, {20, 0});
  (void)Frame();
  // The blue cover is larger, made later and lies over the ball, so a redraw would have turned
  // this pixel blue.
  EXPECT_EQ(capture.targetTexture->ReadPixels().At(16, 32), Rgba8::From(kRed));
}

TEST_F(RenderSystemTest, ScreenDrawingCanPauseWhileCapturesGoOn) {
  Camera& main = AddCamera(kSky);
  Camera& capture = AddCamera(kGreen);
  capture.targetTexture = std::make_shared<RenderTexture>(16, 16);
  auto& listener = capture.gameObject().AddComponent<CaptureOnce>();
  auto& ball = AddShape("Ball", Sprite::Circle(3), kRed, {0, 0});
  (void)Frame();
  render_->SetScreenDrawing(false);
  main.backgroundColor = kBlue;
  ball.color = kBlue;
  const Image paused = Frame();
  // (8, 8) is a world point here, outside the ball of radius 3. In the next check it is a pixel,
  // the middle of the 16 x 16 texture, where the ball is.
  EXPECT_EQ(At(paused, {8, 8}), Rgba8::From(kSky)) << "the screen keeps its last picture";
  EXPECT_EQ(listener.pixels.At(8, 8), Rgba8::From(kRed)) << "the capture drew the first frame";

  // The request is used up by the next frame that runs. The green background set afterwards
  // therefore stays unseen, though the scene itself has changed.
  render_->DrawScreenOnce();
  EXPECT_EQ(At(Frame(), {8, 8}), Rgba8::From(kBlue)) << "one frame drawn on request";
  main.backgroundColor = kGreen;
  EXPECT_EQ(At(Frame(), {8, 8}), Rgba8::From(kBlue)) << "and only one";
}

/// Notes the depth of each camera it runs after.
class DepthLog : public Component, public PostRenderListener {
 public:
  // Needs `log` to be set before the next frame, since it is followed without a check.
  void OnPostRender(Camera& camera) override { log->push_back(camera.depth); }
  std::vector<float>* log = nullptr;
};

TEST_F(RenderSystemTest, ListenersRunCameraByCameraEvenWhileNothingIsDrawn) {
  std::vector<float> log;
  // The camera with the higher depth is made first, so the log's order can come from depth but not
  // from creation.
  Camera& front = AddCamera(kSky);
  front.depth = 5.0f;
  Camera& back = AddCamera(kGreen);
  back.depth = -1.0f;
  front.gameObject().AddComponent<DepthLog>().log = &log;
  back.gameObject().AddComponent<DepthLog>().log = &log;
  (void)Frame();
  render_->SetScreenDrawing(false);
  engine_.RunFrame(1.0f / 60.0f);
  engine_.RunFrame(1.0f / 60.0f);
  // Three frames give three pairs: the first is drawn, the other two run with screen drawing off.
  EXPECT_EQ(log, (std::vector<float>{-1, 5, -1, 5, -1, 5}));
  EXPECT_EQ(At(render_->ReadScreen(), {0, 0}), Rgba8::From(kSky)) << "the screen keeps its last picture";
}

/// Something on a camera's object that does not listen.
class Bystander : public Component {};

TEST_F(RenderSystemTest, ListenersThatComeAndGoAreHeardWhileNothingIsDrawn) {
  // Frames that draw nothing skip cameras without listeners: one added, switched off or
  // replaced later must still be heard, or stop being heard, on the very next frame.
  std::vector<float> log;
  Camera& camera = AddCamera(kSky);
  camera.depth = 1.0f;
  render_->SetScreenDrawing(false);
  // Returns how many calls two frames brought: 2 when one listener is heard in both, 0 when none
  // is.
  const auto framesHeard = [&] {
    log.clear();
    engine_.RunFrame(1.0f / 60.0f);
    engine_.RunFrame(1.0f / 60.0f);
    return log.size();
  };
  EXPECT_EQ(framesHeard(), 0u);
  // A component that listens to nothing leaves, and in its place comes one that listens.
  Destroy(camera.gameObject().AddComponent<Bystander>());
  engine_.RunFrame(1.0f / 60.0f);
  auto& first = camera.gameObject().AddComponent<DepthLog>();
  first.log = &log;
  EXPECT_EQ(framesHeard(), 2u) << "a listener in the place of another component";
  first.SetEnabled(false);
  EXPECT_EQ(framesHeard(), 0u) << "switched off";
  first.SetEnabled(true);
  Destroy(first);
  (void)framesHeard();  // it goes at the end of the frame
  camera.gameObject().AddComponent<DepthLog>().log = &log;
  EXPECT_EQ(framesHeard(), 2u) << "one gone and another added in its place";
}

TEST_F(RenderSystemTest, OverlaysDrawOverEveryCameraUntilRemoved) {
  AddCamera(kSky);
  // A radius of 20 covers the whole view, whose corners are about 14 units from the centre, and
  // the high order shows that overlays don't take part in sorting.
  AddShape("Ball", Sprite::Circle(20), kRed, {0, 0}, 1000);
  // Overlay coordinates are screen pixels from the top left, so this square covers pixel (5, 5)
  // whatever the cameras show.
  const auto id = render_->AddOverlay([](Painter& painter) { painter.FillRoundedRect({0, 0, 10, 10}, 0, kGreen); });
  EXPECT_EQ(Frame().At(5, 5), Rgba8::From(kGreen));
  render_->RemoveOverlay(id);
  EXPECT_EQ(Frame().At(5, 5), Rgba8::From(kRed));
}

TEST_F(RenderSystemTest, WithoutCamerasTheScreenIsBlack) {
  EXPECT_EQ(Frame().At(50, 100), (Rgba8{0, 0, 0, 255}));
}

// SDL's dummy video driver gives a real window object without a display.
TEST(RenderSystemSetupTest, WindowLetterboxesTheScreenAndMapsPointerPositions) {
  Engine engine;
  RenderSystem& render = InstallRender(engine, {.backend = RenderOptions::Backend::Window, .windowWidth = 740, .windowHeight = 1110});
  // Held by reference across the resize below, so the later checks also need the service to update
  // this same object.
  const Screen& screen = engine.services().Get<Screen>();
  EXPECT_EQ(screen.width, 540);
  EXPECT_EQ(screen.height, 1110);
  // At full height the screen is 540 wide in a 740 window, leaving (740 - 540) / 2 = 100 on each
  // side. Window x = 100 is therefore screen x = 0, and the window's top row is y = 1110 because
  // screen y points up.
  const Vec2 topLeft = render.WindowToScreen(100, 0);
  EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
  EXPECT_FLOAT_EQ(topLeft.y, 1110.0f);
  engine.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(render.ReadScreen().width(), 540);

  SDL_SetWindowSize(render.window(), 600, 600);  // now bars left and right
  // The new size is taken over while events are pumped. The shape stays 540 to 1110, so a height
  // of 600 gives 600 * 540 / 1110 = 291.9, rounded to 292.
  EXPECT_TRUE(render.PumpEvents(nullptr));
  EXPECT_EQ(screen.width, 292);
  EXPECT_EQ(screen.height, 600);
  engine.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(render.ReadScreen().width(), 292);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  int seen = 0;
  EXPECT_FALSE(render.PumpEvents([&seen](const SDL_Event&) { ++seen; }));
  // At least one, not exactly one: other window events may be waiting in the queue besides the
  // quit.
  EXPECT_GE(seen, 1) << "events reach the handler";
}

TEST(RenderSystemSetupTest, ImpossibleScreenSizeIsRefusedByName) {
  Engine engine;
  try {
    InstallRender(engine, {.width = 0, .height = 10});
    // FAIL records the failure and returns from the test; it does not throw, so the handler below
    // sees nothing but errors from InstallRender.
    FAIL() << "a zero-width screen must be refused";
  } catch (const RenderError& error) {
    EXPECT_NE(std::string(error.what()).find("0x10"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace engine
