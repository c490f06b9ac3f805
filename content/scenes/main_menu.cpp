/*
 * Assembles the main menu: a demo behind a canvas with the title, the play button, a row of round
 * buttons, and the settings, level and quit panels. The managers are created first, because the
 * buttons bind their presses to the menu manager as they are made. The level panel links two more
 * parts: its grid turns the pages, while the list manager receives that grid and a button prefab
 * to work with. The finished level and quit panels are handed back to the menu manager, whose
 * methods the buttons call.
 */
#include "content/scenes/main_menu.h"

#include <string>

#include "content/scenes/main_camera.h"
#include "content/scenes/menu_demo.h"
#include "content/scenes/pictures.h"
#include "content/scenes/settings_panel.h"
#include "content/scenes/ui_parts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/menu/level_pages.h"
#include "game/menu/main_level_list_manager.h"
#include "game/menu/main_scgm_manager.h"
#include "game/menu/scean_loader.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;

const engine::Color kMainMenuBackground = engine::Color::FromRgba8(0xE4F2DEFF);  // mint
constexpr Vec2 kLevelCard{960, 1480};
constexpr Vec2 kLevelButtonSize{180, 170};
constexpr Vec2 kRoundButtonSize{150, 150};
constexpr float kRoundButtonY = 200.0f;
constexpr float kRoundButtonSpacing = 170.0f;
constexpr Vec2 kQuitCard{840, 470};
constexpr Vec2 kQuitButtonSize{280, 140};

/// One level of the list: a rounded number button; child 0 the number, child 1 the lock.
engine::Prefab LevelButtonPrefab() {
  // Being static, the icon is painted on the first call only and outlives this function, so the
  // builder below can use it without capturing it, however late the prefab is instantiated.
  static const auto lock = IconPicture(Icon::Lock, palette::kInk);
  return engine::Prefab("LevelButton", [](Object& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = kLevelButtonSize;
    auto& look = root.AddComponent<engine::UiImage>();
    look.cornerRadius = 30.0f;
    look.outlineColor = palette::kInk;
    look.outlineWidth = 6.0f;
    auto& button = root.AddComponent<engine::Button>();
    button.disabledColor = {1.0f, 1.0f, 1.0f, 1.0f};  // a locked level shows its own grey
    root.AddComponent<engine::CanvasGroup>();
    // The order of these two calls fixes the child indices promised above. Anything new belongs
    // after the lock, or the number and the lock would no longer be children 0 and 1.
    AddLabel(root, "Number", {{0.5f, 0.5f}, {0, 0}, kLevelButtonSize}, "", 74, palette::kPaper);
    Object& locked = AddPicture(root, "Lock", {{1.0f, 1.0f}, {-24, -24}, {64, 64}}, lock);
    locked.SetActive(false);
  });
}

void AddTitle(Object& canvas) {
  engine::Text& title = AddLabel(canvas, "Title", {{0.5f, 1.0f}, {0, -250}, {1000, 200}}, "INKROAD", 160);
  title.wrap = false;
  AddLabel(canvas, "Tagline", {{0.5f, 1.0f}, {0, -390}, {900, 80}}, "draw one line", 60);
}

/// The row of round buttons along the bottom.
void AddMenuButtons(Object& canvas, game::MainSCgmManager& menu) {
  // One row of the table below: the loop turns each entry into a button and binds its member
  // function to the menu manager. An entry that leaves out `back` gets no key.
  struct RoundButton {
    const char* name;
    Icon icon;
    void (game::MainSCgmManager::*press)();
    bool back = false;  ///< Esc presses it too
  };
  const RoundButton buttons[] = {
      {"RateUsButton", Icon::Star, &game::MainSCgmManager::RateUs},
      {"MoreGamesButton", Icon::Apps, &game::MainSCgmManager::clickOnMoreGames},
      {"InstagramButton", Icon::Camera, &game::MainSCgmManager::clickOnInstagram},
      {"FacebookButton", Icon::Social, &game::MainSCgmManager::clickOnFacebookBtn},
      // Esc on the bare menu; an open panel covers it, so Esc closes that panel instead.
      {"QuitButton", Icon::Power, &game::MainSCgmManager::AskToQuit, true},
  };
  // The first slot, at -425, is left free for the gear that BuildMainMenu adds. The five buttons
  // here then land at -255, -85, 85, 255 and 425, so the six together are centred on the screen.
  // Another entry would need a new start value or spacing to keep the row centred.
  float x = -425.0f + kRoundButtonSpacing;  // the settings gear comes first
  for (const RoundButton& round : buttons) {
    engine::Button& button = AddIconButton(canvas, round.name, {{0.5f, 0.0f}, {x, kRoundButtonY}, kRoundButtonSize},
                                           IconPicture(round.icon, palette::kPaper), Call(menu, round.press));
    if (round.back) BindKeys(button, false, {keys::kBack});
    x += kRoundButtonSpacing;
  }
}

