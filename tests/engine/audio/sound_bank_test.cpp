/*
 * Measures the sounds that SynthesizeSounds puts into a library: their names, lengths, levels,
 * channels, brightness and how loops join. Most cases read one shared library, while the last two
 * fill their own, to see when samples are made and whether they come out the same again. Samples
 * are interleaved, so the measurements step by the channel count wherever channels matter.
 */
#include "engine/audio/sound_bank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_library.h"

namespace engine {
namespace {

using ::testing::UnorderedElementsAre;

/// Every sound, made once for all the cases below.
const AudioLibrary& Sounds() {
  // Filled on the first call; later calls return the same library, along with any samples already
  // made.
  static const AudioLibrary library = [] {
    AudioLibrary made;
    SynthesizeSounds(made);
    return made;
  }();
  return library;
}

// Largest magnitude over all channels, or 0 for a clip with no samples.
float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.samples()) peak = std::max(peak, std::abs(s));
  return peak;
}

/// Root mean square of frames [from, to) over every channel.
double Rms(const AudioClip& clip, std::size_t from, std::size_t to) {
  // Frame numbers are multiplied by the channel count to index samples: frames [10, 20) of a
  // stereo clip are samples 20 to 39. The range must not be empty, as the sum is divided by its
  // size, and must end within the clip.
  double sum = 0.0;
  const auto channels = static_cast<std::size_t>(clip.channels());
  for (std::size_t i = from * channels; i < to * channels; ++i) sum += double{clip.samples()[i]} * clip.samples()[i];
  return std::sqrt(sum / static_cast<double>((to - from) * channels));
}

TEST(SoundBank, MakesEveryAppSound) {
  // The match is exact in both directions, so a sound added to the bank has to be listed here too.
  EXPECT_THAT(Sounds().names(),
              UnorderedElementsAre("click", "coin", "reward", "win", "lose", "negative", "explosion", "stamp",
                                   "car_acceleration", "horn", "menu_music", "game_music"));
}

TEST(SoundBank, EverySoundIsAudibleUnclippedAndAsLongAsItsKind) {
  const struct {
    const char* name;
    double shortest, longest;  // seconds
  } cases[] = {
      {"click", 0.02, 0.1},   {"coin", 0.2, 0.8},       {"reward", 0.5, 2.0},     {"win", 0.8, 3.0},
      {"lose", 0.8, 3.0},     {"negative", 0.15, 0.8},  {"explosion", 0.8, 2.5},  {"stamp", 0.15, 0.6},
      {"horn", 0.3, 1.2},     {"car_acceleration", 0.5, 4.0}, {"menu_music", 8.0, 16.0}, {"game_music", 8.0, 16.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto clip = Sounds().Get(c.name);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->sampleRate(), kSoundRate);
    EXPECT_GE(clip->length(), c.shortest);
    EXPECT_LE(clip->length(), c.longest);
    EXPECT_LE(Peak(*clip), 1.0f);
    EXPECT_GE(Peak(*clip), 0.3f) << "loud enough to hear next to the others";
    // The peak alone would let a single spike in silence pass; this asks for level over the whole
    // clip.
    EXPECT_GT(Rms(*clip, 0, clip->frames()), 0.01);
  }
}

TEST(SoundBank, LoopsJoinWithoutASeamOrAGap) {
  for (const char* name : {"car_acceleration", "menu_music", "game_music"}) {
    SCOPED_TRACE(name);
    const auto clip = Sounds().Get(name);
    const auto channels = static_cast<std::size_t>(clip->channels());
    const auto& s = clip->samples();
    for (std::size_t channel = 0; channel < channels; ++channel) {
      float largestStep = 0.0f;
      // Starts at the channel's second frame and compares it with the frame before. For the right
      // channel of a stereo clip that is s[3] against s[1], then s[5] against s[3].
      for (std::size_t i = channels + channel; i < s.size(); i += channels) {
        largestStep = std::max(largestStep, std::abs(s[i] - s[i - channels]));
      }
      // The step a looping player makes from the channel's last sample to its first: with 8 stereo
      // samples, the right channel compares s[1] with s[7].
      const float wrapStep = std::abs(s[channel] - s[s.size() - channels + channel]);
      EXPECT_LE(wrapStep, largestStep) << "the last sample leads into the first like any other";
      // A fixed limit as well, because a clip with large steps of its own would make the relative
      // one loose.
      EXPECT_LT(wrapStep, 0.1f);
    }
    // no fade-out or fade-in at the join
    const double whole = Rms(*clip, 0, clip->frames());
    // The first and last tenth of a second must each keep over a fifth of the whole clip's level.
    EXPECT_GT(Rms(*clip, 0, clip->sampleRate() / 10), 0.2 * whole);
    EXPECT_GT(Rms(*clip, clip->frames() - clip->sampleRate() / 10, clip->frames()), 0.2 * whole);
  }
}

TEST(SoundBank, MusicIsStereoAndEffectsAreMono) {
  for (const std::string& name : Sounds().names()) {
    // The name's ending decides what is expected, so stereo music has to be named "..._music".
    const bool music = name.ends_with("_music");
    EXPECT_EQ(Sounds().Get(name)->channels(), music ? 2 : 1) << name;
  }
}

TEST(SoundBank, LowSoundsAreLowAndBrightSoundsBright) {
  // Zero crossings per second of sound (silence left out): a rough measure of where a sound's energy lies.
  const auto brightness = [](const char* name) {
    const auto clip = Sounds().Get(name);
    const auto& s = clip->samples();
    int crossings = 0, sounding = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
      // Adds 1 when the sign changes between neighbours. Neighbouring samples are neighbouring
      // frames only in mono, which the sounds measured here are.
      crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
      sounding += std::abs(s[i]) > 0.01f;
    }
    // `sounding` over the sample rate is the seconds of sound, so 2000 crossings in half a second
    // give 4000. A pure tone crosses twice a cycle: 1500 matches 750 Hz.
    return crossings * static_cast<double>(clip->sampleRate()) / sounding;
  };
  EXPECT_LT(brightness("explosion"), brightness("click"));
  EXPECT_LT(brightness("stamp"), brightness("coin"));
  EXPECT_LT(brightness("car_acceleration"), brightness("horn"));
  EXPECT_GT(brightness("coin"), 1500.0);
  EXPECT_LT(brightness("stamp"), 400.0);
}

TEST(SoundBank, EachSoundIsSynthesizedOnlyWhenItsSamplesAreFirstRead) {
  // A library of its own, since other cases may already have read the shared one's samples.
  AudioLibrary fresh;
  SynthesizeSounds(fresh);
  for (const std::string& name : fresh.names()) EXPECT_FALSE(fresh.Get(name)->made()) << name;
  EXPECT_EQ(fresh.Get("click")->samples(), Sounds().Get("click")->samples());
  EXPECT_TRUE(fresh.Get("click")->made());
  EXPECT_FALSE(fresh.Get("game_music")->made()) << "reading one sound makes no other";
}

TEST(SoundBank, SynthesisIsDeterministic) {
  AudioLibrary again;
  SynthesizeSounds(again);
  for (const std::string& name : Sounds().names()) {
    // Compared without tolerance, so any noise in a sound has to repeat exactly.
    EXPECT_EQ(again.Get(name)->samples(), Sounds().Get(name)->samples()) << name;
  }
}

}  // namespace
}  // namespace engine
