/*
 * Builds the app's sounds from arithmetic: each function lays tones on one or more Tracks, filters
 * them and returns finished samples. SynthesizeSounds pairs the functions with a name, channel
 * count and length in one table and adds a clip per row, whose callback runs the function later.
 * The functions share no mutable state and take rate and length from their row, so the declared
 * sample count and the samples made rest on the same numbers. Effects are placed in seconds, most
 * music parts in beats.
 */
#include "engine/audio/sound_bank.h"

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/synth.h"

namespace engine {
namespace {

// A struck sound: 2 ms up, then a fall to silence over `decay`, because the sustain level is 0.
Envelope Pluck(float decay, float release = 0.05f) { return {.attack = 0.002f, .decay = decay, .sustain = 0.0f, .release = release}; }
// A sounding note: after the attack it settles within 80 ms on `sustain`, stays there while held,
// then fades over `release`.
Envelope Held(float attack, float sustain, float release) {
  return {.attack = attack, .decay = 0.08f, .sustain = sustain, .release = release};
}

std::vector<float> Click(int rate, double seconds) {
  Track track(rate, seconds, false, 11);
  track.Add({.wave = Wave::Sine, .hz = 2400, .endHz = 900, .held = 0.004f, .envelope = Pluck(0.03f, 0.01f), .gain = 0.6f}, 0.0);
  track.Add({.wave = Wave::Noise, .hz = 44100, .held = 0.002f, .envelope = Pluck(0.008f, 0.004f), .gain = 0.15f}, 0.0);
  track.LowPass(5000);
  return track.Normalized(0.5f);
}

std::vector<float> Coin(int rate, double seconds) {
  Track track(rate, seconds, false, 12);
  const Tone square{.wave = Wave::Square, .hz = 988, .held = 0.07f, .envelope = Held(0.001f, 0.7f, 0.01f), .gain = 0.35f};
  track.Add(square, 0.0);
  // The second note starts at 0.07 s, just as the first is let go, and is a fourth higher (1319 /
  // 988 = 1.335). The sine at 2638 Hz doubles it an octave up.
  const Tone ring{.wave = Wave::Square, .hz = 1319, .held = 0.05f, .envelope = Pluck(0.38f, 0.05f), .gain = 0.35f};
  track.Add(ring, 0.07);
  track.Add({.wave = Wave::Sine, .hz = 2638, .held = 0.05f, .envelope = Pluck(0.3f, 0.05f), .gain = 0.15f}, 0.07);
  track.LowPass(9000);
  return track.Normalized(0.6f);
}

std::vector<float> Reward(int rate, double seconds) {
  Track track(rate, seconds, false, 13);
  const Tone bell{.wave = Wave::Triangle, .held = 0.05f, .envelope = Pluck(0.45f, 0.1f), .gain = 0.3f};
  const Tone shine{.wave = Wave::Sine, .held = 0.05f, .envelope = Pluck(0.35f, 0.1f), .gain = 0.12f};
  const int arpeggio[] = {84, 88, 91, 96, 100, 103};  // C6 E6 G6 C7 E7 G7
  // Notes start 0.06 s apart, the last at 5 * 0.06 = 0.3 s, before the chord at 0.4 s. Each shine
  // note lies 12 semitones, one octave, above its bell and 10 ms behind it.
  for (int i = 0; i < 6; ++i) {
    track.Add(bell.Note(MidiHz(arpeggio[i]), 0.05f), i * 0.06);
    track.Add(shine.Note(MidiHz(arpeggio[i] + 12), 0.05f), i * 0.06 + 0.01);
  }
  // the closing chord rings on with a faint shimmer
  for (int midi : {84, 88, 91, 96}) {
    track.Add(bell.Note(MidiHz(midi), 0.1f, 0.6f), 0.4);
  }
  track.Add({.wave = Wave::Sine, .hz = MidiHz(108), .held = 0.4f, .envelope = Held(0.05f, 0.3f, 0.3f), .gain = 0.06f,
             .vibratoHz = 7, .vibratoDepth = 0.4f},
            0.4);
  return track.Normalized(0.6f);
}

std::vector<float> Win(int rate, double seconds) {
  Track track(rate, seconds, false, 14);
  const Tone lead{.wave = Wave::Square, .held = 0.09f, .envelope = Held(0.003f, 0.6f, 0.04f), .gain = 0.22f, .duty = 0.25f};
  const Tone under{.wave = Wave::Triangle, .held = 0.09f, .envelope = Held(0.003f, 0.7f, 0.04f), .gain = 0.3f};
  const int run[] = {67, 72, 76, 79};  // G4 C5 E5 G5
  for (int i = 0; i < 4; ++i) {
    track.Add(lead.Note(MidiHz(run[i]), 0.09f), i * 0.1);
    track.Add(under.Note(MidiHz(run[i] - 12), 0.09f), i * 0.1);
  }
  track.Add(lead.Note(MidiHz(76), 0.08f), 0.42);
  for (int midi : {72, 76, 79, 84}) {  // the held C major chord
    // The chord is the lead with a slower release: from 0.55 s it is held to 1.05 s and fades
    // until 1.5 s, within the 1.6 s the table gives Win. A longer hold needs a longer row there.
    Tone chord = lead.Note(MidiHz(midi), 0.5f, 0.7f);
    chord.envelope = Held(0.005f, 0.6f, 0.45f);
    chord.vibratoHz = 5.5f;
    chord.vibratoDepth = 0.1f;
    track.Add(chord, 0.55);
  }
  track.Add(under.Note(MidiHz(48), 0.6f), 0.55);
  track.LowPass(7000);
  return track.Normalized(0.7f);
}

std::vector<float> Lose(int rate, double seconds) {
  Track track(rate, seconds, false, 15);
  const Tone horn{.wave = Wave::Saw, .held = 0.22f, .envelope = Held(0.01f, 0.8f, 0.06f), .gain = 0.35f};
  // Each note is a semitone lower than the one before; 0.22 s held plus 0.06 s release leaves a
  // 0.02 s gap before the next.
  track.Add(horn.Note(MidiHz(67), 0.22f), 0.0);   // G4
  track.Add(horn.Note(MidiHz(66), 0.22f), 0.3);   // F#4
  track.Add(horn.Note(MidiHz(65), 0.22f), 0.6);   // F4
  Tone last = horn.Note(MidiHz(64), 0.75f);       // E4, sagging down and wobbling
  // Held from 0.9 to 1.65 s and released over 0.3 s, the note ends at 1.95 s, just inside its 2 s
  // row.
  last.endHz = MidiHz(61);
  last.vibratoHz = 5.0f;
  last.vibratoDepth = 0.35f;
  last.envelope = Held(0.01f, 0.85f, 0.3f);
  track.Add(last, 0.9);
  track.LowPass(1600);
  return track.Normalized(0.65f);
}

std::vector<float> Negative(int rate, double seconds) {
  Track track(rate, seconds, false, 16);
  // The two waves are 6.5 Hz apart, so they drift against each other and sound rough. The second
  // buzz ends at 0.18 + 0.12 + 0.03 = 0.33 s of 0.4 s.
  for (double at : {0.0, 0.18}) {
    track.Add({.wave = Wave::Square, .hz = 110, .held = 0.12f, .envelope = Held(0.005f, 0.8f, 0.03f), .gain = 0.3f}, at);
    track.Add({.wave = Wave::Saw, .hz = 116.5f, .held = 0.12f, .envelope = Held(0.005f, 0.8f, 0.03f), .gain = 0.3f}, at);
  }
  track.LowPass(2500);
  return track.Normalized(0.6f);
}

std::vector<float> Explosion(int rate, double seconds) {
  Track blast(rate, seconds, false, 17);
  blast.Add({.wave = Wave::Noise, .hz = 8000, .held = 0.05f, .envelope = Pluck(1.3f, 0.2f), .gain = 0.8f}, 0.0);
  // The noise has its own track so that this closing filter, 4000 down to 120 Hz, leaves the tones
  // in `body` alone; the low-pass after Mix then covers both.
  blast.LowPassSweep(4000, 120);
  Track body(rate, seconds, false, 18);
  body.Add({.wave = Wave::Noise, .hz = 300, .held = 0.1f, .envelope = Pluck(1.2f, 0.2f), .gain = 0.6f}, 0.0);
  body.Add({.wave = Wave::Sine, .hz = 90, .endHz = 35, .held = 0.35f, .envelope = Held(0.003f, 0.8f, 0.5f), .gain = 0.7f}, 0.0);
  body.Mix(blast);
  body.LowPass(2500);
  return body.Normalized(0.9f);
}

std::vector<float> Stamp(int rate, double seconds) {
  Track track(rate, seconds, false, 19);
  track.Add({.wave = Wave::Sine, .hz = 160, .endHz = 50, .held = 0.08f, .envelope = Pluck(0.22f, 0.05f), .gain = 0.8f}, 0.0);
  track.Add({.wave = Wave::Triangle, .hz = 320, .endHz = 90, .held = 0.05f, .envelope = Pluck(0.1f, 0.03f), .gain = 0.25f}, 0.0);
  Track smack(rate, seconds, false, 20);
  smack.Add({.wave = Wave::Noise, .hz = 44100, .held = 0.01f, .envelope = Pluck(0.03f, 0.01f), .gain = 0.4f}, 0.0);
  // Dulls the noise slap only; the two falling tones on `track` stay unfiltered.
  smack.LowPass(2500);
  track.Mix(smack);
  return track.Normalized(0.85f);
}

std::vector<float> Horn(int rate, double seconds) {
  Track track(rate, seconds, false, 21);
  for (float hz : {415.0f, 523.0f}) {  // the usual two-note horn, about a major third apart
    track.Add({.wave = Wave::Saw, .hz = hz, .held = 0.55f, .envelope = Held(0.02f, 0.9f, 0.06f), .gain = 0.35f}, 0.0);
  }
  track.LowPass(2200);
  return track.Normalized(0.7f);
}

/// One second of a running engine. Every part repeats a whole number of times a second, so the loop has no seam.
std::vector<float> CarAcceleration(int rate, double seconds) {
  const auto loop = static_cast<float>(seconds);
  // No attack or release, so the level is the same at both ends of the loop; a fade would be heard
  // as a dip once a second.
  const Envelope steady{.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f};
  Track track(rate, loop, true, 22);
  // 82 and 164 Hz are 2 and 4 times 41 Hz, and the tremolos run at 41 and 3 Hz, all whole counts
  // in one second. At a length of 1.5 s, 41 Hz would make 61.5 cycles and break the join, so check
  // the pitches whenever the table's length changes.
  track.Add({.wave = Wave::Saw, .hz = 82, .held = loop, .envelope = steady, .gain = 0.4f}, 0.0);
  track.Add({.wave = Wave::Sine, .hz = 41, .held = loop, .envelope = steady, .gain = 0.5f}, 0.0);
  track.Add({.wave = Wave::Square, .hz = 164, .held = loop, .envelope = steady, .gain = 0.08f, .duty = 0.3f}, 0.0);
  track.Tremolo(41, 0.5f);  // the cylinders' firing
  Track rattle(rate, loop, true, 23);
  rattle.Add({.wave = Wave::Noise, .hz = 3000, .held = loop, .envelope = steady, .gain = 0.25f}, 0.0);
  rattle.LowPass(900);
  rattle.Tremolo(41, 0.8f);
  track.Mix(rattle);
  track.Tremolo(3, 0.15f);  // a slow surge of the revs
  track.LowPass(1400);
  return track.Normalized(0.6f);
}

constexpr float kMenuTempo = 80.0f;
// 16 beats at 0.75 s each. The table's length and the sequences share the tempo constant, so a new
// tempo moves both.
constexpr double kMenuMusicSeconds = 16 * 60.0 / kMenuTempo;

/// Four bars at 80 beats a minute, 12 s: soft pad, bass, plucked arpeggio and a gentle tune.
std::vector<float> MenuMusic(int rate, double seconds) {
  constexpr float kTempo = kMenuTempo;
  // Four notes per chord are required: the arpeggio below reads c[0] to c[3]. Each root lies 24
  // semitones, two octaves, under its chord's lowest note.
  const std::vector<std::vector<int>> chords = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 67}};
  const int roots[] = {36, 33, 29, 31};

