#pragma once
// For components that show or decide something from saved values every frame: whether anything
// was saved since they last looked, so that they read the store only when it changed.
//
// A look costs one number: the newest revision of any store of the process. A write to another
// store (a test's second world) only makes a reader read again for nothing.

#include <cstdint>
#include <optional>

namespace game {

class StoreWatch {
 public:
  /// True on the first call and whenever a saved value changed (or the store was replaced) since
  /// the last call.
  bool Changed();

 private:
  std::optional<std::uint64_t> seen_;  ///< the newest store revision at the last call
};

}  // namespace game
