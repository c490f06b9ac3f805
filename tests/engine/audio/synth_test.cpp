/*
 * Tests the synthesizer from the envelope of one note up to finished clips. Notes are rendered
 * into a Track, whose samples are then judged by counting zero crossings for pitch and taking
 * maxima for level. A steady envelope is used for the notes, so that level depends on gain,
 * velocity or filters and not on the time within the note. The last case turns tracks into mono
 * and stereo clips.
 */
#include "engine/audio/synth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

// One second is 8000 samples, so kRate / 10 is the index of 0.1 s.
constexpr int kRate = 8000;
constexpr Envelope kSteady{.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f};  ///< full while held

/// Rising zero crossings per second over samples [from, to).
double Pitch(const std::vector<float>& s, std::size_t from, std::size_t to) {
  // Counting only rising crossings gives one per cycle: 40 of them in 800 samples make 400 Hz. In
  // so short a window one crossing more or less shifts the result by 10 Hz.
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
  return crossings * static_cast<double>(kRate) / static_cast<double>(to - from);
}

TEST(Envelope, RisesDecaysToSustainAndFadesAfterRelease) {
  // The attack reaches 1 at 0.1 s and the decay reaches 0.5 at 0.3 s. At 1.2 s half the release
  // has passed, yet the level is 0.125, a quarter of the sustain: the fade follows the square of
  // the time left. A note let go at 0.05 s, halfway up its attack, reads 0.5 at that moment.
  const Envelope e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
  const struct {
    float t, held, level;
  } cases[] = {
      {-0.1f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.05f, 1.0f, 0.5f}, {0.1f, 1.0f, 1.0f},  {0.3f, 1.0f, 0.5f},
      {0.9f, 1.0f, 0.5f},  {1.2f, 1.0f, 0.125f}, {1.4f, 1.0f, 0.0f}, {0.05f, 0.05f, 0.5f}, {2.0f, 1.0f, 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(e.At(c.t, c.held), c.level, 1e-5) << "t " << c.t << " held " << c.held;
  }
  EXPECT_FLOAT_EQ(kSteady.At(0.0f, 1.0f), 1.0f)
      << "no attack: full at once";
}

TEST(Synth, MidiNumbersMapToConcertPitch) {
  // Note 69 is 440 Hz and twelve notes double the pitch, so 81 is 880 Hz, and 60, nine notes down,
  // is 440 / 2^(9/12).
  EXPECT_FLOAT_EQ(MidiHz(69), 440.0f);
  EXPECT_NEAR(MidiHz(60), 261.63f, 0.01f);
  EXPECT_FLOAT_EQ(MidiHz(81), 880.0f);
}

TEST(Synth, EveryWavePlaysAtItsPitchAndStaysWithinItsGain) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    SCOPED_TRACE(static_cast<int>(wave));
    Track track(kRate, 1.0, false);
    track.Add({.wave = wave, .hz = 200, .held = 1.0f, .envelope = kSteady,
               .gain = 0.5f},
              0.0);
    // A rise at sample 0 has no earlier sample to compare with, so 200 cycles may count as 199.
    EXPECT_NEAR(Pitch(track.samples(), 0, kRate), 200.0, 2.0);
    EXPECT_LE(track.Peak(), 0.5f * 1.1f);  // band-limited edges overshoot a little
    EXPECT_GT(track.Peak(), 0.4f);
  }
}

TEST(Synth, APitchSweepGoesFromItsStartToItsEndPitch) {
  Track track(kRate, 1.0, false);
  track.Add({.wave = Wave::Sine, .hz = 400, .endHz = 100, .held = 1.0f,
             .envelope = kSteady},
            0.0);
  // The pitch already falls within the window: a straight-line sweep from 400 to 100 would average
  // 385 over this first tenth.
  EXPECT_NEAR(Pitch(track.samples(), 0, kRate / 10), 380.0, 25.0);
  EXPECT_NEAR(Pitch(track.samples(), kRate * 9 / 10, kRate), 105.0, 15.0);
}

TEST(Synth, NoteSequencesPlaceNotesOnTheirBeats) {
  Track track(kRate, 2.0, false);
  // Each note gives its beat, length in beats, MIDI number and optional velocity. The second
  // starts at beat 2, which is 1 s or sample 8000, and ends at 1.5 s.
  track.Sequence({.wave = Wave::Sine, .envelope = kSteady},
                 {{0.0f, 1.0f, 69}, {2.0f, 1.0f, 81, 0.5f}}, 120.0f);  // half a second a beat
  const auto& s = track.samples();
  EXPECT_NEAR(Pitch(s, 0, kRate / 2), 440.0, 4.0);
  EXPECT_FLOAT_EQ(*std::max_element(s.begin() + kRate / 2 + 1, s.begin() + kRate), 0.0f) << "silent between the notes";
  EXPECT_NEAR(Pitch(s, kRate, kRate * 3 / 2), 880.0, 4.0);
  EXPECT_NEAR(*std::max_element(s.begin() + kRate, s.end()), 0.25f, 0.01f) << "gain times velocity";
}

