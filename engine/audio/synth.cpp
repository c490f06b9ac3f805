/*
 * Renders notes into a buffer of mono float samples and turns finished buffers into clips.
 * Track::Sequence makes a Tone of each Note and passes it to Track::Add, which runs the oscillator
 * sample by sample, shapes it with the Envelope and sums it onto what is already there. Filters
 * and tremolo rework the whole buffer, so they affect only what was added before them. Sums may
 * pass 1 along the way; the clip functions scale to a peak at the end.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr std::size_t kControlSamples = 32;  ///< vibrato is recomputed this often: smooth enough, far cheaper

/// Smooths a waveform's jump at `phase` 0 over one sample (band-limited step), so high notes do not alias.
double PolyBlep(double phase, double step) {
  // Rises from -1 to 0 just after the jump and from 0 to 1 just before it, so subtracting it from
  // a drop of 1 to -1 makes both sides meet at 0. With step 0.01, phase 0.005 gives -0.25 and
  // phase 0.995 gives 0.25.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

/// Falls from 1 to 0 as `x` goes 0..1, quickly at first, like a struck string.
float Fall(float x) {
  const float left = 1.0f - std::clamp(x, 0.0f, 1.0f);
  return left * left;
}

// Attack is a straight line from 0 to 1, decay a Fall from 1 to the sustain level. With an attack
// of 0 the first test fails for t >= 0, so nothing is divided by zero.
float ShapeBeforeRelease(const Envelope& e, float t) {
  if (t < e.attack) return t / e.attack;
  const float intoDecay = t - e.attack;
  if (e.decay <= 0.0f || intoDecay >= e.decay) return e.sustain;
  return e.sustain + (1.0f - e.sustain) * Fall(intoDecay / e.decay);
}
}  // namespace

float Envelope::At(float t, float held) const {
  if (t < 0.0f) return 0.0f;
  if (t <= held) return ShapeBeforeRelease(*this, t);
  if (release <= 0.0f) return 0.0f;
  // Release starts from the level reached at `held`, not from sustain, so a note let go early does
  // not jump: attack 0.1 and held 0.05 release from 0.5.
  return ShapeBeforeRelease(*this, held) * Fall((t - held) / release);
}

Tone Tone::Note(float pitchHz, float heldSeconds, float loudness) const {
  Tone note = *this;
  // Scales the sweep's target too, keeping its interval: a tone from 440 to 220 Hz played at 880
  // ends at 440.
  if (endHz > 0.0f) note.endHz = endHz * pitchHz / hz;
  note.hz = pitchHz;
  note.held = heldSeconds;
  note.gain = gain * loudness;
  return note;
}

float MidiHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

// A zero seed becomes 1, since xorshift never leaves zero.
Track::Track(int sampleRate, double seconds, bool wraps, std::uint32_t noiseSeed)
    : sampleRate_(sampleRate),
      wraps_(wraps),
      noise_(noiseSeed ? noiseSeed : 1),
      samples_(SampleCount(sampleRate, seconds), 0.0f) {
  // Wrapping takes indices modulo the length and Filter divides by it, so an empty track is
  // refused.
  if (sampleRate <= 0 || samples_.empty()) throw std::invalid_argument("synth track: no samples");
}

std::size_t Track::SampleCount(int sampleRate, double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

void Track::Add(const Tone& tone, double at) {
  const double rate = sampleRate_;
  const auto count = static_cast<std::size_t>(std::ceil((tone.held + tone.envelope.release) * rate));
  const auto start = static_cast<std::int64_t>(std::llround(at * rate));
  const std::int64_t size = static_cast<std::int64_t>(samples_.size());
  // The pitch sweep multiplies the frequency by the same factor every held sample.
  const double sweepStep = tone.endHz > 0.0f && tone.held > 0.0f
                               ? std::pow(double{tone.endHz} / tone.hz, 1.0 / (double{tone.held} * rate))
                               : 1.0;
  const auto heldSamples = static_cast<std::size_t>(double{tone.held} * rate);
  double hz = tone.hz;
  double phase = 0.0;
  double vibrato = 1.0;
  // Noise is drawn here and at each period's end whatever the wave, so adding or reordering tones
  // changes the noise of later ones.
  double noiseFrom = 0.0, noiseTo = NextNoise();
  for (std::size_t i = 0; i < count; ++i) {
    std::int64_t index = start + static_cast<std::int64_t>(i);
    if (wraps_) {
      // % keeps the sign of a negative index, hence the second round: -5 in a track of 100 becomes
      // 95.
      index = ((index % size) + size) % size;
    } else if (index < 0) {
      continue;
    } else if (index >= size) {
      break;
    }
    const float t = static_cast<float>(i / rate);
    if (i % kControlSamples == 0) {
      vibrato = tone.vibratoDepth > 0.0f ? std::exp2(tone.vibratoDepth / 12.0 * std::sin(kTwoPi * tone.vibratoHz * t)) : 1.0;
    }
    // Half a cycle per sample is the highest pitch the rate can carry. The cap also lets one
    // subtraction bring the phase back below 1.
    const double step = std::min(hz * vibrato / rate, 0.5);
    double value = 0.0;
    switch (tone.wave) {
      case Wave::Sine: value = std::sin(kTwoPi * phase); break;
      case Wave::Triangle: value = 4.0 * std::abs(phase - 0.5) - 1.0; break;
      case Wave::Saw: value = 2.0 * phase - 1.0 - PolyBlep(phase, step); break;
      case Wave::Square: {
        value = phase < tone.duty ? 1.0 : -1.0;
        // The rise at phase 0 is smoothed by adding, the drop at `duty` by subtracting, with the
        // phase shifted so that `duty` lands on 0.
        value += PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 1.0 - tone.duty, 1.0), step);
        break;
      }
      case Wave::Noise: value = noiseFrom + (noiseTo - noiseFrom) * phase; break;
    }
    samples_[static_cast<std::size_t>(index)] += static_cast<float>(value * tone.gain * tone.envelope.At(t, tone.held));
    phase += step;
    if (phase >= 1.0) {
      // Keeps the fraction past the period's end; resetting to 0 would put the pitch off.
      phase -= 1.0;
      noiseFrom = noiseTo;
      noiseTo = NextNoise();
    }
    if (i < heldSamples) hz *= sweepStep;
  }
}

void Track::Sequence(const Tone& voice, const std::vector<Note>& notes, float beatsPerMinute) {
  const double secondsPerBeat = 60.0 / beatsPerMinute;
  for (const Note& note : notes) {
    // At 120 beats a minute a beat is 0.5 s, so a note at beat 3 starts at 1.5 s. Its release
    // sounds beyond the held beats, over whatever follows.
    Add(voice.Note(MidiHz(static_cast<float>(note.midi)), static_cast<float>(note.beats * secondsPerBeat), note.velocity),
        note.beat * secondsPerBeat);
  }
}

void Track::Mix(const Track& other, float gain, double at) {
  if (other.sampleRate_ != sampleRate_) throw std::invalid_argument("synth track: mixing tracks of different rates");
  const auto start = static_cast<std::int64_t>(std::llround(at * sampleRate_));
  const std::int64_t size = static_cast<std::int64_t>(samples_.size());
  for (std::size_t i = 0; i < other.samples_.size(); ++i) {
    std::int64_t index = start + static_cast<std::int64_t>(i);
    if (wraps_) {
      index %= size;
    } else if (index >= size) {
      break;
    }
    samples_[static_cast<std::size_t>(index)] += other.samples_[i] * gain;
  }
}

void Track::LowPass(float hz) { Filter(hz, hz, false); }
void Track::HighPass(float hz) { Filter(hz, hz, true); }
void Track::LowPassSweep(float fromHz, float toHz) { Filter(fromHz, toHz, false); }

void Track::Filter(float fromHz, float toHz, bool highPass) {
  const std::size_t size = samples_.size();
  // The cutoff's factor per sample, which takes it from `fromHz` to `toHz` over the whole track;
  // exactly 1 for a fixed cutoff, whose coefficient is then worked out once per pass.
  const double ratio = std::pow(double{toHz} / fromHz, 1.0 / static_cast<double>(size));
  // A loop is filtered twice round: the first pass only settles the filter, so the second
  // starts from the state the loop's end leaves it in.
  const int passes = wraps_ ? 2 : 1;
  double low = 0.0;
  // A separate buffer, because the second pass must read the unfiltered samples again.
  std::vector<float> out(size);
  for (int pass = 0; pass < passes; ++pass) {
    double hz = fromHz;
    double a = 0.0;
    for (std::size_t i = 0; i < size; ++i) {
      if (i == 0 || (ratio != 1.0 && i % kControlSamples == 0)) a = 1.0 - std::exp(-kTwoPi * hz / sampleRate_);
      low += a * (samples_[i] - low);
      out[i] = static_cast<float>(highPass ? samples_[i] - low : low);
      hz *= ratio;
    }
  }
  samples_ = std::move(out);
}

void Track::Tremolo(float hz, float depth) {
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate_;
    // The factor starts at 1 and dips to 1 - depth halfway through each cycle: depth 0.4 swings
    // between 1 and 0.6.
    samples_[i] *= static_cast<float>(1.0 - depth * (0.5 - 0.5 * std::cos(kTwoPi * hz * t)));
  }
}

float Track::Peak() const {
  float peak = 0.0f;
  for (float sample : samples_) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Track::Normalize(float peak) {
  const float current = Peak();
  if (current <= 0.0f) return;
  const float scale = peak / current;
  for (float& sample : samples_) sample *= scale;
}

std::vector<float> Track::Normalized(float peak) const {
  Track scaled = *this;
  scaled.Normalize(peak);
  // A member of a local is not moved by a plain return, so without std::move the samples would be
  // copied.
  return std::move(scaled.samples_);
}

std::shared_ptr<const AudioClip> Track::ToClip(std::string name, float peak) const {
  return std::make_shared<const AudioClip>(std::move(name), 1, sampleRate_, Normalized(peak));
}

float Track::NextNoise() {
  // xorshift32: cheap, deterministic, and good enough to hear as noise
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  // Maps the 32-bit state to -1..1; 2^31 gives 0.
  return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

std::vector<float> StereoMix(const std::vector<PannedTrack>& tracks, float peak) {
  if (tracks.empty()) throw std::invalid_argument("no tracks");
  const std::size_t frames = tracks.front().track->samples().size();
  std::vector<float> mixed(frames * 2, 0.0f);
  for (const PannedTrack& panned : tracks) {
    if (panned.track->samples().size() != frames || panned.track->sampleRate() != tracks.front().track->sampleRate()) {
      throw std::invalid_argument("tracks differ in rate or length");
    }
    // Pan -1..1 becomes an angle of 0 to a quarter turn. The squares of the two gains sum to 1, so
    // power stays even: the middle gives about 0.707 on each side.
    const double angle = (std::clamp(panned.pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    const auto left = static_cast<float>(std::cos(angle)), right = static_cast<float>(std::sin(angle));
    for (std::size_t i = 0; i < frames; ++i) {
      mixed[2 * i] += panned.track->samples()[i] * left;
      mixed[2 * i + 1] += panned.track->samples()[i] * right;
    }
  }
  // One peak over both channels gives one scale, which keeps the balance between left and right.
  float current = 0.0f;
  for (float sample : mixed) current = std::max(current, std::abs(sample));
  if (current > 0.0f) {
    for (float& sample : mixed) sample *= peak / current;
  }
  return mixed;
}

std::shared_ptr<const AudioClip> StereoClip(std::string name, const std::vector<PannedTrack>& tracks, float peak) {
  std::vector<float> mixed;
  try {
    mixed = StereoMix(tracks, peak);
  } catch (const std::invalid_argument& problem) {
    throw std::invalid_argument("stereo clip '" + name + "': " + problem.what());
  }
  return std::make_shared<const AudioClip>(std::move(name), 2, tracks.front().track->sampleRate(), std::move(mixed));
}

}  // namespace engine
