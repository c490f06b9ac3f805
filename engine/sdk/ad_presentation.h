#pragma once
// What a simulated ad looks like on screen. The ad networks decide when an ad shows and ends; a
// presentation only draws it and wires its close button back. Without one, ads run unseen (their
// events still reach the trace).

#include <functional>
#include <string>

namespace engine {

/// Where a banner sits.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class AdPresentation {
 public:
  virtual ~AdPresentation() = default;
  /// A full-screen ad of `net` is up; its close button (named "AdCloseButton") calls `close`.
  virtual void ShowFullScreen(const std::string& net, const std::string& unit, std::function<void()> close) = 0;
  virtual void HideFullScreen() = 0;
  virtual void ShowBanner(const std::string& net, const std::string& unit, BannerPosition position) = 0;
  virtual void HideBanner(const std::string& net, const std::string& unit) = 0;
};

}  // namespace engine
