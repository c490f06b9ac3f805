// Blending a picture into screen memory ourselves must give the bytes SDL's own copy gives, for
// every alpha over every screen value, or a line drawn that way would not look the same.

#include "engine/render/screen_pixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

constexpr int kSide = 256;  ///< one column per alpha

/// A picture's words for one pass: column x has alpha x; the colour channels come from `pass`
/// and the row.
struct PictureCase {
  const char* name;
  int passes;
  std::function<std::uint32_t(int pass, int row)> colour;  ///< 0x00RRGGBB
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class BlendOverTest : public ::testing::TestWithParam<PictureCase> {
 protected:
  BlendOverTest() : render_(InstallRender(engine_, {.width = kSide, .height = kSide})) {}

  Engine engine_;
  RenderSystem& render_;
};

TEST_P(BlendOverTest, GivesTheBytesOfSdlsBlendedCopy) {
  const PictureCase& c = GetParam();
  Painter& painter = render_.painter();
  RenderTexture picture(kSide, kSide);
  SDL_Texture* texture = picture.Target(render_.device());
  ASSERT_NE(texture, nullptr);
  std::vector<std::uint32_t> words(kSide * kSide), expected(kSide * kSide);
  int wrong = 0;
  for (int pass = 0; pass < c.passes && wrong == 0; ++pass) {
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) words[y * kSide + x] = static_cast<std::uint32_t>(x) << 24 | c.colour(pass, y);
    }
    ASSERT_EQ(SDL_UpdateTexture(texture, nullptr, words.data(), kSide * 4), 0) << SDL_GetError();
    const std::optional<ScreenPixels> screen = painter.WritableScreen();
    ASSERT_TRUE(screen);
    // Under each row every screen value, in each channel differently, and a top byte SDL keeps.
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const auto v = static_cast<std::uint32_t>((x + 3 * y + pass) & 255);
        screen->Row(y)[x] = 0xA5000000u | v << 16 | (255 - v) << 8 | (v ^ 0x5Au);
      }
    }
    // Ours in stretches of every length up to nine, so that any four-at-a-time part and the
    // pixels left over both meet every alpha.
    for (int y = 0; y < kSide; ++y) {
      std::uint32_t* row = expected.data() + y * kSide;
      std::copy(screen->Row(y), screen->Row(y) + kSide, row);
      for (int x = 0, length = 1 + y % 9; x < kSide; x += length, length = length % 9 + 1) {
        BlendOver(row + x, words.data() + y * kSide + x, std::min(length, kSide - x));
      }
    }
    painter.DrawRenderTexture(picture, {0, 0, kSide, kSide}, 0, 0);
    const std::optional<ScreenPixels> after = painter.WritableScreen();
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const std::uint32_t sdl = after->Row(y)[x], ours = expected[y * kSide + x];
        if (sdl != ours && wrong++ < 5) {
          ADD_FAILURE() << "pass " << pass << ", alpha " << x << ", row " << y << ": SDL wrote " << std::hex << sdl
                        << ", ours " << ours;
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BlendOverTest,
    ::testing::Values(
        // Every picture value in every channel over every screen value, at every alpha.
        PictureCase{"EveryChannelValue", kSide,
                    [](int pass, int) {
                      const auto v = static_cast<std::uint32_t>(pass);
                      return v << 16 | (v ^ 0x33u) << 8 | (255 - v);
                    }},
        // A line's own edge: one colour, at every alpha, over every screen value.
        PictureCase{"OneColour", 1, [](int, int) { return 0x1A3366u; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
