#pragma once
// The fonts UI text is set in (DejaVu Sans, regular and bold), opened once per pixel size and
// outline width and shared by every Text.

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

struct _TTF_Font;

namespace engine {

class FontLibrary {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// Starts SDL_ttf (once per library; it counts its users).
  FontLibrary(std::filesystem::path regular = kRegularPath, std::filesystem::path bold = kBoldPath);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// The font at this pixel size, drawing only an outline of `outline` pixels when above 0, or
  /// nullptr when the font file cannot be opened (logged once per file, naming it and the reason).
  _TTF_Font* Get(bool bold, int pixelSize, int outline = 0);

 private:
  struct CloseFont {
    void operator()(_TTF_Font* font) const;
  };
  using Key = std::tuple<bool, int, int>;  ///< bold, size, outline

  std::filesystem::path regular_;
  std::filesystem::path bold_;
  bool started_ = false;
  bool reportedMissing_[2] = {false, false};  ///< regular, bold
  std::map<Key, std::unique_ptr<_TTF_Font, CloseFont>> fonts_;
};

}  // namespace engine
