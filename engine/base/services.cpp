#include "engine/base/services.h"

namespace engine {

void* ServiceRegistry::Search(std::size_t kind, const std::type_info& type) const {
  // The same type_info object is found by address first, since comparing two different ones
  // compares their names.
  void* found = nullptr;
  for (const auto& entry : entries_) {
    if (entry.info == &type) {
      found = entry.holder.get();
      break;
    }
  }
  for (const auto& entry : entries_) {
    if (found) break;
    if (entry.type == type) found = entry.holder.get();
  }
  if (found) {
    if (byKind_.size() <= kind) byKind_.resize(kind + 1, nullptr);
    byKind_[kind] = found;
  }
  return found;
}

void ServiceRegistry::Missing(const std::type_info& type) {
  throw std::logic_error(std::string("engine service not registered: ") + type.name());
}

}  // namespace engine
