#include "game/state/shown_text.h"

#include <charconv>

#include "engine/ui/text.h"

namespace game {

void WriteText(engine::Text* text, std::string_view value) {
  if (text && text->text != value) text->text = value;
}

void WriteNumber(engine::Text* text, int value) {
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  WriteText(text, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

}  // namespace game
