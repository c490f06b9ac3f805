/*
 * Checks which output InstallAudio puts behind the engine's AudioDevice: the silent one when
 * headless or when the sound card fails to open, SDL_mixer otherwise. The headless case also shows
 * that frames move silent playback along and that an app pause holds it.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "tests/support/scoped_env.h"

namespace engine {
namespace {

TEST(InstallAudio, HeadlessGivesEverySoundAndASilentDeviceDrivenByTheFrames) {
  Engine engine;
  InstallAudio(engine, true);
  ASSERT_NE(engine.services().Find<AudioLibrary>(), nullptr);
  const AudioDevice& device = engine.services().Get<AudioDevice>();
  EXPECT_EQ(device.output().name(), "silent");

  Scene scene{"test", 0, engine.world()};
  auto& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
  const auto click = engine.services().Get<AudioLibrary>().Get("click");
  source.PlayOneShot(click);
  // Rounded up to whole frames: a 0.045 s clip would be 2.7 frames, so 3, still playing after 2
  // and over after the third.
  const int frames = static_cast<int>(std::ceil(click->length() * 60.0));
  for (int i = 0; i < frames - 1; ++i) engine.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(source.isPlaying());
  engine.RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(source.isPlaying());

  source.PlayOneShot(click);
  engine.NotifyPause(true);
  // Twice the clip's length, so it would have ended if the pause did not hold it.
  for (int i = 0; i < frames * 2; ++i) engine.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(source.isPlaying()) << "sound holds while the app is paused";
  engine.NotifyPause(false);
}

TEST(InstallAudio, FallsBackToSilenceNamingWhyWhenTheSoundCardWillNotOpen) {
  // Must be set before InstallAudio, since SDL reads the variable when it opens audio.
  testing::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  LogCapture log;
  Engine engine;
  InstallAudio(engine, false);
  EXPECT_EQ(engine.services().Get<AudioDevice>().output().name(), "silent");
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().back().find("audio: no sound device ("), std::string::npos) << log.lines().back();
}

TEST(InstallAudio, WindowModePlaysThroughSdlMixer) {
  // SDL's dummy driver opens without any sound hardware.
  testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  Engine engine;
  InstallAudio(engine, false);
  EXPECT_EQ(engine.services().Get<AudioDevice>().output().name(), "SDL_mixer");
}

}  // namespace
}  // namespace engine
