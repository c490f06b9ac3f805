#pragma once
// What a benchmark compares the engine with: the same Box2D world, stepped bare.

#include <memory>

#include <box2d/box2d.h>

namespace bench {

/// The same bodies, pieces and joints in a world of its own, with no engine around it.
std::unique_ptr<b2World> CloneBare(b2World& from);

/// Box2D's step with the engine's iterations (8 velocity, 3 position).
inline void StepBare(b2World& world, float seconds) { world.Step(seconds, 8, 3); }

}  // namespace bench
