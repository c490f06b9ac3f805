#include "game/services/gameanalytics_init.h"

#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/analytics.h"
#include "game/state/constants.h"

namespace game {
namespace {

engine::RemoteConfig* RemoteService() {
  engine::Engine* running = engine::Engine::current();
  return running ? running->services().Find<engine::RemoteConfig>() : nullptr;
}

}  // namespace

void GameanalyticsInit::GARemoteConfigs() {
  const engine::RemoteConfig* remote = RemoteService();
  if (!remote) return;
  Constants::stickmanCheckpoint = remote->GetRemoteValue("stkmn", "1");
  Constants::showAllAds = remote->GetRemoteValue("enableAds", "1");
}

void GameanalyticsInit::OnEnable() {
  if (engine::RemoteConfig* remote = services().Find<engine::RemoteConfig>()) {
    registration_ = remote->OnChanged(&GameanalyticsInit::GARemoteConfigs);
  }
}

void GameanalyticsInit::Start() {
  // Every scene holds a start-up component; the service starts with the first.
  engine::Analytics* analytics = services().Find<engine::Analytics>();
  if (!analytics || !analytics->Initialize()) return;
  engine::Log::Info("analytics: initialised");
  // A starting service fetches its remote configuration rather than waiting for the next poll;
  // a good read fires the notification registered above.
  if (engine::RemoteConfig* remote = services().Find<engine::RemoteConfig>()) remote->CheckFile();
}

void GameanalyticsInit::OnDisable() { registration_ = {}; }

}  // namespace game
