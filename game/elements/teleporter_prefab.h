#pragma once
// The teleporter's two portals, drawn as vector shapes that read at phone size: an upright purple
// ring with a dark outline around a deep violet hole and a pale swirl. The entrance's swirl
// winds inward and its trigger is a narrow upright strip at the ring's middle, so a car is sent
// through once it is halfway into the ring; the exit's swirl winds the other way around a bright
// core. Put either portal's object where a car's start point would stand, about 1.5 above the
// ground: a teleported car comes out with its origin at the exit's position.

#include "engine/base/math.h"
#include "engine/object/prefab.h"

namespace game {

inline constexpr engine::Vec2 kPortalRadii{1.3f, 2.0f};  ///< the ring's half-width and half-height

/// A TeleportTrigger (settings left to the level) on its trigger strip, with the entrance picture.
engine::Prefab TeleportEntrancePrefab();
/// A Teleporter whose target is its own object, with the exit picture.
engine::Prefab TeleporterExitPrefab();

}  // namespace game
