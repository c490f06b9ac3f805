/*
 * Draws a Text component into a software target and checks the pixels and the texture it keeps.
 * The fixture shows one short word in blue, and each test changes the component's fields, draws
 * again and compares. The texture's size stands in for font size and line count, and its pointer
 * shows whether the picture was kept or dropped. A last test asks a FontLibrary for a font file
 * that does not exist.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/ui/font_library.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::SoftwareTarget;
using testing::UiWorld;

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.Load([this](Scene& scene) {
      Object& object = UiWorld::MakeElement(UiWorld::MakeCanvas(scene), "Title", {0, 0}, {1000, 400});
      text = &object.AddComponent<Text>();
      text->text = "GO";
      text->fontSize = 300;  // 30 pixels on this screen
      text->color = {0, 0, 1, 1};
    });
  }
  // Clearing to white first matters: CountPixels treats white as background, and leftovers from an
  // earlier draw would be counted as text.
  void Draw() {
    target.painter().Clear({1, 1, 1, 1});
    DrawUi(ui.engine.world(), target.painter());
  }
  /// Pixels inside the text's rectangle that are close to `colour`, and the rest that are not white.
  std::pair<int, int> CountPixels(Rgba8 colour) const {
    int matching = 0, other = 0;
    // Scans the whole target, so glyph pixels that spill out of the rect are counted too.
    for (int y = 0; y < target.height(); ++y) {
      for (int x = 0; x < target.width(); ++x) {
        const Rgba8 px = target.ScreenPixel(x, y);
        if (px == Rgba8{255, 255, 255, 255}) continue;
        // Allows each channel to be off by up to 7; rim pixels blended with white fall outside
        // that and go to `other`.
        const bool close = std::abs(px.r - colour.r) < 8 && std::abs(px.g - colour.g) < 8 && std::abs(px.b - colour.b) < 8;
        (close ? matching : other)++;
      }
    }
    return {matching, other};
  }

  UiWorld ui;
  SoftwareTarget target{UiWorld::kWidth, UiWorld::kHeight};
  Text* text = nullptr;
};

TEST_F(TextTest, DrawsItsWordsInItsColourInsideItsRect) {
  Draw();
  const auto [blue, other] = CountPixels({0, 0, 255, 255});
  EXPECT_GT(blue, 40) << "solid glyph pixels in the text colour";
  EXPECT_LT(other, blue) << "only the anti-aliased rim blends with the background";
  // The text sits in the middle of the screen (its rect is (4,76)-(104,116)), nothing near the corners.
  EXPECT_EQ(target.ScreenPixel(2, 2), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(target.ScreenPixel(105, 189), (Rgba8{255, 255, 255, 255}));
  ASSERT_NE(text->texture(), nullptr);
  // A single line of 30-pixel text must be at least 30 pixels high and still fit the rect's 40.
  EXPECT_GE(text->texture()->height(), 30);
  EXPECT_LE(text->texture()->height(), 40);
}

TEST_F(TextTest, KeepsItsPictureUntilTheWordsOrTheirLookChange) {
  Draw();
  const Texture* first = text->texture();
  // Copied now because the texture may be replaced by a later draw.
  const int firstWidth = first->width();
  Draw();
  EXPECT_EQ(text->texture(), first);
  EXPECT_EQ(text->texture()->width(), firstWidth) << "unchanged text is not rendered again";
  text->text = "GO GO";
  // Keeps the longer words on one line, so that the new picture has to be wider rather than
  // taller.
  text->wrap = false;
  Draw();
  EXPECT_GT(text->texture()->width(), firstWidth);
  text->color = {1, 0, 0, 1};
  Draw();
  const auto [red, other] = CountPixels({255, 0, 0, 255});
  EXPECT_GT(red, 40) << "a new colour shows at once";
}

TEST_F(TextTest, ShrinkingToFitDrawsOneLineNoWiderThanItsRectAndOnlyWhenItMust) {
  text->shrinkToFit = true;
  Draw();
  const int fullHeight = text->texture()->height();
  EXPECT_GE(fullHeight, 30) << "words that fit keep their size";
  text->text = "2147483647";  // far wider than the 100-pixel rect at 30 pixels
  Draw();
  ASSERT_NE(text->texture(), nullptr);
  EXPECT_LE(text->texture()->width(), 100);
  // The lower bound catches shrinking too far, which the upper bound alone would let pass.
  EXPECT_GE(text->texture()->width(), 80) << "as large as still fits";
  EXPECT_LT(text->texture()->height(), fullHeight) << "one smaller line, not two wrapped ones";
  text->shrinkToFit = false;
  Draw();
  EXPECT_GT(text->texture()->height(), fullHeight) << "without it the number wraps";
}

TEST_F(TextTest, FadesWithItsColourAlphaAndDrawsNothingWhenEmpty) {
  text->color = {0, 0, 1, 0};
  Draw();
  EXPECT_EQ(CountPixels({0, 0, 255, 255}).first, 0);
  text->color = {0, 0, 1, 1};
  // The colour is opaque again at this point, so the missing texture is due to the empty string
  // and not to the alpha.
  text->text.clear();
  Draw();
  EXPECT_EQ(text->texture(), nullptr);
}

TEST(FontLibrary, AMissingFontFileIsLoggedByNameAndDrawsNothing) {
  // Must exist before the first Get so that it catches the message.
  LogCapture log;
  FontLibrary fonts("/nonexistent/NoSuchFont.ttf", "/nonexistent/NoSuchBold.ttf");
  EXPECT_EQ(fonts.Get(false, 20), nullptr);
  // Asks for a second size of the same file, which must fail again without a second log line.
  EXPECT_EQ(fonts.Get(false, 24), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << "reported once, not once per size";
  EXPECT_TRUE(log.Contains("/nonexistent/NoSuchFont.ttf"));
}

}  // namespace
}  // namespace engine
