#pragma once
// The clips the app can play, by name: a service filled once at start-up.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

class AudioLibrary {
 public:
  /// Adds a clip; a second clip with the same name replaces the first.
  void Add(std::shared_ptr<const AudioClip> clip);
  /// The clip with this name, or nullptr.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  /// The clip with this name; throws std::out_of_range naming it and the clips there are.
  std::shared_ptr<const AudioClip> Get(std::string_view name) const;
  /// Every clip name, in the order the clips were first added.
  std::vector<std::string> names() const;

 private:
  std::vector<std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
