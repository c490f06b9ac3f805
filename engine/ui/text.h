#pragma once
// A UI text: one or more lines of DejaVu Sans in the element's rectangle.
//
// The words are rendered once into a texture and drawn from it every frame; the texture is made
// again only when the text, its size on screen, boldness, colours or wrapping width change.

#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
 public:
  enum class Anchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
  };

  std::string text;        ///< UTF-8; '\n' starts a new line
  float fontSize = 48.0f;  ///< canvas units (line height at the reference resolution)
  bool bold = true;
  Anchor alignment = Anchor::MiddleCenter;
  bool wrap = true;        ///< break lines at the rectangle's width
  bool shrinkToFit = false;  ///< one line, drawn smaller when too wide for the rectangle (a counter's number)
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
  float outlineWidth = 0.0f;  ///< canvas units; 0 draws no outline

  void Draw(const UiDrawContext& context) override;

  /// The rendered picture for the last draw (nullptr before it or for an empty text).
  const Texture* texture() const { return texture_.get(); }

 private:
  struct Look {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    Color color, outlineColor;
    int outlinePixels = 0;
    int wrapWidth = 0;  ///< pixels; 0 does not wrap
    bool operator==(const Look&) const = default;
  };

  /// The largest pixel size up to `look.pixelSize` at which `look`'s one line is at most `width` wide.
  int FittedPixelSize(const Look& look, int width);

  /// Renders `look` into pixels; an empty image when there is nothing to draw.
  Image Render(const Look& look) const;
  Look LookFor(const UiDrawContext& context);

  /// A fitted size, kept until the words, their size or the width change (measuring takes a font).
  struct Fit {
    Look look;
    int width = 0;
    int pixelSize = 0;
  };
  std::optional<Fit> fit_;
  std::optional<Look> rendered_;  ///< what `texture_` shows
  std::unique_ptr<Texture> texture_;
};

}  // namespace engine
