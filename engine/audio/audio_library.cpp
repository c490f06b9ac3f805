/*
 * Holds shared clips in a plain list searched by name, with at most one clip for each name.
 */
#include "engine/audio/audio_library.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_clip.h"

namespace engine {

// The clip must not be null, as its name is read. A clip of the same name is replaced in its slot,
// which keeps the order; whoever still shares the old one keeps it alive.
void AudioLibrary::Add(std::shared_ptr<const AudioClip> clip) {
  for (auto& held : clips_) {
    if (held->name() == clip->name()) {
      held = std::move(clip);
      return;
    }
  }
  clips_.push_back(std::move(clip));
}

std::shared_ptr<const AudioClip> AudioLibrary::Find(std::string_view name) const {
  const auto at = std::find_if(clips_.begin(), clips_.end(), [name](const auto& clip) { return clip->name() == name; });
  return at == clips_.end() ? nullptr : *at;
}

// For a name that must exist: where Find answers null, this throws and lists the known names.
std::shared_ptr<const AudioClip> AudioLibrary::Get(std::string_view name) const {
  if (auto clip = Find(name)) return clip;
  std::string known;
  for (const auto& clip : clips_) known += (known.empty() ? "" : ", ") + clip->name();
  throw std::out_of_range("no audio clip named '" + std::string(name) + "' (there are: " + known + ")");
}

std::vector<std::string> AudioLibrary::names() const {
  std::vector<std::string> names;
  for (const auto& clip : clips_) names.push_back(clip->name());
  return names;
}

}  // namespace engine
