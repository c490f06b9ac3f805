/*
 * Builds the templates for coins, keys, pressure plates and no-draw zones from plain shapes, with
 * no image files. Each function returns a prefab holding a build function that fills a root object
 * with sprites, a collider and the game component that reacts to contacts. Sorting orders stack
 * the layers: zone 2, sign 3 to 5, plate 5, coin and key 9 to 11.
 */
#include "game/elements/element_prefabs.h"

#include <algorithm>
#include <vector>

#include "engine/object/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/elements/coin.h"
#include "game/elements/key.h"
#include "game/elements/no_draw_zone.h"
#include "game/elements/painting.h"
#include "game/elements/pressure_plates.h"
#include "game/presentation/auto_rotate.h"
#include "game/state/palette.h"

namespace game {
namespace {


// The highlight is a child of the part it lies on and turns with it; it is sorted one above, so a
// face at 10 gets its shine at 11.
void AddShine(engine::Object& parent, engine::Vec2 at, float radius, int order) {
  engine::Object& shine = parent.CreateChild("Shine");
  shine.transform().SetLocalPosition({at.x, at.y, 0.0f});
  engine::AddSprite(shine, engine::Sprite::Circle(radius), {1.0f, 1.0f, 0.9f, 0.85f}, order + 1);
}

// One build for all plate kinds: Plate must be a component with the sprites obstacleBtnOff and
// obstacleBtnOn. The collider is not made a trigger here, unlike those of the coin, key and zone.
template <class Plate>
void BuildPlate(engine::Object& root) {
  const engine::Sprite up = engine::Sprite::RoundedRect(kPlateSize, 0.1f);
  auto& look = engine::AddSprite(root, up, {0.85f, 0.25f, 0.2f, 1.0f}, 5);
  Outline(look, {0.25f, 0.08f, 0.06f, 1.0f}, 0.06f);
  root.AddComponent<engine::BoxCollider2D>().SetSize(kPlateSize);
  auto& plate = root.AddComponent<Plate>();
  plate.obstacleBtnOff = up;
  // The pressed look is the lower half of the plate's box, from the bottom edge to the middle, so
  // the plate seems to sink while its collider keeps the full height.
  plate.obstacleBtnOn = engine::Sprite::Polygon({{-kPlateSize.x / 2, -kPlateSize.y / 2},
                                                 {kPlateSize.x / 2, -kPlateSize.y / 2},
                                                 {kPlateSize.x / 2, 0.0f},
                                                 {-kPlateSize.x / 2, 0.0f}});
}

/// A pencil crossed out, `size` across, in the middle of a no-draw zone: drawing is not allowed here.
void AddNoDrawIcon(engine::Object& zone, float size) {
  engine::Object& icon = zone.CreateChild("NoDrawIcon");
  const float s = size / 2;  // the sign's outer radius
  engine::AddSprite(icon, engine::Sprite::Circle(s), {1.0f, 1.0f, 1.0f, 0.7f}, 3);
  engine::Object& pencil = Part(icon, "Pencil", {0.0f, 0.0f}, 45.0f);
  // w is half the pencil's thickness. All measures scale with s, so the sign keeps its proportions
  // at any size.
  const float w = 0.26f * s, body = 0.9f * s, tip = 0.36f * s;  // along the pencil, from its tip at the left
  const engine::Color ink = palette::kInk;
  auto part = [&](const char* name, std::vector<engine::Vec2> outline, engine::Color color) {
    Outline(engine::AddSprite(pencil.CreateChild(name), engine::Sprite::Polygon(std::move(outline)), color, 4), ink, 0.05f);
  };
  // Centres the pencil on the icon. With s = 1 it runs from -0.63 to 0.63: wood to -0.27, body to
  // 0.45, eraser for the rest.
  const float left = -(body + tip) / 2;
  part("Wood", {{left, 0.0f}, {left + tip, -w}, {left + tip, w}}, {0.96f, 0.84f, 0.62f, 1.0f});
  // The wood triangle shrunk to 0.4 about the same tip, so the lead's edges follow the slope of
  // the wood.
  part("Lead", {{left, 0.0f}, {left + tip * 0.4f, -w * 0.4f}, {left + tip * 0.4f, w * 0.4f}}, ink);
  part("Body", {{left + tip, -w}, {left + tip + body * 0.8f, -w}, {left + tip + body * 0.8f, w}, {left + tip, w}}, kGold);
  part("Eraser", {{left + tip + body * 0.8f, -w}, {-left, -w}, {-left, w}, {left + tip + body * 0.8f, w}},
       {0.96f, 0.55f, 0.62f, 1.0f});
  const engine::Color red{0.85f, 0.12f, 0.12f, 1.0f};
  engine::AddSprite(icon.CreateChild("Ring"), Ring(s, 0.8f * s), red, 5);
  // The bar's half length of 0.85 s ends within the ring's band, 0.8 s to s, so it joins the ring
  // without sticking out. Its angle is square to the pencil's.
  engine::AddSprite(Part(icon, "Bar", {0.0f, 0.0f}, -45.0f), engine::Sprite::RoundedRect({1.7f * s, 0.2f * s}, 0.05f * s), red, 5);
}

}  // namespace

// A ring on the left, the shaft and two teeth below it.
engine::Sprite KeyShape() {
  return engine::Sprite::Polygon({{-0.55f, 0.25f}, {-0.3f, 0.32f}, {-0.15f, 0.1f}, {0.55f, 0.1f}, {0.55f, -0.25f},
                                  {0.42f, -0.25f}, {0.42f, -0.1f}, {0.3f, -0.1f}, {0.3f, -0.22f}, {0.18f, -0.22f},
                                  {0.18f, -0.1f}, {-0.15f, -0.1f}, {-0.3f, -0.32f}, {-0.55f, -0.25f},
                                  {-0.62f, 0.0f}});
}

engine::Prefab CoinPrefab() {
  return engine::Prefab("coin", [](engine::Object& root) {
    // The face spins about its upright axis over a still rim that shows while the face is seen
    // edge on; the trigger stays round and still on the root.
    engine::AddSprite(root.CreateChild("Rim"), engine::Sprite::RoundedRect({kCoinRadius * 0.3f, kCoinRadius * 2.0f}, kCoinRadius * 0.15f),
                      kDarkGold, 9);
    engine::Object& face = root.CreateChild("Face");
    Outline(engine::AddSprite(face, engine::Sprite::Circle(kCoinRadius), kGold, 10), kDarkGold, 0.07f);
    AddShine(face, {-0.14f, 0.14f}, 0.11f, 10);
    face.AddComponent<AutoRotate>().RotationSpeed = {0.0f, kCoinSpinDegreesPerSecond, 0.0f};
    // On the root because Coin looks for a collider on its own object to switch off at the
    // pick-up.
    auto& trigger = root.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(kCoinRadius);
    trigger.SetTrigger(true);
    root.AddComponent<Coin>();
  });
}

engine::Prefab KeyPrefab() {
  return engine::Prefab("key", [](engine::Object& root) {
    auto& shape = engine::AddSprite(root, KeyShape(), kGold, 10);
    Outline(shape, kDarkGold, 0.06f);
    engine::Object& hole = root.CreateChild("Hole");
    // Near the middle of the ring part, which spans x from -0.62 to -0.15. The outline is a single
    // closed path, so the hole is a dark disc laid on top.
    hole.transform().SetLocalPosition({-0.38f, 0.0f, 0.0f});
    engine::AddSprite(hole, engine::Sprite::Circle(0.09f), kDarkGold, 11);
    auto& trigger = root.AddComponent<engine::BoxCollider2D>();
    // Roughly the bounds of KeyShape, 1.17 by 0.64, with a little room above and below; a change
    // to the outline should be matched here.
    trigger.SetSize({1.2f, 0.7f});
    trigger.SetTrigger(true);
    root.AddComponent<Key>();
  });
}

// The kinds share look and size and differ in prefab name and plate component. A new kind needs
// its own case.
engine::Prefab PlatePrefab(PlateKind kind) {
  switch (kind) {
    case PlateKind::Appear: return engine::Prefab("triggerAppear", BuildPlate<TriggerAppear>);
    case PlateKind::Disappear: return engine::Prefab("triggerDisappear", BuildPlate<TriggerDisappear>);
    case PlateKind::Laser: return engine::Prefab("triggerLaser", BuildPlate<TriggerLaser>);
    case PlateKind::Obstacle: return engine::Prefab("triggerObstacle", BuildPlate<TriggerObstacle>);
    case PlateKind::ObstacleStop: return engine::Prefab("triggerObstacleStop", BuildPlate<TriggerObstacleStop>);
  }
  // Reached only by a value that matches no case above; the result is a default-built prefab.
  return {};
}

engine::Prefab NoDrawZonePrefab(engine::Vec2 size) {
  // The size is captured by value, because the build function can run after the argument is gone.
  return engine::Prefab("noDrawZone", [size](engine::Object& root) {
    auto& area = engine::AddSprite(root, engine::Sprite::RoundedRect(size, 0.2f), {0.9f, 0.2f, 0.2f, 0.3f}, 2);
    Outline(area, {0.75f, 0.1f, 0.1f, 0.9f}, 0.08f);
    // The sign follows the shorter side within limits: a 4 by 4 zone gets 1.8, a 6 by 2 zone 1.0
    // instead of 0.9, a 10 by 8 zone 2.6 instead of 3.6.
    AddNoDrawIcon(root, std::clamp(0.45f * std::min(size.x, size.y), 1.0f, 2.6f));
    auto& trigger = root.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize(size);
    trigger.SetTrigger(true);
    // A line being drawn is kinematic and meets only dynamic bodies: the zone floats as one.
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Dynamic);
    // A dynamic body would otherwise fall out of its place in the level.
    body.SetGravityScale(0.0f);
    root.AddComponent<NoDrawZone>();
  });
}

}  // namespace game
