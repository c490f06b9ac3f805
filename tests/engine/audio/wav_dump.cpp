// Writes every app sound to DIR/<name>.wav (16-bit PCM) and prints its length, peak and level,
// so the synthesized sounds can be listened to and compared. Not part of the game.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/sound_bank.h"

namespace {

// Writes the lowest `bytes` bytes, least significant first, as WAV needs on any host: 0x1234 in
// two bytes goes out as 34, then 12.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

void WriteWav(const engine::AudioClip& clip, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  const auto channels = static_cast<std::uint32_t>(clip.channels());
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * 2);
  out.write("RIFF", 4);
  // The size of all that follows this field: the 44-byte header less its first 8, plus the
  // samples.
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, channels, 2);
  Put(out, rate, 4);
  // Bytes per second, then bytes per frame: a 16-bit stereo frame takes 4.
  Put(out, rate * channels * 2, 4);
  Put(out, channels * 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (float sample : clip.samples()) {
    // Full scale maps to 32767. Samples must lie within -1 to 1, because nothing clamps them
    // before they are narrowed to 16 bits.
    Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767.0f))), 2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The first argument picks the folder; files of the same names in it are overwritten.
  const std::filesystem::path dir = argc > 1 ? argv[1] : "/tmp/inkroad_sounds";
  std::filesystem::create_directories(dir);
  engine::AudioLibrary library;
  engine::SynthesizeSounds(library);
  for (const std::string& name : library.names()) {
    const auto clip = library.Get(name);
    float peak = 0.0f;
    double sum = 0.0;
    // Peak and level are taken over all channels together.
    for (float s : clip->samples()) {
      peak = std::max(peak, std::abs(s));
      sum += double{s} * s;
    }
    WriteWav(*clip, dir / (name + ".wav"));
    std::printf("%-18s %6.2f s  %d ch  peak %.3f  rms %.3f\n", name.c_str(), clip->length(), clip->channels(), peak,
                std::sqrt(sum / static_cast<double>(clip->samples().size())));
  }
  return 0;
}