TEST(Synth, AWrappingTrackCarriesANoteOverItsEndToItsStart) {
  const auto loudestOfFirstFifth = [](bool wraps) {
    Track track(kRate, 1.0, wraps);
    // The note runs from 0.75 s to 1.25 s on a 1 s track. Wrapped, its last 0.25 s covers the
    // whole first fifth; unwrapped, that part is dropped.
    track.Add({.wave = Wave::Sine, .hz = 100, .held = 0.5f,
               .envelope = kSteady},
              0.75);
    return *std::max_element(track.samples().begin(), track.samples().begin() + kRate / 5);
  };
  EXPECT_GT(loudestOfFirstFifth(true), 0.45f);
  EXPECT_FLOAT_EQ(loudestOfFirstFifth(false), 0.0f);
}

TEST(Synth, LoopFiltersRunAroundTheLoopWithoutASeam) {
  Track loop(kRate, 0.5, true, 7);
  loop.Add({.wave = Wave::Noise, .hz = kRate, .held = 0.5f, .envelope = kSteady},
           0.0);
  // A filter starting from rest would leave the first samples unrelated to the last. The low
  // cutoff makes ordinary steps small, so such a jump would stand out.
  loop.LowPass(200);
  const auto& s = loop.samples();
  float largestStep = 0.0f;
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
  EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
}

TEST(Synth, FiltersPassTheirBandAndCutTheOther) {
  const auto levelAfter = [](float hz, bool highPass) {
    Track track(kRate, 1.0, false);
    track.Add({.wave = Wave::Sine, .hz = hz, .held = 1.0f, .envelope = kSteady,
               .gain = 1.0f},
              0.0);
    highPass ? track.HighPass(500) : track.LowPass(500);
    // Only the second half is measured, once the filter has settled.
    return *std::max_element(track.samples().begin() + kRate / 2, track.samples().end());
  };
  EXPECT_GT(levelAfter(50, false), 0.75f);
  EXPECT_LT(levelAfter(3000, false), 0.2f);
  EXPECT_LT(levelAfter(50, true), 0.2f);
  EXPECT_GT(levelAfter(3000, true), 0.75f);
}

TEST(Synth, ClipsAreScaledToTheirPeakAndStereoPansAcross) {
  Track a(kRate, 0.1, false), b(kRate, 0.1, false);
  a.Add({.wave = Wave::Square, .hz = 100, .held = 0.1f, .envelope = kSteady, .gain = 3.0f}, 0.0);
  b.Add({.wave = Wave::Sine, .hz = 300, .held = 0.1f, .envelope = kSteady, .gain = 0.1f}, 0.0);
  const auto mono = a.ToClip("loud", 0.8f);
  EXPECT_NEAR(*std::max_element(mono->samples().begin(), mono->samples().end()), 0.8f, 1e-6);

  // One factor scales both channels to the 0.9 peak. The left track is about 30 times louder, so
  // the right one ends near 0.03; scaled separately, it would reach 0.9 too.
  const auto stereo = StereoClip("wide", {{&a, -1.0f}, {&b, 1.0f}}, 0.9f);
  ASSERT_EQ(stereo->channels(), 2);
  EXPECT_EQ(stereo->frames(), a.samples().size());
  float leftOfB = 0.0f, peak = 0.0f;
  for (std::size_t i = 0; i < stereo->frames(); ++i) {
    peak = std::max({peak, std::abs(stereo->samples()[2 * i]), std::abs(stereo->samples()[2 * i + 1])});
    // Left is at 2 * i and right at 2 * i + 1, so `leftOfB` holds the right channel's peak.
    leftOfB = std::max(leftOfB, std::abs(stereo->samples()[2 * i + 1]));
  }
  EXPECT_NEAR(peak, 0.9f, 1e-6);
  EXPECT_LT(leftOfB, 0.1f) << "the right channel holds only the quiet track";
  // Half as long as `a`: tracks of unequal length are refused.
  Track shorter(kRate, 0.05, false);
  EXPECT_THROW(StereoClip("ragged", {{&a, 0.0f}, {&shorter, 0.0f}}, 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace engine
