#pragma once
// The ad objects as scenes add them: "AdsManager", "AppOpenAdManager" and "AdmobAdsManager", set
// up from the configured key and units. Meant for every scene a run may start in: the first copy
// of each is kept across scene loads, later copies destroy themselves.

#include "engine/object/scene.h"
#include "game/state/game_settings.h"

namespace game {

void AddAdsObjects(engine::Scene& scene, const AdSettings& settings);

}  // namespace game
