#pragma once
// A simulated ad network: ad units by id, loaded after a few frames or failing as the network's
// fill mode says, shown one at a time on the shared AdScreen. Every answer is a callback delivered
// through the MainThreadQueue at a later frame (a callback may replace its unit's callbacks), and
// every step is an "ad" event ({net, unit, what: load|loaded|failed|show|shown|closed|reward}).
//
// A unit's life: load -> loaded (ready) -> show -> shown -> [reward] -> closed, then empty until
// the next load. A rewarded ad reports its reward only when it has played to its end; closed early
// it grants nothing. Leaving for a full-screen ad (every kind but the banner), and coming back, is
// passed to the screen's away handler, as a phone pauses the game behind them; the return comes
// before the ad's closed report.

#include <functional>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/sdk/ad_modes.h"
#include "engine/sdk/ad_presentation.h"

namespace engine {

class AdScreen;
class MainThreadQueue;

/// What a unit reports; any member may be empty. Each gets the unit id.
struct AdCallbacks {
  std::function<void(const std::string& unit)> loaded;
  std::function<void(const std::string& unit, const std::string& error)> loadFailed;
  std::function<void(const std::string& unit)> shown;  ///< on screen (displayed, opening, presented)
  std::function<void(const std::string& unit, const std::string& error)> showFailed;
  std::function<void(const std::string& unit)> reward;  ///< a rewarded ad played to its end
  std::function<void(const std::string& unit)> closed;  ///< gone from the screen (hidden, dismissed)
};

class AdNetwork {
 public:
  /// `kinds` are the unit kinds this network offers; a load answers after `latencyFrames` frames.
  AdNetwork(std::string name, std::set<AdKind> kinds, MainThreadQueue& queue, AdScreen& screen, int latencyFrames);
  virtual ~AdNetwork() = default;
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  const std::string& name() const { return name_; }

  /// Starts the network; `initialized` runs at the next frame. A load asked for before the start
  /// fails; one asked for while the start is under way answers after it, as a real SDK that
  /// starts itself on the first request.
  void Initialize(std::function<void()> initialized);
  bool isInitialized() const { return initialized_; }
  /// The app's key with this network (the mediation SDK's key); kept for inspection.
  void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
  const std::string& sdkKey() const { return sdkKey_; }

  AdFill fill() const { return fill_; }
  /// Applies to loads asked for from now on.
  void SetFill(AdFill fill) { fill_ = fill; }
  /// The device's reachability; while it answers false, loads fail as offline.
  void SetReachability(std::function<bool()> reachable) { reachable_ = std::move(reachable); }

  /// The callbacks of one unit, replacing any earlier ones.
  void SetCallbacks(const std::string& unit, AdCallbacks callbacks);
  /// Asks for an ad for `unit`. Ignored while that unit is loading or ready; allowed while its
  /// last ad is still on screen (the next one loads behind it).
  void Load(AdKind kind, const std::string& unit);
  /// Loaded and not yet shown.
  bool IsReady(const std::string& unit) const;
  /// Throws away a unit's loaded ad (the game destroyed its ad object): the unit is empty and may
  /// load again. A load under way still answers.
  void Discard(const std::string& unit);
  /// Shows a ready full-screen ad (a banner unit: ShowBanner at the bottom); otherwise reports
  /// showFailed.
  void Show(const std::string& unit);
  /// Shows a loaded banner (it stays loaded while it shows); otherwise reports showFailed.
  void ShowBanner(const std::string& unit, BannerPosition position = BannerPosition::Bottom);
  /// Takes a showing banner off the screen (reported as closed).
  void HideBanner(const std::string& unit);
  bool isBannerShowing(const std::string& unit) const;

 private:
  enum class State { Empty, Loading, Ready };
  struct Unit {
    AdKind kind = AdKind::Interstitial;
    State state = State::Empty;  ///< of the next ad to show: one on screen is already spent
    bool bannerShowing = false;
    AdCallbacks callbacks;
  };

  void Emit(const std::string& unit, const char* what, nlohmann::json extra = nlohmann::json::object()) const;
  /// Reports at the next frame, with the unit's callbacks as they are then.
  void Later(std::function<void(Unit&, const std::string&)> report, const std::string& unit, int frames = 1);
  void FailLoad(const std::string& unit, std::string error, int frames);
  void FailShow(const std::string& unit, std::string error);
  void Finish(const std::string& unit, bool playedToEnd);
  static bool LeavesTheApp(AdKind kind);

  std::string name_;
  std::set<AdKind> kinds_;
  MainThreadQueue& queue_;
  AdScreen& screen_;
  int latencyFrames_;
  bool started_ = false;      ///< Initialize was called
  bool initialized_ = false;  ///< the start has finished
  std::string sdkKey_;
  AdFill fill_ = AdFill::Fill;
  std::function<bool()> reachable_;
  std::map<std::string, Unit> units_;
};

/// The mediation network: interstitial, rewarded and banner units.
class PrimaryAds final : public AdNetwork {
 public:
  PrimaryAds(MainThreadQueue& queue, AdScreen& screen, int latencyFrames)
      : AdNetwork("primary", {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}, queue, screen, latencyFrames) {}
};

/// The second network: also video interstitials and app-open ads (traced as net "appopen").
class SecondaryAds final : public AdNetwork {
 public:
  SecondaryAds(MainThreadQueue& queue, AdScreen& screen, int latencyFrames)
      : AdNetwork("secondary",
                  {AdKind::Interstitial, AdKind::Video, AdKind::Rewarded, AdKind::Banner, AdKind::AppOpen}, queue,
                  screen, latencyFrames) {}
};

}  // namespace engine