  Track pad(rate, seconds, true, 31), bass(rate, seconds, true, 32), arp(rate, seconds, true, 33), tune(rate, seconds, true, 34);
  std::vector<Note> padNotes, bassNotes, arpNotes;
  for (int bar = 0; bar < 4; ++bar) {
    // Note starts and lengths count beats: the third bar starts at beat 8, which is 6 s.
    const float start = bar * 4.0f;
    for (int midi : chords[bar]) padNotes.push_back({start, 3.6f, midi, 1.0f});
    bassNotes.push_back({start, 1.8f, roots[bar], 1.0f});
    bassNotes.push_back({start + 2.0f, 1.8f, roots[bar] + 12, 0.8f});
    const auto& c = chords[bar];
    // Up the chord to its octave and back down, then raised by 12: the first bar plays 72 76 79 83
    // 84 83 79 76, one each half beat.
    const int pattern[] = {c[0], c[1], c[2], c[3], c[0] + 12, c[3], c[2], c[1]};
    for (int step = 0; step < 8; ++step) arpNotes.push_back({start + step * 0.5f, 0.3f, pattern[step] + 12, step % 2 ? 0.7f : 1.0f});
  }
  pad.Sequence({.wave = Wave::Triangle, .envelope = Held(0.6f, 0.8f, 1.0f), .gain = 0.1f, .vibratoHz = 4.0f, .vibratoDepth = 0.05f},
               padNotes, kTempo);
  pad.LowPass(1500);
  bass.Sequence({.wave = Wave::Sine, .envelope = Held(0.02f, 0.7f, 0.3f), .gain = 0.4f}, bassNotes, kTempo);
  arp.Sequence({.wave = Wave::Sine, .envelope = Pluck(0.6f, 0.2f), .gain = 0.2f}, arpNotes, kTempo);
  const std::vector<Note> melody = {{0, 1, 76}, {1, 1, 79}, {2, 2, 81},  {4, 1, 79},  {5, 1, 76},  {6, 2, 72},
                                    {8, 1, 69}, {9, 1, 72}, {10, 1, 74}, {11, 1, 76}, {12, 3, 74}};
  tune.Sequence({.wave = Wave::Triangle, .envelope = Held(0.04f, 0.6f, 0.4f), .gain = 0.22f, .vibratoHz = 5.0f, .vibratoDepth = 0.12f},
                melody, kTempo);
  tune.LowPass(3000);
  // Keeping the parts on separate tracks until here lets each have its own filter and place: arp
  // and tune sit on opposite sides, pad and bass in the middle.
  return StereoMix({{&pad, 0.0f}, {&bass, 0.0f}, {&arp, -0.35f}, {&tune, 0.25f}}, 0.6f);
}

