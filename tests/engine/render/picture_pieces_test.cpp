// A picture copied as filled opaque rectangles plus blended pieces must come out as the picture:
// each opaque pixel filled, each partly covered pixel blended exactly once (twice would darken
// it), nothing filled that is not opaque. Also after parts of it were given anew, and also when
// the pieces write the picture straight into screen memory.

#include "engine/render/picture_pieces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

/// A soft-edged disc: opaque inside, its edge pixels partly covered.
Image Disc(int width, int height, Vec2 centre, float radius) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = glm::distance(Vec2(x + 0.5f, y + 0.5f), centre);
      const float coverage = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
      image.Set(x, y, {10, 20, 30, static_cast<std::uint8_t>(std::lround(coverage * 255.0f))});
    }
  }
  return image;
}

/// Any mix of empty, partly covered and opaque pixels.
Image Speckled(int width, int height) {
  Image image(width, height);
  unsigned state = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      state = state * 1103515245u + 12345u;
      const unsigned pick = (state >> 16) % 4;
      image.Set(x, y, {10, 20, 30, static_cast<std::uint8_t>(pick == 0 ? 0 : pick == 1 ? 255 : 40 * pick)});
    }
  }
  return image;
}

/// A zigzag of thick soft-edged strokes, as a drawn line is.
Image Zigzag(int width, int height) {
  Image image(width, height);
  const auto coverageAt = [](Vec2 p, Vec2 a, Vec2 b, float half) {
    const Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return std::clamp(half + 0.5f - glm::distance(p, a + t * ab), 0.0f, 1.0f);
  };
  const std::vector<Vec2> corners = {{8, 8}, {width - 8.0f, 12}, {width - 10.0f, 50}, {10, 45}, {40, height - 8.0f}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float coverage = 0.0f;
      for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        coverage = std::max(coverage, coverageAt(Vec2(x + 0.5f, y + 0.5f), corners[i], corners[i + 1], 5.2f));
      }
      image.Set(x, y, {10, 20, 30, static_cast<std::uint8_t>(std::lround(coverage * 255.0f))});
    }
  }
  return image;
}

/// Counts, per pixel, the rectangles that hold it; fails on one reaching out of the picture.
std::vector<int> Coverage(const Image& picture, const std::function<void(const std::function<void(const Rect&)>&)>& each) {
  std::vector<int> count(static_cast<std::size_t>(picture.width() * picture.height()), 0);
  each([&](const Rect& r) {
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= picture.width() && r.y + r.h <= picture.height() && r.w > 0 && r.h > 0)
        << "piece " << r.x << "," << r.y << " " << r.w << "x" << r.h << " outside the picture";
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
        if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height()) ++count[static_cast<std::size_t>(y * picture.width() + x)];
      }
    }
  });
  return count;
}

/// Screen words that differ from pixel to pixel, as a scene under a picture does.
std::vector<std::uint32_t> Backdrop(int width, int height) {
  std::vector<std::uint32_t> words(static_cast<std::size_t>(width * height));
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0x00FFFFFFu;
  return words;
}

/// The picture written onto a screen larger than it with DrawOnto at (`left`, `top`), whose
/// clip cuts `cut` pixels off each side, against the same done pixel by pixel.
void ExpectDrawnOnto(const PicturePieces& pieces, const Image& picture, int left, int top, int cut) {
  const int width = picture.width() + 20, height = picture.height() + 20;
  std::vector<std::uint32_t> drawn = Backdrop(width, height), expected = drawn;
  const std::uint32_t opaque = 0x00123456u;
  const ScreenPixels screen{drawn.data(), static_cast<std::size_t>(width), cut, cut, width - cut, height - cut};
  pieces.DrawOnto(screen, left, top, opaque);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const int sx = left + x, sy = top + y;
      if (sx < cut || sy < cut || sx >= width - cut || sy >= height - cut) continue;
      std::uint32_t& at = expected[static_cast<std::size_t>(sy * width + sx)];
      const std::uint32_t word = PictureWord(picture.At(x, y));
      if (picture.At(x, y).a == 255) {
        at = opaque;
      } else {
        BlendOver(&at, &word, 1);
      }
    }
  }
  int wrong = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i] != expected[i] && wrong++ < 5) {
      ADD_FAILURE() << "screen pixel " << i % width << "," << i / width << " is " << std::hex << drawn[i] << ", not "
                    << expected[i];
    }
  }
  EXPECT_EQ(wrong, 0) << "drawn at " << left << "," << top << " within a clip " << cut << " pixels in";
}

