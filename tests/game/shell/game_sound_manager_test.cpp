/*
 * Checks that the game scene's sound manager plays its clips through the effects source of the
 * audio manager. The fixture runs a splash scene that makes the audio manager, then loads a game
 * scene that makes the sound manager, so the source has to outlive the scene change. The tests
 * call PlayaudioCLip and read the result from the source's state, from the trace's sound events or
 * from the calls made to the recorded output. The last test leaves the splash scene out and
 * expects silence.
 */
#include "game/shell/game_sound_manager.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "game/shell/audio_manager.h"
#include "game/shell/audio_prefabs.h"
#include "tests/game/shell/shell_engine.h"

namespace game {
namespace {

using Clip = GameSoundManager::GamesAudioClipsList;

class GameSoundManagerTest : public ::testing::Test {
 protected:
  GameSoundManagerTest() {
    // The audio manager is made in this scene alone; the two game scenes hold just a sound manager
    // and depend on the one that survived the load.
    shell_.Start({{"splash", [](engine::Scene& scene) { scene.Instantiate(AudioManagerPrefab()); }},
                  {"gameScene", [](engine::Scene& scene) { scene.Instantiate(GameSoundManagerPrefab()); }},
                  {"bareGame", [](engine::Scene& scene) { scene.Instantiate(GameSoundManagerPrefab()); }}});
    shell_.Load("gameScene");
    shell_.RunFor(testing::ShellEngine::kFrame);  // Start takes the effects source
  }
  GameSoundManager& sounds() { return *GameSoundManager::instance; }
  // Dereferences the instance unchecked, so it may be used only after the splash scene has run.
  engine::AudioSource& effects() { return *AudioManager::instance->soundSource; }

  testing::ShellEngine shell_;
};

TEST_F(GameSoundManagerTest, PlaysThroughTheAudioManagersEffectsSource) {
  EXPECT_EQ(sounds().soundSource.get(), &effects());
}

struct ClipCase {
  Clip value;
  const char* clip;
  bool loop;
  float volume;
  // Lets gtest print a failing row by its clip name instead of its raw bytes.
  friend void PrintTo(const ClipCase& clipCase, std::ostream* out) { *out << clipCase.clip; }
};

class PlayaudioCLipTable : public GameSoundManagerTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(PlayaudioCLipTable, StartsTheClipOfEachValue) {
  const ClipCase& expected = GetParam();
  sounds().PlayaudioCLip(expected.value);
  ASSERT_TRUE(effects().clip);
  EXPECT_EQ(effects().clip->name(), expected.clip);
  EXPECT_EQ(effects().loop(), expected.loop);
  EXPECT_FLOAT_EQ(effects().volume(), expected.volume);
  EXPECT_TRUE(effects().isPlaying());
  // Exactly one event also means that the fixture's own start-up played nothing.
  ASSERT_EQ(shell_.sounds.size(), 1u);
  EXPECT_EQ(shell_.sounds[0]["clip"], expected.clip);
}

// Car_idle and car_acceleration share a clip and differ in volume, 1.0 against 0.8. Test names are
// built from the enumerator's number because gtest needs them unique, and the clip name would
// repeat.
INSTANTIATE_TEST_SUITE_P(Table, PlayaudioCLipTable,
                         ::testing::Values(ClipCase{Clip::Car_idle, "car_acceleration", true, 1.0f},
                                           ClipCase{Clip::car_horn, "horn", false, 1.0f},
                                           ClipCase{Clip::winLevlesnd, "win", true, 1.0f},
                                           ClipCase{Clip::loseSound, "lose", true, 1.0f},
                                           ClipCase{Clip::click_sound, "click", true, 1.0f},
                                           ClipCase{Clip::car_acceleration, "car_acceleration", true, 0.8f},
                                           ClipCase{Clip::lose_sound_EFF, "negative", true, 1.0f}),
                         [](const auto& info) { return "Value" + std::to_string(static_cast<int>(info.param.value)); });

TEST_F(GameSoundManagerTest, TheHornReplacesTheEngineLoop) {
  sounds().PlayaudioCLip(Clip::car_acceleration);
  shell_.RunFor(testing::ShellEngine::kFrame);
  sounds().PlayaudioCLip(Clip::car_horn);
  shell_.RunFor(testing::ShellEngine::kFrame);
  // One source plays one clip at a time, so the loop is stopped before the horn starts. The horn
  // is heard at 0.80, not at the 1.0 of its table row, because it leaves the volume alone and
  // car_acceleration had set 0.8.
  ASSERT_EQ(shell_.outputCalls.size(), 3u) << ::testing::PrintToString(shell_.outputCalls);
  EXPECT_EQ(shell_.outputCalls[0], "play 1 car_acceleration volume 0.80 loop");
  EXPECT_EQ(shell_.outputCalls[1], "stop 1");
  EXPECT_EQ(shell_.outputCalls[2], "play 2 horn volume 0.80 once");
}

TEST_F(GameSoundManagerTest, ValuesOutsideTheEnumerationDoNothing) {
  sounds().PlayaudioCLip(Clip::click_sound);
  // Drops the click's own event, so an entry found after the loop can only come from a bad value.
  shell_.sounds.clear();
  for (int value : {-1, 7, 100}) sounds().PlayaudioCLip(static_cast<Clip>(value));
  EXPECT_TRUE(shell_.sounds.empty());
  EXPECT_EQ(effects().clip->name(), "click");
  EXPECT_TRUE(effects().loop());
}

TEST_F(GameSoundManagerTest, ASecondCopyRemovesItsWholeObjectAndTheNextSceneHasItsOwn) {
  GameSoundManager& first = sounds();
  engine::Object& copy = shell_.scene().Instantiate(GameSoundManagerPrefab());
  // The new name lets Find tell the copy from the first object, which came from the same prefab.
  copy.SetName("SecondSounds");
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_EQ(GameSoundManager::instance.get(), &first);
  EXPECT_EQ(shell_.scene().Find("SecondSounds"), nullptr);
  shell_.Load("bareGame");
  ASSERT_TRUE(GameSoundManager::instance);
  EXPECT_EQ(GameSoundManager::instance->gameObject().scene().name(), "bareGame");
}

TEST(GameSoundManagerAlone, WithoutAnAudioManagerTheCarIsSilent) {
  testing::ShellEngine shell;
  shell.Start({{"gameScene", [](engine::Scene& scene) { scene.Instantiate(GameSoundManagerPrefab()); }}});
  shell.RunFor(testing::ShellEngine::kFrame);
  ASSERT_TRUE(GameSoundManager::instance);
  EXPECT_FALSE(GameSoundManager::instance->soundSource);
  // With no source to play on, the call has to return without touching it and without tracing a
  // sound.
  GameSoundManager::instance->PlayaudioCLip(Clip::car_acceleration);
  EXPECT_TRUE(shell.sounds.empty());
}

}  // namespace
}  // namespace game
