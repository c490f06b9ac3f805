#include "game/state/shown_text.h"

#include <charconv>

#include "engine/ui/text.h"

namespace game {

namespace {

/// Whether `shown` reads `value`: the few characters of a counter or timer are compared in
/// place, where a library compare costs more in its call than in comparing.
bool Reads(const std::string& shown, std::string_view value) {
  if (shown.size() != value.size()) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (shown[i] != value[i]) return false;
  }
  return true;
}

/// Kept out of line, so that the usual call, which writes nothing, stays short.
[[gnu::noinline]] void Replace(std::string& shown, std::string_view value) { shown = value; }

}  // namespace

void WriteText(engine::Text* text, std::string_view value) {
  if (text && !Reads(text->text, value)) Replace(text->text, value);
}

void NumberText::Write(engine::Text* text, int value) {
  if (value_ != value) {
    const auto written = std::to_chars(digits_, digits_ + sizeof digits_, value);
    length_ = static_cast<std::size_t>(written.ptr - digits_);
    value_ = value;
  }
  WriteText(text, std::string_view(digits_, length_));
}

}  // namespace game
