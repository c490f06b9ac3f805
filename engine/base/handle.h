#pragma once
// Non-owning references that read as absent once their target is gone.
//
// Everything a handle can point at derives from Tracked, which takes a slot in one process-wide
// table on construction and frees it (bumping the slot's generation) on destruction. A handle is
// a slot and a generation: a stale handle resolves to nullptr, never to a dangling pointer or to
// a newer occupant of the same slot.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

/// Identifies one Tracked instance for the whole run; never reused.
struct TrackedId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  ///< 0 is never issued: a default id resolves to nothing
  bool operator==(const TrackedId&) const = default;
  explicit operator bool() const { return generation != 0; }
};

class Tracked;

namespace detail {
/// The process-wide table of Tracked instances. It is constant-initialised, so it exists before
/// any Tracked object and outlives them all; every handle read goes through it, inline.
struct TrackedTable {
  struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
};
inline constinit TrackedTable trackedTable;
}  // namespace detail

/// Base of everything handles may refer to. Not copyable: identity is the point.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  TrackedId trackedId() const { return id_; }
  /// The live instance with this id, or nullptr.
  static Tracked* Resolve(TrackedId id) {
    const auto& slots = detail::trackedTable.slots;
    if (!id || id.slot >= slots.size()) return nullptr;
    const auto& entry = slots[id.slot];
    return entry.generation == id.generation ? entry.target : nullptr;
  }

 private:
  TrackedId id_;
};

/// A weak, typed reference to a Tracked object; tests as absent once the target is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : id_(target ? static_cast<const Tracked*>(target)->trackedId() : TrackedId{}) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  /// The target, or nullptr when it was never set or has been destroyed.
  T* get() const { return static_cast<T*>(Tracked::Resolve(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return id_ == other.id_; }
  TrackedId id() const { return id_; }
  void reset() { id_ = {}; }

 private:
  TrackedId id_;
};

}  // namespace engine
