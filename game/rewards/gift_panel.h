#pragma once
// The gift that fills over five won levels, on the level-complete panel.
//
//   LevelCompletePanel  grants the level's coins, drives the five-tick gift bar and opens the
//                       gift when it is full; its Claim (through a rewarded ad) and Skip
//   GiftPanel           the gift's card: one display per possible gift, the claim and skip buttons
//
// The gift is one of six fixed items (two cars, two pages, two line colours), unlocked and
// selected whether or not the player owns it already.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"

namespace engine {
class Object;
class Texture;
class UiImage;
}  // namespace engine

namespace game {

/// One possible gift.
struct GiftOutcome {
  enum class Kind { Car, Page, Line };
  Kind kind;
  int index;          ///< the item's place in its list
  const char* toast;  ///< shown a second after the gift opens
  const char* log;
};

/// The gifts in the order the draw picks them and GiftPanel::rewards shows them.
extern const GiftOutcome kGiftOutcomes[6];

/// x rounded to one decimal, exact halves to the even neighbour (0.25 → 0.2, 0.35 → 0.4).
float RoundTo1D(float x);

class GiftPanel : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Object>> rewards;  ///< setting: one display per outcome
  engine::Handle<engine::Object> claim;                 ///< setting: the claim button
  engine::Handle<engine::Object> skip;                  ///< setting: the skip button

  /// Shows only the display of outcome `index` and hides the buttons. (The wrapped box steps
  /// aside through the "Open" trigger of the card's animator: see GiftOpening.)
  void OpenReward(int index);
  /// Hidden: no display shows.
  void OnDisable() override;
};

class LevelCompletePanel : public engine::Component {
 public:
  static constexpr float kFillPerLevel = 0.2f;     ///< five won levels fill the gift
  static constexpr float kHighestSavedFill = 0.84f;
  static constexpr float kToastDelay = 1.0f;       ///< after the gift opens
  static constexpr float kNextLevelDelay = 4.0f;

  std::shared_ptr<const engine::Texture> tickFilled;      ///< setting: a reached tick's picture
  std::vector<engine::Handle<engine::UiImage>> ticks;    ///< setting: the five ticks, left to right
  engine::Handle<engine::UiImage> fillBar;              ///< setting: the bar, by its fill amount
  engine::Handle<game::GiftPanel> giftPanel;             ///< setting: the gift's card component
  engine::Handle<engine::Object> GiftPanel;             ///< setting: the gift's card, hidden until full
  engine::Handle<engine::Object> GiftCheckTab;          ///< setting: the gift bar's tab
  engine::Handle<engine::Object> CoinsAnim;             ///< setting: the coins flying to the counter
  float fillSpeed = 0.05f;        ///< fill added to the shown bar per frame
  float filled = 0.0f;            ///< fill shown
  float nextFillAmount = 0.0f;    ///< this level's target: saved fill + 0.2
  bool once = false;              ///< the gift opened on this panel
  bool oneTime = false;           ///< the gift was given on this panel

  /// Grants the level's coins, sets the bar from the saved fill and sends the coins flying.
  void Start() override;
  /// Fills the bar toward the target, opens the gift when full, refreshes the ticks, saves.
  void Update() override;

  /// The gift card's claim button: a rewarded ad, whatever the remote ad switch says.
  void Claim();
  /// The gift card's skip button: the next level, no gift.
  void Skip();
  /// The rewarded ad's reward: one of the six gifts, its toast, then the next level.
  void GiveGiftReward();

 private:
  /// Puts the reached-tick picture on the first ticks for `filled`.
  void RefreshTicks();
  void ShowGiftToast();
  void NextLevel();

  int outcome_ = 0;  ///< the gift drawn
};

}  // namespace game
