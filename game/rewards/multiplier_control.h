#pragma once
// The reward multiplier on the level-complete panel: an arrow sweeps across five zones
// (×1 ×3 ×5 ×3 ×1); the bar shows what the zone under it would give, and GET stops the arrow
// and, after a rewarded ad, adds that amount to the coins.
//
//   MultiplierArrowMove  the arrow's endless sweep
//   MultiplierControl    the zone under the arrow, the shown amount, GET and its reward

#include <cstdint>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"

namespace engine {
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class MultiplierArrowMove : public engine::Component {
 public:
  float time = 1.0f;     ///< setting: seconds for one sweep
  float endPosX = 0.0f;  ///< setting: the far end's anchored x
  engine::Handle<engine::RectTransform> rectTransform;  ///< the arrow's own rectangle
  std::uint64_t tween1 = 0;                            ///< the running sweep

  void OnEnable() override;
  /// Sweeps back and forth without end.
  void Start() override;
  /// Stops the arrow where it is.
  void PauseTween();
  void CancelTween();
};

/// The zone of the bar under the arrow.
struct MultiplierZone {
  int multiplier;  ///< 1, 3 or 5
  int label;       ///< the zone label to enlarge, 0..4 from the left
};

class MultiplierControl : public engine::Component {
 public:
  static constexpr float kBestZoneHalfWidth = 1.6f;  ///< world units from the reference: ×5
  static constexpr float kGoodZoneHalfWidth = 4.7f;  ///< ×3 up to here, ×1 beyond
  static constexpr engine::Vec2 kLabelSize{76, 44};
  static constexpr engine::Vec2 kHighlightedLabelSize{100, 60};

  engine::Handle<engine::RectTransform> reference;  ///< setting: the centre of the ×5 zone
  engine::Handle<engine::RectTransform> arrow;      ///< setting: carries MultiplierArrowMove
  engine::Handle<engine::Text> expectedRewardText;  ///< setting: "+50"
  engine::Handle<engine::Object> getButton;         ///< setting
  engine::Handle<engine::Object> coinReward;        ///< setting: coins flying when the reward comes
  std::vector<engine::Handle<engine::RectTransform>> multiplierItems;  ///< setting: the five zone labels
  float canvasUnitsPerWorldUnit = 1080.0f / 31.0f;  ///< setting: the interface's units in the level's
  float distance = 0.0f;
  int rewardMultiplier = 1;
  int expectedReward = 0;
  int numType = 1;           ///< +1 with the arrow at or left of the reference, -1 right of it
  bool getPressed = false;   ///< the bar is frozen

  /// Follows the arrow: the zone, its label, the amount.
  void Update() override;
  /// Enlarges zone label `index`.
  void HighlightStatus(int index);
  /// GET: freezes the bar and asks for a rewarded ad.
  void GetPressed();
  /// The ad's reward: the shown amount added to the coins.
  void GiveReward();

  /// The zone for a distance from the reference and the side the arrow is on.
  static MultiplierZone ZoneFor(float distance, int numType);
};

}  // namespace game
