#include "content/levels/level_templates.h"

#include <functional>
#include <map>

#include "engine/object/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/presentation/auto_rotate.h"
#include "game/presentation/auto_scale.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr float kEdge = 0.08f;  ///< the flag's dark edge, as wide as the level shapes' edges
constexpr float kWaveDegrees = 7.0f;  ///< how far the flag sways either way

/// The finish: a pole with a chequered flag and a base; its trigger spans the pole so the car
/// touches it whatever its height. The object it is built into carries the "Win_Flag" tag.
void WinFlag(Object& flag) {
  auto& trigger = flag.AddComponent<engine::BoxCollider2D>();
  trigger.SetSize({1.2f, 6.0f});
  trigger.SetOffset({0.0f, 3.0f});
  trigger.SetTrigger(true);

  Object& pole = flag.CreateChild("Pole");
  pole.transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
  engine::AddSprite(pole, engine::Sprite::RoundedRect({0.28f, 6.0f}, 0.12f), Color::FromRgba8(0xF4F1EAFF), 5, kEdge);

  Object& cloth = flag.CreateChild("Cloth");
  cloth.transform().SetLocalPosition({0.14f, 4.6f, 0.0f});
  engine::AddSprite(cloth, engine::Sprite::Polygon({{0.0f, -1.4f}, {2.6f, -0.9f}, {2.4f, 0.5f}, {0.0f, 0.0f}}),
                    Color::FromRgba8(0xF25F5CFF), 4, kEdge);
  // It waves from the pole: a sway about its top corner and a flutter of its free end.
  cloth.transform().SetLocalEulerAngles({0.0f, 0.0f, kWaveDegrees});
  auto& sway = cloth.AddComponent<game::RotateLoop>();
  sway.rotation = {0.0f, 0.0f, -kWaveDegrees};
  sway.time = 0.9f;
  sway.type = game::LoopType::PingPong;
  auto& flutter = cloth.AddComponent<game::AutoScale>();
  flutter.scaleTo = {0.86f, 1.06f, 1.0f};
  flutter.time = 0.35f;
  for (int square = 0; square < 2; ++square) {
    Object& check = cloth.CreateChild("Check" + std::to_string(square));
    check.transform().SetLocalPosition({0.55f + 1.1f * static_cast<float>(square), -0.35f - 0.1f * static_cast<float>(square), 0.0f});
    engine::AddSprite(check, engine::Sprite::RoundedRect({0.5f, 0.5f}, 0.06f), Color::FromRgba8(0xFFFFFFFF), 6);
  }

  Object& base = flag.CreateChild("Base");
  base.transform().SetLocalPosition({0.0f, 0.2f, 0.0f});
  engine::AddSprite(base, engine::Sprite::RoundedRect({1.4f, 0.4f}, 0.15f), Color::FromRgba8(0x5B6C8FFF), 5, kEdge);
}

const std::map<std::string, std::function<void(Object&)>, std::less<>>& Templates() {
  static const std::map<std::string, std::function<void(Object&)>, std::less<>> templates = {
      {"winFlag", WinFlag},
  };
  return templates;
}

}  // namespace

engine::Prefab LevelTemplate(const std::string& name) {
  const auto it = Templates().find(name);
  return it == Templates().end() ? engine::Prefab() : engine::Prefab(name, it->second);
}

bool HasLevelTemplate(const std::string& name) { return Templates().count(name) != 0; }

}  // namespace game::content
