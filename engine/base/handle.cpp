/*
 * Gives each Tracked object a table slot for its lifetime, taking the last freed slot first.
 */
#include "engine/base/handle.h"

namespace engine {

Tracked::Tracked() {
  detail::TrackedTable& table = detail::trackedTable;
  std::uint32_t slot;
  if (!table.freeSlots.empty()) {
    slot = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  auto& entry = table.slots[slot];
  entry.target = this;
  // Odd while the slot is occupied, even once freed: the first occupant gets 1, its end makes 2,
  // the next gets 3.
  ++entry.generation;
  id_ = {slot, entry.generation};
}

Tracked::~Tracked() {
  detail::TrackedTable& table = detail::trackedTable;
  auto& entry = table.slots[id_.slot];
  entry.target = nullptr;
  ++entry.generation;  // every handle to us is now stale
  table.freeSlots.push_back(id_.slot);
}

}  // namespace engine
