#pragma once
// A short text message on screen ("Network not available", "New Car Available In Shop"). Each
// scene that shows messages carries its own toast; callers reach it through `Instance` and skip
// the call when it is absent, so a scene without a toast drops its messages.
//
// When created, a toast looks up the canvas group on its own object and becomes `Instance`,
// unless a live toast already is: then it destroys its whole object. An instance whose scene has
// been unloaded reads as absent.
//
// Show sets the label and activates the panel; it neither hides the panel nor fades it. The panel
// goes away by its own presentation (ToastFade), which Show restarts, so a second message
// replaces the text and is shown for the full time.

#include <string>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace game {

class Toast : public engine::Component {
 public:
  static inline engine::Handle<Toast> Instance;  ///< the live toast of the current scene, or none

  // Settings.
  engine::Handle<engine::Text> toastText;     ///< the label that receives the message
  engine::Handle<engine::Object> toastPanel;  ///< the panel that holds the label; shown by activating it

  // Run-time state.
  engine::Handle<engine::CanvasGroup> canvasGroup;  ///< the transparency group of the toast's own object

  void Awake() override;

  /// Shows `text`: sets the label, traces {"ev": "toast", "text"}, activates the panel and restarts
  /// its presentation. Does nothing without a label.
  void Show(const std::string& text);
};

}  // namespace game
