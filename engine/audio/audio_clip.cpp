#include "engine/audio/audio_clip.h"

#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
  const std::string what = "audio clip '" + name_ + "': ";
  if (channels_ != 1 && channels_ != 2) {
    throw std::invalid_argument(what + std::to_string(channels_) + " channels (1 or 2 expected)");
  }
  if (sampleRate_ <= 0) throw std::invalid_argument(what + "sample rate " + std::to_string(sampleRate_));
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument(what + std::to_string(samples_.size()) + " samples do not fill whole stereo frames");
  }
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    if (!(std::abs(samples_[i]) <= 1.0f)) {  // also refuses NaN
      throw std::invalid_argument(what + "sample " + std::to_string(i) + " is " + std::to_string(samples_[i]) +
                                  ", outside [-1, 1]");
    }
  }
}

}  // namespace engine
