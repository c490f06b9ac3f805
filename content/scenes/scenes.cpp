#include "content/scenes/scenes.h"

#include "content/scenes/game_scene.h"
#include "content/scenes/main_menu.h"
#include "content/scenes/splash.h"
#include "engine/platform/application.h"
#include "game/ads/ads_objects.h"
#include "game/menu/test_notifications.h"
#include "game/services/gameanalytics_init.h"
#include "game/shell/audio_prefabs.h"
#include "game/shell/toast_prefab.h"

namespace game::content {
namespace {

/// The outside addresses the game's buttons may open: only these, from the settings.
void AllowLinks(engine::Application& app, const GameConfiguration& configuration) {
  const game::AppLinks& links = configuration.shell.links;
  const game::GeneralGameSettings& general = configuration.general;
  app.AllowUrl(general.moreGamesLink);
  app.AllowUrl(links.storeDetailsPage + app.identifier());
  app.AllowUrl(links.privacyPolicy);
  app.AllowUrl(links.instagramProfile + general.instagram_username);
  app.AllowUrl(links.facebookPage + general.facebook_page_ID);
}

/// What every scene holds, for runs that start there: the audio manager, the ad objects and the
/// reminder (the first of each kept across loads; later copies give way), the analytics start-up,
/// and the links.
void AddAppServices(engine::Scene& scene, const GameConfiguration& configuration) {
  scene.Instantiate(game::AudioManagerPrefab());
  game::AddAdsObjects(scene, configuration.general.ads);
  scene.CreateObject("GameAnalytics").AddComponent<game::GameanalyticsInit>();
  scene.CreateObject("TestNotifications").AddComponent<game::TestNotifications>();
  if (auto* app = scene.world().services().Find<engine::Application>()) AllowLinks(*app, configuration);
}

}  // namespace

std::vector<engine::SceneDefinition> BuildList(const std::shared_ptr<const GameConfiguration>& configuration) {
  return {
      {kSplashScene,
       [configuration](engine::Scene& scene) {
         AddAppServices(scene, *configuration);
         BuildSplash(scene, configuration);
       }},
      {kGameScene,
       [configuration](engine::Scene& scene) {
         AddAppServices(scene, *configuration);
         scene.Instantiate(game::GameSoundManagerPrefab());
         scene.Instantiate(game::ToastPrefab());
         BuildGameScene(scene, configuration);
       }},
      {kMainMenuScene,
       [configuration](engine::Scene& scene) {
         AddAppServices(scene, *configuration);
         scene.Instantiate(game::ToastPrefab());
         BuildMainMenu(scene, configuration);
       }},
  };
}

}  // namespace game::content
