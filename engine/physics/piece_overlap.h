#pragma once
// Whether two Box2D pieces overlap, as b2TestOverlap finds, for the trigger overlap queries.

#include <box2d/box2d.h>

namespace engine {

/// b2TestOverlap's answer for the two pieces (child 0 of each) at their bodies' transforms. A
/// circle plainly inside or clear of a polygon or another circle (by far more than float noise)
/// is answered from their edges and centres without Box2D's distance search.
bool PiecesOverlap(const b2Shape& a, const b2Transform& atA, const b2Shape& b, const b2Transform& atB);

}  // namespace engine
