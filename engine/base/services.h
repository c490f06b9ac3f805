#pragma once
// The engine's services (time, scheduler, physics world, store, clock, random, outside services)
// kept by type, so that each can be reached from any component and replaced in tests.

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
    while (!entries_.empty()) entries_.pop_back();
  }

  /// Registers (or replaces) the service of type T; returns it.
  template <class T>
  T& Set(std::unique_ptr<T> service) {
    T& result = *service;
    for (auto& entry : entries_) {
      if (entry.type == typeid(T)) {
        entry.holder = std::shared_ptr<void>(std::move(service));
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
    std::erase_if(entries_, [](const Entry& entry) { return entry.type == typeid(T); });
  }

  /// The service of type T, or nullptr when none is registered.
  template <class T>
  T* Find() const {
    // Most lookups are per frame: the same type_info object is found by address first, since
    // comparing two different ones compares their names.
    for (const auto& entry : entries_) {
      if (entry.info == &typeid(T)) return static_cast<T*>(entry.holder.get());
    }
    for (const auto& entry : entries_) {
      if (entry.type == typeid(T)) return static_cast<T*>(entry.holder.get());
    }
    return nullptr;
  }
  /// The service of type T; it must be registered.
  template <class T>
  T& Get() const {
    T* service = Find<T>();
    if (!service) throw std::logic_error(std::string("engine service not registered: ") + typeid(T).name());
    return *service;
  }

 private:
  struct Entry {
    std::type_index type;
    const std::type_info* info;  ///< the type_info the service was registered with
    std::shared_ptr<void> holder;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
