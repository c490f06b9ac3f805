#pragma once
// What a simulated ad looks like on screen. The ad networks decide when an ad shows and ends; a
// presentation only draws it and wires its close button back. Without one, ads run unseen (their
// events still reach the trace).

#include <functional>
#include <string>

namespace engine {

enum class AdKind { Interstitial, Video, Rewarded, Banner, AppOpen };

/// Where a banner sits.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A full-screen ad as it goes up.
struct FullScreenAd {
  std::string net;   ///< the network's name
  std::string unit;
  AdKind kind = AdKind::Interstitial;
  double seconds = 0.0;  ///< how long it plays
};

class AdPresentation {
 public:
  static constexpr float kBannerHeight = 160.0f;  ///< canvas units at the 1080x1920 reference

  virtual ~AdPresentation() = default;
  /// A full-screen ad is up; its close button (named "AdCloseButton") calls `close`.
  virtual void ShowFullScreen(const FullScreenAd& ad, std::function<void()> close) = 0;
  /// Once a frame while the ad is up: the seconds it has still to play.
  virtual void ShowTimeLeft(double seconds) = 0;
  virtual void HideFullScreen() = 0;
  virtual void ShowBanner(const std::string& net, const std::string& unit, BannerPosition position) = 0;
  virtual void HideBanner(const std::string& net, const std::string& unit) = 0;
};

}  // namespace engine
