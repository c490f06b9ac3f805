#include "engine/sdk/main_thread_queue.h"

#include <algorithm>
#include <utility>

namespace engine {

void MainThreadQueue::Post(Work work, int frames) { waiting_.push_back({std::max(frames, 1), std::move(work)}); }

void MainThreadQueue::Deliver() {
  if (waiting_.empty()) return;
  std::vector<Entry> batch;
  batch.swap(waiting_);
  std::vector<Entry> notYet;
  std::vector<Work> due;
  for (Entry& entry : batch) {
    if (--entry.framesLeft > 0) {
      notYet.push_back(std::move(entry));
    } else {
      due.push_back(std::move(entry.work));
    }
  }
  for (Work& work : due) work();
  // What is still waiting keeps its place ahead of the work posted while this batch ran.
  notYet.insert(notYet.end(), std::make_move_iterator(waiting_.begin()), std::make_move_iterator(waiting_.end()));
  waiting_ = std::move(notYet);
}

}  // namespace engine
