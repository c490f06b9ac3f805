/*
 * Assembles each prop from layered sprites, one collider and a held body. The prefab functions
 * only capture the dimensions; the Build functions do the work when a prefab is run on a root
 * object. Each prop ends in MakeLoose, which needs the collider to exist already. Sorting orders
 * rise from the main shape to its details, so the details are drawn on top.
 */
#include "game/elements/prop_prefabs.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/elements/painting.h"
#include "game/elements/prop.h"
#include "game/state/palette.h"

namespace game {
namespace {

using engine::Color;
using engine::Object;
using engine::Sprite;
using engine::Vec2;

const Color kWood{0.8f, 0.57f, 0.35f, 1.0f};
const Color kLightWood{0.87f, 0.68f, 0.45f, 1.0f};
const Color kWoodInk{0.35f, 0.22f, 0.12f, 1.0f};
constexpr float kEdge = 0.07f;

/// The prop's marker and its body, held static until the line releases it.
void MakeLoose(Object& prop, engine::Collider2D& collider, float mass, engine::PhysicsMaterial2D material) {
  // The tag and the static body type belong together: the tag marks the object as held, and the
  // body type keeps it from falling until then.
  prop.SetTag("static_start");
  collider.SetMaterial(material);
  auto& body = prop.AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(engine::RigidbodyType2D::Static);
  body.SetMass(mass);
  prop.AddComponent<Prop>();
}

void BuildCrate(Object& root, Vec2 size, float mass) {
  Outline(engine::AddSprite(root, Sprite::RoundedRect(size, 0.08f), kWood, 6), kWoodInk, kEdge);
  // The frame width follows the shorter side, so a long crate does not get a thick frame. A 2 by 1
  // crate has a 0.14 frame and a 1.72 by 0.72 panel.
  const float frame = 0.14f * std::min(size.x, size.y);
  const Vec2 inner = size - Vec2(2.0f * frame);
  Outline(engine::AddSprite(Part(root, "Panel", {0.0f, 0.0f}), Sprite::RoundedRect(inner, 0.04f), kLightWood, 7), kWoodInk,
          0.04f);
  // The brace follows the panel's diagonal, shortened by one frame width to keep its ends within
  // the panel. For a 1 by 1 crate the panel is 0.72 square, so the brace is about 0.88 long at 45
  // degrees.
  const float brace = std::hypot(inner.x, inner.y) - frame;
  Outline(engine::AddSprite(Part(root, "Brace", {0.0f, 0.0f}, std::atan2(inner.y, inner.x) * 180.0f / engine::kPi),
                            Sprite::RoundedRect({brace, frame}, 0.03f), kWood, 8),
          kWoodInk, 0.04f);
  auto& box = root.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  MakeLoose(root, box, mass, {.friction = 0.6f});
}

void BuildBall(Object& root, float radius, float mass) {
  Outline(engine::AddSprite(root, Sprite::Circle(radius), {0.95f, 0.36f, 0.36f, 1.0f}, 6), palette::kInk, kEdge);
  // Every measure scales with the radius. The band's half length of 0.95 and half width of 0.225
  // radii put its corners at about 0.98 radii, just inside the circle.
  engine::AddSprite(Part(root, "Band", {0.0f, 0.0f}, 30.0f), Sprite::RoundedRect({1.9f * radius, 0.45f * radius}, 0.2f * radius),
                    {1.0f, 0.95f, 0.85f, 1.0f}, 7);
  engine::AddSprite(Part(root, "Shine", {-0.4f * radius, 0.4f * radius}), Sprite::Circle(0.18f * radius),
                    {1.0f, 1.0f, 1.0f, 0.6f}, 8);
  auto& circle = root.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(radius);
  MakeLoose(root, circle, mass, {.friction = 0.5f, .bounciness = 0.3f});
}

void BuildPlank(Object& root, Vec2 size, float mass) {
  // The corner radius is capped at half the thickness: a plank 0.12 thick gets 0.06 instead of
  // 0.1.
  Outline(engine::AddSprite(root, Sprite::RoundedRect(size, std::min(0.1f, size.y / 2)), kWood, 6), kWoodInk, kEdge);
  // A grain line and a nail at each end.
  engine::AddSprite(Part(root, "Grain", {0.0f, 0.0f}), Sprite::RoundedRect({0.7f * size.x, 0.04f}, 0.02f), kWoodInk, 7);
  for (float side : {-1.0f, 1.0f}) {
    engine::AddSprite(Part(root, side < 0 ? "NailLeft" : "NailRight", {side * (size.x / 2 - 0.25f), 0.0f}),
                      Sprite::Circle(0.06f), kWoodInk, 7);
  }
  auto& box = root.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  MakeLoose(root, box, mass, {.friction = 0.9f});
}

void BuildSeeSaw(Object& root, float length, float height, float mass) {
  const float foot = 0.8f * height, top = 0.2f;
  // The points run anticlockwise from the left foot. At height 1 the foot spans -0.8 to 0.8 and
  // the flat top -0.2 to 0.2; the shoulders differ slightly, 0.28 on the right and -0.32 on the
  // left, for an uneven rock. The same points serve picture and collider, so they must change
  // together.
  const std::vector<Vec2> rock{{-foot, 0.0f}, {foot, 0.0f}, {0.35f * foot, 0.6f * height}, {top, height},
                               {-top, height}, {-0.4f * foot, 0.55f * height}};
  Outline(engine::AddSprite(root, Sprite::Polygon(rock), {0.6f, 0.6f, 0.65f, 1.0f}, 5), {0.24f, 0.24f, 0.28f, 1.0f}, kEdge);
  root.AddComponent<engine::PolygonCollider2D>().SetPath(rock);
  // The plank is a child with its own body, so releasing it leaves the rock alone. Its centre is
  // half a thickness above the rock: at height 1 it is at 1.175, with its underside exactly on the
  // top.
  BuildPlank(Part(root, "Plank", {0.0f, height + kSeeSawPlankThickness / 2}), {length, kSeeSawPlankThickness}, mass);
}

}  // namespace

engine::Prefab CratePrefab(Vec2 size, float mass) {
  return engine::Prefab("crate", [=](Object& root) { BuildCrate(root, size, mass); });
}

engine::Prefab BallPrefab(float radius, float mass) {
  return engine::Prefab("ball", [=](Object& root) { BuildBall(root, radius, mass); });
}

engine::Prefab PlankPrefab(Vec2 size, float mass) {
  return engine::Prefab("plank", [=](Object& root) { BuildPlank(root, size, mass); });
}

engine::Prefab SeeSawPrefab(float length, float height, float mass) {
  return engine::Prefab("seeSaw", [=](Object& root) { BuildSeeSaw(root, length, height, mass); });
}

}  // namespace game
