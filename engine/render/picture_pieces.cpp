/*
 * Splits a picture into stretches of fully opaque and partly covered pixels so that it can be
 * drawn without touching its transparent ones. Reset sets the size, then Update splices new pixels
 * into the sorted runs of the rows they touch and marks those rows' bands stale. From there two
 * paths read the runs: DrawOnto writes them straight into screen memory, while Band turns them
 * into rectangles, rebuilding a band when it is asked for and stale. Colours are stored for partly
 * covered pixels alone.
 */
#include "engine/render/picture_pieces.h"

#include <algorithm>

namespace engine {
namespace {

// A change makes just the bands it touches stale, and no rectangle crosses from one band into the
// next.
constexpr int kBandRows = 128;  ///< rows whose pieces are worked out together
/// Pixels a blended piece may take in beyond the partly covered ones it is for: about what one
/// more copy call costs, in blended pixels.
constexpr float kMostTakenIn = 256.0f;

// Strict comparisons: rectangles that merely share an edge do not overlap, so {0,0,4,1} and
// {4,0,2,1} give false.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect RowRect(int x0, int x1, int y) {
  return {static_cast<float>(x0), static_cast<float>(y), static_cast<float>(x1 - x0), 1.0f};
}

}  // namespace

void PicturePieces::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  rows_.assign(static_cast<std::size_t>(height_), {});
  rowPixels_.assign(static_cast<std::size_t>(height_), {});
  // Rounds up so a shorter last band is counted: 300 rows give 3 bands, the last holding rows 256
  // to 299.
  bands_.assign(static_cast<std::size_t>((height_ + kBandRows - 1) / kBandRows), Pieces{});
}

// The given pixels replace what was there, transparent ones included: clearing columns 4 to 5 of
// an opaque run 0..10 leaves runs 0..4 and 6..10. Parts outside the picture are cut off.
void PicturePieces::Update(int left, int top, const Image& pixels) {
  const int x0 = std::max(left, 0), x1 = std::min(left + pixels.width(), width_);
  const int y0 = std::max(top, 0), y1 = std::min(top + pixels.height(), height_);
  if (x0 >= x1) return;
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* given = pixels.data() + static_cast<std::size_t>(y - top) * pixels.pitch();
    const auto alphaAt = [&](int x) { return given[(x - left) * 4 + 3]; };
    std::vector<Run>& row = rows_[static_cast<std::size_t>(y)];
    const std::vector<std::uint32_t>& kept = rowPixels_[static_cast<std::size_t>(y)];
    spliced_.clear();
    splicedPixels_.clear();
    const auto add = [this](int from, int to, bool opaque) {
      if (to <= from) return false;
      // Joining a run to its neighbour of the same kind keeps the neighbour's firstPixel valid,
      // because the caller appends the new pixels right behind the earlier ones. The result tells
      // the caller whether there are pixels to append.
      if (!spliced_.empty() && spliced_.back().x1 == from && spliced_.back().opaque == opaque) {
        spliced_.back().x1 = to;
      } else {
        spliced_.push_back({from, to, opaque, static_cast<std::uint32_t>(splicedPixels_.size())});
      }
      return !opaque;
    };
    const auto addKept = [&](const Run& run, int from, int to) {
      if (!add(from, to, run.opaque)) return;
      const auto first = kept.begin() + run.firstPixel + (from - run.x0);
      splicedPixels_.insert(splicedPixels_.end(), first, first + (to - from));
    };
    // What the row had left of the new part, the new part, what it had right of it.
    for (const Run& run : row) addKept(run, run.x0, std::min(run.x1, x0));
    for (int x = x0; x < x1;) {
      const std::uint8_t a = alphaAt(x);
      if (a == 0) {
        ++x;
        continue;
      }
      const bool opaque = a == 255;
      const int from = x;
      while (x < x1 && alphaAt(x) != 0 && (alphaAt(x) == 255) == opaque) ++x;
      if (!add(from, x, opaque)) continue;
      for (int i = from; i < x; ++i) {
        const std::uint8_t* p = given + (i - left) * 4;
        splicedPixels_.push_back(PictureWord({p[0], p[1], p[2], p[3]}));
      }
    }
    // Must come after the new part, since add only looks at the last run and the row has to stay
    // sorted left to right. A run reaching across the whole new part gives a piece here as well as
    // on the left.
    for (const Run& run : row) addKept(run, std::max(run.x0, x1), run.x1);
    row.swap(spliced_);
    rowPixels_[static_cast<std::size_t>(y)].swap(splicedPixels_);
    bands_[static_cast<std::size_t>(y / kBandRows)].stale = true;
  }
}

