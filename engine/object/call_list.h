#pragma once
// The components one of the frame's passes calls (Start, FixedUpdate, Update, LateUpdate), in the
// order they were awoken. The world adds a component when it comes to need the call and removes
// it as soon as it stops (disabled, deactivated, destroyed, gone), so a pass calls every member
// without asking anything of it.
//
// Members may come and go while a pass walks the list, from inside the calls it makes: one that
// leaves is not called, one that joins is called in this pass when it comes after the member
// being called, and nobody is called twice. That is exactly what a walk over every awoken
// component that asked each "are you still running?" on reaching it would do.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class CallList {
 public:
  CallList() = default;
  CallList(const CallList&) = delete;
  CallList& operator=(const CallList&) = delete;

  /// Adds `component` in its place by awakening order; it must not be a member.
  void Add(Component& component);
  /// Removes `component`; it must be a member.
  void Remove(Component& component);

  /// Calls `call` on each member in order, including those that join after the one being
  /// called and skipping those that leave before their turn.
  template <class Call>
  void Walk(const Call& call) {
    WalkState walk{0, 0, innermost_};
    innermost_ = &walk;
    struct Unwind {
      CallList& list;
      WalkState& walk;
      ~Unwind() { list.innermost_ = walk.outer; }
    } unwind{*this, walk};
    while (walk.next < members_.size()) {
      const Member& member = members_[walk.next++];
      walk.reached = member.order;
      call(*member.component);
    }
  }

 private:
  /// A pass in progress (passes may nest: a call may start another walk of the same list).
  /// Members before `next` have had their turn; a joiner has had it when it was awoken before
  /// the member called last, even when that one has left meanwhile.
  struct WalkState {
    std::size_t next;      ///< index of the member to call next
    std::uint64_t reached;  ///< awakening order of the member called last
    WalkState* outer;
  };
  /// A member with its awakening order beside it, so that a walk reads nothing of the component
  /// but what it calls.
  struct Member {
    Component* component;
    std::uint64_t order;
  };
  /// Index of the first member awoken after `order` (or at `order` when `atOrAfter`).
  std::size_t PlaceOf(std::uint64_t order, bool atOrAfter) const;

  std::vector<Member> members_;  ///< by awakening order
  WalkState* innermost_ = nullptr;
};

}  // namespace engine
