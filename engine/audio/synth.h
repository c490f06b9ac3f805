#pragma once
// A small synthesizer for the game's sounds: oscillators with pitch sweeps and vibrato, shaped
// by attack-decay-sustain-release envelopes, rendered into mono tracks that are filtered, mixed
// and turned into clips. A track made for a loop wraps: what sounds past its end carries on at
// its start, and its filters run around the loop, so the clip repeats without a seam.
//
// Everything is deterministic: noise comes from the track's own seeded generator.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// How loud a note is over its life. Times in seconds; `sustain` is a level 0..1.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.1f;
  float sustain = 0.0f;
  float release = 0.05f;

  /// The level `t` seconds after the note starts, for a note held `held` seconds and then released.
  float At(float t, float held) const;
};

/// One note as an oscillator plays it.
struct Tone {
  Wave wave = Wave::Sine;
  float hz = 440.0f;       ///< pitch at the start; for Noise, how often the noise takes a new value
  float endHz = 0.0f;      ///< pitch reached at the end of the held part (exponential sweep); 0: none
  float held = 0.1f;       ///< seconds before the release begins
  Envelope envelope;
  float gain = 0.5f;
  float duty = 0.5f;         ///< Square: the high part of each period
  float vibratoHz = 0.0f;    ///< pitch wobble rate
  float vibratoDepth = 0.0f;  ///< pitch wobble, semitones

  /// The same tone at another pitch, held for another time, scaled in loudness.
  Tone Note(float pitchHz, float heldSeconds, float loudness = 1.0f) const;
};

/// A note of a sequence, timed in beats.
struct Note {
  float beat;           ///< when it starts
  float beats;          ///< how long it is held
  int midi;             ///< pitch: 60 is middle C, 69 is A 440 Hz
  float velocity = 1.0f;
};

/// The frequency of a MIDI note number.
float MidiHz(float midi);

class Track {
 public:
  /// A silent mono track of `seconds`. A wrapping track is a loop (see the file comment).
  Track(int sampleRate, double seconds, bool wraps, std::uint32_t noiseSeed = 1);
  /// How many samples a track of `seconds` holds at `sampleRate`.
  static std::size_t SampleCount(int sampleRate, double seconds);

  int sampleRate() const { return sampleRate_; }
  bool wraps() const { return wraps_; }
  const std::vector<float>& samples() const { return samples_; }

  /// Adds `tone` starting `at` seconds in.
  void Add(const Tone& tone, double at);
  /// Adds each note played by `voice` (its pitch, held time and loudness taken from the note).
  void Sequence(const Tone& voice, const std::vector<Note>& notes, float beatsPerMinute);
  /// Adds `other` (same rate) times `gain`, starting `at` seconds in.
  void Mix(const Track& other, float gain = 1.0f, double at = 0.0);

  /// One-pole filters; the cutoff of LowPassSweep moves exponentially from `fromHz` to `toHz`.
  void LowPass(float hz);
  void HighPass(float hz);
  void LowPassSweep(float fromHz, float toHz);
  /// Loudness swells and dips `hz` times a second by `depth` (0..1).
  void Tremolo(float hz, float depth);

  /// The largest absolute sample.
  float Peak() const;
  /// Scales the track so that its peak is `peak` (a silent track stays silent).
  void Normalize(float peak);

  /// The samples scaled so that their peak is `peak`.
  std::vector<float> Normalized(float peak) const;
  /// A mono clip of this track, scaled to `peak`.
  std::shared_ptr<const AudioClip> ToClip(std::string name, float peak) const;

 private:
  float NextNoise();
  void Filter(float fromHz, float toHz, bool highPass);

  int sampleRate_;
  bool wraps_;
  std::uint32_t noise_;
  std::vector<float> samples_;
};

/// A track placed in the stereo field: pan -1 is left, 0 the middle, 1 right.
struct PannedTrack {
  const Track* track;
  float pan = 0.0f;
};

/// Interleaved stereo samples of tracks of one rate and length, mixed with equal-power panning and
/// scaled to `peak`. Throws std::invalid_argument for no tracks or tracks that differ.
std::vector<float> StereoMix(const std::vector<PannedTrack>& tracks, float peak);
/// A stereo clip of StereoMix; the error names the clip.
std::shared_ptr<const AudioClip> StereoClip(std::string name, const std::vector<PannedTrack>& tracks, float peak);

}  // namespace engine