void ExpectPiecesCopy(PicturePieces& pieces, const Image& picture) {
  const std::vector<int> filled = Coverage(picture, [&](const auto& visit) { pieces.ForEachOpaque(visit); });
  const std::vector<int> blended = Coverage(picture, [&](const auto& visit) { pieces.ForEachBlended(visit); });
  const std::vector<int> covering = Coverage(picture, [&](const auto& visit) { pieces.ForEachCovering(visit); });
  int wrong = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const std::size_t i = static_cast<std::size_t>(y * picture.width() + x);
      const std::uint8_t a = picture.At(x, y).a;
      const bool ok = (a == 255 ? filled[i] == 1 : filled[i] == 0) && (a == 0 || a == 255 || blended[i] == 1) &&
                      (a == 0 || covering[i] == 1);
      if (!ok && wrong++ < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " of alpha " << int(a) << ": filled " << filled[i] << " times, blended "
                      << blended[i] << ", covered " << covering[i];
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  ExpectDrawnOnto(pieces, picture, 10, 10, 0);
  ExpectDrawnOnto(pieces, picture, -7, 25, 12);  // hanging off the screen's left, cut by the clip
}

struct PictureCase {
  const char* name;
  std::function<Image()> make;
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PicturePiecesTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PicturePiecesTest, CopyEachPixelTheWayItNeeds) {
  const Image picture = GetParam().make();
  PicturePieces pieces;
  pieces.Reset(picture.width(), picture.height());
  pieces.Update(0, 0, picture);
  ExpectPiecesCopy(pieces, picture);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PicturePiecesTest,
    ::testing::Values(PictureCase{"Empty", [] { return Image(40, 40); }},
                      PictureCase{"AllOpaque", [] { return Image(40, 70, {1, 2, 3, 255}); }},
                      PictureCase{"SoftDiscAcrossBands", [] { return Disc(90, 200, {45, 128}, 38.0f); }},
                      PictureCase{"ThickZigzag", [] { return Zigzag(200, 100); }},
                      PictureCase{"Speckled", [] { return Speckled(70, 70); }}),
    [](const auto& info) { return std::string(info.param.name); });

/// `part` laid over `picture` with its top-left corner at (`left`, `top`), cut to the picture.
Image Overlaid(Image picture, const Image& part, int left, int top) {
  for (int y = 0; y < part.height(); ++y) {
    for (int x = 0; x < part.width(); ++x) {
      const int px = left + x, py = top + y;
      if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height()) picture.Set(px, py, part.At(x, y));
    }
  }
  return picture;
}

TEST(PicturePiecesUpdateTest, PixelsGivenAnewReplaceWhatTheirPartHad) {
  // A disc, then parts of it given again: one cutting through its runs, one hanging off the
  // picture's corner, one emptying a stretch, one giving back pixels to a band already worked out.
  Image picture = Disc(120, 200, {60, 128}, 40.0f);  // across two bands of rows
  PicturePieces pieces;
  pieces.Reset(picture.width(), picture.height());
  pieces.Update(0, 0, picture);
  ExpectPiecesCopy(pieces, picture);
  struct Part {
    int left, top;
    Image pixels;
  };
  const Part parts[] = {{30, 100, Speckled(25, 40)},
                        {100, -10, Disc(40, 40, {20, 20}, 15.0f)},
                        {40, 123, Image(50, 10)},
                        {45, 118, Disc(30, 30, {15, 15}, 12.0f)}};
  for (const Part& part : parts) {
    pieces.Update(part.left, part.top, part.pixels);
    picture = Overlaid(picture, part.pixels, part.left, part.top);
    SCOPED_TRACE("after the part at " + std::to_string(part.left) + "," + std::to_string(part.top));
    ExpectPiecesCopy(pieces, picture);
  }
  pieces.Reset(picture.width(), picture.height());
  ExpectPiecesCopy(pieces, Image(picture.width(), picture.height()));
}

}  // namespace
}  // namespace engine
