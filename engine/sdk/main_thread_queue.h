#pragma once
// Work that the outside services hand back to the game: every callback of an ad network, the
// analytics service or the review service waits here and runs at the start of a later frame, on
// the main thread, never inside the call that caused it.

#include <functional>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  using Work = std::function<void()>;

  /// Runs `work` at the `frames`-th Deliver from now (at least the next one).
  void Post(Work work, int frames = 1);
  /// Runs the work that is due, in the order it was posted. Work posted meanwhile waits for a
  /// later call, so a callback may post more safely.
  void Deliver();
  bool empty() const { return waiting_.empty(); }

 private:
  struct Entry {
    int framesLeft;
    Work work;
  };
  std::vector<Entry> waiting_;
};

}  // namespace engine
