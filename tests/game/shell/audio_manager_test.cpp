/*
 * Plays sounds through AudioManager and GameSoundManager and checks two records kept by the shell:
 * sounds, which gives clip names and mute flags, and outputCalls, the play and stop calls as text.
 * Both scenes of the fixture instantiate the audio manager prefab, so loading the second one also
 * tests how a kept manager deals with a copy of itself. The saved music status has to be written
 * before the shell starts, and a frame is run before the output calls are examined.
 */
#include "game/shell/audio_manager.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "game/shell/audio_prefabs.h"
#include "game/shell/game_sound_manager.h"
#include "game/state/preference_manager.h"
#include "tests/game/shell/shell_engine.h"

namespace game {
namespace {

/// The clip names of sound events, with "(muted)" after each muted one.
std::vector<std::string> Heard(const std::vector<nlohmann::json>& sounds) {
  std::vector<std::string> names;
  // A clip "coin" with its flag set becomes "coin (muted)". Muted sounds are still recorded, so
  // silence has to be read from the mark and not from a lacking entry.
  for (const auto& sound : sounds) names.push_back(sound["clip"].get<std::string>() + (sound["muted"] ? " (muted)" : ""));
  return names;
}

/// The output calls that mention `clip`.
std::vector<std::string> CallsFor(const std::vector<std::string>& calls, const std::string& clip) {
  std::vector<std::string> found;
  for (const auto& call : calls) {
    // The spaces on both sides make the clip match as a whole word, so "win" is found in "play 3
    // win once" but not inside a longer name. A call that ends with the clip name would not match.
    if (call.find(" " + clip + " ") != std::string::npos) found.push_back(call);
  }
  return found;
}

/// The voice number of a "play N clip ..." output call.
std::string VoiceOf(const std::string& playCall) {
  // In "play 12 game_music loop" the first space is at 4, so from is 5; the next space is at 7,
  // and the two characters between give "12". The text needs both spaces.
  const auto from = playCall.find(' ') + 1;
  return playCall.substr(from, playCall.find(' ', from) - from);
}

class AudioManagerTest : public ::testing::Test {
 protected:
  /// The first scene holds the audio manager, the game scene its own copy and a sound manager.
  void StartWithMusicStatus(int status) {
    // Saved before the start because the manager applies the status to its sources as it comes up.
    PreferenceManager::SetMusicStatus(status);
    shell_.Start({{"splash", [](engine::Scene& scene) { scene.Instantiate(AudioManagerPrefab()); }},
                  {"gameScene", [](engine::Scene& scene) {
                     scene.Instantiate(AudioManagerPrefab());
                     scene.Instantiate(GameSoundManagerPrefab());
                   }}});
    shell_.RunFor(testing::ShellEngine::kFrame);
  }
  // Follows the static instance, so it may be called only once a scene with a manager has started.
  AudioManager& audio() { return *AudioManager::instance; }

