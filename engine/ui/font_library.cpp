/*
 * Opens fonts on first request and keeps them open until the library goes, one for each boldness,
 * size and outline. Callers borrow the pointer and must not close it.
 */
#include "engine/ui/font_library.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/base/log.h"

namespace engine {

void FontLibrary::CloseFont::operator()(_TTF_Font* font) const {
  if (font) TTF_CloseFont(font);
}

FontLibrary::FontLibrary(std::filesystem::path regular, std::filesystem::path bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {
  started_ = TTF_Init() == 0;
  if (!started_) Log::Error(std::string("text cannot be drawn: SDL_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
  // The fonts must close before TTF_Quit; left to member destruction, they would close after it.
  fonts_.clear();
  if (started_) TTF_Quit();
}

_TTF_Font* FontLibrary::Get(bool bold, int pixelSize, int outline) {
  if (!started_ || pixelSize <= 0) return nullptr;
  const Key key{bold, pixelSize, outline};
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
  const std::filesystem::path& path = bold ? bold_ : regular_;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    // A failed open is not stored, so later calls try again, but each file is logged only once.
    bool& reported = reportedMissing_[bold ? 1 : 0];
    if (!reported) Log::Error("font " + path.string() + " cannot be opened: " + TTF_GetError());
    reported = true;
    return nullptr;
  }
  TTF_SetFontOutline(font, outline);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_.emplace(key, std::unique_ptr<TTF_Font, CloseFont>(font));
  return font;
}

}  // namespace engine
