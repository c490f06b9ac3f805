#pragma once
// The level grid of the menu's level panel: the level buttons under this object are laid out
// in pages of `columns` x `rows` cells, one page shown at a time, starting at the page of the
// saved current level. Buttons on other pages are faded out and let taps through, but stay
// active, as buttons scrolled out of a list do. Each button is coloured by its state: open,
// the current level, or locked (not interactable). A page arrow with no page to turn to is dimmed.

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

class LevelPages : public engine::Component {
 public:
  // Settings.
  int columns = 4;
  int rows = 5;
  engine::Vec2 cellSpacing{220.0f, 200.0f};  ///< between cell centres, canvas units
  engine::Handle<engine::Text> pageLabel;    ///< "2 / 5"
  engine::Handle<engine::Button> previousButton;  ///< dimmed (not interactable) on the first page
  engine::Handle<engine::Button> nextButton;      ///< dimmed on the last page
  engine::Color openColor;
  engine::Color currentColor;
  engine::Color lockedColor;
  engine::Color numberColor;        ///< the number on an open level
  engine::Color lockedNumberColor;  ///< the number on a locked level

  // Run-time state.
  int page = 0;  ///< 0-based page shown

  /// Shows the page of the saved current level.
  void Start() override;
  /// Places, shows or fades and colours every button (the list may have grown since).
  void LateUpdate() override;

  void NextPage();
  void PreviousPage();
  int pageCount() const;

 private:
  int perPage() const { return columns * rows; }
};

}  // namespace game
