/*
 * Builds the hazards from code: each public function wraps a builder in a named prefab, and the
 * builder adds sprites, colliders and behaviour to the root object it is handed. Sizes are
 * captured by value, so a template keeps its own after the call returns. The flame, rock and spike
 * outlines are corner lists that feed both a sprite and a collider, which keeps the drawn shape
 * and the touched shape together. The bomb and stone builders also store the burst from
 * ExplosionPrefab in their component.
 */
#include "game/elements/hazard_prefabs.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/elements/bomb.h"
#include "game/elements/explosion_effect.h"
#include "game/elements/fire.h"
#include "game/elements/laser.h"
#include "game/elements/painting.h"
#include "game/elements/sharp_obstacle.h"
#include "game/elements/stone.h"
#include "game/state/palette.h"

namespace game {
namespace {

using engine::Color;
using engine::Object;
using engine::Sprite;
using engine::Vec2;

constexpr float kEdge = 0.07f;  ///< outline width of the hazards' bodies
constexpr float kBeamWidth = 0.3f;
const Color kSteelInk{0.17f, 0.19f, 0.25f, 1.0f};

/// A star of `points` tips between radii `outer` and `inner`.
Sprite Star(int points, float outer, float inner) {
  // Tips and notches alternate, so a star has twice as many corners as points: the bomb's spark
  // with 6 tips gets 12 corners, 30 degrees apart. The first one, at 90 degrees, points straight
  // up.
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = engine::kPi / 2.0f + engine::kPi * static_cast<float>(i) / static_cast<float>(points);
    const float radius = i % 2 == 0 ? outer : inner;
    corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return Sprite::Polygon(std::move(corners));
}

/// A flame `width` wide at its round bottom (at the origin) and `height` tall to its tip.
std::vector<Vec2> FlameOutline(float width, float height) {
  constexpr int kSteps = 12;
  std::vector<Vec2> outline;
  auto side = [&](float sign, int step) {
    // Runs from 0 at the foot to 1 at the tip. The sine is zero at both ends, which closes the
    // outline on the axis, and the power 0.6 moves the widest place down to about 0.31 of the
    // height instead of the middle.
    const float s = static_cast<float>(step) / kSteps;
    outline.emplace_back(sign * 0.5f * width * std::sin(engine::kPi * std::pow(s, 0.6f)), s * height);
  };
  for (int step = 0; step <= kSteps; ++step) side(1.0f, step);
  // Comes back down the left side without steps 12 and 0: both lie on the axis and are already in
  // the list, so repeating them would double those corners. The outline has 13 + 11 = 24 corners.
  for (int step = kSteps - 1; step > 0; --step) side(-1.0f, step);
  return outline;
}

/// A rectangle from x = 0 to 1, `height` tall around the x axis: a beam grows from its start.
Sprite BeamBand(float height) {
  return Sprite::Polygon({{0.0f, -height / 2}, {1.0f, -height / 2}, {1.0f, height / 2}, {0.0f, height / 2}});
}

/// A rounded rock `size` wide: eight corners at uneven distances from its middle.
std::vector<Vec2> RockOutline(float size) {
  // No share is above 1, so the rock stays within a circle of radius `size` / 2. BuildStone's
  // trigger circle relies on that to surround it.
  constexpr float kReach[] = {1.0f, 0.86f, 0.95f, 0.8f, 0.98f, 0.88f, 0.92f, 0.83f};
  std::vector<Vec2> corners;
  for (int i = 0; i < 8; ++i) {
    const float angle = engine::kPi / 8.0f + engine::kPi * static_cast<float>(i) / 4.0f;
    const float radius = 0.5f * size * kReach[i];
    corners.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return corners;
}

void AddFlicker(Object& object, float amount, float rate, float phase) {
  auto& flicker = object.AddComponent<Flicker>();
  flicker.amount = amount;
  flicker.rate = rate;
  flicker.phase = phase;
}

void BuildBomb(Object& root) {
  const float r = kBombRadius;
  // The orders stack the parts: the body and fuse are at 8 and the cap at 9, so the cap covers the
  // foot of the fuse, and the spark at 10 lies over its end.
  Outline(engine::AddSprite(root, Sprite::Circle(r), {0.15f, 0.15f, 0.19f, 1.0f}, 8), palette::kInk, kEdge);
  engine::AddSprite(Part(root, "Shine", {-0.36f * r, 0.36f * r}), Sprite::Circle(0.13f), {1.0f, 1.0f, 1.0f, 0.4f}, 9);
  Outline(engine::AddSprite(Part(root, "Cap", {0.0f, r + 0.06f}), Sprite::RoundedRect({0.4f, 0.24f}, 0.06f),
                {0.42f, 0.43f, 0.5f, 1.0f}, 9),
          palette::kInk, 0.05f);
  Outline(engine::AddSprite(Part(root, "Fuse", {0.0f, r + 0.14f}),
                Sprite::Polygon({{-0.05f, 0.0f}, {0.06f, 0.0f}, {0.2f, 0.24f}, {0.38f, 0.36f},
                                 {0.35f, 0.45f}, {0.13f, 0.32f}}),
                {0.84f, 0.67f, 0.42f, 1.0f}, 8),
          {0.35f, 0.22f, 0.08f, 1.0f}, 0.04f);
  Object& spark = Part(root, "Spark", {0.4f, r + 0.58f});
  Outline(engine::AddSprite(spark, Star(6, 0.26f, 0.11f), {1.0f, 0.84f, 0.25f, 1.0f}, 10), {0.9f, 0.35f, 0.05f, 1.0f}, 0.04f);
  AddFlicker(spark, 0.35f, 21.0f, 0.0f);

  auto& body = root.AddComponent<engine::CircleCollider2D>();
  body.SetRadius(r);
  auto& reach = root.AddComponent<engine::CircleCollider2D>();
  // The trigger reaches 0.784 units against the solid circle's 0.7, so a contact is noticed about
  // 0.08 units before the bodies would touch.
  reach.SetRadius(r * 1.12f);
  reach.SetTrigger(true);
  // Static from the start: the physics steps of the first frame come before the bomb's Start.
  auto& rb = root.AddComponent<engine::Rigidbody2D>();
  rb.SetBodyType(engine::RigidbodyType2D::Static);
  auto& bomb = root.AddComponent<Bomb>();
  bomb.rb = rb;
  bomb.explosionEffect = ExplosionPrefab();
}

void BuildFire(Object& root, Vec2 size) {
  // The area is centred on the object, so its lower edge lies half the height below the origin.
  const float bottom = -size.y / 2;
  const Color wood{0.5f, 0.3f, 0.16f, 1.0f};
  const Color woodInk{0.24f, 0.13f, 0.06f, 1.0f};
  for (float tilt : {-12.0f, 12.0f}) {
    Object& log = Part(root, tilt < 0 ? "LogLeft" : "LogRight", {0.0f, bottom + 0.12f});
    log.transform().SetLocalEulerAngles({0.0f, 0.0f, tilt});
    Outline(engine::AddSprite(log, Sprite::RoundedRect({size.x * 0.85f, 0.22f}, 0.1f), wood, 7), woodInk, 0.05f);
  }
  struct Tongue {
    const char* name;
    float width, height;  ///< shares of the area
    Color color;
    int order;
    float phase;
  };
  const Tongue tongues[] = {
      {"FlameOuter", 0.9f, 0.92f, {0.95f, 0.3f, 0.15f, 1.0f}, 8, 0.0f},
      {"FlameMiddle", 0.62f, 0.7f, {0.98f, 0.6f, 0.16f, 1.0f}, 9, 1.7f},
      {"FlameInner", 0.34f, 0.44f, {1.0f, 0.9f, 0.42f, 1.0f}, 10, 3.1f},
  };
  // Each flame's own origin is at its foot, so the flicker's scaling moves the tip and leaves the
  // foot on the logs.
  const Vec2 flameFoot{0.0f, bottom + 0.08f};
  for (const Tongue& t : tongues) {
    Object& flame = Part(root, t.name, flameFoot);
    auto& look = engine::AddSprite(flame, Sprite::Polygon(FlameOutline(size.x * t.width, size.y * t.height)), t.color, t.order);
    // Order 8 marks the outer tongue here, so changing its order in the table means changing this
    // test too.
    if (t.order == 8) Outline(look, {0.48f, 0.1f, 0.05f, 1.0f}, kEdge);
    // The phase also raises the rate, giving 9, 10.7 and 12.1 radians per second, so the three
    // tongues keep drifting against each other.
    AddFlicker(flame, 0.1f, 9.0f + t.phase, t.phase);
  }
  // The fire burns only where its outer flame is drawn: a car on the rim beside the tips is safe.
  const Tongue& outer = tongues[0];
  // Built again from the outer tongue's shares and put on the root, not on the flame, so the
  // flicker does not rescale the burning area.
  std::vector<Vec2> burning = FlameOutline(size.x * outer.width, size.y * outer.height);
  // The drawn flame gets this shift from its part's position; the collider sits on the root and
  // needs it in its points.
  for (Vec2& point : burning) point += flameFoot;
  auto& area = root.AddComponent<engine::PolygonCollider2D>();
  area.SetPath(std::move(burning));
  area.SetTrigger(true);
  root.AddComponent<Fire>();
}

void BuildLaser(Object& root) {
  const Vec2 housingSize = kLaserHousingSize;
  Object& housing = Part(root, "Housing", {0.0f, 0.0f});
  housing.SetTag("obstacle");
  Outline(engine::AddSprite(housing, Sprite::RoundedRect(housingSize, 0.14f), {0.3f, 0.33f, 0.4f, 1.0f}, 9), kSteelInk, kEdge);
  housing.AddComponent<engine::BoxCollider2D>().SetSize(housingSize);
  engine::AddSprite(Part(housing, "Stripe", {-0.2f, 0.0f}), Sprite::RoundedRect({0.6f, 0.18f}, 0.07f), {0.96f, 0.78f, 0.2f, 1.0f},
        10);
  Outline(engine::AddSprite(Part(housing, "Lens", {housingSize.x / 2 - 0.05f, 0.0f}), Sprite::Circle(0.26f),
                {1.0f, 0.24f, 0.22f, 1.0f}, 11),
          kSteelInk, 0.05f);

  // A part beside the housing, not inside it, so stretching the beam along x leaves the emitter's
  // shape alone. It starts at x = 0.75, the housing's right edge.
  Object& beam = Part(root, "Beam", {housingSize.x / 2, 0.0f});
  beam.SetTag("obstacle");
  // Must be added before the core to stay the beam's first child.
  engine::AddSprite(Part(beam, "Glow", {0.0f, 0.0f}), BeamBand(0.8f), {1.0f, 0.2f, 0.2f, 0.35f}, 7);
  engine::AddSprite(beam, BeamBand(kBeamWidth), {0.95f, 0.1f, 0.12f, 1.0f}, 8);
  engine::AddSprite(Part(beam, "Core", {0.0f, 0.0f}), BeamBand(0.1f), {1.0f, 0.88f, 0.88f, 1.0f}, 9);
  auto& ray = beam.AddComponent<engine::BoxCollider2D>();
  ray.SetSize({1.0f, kBeamWidth});
  // A box is centred on its offset, so length 1 at 0.5 covers x from 0 to 1, exactly as BeamBand
  // draws it. Scaling the beam's x then lengthens picture and collider together, away from the
  // muzzle.
  ray.SetOffset({0.5f, 0.0f});

  root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  root.AddComponent<Laser>().laser = beam;
}

void BuildStone(Object& root, float size) {
  // One list serves the sprite and the solid collider, so the two cannot drift apart.
  const std::vector<Vec2> rock = RockOutline(size);
  Outline(engine::AddSprite(root, Sprite::Polygon(rock), {0.6f, 0.6f, 0.65f, 1.0f}, 8), {0.24f, 0.24f, 0.28f, 1.0f}, kEdge);
  // Facet and crack are given as shares of the size, so they keep their place on a rock of any
  // width.
  const float s = size;
  engine::AddSprite(Part(root, "Facet", {-0.12f * s, 0.12f * s}),
        Sprite::Polygon({{-0.16f * s, -0.04f * s}, {0.08f * s, -0.12f * s}, {0.14f * s, 0.1f * s}, {-0.06f * s, 0.16f * s}}),
        {0.75f, 0.75f, 0.8f, 1.0f}, 9);
  engine::AddSprite(Part(root, "Crack", {0.12f * s, -0.1f * s}),
        Sprite::Polygon({{-0.02f * s, 0.14f * s}, {0.06f * s, 0.0f}, {0.02f * s, -0.14f * s}, {0.0f, -0.14f * s},
                         {0.035f * s, 0.0f}, {-0.04f * s, 0.14f * s}}),
        {0.3f, 0.3f, 0.35f, 1.0f}, 9);

  root.AddComponent<engine::PolygonCollider2D>().SetPath(rock);
  auto& reach = root.AddComponent<engine::CircleCollider2D>();
  // The farthest corner is at 0.5 of the size, so the trigger surrounds the whole rock: for size 2
  // it reaches 1.12 against 1.0.
  reach.SetRadius(0.56f * size);
  reach.SetTrigger(true);
  root.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  root.AddComponent<Stone>().explosion = ExplosionPrefab();
}

/// The part of the band from x = `from` to x = `from` + `width`, slanted by `slant` over its
/// height from `low` to `high`, that lies between x = ±`half`: one stripe of a warning band.
std::vector<Vec2> Stripe(float from, float width, float slant, float low, float high, float half) {
  // Listed in order around the shape, which the clipping below needs because it walks from each
  // corner to the next.
  const Vec2 corners[] = {{from, low}, {from + width, low}, {from + width + slant, high}, {from + slant, high}};
  std::vector<Vec2> clipped(std::begin(corners), std::end(corners));
  // Cut by each side in turn (a convex shape against a half-plane stays convex).
  for (float side : {-1.0f, 1.0f}) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < clipped.size(); ++i) {
      const Vec2 a = clipped[i], b = clipped[(i + 1) % clipped.size()];
      // Multiplying by `side` lets one test serve both edges: for -1 it reads x >= -half, for 1 it
      // reads x <= half.
      const bool aIn = side * a.x <= half, bIn = side * b.x <= half;
      if (aIn) kept.push_back(a);
      // Where an edge crosses the side, the crossing point becomes a new corner. With half = 1, an
      // edge from (0.8, 0) to (1.2, 1) is cut at (1, 0.5). The ends lie on different sides here,
      // so b.x - a.x is not zero.
      if (aIn != bIn) kept.emplace_back(side * half, a.y + (b.y - a.y) * (side * half - a.x) / (b.x - a.x));
    }
    // A band wholly outside leaves an empty list, which passes through the next cut unchanged.
    clipped = std::move(kept);
  }
  return clipped;
}

void BuildSpikePlate(Object& root, Vec2 spikes) {
  const Vec2 plate{spikes.x, kSpikePlateHeight};
  Outline(engine::AddSprite(root, Sprite::RoundedRect(plate, 0.08f), {0.55f, 0.59f, 0.67f, 1.0f}, 6), kSteelInk, 0.06f);
  root.AddComponent<engine::BoxCollider2D>().SetSize(plate);
  // Yellow and black warning stripes along the plate, low enough to show on the pressed plate too.
  const float half = plate.x / 2 - 0.06f, low = -0.13f, high = -0.02f;
  engine::AddSprite(Part(root, "Warning", {0.0f, (low + high) / 2}), Sprite::RoundedRect({2 * half, high - low}, 0.02f),
                    kWarningYellow, 7);
  constexpr float kStripe = 0.14f;
  int stripe = 0;
  // Steps of two stripe widths, 0.28 units, leave a yellow gap as wide as each dark stripe.
  for (float x = -half - 2 * kStripe; x < half; x += 2 * kStripe) {
    const std::vector<Vec2> band = Stripe(x, kStripe, kStripe, low, high, half);
    // Fewer than three corners enclose no area. The number grows only for stripes that are added,
    // so the part names stay consecutive.
    if (band.size() >= 3) {
      engine::AddSprite(Part(root, "Stripe" + std::to_string(stripe++), {0.0f, 0.0f}), Sprite::Polygon(band), kSteelInk, 8);
    }
  }
  // The spikes' tips peek over the plate's edge: what waits inside shows before it springs.
  const Vec2 tips{spikes.x - 0.1f, 0.42f};
  // Order 4 puts the tips behind the plate at 6, which hides their lower part. They are only a
  // picture: the collider belongs to the spikes below.
  Outline(engine::AddSprite(Part(root, "Tips", {0.0f, 0.0f}), Sprite::Polygon(SpikesOutline(tips)), kSteel, 4),
          kSteelInk, 0.05f);

  Object& teeth = Part(root, "Spikes", {0.0f, 0.0f});
  teeth.SetTag("sharpObject");
  const std::vector<Vec2> outline = SpikesOutline(spikes);
  Outline(engine::AddSprite(teeth, Sprite::Polygon(outline), kSteel, 5), kSteelInk, 0.06f);
  auto& sharp = teeth.AddComponent<engine::PolygonCollider2D>();
  sharp.SetPath(outline);
  sharp.SetTrigger(true);
  teeth.AddComponent<Spikes>();
  // Switching off the whole part hides the spikes and disables their trigger together, until the
  // part is made active.
  teeth.SetActive(false);

  auto& trap = root.AddComponent<sharpObstacle>();
  trap.sharpObjectChild = teeth;
  // Keeps the lower half of the plate, y from -0.15 to 0, so its bottom edge stays put when
  // pressed. The warning stripes, from -0.13 to -0.02, still fit inside it.
  trap.obstacleBtnOn = Sprite::Polygon(
      {{-plate.x / 2, -plate.y / 2}, {plate.x / 2, -plate.y / 2}, {plate.x / 2, 0.0f}, {-plate.x / 2, 0.0f}});
}

void BuildExplosion(Object& root) {
  auto& effect = root.AddComponent<ExplosionEffect>();
  // Orders 60 to 62 draw the burst over the hazards built here, whose parts go no higher than 11.
  effect.ring = engine::AddSprite(Part(root, "Ring", {0.0f, 0.0f}), Ring(1.3f, 1.05f), {1.0f, 0.55f, 0.1f, 0.9f}, 60);
  effect.flash = engine::AddSprite(Part(root, "Flash", {0.0f, 0.0f}), Sprite::Circle(1.2f), {1.0f, 0.95f, 0.7f, 1.0f}, 61);
  // A diamond longest along its local x, the axis it flies along, so each spark points the way it
  // moves.
  const Sprite spark = Sprite::Polygon({{-0.22f, 0.0f}, {0.0f, -0.09f}, {0.22f, 0.0f}, {0.0f, 0.09f}});
  constexpr int kSparks = 7;
  for (int i = 0; i < kSparks; ++i) {
    Object& piece = Part(root, "Spark" + std::to_string(i), {0.0f, 0.0f});
    // This rotation is the flight direction that ExplosionEffect::Show reads. The seven sparks are
    // spread evenly, about 51.4 degrees apart, starting at 20 degrees.
    piece.transform().SetLocalEulerAngles({0.0f, 0.0f, 20.0f + 360.0f * static_cast<float>(i) / kSparks});
    auto& look = engine::AddSprite(piece, spark, {1.0f, 0.82f, 0.25f, 1.0f}, 62);
    Outline(look, {0.85f, 0.3f, 0.05f, 1.0f}, 0.03f);
    effect.sparks.emplace_back(look);
  }
}

}  // namespace

engine::Prefab BombPrefab() { return engine::Prefab("bomb", BuildBomb); }

engine::Prefab FirePrefab(Vec2 size) {
  return engine::Prefab("fire", [size](Object& root) { BuildFire(root, size); });
}

engine::Prefab LaserPrefab() { return engine::Prefab("laser", BuildLaser); }

engine::Prefab StonePrefab(float size) {
  return engine::Prefab("stone", [size](Object& root) { BuildStone(root, size); });
}

engine::Prefab SpikePlatePrefab(Vec2 spikes) {
  return engine::Prefab("spikePlate", [spikes](Object& root) { BuildSpikePlate(root, spikes); });
}

engine::Prefab ExplosionPrefab() { return engine::Prefab("explosion", BuildExplosion); }

}  // namespace game
