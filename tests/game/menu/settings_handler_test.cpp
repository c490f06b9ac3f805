/*
 * Checks the settings panel: the sound and vibration switches, their saved status, and the toggle
 * that opens the panel. Start builds two scenes from the same builder, each with a handler, a
 * closed panel and two switches. Tests press through the handler's methods and compare four
 * things: the saved preference, the switch's markers and picture, the audio sources, and the
 * events the shell recorded. The handler's open flag is static and so outlives a scene, which the
 * last test depends on.
 */
#include "game/menu/settings_handler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/ui/ui_image.h"
#include "game/state/preference_manager.h"
#include "game/shell/audio_manager.h"
#include "game/shell/audio_prefabs.h"
#include "tests/game/shell/shell_engine.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

/// A switch as the panel has it: a picture, child 0 the off marker, child 1 the on marker.
engine::Button& AddSwitch(engine::Scene& scene, const std::string& name) {
  engine::Object& object = scene.CreateObject(name);
  object.AddComponent<engine::UiImage>();
  // The order of the two children matters: SwitchShows reads the off marker as child 0 and the on
  // marker as child 1.
  object.CreateChild(name + "Off");
  object.CreateChild(name + "On");
  return object.AddComponent<engine::Button>();
}

/// Scenes "menu" and "game", each with a settings handler over a closed panel; "menu" holds the
/// audio manager unless the test says otherwise.
class SettingsHandlerTest : public ::testing::Test {
 protected:
  void Start(bool withAudio = true) {
    // Captures withAudio by value, because the builder is kept and runs again when the second
    // scene loads, after Start has returned.
    const auto build = [this, withAudio](engine::Scene& scene) {
      if (withAudio) scene.Instantiate(AudioManagerPrefab());
      auto& handler = scene.CreateObject("SettingsHandler").AddComponent<SettingsHandler>();
      engine::Object& panel = scene.CreateObject("SettingsPanel");
      // Closed before the first frame, so the first press is expected to open it.
      panel.SetActive(false);
      handler.settingsPanel = panel;
      handler.music = AddSwitch(scene, "SoundButton");
      handler.vibration = AddSwitch(scene, "VibrationButton");
      // Ordered by status: index 0 is the off picture and index 1 the on picture, matching the
      // saved values 0 and 1.
      handler.statusSprites = {off_, on_};
    };
    shell_.Start({{"menu", build}, {"game", build}});
    shell_.RunFor(testing::ShellEngine::kFrame);
  }
  // Looked up on each call, so after a scene change it returns the new scene's handler.
  SettingsHandler& handler() { return *shell_.scene().Find("SettingsHandler")->GetComponent<SettingsHandler>(); }
  // An inactive panel is not found, so null means closed.
  bool PanelShown() { return shell_.scene().Find("SettingsPanel") != nullptr; }
  /// "on" or "off" when the markers and picture agree, else what they show.
  std::string SwitchShows(const char* name) {
    engine::Object& object = *shell_.scene().Find(name);
    const bool offMarker = object.child(0).activeSelf(), onMarker = object.child(1).activeSelf();
    const auto& picture = object.GetComponent<engine::UiImage>()->sprite;
    if (onMarker && !offMarker && picture == on_) return "on";
    if (offMarker && !onMarker && picture == off_) return "off";
    // Reached when the markers and the picture disagree, or when both markers or neither are
    // active, so a half-updated switch fails either expectation.
    return "mixed";
  }
  long Clicks() {
    const auto sounds = shell_.Fields("sound", "clip");
    return std::count(sounds.begin(), sounds.end(), "click");
  }

  // Both textures are equal single-pixel images; they are told apart by pointer, so they must
  // remain two separate objects.
  std::shared_ptr<const engine::Texture> off_ = std::make_shared<engine::Texture>(engine::Image(1, 1));
  std::shared_ptr<const engine::Texture> on_ = std::make_shared<engine::Texture>(engine::Image(1, 1));
  testing::ShellEngine shell_;
};

// With nothing saved, both settings count as on.
TEST_F(SettingsHandlerTest, AFreshInstallShowsBothSwitchesOn) {
  Start();
  EXPECT_EQ(SwitchShows("SoundButton"), "on");
  EXPECT_EQ(SwitchShows("VibrationButton"), "on");
}

