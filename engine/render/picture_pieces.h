#pragma once
// How to copy a picture that is mostly empty room, opaque middles and a thin anti-aliased edge
// (a drawn line) onto the screen for little more than its edge costs. Its fully opaque pixels
// are one colour here, so they are filled as plain rectangles; only the partly covered pixels
// need blending, in as few rectangles as pays: each copy call costs about as much as blending
// a hundred or so pixels, so a piece may take in some opaque or empty pixels to save a call.
//
// The pieces are kept per band of rows and worked out again only for the bands whose pixels
// were given anew, so a picture that changes in one place costs the same however large it is.
//
// The partly covered pixels themselves are kept too, row by row, so that on a screen in memory
// the picture is written in one pass, with no copy calls and no reads of the picture.

#include <cstddef>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/screen_pixels.h"

namespace engine {

class PicturePieces {
 public:
  /// Forgets everything: a transparent picture of `width` x `height` pixels.
  void Reset(int width, int height);
  /// Takes the pixels of the part of the picture whose top-left corner is (`left`, `top`) anew
  /// from `pixels` (that part's own image); what lies outside the picture is ignored.
  void Update(int left, int top, const Image& pixels);

  /// Writes the picture onto `screen` with its top-left corner at (`left`, `top`): its opaque
  /// pixels as `opaque`, its partly covered ones blended over the screen, its empty room not at
  /// all; the same bytes as filling ForEachOpaque's rectangles and copying ForEachBlended's.
  void DrawOnto(const ScreenPixels& screen, int left, int top, std::uint32_t opaque) const;

  /// Calls `visit` with each band's rectangles of fully opaque pixels (none other).
  template <class Visit>
  void ForEachOpaque(Visit&& visit) {
    for (std::size_t b = 0; b < bands_.size(); ++b) {
      for (const Rect& r : Band(b).opaque) visit(r);
    }
  }
  /// Calls `visit` with rectangles that hold every partly covered pixel exactly once (and may
  /// hold opaque and empty ones too): blended over the opaque rectangles, they finish the picture.
  template <class Visit>
  void ForEachBlended(Visit&& visit) {
    for (std::size_t b = 0; b < bands_.size(); ++b) {
      for (const Rect& r : Band(b).blended) visit(r);
    }
  }
  /// Calls `visit` with rectangles that hold every pixel that is not empty exactly once: the
  /// pieces of a copy that blends everything (a translucent one).
  template <class Visit>
  void ForEachCovering(Visit&& visit) {
    for (std::size_t b = 0; b < bands_.size(); ++b) {
      const Rect& r = Band(b).covering;
      if (r.w > 0.0f) visit(r);
    }
  }

 private:
  /// A stretch of one row whose pixels are all opaque, or all partly covered.
  struct Run {
    int x0, x1;  ///< first column and one past the last
    bool opaque;
    std::uint32_t firstPixel = 0;  ///< partly covered: where its pixels start in its row's
  };
  struct Pieces {
    bool stale = false;  ///< its rows changed since these were worked out
    std::vector<Rect> opaque, blended;
    Rect covering;  ///< zero size when the band is empty
  };

  /// Band `b`'s pieces, worked out first if its rows changed.
  const Pieces& Band(std::size_t b);
  void MakeOpaque(int firstRow, int endRow, Pieces& pieces);
  void MakeBlended(int firstRow, int endRow, Pieces& pieces);

  int width_ = 0, height_ = 0;
  std::vector<std::vector<Run>> rows_;  ///< per row, its runs from left to right
  /// Per row, the picture words of its partly covered runs, one after the other.
  std::vector<std::vector<std::uint32_t>> rowPixels_;
  std::vector<Pieces> bands_;
  // Scratch, kept to save making it anew.
  std::vector<Run> spliced_;
  std::vector<std::uint32_t> splicedPixels_;
  std::vector<Rect> openOpaque_, nextOpaque_;
  struct Growing {
    Rect rect;
    float covered = 0.0f;  ///< partly covered pixels inside it
  };
  std::vector<Growing> growing_, kept_;
  std::vector<Run> partial_;
};

}  // namespace engine
