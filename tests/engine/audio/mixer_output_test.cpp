/*
 * Plays voices through SDL_mixer on SDL's dummy driver and compares the output's answers with the
 * mixer's own state. ChannelOf links the two sides: it gives the mixer channel of a voice, or -1
 * once that voice is stopped.
 */
#include "engine/audio/mixer_output.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_clip.h"
#include "tests/engine/audio/recording_output.h"
#include "tests/support/scoped_env.h"

namespace engine {
namespace {

using testing::QuietClip;

class MixerAudioOutputTest : public ::testing::Test {
 protected:
  testing::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  MixerAudioOutput output;  // opened after the driver is chosen
};

TEST_F(MixerAudioOutputTest, PlaysEachVoiceOnItsOwnChannelUntilStopped) {
  // Four seconds of stereo: 22050 frames times 2 channels times 4.
  const auto music = std::make_shared<const AudioClip>("music", 2, 22050, std::vector<float>(22050 * 2 * 4, 0.2f));
  output.Play(1, music, 0.5f, true);
  output.Play(2, QuietClip("click", 2.0), 1.0f, false);
  const int musicChannel = output.ChannelOf(1);
  ASSERT_GE(musicChannel, 0);
  ASSERT_GE(output.ChannelOf(2), 0);
  EXPECT_NE(musicChannel, output.ChannelOf(2));
  // Passing -1 reads the volume without changing it. MIX_MAX_VOLUME is 128, so 0.5 gives 64 and
  // 0.25 below gives 32.
  EXPECT_EQ(Mix_Volume(musicChannel, -1), MIX_MAX_VOLUME / 2);

  output.SetVolume(1, 0.25f);
  EXPECT_EQ(Mix_Volume(musicChannel, -1), MIX_MAX_VOLUME / 4);
  output.SetPaused(1, true);
  EXPECT_TRUE(Mix_Paused(musicChannel));
  output.SetPaused(1, false);
  EXPECT_FALSE(Mix_Paused(musicChannel));

  output.Stop(1);
  EXPECT_EQ(output.ChannelOf(1), -1);
  EXPECT_FALSE(Mix_Playing(musicChannel));
  EXPECT_GE(output.ChannelOf(2), 0) << "stopping one voice leaves the others";
}

TEST_F(MixerAudioOutputTest, ALoopTurnedOnAfterTheStartPlaysOnOnceItsPassEnds) {
  output.Play(1, QuietClip("hum", 2.0), 1.0f, false);
  const int channel = output.ChannelOf(1);
  ASSERT_GE(channel, 0);
  output.SetLoop(1, true, 2.0);
  Mix_HaltChannel(channel);  // as if its pass had ended
  // Refresh is what starts the next pass: the halted channel plays again and the voice keeps it.
  output.Refresh();
  EXPECT_TRUE(Mix_Playing(channel));
  EXPECT_EQ(output.ChannelOf(1), channel);
}

}  // namespace
}  // namespace engine
