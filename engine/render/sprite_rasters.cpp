#include "engine/render/sprite_rasters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/opaque_area.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

constexpr std::size_t kLooksKept = 4;        ///< a sprite shown by a few renderers or cameras at once
constexpr long long kMaxPicturePixels = 4L << 20;  ///< bigger shapes are filled directly
// Below this many pixels a separate unblended copy of the opaque middle saves less than the
// extra copies cost.
constexpr float kSmallestCore = 64.0f * 64.0f;

}  // namespace

SpriteRasters::SpriteRasters() = default;
SpriteRasters::~SpriteRasters() = default;

bool SpriteRasters::Draw(Painter& painter, const Look& look, const Affine2& toTarget, Vec2 boundsMin, Vec2 boundsMax,
                         const Paint& paint) {
  // A translucent shape shows its fill through its outline's inner half; a picture of the two
  // (blended into each other before being blended over the screen) would not.
  if (look.outlineWidth > 0.0f && look.tint.a < 1.0f) return false;
  auto found = std::find_if(entries_.begin(), entries_.end(), [&look](const Entry& e) { return e.look == look; });
  if (found == entries_.end()) {
    if (entries_.size() == kLooksKept) entries_.erase(entries_.begin());
    entries_.emplace_back().look = look;
    return false;
  }
  std::rotate(found, found + 1, entries_.end());  // most recent last
  Entry& entry = entries_.back();
  if (!entry.picture && !MakePicture(painter, entry, toTarget, boundsMin, boundsMax, paint)) return false;
  const int originX = static_cast<int>(std::lround(toTarget.origin.x - entry.offset.x));
  const int originY = static_cast<int>(std::lround(toTarget.origin.y - entry.offset.y));
  CopyPicture(painter, entry, originX + entry.left, originY + entry.top);
  return true;
}

bool SpriteRasters::MakePicture(Painter& painter, Entry& entry, const Affine2& toTarget, Vec2 boundsMin,
                                Vec2 boundsMax, const Paint& paint) {
  const Look& look = entry.look;
  // The shape's pixel bounds around its origin, with room for the outline's mitres and the
  // anti-aliased edge.
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Vec2 corner : {boundsMin, boundsMax, Vec2(boundsMin.x, boundsMax.y), Vec2(boundsMax.x, boundsMin.y)}) {
    const Vec2 p = look.xAxis * corner.x + look.yAxis * corner.y;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const float margin = look.outlineWidth + 2.0f;
  entry.left = static_cast<int>(std::floor(lo.x - margin));
  entry.top = static_cast<int>(std::floor(lo.y - margin));
  const int width = static_cast<int>(std::ceil(hi.x + margin)) - entry.left;
  const int height = static_cast<int>(std::ceil(hi.y + margin)) - entry.top;
  if (!std::isfinite(lo.x) || static_cast<long long>(width) * height > kMaxPicturePixels) return false;
  auto picture = std::make_unique<RenderTexture>(width, height);
  entry.offset = toTarget.origin - glm::round(toTarget.origin);
  Affine2 inPicture = toTarget;
  inPicture.origin = Vec2(static_cast<float>(-entry.left), static_cast<float>(-entry.top)) + entry.offset;
  // Cleared to the colour of the shape's outermost edge, fully transparent: the edge's partly
  // covered pixels then keep that colour with their coverage as opacity, as a copy needs.
  const Color edge = look.outlineWidth > 0.0f ? look.outlineColor : look.tint;
  const bool drawn = painter.DrawInto(*picture, [&] {
    painter.Clear(edge.WithAlpha(0.0f));
    paint(painter, inPicture, Blend::Replace);
  });
  if (!drawn) return false;
  entry.core = {};
  entry.corePicture.reset();
  if (static_cast<float>(width * height) >= kSmallestCore) {
    const Rect core = LargestOpaqueRect(picture->ReadPixels());
    auto corePicture = std::make_unique<RenderTexture>(static_cast<int>(core.w), static_cast<int>(core.h),
                                                       RenderTexture::Pixels::Opaque);
    if (core.w * core.h >= kSmallestCore &&
        painter.DrawInto(*corePicture, [&] { painter.DrawRenderTexture(*picture, core, 0, 0, 1.0f, Blend::Replace); })) {
      entry.core = core;
      entry.corePicture = std::move(corePicture);
    }
  }
  entry.picture = std::move(picture);
  return true;
}

void SpriteRasters::CopyPicture(Painter& painter, Entry& entry, int left, int top) {
  RenderTexture& picture = *entry.picture;
  const float width = static_cast<float>(picture.width()), height = static_cast<float>(picture.height());
  const Rect& core = entry.core;
  if (!entry.corePicture) {
    painter.DrawRenderTexture(picture, {0.0f, 0.0f, width, height}, left, top);
    return;
  }
  painter.DrawRenderTexture(*entry.corePicture, {0.0f, 0.0f, core.w, core.h}, left + static_cast<int>(core.x),
                            top + static_cast<int>(core.y));
  // The rest around it, blended: the rows above and below, then the ends of the core's rows.
  const float below = core.y + core.h, right = core.x + core.w;
  const Rect around[] = {{0.0f, 0.0f, width, core.y},
                         {0.0f, below, width, height - below},
                         {0.0f, core.y, core.x, core.h},
                         {right, core.y, width - right, core.h}};
  for (const Rect& part : around) {
    if (part.w > 0.0f && part.h > 0.0f) {
      painter.DrawRenderTexture(picture, part, left + static_cast<int>(part.x), top + static_cast<int>(part.y));
    }
  }
}

}  // namespace engine
