#pragma once
// The engine's services (time, scheduler, physics world, store, clock, random, outside services)
// kept by type, so that each can be reached from any component and replaced in tests.
//
// Components look services up every frame: each type gets a number on its first lookup, and a
// registry answers by that number from a table before it searches its list.

#include <atomic>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class ServiceRegistry {
 public:
  ServiceRegistry() = default;
  ServiceRegistry(const ServiceRegistry&) = delete;
  ServiceRegistry& operator=(const ServiceRegistry&) = delete;
  /// Services go in the reverse order of their first registration.
  ~ServiceRegistry() {
    while (!entries_.empty()) {
      byKind_.clear();  // a service going may look up the others, never itself
      entries_.pop_back();
    }
  }

  /// Registers (or replaces) the service of type T; returns it.
  template <class T>
  T& Set(std::unique_ptr<T> service) {
    T& result = *service;
    for (auto& entry : entries_) {
      if (entry.type == typeid(T)) {
        byKind_.clear();
        entry.holder = std::shared_ptr<void>(std::move(service));
        byKind_.clear();
        return result;
      }
    }
    entries_.push_back({typeid(T), &typeid(T), std::shared_ptr<void>(std::move(service))});
    return result;
  }
  template <class T, class... Args>
  T& Emplace(Args&&... args) {
    return Set(std::make_unique<T>(std::forward<Args>(args)...));
  }

  /// Destroys the service of type T, if any.
  template <class T>
  void Remove() {
    byKind_.clear();
    std::erase_if(entries_, [](const Entry& entry) { return entry.type == typeid(T); });
    byKind_.clear();
  }

  /// The service of type T, or nullptr when none is registered.
  template <class T>
  T* Find() const {
    const std::size_t kind = KindOf<T>();
    if (kind < byKind_.size() && byKind_[kind]) [[likely]] return static_cast<T*>(byKind_[kind]);
    return static_cast<T*>(Search(kind, typeid(T)));
  }
  /// The service of type T; it must be registered.
  template <class T>
  T& Get() const {
    T* service = Find<T>();
    if (!service) [[unlikely]] Missing(typeid(T));
    return *service;
  }

 private:
  /// Looks the service up in the list and remembers it under `kind`. Out of line, so that the
  /// table look-up above stays a few instructions wherever it is inlined.
  void* Search(std::size_t kind, const std::type_info& type) const;
  [[noreturn]] static void Missing(const std::type_info& type);
  static std::size_t NextKind() {
    static std::atomic<std::size_t> next{0};
    return next++;
  }
  /// The number of type T, the same for every registry of the process.
  template <class T>
  static std::size_t KindOf() {
    static const std::size_t kind = NextKind();
    return kind;
  }

  struct Entry {
    std::type_index type;
    const std::type_info* info;  ///< the type_info the service was registered with
    std::shared_ptr<void> holder;
  };
  std::vector<Entry> entries_;
  /// Services found so far, by KindOf; forgotten whenever one is replaced or removed.
  mutable std::vector<void*> byKind_;
};

}  // namespace engine
