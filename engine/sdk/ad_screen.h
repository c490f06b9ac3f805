#pragma once
// The screen both ad networks share: one full-screen ad slot (at most one ad is on screen, it
// plays for a fixed time in real (unscaled) seconds, and its close button ends it early) and the
// banners that are up, whose space at the bottom the game's layout keeps free.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdk/ad_presentation.h"

namespace engine {

struct Time;

class AdScreen {
 public:
  /// Told true when the player leaves the game for an ad, false when they come back.
  using AwayHandler = std::function<void(bool away)>;

  /// `time` is the engine's; an ad plays `playSeconds` of unscaled time.
  AdScreen(const Time& time, double playSeconds);

  /// Draws ads and banners from now on (null: unseen).
  void SetPresentation(std::unique_ptr<AdPresentation> presentation) { presentation_ = std::move(presentation); }
  AdPresentation* presentation() const { return presentation_.get(); }
  void SetAwayHandler(AwayHandler handler) { away_ = std::move(handler); }

  bool isShowing() const { return showing_.has_value(); }
  double playSeconds() const { return playSeconds_; }

  /// Puts up an ad of `kind`; `finished(playedToEnd)` runs once when it ends. False (and nothing
  /// shown) while another ad is up.
  bool Open(const std::string& net, const std::string& unit, AdKind kind,
            std::function<void(bool playedToEnd)> finished);
  /// The close button: ends the ad now, not played to its end. Nothing when no ad is up.
  void PressClose();
  /// Once a frame: counts down the ad on screen, and ends it when it has played its full time.
  void Update();

  /// A banner unit goes up at `position`, or comes down.
  void ShowBanner(const std::string& net, const std::string& unit, BannerPosition position);
  void HideBanner(const std::string& net, const std::string& unit);
  /// Canvas units (at the 1080x1920 reference) that banners cover at the bottom of the screen.
  float bottomBannerHeight() const;
  /// Passes the player leaving for an ad, or coming back, to the away handler.
  void ReportAway(bool away) const;

 private:
  struct Showing {
    double startedAt;
    std::function<void(bool)> finished;
  };
  void End(bool playedToEnd);

  const Time& time_;
  double playSeconds_;
  std::unique_ptr<AdPresentation> presentation_;
  AwayHandler away_;
  std::optional<Showing> showing_;
  std::map<std::string, BannerPosition> banners_;  ///< the banners up, by unit
};

}  // namespace engine