TEST_F(SettingsHandlerTest, SoundOffMutesBothSourcesAtOnceAndAgainAtTheNextStart) {
  Start();
  handler().MusicButtonPressed();
  AudioManager& audio = *AudioManager::instance;
  EXPECT_TRUE(audio.musicSource->mute());
  EXPECT_TRUE(audio.soundSource->mute());
  EXPECT_EQ(PreferenceManager::GetMusicStatus(), 0);
  EXPECT_EQ(SwitchShows("SoundButton"), "off");
  // The sound source is muted by now, yet the last recorded sound is not, so the click has to be
  // played before the mute is applied.
  EXPECT_FALSE(shell_.sounds.back()["muted"]) << "the switch's own click is heard";

  audio.musicSource->SetMute(false);  // as a fresh process would start its sources
  audio.soundSource->SetMute(false);
  // Must mute both sources again from the saved 0 alone, as no switch is pressed here.
  audio.CheckAudioStatus();
  EXPECT_TRUE(audio.musicSource->mute());
  EXPECT_TRUE(audio.soundSource->mute());

  handler().MusicButtonPressed();
  EXPECT_FALSE(audio.musicSource->mute());
  EXPECT_FALSE(audio.soundSource->mute());
  EXPECT_EQ(PreferenceManager::GetMusicStatus(), 1);
  EXPECT_EQ(SwitchShows("SoundButton"), "on");
}

// Vibration starts on, so the first press turns it off. Each press adds two clicks, 2 and then 4,
// and only the press that turns it on vibrates.
TEST_F(SettingsHandlerTest, VibrationOnVibratesOnceAndOffDoesNotEachWithTwoClicks) {
  Start();
  handler().VibrationButtonPressed();
  EXPECT_EQ(PreferenceManager::GetVibrationStatus(), 0);
  EXPECT_EQ(SwitchShows("VibrationButton"), "off");
  EXPECT_TRUE(shell_.EventsOf("vibrate").empty());
  EXPECT_EQ(Clicks(), 2);
  handler().VibrationButtonPressed();
  EXPECT_EQ(PreferenceManager::GetVibrationStatus(), 1);
  EXPECT_EQ(SwitchShows("VibrationButton"), "on");
  EXPECT_EQ(shell_.EventsOf("vibrate").size(), 1u);
  EXPECT_EQ(Clicks(), 4);
}

// A press is reported even though the switch then does nothing: both statuses still read 1 and
// there is no vibration.
TEST_F(SettingsHandlerTest, WithoutAnAudioManagerNeitherSwitchChangesAnythingButThePressIsReported) {
  Start(/*withAudio=*/false);
  handler().MusicButtonPressed();
  handler().VibrationButtonPressed();
  EXPECT_EQ(PreferenceManager::GetMusicStatus(), 1);
  EXPECT_EQ(PreferenceManager::GetVibrationStatus(), 1);
  EXPECT_TRUE(shell_.EventsOf("vibrate").empty());
  EXPECT_EQ(shell_.Fields("design", "id"),
            (Strings{"Menu:Settings:MusicButtonPressed", "Menu:Settings:VibrationButtonPressed"}));
}

// The panel and the static flag must change together, and opening and closing report the same
// event.
TEST_F(SettingsHandlerTest, TheToggleOpensAndClosesThePanelWithTwoClicksAPress) {
  Start();
  handler().SettingsPressed();
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(SettingsHandler::isSettingsOpen);
  EXPECT_EQ(Clicks(), 2);
  handler().SettingsPressed();
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(SettingsHandler::isSettingsOpen);
  EXPECT_EQ(Clicks(), 4);
  EXPECT_EQ(shell_.Fields("design", "id"), (Strings{"Menu:SettingsPressed", "Menu:SettingsPressed"}));
}

// The flag was left open by the first scene while the new scene's panel starts closed. If the
// stale flag decided the toggle, the first press would only close a closed panel and the player
// would have to press twice.
TEST_F(SettingsHandlerTest, APanelLeftOpenInTheLastSceneOpensAtTheFirstPressInTheNext) {
  Start();
  handler().SettingsPressed();
  shell_.Load("game");
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_FALSE(PanelShown());
  handler().SettingsPressed();
  EXPECT_TRUE(PanelShown());
}

}  // namespace
}  // namespace game
