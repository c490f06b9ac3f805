#pragma once
// The secondary ad handler on the second ad network (the SDK layer's SecondaryAds): an
// interstitial, a video interstitial, a rewarded ad and a small banner, each an ad object of the
// network created once the network has started. Every milestone is a log line "GG >> " + id and
// a design event (see the handler table in the source for the few that differ).
//
// One handler lives for the whole run (MediationHandler::instance): created in the first scene
// that holds one and kept across scene loads; a later copy destroys its own object.
//
// Life:
//   created      kept across scene loads
//   first frame  the ids in use (the test ids when enableTestAds), then the network started
//   started      objects created, handlers attached, the small banner and the rewarded ad loaded
//
// Loads return at once while the network has not started, while their unit is loading or loaded,
// without a device network, and (all but the rewarded one) while the saved ads status is 0. There
// is no timed retry: after a failure the next call tries again. The network's handlers do their
// work on the main thread at the next frame, except the closed handlers of the interstitial and
// the video (which replace their ad object at once first) and the small banner's closed handler.
//
// The medium banner is never created (no size of it is known); its load and show write their
// log line and event and go no further.

#include <string>

#include "engine/base/handle.h"
#include "game/ads/mediation_handler.h"
#include "game/state/game_settings.h"

namespace engine {
class SecondaryAds;
enum class AdKind;
}

namespace game {

class AdmobAdsManager : public MediationHandler {
 public:
  /// An ad object of the network: the unit it was created for, or none.
  struct AdObject {
    std::string unit;  ///< empty: no object
    explicit operator bool() const { return !unit.empty(); }
  };

  /// The callback of the rewarded ad shown last; kept until the next ShowRewardedVideo.
  static inline RewardUserDelegate NotifyReward;

  // Settings.
  bool enableTestAds = false;  ///< use TestAdmob_ID
  AdmobId AndroidAdmob_ID;     ///< production ids
  AdmobId IosAndroid_ID;       ///< another platform's ids; not read on this one
  AdmobId TestAdmob_ID;        ///< the network's test ids

  // Run-time state.
  AdmobId ADMOB_ID;  ///< the ids in use
  AdObject interstitial;
  AdObject videoAd;
  AdObject SmallBanner;
  AdObject MediumBanner;  ///< never created
  AdObject rewardBasedVideo;
  bool isAdmobInitialized = false;
  bool isSmallBannerLoaded = false;
  bool isMediumBannerLoaded = false;

  /// Claims the single instance and keeps this object across scene loads.
  void Awake() override;
  /// Picks the ids in use, then Init.
  void Start() override;
  /// Sends "Admob:Initializing" and starts the network.
  void Init();

  void LoadSmallBanner() override;
  void HideSmallBannerEvent() override;
  void ShowSmallBanner(engine::BannerPosition position) override;
  void LoadMediumBanner() override;
  void HideMediumBannerEvent() override;
  void ShowMediumBanner(engine::BannerPosition position) override;
  bool IsRewardedAdReady() const override { return IsLoaded(rewardBasedVideo); }
  bool IsVideoAdReady() const override { return IsLoaded(videoAd); }
  bool IsInterstitialAdReady() const override { return IsLoaded(interstitial); }
  void LoadInterstitial() override;
  void LoadVideo() override;
  bool IsSmallBannerReady() const override { return isSmallBannerLoaded; }
  bool IsMediumBannerReady() const { return isMediumBannerLoaded; }
  void LoadRewardedVideo() override;
  void ShowInterstitial() override;
  void ShowVideo() override;
  void ShowRewardedVideo(RewardUserDelegate _delegate) override;

  // For controls.
  void ShowSmallBannerEvent() { ShowSmallBanner(engine::BannerPosition::Top); }
  void ShowMediumBannerEvent() { ShowMediumBanner(engine::BannerPosition::BottomLeft); }
  /// A rewarded ad whose reward only logs "Reward is Given".
  void ShowRewardedAdBtnEvent();

 private:
  /// How one full-screen unit is spelled in its log lines and events.
  struct UnitNames {
    const char* id;               ///< "iad", "vad" or "rad"
    const char* failureGlue;      ///< between "NoInventory" and the failure text in the event
    const char* displayedLogEnd;  ///< after "Displayed" in the log line
  };
  static const UnitNames kInterstitialNames, kVideoNames, kRewardedNames;

  void OnInitialized();
  void CreateAdsObjects();
  void BindAdsEvent();
  /// The loaded, load failed, opening and closed handlers of the interstitial or the video.
  void BindInterstitialEvents(AdObject& object, AdLoadingStatus& status, const UnitNames& names);
  /// The six handlers of the rewarded ad.
  void BindRewardedEvents();
  void BindSmallBannerEvents();
  /// A full-screen load: returns at once when `object` is loaded or loading (or with ads off,
  /// when `gatedByAdsStatus`), without a device network; else asks for it and marks it Loading.
  void LoadFullScreen(const AdObject& object, engine::AdKind kind, AdLoadingStatus& status, const UnitNames& names,
                      bool gatedByAdsStatus);
  /// ShowCall, then WillDisplay and the show when `object` is loaded.
  void ShowFullScreen(const AdObject& object, const UnitNames& names);
  bool IsLoaded(const AdObject& object) const;
  /// Mobile data or a local network.
  bool DeviceHasNetwork() const;
  /// Runs `work` on this handler at the next frame (the network's main-thread dispatch).
  template <class Work>
  void OnMainThread(Work work);
  engine::SecondaryAds* sdk() const;
};

}  // namespace game
