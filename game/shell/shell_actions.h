#pragma once
// What the app shell's buttons share: the design event each press reports, the click it plays,
// and opening one of the game's outside addresses. Every call is skipped when its service or
// singleton is absent.

#include <string>

#include "engine/base/services.h"

namespace game {

/// A design event sent straight to the analytics service, with the id alone.
void SendDesignEvent(engine::ServiceRegistry& services, const std::string& id);
/// The audio manager's button click.
void PlayClick();
/// The audio manager's reward sound.
void PlayRewardSound();
/// `text` on the toast.
void ShowToast(const std::string& text);
/// Opens `url` through the app's opener, which refuses any address the game has not allowed.
void OpenLink(engine::ServiceRegistry& services, const std::string& url);
/// Opens the store's details page of this app: `detailsPage` followed by its package identifier.
void OpenStorePage(engine::ServiceRegistry& services, const std::string& detailsPage);

}  // namespace game
