#include "engine/object/call_list.h"

#include <algorithm>
#include <cassert>

#include "engine/object/component.h"

namespace engine {

std::uint64_t CallList::OrderOf(const Component& component) { return component.awakeOrder_; }

std::size_t CallList::PlaceOf(const Component& component, bool atOrAfter) const {
  const auto order = component.awakeOrder_;
  // Most come and go at the end: the newest component is the newest member.
  if (members_.empty() || members_.back()->awakeOrder_ < order) return members_.size();
  const auto place = atOrAfter ? std::lower_bound(members_.begin(), members_.end(), order,
                                                  [](const Component* m, auto o) { return m->awakeOrder_ < o; })
                               : std::upper_bound(members_.begin(), members_.end(), order,
                                                  [](auto o, const Component* m) { return o < m->awakeOrder_; });
  return static_cast<std::size_t>(place - members_.begin());
}

void CallList::Add(Component& component) {
  const std::size_t place = PlaceOf(component, false);
  members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(place), &component);
  for (WalkState* walk = innermost_; walk; walk = walk->outer) {
    if (component.awakeOrder_ < walk->reached) ++walk->next;  // its turn in that walk is over
  }
}

void CallList::Remove(Component& component) {
  const std::size_t place = PlaceOf(component, true);
  assert(place < members_.size() && members_[place] == &component);
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(place));
  for (WalkState* walk = innermost_; walk; walk = walk->outer) {
    if (place < walk->next) --walk->next;
  }
}

}  // namespace engine