constexpr float kGameTempo = 100.0f;
constexpr double kGameMusicSeconds = 16 * 60.0 / kGameTempo;

/// Four bars at 100 beats a minute, 9.6 s: bass pulse, chord stabs, a light beat and a bright tune.
std::vector<float> GameMusic(int rate, double seconds) {
  constexpr float kTempo = kGameTempo;
  const std::vector<std::vector<int>> chords = {{65, 69, 72}, {60, 64, 67}, {62, 65, 69}, {58, 62, 65}};  // F C Dm Bb
  const int roots[] = {41, 36, 38, 34};

  Track bass(rate, seconds, true, 41), stabs(rate, seconds, true, 42), kick(rate, seconds, true, 43),
      hats(rate, seconds, true, 44), tune(rate, seconds, true, 45);
  std::vector<Note> bassNotes, stabNotes;
  for (int bar = 0; bar < 4; ++bar) {
    const float start = bar * 4.0f;
    for (int eighth = 0; eighth < 8; ++eighth) {
      // The seventh eighth jumps an octave: the first bar plays 41 six times, then 53, then 41.
      bassNotes.push_back({start + eighth * 0.5f, 0.35f, roots[bar] + (eighth == 6 ? 12 : 0), eighth % 2 ? 0.7f : 1.0f});
    }
    for (float offbeat : {0.5f, 1.5f, 2.5f, 3.5f}) {
      for (int midi : chords[bar]) stabNotes.push_back({start + offbeat, 0.15f, midi, 1.0f});
    }
  }
  bass.Sequence({.wave = Wave::Square, .envelope = Held(0.005f, 0.6f, 0.08f), .gain = 0.25f, .duty = 0.25f}, bassNotes, kTempo);
  bass.LowPass(700);
  stabs.Sequence({.wave = Wave::Triangle, .envelope = Pluck(0.25f, 0.08f), .gain = 0.12f}, stabNotes, kTempo);
  // Add wants seconds where Sequence takes beats, so the drums convert by hand. The kick falls on
  // every second beat: 0 s, 1.2 s and so on up to 14 * 0.6 = 8.4 s.
  const double beat = 60.0 / kTempo;
  for (int quarter = 0; quarter < 16; quarter += 2) {
    kick.Add({.wave = Wave::Sine, .hz = 140, .endHz = 45, .held = 0.08f, .envelope = Pluck(0.18f, 0.05f), .gain = 0.7f}, quarter * beat);
  }
  // Half a beat is 0.3 s, so 32 hats fill the loop, the last at 9.3 s. The odd ones, between the
  // beats, have the higher gain.
  for (int eighth = 0; eighth < 32; ++eighth) {
    hats.Add({.wave = Wave::Noise, .hz = 44100, .held = 0.01f, .envelope = Pluck(0.05f, 0.02f), .gain = eighth % 2 ? 0.25f : 0.15f},
             eighth * beat / 2);
  }
  hats.HighPass(6000);
  // The notes join without a rest and end at beat 16, the loop's end; changing one length means
  // moving the starts after it.
  const std::vector<Note> melody = {{0, 1, 69},    {1, 1, 72},     {2, 1, 77},  {3, 1, 76},  {4, 1.5f, 72}, {5.5f, 0.5f, 74},
                                    {6, 1, 76},    {7, 1, 79},     {8, 1, 77},  {9, 0.5f, 76}, {9.5f, 0.5f, 74}, {10, 2, 69},
                                    {12, 1, 70},   {13, 1, 72},    {14, 1, 74}, {15, 1, 72}};
  tune.Sequence({.wave = Wave::Square, .envelope = Held(0.01f, 0.5f, 0.12f), .gain = 0.14f, .duty = 0.125f, .vibratoHz = 5.5f,
                 .vibratoDepth = 0.08f},
                melody, kTempo);
  tune.LowPass(3500);
  return StereoMix({{&bass, 0.0f}, {&stabs, -0.3f}, {&kick, 0.0f}, {&hats, 0.35f}, {&tune, 0.15f}}, 0.6f);
}

}  // namespace

