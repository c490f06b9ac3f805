#pragma once
// Objects switched by a game flag when the scene starts.
//
//   FlagConfig           the level's goal: the win flag, or the stick figure when the remote
//                        checkpoint switch is on
//   startLevelAnimation  the how-to-play animation, shown on levels 1 and 2 only

#include "engine/base/handle.h"
#include "engine/object/component.h"

namespace engine {
class Object;
}

namespace game {

class FlagConfig : public engine::Component {
 public:
  engine::Handle<engine::Object> flag;   ///< setting: the win flag
  engine::Handle<engine::Object> stick;  ///< setting: the stick-figure checkpoint

  void Start() override;
};

class startLevelAnimation : public engine::Component {
 public:
  static constexpr float kHowToPlaySeconds = 2.2f;  ///< how long levels 1 and 2 show the animation

  engine::Handle<engine::Object> howtopaly_anime;  ///< setting: the how-to-play animation

  /// Hides the animation until the start animation finishes.
  void Start() override;
  /// The start animation is done: past level 2 remove everything at once, else show how to play first.
  void finishStartAnime();
  /// Removes the animation and this object.
  void levelStart();
};

}  // namespace game
