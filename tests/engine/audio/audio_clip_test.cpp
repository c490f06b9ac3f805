/*
 * Covers the two ways to make a clip. Samples handed over directly are checked in the constructor,
 * while a recipe is run and checked only when the samples are first read. Both refuse bad data
 * with an invalid_argument that names the clip.
 */
#include "engine/audio/audio_clip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

using ::testing::HasSubstr;

// The same 500 samples at 1000 Hz last 0.5 s in mono but 0.25 s in stereo, where two samples make
// one frame.
TEST(AudioClip, LengthCountsFramesNotSamples) {
  EXPECT_DOUBLE_EQ(AudioClip("mono", 1, 1000, std::vector<float>(500)).length(), 0.5);
  const AudioClip stereo("stereo", 2, 1000, std::vector<float>(500));
  EXPECT_EQ(stereo.frames(), 250u);
  EXPECT_DOUBLE_EQ(stereo.length(), 0.25);
}

TEST(AudioClip, RefusesBadPcmNamingTheClipAndTheFault) {
  // Three samples in stereo make one and a half frames, and 1.5 lies outside the sample range. For
  // the NaN only the index is looked for, because its printed form differs between platforms.
  const struct {
    int channels;
    int rate;
    std::vector<float> samples;
    const char* says;
  } cases[] = {
      {3, 44100, {0.0f, 0.0f, 0.0f}, "3 channels"},
      {1, 0, {0.0f}, "sample rate 0"},
      {2, 44100, {0.0f, 0.0f, 0.0f}, "whole stereo frames"},
      {1, 44100, {0.0f, 1.5f}, "sample 1 is 1.5"},
      {1, 44100, {std::numeric_limits<float>::quiet_NaN()}, "sample 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    try {
      AudioClip("boom", c.channels, c.rate, c.samples);
      // Reaching the next line means the constructor did not throw.
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), HasSubstr("'boom'"));
      EXPECT_THAT(error.what(), HasSubstr(c.says));
    }
  }
}

// Three frames at 1000 Hz give 0.003 s without running the recipe. In stereo it must deliver 3 × 2
// = 6 samples, and the second read reuses them.
TEST(AudioClip, AClipFromARecipeIsMadeOnceWhenFirstRead) {
  int made = 0;
  const AudioClip clip("later", 2, 1000, 3, [&made] {
    ++made;
    return std::vector<float>(6, 0.25f);
  });
  EXPECT_DOUBLE_EQ(clip.length(), 0.003) << "the length is known before the samples";
  EXPECT_FALSE(clip.made());
  EXPECT_EQ(made, 0);
  EXPECT_EQ(clip.samples().size(), 6u);
  EXPECT_EQ(clip.samples().size(), 6u);
  EXPECT_TRUE(clip.made());
  EXPECT_EQ(made, 1);
}

// Both clips are built without complaint, as their recipes have not run yet; the wrong count and
// the value beyond the range come to light in samples().
TEST(AudioClip, ARecipeThatMakesTheWrongSamplesIsRefusedWhenRead) {
  const AudioClip shortClip("short", 1, 1000, 4, [] { return std::vector<float>(3); });
  EXPECT_THAT([&] { shortClip.samples(); },
              ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("'short': 3 samples made for 4 frames")));
  const AudioClip loud("loud", 1, 1000, 1, [] { return std::vector<float>{2.0f}; });
  EXPECT_THAT([&] { loud.samples(); }, ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("sample 0 is 2")));
}

}  // namespace
}  // namespace engine
