#pragma once
// What a figure's controller last passed on to its Animator. Passing the same on again changes
// nothing while nobody else wrote to the Animator since, so it is skipped; a write refused (the
// parameter has another type) leaves nothing held, so it is tried, and reported, again next frame.

#include <cstdint>
#include <optional>

#include "engine/anim/animator.h"

namespace game {

template <class Inputs>
class HeldWrites {
 public:
  /// Runs `write` (which answers whether every write took) unless `figure` still holds what the
  /// last run left for the same `inputs`.
  template <class Write>
  void Pass(engine::Animator& figure, const Inputs& inputs, Write write) {
    if (held_ && held_->revision == figure.revision() && held_->inputs == inputs) return;
    if (write(figure)) {
      held_ = Held{figure.revision(), inputs};
    } else {
      held_.reset();
    }
  }

 private:
  struct Held {
    std::uint64_t revision;  ///< the Animator's, right after the writes
    Inputs inputs;
  };
  std::optional<Held> held_;
};

}  // namespace game
