#pragma once
// A behaviour attached to an object, called by the frame loop.
//
// Lifecycle, for a component on an object that is active in the hierarchy:
//   Awake once (when its object first becomes active), OnEnable each time it becomes enabled and
//   active, Start once before its first Update, then every frame Update and LateUpdate, every
//   physics step FixedUpdate, OnDisable when it stops being enabled and active, OnDestroy once when
//   it is removed (at the end of the frame in which Destroy was called; from that call on it gets
//   no other calls).

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/base/handle.h"
#include "engine/base/services.h"
#include "engine/time/routine.h"
#include "engine/time/scheduler.h"

namespace engine {

class Object;
class Transform;
class World;
class Collider2D;
struct Collision2D;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  Object& gameObject() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  /// Enables or disables this component (OnEnable / OnDisable when its object is active).
  /// Disabling does not stop its routines or delayed calls.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enableDelivered_ && !destroying_; }

  // --- lifecycle, overridden as needed ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// A trigger contact began between `other` and a collider of this object or its body.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  /// A solid contact began between a collider of this object or its body and another.
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}

  // --- delayed calls (game time), cancelled when this object is destroyed ---
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    InvokeRepeating(method, delay, 0.0f);
  }
  /// Calls `method` after `delay`, then every `rate` game seconds.
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float rate) {
    Handle<T> self(static_cast<T*>(this));
    scheduler().Invoke(KeyOf(method), [self, method] { if (T* target = self.get()) (target->*method)(); }, delay, rate);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    scheduler().CancelInvoke(KeyOf(method));
  }
  /// Cancels every delayed call of this component.
  void CancelInvoke();
  template <class T>
  bool IsInvoking(void (T::*method)()) const {
    return scheduler().IsInvoking(KeyOf(method));
  }

  // --- timed routines, stopped for good when this object is deactivated or destroyed ---
  /// Runs `routine` on this component, at once up to its first wait.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // --- reaching others ---
  World& world() const;
  ServiceRegistry& services() const;
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

 private:
  friend class Object;
  friend class World;
  friend class CallList;
  friend void Destroy(Object&);
  friend void Destroy(Component&);

  // Which per-frame calls a component's class overrides: the frame loop calls only those.
  static constexpr std::uint8_t kFixedUpdateCall = 1, kUpdateCall = 2, kLateUpdateCall = 4;
  template <class T>
  static constexpr std::uint8_t FrameCallsOf() {
    using Base = void (Component::*)();
    return static_cast<std::uint8_t>((std::is_same_v<decltype(&T::FixedUpdate), Base> ? 0 : kFixedUpdateCall) |
                                     (std::is_same_v<decltype(&T::Update), Base> ? 0 : kUpdateCall) |
                                     (std::is_same_v<decltype(&T::LateUpdate), Base> ? 0 : kLateUpdateCall));
  }
  /// Marks this component enabled (or not) on its active object, keeps the world's registries
  /// up to date, then calls OnEnable (or OnDisable).
  void DeliverEnable();
  void DeliverDisable();

  Scheduler& scheduler() const;
  template <class T>
  Scheduler::CallKey KeyOf(void (T::*method)()) const {
    std::string key = typeid(T).name();
    key += ':';
    const auto offset = key.size();
    key.resize(offset + sizeof(method));
    std::memcpy(key.data() + offset, &method, sizeof(method));
    return {trackedId(), std::move(key)};
  }

  Object* object_ = nullptr;
  bool enabled_ = true;          ///< own flag
  bool awoken_ = false;          ///< Awake has run
  bool enableDelivered_ = false;  ///< OnEnable has run without a matching OnDisable
  bool started_ = false;         ///< Start has run
  bool destroying_ = false;      ///< Destroy was called; no further calls
  bool awaitingStart_ = false;   ///< in the world's list of components to start
  bool running_ = false;         ///< in the world's lists of the per-frame calls it overrides
  std::uint8_t frameCalls_ = kFixedUpdateCall | kUpdateCall | kLateUpdateCall;  ///< set by AddComponent
  std::uint32_t registries_ = 0;  ///< bit n: listed in the world's registry n
  std::uint64_t awakeOrder_ = 0;  ///< place among the world's components by when they were awoken
};

}  // namespace engine
