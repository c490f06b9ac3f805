/*
 * Prepares a car's destruction in advance: it cuts the body into coloured pieces, makes each one
 * an inactive object with its own body and collider, and registers them with the effect that will
 * throw them. The holder sits at the middle of the outline, and that same point decides where the
 * shell is split and what the pieces' positions are measured from. The flash is a pair of stars,
 * one inside the other, under the same holder.
 */
#include "content/cars/car_wreck.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/cars/car_drawing.h"
#include "content/cars/car_shapes.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "content/cars/car_paint.h"
#include "engine/render/sprite_renderer.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;

const Color kGlass = Color::FromRgba8(0xCBEFF8FF);
const Color kFlash = Color::FromRgba8(0xFFB347FF);
const Color kFlashCore = Color::FromRgba8(0xFFF1A1FF);

/// The middle of the outline's bounding box.
Vec2 MiddleOf(const std::vector<Vec2>& outline) {
  // The outline must have at least one point, since the iterators found here are dereferenced
  // unchecked.
  const auto [left, right] = std::minmax_element(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  const auto [low, high] = std::minmax_element(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
  return {(left->x + right->x) / 2.0f, (low->y + high->y) / 2.0f};
}

/// The shell cut at the belt line and down the middle, and a shard of the windows' glass.
std::vector<std::pair<std::vector<Vec2>, Color>> Fragments(const CarDesign& design, Vec2 middle) {
  // A design without a separate shell is broken up along its collision outline instead.
  const std::vector<Vec2>& shell = design.shell.empty() ? design.outline : design.shell;
  std::vector<std::pair<std::vector<Vec2>, Color>> pieces;
  // Gives the lower left, lower right, upper left and upper right pieces, in that order. An empty
  // half stays empty through the second cut and is skipped below, so a shell wholly under the belt
  // line yields fewer pieces.
  for (const auto& half : {ClipBelow(shell, design.beltLine), ClipAbove(shell, design.beltLine)}) {
    for (auto side : {ClipLeftOf(half, middle.x), ClipRightOf(half, middle.x)}) {
      if (!side.empty()) pieces.emplace_back(std::move(side), design.bodyColor);
    }
  }
  const Vec2 shard = {middle.x + 0.2f, design.beltLine + 0.25f};
  pieces.emplace_back(std::vector<Vec2>{shard + Vec2(-0.3f, -0.15f), shard + Vec2(0.25f, -0.2f), shard + Vec2(0.05f, 0.25f)},
                      kGlass);
  return pieces;
}

/// A star of `points` spikes, alternating between the two radii.
std::vector<Vec2> Star(int points, float outer, float inner) {
  std::vector<Vec2> star;
  for (int i = 0; i < 2 * points; ++i) {
    // Each vertex is half a spike further round: 9 spikes make 18 vertices, 20 degrees apart. With
    // sine as x and cosine as y, the first spike points straight up.
    const float angle = engine::kPi * static_cast<float>(i) / static_cast<float>(points);
    const float radius = i % 2 == 0 ? outer : inner;
    star.push_back({radius * std::sin(angle), radius * std::cos(angle)});
  }
  return star;
}

}  // namespace

game::ExplosiveForce& AddBreakApart(Object& car, const CarDesign& design, Object& driver) {
  const Vec2 middle = MiddleOf(design.outline);
  Object& holder = car.CreateChild("Explosion");
  holder.transform().SetLocalPosition(Vec3(middle, 0.0f));
  auto& effect = holder.AddComponent<game::ExplosiveForce>();
  effect.stickman = driver;
  effect.explosiveForce = kExplosiveForce;

  for (auto& [shape, color] : Fragments(design, middle)) {
    // Each piece sits at its own centre, so that the blast pushes it outwards from the middle.
    const Vec2 centre = Centroid(shape);
    // The points become relative to the piece's own origin. This has to come before the collider
    // and the sprite take the shape, or both would be drawn away from the piece.
    for (Vec2& p : shape) p -= centre;
    Object& piece = holder.CreateChild("Debris");
    // The holder is already at the middle, so subtracting it puts the piece back exactly where it
    // was on the body.
    piece.transform().SetLocalPosition(Vec3(centre - middle, 0.0f));
    piece.SetActive(false);
    auto& body = piece.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Static);
    body.SetMass(kDebrisMass);
    auto& collider = piece.AddComponent<engine::PolygonCollider2D>();
    // The collider must take the path first, because the sprite below moves the points out of the
    // shape.
    collider.SetPath(shape);
    Paint(piece, engine::Sprite::Polygon(std::move(shape)), color, car_order::kOverDriver, 0.06f);
    // Both lists grow by one per piece, so equal indices refer to the same piece of debris.
    effect.childObjects.emplace_back(piece);
    effect.inExplosionRadius.emplace_back(&collider);
  }

  Object& boom = holder.CreateChild("Boom");
  boom.SetActive(false);
  Paint(boom, engine::Sprite::Polygon(Star(9, 1.9f, 1.1f)), kFlash, car_order::kWheel + 5, 0.08f);
  // As a child of the flash, the core is hidden and shown along with it, one sorting step in
  // front.
  Object& core = boom.CreateChild("Core");
  Paint(core, engine::Sprite::Polygon(Star(7, 1.05f, 0.6f)), kFlashCore, car_order::kWheel + 6, 0.0f);
  return effect;
}

}  // namespace game::content
