/*
 * Keeps a list of named, typed parameters and a clock for the state last played. The setters share
 * one templated write, which creates a parameter on first use, holds it to that type afterwards
 * and moves the revision on; the getters share one templated read. Reading a set trigger also
 * writes, since it clears it. Playing a state restarts the clock, and the frame update runs it on.
 */
#include "engine/anim/animator.h"

#include <atomic>
#include <bit>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/time/time.h"

namespace engine {
namespace {
template <class T>
constexpr const char* KindName() {
  if constexpr (std::is_same_v<T, bool>) return "a bool";
  if constexpr (std::is_same_v<T, int>) return "an integer";
  if constexpr (std::is_same_v<T, float>) return "a float";
  // Trigger is private to Animator and cannot be named here, so it is the case left over.
  return "a trigger";
}

bool SameValue(bool a, bool b) { return a == b; }
bool SameValue(int a, int b) { return a == b; }
// Compared by bits: a NaN written again with the same bits counts as unchanged, where == would
// move the revision at each write. In turn, 0.0 and -0.0 count as different.
bool SameValue(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
template <class Trigger>
bool SameValue(const Trigger& a, const Trigger& b) {
  return a.set == b.set;
}

}  // namespace

Animator::Value* Animator::Find(std::string_view name) {
  for (auto& [key, value] : parameters_) {
    if (key == name) return &value;
  }
  return nullptr;
}

const Animator::Value* Animator::Find(std::string_view name) const { return const_cast<Animator*>(this)->Find(name); }

std::uint64_t Animator::NextRevision() {
  // Adding 1 to the old count makes 1 the first number handed out. Relaxed order is enough because
  // the number only has to be unique; no other data is published through it.
  static std::atomic<std::uint64_t> count{0};
  return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

template <class T>
bool Animator::Set(std::string_view name, T value) {
  Value* at = Find(name);
  if (!at) {
    parameters_.emplace_back(std::string(name), value);
    revision_ = NextRevision();
  } else if (const T* held = std::get_if<T>(at)) {
    if (SameValue(*held, value)) return true;
    *at = value;
    revision_ = NextRevision();
  } else {
    revision_ = NextRevision();
    Log::Error("Animator on '" + gameObject().name() + "': parameter '" + std::string(name) + "' is not " +
               KindName<T>() + "; left as it was");
    return false;
  }
  return true;
}

template <class T>
T Animator::Get(std::string_view name) const {
  const Value* at = Find(name);
  if (!at) return T{};
  if (const T* value = std::get_if<T>(at)) return *value;
  Log::Error("Animator on '" + gameObject().name() + "': parameter '" + std::string(name) + "' is not " +
             KindName<T>());
  return T{};
}

void Animator::SetTrigger(std::string_view name) { Set(name, Trigger{true}); }

void Animator::ResetTrigger(std::string_view name) { Set(name, Trigger{false}); }

bool Animator::GetTrigger(std::string_view name) {
  const bool set = Get<Trigger>(name).set;
  // Polling an unset trigger leaves the revision alone. A set one proves that the parameter
  // exists, so Find cannot return null here.
  if (set) {
    *Find(name) = Trigger{false};
    revision_ = NextRevision();
  }
  return set;
}

bool Animator::SetBool(std::string_view name, bool value) { return Set(name, value); }
bool Animator::GetBool(std::string_view name) const { return Get<bool>(name); }
bool Animator::SetInteger(std::string_view name, int value) { return Set(name, value); }
int Animator::GetInteger(std::string_view name) const { return Get<int>(name); }
bool Animator::SetFloat(std::string_view name, float value) { return Set(name, value); }
float Animator::GetFloat(std::string_view name) const { return Get<float>(name); }

void Animator::Play(std::string_view stateName) {
  state_ = std::string(stateName);
  stateTime_ = 0.0f;
}

// At speed 2, a frame of 0.5 s adds 1 s.
void Animator::Update() { stateTime_ += services().Get<Time>().deltaTime * speed; }

}  // namespace engine
