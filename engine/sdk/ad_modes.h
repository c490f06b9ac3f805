#pragma once
// How each simulated ad network answers loads (`--ads`, and the script's `ads` action).

#include <string>
#include <string_view>

namespace engine {

enum class AdFill {
  Fill,     ///< loads succeed after the network's latency
  NoFill,   ///< loads fail: the network has no ad to give
  Offline,  ///< loads fail at once, as without a network
};

struct AdModes {
  AdFill primary = AdFill::Fill;
  AdFill secondary = AdFill::Fill;
  bool operator==(const AdModes&) const = default;
};

/// Reads `primary=fill|nofill|offline,secondary=fill|nofill|offline`; a network left out keeps
/// its mode from `base`. Throws std::invalid_argument naming the part that is wrong.
AdModes ReadAdModes(std::string_view text, AdModes base = {});

/// "fill", "nofill" or "offline".
std::string_view AdFillName(AdFill fill);

}  // namespace engine
