#pragma once
// A UI image: a picture or a flat colour panel with rounded corners and an outline, optionally
// only partly filled (progress bars, radial timers).

#include <memory>

#include "engine/render/sprite_rasters.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class UiImage : public Graphic {
 public:
  enum class FillMethod {
    Whole,       ///< the full rectangle
    Horizontal,  ///< a strip from the left (or right) edge, fillAmount of the width
    Vertical,    ///< a strip from the bottom (or top) edge, fillAmount of the height
    Radial360,   ///< a pie sweeping from twelve o'clock, fillAmount of a full turn
  };

  std::shared_ptr<const Texture> sprite;  ///< nullptr: a plain panel in `color`
  bool preserveAspect = false;            ///< fit the picture inside the rectangle, centred
  float cornerRadius = 0.0f;              ///< canvas units; panels only
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
  float outlineWidth = 0.0f;  ///< canvas units; 0 draws no outline
  FillMethod fillMethod = FillMethod::Whole;
  float fillAmount = 1.0f;    ///< 0..1
  bool fillFromEnd = false;   ///< horizontal: from the right; vertical: from the top; radial: anticlockwise

  void Draw(const UiDrawContext& context) override;

 private:
  /// The rectangle the picture covers: the element's, or fitted to the picture's aspect.
  Rect PictureRect(const Rect& rect) const;
  void DrawRadial(const UiDrawContext& context, const Rect& rect, const Color& fill);
  /// A plain panel in `rect`: the fill, and the outline when `outlinePixels` is positive.
  void DrawPanel(Painter& painter, const Rect& rect, float radius, Color fill, float outlinePixels, Color outline);

  SpriteRasters panels_;  ///< pictures of the panel at the sizes and colours it is drawn
};

}  // namespace engine
