/*
 * Keeps members sorted by awakening order and, when one joins or leaves, corrects the next index
 * of each walk in progress, nested ones included.
 */
#include "engine/object/call_list.h"

#include <algorithm>
#include <cassert>

#include "engine/object/component.h"

namespace engine {

std::size_t CallList::PlaceOf(std::uint64_t order, bool atOrAfter) const {
  // Most come and go at the end: the newest component is the newest member.
  if (members_.empty() || members_.back().order < order) return members_.size();
  const auto place = atOrAfter ? std::lower_bound(members_.begin(), members_.end(), order,
                                                  [](const Member& m, std::uint64_t o) { return m.order < o; })
                               : std::upper_bound(members_.begin(), members_.end(), order,
                                                  [](std::uint64_t o, const Member& m) { return o < m.order; });
  return static_cast<std::size_t>(place - members_.begin());
}

void CallList::Add(Component& component) {
  const std::uint64_t order = component.awakeOrder_;
  const std::size_t place = PlaceOf(order, false);
  members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(place), Member{&component, order});
  for (WalkState* walk = innermost_; walk; walk = walk->outer) {
    // With orders 1, 3, 5 and 3 being called, next is 2. Adding 2 moves 5 to index 3, so next
    // becomes 3; adding 4 instead puts it at index 2, where it is called next.
    if (order < walk->reached) ++walk->next;  // its turn in that walk is over
  }
}

void CallList::Remove(Component& component) {
  const std::size_t place = PlaceOf(component.awakeOrder_, true);
  assert(place < members_.size() && members_[place].component == &component);
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(place));
  for (WalkState* walk = innermost_; walk; walk = walk->outer) {
    // Later members moved down one place; without this step the walk would skip one.
    if (place < walk->next) --walk->next;
  }
}

}  // namespace engine
