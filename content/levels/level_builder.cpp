/*
 * Turns a parsed level file into a template that builds its objects when instantiated. Building
 * has two passes: the first creates the object tree with shapes, bodies and colliders while noting
 * names and components, and the second adds the components. The split lets a component refer to an
 * object that comes later in the file. The second top-level object is treated as the hint, which
 * gets a dotted guide and starts hidden.
 */
#include "content/levels/level_builder.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/elements/painting.h"
#include "game/vehicles/player_control.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;

engine::Sprite SpriteOf(const LevelShape& shape) {
  switch (shape.kind) {
    case LevelShape::Kind::Polygon: return engine::Sprite::Polygon(shape.points);
    case LevelShape::Kind::Box: return engine::Sprite::RoundedRect(shape.size, shape.cornerRadius);
    case LevelShape::Kind::Circle: return engine::Sprite::Circle(shape.radius);
    // An object without a shape yields an empty sprite; Build does not ask for one in that case.
    case LevelShape::Kind::None: break;
  }
  return {};
}

// The collider takes its outline from the shape, so an object without a shape gets none even if
// the file asks for one. The corner radius of a box is only drawn: its collider keeps square
// corners.
void AddCollider(Object& object, const LevelObject& data) {
  if (data.collider == LevelCollider::None) return;
  engine::Collider2D* collider = nullptr;
  switch (data.shape.kind) {
    case LevelShape::Kind::Polygon: {
      auto& polygon = object.AddComponent<engine::PolygonCollider2D>();
      polygon.SetPath(data.shape.points);
      collider = &polygon;
      break;
    }
    case LevelShape::Kind::Box: {
      auto& box = object.AddComponent<engine::BoxCollider2D>();
      box.SetSize(data.shape.size);
      collider = &box;
      break;
    }
    case LevelShape::Kind::Circle: {
      auto& circle = object.AddComponent<engine::CircleCollider2D>();
      circle.SetRadius(data.shape.radius);
      collider = &circle;
      break;
    }
    case LevelShape::Kind::None: return;
  }
  collider->SetTrigger(data.collider == LevelCollider::Trigger);
}

void AddBody(Object& object, const LevelObject& data) {
  // Without a body no Rigidbody2D is added at all, which differs from a Static one, and the mass
  // and gravity scale go unused.
  if (data.body == LevelBody::None) return;
  auto& body = object.AddComponent<engine::Rigidbody2D>();
  body.SetBodyType(data.body == LevelBody::Dynamic     ? engine::RigidbodyType2D::Dynamic
                   : data.body == LevelBody::Kinematic ? engine::RigidbodyType2D::Kinematic
                                                       : engine::RigidbodyType2D::Static);
  body.SetMass(data.mass);
  body.SetGravityScale(data.gravityScale);
}

/// The hint's dotted guide: evenly spaced dots along the stroke, drawn above the level.
void AddHintDots(Object& hint, const std::vector<Vec2>& stroke) {
  const engine::Sprite dot = engine::Sprite::Circle(0.14f);
  int made = 0;
  float carried = 0.0f;  // distance along the stroke since the last dot
  auto place = [&](Vec2 at) {
    Object& child = hint.CreateChild("HintDot" + std::to_string(made++));
    child.transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& renderer = child.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = dot;
    renderer.color = engine::Color{1.0f, 1.0f, 1.0f, 0.95f};
    renderer.outlineWidth = 0.05f;
    renderer.sortingOrder = 40;
  };
  // The stroke must hold at least one point. The first dot sits exactly on its start, and the
  // later ones are measured from there.
  place(stroke.front());
  for (std::size_t i = 1; i < stroke.size(); ++i) {
    const Vec2 from = stroke[i - 1], to = stroke[i];
    const float length = glm::length(to - from);
    // The distance left over from one segment counts towards the next, so spacing stays even
    // around corners. With a spacing of 0.5 and segments of 1.2 and 1.0, dots fall at 0.5 and 1.0,
    // 0.2 is carried, and the next segment has them at 0.3 and 0.8.
    float along = kHintDotSpacing - carried;
    // The carried distance stays below the spacing, so along starts above zero. A segment of zero
    // length skips the loop and never reaches the division.
    while (along <= length) {
      place(from + (to - from) * (along / length));
      along += kHintDotSpacing;
    }
    carried = length - (along - kHintDotSpacing);
  }
}

