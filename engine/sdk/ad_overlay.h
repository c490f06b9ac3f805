#pragma once
// The simulated ads drawn with the engine's UI, in the scene kept across loads so a scene change
// never takes an ad away: a full-screen dark panel naming the network, with a close button
// "AdCloseButton" in the top corner (scripts tap it to close an ad early), and a banner strip
// "AdBanner" at the bottom or top of the screen.

#include <string>

#include "engine/base/handle.h"
#include "engine/object/object.h"
#include "engine/sdk/ad_presentation.h"

namespace engine {

class SceneManager;

class AdOverlay final : public AdPresentation {
 public:
  static constexpr int kSortingOrder = 1000;  ///< above every canvas of the game

  explicit AdOverlay(SceneManager& scenes) : scenes_(scenes) {}
  ~AdOverlay() override;

  void ShowFullScreen(const std::string& net, const std::string& unit, std::function<void()> close) override;
  void HideFullScreen() override;
  void ShowBanner(const std::string& net, const std::string& unit, BannerPosition position) override;
  void HideBanner(const std::string& net, const std::string& unit) override;

 private:
  /// A root canvas in the kept scene.
  Object& MakeCanvas(const char* name, int sortingOrder);

  SceneManager& scenes_;
  Handle<Object> fullScreen_;
  Handle<Object> banner_;
};

}  // namespace engine
