#pragma once
// The settings panel: a toggle that opens and closes it, the sound switch (mutes or unmutes both
// of the audio manager's sources at once), the vibration switch (vibrates once when turned on),
// and the privacy-policy and rate links. The switches persist as "music_status" and
// "vibration_status" (1 = on, the default) and show their state by their picture and two child
// markers: child 0 shows while off, child 1 while on.
//
// Without an audio manager neither switch changes anything, though the press is still reported.
// The toggle, the sound switch and the vibration switch click before they act; the toggle and the
// vibration switch click twice, once for the press and once for what it does.

#include <array>
#include <memory>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "game/shell/shell_settings.h"

namespace game {

class SettingsHandler : public engine::Component {
 public:
  /// Whether the settings panel is open, shared by every settings handler for the whole run.
  static inline bool isSettingsOpen = false;

  // Settings.
  engine::Handle<engine::Object> settingsPanel;
  engine::Handle<engine::Button> music;      ///< the sound switch
  engine::Handle<engine::Button> vibration;  ///< the vibration switch
  std::array<std::shared_ptr<const engine::Texture>, 2> statusSprites;  ///< a switch's picture: [0] off, [1] on
  const AppLinks* links = nullptr;  ///< privacy-policy and store pages

  /// Takes the panel's state as this scene starts it, and draws both switches.
  void Start() override;

  /// The toggle: reports the press, then opens a closed panel or closes an open one.
  void SettingsPressed();
  void OpenSettings();
  void CloseSettings();
  /// Sound on or off for every game sound, at once and at later starts.
  void MusicButtonPressed();
  /// Vibration on (with one vibration to show it) or off.
  void VibrationButtonPressed();
  void PrivacyPolicy();
  void RateUs();
  /// Draws both switches from saved progress.
  void CheckAudioStatus();

 private:
  void ShowSwitch(const engine::Handle<engine::Button>& button, int status);
};

}  // namespace game