// Opaque runs are filled with the one pixel value `opaque`, as their own colours are not kept.
void PicturePieces::DrawOnto(const ScreenPixels& screen, int left, int top, std::uint32_t opaque) const {
  const int firstRow = std::max(0, screen.top - top), endRow = std::min(height_, screen.bottom - top);
  const int from = screen.left - left, to = screen.right - left;  // the columns the screen takes
  for (int y = firstRow; y < endRow; ++y) {
    std::uint32_t* const out = screen.Row(y + top) + screen.left;
    const std::uint32_t* const partial = rowPixels_[static_cast<std::size_t>(y)].data();
    for (const Run& run : rows_[static_cast<std::size_t>(y)]) {
      if (run.x0 >= to) break;
      const int x0 = std::max(run.x0, from), x1 = std::min(run.x1, to);
      if (x0 >= x1) continue;
      // `out` is the screen's left edge, which is picture column `from`. With the screen starting
      // at 10 and the picture at 4, `from` is 6, and a run at column 8 lands 2 pixels in, at
      // screen column 12.
      std::uint32_t* const at = out + (x0 - from);
      if (run.opaque) {
        std::fill(at, at + (x1 - x0), opaque);
      } else {
        BlendOver(at, partial + run.firstPixel + (x0 - run.x0), x1 - x0);
      }
    }
  }
}

const PicturePieces::Pieces& PicturePieces::Band(std::size_t b) {
  Pieces& pieces = bands_[b];
  if (!pieces.stale) return pieces;
  pieces.stale = false;
  const int firstRow = static_cast<int>(b) * kBandRows, endRow = std::min(firstRow + kBandRows, height_);
  MakeOpaque(firstRow, endRow, pieces);
  MakeBlended(firstRow, endRow, pieces);
  int left = width_, right = 0, top = endRow, bottom = firstRow;
  for (int y = firstRow; y < endRow; ++y) {
    const std::vector<Run>& row = rows_[static_cast<std::size_t>(y)];
    if (row.empty()) continue;
    // Runs are sorted, so the first and last give the row's extent.
    left = std::min(left, row.front().x0);
    right = std::max(right, row.back().x1);
    top = std::min(top, y);
    bottom = y + 1;
  }
  pieces.covering = left < right ? Rect{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                                        static_cast<float>(bottom - top)}
                                 : Rect{};
  return pieces;
}

void PicturePieces::MakeOpaque(int firstRow, int endRow, Pieces& pieces) {
  // Runs that start and end where the one above does make one taller rectangle.
  pieces.opaque.clear();
  // Rectangles that reach down to the previous row, left to right; `k` walks them in step with the
  // row's runs, which have the same order.
  std::vector<Rect>& open = openOpaque_;
  std::vector<Rect>& next = nextOpaque_;
  open.clear();
  for (int y = firstRow; y < endRow; ++y) {
    next.clear();
    std::size_t k = 0;
    for (const Run& run : rows_[static_cast<std::size_t>(y)]) {
      if (!run.opaque) continue;
      const float x0 = static_cast<float>(run.x0), w = static_cast<float>(run.x1 - run.x0);
      while (k < open.size() && open[k].x < x0) pieces.opaque.push_back(open[k++]);
      if (k < open.size() && open[k].x == x0 && open[k].w == w) {
        next.push_back(open[k++]);
        next.back().h += 1.0f;
        continue;
      }
      // Same start but another width: the old rectangle ends above this row and a new one begins.
      if (k < open.size() && open[k].x == x0) pieces.opaque.push_back(open[k++]);
      next.push_back(RowRect(run.x0, run.x1, y));
    }
    pieces.opaque.insert(pieces.opaque.end(), open.begin() + static_cast<std::ptrdiff_t>(k), open.end());
    open.swap(next);
  }
  pieces.opaque.insert(pieces.opaque.end(), open.begin(), open.end());
}

