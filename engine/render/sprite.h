#pragma once
// A picture to show on a SpriteRenderer or a UI image: a flat vector shape (polygon, circle,
// rounded rectangle) or an image. Local units are world units for a sprite renderer, y up, the
// shape placed around the origin. Sprites are cheap to copy: copies share one picture.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/affine.h"
#include "engine/render/image.h"
#include "engine/render/sprite_rasters.h"

namespace engine {

class Painter;
class Texture;
struct Rect;

class Sprite {
 public:
  enum class Kind { None, Polygon, Circle, RoundedRect, Picture };

  /// No picture: draws nothing.
  Sprite() = default;
  /// A filled outline in local units (any simple polygon, concave allowed).
  static Sprite Polygon(std::vector<Vec2> points);
  /// A disc of `radius` centred on the origin.
  static Sprite Circle(float radius);
  /// A `size` rectangle centred on the origin with corners rounded by `cornerRadius`.
  static Sprite RoundedRect(Vec2 size, float cornerRadius);
  /// An image `pixelsPerUnit` pixels to a local unit, `pivot` (0..1 from the bottom-left) at the origin.
  static Sprite FromImage(Image image, float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f});
  static Sprite FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f});

  Kind kind() const { return data_ ? data_->kind : Kind::None; }
  explicit operator bool() const { return data_ != nullptr; }
  /// The same picture (not merely an equal one).
  bool operator==(const Sprite& other) const { return data_ == other.data_; }

  /// Bottom-left and top-right corners of the picture in local units.
  Vec2 boundsMin() const { return data_ ? data_->boundsMin : Vec2(0.0f); }
  Vec2 boundsMax() const { return data_ ? data_->boundsMax : Vec2(0.0f); }
  Vec2 size() const { return boundsMax() - boundsMin(); }
  /// The picture's texture (Picture sprites only, else nullptr).
  const std::shared_ptr<Texture>& texture() const;
  /// The outline of a vector shape in local units (empty for pictures), fine enough for
  /// `pixelsPerUnit` target pixels per local unit.
  std::vector<Vec2> Outline(float pixelsPerUnit = 100.0f) const;

  /// Draws the sprite through `toTarget` (local units to target pixels), multiplied by `tint`.
  /// A positive `outlineWidth` (target pixels) strokes the shape's edge in `outlineColor`.
  void Draw(Painter& painter, const Affine2& toTarget, Color tint, float outlineWidth = 0.0f,
            Color outlineColor = {0, 0, 0, 1}) const;
  /// Draws the sprite's bounds stretched over `rect` (target pixels), as a UI image does.
  void DrawInRect(Painter& painter, const Rect& rect, Color tint) const;

  std::string name;  ///< for logs and tools

 private:
  struct Data {
    Kind kind = Kind::None;
    std::vector<Vec2> points;  ///< Polygon
    Vec2 size{0.0f};           ///< RoundedRect
    float radius = 0.0f;       ///< Circle radius, RoundedRect corner radius
    std::shared_ptr<Texture> texture;  ///< Picture
    Vec2 boundsMin{0.0f}, boundsMax{0.0f};
    mutable SpriteRasters rasters;     ///< pictures of the ways it is drawn
  };
  explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  std::shared_ptr<const Data> data_;
};

}  // namespace engine
