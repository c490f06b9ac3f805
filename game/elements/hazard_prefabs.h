#pragma once
// The hazards' templates, flat vector shapes with dark outlines that read at phone size: a round
// black bomb with its fuse and spark, flickering flames over logs, a laser emitter with its red
// beam, a grey stone, and a steel spike plate with warning stripes whose spikes wait inside it,
// their tips peeking out, until it is pressed. Bombs and stones carry the explosion burst. Level
// files add them by kind; the kind then sets the hazard's settings on the built component. What
// kills is drawn where it kills: the fire's trigger is its outer flame, the spikes' their outline.
//
// The laser is an emitter body (kinematic, never released) holding two parts tagged "obstacle",
// so that a stone breaks on them: the housing, and the beam ("Beam", the Laser's `laser`), whose
// first child is its glow. The beam starts at the emitter's muzzle and is one unit long at x
// scale 1.

#include "engine/base/math.h"
#include "engine/object/prefab.h"

namespace game {

inline constexpr float kBombRadius = 0.7f;
inline constexpr engine::Vec2 kLaserHousingSize{1.5f, 0.9f};
inline constexpr float kSpikePlateHeight = 0.3f;  ///< unpressed; the pressed look is half as high

/// A Bomb on a static body: a solid circle with a trigger a little larger around it, so that the
/// bomb goes off before anything merely pushes it.
engine::Prefab BombPrefab();
/// Fire filling an area of `size`, centred on the object; its trigger is the outer flame's outline.
engine::Prefab FirePrefab(engine::Vec2 size);
/// A Laser pointing along the object's x axis, its beam one unit long and not growing.
engine::Prefab LaserPrefab();
/// A Stone of width `size` on a kinematic body: a solid rock with a trigger a little larger.
engine::Prefab StonePrefab(float size);
/// A sharpObstacle plate as wide as its hidden spikes of `spikes` (width, height) on a solid box,
/// centred on the object; the spikes stand on the plate's middle line once pressed.
engine::Prefab SpikePlatePrefab(engine::Vec2 spikes);
/// The burst of a bomb going off or a stone breaking; it removes itself.
engine::Prefab ExplosionPrefab();

}  // namespace game
