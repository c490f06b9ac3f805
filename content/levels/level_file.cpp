#include "content/levels/level_file.h"

#include <set>

namespace game::content {
namespace {

using game::JsonFields;

LevelShape ReadShape(const JsonFields& at) {
  at.RejectUnknownFields({"polygon", "box", "cornerRadius", "circle"});
  LevelShape shape;
  if (at.Has("polygon")) {
    shape.kind = LevelShape::Kind::Polygon;
    for (const JsonFields& point : at.Array("polygon")) shape.points.push_back(point.AsVec2());
    if (shape.points.size() < 3) at.Fail("polygon", "needs at least three points");
  } else if (at.Has("box")) {
    shape.kind = LevelShape::Kind::Box;
    shape.size = at.Vec2("box");
    shape.cornerRadius = at.FloatOr("cornerRadius", 0.0f);
    if (shape.size.x <= 0.0f || shape.size.y <= 0.0f) at.Fail("box", "needs a positive width and height");
  } else if (at.Has("circle")) {
    shape.kind = LevelShape::Kind::Circle;
    shape.radius = at.Float("circle");
    if (shape.radius <= 0.0f) at.Fail("circle", "needs a positive radius");
  } else {
    at.Fail("expected one of \"polygon\", \"box\" or \"circle\"");
  }
  return shape;
}

template <class Enum, std::size_t N>
Enum ReadChoice(const JsonFields& at, std::string_view key, const std::pair<const char*, Enum> (&choices)[N]) {
  const std::string text = at.String(key);
  std::string allowed;
  for (const auto& [name, value] : choices) {
    if (text == name) return value;
    allowed += allowed.empty() ? "" : ", ";
    allowed += name;
  }
  at.Fail(key, "unknown value \"" + text + "\" (expected " + allowed + ")");
}

struct Reader {
  const LevelVocabulary& vocabulary;
  std::set<std::string> names;                                 ///< every object name in the level
  std::vector<std::pair<std::string, JsonFields>> references;  ///< name referred to, where

  LevelObject ReadObject(const JsonFields& at) {
    at.RejectUnknownFields({"name", "tag", "layer", "active", "position", "rotation", "scale", "prefab", "shape",
                            "color", "outline", "sortingOrder", "collider", "body", "components", "children",
                            "stroke"});
    LevelObject object;
    object.name = at.String("name");
    if (object.name.empty()) at.Fail("name", "must not be empty");
    if (!names.insert(object.name).second) at.Fail("name", "another object of the level is named \"" + object.name + "\"");
    object.tag = at.StringOr("tag", "Untagged");
    object.layer = at.IntOr("layer", 0);
    if (object.layer < 0 || object.layer > 15) at.Fail("layer", "must be 0 to 15");
    object.active = at.BoolOr("active", true);
    object.position = at.Vec2Or("position", {0.0f, 0.0f});
    object.rotation = at.FloatOr("rotation", 0.0f);
    if (at.Has("scale")) object.scale = at.json().at("scale").is_number() ? engine::Vec2(at.Float("scale")) : at.Vec2("scale");
    object.prefab = at.StringOr("prefab", "");
    if (!object.prefab.empty() && !vocabulary.hasPrefab(object.prefab)) {
      at.Fail("prefab", "no template named \"" + object.prefab + "\"");
    }
    if (at.Has("shape")) object.shape = ReadShape(at.Object("shape"));
    object.color = at.ColorOr("color", object.color);
    if (at.Has("outline")) object.outline = at.Color("outline");
    object.sortingOrder = at.IntOr("sortingOrder", 0);
    const bool hasShape = object.shape.kind != LevelShape::Kind::None;
    object.collider = hasShape ? LevelCollider::Solid : LevelCollider::None;
    if (at.Has("collider")) {
      object.collider = ReadChoice(
          at, "collider",
          {std::pair{"none", LevelCollider::None}, {"solid", LevelCollider::Solid}, {"trigger", LevelCollider::Trigger}});
      if (object.collider != LevelCollider::None && !hasShape) at.Fail("collider", "needs a shape");
    }
    if (at.Has("body")) ReadBody(at.Object("body"), object);
    if (at.Has("stroke")) {
      for (const JsonFields& point : at.Array("stroke")) object.stroke.push_back(point.AsVec2());
    }
    if (at.Has("components")) {
      for (const JsonFields& component : at.Array("components")) object.components.push_back(ReadComponent(component));
    }
    if (at.Has("children")) {
      for (const JsonFields& child : at.Array("children")) object.children.push_back(ReadObject(child));
    }
    return object;
  }

  void ReadBody(const JsonFields& at, LevelObject& object) {
    at.RejectUnknownFields({"type", "mass", "gravityScale"});
    object.body = ReadChoice(at, "type",
                             {std::pair{"static", LevelBody::Static}, {"kinematic", LevelBody::Kinematic},
                              {"dynamic", LevelBody::Dynamic}});
    object.mass = at.FloatOr("mass", 1.0f);
    object.gravityScale = at.FloatOr("gravityScale", 1.0f);
    if (object.mass <= 0.0f) at.Fail("mass", "must be positive");
  }

  LevelComponent ReadComponent(const JsonFields& at) {
    const std::string kind = at.String("kind");
    const auto referred = vocabulary.checkComponent(kind, at);
    if (!referred) at.Fail("kind", "unknown component kind \"" + kind + "\"");
    for (const std::string& name : *referred) references.emplace_back(name, at);
    return {kind, at};
  }
};

}  // namespace

LevelFile ReadLevelFile(const std::filesystem::path& file, const LevelVocabulary& vocabulary) {
  const JsonFields root = JsonFields::LoadFile(file);
  root.RejectUnknownFields({"name", "objects"});
  Reader reader{vocabulary, {}, {}};
  LevelFile level;
  level.file = file.string();
  level.name = root.String("name");
  const auto objects = root.Array("objects");
  for (const JsonFields& object : objects) level.objects.push_back(reader.ReadObject(object));
  if (level.objects.size() < 2) root.Fail("objects", "needs the start point first and the hint second");
  if (level.objects[1].stroke.size() < 2) objects[1].Fail("stroke", "the hint needs a stroke of at least two points");
  for (std::size_t i = 2; i < level.objects.size(); ++i) {
    if (!level.objects[i].stroke.empty()) objects[i].Fail("stroke", "only the hint (the second object) has a stroke");
  }
  for (const auto& [name, at] : reader.references) {
    if (!reader.names.count(name)) at.Fail("refers to \"" + name + "\", which is not an object of this level");
  }
  return level;
}

}  // namespace game::content
