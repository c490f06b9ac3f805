/*
 * Drives the ad units of one network through load, show and close, and reports each step to the
 * log and to analytics. Start picks the ids and starts the network; its answer creates the ad
 * objects, binds their callbacks and makes the first loads, in that order. From then on the
 * callbacks move a status per unit, which the load calls read to avoid asking twice. Most callback
 * work is posted to the main thread queue through a handle, so it is dropped if this object has
 * gone by then.
 */
#include "game/ads/admob_ads_manager.h"

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/single_instance.h"
#include "engine/platform/network.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdk/ad_network.h"
#include "engine/sdk/main_thread_queue.h"
#include "game/ads/admob_ga_helper.h"
#include "game/ads/app_open_ad_manager.h"
#include "game/ads/sdk_callbacks.h"
#include "game/state/constants.h"
#include "game/state/preference_manager.h"

namespace game {
namespace {

/// The log line "GG >> " + id and the design event id.
void Report(const std::string& id) {
  engine::Log::Info("GG >> " + id);
  AdmobGA_Helper::LogGAEvent(id);
}

bool AdsOff() { return PreferenceManager::GetAdStatus() == 0; }

// Id("iad", "Loaded") gives "Admob:iad:Loaded".
std::string Id(const char* unit, const char* milestone) { return std::string("Admob:") + unit + ":" + milestone; }

}  // namespace

// The spacing differs per unit and ends up in the event ids: a failure "x" is sent as
// "Admob:iad:NoInventory:: x" here, but as "Admob:vad:NoInventory :: x" for the video. Changing it
// would split the events under new names.
const AdmobAdsManager::UnitNames AdmobAdsManager::kInterstitialNames{"iad", ":: ", " "};
const AdmobAdsManager::UnitNames AdmobAdsManager::kVideoNames{"vad", " :: ", ""};
const AdmobAdsManager::UnitNames AdmobAdsManager::kRewardedNames{"rad", " :: ", ""};

engine::SecondaryAds* AdmobAdsManager::sdk() const { return services().Find<engine::SecondaryAds>(); }

template <class Work>
void AdmobAdsManager::OnMainThread(Work work) {
  auto* queue = services().Find<engine::MainThreadQueue>();
  // Without a queue the work is dropped, not run on the calling thread.
  if (!queue) return;
  queue->Post([self = engine::Handle<AdmobAdsManager>(this), work] {
    if (AdmobAdsManager* handler = self.get()) work(*handler);
  });
}

void AdmobAdsManager::Awake() {
  // A later copy stops here, so it is never marked to survive scene loads.
  if (!engine::ClaimSingleInstance(instance, static_cast<MediationHandler&>(*this))) return;
  if (auto* scenes = services().Find<engine::SceneManager>()) scenes->DontDestroyOnLoad(gameObject());
}

void AdmobAdsManager::Start() {
  // Chosen before Init because the ad objects take their units from ADMOB_ID, both when first
  // created and when the rewarded ad is replaced after closing.
  ADMOB_ID = enableTestAds ? TestAdmob_ID : AndroidAdmob_ID;
  Init();
}

void AdmobAdsManager::Init() {
  AdmobGA_Helper::GA_Log(AdmobGAEvents::Initializing);
  engine::SecondaryAds* ads = sdk();
  if (!ads) return;
  // The answer may come after this object is destroyed, hence the handle. Nothing is created or
  // loaded until it arrives.
  ads->Initialize([self = engine::Handle<AdmobAdsManager>(this)] {
    if (AdmobAdsManager* handler = self.get()) handler->OnInitialized();
  });
}

void AdmobAdsManager::OnInitialized() {
  AdmobGA_Helper::GA_Log(AdmobGAEvents::Initialized);
  // Set before the loads below: LoadRewardedVideo returns at once while this is false.
  isAdmobInitialized = true;
  CreateAdsObjects();
  // Needs the objects made just above, since each binder skips an object whose unit is empty. It
  // comes before the loads so that their results find the callbacks in place.
  BindAdsEvent();
  LoadSmallBanner();
  LoadRewardedVideo();
}

void AdmobAdsManager::CreateAdsObjects() {
  interstitial = {ADMOB_ID.ADMOB_INTERTITIAL_AD_ID};
  videoAd = {ADMOB_ID.ADMOB_VIDEO_AD_ID};
  rewardBasedVideo = {ADMOB_ID.ADMOB_REWARDED_AD_ID};
  SmallBanner = {ADMOB_ID.ADMOB_BANNER_AD_ID};  // the standard banner size, at the bottom
}

void AdmobAdsManager::BindAdsEvent() {
  BindInterstitialEvents(interstitial, iAdStatus, kInterstitialNames);
  BindInterstitialEvents(videoAd, vAdStatus, kVideoNames);
  BindRewardedEvents();
  BindSmallBannerEvents();
}

bool AdmobAdsManager::IsLoaded(const AdObject& object) const {
  const engine::SecondaryAds* ads = sdk();
  // Readiness is asked of the network itself, not read from the unit's status.
  return object && ads && ads->IsReady(object.unit);
}

bool AdmobAdsManager::DeviceHasNetwork() const {
  const auto* network = services().Find<engine::Network>();
  // With no Network service the device counts as connected, so loads are still tried.
  return !network || network->reachability() == engine::Reachability::ViaCarrierDataNetwork ||
         network->reachability() == engine::Reachability::ViaLocalAreaNetwork;
}

// --- handlers ---

void AdmobAdsManager::BindInterstitialEvents(AdObject& object, AdLoadingStatus& status, const UnitNames& names) {
  if (!object) return;
  AdObject* self = &object;  // a member of this handler, alive as long as it
  AdLoadingStatus* state = &status;
  sdk()->SetCallbacks(object.unit, {
      .loaded = WhileAlive(*this, [state, names](AdmobAdsManager& m) {
        // The names are captured by value; they are three pointers to string literals, so the copy
        // stays valid however late the callback runs.
        m.OnMainThread([state, names](AdmobAdsManager&) {
          *state = AdLoadingStatus::Loaded;
          Report(Id(names.id, "Loaded"));
        });
      }),
      .loadFailed = WhileAlive(*this, [state, names](AdmobAdsManager& m, const std::string& failure) {
        // The failure text is copied into the posted work, which runs after this callback has
        // returned.
        m.OnMainThread([state, names, failure](AdmobAdsManager&) {
          *state = AdLoadingStatus::NoInventory;
          engine::Log::Info("GG >> " + Id(names.id, "NoInventory") + " :: " + failure);
          AdmobGA_Helper::LogGAEvent(Id(names.id, "NoInventory") + names.failureGlue + failure);
        });
      }),
      .shown = WhileAlive(*this, [state, names](AdmobAdsManager& m) {
        m.OnMainThread([state, names](AdmobAdsManager&) {
          *state = AdLoadingStatus::NotLoaded;
          engine::Log::Info("GG >> " + Id(names.id, "Displayed") + names.displayedLogEnd);
          AdmobGA_Helper::LogGAEvent(Id(names.id, "Displayed"));
          Constants::isAdPlaying = true;
        });
      }),
      .showFailed = {},
      .reward = {},
      .closed = WhileAlive(*this, [self, state, names](AdmobAdsManager& m) {
        // A shown interstitial object cannot show again: a fresh one takes its place at once.
        const std::string unit = self->unit;
        if (engine::SecondaryAds* ads = m.sdk()) ads->Discard(unit);
        *self = {unit};
        // The new object has the same unit and needs its callbacks bound anew. No load follows:
        // the next one waits for LoadInterstitial or LoadVideo, whereas the rewarded ad reloads
        // itself.
        m.BindInterstitialEvents(*self, *state, names);
        m.OnMainThread([state, names](AdmobAdsManager&) {
          Report(Id(names.id, "Closed"));
          Constants::isAdPlaying = false;
          *state = AdLoadingStatus::NotLoaded;
        });
      }),
  });
}

void AdmobAdsManager::BindRewardedEvents() {
  if (!rewardBasedVideo) return;
  // Capturing this by reference is fine below, as it names a static member and not a local.
  const UnitNames& names = kRewardedNames;
  sdk()->SetCallbacks(rewardBasedVideo.unit, {
      .loaded = WhileAlive(*this, [&names](AdmobAdsManager& m) {
        m.OnMainThread([&names](AdmobAdsManager&) {
          rAdStatus = AdLoadingStatus::Loaded;
          Report(Id(names.id, "Loaded"));
        });
      }),
      .loadFailed = WhileAlive(*this, [&names](AdmobAdsManager& m, const std::string& failure) {
        m.OnMainThread([&names, failure](AdmobAdsManager&) {
          rAdStatus = AdLoadingStatus::NoInventory;
          engine::Log::Info("GG >> " + Id(names.id, "NoInventory") + " :: " + failure);
          AdmobGA_Helper::LogGAEvent(Id(names.id, "NoInventory") + names.failureGlue + failure);
        });
      }),
      .shown = WhileAlive(*this, [&names](AdmobAdsManager& m) {
        m.OnMainThread([&names](AdmobAdsManager&) {
          rAdStatus = AdLoadingStatus::NotLoaded;
          Report(Id(names.id, "Displayed"));
        });
      }),
      .showFailed = WhileAlive(*this, [&names](AdmobAdsManager& m, const std::string&) {
        // The failure text is not reported for a failed show, only the milestone.
        m.OnMainThread([&names](AdmobAdsManager&) {
          rAdStatus = AdLoadingStatus::NotLoaded;
          Report(Id(names.id, "FailedToShow"));
        });
      }),
      .reward = WhileAlive(*this, [](AdmobAdsManager& m) {
        m.OnMainThread([](AdmobAdsManager&) {
          engine::Log::Info("GG >> give reward to user after watching rAd");
          AdmobGA_Helper::LogGAEvent("Admob:rad:give reward to user after watching rAd");
          // Calls whatever callback the latest ShowRewardedVideo stored.
          NotifyReward();
        });
      }),
      .closed = WhileAlive(*this, [&names](AdmobAdsManager& m) {
        m.OnMainThread([&names](AdmobAdsManager& later) {
          rAdStatus = AdLoadingStatus::NotLoaded;
          Report(Id(names.id, "Closed"));
          later.rewardBasedVideo = {later.ADMOB_ID.ADMOB_REWARDED_AD_ID};  // a shown ad cannot show again
          // The fresh object must be bound before it is loaded, or the load's result would have no
          // callbacks bound for that object. Both happen inside the posted work, after the status
          // has been reset.
          later.BindRewardedEvents();
          later.LoadRewardedVideo();
        });
      }),
  });
}

void AdmobAdsManager::BindSmallBannerEvents() {
  if (!SmallBanner) return;
  sdk()->SetCallbacks(SmallBanner.unit, {
      .loaded = WhileAlive(*this, [](AdmobAdsManager& m) {
        m.OnMainThread([](AdmobAdsManager& later) {
          sbAdStatus = AdLoadingStatus::Loaded;
          Report("Admob:smallBanner:Loaded");
          // This flag, and not sbAdStatus, is what IsSmallBannerReady answers with.
          later.isSmallBannerLoaded = true;
        });
      }),
      .loadFailed = WhileAlive(*this, [](AdmobAdsManager& m, const std::string& failure) {
        m.OnMainThread([failure](AdmobAdsManager& later) {
          sbAdStatus = AdLoadingStatus::NoInventory;
          engine::Log::Info("GG >> Admob:smallBanner:NoInventory :: " + failure);
          AdmobGA_Helper::LogGAEvent("Admob:smallBanner:NoInventory:: " + failure);
          later.isSmallBannerLoaded = false;
        });
      }),
      .shown = WhileAlive(*this, [](AdmobAdsManager& m) {
        m.OnMainThread([](AdmobAdsManager&) {
          // isSmallBannerLoaded is left as it is, so a banner on display still counts as ready and
          // LoadSmallBanner does not ask for another.
          sbAdStatus = AdLoadingStatus::NotLoaded;
          Report("Admob:smallBanner:Displayed");
        });
      }),
      .showFailed = {},
      .reward = {},
      .closed = WhileAlive(*this, [](AdmobAdsManager&) { Report("Admob:smallBanner:Closed"); }),
  });
}

// --- loads ---

void AdmobAdsManager::LoadFullScreen(const AdObject& object, engine::AdKind kind, AdLoadingStatus& status,
                                     const UnitNames& names, bool gatedByAdsStatus) {
  // Loading is the only status that blocks a request. After a failure the status is NoInventory,
  // so simply calling again retries.
  if (!isAdmobInitialized || IsLoaded(object) || status == AdLoadingStatus::Loading) return;
  // The rewarded ad passes false here, so it stays available to players whose saved ads status is
  // 0.
  if (gatedByAdsStatus && AdsOff()) return;
  if (!DeviceHasNetwork() || !object) return;
  Report(Id(names.id, "LoadRequest"));
  sdk()->Load(kind, object.unit);
  // The callbacks write their status through the queue at the next frame, so even an answer given
  // during Load lands after this line and is not overwritten by it.
  status = AdLoadingStatus::Loading;
}

void AdmobAdsManager::LoadInterstitial() {
  LoadFullScreen(interstitial, engine::AdKind::Interstitial, iAdStatus, kInterstitialNames, true);
}

void AdmobAdsManager::LoadVideo() { LoadFullScreen(videoAd, engine::AdKind::Video, vAdStatus, kVideoNames, true); }

void AdmobAdsManager::LoadRewardedVideo() {
  LoadFullScreen(rewardBasedVideo, engine::AdKind::Rewarded, rAdStatus, kRewardedNames, false);
}

void AdmobAdsManager::LoadSmallBanner() {
  // Unlike the full-screen loads, this does not test isAdmobInitialized; before the network has
  // started, the empty SmallBanner object ends the call further down, after the request is
  // reported.
  if (sbAdStatus == AdLoadingStatus::Loading || AdsOff() || IsSmallBannerReady()) return;
  if (!DeviceHasNetwork()) return;
  Report("Admob:smallBanner:LoadRequest");
  // Before the network has started there is no banner to load: the request goes no further.
  engine::SecondaryAds* ads = sdk();
  if (!SmallBanner || !ads) return;
  ads->Load(engine::AdKind::Banner, SmallBanner.unit);
  // Hidden as soon as it is requested, so that putting it on screen is left to ShowSmallBanner.
  ads->HideBanner(SmallBanner.unit);
  sbAdStatus = AdLoadingStatus::Loading;
}

void AdmobAdsManager::LoadMediumBanner() {
  if (mbAdStatus == AdLoadingStatus::Loading || AdsOff() || isMediumBannerLoaded) return;
  if (!DeviceHasNetwork()) return;
  // mbAdStatus is not changed here, so a repeated call reports the request again.
  Report("Admob:mediumBanner:LoadRequest");
  // The medium banner is never created, so the request goes no further.
}

// --- shows ---

void AdmobAdsManager::ShowFullScreen(const AdObject& object, const UnitNames& names) {
  Report(Id(names.id, "ShowCall"));
  // ShowCall is already reported by now, so the events also count shows that found no ad. No load
  // is started here; the caller has to ask for one.
  if (!IsLoaded(object)) return;
  Report(Id(names.id, "WillDisplay"));
  // Raised before Show, so the app open ad's side can already see it when the ad appears.
  AppOpenAdManager::isInterstialAdPresent = true;
  sdk()->Show(object.unit);
}

void AdmobAdsManager::ShowInterstitial() { ShowFullScreen(interstitial, kInterstitialNames); }

void AdmobAdsManager::ShowVideo() { ShowFullScreen(videoAd, kVideoNames); }

void AdmobAdsManager::ShowRewardedVideo(RewardUserDelegate _delegate) {
  Report(Id(kRewardedNames.id, "ShowCall"));
  // Stored before the readiness test, so a call that finds no ad still replaces the previous
  // callback.
  NotifyReward = std::move(_delegate);
  if (!IsLoaded(rewardBasedVideo)) return;
  Report(Id(kRewardedNames.id, "WillDisplay"));
  AppOpenAdManager::isInterstialAdPresent = true;
  sdk()->Show(rewardBasedVideo.unit);
}

void AdmobAdsManager::ShowRewardedAdBtnEvent() {
  ShowRewardedVideo(RewardUserDelegate([] { engine::Log::Info("Reward is Given"); }));
}

void AdmobAdsManager::ShowSmallBanner(engine::BannerPosition position) {
  if (AdsOff() || !isAdmobInitialized) return;
  Report("Admob:smallBanner:ShowCall");
  engine::SecondaryAds* ads = sdk();
  // Tests that the banner object exists, not that it has loaded. A banner still loading is passed
  // on to ShowBanner, and only a missing one falls back to a load.
  if (!SmallBanner || !ads) {
    Report("Admob:smallBanner:AdNotLoaded");
    return LoadSmallBanner();
  }
  Report("Admob:smallBanner:WillDisplay");
  ads->ShowBanner(SmallBanner.unit, position);
}

void AdmobAdsManager::ShowMediumBanner(engine::BannerPosition /*position*/) {
  if (AdsOff() || !isAdmobInitialized) return;
  Report("Admob:mediumBanner:ShowCall");
  Report("Admob:mediumBanner:AdNotLoaded");  // never created
  LoadMediumBanner();
}

void AdmobAdsManager::HideSmallBannerEvent() {
  engine::SecondaryAds* ads = sdk();
  // The saved ads status is not consulted, so a banner already up can still be taken down after
  // ads are turned off.
  if (!SmallBanner || !ads) return;
  Report("Admob:smallBanner:Hide");
  ads->HideBanner(SmallBanner.unit);
}

void AdmobAdsManager::HideMediumBannerEvent() {
  // The medium banner is never created: there is nothing to hide.
}

}  // namespace game
