/*
 * Builds the settings controls as scene objects and wires them to one new SettingsHandler. The
 * handler is created first because every button callback is bound to it; its switch references and
 * panel handle are filled in as those objects come into being. The gear goes on the caller's
 * canvas, while the card hangs under a backdrop on a separate canvas, so hiding that backdrop
 * hides the card but leaves the gear visible.
 */
#include "content/scenes/settings_panel.h"

#include <string>

#include "content/scenes/pictures.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace game::content {
namespace {

constexpr engine::Vec2 kCardSize{860, 1060};
constexpr engine::Vec2 kSwitchSize{220, 114};

/// One switch row: icon, name, and the switch whose picture and markers the handler sets.
engine::Button& AddSwitchRow(engine::Object& card, const std::string& name, const std::string& title, Icon icon,
                             float y, std::function<void()> onClick) {
  // Offsets are from the card's centre: the icon spans x -375 to -265, the title -210 to 130 and
  // the switch 170 to 390, all inside the card's half width of 430.
  AddPicture(card, name + "Icon", {{0.5f, 0.5f}, {-320, y}, {110, 110}}, IconPicture(icon, palette::kInk));
  engine::Text& label = AddLabel(card, name + "Title", {{0.5f, 0.5f}, {-40, y}, {340, 100}}, title, 56);
  label.alignment = engine::Text::Anchor::MiddleLeft;
  label.wrap = false;
  engine::Object& object = AddElement(card, name, {{0.5f, 0.5f}, {280, y}, kSwitchSize});
  object.AddComponent<engine::UiImage>().preserveAspect = true;
  auto& button = object.AddComponent<engine::Button>();
  button.AddListener(std::move(onClick));
  // Child 0 shows while off, child 1 while on: each on the half of the track the knob leaves free.
  AddLabel(object, name + "Off", {{0.5f, 0.5f}, {42, 0}, {110, 70}}, "OFF", 38, palette::kInk.WithAlpha(0.7f));
  // Keep this label second and add any further children after it, since the on and off markers are
  // told apart by child position.
  AddLabel(object, name + "On", {{0.5f, 0.5f}, {-42, 0}, {110, 70}}, "ON", 38, palette::kPaper);
  return button;
}

}  // namespace

game::SettingsHandler& AddSettings(engine::Scene& scene, engine::Object& canvas, const UiPlace& gearPlace,
                                   const GameConfiguration& configuration, SettingsExtras extras) {
  engine::Object& handlerObject = scene.CreateObject("SettingsHandler");
  auto& handler = handlerObject.AddComponent<game::SettingsHandler>();
  // Only a pointer is kept, so the configuration must outlive the handler.
  handler.links = &configuration.shell.links;
  // Off comes first and on second, the same order as the two marker labels.
  handler.statusSprites = {SwitchPicture(false), SwitchPicture(true)};

  AddIconButton(canvas, "SettingsButton", gearPlace, IconPicture(Icon::Gear, palette::kPaper),
                Call(handler, &game::SettingsHandler::SettingsPressed, extras.onGear));

  engine::Object& settingsCanvas = AddCanvas(scene, "SettingsCanvas", kSettingsSortingOrder);
  engine::Object& panel = AddBackdrop(settingsCanvas, "SettingsPanel", palette::kDim);
  // The panel starts closed; the objects below are still added to it while it is inactive.
  panel.SetActive(false);
  engine::Object& card = AddPoppingCard(panel, "SettingsCard", kCardSize);
  AddLabel(card, "SettingsTitle", {{0.5f, 1.0f}, {0, -110}, {600, 130}}, "SETTINGS", 84);
  // The gear and this button call the same handler method and differ only in the extra callback;
  // the back key is bound here too.
  BindKeys(AddIconButton(card, "SettingsCloseButton", {{1.0f, 1.0f}, {-80, -80}, {110, 110}},
                         IconPicture(Icon::Close, palette::kPaper),
                         Call(handler, &game::SettingsHandler::SettingsPressed, extras.onClose)),
           false, {keys::kBack});

  handler.music = AddSwitchRow(card, "SoundButton", "SOUND", Icon::Speaker, 250,
                               Call(handler, &game::SettingsHandler::MusicButtonPressed));
  handler.vibration = AddSwitchRow(card, "VibrationButton", "VIBRATION", Icon::Vibration, 80,
                                   Call(handler, &game::SettingsHandler::VibrationButtonPressed));
  AddButton(card, "PrivacyLinkButton", {{0.5f, 0.5f}, {0, -140}, {640, 140}}, "PRIVACY POLICY",
            Call(handler, &game::SettingsHandler::PrivacyPolicy));
  AddButton(card, "RateButton", {{0.5f, 0.5f}, {0, -330}, {640, 160}}, "RATE US",
            Call(handler, &game::SettingsHandler::RateUs), palette::kGo);
  handler.settingsPanel = panel;
  return handler;
}

}  // namespace game::content
