#include "game/state/shown_text.h"

#include <charconv>

#include "engine/ui/text.h"

namespace game {

void WriteText(engine::Text* text, std::string_view value) {
  if (text && text->text != value) text->text = value;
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