  testing::ShellEngine shell_;
};

struct EffectCase {
  const char* operation;
  // A member pointer lets one test body run every effect on the live manager.
  void (AudioManager::*play)();
  const char* clip;
  // Chooses the source whose clip is checked. The clip "win" appears in two rows, once on the
  // sound source and once on the music source, so the name alone would not tell them apart.
  bool onMusicSource;
  friend void PrintTo(const EffectCase& effect, std::ostream* out) { *out << effect.operation; }
};

class AudioManagerEffects : public AudioManagerTest, public ::testing::WithParamInterface<EffectCase> {};

// The music starts a frame earlier so that it already has a voice when the effect arrives. Exactly
// one play call for game_music and no stop call for its voice show that the effect neither
// restarted nor cut it. This matters most for the two effects that share the music source, where
// the volume must stay unchanged too.
TEST_P(AudioManagerEffects, SetTheClipAndPlayItOnceOverWhatPlays) {
  const EffectCase& effect = GetParam();
  StartWithMusicStatus(1);
  audio().PLayGameMusic();
  shell_.RunFor(testing::ShellEngine::kFrame);  // the music is heard before the effect comes
  engine::AudioSource& source = effect.onMusicSource ? *audio().musicSource : *audio().soundSource;
  (audio().*effect.play)();
  shell_.RunFor(testing::ShellEngine::kFrame);
  // An assertion, not an expectation, because the next line dereferences the clip.
  ASSERT_TRUE(source.clip);
  EXPECT_EQ(source.clip->name(), effect.clip);
  EXPECT_EQ(Heard(shell_.sounds), (std::vector<std::string>{"game_music", effect.clip}));
  const auto plays = CallsFor(shell_.outputCalls, effect.clip);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_NE(plays[0].find(" once"), std::string::npos) << plays[0];
  const auto music = CallsFor(shell_.outputCalls, "game_music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(std::count(shell_.outputCalls.begin(), shell_.outputCalls.end(), "stop " + VoiceOf(music[0])), 0)
      << "the game music carries on";
  EXPECT_FLOAT_EQ(audio().musicSource->volume(), AudioManager::kGameMusicVolume);
}

// The name generator cuts the label at the colon, so "playWinMusic: the jingle over the game
// music" becomes playWinMusic. Labels without a colon are kept whole, since find() then returns
// npos.
INSTANTIATE_TEST_SUITE_P(
    Table, AudioManagerEffects,
    ::testing::Values(EffectCase{"playClikAudio", &AudioManager::playClikAudio, "click", false},
                      EffectCase{"playCoinSound", &AudioManager::playCoinSound, "coin", false},
                      EffectCase{"playWinSound", &AudioManager::playWinSound, "win", false},
                      EffectCase{"playNegativeSound", &AudioManager::playNegativeSound, "negative", false},
                      EffectCase{"playExplosionSound", &AudioManager::playExplosionSound, "explosion", false},
                      EffectCase{"playStampSound", &AudioManager::playStampSound, "stamp", false},
                      EffectCase{"playRewardSound", &AudioManager::playRewardSound, "reward", false},
                      EffectCase{"playWinMusic: the jingle over the game music", &AudioManager::playWinMusic, "win",
                                 true},
                      EffectCase{"PlayLoseMusic", &AudioManager::PlayLoseMusic, "lose", true}),
    [](const auto& info) { return std::string(info.param.operation).substr(0, std::string(info.param.operation).find(':')); });

struct MusicCase {
  const char* operation;
  void (AudioManager::*play)();
  const char* clip;
  float volume;
  friend void PrintTo(const MusicCase& music, std::ostream* out) { *out << music.operation; }
};

class AudioManagerMusic : public AudioManagerTest, public ::testing::WithParamInterface<MusicCase> {};

// Both tracks are started first, so the tested call meets a source already in use. Menu music has
// to raise the volume from 0.4 back to 0.7, and game music has to cope with its own track being
// set already. Since the track may have been played before, the last matching call is the one
// examined.
TEST_P(AudioManagerMusic, RestartsTheMusicSourceWithItsTrackAndVolume) {
  const MusicCase& music = GetParam();
  StartWithMusicStatus(1);
  audio().PlayMenuMusic();
  audio().PLayGameMusic();
  (audio().*music.play)();
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_EQ(audio().musicSource->clip->name(), music.clip);
  EXPECT_FLOAT_EQ(audio().musicSource->volume(), music.volume);
  const auto plays = CallsFor(shell_.outputCalls, music.clip);
  ASSERT_FALSE(plays.empty());
  EXPECT_NE(plays.back().find(" loop"), std::string::npos) << "music loops: " << plays.back();
}

INSTANTIATE_TEST_SUITE_P(Table, AudioManagerMusic,
                         ::testing::Values(MusicCase{"PlayMenuMusic", &AudioManager::PlayMenuMusic, "menu_music", 0.7f},
                                           MusicCase{"PLayGameMusic", &AudioManager::PLayGameMusic, "game_music", 0.4f}),
                         [](const auto& info) { return std::string(info.param.operation); });

struct StatusCase {
  int musicStatus;
  bool muted;
  friend void PrintTo(const StatusCase& status, std::ostream* out) { *out << "music status " << status.musicStatus; }
};

class AudioStatusAtStart : public AudioManagerTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(AudioStatusAtStart, MutesBothSourcesAndSoTheCarOnlyWhenOff) {
  const StatusCase& status = GetParam();
  StartWithMusicStatus(status.musicStatus);
  // GameSoundManager exists only in the game scene, hence this load. The scene also brings another
  // audio manager, but audio() still returns the first one.
  shell_.Load("gameScene");
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_EQ(audio().musicSource->mute(), status.muted);
  EXPECT_EQ(audio().soundSource->mute(), status.muted);
  audio().PLayGameMusic();
  audio().playClikAudio();
  GameSoundManager::instance->PlayaudioCLip(GameSoundManager::GamesAudioClipsList::car_acceleration);
  GameSoundManager::instance->PlayaudioCLip(GameSoundManager::GamesAudioClipsList::car_horn);
  const std::string mark = status.muted ? " (muted)" : "";
  // No frame runs between the plays and this check, so the sounds are recorded as the calls are
  // made, in call order. The list entry car_horn plays a clip named "horn".
  EXPECT_EQ(Heard(shell_.sounds),
            (std::vector<std::string>{"game_music" + mark, "click" + mark, "car_acceleration" + mark, "horn" + mark}));
}

// Only 0 mutes. The value 2 is there to show that the status is not compared with 1.
INSTANTIATE_TEST_SUITE_P(Table, AudioStatusAtStart,
                         ::testing::Values(StatusCase{0, true}, StatusCase{1, false}, StatusCase{2, false}),
                         [](const auto& info) { return "MusicStatus" + std::to_string(info.param.musicStatus); });

// Starts the shell directly and saves no music status, so the default of the preference decides,
// and it has to mean sound on.
TEST_F(AudioManagerTest, AFreshInstallPlaysWithSound) {
  shell_.Start({{"splash", [](engine::Scene& scene) { scene.Instantiate(AudioManagerPrefab()); }}});
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_FALSE(audio().musicSource->mute());
  EXPECT_FALSE(audio().soundSource->mute());
}

// The second load replaces one game scene with another. The reference stays valid because the
// manager's object lives in the DontDestroyOnLoad scene, which loads do not clear.
TEST_F(AudioManagerTest, SurvivesSceneLoadsWithItsMusicPlaying) {
  StartWithMusicStatus(1);
  AudioManager& first = audio();
  first.PLayGameMusic();
  shell_.Load("gameScene");
  shell_.Load("gameScene");
  EXPECT_EQ(AudioManager::instance.get(), &first);
  EXPECT_EQ(first.gameObject().scene().name(), "DontDestroyOnLoad");
  EXPECT_TRUE(first.musicSource->isPlaying());
}

TEST_F(AudioManagerTest, ALaterCopyRemovesOnlyItsComponent) {
  StartWithMusicStatus(1);
  AudioManager& first = audio();
  shell_.Load("gameScene");
  EXPECT_EQ(AudioManager::instance.get(), &first);
  // Searches the loaded scene, not the one holding the kept manager, so this finds the copy.
  engine::Object* copy = shell_.scene().Find("AudioManager");
  ASSERT_NE(copy, nullptr) << "the copy's object stays";
  EXPECT_EQ(copy->GetComponent<AudioManager>(), nullptr);
  // The two are the music and the sound source from the prefab; they remain as children although
  // nothing manages them any more.
  EXPECT_EQ(copy->GetComponentsInChildren<engine::AudioSource>().size(), 2u) << "and so do its sources";
  shell_.Load("splash");
  EXPECT_EQ(AudioManager::instance.get(), &first) << "a load does not replace the kept manager";
}

// Saving the status does not touch the sources; CheckAudioStatus() has to be called afterwards.
// Both directions are tried, so a version that could mute but not unmute would fail.
TEST_F(AudioManagerTest, CheckAudioStatusReappliesTheSavedSwitch) {
  StartWithMusicStatus(1);
  PreferenceManager::SetMusicStatus(0);
  audio().CheckAudioStatus();
  EXPECT_TRUE(audio().musicSource->mute());
  EXPECT_TRUE(audio().soundSource->mute());
  PreferenceManager::SetMusicStatus(1);
  audio().CheckAudioStatus();
  EXPECT_FALSE(audio().musicSource->mute());
  EXPECT_FALSE(audio().soundSource->mute());
}

// The manager is added to a bare object, so neither source is assigned. The three calls cover
// looping music, a single play on the music source and one on the sound source, and each has to
// return quietly.
TEST_F(AudioManagerTest, WithoutSourcesPlaysNothing) {
  shell_.Start({{"splash", [](engine::Scene& scene) { scene.CreateObject("Bare").AddComponent<AudioManager>(); }}});
  shell_.RunFor(testing::ShellEngine::kFrame);
  audio().PLayGameMusic();
  audio().playWinMusic();
  audio().playClikAudio();
  EXPECT_TRUE(shell_.sounds.empty());
}

}  // namespace
}  // namespace game
