/*
 * Validates clips and makes the samples of recipe clips on demand. A clip given its samples is
 * checked whole in the constructor; one given a recipe has just its channels and rate checked
 * there, and the rest at the first read. Both ways go through the same sample check.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

std::string Problem(const std::string& name) { return "audio clip '" + name + "': "; }

void CheckShape(const std::string& name, int channels, int sampleRate) {
  if (channels != 1 && channels != 2) {
    throw std::invalid_argument(Problem(name) + std::to_string(channels) + " channels (1 or 2 expected)");
  }
  if (sampleRate <= 0) throw std::invalid_argument(Problem(name) + "sample rate " + std::to_string(sampleRate));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), frames_(0), samples_(std::move(samples)) {
  // Has to come before the remainder and division below, as it refuses 0 channels. With one
  // channel the remainder is 0, so only stereo can reach the throw: 5 samples leave 1 over.
  CheckShape(name_, channels_, sampleRate_);
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument(Problem(name_) + std::to_string(samples_.size()) + " samples do not fill whole stereo frames");
  }
  frames_ = samples_.size() / static_cast<std::size_t>(channels_);
  Check(samples_);
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::size_t frames,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), frames_(frames), make_(std::move(make)) {
  CheckShape(name_, channels_, sampleRate_);
  made_ = false;
}

const std::vector<float>& AudioClip::samples() const {
  if (!made()) {
    // If the recipe or the check throws, the once_flag stays unset: the caller gets the exception
    // and the next read runs the recipe again. samples_ is filled only after the check passes.
    std::call_once(making_, [this] {
      std::vector<float> made = make_();
      Check(made);
      samples_ = std::move(made);
      // Set last: the release pairs with the acquire in made(), so a thread that sees true also
      // sees the finished samples.
      made_.store(true, std::memory_order_release);
    });
  }
  return samples_;
}

void AudioClip::Check(const std::vector<float>& samples) const {
  if (samples.size() != frames_ * static_cast<std::size_t>(channels_)) {
    throw std::invalid_argument(Problem(name_) + std::to_string(samples.size()) + " samples made for " +
                                std::to_string(frames_) + " frames of " + std::to_string(channels_) + " channels");
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (!(std::abs(samples[i]) <= 1.0f)) {  // also refuses NaN
      throw std::invalid_argument(Problem(name_) + "sample " + std::to_string(i) + " is " + std::to_string(samples[i]) +
                                  ", outside [-1, 1]");
    }
  }
}

}  // namespace engine
