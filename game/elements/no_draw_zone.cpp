/*
 * Discards a line whose trigger contact reaches the zone, then resets the line creator, or clears
 * the shared static flag itself when there is no creator.
 */
#include "game/elements/no_draw_zone.h"

#include "engine/object/object.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/vibration.h"
#include "game/drawing/line_creator.h"
#include "game/shell/audio_manager.h"

namespace game {

void NoDrawZone::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("line")) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->playNegativeSound();
  if (auto* vibration = services().Find<engine::Vibration>()) vibration->Vibrate();
  // Raised before ResetValues, so the creator's reset runs with the flag already set.
  LineCreator::inNoDrawZone = true;
  engine::Destroy(other.gameObject());
  if (LineCreator* creator = LineCreator::instance.get()) {
    creator->ResetValues();
  } else {
    LineCreator::inNoDrawZone = false;  // nobody draws here; the flag must not outlive the scene
  }
}

}  // namespace game
