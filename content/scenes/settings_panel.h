#pragma once
// The settings panel of the menu and the game screen: a gear button that opens and closes it,
// and on a canvas above the scene's own a card with the sound and vibration switches and the
// privacy-policy and rate links. Object names, for scripts:
//
//   SettingsButton (the gear), and on the panel SoundButton, VibrationButton, PrivacyLinkButton,
//   RateButton and SettingsCloseButton.

#include <functional>

#include "content/game_configuration.h"
#include "content/scenes/ui_parts.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "game/menu/settings_handler.h"

namespace game::content {

inline constexpr int kSettingsSortingOrder = 200;  ///< over the flow's panels, under the toast

/// What else a press of the gear or of the close button does (the menu reports them too).
struct SettingsExtras {
  std::function<void()> onGear;
  std::function<void()> onClose;
};

/// The gear at `gearPlace` on `canvas` and the panel, wired into a new SettingsHandler.
game::SettingsHandler& AddSettings(engine::Scene& scene, engine::Object& canvas, const UiPlace& gearPlace,
                                   const GameConfiguration& configuration, SettingsExtras extras = {});

}  // namespace game::content
