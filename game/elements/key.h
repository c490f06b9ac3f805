#pragma once
// A treasure key of a level. The player car (the object carrying CarControllerDB) drives through
// it: the key stops being a trigger and is counted at once in Constants::keyCollected; the key
// display shows the new count and slides in while the key flies to the display's first slot,
// then the key hides. Without a key display it hides at once.

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "game/elements/key_holder.h"

namespace game {

class Key : public engine::Component {
 public:
  float time = 0.8f;  ///< setting: flight seconds
  /// The key display: before the first frame, the game-scene manager's display; a scene without
  /// a manager keeps the authored one.
  engine::Handle<KeyHolder> keyHolder;
  engine::Handle<engine::Object> endPosition;  ///< the display's first child, taken before the first frame
  engine::Vec2 endPos{0.0f};                   ///< its world position then

  void Start() override;
  /// The pick-up, for the car's controller only.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
