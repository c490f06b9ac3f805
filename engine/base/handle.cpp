#include "engine/base/handle.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Tracked* target = nullptr;
  std::uint32_t generation = 0;
};

struct Table {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

Tracked::Tracked() {
  Table& table = TheTable();
  std::uint32_t slot;
  if (!table.freeSlots.empty()) {
    slot = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
  }
  Slot& entry = table.slots[slot];
  entry.target = this;
  ++entry.generation;
  id_ = {slot, entry.generation};
}

Tracked::~Tracked() {
  Table& table = TheTable();
  Slot& entry = table.slots[id_.slot];
  entry.target = nullptr;
  ++entry.generation;  // every handle to us is now stale
  table.freeSlots.push_back(id_.slot);
}

Tracked* Tracked::Resolve(TrackedId id) {
  if (!id) return nullptr;
  const Table& table = TheTable();
  if (id.slot >= table.slots.size()) return nullptr;
  const Slot& entry = table.slots[id.slot];
  return entry.generation == id.generation ? entry.target : nullptr;
}

}  // namespace engine
