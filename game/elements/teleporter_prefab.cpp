#include "game/elements/teleporter_prefab.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/physics/box_collider2d.h"
#include "game/elements/painting.h"
#include "game/elements/teleport_trigger.h"
#include "game/elements/teleporter.h"
#include "game/state/palette.h"

namespace game {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

const Color kRing = Color::FromRgba8(0xA463E8FF);     // bright purple
const Color kHole = Color::FromRgba8(0x3A1B6BFF);     // deep violet
const Color kSwirl = Color::FromRgba8(0xE3CCFFFF);    // pale lavender
const Color kCore = Color::FromRgba8(0xFFF4FFFF);     // the exit's bright centre
constexpr int kPortalOrder = 4;                       // under the cars and pick-ups
constexpr int kSwirlArms = 3;

std::vector<Vec2> Ellipse(Vec2 radii, int points = 40) {
  std::vector<Vec2> outline;
  for (int i = 0; i < points; ++i) {
    const float angle = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(points);
    outline.push_back(radii * Vec2(std::cos(angle), std::sin(angle)));
  }
  return outline;
}

/// One arm of the swirl: a band along a spiral from near the centre out to `reach` (fractions of
/// the hole's radii), widest in the middle; `turn` +1 winds counter-clockwise, -1 clockwise.
std::vector<Vec2> SwirlArm(Vec2 holeRadii, float startAngle, float turn) {
  constexpr int kSteps = 14;
  constexpr float kSweep = 1.6f * engine::kPi / 2.0f;
  std::vector<Vec2> outer, inner;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float angle = startAngle + turn * kSweep * t;
    const float radius = 0.15f + 0.72f * t;
    const float halfWidth = 0.09f * std::sin(engine::kPi * t) + 0.015f;
    const Vec2 along(std::cos(angle), std::sin(angle));
    outer.push_back(holeRadii * along * (radius + halfWidth));
    inner.push_back(holeRadii * along * (radius - halfWidth));
  }
  outer.insert(outer.end(), inner.rbegin(), inner.rend());
  return outer;
}

/// A part of the portal on its own child of `root`, outlined in dark ink when `outline` is set.
void AddPart(Object& root, const std::string& name, engine::Sprite sprite, Color color, int order, float outline) {
  auto& renderer = engine::AddSprite(root.CreateChild(name), std::move(sprite), color, order);
  if (outline > 0.0f) Outline(renderer, palette::kInk, outline);
}

/// The ring, its hole and the swirl winding `turn` (see SwirlArm), drawn on children of `root`.
void DrawPortal(Object& root, float turn) {
  AddPart(root, "Ring", engine::Sprite::Polygon(Ellipse(kPortalRadii)), kRing, kPortalOrder, 0.1f);
  const Vec2 holeRadii = kPortalRadii * 0.74f;
  AddPart(root, "Hole", engine::Sprite::Polygon(Ellipse(holeRadii)), kHole, kPortalOrder + 1, 0.06f);
  for (int arm = 0; arm < kSwirlArms; ++arm) {
    const float start = 2.0f * engine::kPi * static_cast<float>(arm) / kSwirlArms;
    AddPart(root, "Swirl" + std::to_string(arm), engine::Sprite::Polygon(SwirlArm(holeRadii, start, turn)), kSwirl,
            kPortalOrder + 2, 0.0f);
  }
}

}  // namespace

engine::Prefab TeleportEntrancePrefab() {
  return engine::Prefab("teleportEntrance", [](Object& root) {
    DrawPortal(root, 1.0f);
    auto& trigger = root.AddComponent<engine::BoxCollider2D>();
    trigger.SetSize({0.4f, 2.0f * kPortalRadii.y});
    trigger.SetTrigger(true);
    root.AddComponent<TeleportTrigger>();
  });
}

engine::Prefab TeleporterExitPrefab() {
  return engine::Prefab("teleportExit", [](Object& root) {
    DrawPortal(root, -1.0f);
    AddPart(root, "Core", engine::Sprite::Circle(0.28f), kCore, kPortalOrder + 3, 0.04f);
    root.AddComponent<Teleporter>().teleportTarget = root;
  });
}

}  // namespace game
