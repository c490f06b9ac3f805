#pragma once
// dynamic_cast for the component searches, which ask "is this a T?" of every component they
// pass. The runtime compares type names character by character for every class it rules out and
// walks the class graph for every one it accepts, so the answer for each concrete class is
// remembered (per asked-for type, per thread): whether it is a T, and how far its T part sits
// from its Component part. Within one concrete class that distance never changes, so after the
// first look a search pays for neither.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/object/component.h"

namespace engine {

/// `component` as a T, or nullptr when it is not one (exactly what dynamic_cast gives).
template <class T>
T* ComponentCast(Component* component) {
  static_assert(std::is_polymorphic_v<T>);
  if (!component) return nullptr;
  struct Answer {
    const std::type_info* concrete = nullptr;
    bool isT = false;
    std::ptrdiff_t offset = 0;  ///< from the Component part to the T part, in bytes
  };
  thread_local std::array<Answer, 64> answers{};  // a small table indexed by the concrete class
  const std::type_info& concrete = typeid(*component);
  // Type records sit a few dozen bytes apart: a multiplicative hash spreads them over the table,
  // where their low address bits alone left neighbours taking each other's place.
  const std::uint64_t spread = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&concrete)) * 0x9E3779B97F4A7C15ull;
  Answer& answer = answers[spread >> 58];  // the top 6 bits: one of the 64 answers
  const auto address = reinterpret_cast<std::uintptr_t>(component);
  if (answer.concrete != &concrete) {
    T* cast = dynamic_cast<T*>(component);
    answer = {&concrete, cast != nullptr,
              cast ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(cast) - address) : 0};
  }
  if (!answer.isT) return nullptr;
  return reinterpret_cast<T*>(address + static_cast<std::uintptr_t>(answer.offset));
}

}  // namespace engine
