#pragma once
// Texts the game rewrites every frame (the coin counters, the reward timer) mostly get the value
// they already show: these write a text's string only when it differs, and make the digits of a
// number only when the number changes.

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

/// Sets `text`'s string to `value` unless it shows that already; a missing text is skipped.
void WriteText(engine::Text* text, std::string_view value);

/// A counter's number in a text, in decimal as std::to_string writes it. The digits are kept
/// until the number changes; the text is still compared on every write, so a text that was set
/// from elsewhere shows the number again.
class NumberText {
 public:
  /// Shows `value` in `text`; a missing text is skipped.
  void Write(engine::Text* text, int value);

 private:
  std::optional<int> value_;  ///< the number digits_ spell
  char digits_[16];
  std::size_t length_ = 0;
};

}  // namespace game
