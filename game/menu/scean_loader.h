#pragma once
// The menu's scene loader: switches to a scene by build index without stopping the frame, the
// new scene replacing the menu once its load completes.
//
// When created: a second live loader destroys its whole object. Once before its first frame: the
// loading screen starts hidden (the loads leave it, and the progress display, untouched).

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace game {

class SceanLoader : public engine::Component {
 public:
  static inline engine::Handle<SceanLoader> instance;  ///< the scene's one loader

  // Settings.
  engine::Handle<engine::Object> loadingScreen;
  engine::Handle<engine::Object> slider;             ///< progress display
  engine::Handle<engine::Object> sliderPrecentage;   ///< progress text

  void Awake() override;
  void Start() override;

  /// Starts loading the scene with this build index asynchronously.
  void LoadScean(int index);

 private:
  engine::Routine LoadAsynchronously(int index);
};

}  // namespace game
