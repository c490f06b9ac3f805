/*
 * Drives an AudioSource through engine frames and compares three records of what happened: the
 * "sound" events in the log, the calls that reach a recording output, and the voices the device
 * holds with their positions. Voices are numbered from 1 in the order they are played, which is
 * how the tests address them. The log events come from the play calls themselves, while the
 * output's calls are compared after at least one frame has run.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/runtime/engine.h"
#include "tests/engine/audio/recording_output.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using nlohmann::json;
using testing::QuietClip;
using testing::RecordingOutput;

// At this step a 0.1 s clip lasts six frames, which the frame counts below rely on.
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
 protected:
  // Runs after the member initializers, so `calls` exists when the output binds to it. The source
  // is also created by then, before there is a device, so it cannot pick the device up at
  // creation.
  AudioSourceTest() {
    device = &engine.services().Emplace<AudioDevice>(std::make_unique<RecordingOutput>(calls));
    engine.AddSubsystem(std::make_unique<AudioSystem>(*device, engine.time()));
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
  }

  Engine engine;
  AudioDevice* device;
  std::vector<std::string> calls;
  // Uses the engine's world, so `engine` has to be declared first and outlive it.
  Scene scene{"test", 0, engine.world()};
  AudioSource& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
  std::vector<json> sounds;
  // Declared after `sounds`, which its callback fills, so it is destroyed before that vector.
  Log::Subscription listening = Log::Listen([this](const json& event) {
    if (event["ev"] == "sound") sounds.push_back(event);
  });
};

TEST_F(AudioSourceTest, EveryPlayAndOneShotTracesItsClipAndWhetherTheSourceIsMuted) {
  source.clip = QuietClip("game_music", 1.0);
  source.Play();
  source.SetMute(true);
  source.PlayOneShot(QuietClip("click", 0.1));
  source.Play();
  // No frame has run here. Each event carries the mute state at the time of its call.
  EXPECT_THAT(sounds, ElementsAre(json{{"ev", "sound"}, {"clip", "game_music"}, {"muted", false}},
                                  json{{"ev", "sound"}, {"clip", "click"}, {"muted", true}},
                                  json{{"ev", "sound"}, {"clip", "game_music"}, {"muted", true}}));
}

TEST_F(AudioSourceTest, AMutedSourcePlaysSilentlyAndKeepsTime) {
  source.SetMute(true);
  source.SetVolume(0.7f);
  source.PlayOneShot(QuietClip("coin", 0.1));
  Frames(1);
  EXPECT_TRUE(source.isPlaying());
  // Muting sends volume 0 to the output but keeps the 0.7 that was set, which comes back on
  // unmuting.
  EXPECT_THAT(calls, ElementsAre("play 1 coin volume 0.00 once"));
  source.SetMute(false);
  Frames(1);
  EXPECT_EQ(calls.back(), "volume 1 0.70");
  // Frames 1 + 1 + 4 make six, the full 0.1 s of the clip.
  Frames(4);
  EXPECT_FALSE(source.isPlaying()) << "a muted one-shot still ends after its length";
}

TEST_F(AudioSourceTest, AOneShotOnALoopingSourceEndsAfterItsLengthWhileTheLoopPlaysOn) {
  source.clip = QuietClip("car_acceleration", 0.2);
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot(QuietClip("horn", 0.1), 0.5f);
  Frames(1);
  EXPECT_THAT(calls, ElementsAre("play 1 car_acceleration volume 0.50 loop", "play 2 horn volume 0.25 once"))
      << "a one-shot plays at the source's volume times its scale, and never loops";
  // Six frames in all end the 0.1 s horn. The loop is 12 frames long, so after the next 60 it has
  // gone round five times and is in its sixth pass.
  Frames(5);
  EXPECT_FALSE(device->Exists(2));
  EXPECT_TRUE(device->IsPlaying(1));
  Frames(60);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheMainClipButLeavesOneShotsPlaying) {
  source.clip = QuietClip("menu_music", 1.0);
  source.Play();
  source.PlayOneShot(QuietClip("click", 0.5));
  Frames(10);
  source.clip = QuietClip("game_music", 1.0);
  source.Play();
  Frames(1);
  // The new main clip gets a fresh voice, 3, and only the old main voice is stopped. The click
  // lasts 30 frames, so it is still sounding after these 11.
  EXPECT_THAT(calls, ElementsAre("play 1 menu_music volume 1.00 once", "play 2 click volume 1.00 once", "stop 1",
                                 "play 3 game_music volume 1.00 once"));
}

TEST_F(AudioSourceTest, PauseHoldsEverythingUnPauseCarriesOnAndStopEndsAll) {
  source.clip = QuietClip("menu_music", 0.5);
  source.Play();
  source.PlayOneShot(QuietClip("reward", 0.5));
  Frames(3);
  source.Pause();
  // Both clips last 30 frames, so 60 would finish them if the pause did not hold their positions
  // at 3 frames.
  Frames(60);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_NEAR(device->Position(1), 3 * kFrame, 1e-6);
  EXPECT_NEAR(device->Position(2), 3 * kFrame, 1e-6);
  source.UnPause();
  Frames(1);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(device->Position(1), 4 * kFrame, 1e-6);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // Stop removes the voices from the device at once, without waiting for a frame.
  EXPECT_FALSE(device->Exists(1));
  EXPECT_FALSE(device->Exists(2));
}

TEST_F(AudioSourceTest, PlayOnAPausedSourceStartsAfreshAndLetsTheHeldOneShotsGoOn) {
  source.clip = QuietClip("menu_music", 1.0);
  source.PlayOneShot(QuietClip("reward", 1.0));
  Frames(3);
  source.Pause();
  // The one-shot was played first, so it is voice 1 and the main clip becomes voice 2. Play also
  // lifts the pause: voice 1 moves from 3 frames to 4, while voice 2 has played just one.
  source.Play();
  Frames(1);
  EXPECT_TRUE(device->IsPlaying(1));
  EXPECT_NEAR(device->Position(1), 4 * kFrame, 1e-6) << "the one-shot carries on from where it was held";
  EXPECT_TRUE(device->IsPlaying(2));
  EXPECT_NEAR(device->Position(2), kFrame, 1e-6) << "the main clip starts from its beginning";
}

TEST_F(AudioSourceTest, GameTimeScaleZeroDoesNotHoldSound) {
  engine.time().timeScale = 0.0f;
  source.PlayOneShot(QuietClip("win", 0.1));
  // Six frames of unscaled time are the clip's whole 0.1 s.
  Frames(6);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisablingTheSourceStopsItAndADisabledSourcePlaysNothing) {
  source.clip = QuietClip("game_music", 1.0);
  source.SetLoop(true);
  source.Play();
  Frames(1);
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  // The source reads as stopped right away; the output's "stop" is looked for after a further
  // frame.
  Frames(1);
  EXPECT_THAT(calls, Contains("stop 1"));

  LogCapture log;
  source.Play();
  EXPECT_THAT(sounds, ::testing::SizeIs(1)) << "the refused play is not traced";
  EXPECT_TRUE(log.Contains("AudioSource.Play on 'speaker': the source is disabled; 'game_music' not played"));
}

TEST_F(AudioSourceTest, PlayWithoutAClipIsAnErrorThatNamesTheObject) {
  LogCapture log;
  source.Play();
  // Play fails here because `clip` was never set, PlayOneShot because it is handed null. Neither
  // leaves a sound event.
  source.PlayOneShot(nullptr);
  EXPECT_THAT(sounds, IsEmpty());
  EXPECT_TRUE(log.Contains("AudioSource.Play on 'speaker': no clip"));
  EXPECT_TRUE(log.Contains("AudioSource.PlayOneShot on 'speaker': no clip"));
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceIsEnabled) {
  Scene built{"built", 1, engine.world()};
  built.Build([](Scene& s) {
    auto& music = s.CreateObject("music").AddComponent<AudioSource>();
    // Clip and flag are set after AddComponent returns, so the automatic start has to come later
    // than that for the event to name this clip. The "quiet" source has a clip but leaves the flag
    // at its default, and stays silent.
    music.clip = QuietClip("menu_music", 1.0);
    music.playOnAwake = true;
    s.CreateObject("quiet").AddComponent<AudioSource>().clip = QuietClip("click", 1.0);
  });
  EXPECT_THAT(sounds, ElementsAre(json{{"ev", "sound"}, {"clip", "menu_music"}, {"muted", false}}));
}

TEST(AudioSourceWithoutDevice, StillTracesItsSoundsButPlaysNothing) {
  Engine engine;
  Scene scene{"test", 0, engine.world()};
  auto& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
  std::vector<json> sounds;
  auto listening = Log::Listen([&](const json& event) {
    if (event["ev"] == "sound") sounds.push_back(event);
  });
  source.clip = QuietClip("click", 1.0);
  // With no device among the services, the event is still logged but no voice exists to be
  // playing.
  source.Play();
  EXPECT_EQ(sounds.size(), 1u);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine
