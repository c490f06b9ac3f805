/*
 * Checks the device's voices against a recording output that writes each call it receives as a
 * line of text. Starting or changing a voice only alters the device's own state; Flush then passes
 * the differences on to the output. Advance moves the playing voices along in frame time, so a
 * test decides exactly when a clip ends. Pausing the whole app is the exception and reaches the
 * output without a flush.
 */
#include "engine/audio/audio_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/audio/recording_output.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::QuietClip;
using testing::RecordingOutput;

constexpr double kFrame = 1.0 / 60.0;

class AudioDeviceTest : public ::testing::Test {
 protected:
  /// Runs `count` frames: time moves on, then the frame's changes are flushed.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      device.Advance(kFrame);
      device.Flush();
    }
  }

  // Declared before the device because its output writes into this list, which therefore has to
  // outlive it.
  std::vector<std::string> calls;
  AudioDevice device{std::make_unique<RecordingOutput>(calls)};
};

// After five frames 0.083 s of the 0.1 s clip have played, and the sixth reaches its end. The
// device then forgets the voice without sending a stop.
TEST_F(AudioDeviceTest, AVoicePlayingOnceEndsAtItsClipsEndInFrameTime) {
  const VoiceId voice = device.Start(QuietClip("blip", 0.1), 1.0f, false);
  device.Flush();
  Frames(5);
  EXPECT_TRUE(device.IsPlaying(voice));
  EXPECT_NEAR(device.Position(voice), 5 * kFrame, 1e-9);
  Frames(1);  // six sixtieths of a second: exactly the clip's length
  EXPECT_FALSE(device.Exists(voice));
  EXPECT_THAT(calls, ElementsAre("play 1 blip volume 1.00 once")) << "the output lets a finished voice end by itself";
}

// Forty frames are 0.667 s, which is six full passes of 0.1 s and 0.067 s into the seventh.
TEST_F(AudioDeviceTest, ALoopingVoicePlaysOnAndWrapsAroundItsClip) {
  const VoiceId voice = device.Start(QuietClip("hum", 0.1), 1.0f, true);
  Frames(40);
  EXPECT_TRUE(device.IsPlaying(voice));
  EXPECT_NEAR(device.Position(voice), std::fmod(40 * kFrame, 0.1), 1e-6);
}

// Eight frames reach 0.133 s. The next one moves on to 0.15 s before it flushes, so the output is
// told that 0.05 s remain of the pass ending at 0.2 s. The voice is still there at 0.183 s and
// gone one frame later.
TEST_F(AudioDeviceTest, AVoiceThatStopsLoopingEndsAtTheEndOfItsPass) {
  const VoiceId voice = device.Start(QuietClip("hum", 0.1), 1.0f, true);
  Frames(8);  // 0.033 s into the second pass
  device.SetLoop(voice, false);
  Frames(3);  // the output hears of it after the first of these: 0.05 s left
  EXPECT_TRUE(device.Exists(voice));
  Frames(1);
  EXPECT_FALSE(device.Exists(voice));
  EXPECT_THAT(calls, ElementsAre("play 1 hum volume 1.00 loop", "once 1 left 0.05"));
}

// The second voice plays out its 0.1 s during the 30 frames, which shows that time was passing
// while the first one held its place at two frames.
TEST_F(AudioDeviceTest, PausedVoicesAndAPausedAppHoldTheirPlace) {
  const VoiceId held = device.Start(QuietClip("a", 0.1), 1.0f, false);
  const VoiceId other = device.Start(QuietClip("b", 0.1), 1.0f, false);
  Frames(2);
  device.SetPaused(held, true);
  Frames(30);
  EXPECT_TRUE(device.Exists(held));
  EXPECT_FALSE(device.IsPlaying(held));
  EXPECT_NEAR(device.Position(held), 2 * kFrame, 1e-9);
  EXPECT_FALSE(device.Exists(other));

  device.SetPaused(held, false);
  device.SetAppPaused(true);
  Frames(30);
  EXPECT_NEAR(device.Position(held), 2 * kFrame, 1e-9) << "nothing moves while the app is in the background";
  device.SetAppPaused(false);
  Frames(1);
  EXPECT_NEAR(device.Position(held), 3 * kFrame, 1e-9);
}

// The volume and loop set after Start are merged into the one play call. Later flushes send only
// what differs from the last one, so a pause undone within the frame leaves no trace.
TEST_F(AudioDeviceTest, TheOutputHearsAFramesChangesOnceAtTheFlushWithTheirFinalValues) {
  const VoiceId voice = device.Start(QuietClip("engine", 1.0), 1.0f, false);
  device.SetVolume(voice, 0.8f);
  device.SetLoop(voice, true);
  EXPECT_THAT(calls, IsEmpty()) << "nothing reaches the output during the frame";
  device.Flush();
  EXPECT_THAT(calls, ElementsAre("play 1 engine volume 0.80 loop"));

  calls.clear();
  device.SetPaused(voice, true);
  device.SetPaused(voice, false);  // paused and resumed within a frame: no change at all
  device.SetVolume(voice, 3.0f);
  device.Flush();
  EXPECT_THAT(calls, ElementsAre("volume 1 1.00")) << "volume is clamped to 0..1";

  calls.clear();
  const VoiceId never = device.Start(QuietClip("never", 1.0), 1.0f, false);
  device.Stop(never);
  device.Stop(voice);
  device.Flush();
  EXPECT_THAT(calls, ElementsAre("stop 1")) << "a voice stopped before any flush is never heard";
}

// Each change is passed on once: the pause is followed by two frames but recorded a single time.
TEST_F(AudioDeviceTest, AChangeAfterQuietFramesStillReachesTheOutput) {
  const VoiceId voice = device.Start(QuietClip("engine", 10.0), 1.0f, true);
  Frames(3);
  calls.clear();
  Frames(3);
  EXPECT_THAT(calls, IsEmpty()) << "frames without a change hand nothing over";
  device.SetVolume(voice, 0.5f);
  Frames(1);
  device.SetPaused(voice, true);
  Frames(2);
  device.Stop(voice);
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("volume 1 0.50", "pause 1", "stop 1"));
}

// No flush follows the two app calls, so both must reach the output at once. The voice paused
// earlier must not appear, above all not as a resume, or returning to the app would start a voice
// that was meant to stay silent.
TEST_F(AudioDeviceTest, AppPauseHoldsOnlyVoicesThatWereNotAlreadyPaused) {
  const VoiceId paused = device.Start(QuietClip("a", 1.0), 1.0f, false);
  const VoiceId playing = device.Start(QuietClip("b", 1.0), 1.0f, false);
  device.SetPaused(paused, true);
  device.Flush();
  calls.clear();
  device.SetAppPaused(true);
  device.SetAppPaused(false);
  EXPECT_THAT(calls, ElementsAre("pause " + std::to_string(playing), "resume " + std::to_string(playing)));
}

}  // namespace
}  // namespace engine
