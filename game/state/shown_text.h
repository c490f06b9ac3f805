#pragma once
// Texts the game rewrites every frame (the coin counters, the reward timer) mostly get the value
// they already show: these write a text's string only when it differs, and make the digits of a
// number without a string of their own.

#include <string_view>

namespace engine {
class Text;
}

namespace game {

/// Sets `text`'s string to `value` unless it shows that already; a missing text is skipped.
void WriteText(engine::Text* text, std::string_view value);
/// Shows `value` in decimal, as std::to_string writes it.
void WriteNumber(engine::Text* text, int value);

}  // namespace game
