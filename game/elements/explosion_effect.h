#pragma once
// The burst shown where a bomb goes off or a stone breaks: a bright flash that swells and fades,
// a ring that spreads and fades, and a few sparks flying outward. Its picture is a pure function
// of the time since it started; when the burst is over the effect removes its own object.

#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/prefab.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class ExplosionEffect : public engine::Component {
 public:
  float duration = 0.6f;  ///< setting: seconds of the burst
  engine::Handle<engine::SpriteRenderer> flash;  ///< setting
  engine::Handle<engine::SpriteRenderer> ring;   ///< setting
  std::vector<engine::Handle<engine::SpriteRenderer>> sparks;  ///< setting: each flies along its own local x

  void Start() override;
  void Update() override;

 private:
  /// The picture at `progress` (0 at the start, 1 at the end of the burst).
  void Show(float progress);

  double startedAt_ = 0.0;
};

/// A copy of `effect` at `at`'s world position and rotation, in its scene (nothing without a
/// template).
void SpawnEffect(const engine::Prefab& effect, const engine::Transform& at);

}  // namespace game
