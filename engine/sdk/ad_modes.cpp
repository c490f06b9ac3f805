/*
 * Parses a comma-separated list of network=mode pairs over a set of starting modes, and names
 * modes for output. Parts are read left to right into a copy of the base, and the first bad part
 * throws, so the caller gets a complete result or none.
 */
#include "engine/sdk/ad_modes.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* kForm = " (want primary=fill|nofill|offline,secondary=fill|nofill|offline)";

[[noreturn]] void Fail(std::string_view text, const std::string& problem) {
  throw std::invalid_argument("bad ad modes \"" + std::string(text) + "\": " + problem + kForm);
}

}  // namespace

std::string_view AdFillName(AdFill fill) {
  switch (fill) {
    case AdFill::Fill: return "fill";
    case AdFill::NoFill: return "nofill";
    case AdFill::Offline: return "offline";
  }
  return "fill";
}

AdModes ReadAdModes(std::string_view text, AdModes base) {
  if (text.empty()) Fail(text, "no modes given");
  AdModes modes = base;
  bool seenPrimary = false, seenSecondary = false;
  std::size_t start = 0;
  // Equality is let in so that a trailing comma yields one more, empty part, which is then
  // rejected: "primary=fill," has 13 characters, and after its comma start is 13.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view part = text.substr(start, comma - start);
    start = comma + 1;
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos) Fail(text, "\"" + std::string(part) + "\" is not NETWORK=MODE");
    const std::string_view network = part.substr(0, equals);
    const std::string_view mode = part.substr(equals + 1);

    AdFill fill;
    if (mode == "fill") fill = AdFill::Fill;
    else if (mode == "nofill") fill = AdFill::NoFill;
    else if (mode == "offline") fill = AdFill::Offline;
    else Fail(text, "unknown mode \"" + std::string(mode) + "\" for " + std::string(network));

    // The flag pointer both picks out a known network and catches a repeat; null means the name
    // matched neither.
    bool* seen = network == "primary" ? &seenPrimary : network == "secondary" ? &seenSecondary : nullptr;
    if (!seen) Fail(text, "unknown network \"" + std::string(network) + "\"");
    if (*seen) Fail(text, std::string(network) + " given twice");
    *seen = true;
    (network == "primary" ? modes.primary : modes.secondary) = fill;
  }
  return modes;
}

}  // namespace engine
