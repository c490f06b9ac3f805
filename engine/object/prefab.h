#pragma once
// Object templates. A prefab is a recipe that builds one whole hierarchy into a fresh root;
// instantiating it runs the recipe again, so every copy is complete and independent, and
// references between the copy's own objects are set by the recipe itself.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;

class Prefab {
 public:
  using Recipe = std::function<void(Object& root)>;

  Prefab() = default;
  Prefab(std::string name, Recipe recipe)
      : name_(std::move(name)), recipe_(std::make_shared<const Recipe>(std::move(recipe))) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return recipe_ != nullptr; }
  /// Adds the template's components and children to `root` (not yet live). A template without a
  /// recipe makes an empty object.
  void BuildInto(Object& root) const {
    if (recipe_ && *recipe_) (*recipe_)(root);
  }

 private:
  std::string name_;
  std::shared_ptr<const Recipe> recipe_;  ///< shared: prefabs are copied freely
};

}  // namespace engine
