/*
 * Checks the main menu controller: that a single copy survives, that the level panel opens and
 * closes, which address each link opens, and what is reported on quitting. The constructor builds
 * a menu with two controllers sharing one panel and runs a frame, so each test starts with the
 * duplicate gone and the panel hidden. Tests then call the click methods and read the reported
 * events from the shell.
 */
#include "game/menu/main_scgm_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/platform/application.h"
#include "tests/game/shell/shell_engine.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

class MainSCgmManagerTest : public ::testing::Test {
 protected:
  MainSCgmManagerTest() {
    general_.moreGamesLink = "https://store.test/developer";
    general_.instagram_username = "inkroadgame";
    general_.facebook_page_ID = "1234";
    // The addresses differ from each other so that a mixed-up link shows. The page opened is one
    // of these with a suffix added: the user name after the third, the page ID after the fourth,
    // the app's identifier after the second.
    links_ = {"https://p.test/", "https://store.test/details?id=", "https://photos.test/", "https://social.test/"};
    shell_.Start({{"MainMenu", [this](engine::Scene& scene) {
                     engine::Object& panel = scene.CreateObject("LevelPanel");
                     for (int copy = 0; copy < 2; ++copy) {  // an authoring slip: a second controller
                       auto& menu = scene.CreateObject("Menu" + std::to_string(copy)).AddComponent<MainSCgmManager>();
                       menu.general_gamesettings = &general_;
                       menu.links = &links_;
                       menu.level_panel = panel;
                     }
                   }}});
    // The second controller removes itself and the panel is hidden during this frame.
    shell_.RunFor(testing::ShellEngine::kFrame);
  }
  MainSCgmManager& menu() { return *MainSCgmManager::instance; }
  engine::Application& app() { return shell_.engine().services().Get<engine::Application>(); }
  // Relies on Find passing over inactive objects, so a hidden panel gives null just as a missing
  // one would.
  bool PanelShown() { return shell_.scene().Find("LevelPanel") != nullptr; }

  GeneralGameSettings general_;
  AppLinks links_;
  testing::ShellEngine shell_;
};

TEST_F(MainSCgmManagerTest, KeepsOneControllerWhoseLevelPanelStartsHiddenOpensOnPlayAndClosesAgain) {
  EXPECT_EQ(shell_.scene().Find("Menu1"), nullptr) << "the second controller removed itself";
  EXPECT_FALSE(PanelShown());
  menu().clickOnPlay();
  EXPECT_TRUE(PanelShown());
  menu().clickONcloseLevelbtn();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(shell_.Fields("design", "id"), (Strings{"Menu:PlayButtonPressed", "Menu:LevelPanelClosed"}));
}

TEST_F(MainSCgmManagerTest, EachLinkOpensItsOwnAddress) {
  for (const char* url : {"https://photos.test/inkroadgame", "https://social.test/1234", "https://store.test/developer",
                          "https://store.test/details?id=com.inkroad.game"}) {
    // Allowed before the clicks, since these are the addresses the menu is expected to open.
    app().AllowUrl(url);
  }
  menu().clickOnInstagram();
  menu().clickOnFacebookBtn();
  menu().clickOnMoreGames();
  menu().RateUs();
  EXPECT_EQ(shell_.Fields("url", "url"),
            (Strings{"https://photos.test/inkroadgame", "https://social.test/1234", "https://store.test/developer",
                     "https://store.test/details?id=com.inkroad.game"}));
  // Only the last two of the four clicks report a design event; the two social links open without
  // one.
  EXPECT_EQ(shell_.Fields("design", "id"), (Strings{"Menu:MoreGamesPressed", "Menu:RateUsPressed"}));
}

TEST_F(MainSCgmManagerTest, QuitReportsItselfBeforeTheAppQuits) {
  // Starts as true so that the test also fails if the event never arrives.
  bool quitWhenReported = true;
  // Samples the quit flag at the moment the event is logged, the only point where the order of
  // report and quit can be seen.
  const auto listening = engine::Log::Listen([&](const nlohmann::json& event) {
    if (event["ev"] == "design" && event["id"] == "Menu:ApplicationQuit") quitWhenReported = app().quitRequested();
  });
  menu().clickOnQuit();
  EXPECT_FALSE(quitWhenReported);
  EXPECT_TRUE(app().quitRequested());
}

}  // namespace
}  // namespace game
