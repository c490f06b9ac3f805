/*
 * Turns focus and pause notifications into single returns to the app and decides on each whether
 * to show a full-screen ad. Track detects the return, OnReturnToApp filters out those that end
 * another ad, and ShowAppOpenAd shows a loaded ad or requests one. Network callbacks update the
 * flags at once and post loading and destroying to the main-thread queue.
 */
#include "game/ads/app_open_ad_manager.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/single_instance.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdk/ad_network.h"
#include "engine/sdk/main_thread_queue.h"
#include "game/ads/sdk_callbacks.h"
#include "game/state/constants.h"

namespace game {

engine::SecondaryAds* AppOpenAdManager::sdk() const { return services().Find<engine::SecondaryAds>(); }

engine::Clock::TimePoint AppOpenAdManager::Now() const {
  // Load times and ages both come from here, so they are measured on the same clock; the system
  // clock stands in when no clock service exists.
  const auto* clock = services().Find<engine::Clock>();
  return clock ? clock->now() : std::chrono::system_clock::now();
}

template <class Work>
void AppOpenAdManager::OnMainThread(Work work) {
  auto* queue = services().Find<engine::MainThreadQueue>();
  // Without a queue the work is dropped, not run in place.
  if (!queue) return;
  queue->Post([self = engine::Handle<AppOpenAdManager>(this), work] {
    if (AppOpenAdManager* manager = self.get()) work(*manager);
  });
}

void AppOpenAdManager::Awake() { engine::ClaimSingleInstance(instance, *this); }

void AppOpenAdManager::Start() {
  if (auto* scenes = services().Find<engine::SceneManager>()) scenes->DontDestroyOnLoad(gameObject());
  if (engine::SecondaryAds* ads = sdk()) ads->Initialize({});
  LoadAd();
}

bool AppOpenAdManager::IsAdAvailable() const {
  // The ratio makes this a count of fractional hours: 3 h 30 min gives 3.5 and passes, while
  // exactly 4.0 does not.
  const std::chrono::duration<double, std::ratio<3600>> age = Now() - loadTime;
  return ad && age.count() < kFreshHours;
}

void AppOpenAdManager::LoadAd() {
  engine::SecondaryAds* ads = sdk();
  if (!ads) return;
  // AttachHandlers uses sdk() unchecked, so callers must first make sure the network exists.
  AttachHandlers();
  ads->Load(engine::AdKind::AppOpen, AD_UNIT_ID);  // the simulated network's ads are all portrait
}

void AppOpenAdManager::AttachHandlers() {
  // The network keeps one set of callbacks per unit: attaching again replaces them, so each
  // handler runs once per event however often a return reached this step.
  sdk()->SetCallbacks(AD_UNIT_ID, {
      .loaded = WhileAlive(*this, [](AppOpenAdManager& m) {
        m.ad = true;
        m.loadTime = m.Now();
        engine::Log::Info("End Request  ");
      }),
      .loadFailed = WhileAlive(*this, [](AppOpenAdManager&, const std::string& error) {
        engine::Log::Info("Failed to load the ad. (reason: " + error + ")");
      }),
      // Presented, and its impression recorded.
      .shown = WhileAlive(*this, [](AppOpenAdManager& m) {
        isShowingAd = true;
        m.OnMainThread([](AppOpenAdManager&) { engine::Log::Info("AppOpenAd presented."); });
        m.OnMainThread([](AppOpenAdManager& later) {
          engine::Log::Info("AppOpenAd recorded an impression.");
          later.LoadAd();
        });
      }),
      .showFailed = WhileAlive(*this, [](AppOpenAdManager& m, const std::string&) {
        isShowingAd = false;
        m.returningFromOwnAd_ = false;  // it never took the player away
        m.OnMainThread([](AppOpenAdManager& later) { later.DestroyAd(); });
      }),
      .reward = {},
      .closed = WhileAlive(*this, [](AppOpenAdManager& m) {
        isShowingAd = false;
        m.OnMainThread([](AppOpenAdManager& later) {
          engine::Log::Info("AppOpenAd dismissed.");
          later.DestroyAd();
          later.LoadAd();
        });
      }),
  });
}

void AppOpenAdManager::DestroyAd() {
  if (engine::SecondaryAds* ads = sdk()) ads->Discard(AD_UNIT_ID);
  ad = false;
}

void AppOpenAdManager::ShowAppOpenAd() {
  engine::Log::Info(isShowingAd ? "True" : "False");
  if (isShowingAd) return engine::Log::Info("IsShowingAd");
  // With nothing loaded, this return only starts a load; the ad can appear on a later one.
  if (!ad) {
    engine::Log::Info("ad == null");
    return LoadAd();
  }
  engine::SecondaryAds* ads = sdk();
  if (!ads) return;
  AttachHandlers();
  if (!toggle) return;
  // Set before Show so that a failure reported during the call can clear it. Set afterwards, it
  // would stay true and swallow the next real return.
  returningFromOwnAd_ = true;
  ads->Show(AD_UNIT_ID);
  toggle = false;
  Invoke(&AppOpenAdManager::AppOpenToggle, 1.0f);
}

// Each notification brings one half of the state; the other half is passed on as last stored.
void AppOpenAdManager::OnApplicationFocus(bool hasFocus) { Track(!hasFocus, paused_); }

void AppOpenAdManager::OnApplicationPause(bool paused) { Track(unfocused_, paused); }

void AppOpenAdManager::Track(bool unfocused, bool paused) {
  unfocused_ = unfocused;
  paused_ = paused;
  if (unfocused_ || paused_) {
    // Losing focus, pausing, resuming and regaining focus gives one return: after the resume
    // unfocused_ is still true, so only the last step reaches the branch below. A repeated
    // notification then finds away_ false and does nothing.
    away_ = true;
  } else if (away_) {
    away_ = false;
    OnReturnToApp();
  }
}

void AppOpenAdManager::OnReturnToApp() {
  // Tested first, so the end of our own ad leaves isInterstialAdPresent untouched for the return
  // it belongs to.
  if (returningFromOwnAd_) {
    returningFromOwnAd_ = false;
    return;
  }
  if (Constants::showAllAds != "1") return;
  if (isInterstialAdPresent) {
    isInterstialAdPresent = false;
    return;
  }
  ShowAppOpenAd();
}

}  // namespace game
