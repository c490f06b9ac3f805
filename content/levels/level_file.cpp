/*
 * Reads a level's JSON into a LevelFile tree and refuses what breaks LevelLimits before anything
 * is built from it. ReadLevelFile makes one Reader per file; its ReadObject walks the tree depth
 * first and passes each parent's Placement down, so that positions, scales and sizes are judged as
 * they turn out in the level. The Reader also gathers names, counts and references over the whole
 * tree. References are resolved after the last object is read, so an object may name a later one.
 * The checks rely on Fail leaving by exception.
 */
#include "content/levels/level_file.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/shown_number.h"

namespace game::content {
namespace {

using game::JsonFields;

using Limits = LevelLimits;

/// A size in world units (a local size times the object's scale within its parents) in range.
bool SizeFits(double size) { return size >= Limits::kSmallestSize && size <= Limits::kLargestSize; }
const std::string kSizeRange = "from " + engine::ShownNumber(Limits::kSmallestSize) + " to " + engine::ShownNumber(Limits::kLargestSize) + " world units";

const std::string kOutside = "lies outside the level (x and y within " + engine::ShownNumber(Limits::kExtent) + " either way)";
// A NaN coordinate fails the comparison and so counts as outside.
bool Inside(glm::dvec2 point) { return std::abs(point.x) <= Limits::kExtent && std::abs(point.y) <= Limits::kExtent; }

/// One point of a polygon or stroke, within the level.
engine::Vec2 ReadPoint(const JsonFields& at) {
  const engine::Vec2 point = at.AsVec2();
  if (!Inside(point)) at.Fail(kOutside);
  return point;
}

/// Twice the signed area of a closed path.
double DoubledArea(const std::vector<engine::Vec2>& points) {
  // Shoelace sum, in double to limit rounding. The corners (0,0), (1,0), (1,1), (0,1) add 0 + 1 +
  // 1 + 0 = 2; the same square listed clockwise gives -2, so callers that want the size take the
  // absolute value.
  double sum = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const engine::Vec2 a = points[i], b = points[(i + 1) % points.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum;
}

/// `scale`: the object's scale within its parents, for the sizes the shape has in the world.
LevelShape ReadShape(const JsonFields& at, engine::Vec2 scale) {
  at.RejectUnknownFields({"polygon", "box", "cornerRadius", "circle"});
  // A negative scale mirrors the shape but does not change its size.
  const double sx = std::abs(scale.x), sy = std::abs(scale.y);
  LevelShape shape;
  if (at.Has("polygon")) {
    shape.kind = LevelShape::Kind::Polygon;
    const auto points = at.Array("polygon");
    // Counted before the points are converted, so an oversized list is refused without reading it.
    if (points.size() > Limits::kMostPolygonPoints) {
      at.Fail("polygon", "has more than " + std::to_string(Limits::kMostPolygonPoints) + " points");
    }
    for (const JsonFields& point : points) shape.points.push_back(ReadPoint(point));
    // Has to come before the bounds below, which start from points[0].
    if (shape.points.size() < 3) at.Fail("polygon", "needs at least three points");
    engine::Vec2 low = shape.points[0], high = shape.points[0];
    for (engine::Vec2 point : shape.points) low = glm::min(low, point), high = glm::max(high, point);
    if (!SizeFits((high.x - low.x) * sx) || !SizeFits((high.y - low.y) * sy)) {
      at.Fail("polygon", "must be " + kSizeRange + " wide and high");
    }
    // Catches thin or self-cancelling outlines that are wide and high enough. The triangle (0,0),
    // (2,0), (0,2) at scale 0.0125 is 0.025 each way, which passes the size check, but its area is
    // 2 * 0.0125 * 0.0125 = 0.0003125, below 0.0004.
    if (std::abs(DoubledArea(shape.points)) / 2.0 * sx * sy < Limits::kSmallestArea) {
      at.Fail("polygon", "has no area (its points lie on a line, or it crosses itself evenly)");
    }
  } else if (at.Has("box")) {
    shape.kind = LevelShape::Kind::Box;
    shape.size = at.Vec2("box");
    if (!SizeFits(shape.size.x * sx) || !SizeFits(shape.size.y * sy)) {
      at.Fail("box", "needs a width and height " + kSizeRange);
    }
    // In local units, like the box itself: a 3 by 1 box takes a radius up to 0.5. The size check
    // above has already refused negative sides, so the upper bound is positive.
    shape.cornerRadius = NumberIn(at, "cornerRadius", 0.0f, 0.0f, std::min(shape.size.x, shape.size.y) / 2.0f);
  } else if (at.Has("circle")) {
    shape.kind = LevelShape::Kind::Circle;
    shape.radius = at.Float("circle");
    // Judged by the larger axis scale: radius 0.5 at scale (0.5, 2) counts as 1.
    if (!SizeFits(shape.radius * std::max(sx, sy))) at.Fail("circle", "needs a radius " + kSizeRange);
  } else {
    at.Fail("expected one of \"polygon\", \"box\" or \"circle\"");
  }
  return shape;
}

/// Where an object sits in level coordinates, to keep it within the level.
struct Placement {
  glm::dvec2 position{0.0};
  double radians = 0.0;
  glm::dvec2 scale{1.0};

  // Scales the child's position by the parent, then rotates it, then adds the parent's position.
  // With a parent at (10, 0), turned 90 degrees and scaled by 2, a child at (3, 0) becomes (6, 0),
  // then (0, 6), and lands at (10, 6). Rotations add up and scales multiply along the tree.
  Placement Of(const LevelObject& child) const {
    const glm::dvec2 local = glm::dvec2(child.position) * scale;
    const double c = std::cos(radians), s = std::sin(radians);
    return {position + glm::dvec2(c * local.x - s * local.y, s * local.x + c * local.y),
            radians + glm::radians(static_cast<double>(child.rotation)), scale * glm::dvec2(child.scale)};
  }
};

// Enum is deduced from the choices, which is why callers spell out std::pair for the first entry
// and may use bare braces for the rest. Past the loop there is no value to return, so Fail must
// throw.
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

// Holds the state of one level's reading. The counters and the name set span the whole tree, so a
// Reader must not be reused for a second file.
struct Reader {
  const LevelVocabulary& vocabulary;
  std::set<std::string> names;                                 ///< every object name in the level
  std::vector<std::pair<std::string, JsonFields>> references;  ///< name referred to, where
  std::size_t dynamicBodies = 0;
  std::size_t components = 0;

  /// `depth`: 1 for the level's own objects; `parent`: where the parent sits in the level.
  LevelObject ReadObject(const JsonFields& at, const Placement& parent, int depth) {
    at.RejectUnknownFields({"name", "tag", "layer", "active", "position", "rotation", "scale", "prefab", "shape",
                            "color", "outline", "sortingOrder", "collider", "body", "components", "children",
                            "stroke"});
    LevelObject object;
    object.name = at.String("name");
    if (object.name.empty()) at.Fail("name", "must not be empty");
    // One set serves all depths, because references name an object without a path. Each object
    // adds exactly one name, so the size of the set is also the object count tested below.
    if (!names.insert(object.name).second) at.Fail("name", "another object of the level is named \"" + object.name + "\"");
    if (names.size() > Limits::kMostObjects) {
      at.Fail("the level has more than " + std::to_string(Limits::kMostObjects) + " objects");
    }
    object.tag = at.StringOr("tag", "Untagged");
    object.layer = at.IntOr("layer", 0);
    if (object.layer < 0 || object.layer > 15) at.Fail("layer", "must be 0 to 15");
    object.active = at.BoolOr("active", true);
    object.position = at.Vec2Or("position", {0.0f, 0.0f});
    object.rotation = NumberIn(at, "rotation", 0.0f, -Limits::kLargestRotation, Limits::kLargestRotation);
    // A single number scales both axes: 2 means (2, 2).
    if (at.Has("scale")) object.scale = at.json().at("scale").is_number() ? engine::Vec2(at.Float("scale")) : at.Vec2("scale");
    // Needs position, rotation and scale to have been read already.
    const Placement placed = parent.Of(object);
    if (!Inside(placed.position)) at.Fail("position", kOutside);
    // Tests the object's own scale and the product with its parents': 0.05 inside a parent of 0.1
    // is 0.005, below the smallest 0.01. Negative scales pass for mirroring, zero does not, and
    // the negated condition also refuses NaN.
    for (double scale : {object.scale.x, object.scale.y, float(placed.scale.x), float(placed.scale.y)}) {
      if (!(std::abs(scale) >= Limits::kSmallestScale && std::abs(scale) <= Limits::kLargestScale)) {
        at.Fail("scale", "must be from " + engine::ShownNumber(Limits::kSmallestScale) + " to " + engine::ShownNumber(Limits::kLargestScale) +
                             " either way, also within its parents");
      }
    }
    object.prefab = at.StringOr("prefab", "");
    if (!object.prefab.empty() && !vocabulary.hasPrefab(object.prefab)) {
      at.Fail("prefab", "no template named \"" + object.prefab + "\"");
    }
    if (at.Has("shape")) object.shape = ReadShape(at.Object("shape"), glm::vec2(placed.scale));
    object.color = at.ColorOr("color", object.color);
    if (at.Has("outline")) object.outline = at.Color("outline");
    object.sortingOrder = at.IntOr("sortingOrder", 0);
    const bool hasShape = object.shape.kind != LevelShape::Kind::None;
    // A shape is solid unless the file says otherwise. Without a shape, an explicit "none" is
    // still accepted.
    object.collider = hasShape ? LevelCollider::Solid : LevelCollider::None;
    if (at.Has("collider")) {
      object.collider = ReadChoice(
          at, "collider",
          {std::pair{"none", LevelCollider::None}, {"solid", LevelCollider::Solid}, {"trigger", LevelCollider::Trigger}});
      if (object.collider != LevelCollider::None && !hasShape) at.Fail("collider", "needs a shape");
    }
    if (at.Has("body")) ReadBody(at.Object("body"), object);
    if (at.Has("stroke")) object.stroke = ReadStroke(at);
    if (at.Has("components")) {
      for (const JsonFields& component : at.Array("components")) {
        // Counted across all objects before the component is read: the 500th passes, the 501st
        // fails.
        if (++components > Limits::kMostComponents) {
          component.Fail("the level has more than " + std::to_string(Limits::kMostComponents) + " components");
        }
        object.components.push_back(ReadComponent(component));
      }
    }
    if (at.Has("children")) {
      const auto children = at.Array("children");
      // Tested before recursing, so it also bounds the recursion. An object at depth 8 may have an
      // empty list of children but no child.
      if (!children.empty() && depth >= Limits::kDeepestNesting) {
        at.Fail("children", "nested more than " + std::to_string(Limits::kDeepestNesting) + " deep");
      }
      for (const JsonFields& child : children) object.children.push_back(ReadObject(child, placed, depth + 1));
    }
    return object;
  }

  void ReadBody(const JsonFields& at, LevelObject& object) {
    at.RejectUnknownFields({"type", "mass", "gravityScale"});
    object.body = ReadChoice(at, "type",
                             {std::pair{"static", LevelBody::Static}, {"kinematic", LevelBody::Kinematic},
                              {"dynamic", LevelBody::Dynamic}});
    object.mass = NumberIn(at, "mass", 1.0f, Limits::kSmallestMass, Limits::kLargestMass);
    object.gravityScale =
        NumberIn(at, "gravityScale", 1.0f, -Limits::kLargestGravityScale, Limits::kLargestGravityScale);
    // The count goes up only for dynamic bodies, since the right side of && is skipped for the
    // others.
    if (object.body == LevelBody::Dynamic && ++dynamicBodies > Limits::kMostDynamicBodies) {
      at.Fail("type", "the level has more than " + std::to_string(Limits::kMostDynamicBodies) + " dynamic bodies");
    }
  }

  /// The hint's stroke, in level coordinates.
  static std::vector<engine::Vec2> ReadStroke(const JsonFields& at) {
    const auto points = at.Array("stroke");
    if (points.size() > Limits::kMostStrokePoints) {
      at.Fail("stroke", "has more than " + std::to_string(Limits::kMostStrokePoints) + " points");
    }
    std::vector<engine::Vec2> stroke;
    double length = 0.0;
    for (const JsonFields& point : points) {
      stroke.push_back(ReadPoint(point));
      // Adds the segment just completed; the first point adds nothing. The points (0,0), (3,4),
      // (3,10) give 5 + 6 = 11.
      if (stroke.size() > 1) length += glm::distance(glm::dvec2(stroke.back()), glm::dvec2(stroke[stroke.size() - 2]));
    }
    if (length > Limits::kLongestStroke) at.Fail("stroke", "is longer than " + engine::ShownNumber(Limits::kLongestStroke) + " units");
    return stroke;
  }

  LevelComponent ReadComponent(const JsonFields& at) {
    const std::string kind = at.String("kind");
    const auto referred = vocabulary.checkComponent(kind, at);
    if (!referred) at.Fail("kind", "unknown component kind \"" + kind + "\"");
    // Kept with the place in the file, so that a missing object can still be reported there once
    // all names are known.
    for (const std::string& name : *referred) references.emplace_back(name, at);
    // The settings are the component's whole JSON object, "kind" included, so a kind that refuses
    // unknown fields has to allow "kind".
    return {kind, at};
  }
};

/// The names under "lazyWins": each a lazy stroke's, once.
std::vector<std::string> ReadLazyWins(const JsonFields& root) {
  std::vector<std::string> names;
  for (const JsonFields& entry : root.Array("lazyWins")) {
    const std::vector<std::string>& known = LazyStrokeNames();
    const std::string name = entry.json().is_string() ? entry.json().get<std::string>() : "";
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      std::string list;
      for (const std::string& each : known) list += (list.empty() ? "\"" : ", \"") + each + "\"";
      entry.Fail("must name a lazy stroke: " + list);
    }
    // Refusing repeats also keeps the list no longer than LazyStrokeNames.
    if (std::find(names.begin(), names.end(), name) != names.end()) entry.Fail("names \"" + name + "\" twice");
    names.push_back(name);
  }
  return names;
}

}  // namespace

// The fallback passes through the same check, so it must lie within the range or a file that
// leaves the key out is refused. The condition is negated so that NaN fails too.
float NumberIn(const JsonFields& at, std::string_view key, float fallback, float lowest, float highest) {
  const float number = at.FloatOr(key, fallback);
  if (!(number >= lowest && number <= highest)) at.Fail(key, "must be from " + engine::ShownNumber(lowest) + " to " + engine::ShownNumber(highest));
  return number;
}

// The point is checked as written; no object's placement is applied to it.
engine::Vec2 LevelPoint(const JsonFields& at, std::string_view key) {
  const engine::Vec2 point = at.Vec2(key);
  if (!Inside(point)) at.Fail(key, kOutside);
  return point;
}

LevelFile ReadLevelFile(const std::filesystem::path& file, const LevelVocabulary& vocabulary) {
  const JsonFields root = JsonFields::LoadFile(file);
  root.RejectUnknownFields({"name", "lazyWins", "objects"});
  Reader reader{vocabulary, {}, {}};
  LevelFile level;
  level.file = file.string();
  level.name = root.String("name");
  if (root.Has("lazyWins")) level.lazyWins = ReadLazyWins(root);
  // Kept beside level.objects, with matching indices, so that the later checks can report the path
  // of the object at fault.
  const auto objects = root.Array("objects");
  for (const JsonFields& object : objects) level.objects.push_back(reader.ReadObject(object, {}, 1));
  // Guards the access to the second object in the next check.
  if (level.objects.size() < 2) root.Fail("objects", "needs the start point first and the hint second");
  if (level.objects[1].stroke.size() < 2) objects[1].Fail("stroke", "the hint needs a stroke of at least two points");
  for (std::size_t i = 2; i < level.objects.size(); ++i) {
    if (!level.objects[i].stroke.empty()) objects[i].Fail("stroke", "only the hint (the second object) has a stroke");
  }
  // Runs after the whole tree is read, when the name set is complete.
  for (const auto& [name, at] : reader.references) {
    if (!reader.names.count(name)) at.Fail("refers to \"" + name + "\", which is not an object of this level");
  }
  return level;
}

}  // namespace game::content
