/*
 * Each helper looks up its service or singleton at the moment of the call and does nothing when
 * the lookup is empty, so the buttons that use them need no checks of their own.
 */
#include "game/shell/shell_actions.h"

#include "engine/platform/application.h"
#include "engine/sdk/analytics.h"
#include "game/shell/audio_manager.h"
#include "game/shell/toast.h"

namespace game {

void SendDesignEvent(engine::ServiceRegistry& services, const std::string& id) {
  if (auto* analytics = services.Find<engine::Analytics>()) analytics->DesignEvent(id);
}

void PlayClick() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->playClikAudio();
}

void PlayRewardSound() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->playRewardSound();
}

void ShowToast(const std::string& text) {
  if (Toast* toast = Toast::Instance.get()) toast->Show(text);
}

void OpenLink(engine::ServiceRegistry& services, const std::string& url) {
  if (auto* app = services.Find<engine::Application>()) app->OpenURL(url);
}

void OpenStorePage(engine::ServiceRegistry& services, const std::string& detailsPage) {
  // The identifier is joined on with no separator, so `detailsPage` must end exactly where the
  // package name belongs.
  if (auto* app = services.Find<engine::Application>()) app->OpenURL(detailsPage + app->identifier());
}

}  // namespace game
