#pragma once
// The simulated ads drawn with the engine's UI, in the scene kept across loads so a scene change
// never takes an ad away.
//
// A full-screen ad is a dark screen with the "Ad" badge and the network's name at the top, a
// countdown and the close button "AdCloseButton" (scripts tap it to close an ad early) in the top
// corner, a made-up product's card in the middle and a progress bar along the bottom; a rewarded
// ad says that only watching to the end earns the reward. A banner "AdBanner" is a white strip
// the width of the screen, at the bottom or the top, advertising a product with an install pill.

#include <map>
#include <string>

#include "engine/base/handle.h"
#include "engine/object/object.h"
#include "engine/sdk/ad_presentation.h"

namespace engine {

class SceneManager;
class Text;
class UiImage;

class AdOverlay final : public AdPresentation {
 public:
  static constexpr int kSortingOrder = 1000;  ///< above every canvas of the game

  explicit AdOverlay(SceneManager& scenes) : scenes_(scenes) {}
  ~AdOverlay() override;

  void ShowFullScreen(const FullScreenAd& ad, std::function<void()> close) override;
  void ShowTimeLeft(double seconds) override;
  void HideFullScreen() override;
  void ShowBanner(const std::string& net, const std::string& unit, BannerPosition position) override;
  void HideBanner(const std::string& net, const std::string& unit) override;

 private:
  /// A root canvas in the kept scene.
  Object& MakeCanvas(const char* name, int sortingOrder);

  SceneManager& scenes_;
  Handle<Object> fullScreen_;
  Handle<Text> countdown_;      ///< the full-screen ad's seconds left
  Handle<UiImage> progress_;    ///< the full-screen ad's bar, filled as it plays
  bool rewarded_ = false;       ///< the ad on screen is a rewarded one
  double seconds_ = 0.0;        ///< its full playing time
  std::map<std::string, Handle<Object>> banners_;  ///< by unit
};

}  // namespace engine
