/*
 * Turns the text settings into a picture and draws it aligned in the element's box. Each Draw
 * builds a Look in screen pixels and renders again only when it differs from the last one. The
 * text's opacity stays out of the Look and is applied as tint, so a fade needs no new picture.
 * Fitting keeps its own result, because it may have to measure the line at several sizes.
 */
#include "engine/ui/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/font_library.h"
#include "engine/ui/turned_drawing.h"
#include "engine/ui/ui_turn.h"

namespace engine {
namespace {

SDL_Color ToSdl(const Color& color) {
  const Rgba8 px = Rgba8::From(color.WithAlpha(1.0f));  // opacity is applied when drawing
  return {px.r, px.g, px.b, 255};
}

int Column(Text::Anchor anchor) { return static_cast<int>(anchor) % 3; }  ///< 0 left, 1 centre, 2 right
int Row(Text::Anchor anchor) { return static_cast<int>(anchor) / 3; }     ///< 0 top, 1 middle, 2 bottom

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

}  // namespace

int Text::FittedPixelSize(const Look& look, int width) {
  // The key is the look at its full size, before LookFor stores the fitted one, so a repeated draw
  // with the same input matches.
  if (fit_ && fit_->look == look && fit_->width == width) return fit_->pixelSize;
  int size = look.pixelSize;
  auto* fonts = services().Find<FontLibrary>();
  const auto lineWidth = [&](int pixelSize) {
    TTF_Font* font = fonts ? fonts->Get(look.bold, pixelSize) : nullptr;
    int w = 0, h = 0;
    // A line that cannot be measured counts as 0 wide, which ends the search at the size reached
    // so far.
    if (!font || TTF_SizeUTF8(font, look.text.c_str(), &w, &h) != 0) return 0;
    return w + 2 * look.outlinePixels;
  };
  if (const int full = lineWidth(size); full > width && width > 0) {
    size = std::max(1, size * width / full);  // glyphs scale with the size, near enough; then exact
    while (size > 1 && lineWidth(size) > width) --size;
  }
  fit_ = Fit{look, width, size};
  return size;
}

Text::Look Text::LookFor(const UiDrawContext& context) {
  Look look;
  look.text = text;
  look.pixelSize = static_cast<int>(std::lround(fontSize * context.pixelsPerUnit));
  look.bold = bold;
  look.color = color.WithAlpha(1.0f);
  if (outlineWidth > 0.0f && outlineColor.a > 0.0f) {
    look.outlineColor = outlineColor.WithAlpha(1.0f);
    // A thin outline on a small screen would round to 0 and vanish, so it gets at least one pixel.
    look.outlinePixels = std::max(1, static_cast<int>(std::lround(outlineWidth * context.pixelsPerUnit)));
  }
  look.wrapWidth = wrap && !shrinkToFit ? std::max(1, static_cast<int>(context.rect.w)) : 0;
  if (shrinkToFit && !look.text.empty()) {
    look.pixelSize = FittedPixelSize(look, static_cast<int>(context.rect.w));
  }
  return look;
}

Image Text::Render(const Look& look) const {
  auto* fonts = services().Find<FontLibrary>();
  if (!fonts || look.text.empty()) return {};
  TTF_Font* font = fonts->Get(look.bold, look.pixelSize);
  if (!font) return {};
  const int align = Column(alignment) == 0 ? TTF_WRAPPED_ALIGN_LEFT
                    : Column(alignment) == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                             : TTF_WRAPPED_ALIGN_RIGHT;
  TTF_SetFontWrappedAlign(font, align);
  // The outline font draws only the rim, `outlinePixels` wider on every side: the words go on
  // top of it, offset by that rim.
  const int rim = look.outlinePixels;
  // The rim takes its share on both sides: 200 with a rim of 3 wraps at 194. The floor of 1 keeps
  // a narrow box from turning into 0, which means no wrapping.
  const int wrapWidth = look.wrapWidth > 0 ? std::max(1, look.wrapWidth - 2 * rim) : 0;
  SurfacePtr body(TTF_RenderUTF8_Blended_Wrapped(font, look.text.c_str(), ToSdl(look.color), wrapWidth));
  if (!body) return {};
  if (rim == 0) return Image::FromSurface(*body);

  TTF_Font* outlineFont = fonts->Get(look.bold, look.pixelSize, rim);
  // Without an outline the plain words are still shown.
  if (!outlineFont) return Image::FromSurface(*body);
  TTF_SetFontWrappedAlign(outlineFont, align);
  SurfacePtr outline(
      TTF_RenderUTF8_Blended_Wrapped(outlineFont, look.text.c_str(), ToSdl(look.outlineColor), wrapWidth));
  if (!outline) return Image::FromSurface(*body);
  SDL_SetSurfaceBlendMode(body.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect at{rim, rim, body->w, body->h};
  SDL_BlitSurface(body.get(), nullptr, outline.get(), &at);
  return Image::FromSurface(*outline);
}

void Text::Draw(const UiDrawContext& context) {
  const Look look = LookFor(context);
  if (rendered_ != look) {
    Image pixels = Render(look);
    if (pixels.empty()) {
      texture_.reset();
    } else if (texture_) {
      texture_->SetImage(std::move(pixels));
    } else {
      texture_ = std::make_unique<Texture>(std::move(pixels));
    }
    // An empty result is remembered as well, so a look that gives no picture is not rendered again
    // on each draw.
    rendered_ = look;
  }
  if (!texture_) return;

  const Rect& box = context.rect;
  const float w = static_cast<float>(texture_->width());
  const float h = static_cast<float>(texture_->height());
  // Column 0, 1 or 2 takes none, half or all of the spare width: in a box 200 wide, words 80 wide
  // move by 0, 60 or 120.
  const float x = box.x + (box.w - w) * 0.5f * static_cast<float>(Column(alignment));
  const float y = box.y + (box.h - h) * 0.5f * static_cast<float>(Row(alignment));
  // The glyphs already hold their own colour, so only the alpha of color is multiplied in.
  const Color tint{context.tint.r, context.tint.g, context.tint.b, color.a * context.tint.a};
  const Rect words{std::round(x), std::round(y), w, h};
  if (IsUnturned(context.turn)) {
    context.painter.DrawTexture(*texture_, words, 0.0f, {0.5f, 0.5f}, tint);
  } else {
    DrawTurnedTexture(context.painter, context.turn, *texture_, words, std::nullopt, tint);
  }
}

}  // namespace engine
