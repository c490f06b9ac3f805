#include "engine/render/sprite_rasters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/painter.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

constexpr std::size_t kLooksKept = 4;        ///< a sprite shown by a few renderers or cameras at once
constexpr long long kMaxPicturePixels = 4L << 20;  ///< bigger shapes are filled directly

}  // namespace

SpriteRasters::SpriteRasters() = default;
SpriteRasters::~SpriteRasters() = default;

bool SpriteRasters::Draw(Painter& painter, const Look& look, const Affine2& toTarget, Vec2 boundsMin, Vec2 boundsMax,
                         const std::function<void(Painter&, const Affine2&)>& paint) {
  // A translucent shape shows its fill through its outline's inner half; a picture of the two
  // (blended into each other before being blended over the screen) would not.
  if (look.outlineWidth > 0.0f && look.tint.a < 1.0f) return false;
  auto found = std::find_if(entries_.begin(), entries_.end(), [&look](const Entry& e) { return e.look == look; });
  if (found == entries_.end()) {
    if (entries_.size() == kLooksKept) entries_.erase(entries_.begin());
    entries_.push_back({look, nullptr});
    return false;
  }
  std::rotate(found, found + 1, entries_.end());  // most recent last
  Entry& entry = entries_.back();
  const int originX = static_cast<int>(std::lround(toTarget.origin.x));
  const int originY = static_cast<int>(std::lround(toTarget.origin.y));
  if (!entry.picture) {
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
    Affine2 inPicture = toTarget;
    inPicture.origin = Vec2(static_cast<float>(-entry.left), static_cast<float>(-entry.top));
    // Cleared to the colour of the shape's outermost edge, fully transparent: the edge's partly
    // covered pixels then keep that colour with their coverage as opacity, as a copy needs.
    const Color edge = look.outlineWidth > 0.0f ? look.outlineColor : look.tint;
    const bool drawn = painter.DrawInto(*picture, [&] {
      painter.Clear(edge.WithAlpha(0.0f));
      paint(painter, inPicture);
    });
    if (!drawn) return false;
    entry.picture = std::move(picture);
  }
  const Rect whole{0.0f, 0.0f, static_cast<float>(entry.picture->width()), static_cast<float>(entry.picture->height())};
  painter.DrawRenderTexture(*entry.picture, whole, originX + entry.left, originY + entry.top);
  return true;
}

}  // namespace engine
