#pragma once
// The level flow as the game's subsystems reach it. The cars, the pick-ups and the line report to
// the flow of the game scene, which sits above them; they see it only through these two
// interfaces, which its two components implement. Every call is synchronous, at the moment the
// caller makes it, exactly as a direct call would be. A scene without the flow (a test of one
// subsystem, the splash) has no live implementer, and each caller skips its report.

#include <memory>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

class UnlockItemsData;

/// The game scene's manager: the win and loss panels, where picked-up things fly, the shop's hand
/// and the backgrounds.
class SceneFlow : public engine::Component {
 public:
  static inline engine::Handle<SceneFlow> current;  ///< the live manager, claimed with its instance

  engine::Handle<engine::Object> confettiPanel;     ///< shown by the car at the win flag
  engine::Handle<engine::RectTransform> coinPoint;  ///< the coin counter's place, where picked-up coins fly
  engine::Handle<engine::Object> hintCompleteObject;  ///< put away while the shop hand shows, back when the shop closes
  engine::Handle<engine::Object> shopTutorial;        ///< the hand pointing at the shop button

  /// The key display's object, where picked-up keys fly; nullptr when the scene has none.
  virtual engine::Object* keyDisplay() const = 0;
  /// The unlock catalogue it rebuilt at this start (the treasure room's); nullptr when it has none.
  virtual std::shared_ptr<UnlockItemsData> unlockCatalogue() const = 0;

  /// 1.5 s after the flag: the complete event, the coin and key commits, the panel.
  virtual void LevelCompleteActive() = 0;
  /// 2 s after the flag: the complete panel (again) active.
  virtual void playerWinLevel() = 0;
  /// 1.5 s after the destruction starts: the failed panel, unless the level was already won.
  virtual void LevelFailActive() = 0;
  /// 3 s after the destruction starts: the failed panel, the fail event, the loss counter.
  virtual void playerLoseLevel() = 0;
  /// Leaves for the next level (the gift's end, its skip).
  virtual void loadNextLevel() = 0;
  /// Shows the selected page on every background object of the scene (the page shop's choice);
  /// a scene without backgrounds has nothing to change.
  virtual void Applybackground() {}
};

/// The game scene's level loader: the saved level counters and the in-level controls.
class LevelFlow : public engine::Component {
 public:
  static inline engine::Handle<LevelFlow> current;  ///< the live loader, claimed with its instance

  engine::Handle<engine::Object> replayButton;  ///< the in-level replay button

  /// The win step of the player car, at the instant it touches the flag.
  virtual void winlevelUpdateValues() = 0;
  /// The win step of the second car controller: raises the open levels only.
  virtual void winLevelUpdate() = 0;
  /// Hides the hint and the hint control.
  virtual void HintInActive() = 0;
  /// Shows or hides every in-level interface item.
  virtual void uiItemsStatus(bool status) = 0;
};

}  // namespace game
