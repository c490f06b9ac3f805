#pragma once
// A progress bar that fills by itself: each time its object is shown, the image's fill runs from
// empty to full over `seconds` of game time (the splash's loading screen).

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/ui/ui_image.h"

namespace game {

class FillOverTime : public engine::Component {
 public:
  // Settings.
  engine::Handle<engine::UiImage> bar;  ///< the image whose fill grows
  float seconds = 1.0f;

  void OnEnable() override;
};

}  // namespace game
