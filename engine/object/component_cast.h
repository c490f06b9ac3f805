#pragma once
// dynamic_cast for the component searches, which ask "is this a T?" of every component they
// pass. The runtime compares type names character by character for every class it rules out, so
// the answer for each concrete class is remembered (per asked-for type, per thread) and only a
// component that is a T pays for the cast itself.

#include <array>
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
  };
  thread_local std::array<Answer, 64> answers{};  // a small table indexed by the concrete class
  const std::type_info& concrete = typeid(*component);
  Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(&concrete) >> 4) % answers.size()];
  if (answer.concrete != &concrete) answer = {&concrete, dynamic_cast<T*>(component) != nullptr};
  return answer.isT ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace engine
