#pragma once
// A sound held in memory: 32-bit float PCM, mono or interleaved stereo, each sample in [-1, 1].
// Clips are immutable once made and shared by whoever plays them (sources, the sound library,
// the output's converted copies).

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// `samples` holds `channels` (1 or 2) interleaved values per frame. Throws std::invalid_argument,
  /// naming the clip, for a bad channel count or rate, a ragged sample count or a sample outside [-1, 1].
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  /// Interleaved samples, `frames() * channels()` of them.
  const std::vector<float>& samples() const { return samples_; }
  std::size_t frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  /// Seconds the clip lasts when played once.
  double length() const { return static_cast<double>(frames()) / sampleRate_; }

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace engine