// The state of one build: names and components gathered while the tree is made, then used by the
// second pass. The component pointers lead into the level file's data, which must outlive the
// builder.
struct Builder {
  const LevelParts& parts;
  std::unordered_map<std::string, engine::Handle<Object>> byName;
  std::vector<std::pair<const LevelComponent*, engine::Handle<Object>>> components;

  void Build(Object& object, const LevelObject& data, bool isHint) {
    object.SetName(data.name);
    object.SetTag(data.tag);
    object.SetLayer(data.layer);
    object.transform().SetLocalPosition({data.position.x, data.position.y, 0.0f});
    object.transform().SetLocalEulerAngles({0.0f, 0.0f, data.rotation});
    object.transform().SetLocalScale({data.scale.x, data.scale.y, 1.0f});
    // Names share one table across the whole tree, nested objects included; if a name came twice,
    // the later object would replace the earlier one.
    byName[data.name] = object;
    if (!data.prefab.empty()) parts.prefab(data.prefab).BuildInto(object);
    if (data.shape.kind != LevelShape::Kind::None) {
      auto& renderer = object.AddComponent<engine::SpriteRenderer>();
      renderer.sprite = SpriteOf(data.shape);
      renderer.color = data.color;
      renderer.sortingOrder = data.sortingOrder;
      if (data.outline) {
        renderer.outlineColor = *data.outline;
        renderer.outlineWidth = 0.08f;
      }
      // Comes after the colour and outline are set, so nothing here overwrites what the mark does
      // to the renderer.
      if (data.layer == game::PlayerControl::kHeadHurtingLayer) game::MarkHurtsHead(renderer);
    }
    AddBody(object, data);
    AddCollider(object, data);
    if (isHint) AddHintDots(object, data.stroke);
    // Components are only noted here, parents before children, and are added in that order once
    // the tree is complete.
    for (const LevelComponent& component : data.components) components.emplace_back(&component, object);
    // Children are never the hint, even those inside it, so they keep their own active setting.
    for (const LevelObject& child : data.children) Build(object.CreateChild(child.name), child, false);
    // The hint waits, hidden, until the player is granted it.
    object.SetActive(isHint ? false : data.active);
  }
};

}  // namespace

engine::Prefab MakeLevelPrefab(std::shared_ptr<const LevelFile> level, LevelParts parts) {
  const std::string name = std::filesystem::path(level->file).filename().string();
  // The template holds its own share of the level file and its own copy of the parts, so it can be
  // instantiated long after the loader has returned.
  return engine::Prefab(name, [level, parts = std::move(parts)](Object& root) {
    // A fresh builder for each instantiation keeps names apart: a component finds objects of its
    // own copy of the level and not of another one.
    Builder builder{parts, {}, {}};
    for (std::size_t i = 0; i < level->objects.size(); ++i) {
      const LevelObject& data = level->objects[i];
      // Index 1 is the hint by position, not by name or tag, so reordering the top-level objects
      // in a file changes which one is hidden. CheckLevel relies on the same order.
      builder.Build(root.CreateChild(data.name), data, i == 1);
    }
    // Components last, once every object they may refer to exists.
    const LevelObjectFinder find = [&builder](const std::string& objectName) -> Object* {
      const auto it = builder.byName.find(objectName);
      return it == builder.byName.end() ? nullptr : it->second.get();
    };
    for (const auto& [component, object] : builder.components) {
      // Objects are kept as handles, so one that no longer exists by this point gives null and its
      // component is skipped.
      if (Object* target = object.get()) parts.addComponent(*component, *target, find);
    }
  });
}

}  // namespace game::content
