#pragma once
// The on-screen key display of the game scene: three slots showing how many of the three
// treasure keys the player holds, on a panel that slides in after each pick-up and back out 3 s
// after it has arrived. A second pick-up meanwhile starts a second slide-in and a second rest.

#include <memory>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace game {

class KeyHolder : public engine::Component {
 public:
  static constexpr float kRestSeconds = 3.0f;  ///< shown this long before sliding out

  // Settings.
  engine::Handle<engine::RectTransform> keyHolder;  ///< the panel that slides
  engine::Handle<engine::UiImage> key1;
  engine::Handle<engine::UiImage> key2;
  engine::Handle<engine::UiImage> key3;
  std::shared_ptr<const engine::Texture> key;        ///< a filled slot
  std::shared_ptr<const engine::Texture> keyShadow;  ///< an empty slot
  float endXPos = -42.0f;   ///< the panel's anchored x when shown
  float startXPos = 70.0f;  ///< the panel's anchored x when hidden
  float time = 1.0f;        ///< slide seconds

  /// All slots empty, then the saved key count.
  void Start() override;

  /// Shows the saved key count.
  void CheckKeyCount();
  /// Shows the saved key count plus this attempt's keys.
  void TempKeyCount();
  void AllKeysBlack();
  /// Fills each flagged slot with `key`.
  void KeyFill(bool isKey1, bool isKey2, bool isKey3);
  /// Slides the panel in; once there, PopOut (unless this display is disabled by then).
  void PopIn();

 private:
  /// Fills slots for a count of 1 to 3; any other count leaves them as they are.
  void ShowCount(int count);
  void SlideTo(float x, std::function<void()> done);
  engine::Routine PopOut();
};

}  // namespace game
