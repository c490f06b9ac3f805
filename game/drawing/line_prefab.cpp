#include "game/drawing/line_prefab.h"

#include "engine/object/object.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "game/drawing/m_line.h"

namespace game {
namespace {

// A line as heavy as a car or so: it carries one across a gap without sagging out of shape
// under it, and a short dropped stroke does not fly off when something lands on it.
constexpr float kLineMass = 5.0f;
constexpr float kLineFriction = 0.8f;  // tyres grip it on slopes
constexpr int kRoundCapVertices = 8;
constexpr int kRoundCornerVertices = 4;

}  // namespace

engine::Prefab LinePrefab() {
  return engine::Prefab("Line", [](engine::Object& root) {
    root.SetTag("line");
    auto& renderer = root.AddComponent<engine::LineRenderer>();
    renderer.useWorldSpace = false;  // drawn at the origin, the picture then moves with the body
    renderer.startWidth = kLineWidth;
    renderer.endWidth = kLineWidth;
    renderer.numCapVertices = kRoundCapVertices;
    renderer.numCornerVertices = kRoundCornerVertices;
    renderer.sortingOrder = kLineSortingOrder;
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    body.SetMass(kLineMass);
    root.AddComponent<engine::PolygonCollider2D>().SetMaterial({.friction = kLineFriction, .bounciness = 0.0f});
    root.AddComponent<MLine>();
  });
}

}  // namespace game