/// "Quit the game?": YES quits (Enter or Space too), NO or Esc again goes back to the menu. YES is
/// the main button, green, as the key that presses it.
Object& AddQuitPanel(Object& canvas, game::MainSCgmManager& menu) {
  Object& panel = AddBackdrop(canvas, "QuitPanel", palette::kDim);
  Object& card = AddPoppingCard(panel, "QuitCard", kQuitCard);
  AddLabel(card, "QuitTitle", {{0.5f, 1.0f}, {0, -130}, {780, 130}}, "Quit the game?", 74);
  // The `true` asks for the confirming keys, Enter and Space; NO passes false and takes the back
  // key instead, so no key presses both buttons. With centres 340 apart and a width of 280, the
  // buttons leave 60 between them.
  BindKeys(AddButton(card, "QuitYesButton", {{0.5f, 0.0f}, {-170, 130}, kQuitButtonSize}, "YES",
                     Call(menu, &game::MainSCgmManager::clickOnQuit), palette::kGo),
           true);
  BindKeys(AddButton(card, "QuitNoButton", {{0.5f, 0.0f}, {170, 130}, kQuitButtonSize}, "NO",
                     Call(menu, &game::MainSCgmManager::CloseQuitPanel)),
           false, {keys::kBack});
  return panel;
}

/// The level panel: a card with the paged grid of level buttons, page arrows and a close button.
Object& AddLevelPanel(Object& canvas, game::MainSCgmManager& menu, game::MainLevelListManager& list) {
  Object& panel = AddBackdrop(canvas, "LevelPanel", palette::kDim);
  Object& card = AddPoppingCard(panel, "LevelCard", kLevelCard);
  AddLabel(card, "LevelTitle", {{0.5f, 1.0f}, {0, -110}, {600, 130}}, "LEVELS", 90);
  BindKeys(AddIconButton(card, "LevelPanelCloseButton", {{1.0f, 1.0f}, {-80, -80}, {110, 110}},
                         IconPicture(Icon::Close, palette::kPaper), Call(menu, &game::MainSCgmManager::clickONcloseLevelbtn)),
           false, {keys::kBack});

  // The grid object has two roles: it carries the paging component, and it is the parent given to
  // the list for its level buttons. The page label and arrows are children of the card instead, so
  // they stay out of the grid's own children.
  Object& grid = AddElement(card, "LevelGrid", {{0.5f, 0.5f}, {0, 40}, {880, 1000}});
  auto& pages = grid.AddComponent<game::LevelPages>();
  pages.openColor = palette::kGo;
  pages.currentColor = palette::kButton;
  pages.lockedColor = palette::kLocked;
  pages.numberColor = palette::kPaper;
  pages.lockedNumberColor = palette::kInk.WithAlpha(0.45f);
  pages.pageLabel = AddLabel(card, "LevelPageText", {{0.5f, 0.0f}, {0, 120}, {300, 100}}, "", 60);
  // The arrows call straight into `pages`, so the component has to exist before they are made. It
  // also keeps both buttons and the label, which lets it reach them when the page changes.
  pages.previousButton = AddIconButton(card, "LevelPagePreviousButton", {{0.5f, 0.0f}, {-300, 120}, {150, 120}},
                                       IconPicture(Icon::Previous, palette::kPaper),
                                       Call(pages, &game::LevelPages::PreviousPage));
  pages.nextButton = AddIconButton(card, "LevelPageNextButton", {{0.5f, 0.0f}, {300, 120}, {150, 120}},
                                   IconPicture(Icon::Next, palette::kPaper), Call(pages, &game::LevelPages::NextPage));

  // No level button is created here; the list manager only learns where they go and what they are
  // built from.
  list.buttonsParrent = grid;
  list.levelButtonPrefab = LevelButtonPrefab();
  return panel;
}

}  // namespace

void BuildMainMenu(engine::Scene& scene, const std::shared_ptr<const GameConfiguration>& configuration) {
  AddMainCamera(scene, kMainMenuBackground);
  AddMenuDemo(scene);
  auto& menu = scene.CreateObject("MainSCgmManager").AddComponent<game::MainSCgmManager>();
  // These settings are handed over as addresses inside the shared configuration, and no share of
  // its ownership is stored here. The configuration therefore has to stay alive as long as the
  // components that point into it.
  menu.general_gamesettings = &configuration->general;
  menu.links = &configuration->shell.links;
  scene.CreateObject("SceanLoader").AddComponent<game::SceanLoader>();
  auto& list = scene.CreateObject("MainLevelListManager").AddComponent<game::MainLevelListManager>();
  list.m_levelSettings = &configuration->menuLevels;

  // A banner carried over from a level stays clear of the menu's buttons.
  Object& canvas = AddBannerFreeArea(AddCanvas(scene, "MenuCanvas", 0), "MenuBannerFreeArea");
  AddTitle(canvas);
  AddButton(canvas, "PlayButton", {{0.5f, 0.0f}, {0, 520}, {620, 200}}, "PLAY",
            Call(menu, &game::MainSCgmManager::clickOnPlay), palette::kGo);
  AddMenuButtons(canvas, menu);
  // The gear fills the slot that AddMenuButtons left free, with the same height and size as the
  // rest of the row. The two callbacks connect the settings to the menu manager.
  AddSettings(scene, canvas, {{0.5f, 0.0f}, {-425, kRoundButtonY}, kRoundButtonSize}, *configuration,
              {Call(menu, &game::MainSCgmManager::Click_SettingsButton),
               Call(menu, &game::MainSCgmManager::closeSettingPanel)});
  // Both panels are added after the buttons they have to cover while open. The Esc handling relies
  // on that cover: it must reach the panel's own button and not QuitButton beneath.
  menu.level_panel = AddLevelPanel(canvas, menu, list);
  menu.quit_panel = AddQuitPanel(canvas, menu);
}

}  // namespace game::content