void SynthesizeSounds(AudioLibrary& library, int sampleRate) {
  // One row per sound. `channels` has to match what `make` returns: one for the functions ending
  // in Normalized, two for those ending in StereoMix.
  struct Recipe {
    const char* name;
    int channels;
    double seconds;
    std::vector<float> (*make)(int rate, double seconds);
  };
  static constexpr Recipe kRecipes[] = {
      {"click", 1, 0.05, &Click},
      {"coin", 1, 0.5, &Coin},
      {"reward", 1, 0.9, &Reward},
      {"win", 1, 1.6, &Win},
      {"lose", 1, 2.0, &Lose},
      {"negative", 1, 0.4, &Negative},
      {"explosion", 1, 1.2, &Explosion},
      {"stamp", 1, 0.35, &Stamp},
      {"car_acceleration", 1, 1.0, &CarAcceleration},
      {"horn", 1, 0.65, &Horn},
      {"menu_music", 2, kMenuMusicSeconds, &MenuMusic},
      {"game_music", 2, kGameMusicSeconds, &GameMusic},
  };
  for (const Recipe& recipe : kRecipes) {
    // The length is worked out here without making a sample. The callback may run long after this
    // loop, so it holds the row and the rate by value.
    library.Add(std::make_shared<const AudioClip>(recipe.name, recipe.channels, sampleRate,
                                                  Track::SampleCount(sampleRate, recipe.seconds),
                                                  [recipe, sampleRate] { return recipe.make(sampleRate, recipe.seconds); }));
  }
}

}  // namespace engine
