#pragma once
// Cycles the image on its object through a list of pictures, one every `changeDelay` seconds,
// for as long as the object is active (a blinking arrow, a waving flag).

#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"

namespace engine {
class UiImage;
}

namespace game {

class AlternateSprites : public engine::Component {
 public:
  std::vector<std::shared_ptr<const engine::Texture>> sprites;  ///< setting
  float changeDelay = 0.5f;                                     ///< setting
  int count = 0;     ///< the picture shown next
  int maxCount = 0;  ///< how many pictures there are

  void Awake() override;
  /// Shows the first picture at once and starts the cycle.
  void Start() override;

 private:
  engine::Routine ShowNext();

  engine::UiImage* image_ = nullptr;  ///< on this object
};

}  // namespace game
