#pragma once
// The templates of the level elements, drawn as vector shapes so they read at phone size:
// a round gold coin with a dark outline and a shine, a gold key, flat pressure plates that look
// pressed once stepped on, and the pale red no-draw area with its crossed-out pencil. Level files
// add them by kind; the kind then sets the element's settings on the built component.

#include "engine/base/math.h"
#include "engine/object/prefab.h"
#include "engine/render/sprite.h"

namespace game {

enum class PlateKind { Appear, Disappear, Laser, Obstacle, ObstacleStop };

inline constexpr float kCoinRadius = 0.45f;
inline constexpr float kCoinSpinDegreesPerSecond = 180.0f;  ///< a coin to be won turns about its upright axis
inline const engine::Color kGold{0.98f, 0.78f, 0.18f, 1.0f};      ///< coins and keys
inline const engine::Color kDarkGold{0.45f, 0.3f, 0.05f, 1.0f};  ///< their outlines
inline constexpr engine::Vec2 kPlateSize{1.6f, 0.3f};  ///< unpressed; the pressed look is half as high

/// The key's outline, pointing right, about 1.2 by 0.65 units (the key display's slots show it too).
engine::Sprite KeyShape();
/// A Coin on a trigger circle, its face spinning.
engine::Prefab CoinPrefab();
/// A Key on a trigger box.
engine::Prefab KeyPrefab();
/// A plate of the kind on a solid box, its pressed look set.
engine::Prefab PlatePrefab(PlateKind kind);
/// A NoDrawZone on a trigger box of `size`.
engine::Prefab NoDrawZonePrefab(engine::Vec2 size);

}  // namespace game
