#pragma once
// For components that show or decide something from saved values every frame: whether anything
// was saved since they last looked, so that they read the store only when it changed.

#include <cstdint>
#include <optional>

namespace game {

class StoreWatch {
 public:
  /// True on the first call and whenever a saved value changed since the last call.
  bool Changed();

 private:
  std::optional<std::uint64_t> seen_;  ///< the store's revision at the last call
};

}  // namespace game
