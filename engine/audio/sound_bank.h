#pragma once
// The app's sounds, synthesized by our own synth (the repository holds no recorded audio):
//   "click" soft button click          "coin" bright coin          "reward" sparkling reward
//   "win" short win jingle             "lose" falling lose sting   "negative" buzz
//   "explosion" low explosion          "stamp" stamp thud          "horn" car horn
//   "car_acceleration" engine loop, "menu_music" and "game_music": seamless loops.

#include <memory>

namespace engine {

class AudioClip;
class AudioLibrary;

/// The rate every app sound is made at.
inline constexpr int kSoundRate = 44100;

/// Adds every app sound to `library`. Each is synthesized the first time its samples are read
/// (see AudioClip), so a silent run makes none of them.
void SynthesizeSounds(AudioLibrary& library, int sampleRate = kSoundRate);

}  // namespace engine
