#pragma once
// The app-open ad of the second ad network: a full-screen ad shown when the player comes back to
// the app, unless the return is the end of an interstitial, video or rewarded ad.
//
// One manager lives for the whole run: created in the first scene that holds one and kept across
// scene loads; a later copy destroys its own object. Without the second network it does nothing.
//
// A return to the app is the moment the app has its focus again and is no longer paused, after
// having lost either: a phone reports both, and one return shows at most one ad. The return that
// ends an app-open ad of ours shows nothing, so app-open ads never follow each other in a chain.
//
// The SDK's handlers of a shown ad set `isShowingAd` at once and do the rest of their work on the
// main thread at the next frame:
//   presented            isShowingAd = true   | "AppOpenAd presented."
//   impression recorded                       | "AppOpenAd recorded an impression.", LoadAd (the
//                                             |   next ad loads while this one is on screen)
//   failed to present    isShowingAd = false  | the ad destroyed (no new load)
//   dismissed            isShowingAd = false  | "AppOpenAd dismissed.", the ad destroyed, LoadAd

#include <string>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/platform/clock.h"

namespace engine {
class SecondaryAds;
}

namespace game {

class AppOpenAdManager : public engine::Component {
 public:
  static constexpr double kFreshHours = 4.0;  ///< IsAdAvailable: younger than this

  static inline engine::Handle<AppOpenAdManager> instance;  ///< the live manager
  /// Set just before an interstitial, video or rewarded ad of either network is shown; the next
  /// return to the app clears it and shows nothing.
  static inline bool isInterstialAdPresent = false;
  static inline bool isShowingAd = false;  ///< an app-open ad is on screen

  // Settings.
  std::string AD_UNIT_ID;  ///< the app-open ad unit

  // Run-time state.
  bool ad = false;                        ///< an ad is loaded and not yet destroyed
  engine::Clock::TimePoint loadTime{};    ///< when it finished loading (UTC)
  bool toggle = true;                     ///< showing is allowed; cleared for 1 s after each show

  /// Claims the single instance.
  void Awake() override;
  /// Keeps this object across scene loads, starts the second network, LoadAd.
  void Start() override;

  /// An ad is loaded and less than kFreshHours old. ShowAppOpenAd does not ask: a loaded ad
  /// shows whatever its age.
  bool IsAdAvailable() const;
  /// Asks for an app-open ad in portrait; logs "End Request  " when it loads, or the reason it
  /// did not.
  void LoadAd();
  /// Logs isShowingAd ("True"/"False"); stops while an ad is on screen; loads one when none is
  /// loaded; else attaches the handlers and, while `toggle` is set, shows the ad and clears
  /// `toggle` for 1 s.
  void ShowAppOpenAd();
  void AppOpenToggle() { toggle = true; }

  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

 private:
  /// Leaving (lost focus or paused) and coming back, told apart from the two notifications.
  void Track(bool unfocused, bool paused);
  /// With ads switched on: the end of another ad shows nothing; else ShowAppOpenAd.
  void OnReturnToApp();
  /// The load completion and the five handlers of the shown ad, as the SDK calls them.
  void AttachHandlers();
  /// Runs `work` on this manager at the next frame, through the network's main-thread dispatch.
  template <class Work>
  void OnMainThread(Work work);
  void DestroyAd();
  engine::Clock::TimePoint Now() const;
  engine::SecondaryAds* sdk() const;

  bool unfocused_ = false;
  bool paused_ = false;
  bool away_ = false;                  ///< left the app, not yet back
  bool returningFromOwnAd_ = false;    ///< an app-open ad was put up: its end is no return
};

}  // namespace game
