/*
 * Connects the settings buttons to the saved preferences and the audio manager. A switch press
 * stores the new value, and CheckAudioStatus then redraws both switches from what is stored, so
 * the pictures need no state of their own. The open flag is static and outlives a scene, which is
 * why Start takes it afresh from the panel.
 */
#include "game/menu/settings_handler.h"

#include "engine/platform/vibration.h"
#include "engine/ui/ui_image.h"
#include "game/state/preference_manager.h"
#include "game/shell/audio_manager.h"
#include "game/shell/shell_actions.h"

namespace game {
namespace {

void SetMute(const engine::Handle<engine::AudioSource>& source, bool mute) {
  if (engine::AudioSource* live = source.get()) live->SetMute(mute);
}

}  // namespace

void SettingsHandler::Start() {
  // Each scene starts with its own panel closed: a panel left open in the previous scene must
  // not make this scene's first toggle press close an already closed panel.
  const engine::Object* panel = settingsPanel.get();
  // A missing panel counts as closed.
  isSettingsOpen = panel && panel->activeSelf();
  CheckAudioStatus();
}

void SettingsHandler::SettingsPressed() {
  SendDesignEvent(services(), "Menu:SettingsPressed");
  PlayClick();
  if (isSettingsOpen) {
    CloseSettings();
  } else {
    OpenSettings();
  }
}

void SettingsHandler::OpenSettings() {
  PlayClick();
  isSettingsOpen = true;
  if (engine::Object* panel = settingsPanel.get()) panel->SetActive(true);
}

void SettingsHandler::CloseSettings() {
  PlayClick();
  isSettingsOpen = false;
  if (engine::Object* panel = settingsPanel.get()) panel->SetActive(false);
}

void SettingsHandler::MusicButtonPressed() {
  SendDesignEvent(services(), "Menu:Settings:MusicButtonPressed");
  AudioManager* audio = AudioManager::instance.get();
  if (!audio) return;
  PlayClick();  // heard: it plays before the sound goes off
  const int status = PreferenceManager::GetMusicStatus();
  // The status is the one saved before the press: a saved 1 mutes both sources and stores 0, a
  // saved 0 unmutes them and stores 1.
  SetMute(audio->musicSource, status != 0);
  SetMute(audio->soundSource, status != 0);
  PreferenceManager::SetMusicStatus(status == 0 ? 1 : 0);
  CheckAudioStatus();
}

void SettingsHandler::VibrationButtonPressed() {
  PlayClick();
  SendDesignEvent(services(), "Menu:Settings:VibrationButtonPressed");
  if (!AudioManager::instance.get()) return;
  PlayClick();
  if (PreferenceManager::GetVibrationStatus() != 0) {
    PreferenceManager::SetVibrationStatus(0);
    // The redraw reads the preference back, so it has to follow the store.
    CheckAudioStatus();
  } else {
    PreferenceManager::SetVibrationStatus(1);
    CheckAudioStatus();
    if (auto* device = services().Find<engine::Vibration>()) device->Vibrate();
  }
}

void SettingsHandler::PrivacyPolicy() {
  PlayClick();
  // Without links the press only clicks.
  if (links) OpenLink(services(), links->privacyPolicy);
}

void SettingsHandler::RateUs() {
  PlayClick();
  if (links) OpenStorePage(services(), links->storeDetailsPage);
}

void SettingsHandler::CheckAudioStatus() {
  ShowSwitch(vibration, PreferenceManager::GetVibrationStatus());
  ShowSwitch(music, PreferenceManager::GetMusicStatus());
}

void SettingsHandler::ShowSwitch(const engine::Handle<engine::Button>& button, int status) {
  engine::Button* live = button.get();
  if (!live) return;
  engine::Object& object = live->gameObject();
  const bool on = status != 0;
  // The markers need two children; with fewer, only the picture can change. Any status but 0
  // counts as on: status 1 hides child 0, shows child 1 and picks statusSprites[1].
  if (object.childCount() > 1) {
    object.child(0).SetActive(!on);
    object.child(1).SetActive(on);
  }
  if (auto* picture = object.GetComponent<engine::UiImage>()) picture->sprite = statusSprites[on ? 1 : 0];
}

}  // namespace game