void PicturePieces::MakeBlended(int firstRow, int endRow, Pieces& pieces) {
  // Row by row, each rectangle still growing takes in the partly covered stretches of the new row
  // that touch it, as long as it then holds few pixels it does not need; stretches it cannot take
  // start rectangles of their own. Growing rectangles never overlap each other or the finished
  // ones, so every partly covered pixel is blended once.
  std::vector<Rect>& done = pieces.blended;
  done.clear();
  growing_.clear();
  const auto finish = [&done](const Growing& g) { done.push_back(g.rect); };
  for (int y = firstRow; y < endRow; ++y) {
    partial_.clear();
    for (const Run& run : rows_[static_cast<std::size_t>(y)]) {
      if (!run.opaque) partial_.push_back(run);
    }
    kept_.clear();
    // Stretches and growing rectangles (both left to right) that touch form one group.
    std::size_t s = 0, g = 0;
    while (s < partial_.size() || g < growing_.size()) {
      const std::size_t firstStretch = s, firstGrowing = g;
      float right = -1.0f;  // the group's right end so far
      float stretched = 0.0f;
      const auto takeStretch = [&] {
        right = std::max(right, static_cast<float>(partial_[s].x1));
        stretched += static_cast<float>(partial_[s].x1 - partial_[s].x0);
        ++s;
      };
      const auto takeGrowing = [&] {
        right = std::max(right, growing_[g].rect.x + growing_[g].rect.w);
        ++g;
      };
      if (g == growing_.size() || (s < partial_.size() && static_cast<float>(partial_[s].x0) < growing_[g].rect.x)) {
        takeStretch();
      } else {
        takeGrowing();
      }
      for (;;) {
        // `<=` also groups pieces that only meet at an edge, and `right` grows with each one
        // taken, so a group can chain across several.
        if (s < partial_.size() && static_cast<float>(partial_[s].x0) <= right) {
          takeStretch();
        } else if (g < growing_.size() && growing_[g].rect.x <= right) {
          takeGrowing();
        } else {
          break;
        }
      }
      const auto startEach = [&] {
        for (std::size_t i = firstStretch; i < s; ++i) {
          const Run& run = partial_[i];
          kept_.push_back({RowRect(run.x0, run.x1, y), static_cast<float>(run.x1 - run.x0)});
        }
      };
      // Only a group with exactly one growing rectangle and at least one stretch can grow;
      // otherwise its rectangles end at the row above.
      if (g - firstGrowing != 1 || s == firstStretch) {
        for (std::size_t i = firstGrowing; i < g; ++i) finish(growing_[i]);
        startEach();
        continue;
      }
      const Growing& grown = growing_[firstGrowing];
      const float left = std::min(grown.rect.x, static_cast<float>(partial_[firstStretch].x0));
      const Rect wider{left, grown.rect.y, right - left, static_cast<float>(y + 1) - grown.rect.y};
      const float covered = grown.covered + stretched;
      // A 300 by 1 rectangle, fully needed, meeting a 20 pixel stretch beneath it would hold 600
      // pixels for 320 needed; 280 extra is over the limit, so it is finished instead. Widening
      // also reaches back over earlier rows, where a finished rectangle may lie, and blending
      // there twice would show.
      const bool fits = wider.w * wider.h - covered <= kMostTakenIn &&
                        std::none_of(done.begin(), done.end(), [&wider](const Rect& r) { return Overlaps(r, wider); });
      if (fits) {
        kept_.push_back({wider, covered});
      } else {
        finish(grown);
        startEach();
      }
    }
    // What was kept reaches down to this row and is in left to right order, as the next row's
    // grouping needs.
    growing_.swap(kept_);
  }
  for (const Growing& g : growing_) finish(g);
}

}  // namespace engine
