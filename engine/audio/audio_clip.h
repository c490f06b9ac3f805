#pragma once
// A sound held in memory: 32-bit float PCM, mono or interleaved stereo, each sample in [-1, 1].
// Clips are immutable once made and shared by whoever plays them (sources, the sound library,
// the output's converted copies).
//
// A clip may also be made from a recipe: its name, shape and length are known at once, and its
// samples are made the first time anything reads them. A silent run never does, so it never pays
// for synthesizing sounds nobody hears.

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// `samples` holds `channels` (1 or 2) interleaved values per frame. Throws std::invalid_argument,
  /// naming the clip, for a bad channel count or rate, a ragged sample count or a sample outside [-1, 1].
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
  /// A clip of `frames` frames whose samples `make` returns on first use (from any thread, once).
  /// Reading them throws std::invalid_argument, as above, when `make` breaks the same rules or
  /// returns another number of frames.
  AudioClip(std::string name, int channels, int sampleRate, std::size_t frames,
            std::function<std::vector<float>()> make);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  /// Interleaved samples, `frames() * channels()` of them.
  const std::vector<float>& samples() const;
  /// The samples exist already (always, unless the clip is made from a recipe not yet read).
  bool made() const { return made_.load(std::memory_order_acquire); }
  std::size_t frames() const { return frames_; }
  /// Seconds the clip lasts when played once.
  double length() const { return static_cast<double>(frames()) / sampleRate_; }

 private:
  /// Throws unless `samples` fits the clip's channels and frames and stays within [-1, 1].
  void Check(const std::vector<float>& samples) const;

  std::string name_;
  int channels_;
  int sampleRate_;
  std::size_t frames_;
  mutable std::vector<float> samples_;
  std::function<std::vector<float>()> make_;  ///< the recipe, for a clip made on first use
  mutable std::atomic<bool> made_{true};
  mutable std::once_flag making_;
};

}  // namespace engine
