/*
 * Maps an ad milestone to a fixed id string and forwards it to the engine's analytics service.
 * GA_Log does the lookup by enum position, and LogGAEvent finds the service at call time, so no
 * state is held here.
 */
#include "game/ads/admob_ga_helper.h"

#include <array>

#include "engine/runtime/engine.h"
#include "engine/sdk/analytics.h"

namespace game {
namespace {

/// Design event ids of the milestones that have one, in enumeration order.
constexpr std::array<const char*, 31> kEventIds = {
    "Admob:Initializing",       "Admob:Initialized",         "Admob:iAd:Request",
    "Admob:vAd:Request",        "Admob:rAd:Request",         "Admob:iAd:Loaded",
    "Admob:vAd:Loaded",         "Admob:rAd:Loaded",          "Admob:iAd:ShowCall",
    "Admob:vAd:ShowCall",       "Admob:rAd:ShowCall",        "Admob:iAd:WillDisplay",
    "Admob:vAd:WillDisplay",    "Admob:rAd:WillDisplay",     "Admob:iAd:Displayed",
    "Admob:vAd:Displayed",      "Admob:rAd:Displayed",       "Admob:iAd:NoInventory",
    "Admob:vAd:NoInventory",    "Admob:rAd:NoInventory",     "Admob:rAd:Started",
    "Admob:rAd:Reward",         "Admob:iAd:Clicked",         "Admob:vAd:Clicked",
    "Admob:rAd:Clicked",        "Admob:iAd:Closed",          "Admob:vAd:Closed",
    "Admob:rAd:Closed",         "Admob:Adapters:Initialized", "Admob:Adapters:NotInitialized",
    "Admob:rAd:RewardFailedToShow",
};

}  // namespace

void AdmobGA_Helper::GA_Log(AdmobGAEvents log) {
  const auto index = static_cast<std::size_t>(log);
  // The enum value is the table index, so the ids and enumerators must stay in the same order.
  // RewardedAdFailedToShow is 30, the last entry; LoadSmallBanner is 31 and fails the bound check,
  // so it sends nothing.
  if (index < kEventIds.size()) LogGAEvent(kEventIds[index]);
}

void AdmobGA_Helper::LogGAEvent(const std::string& log) {
  engine::Engine* engine = engine::Engine::current();
  if (!engine) return;
  if (auto* analytics = engine->services().Find<engine::Analytics>()) analytics->DesignEvent(log);
}

}  // namespace game
