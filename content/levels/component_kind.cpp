/*
 * Shared readers for component settings, used both when a level file is checked and when its
 * components are added. Each returns a usable value or reports the offending key through Fail, so
 * the callers have no error paths of their own.
 */
#include "content/levels/component_kind.h"

#include "engine/base/shown_number.h"

namespace game::content {

std::vector<std::string> Names(const game::JsonFields& settings, std::string_view key) {
  std::vector<std::string> names;
  for (const game::JsonFields& name : settings.Array(key)) {
    if (!name.json().is_string()) name.Fail("expected an object name");
    names.push_back(name.json().get<std::string>());
  }
  return names;
}

// The condition is written as a negated "in range" so that NaN, which fails every comparison, is
// refused as well. The fallback goes through the same test as a value from the file.
float Positive(const game::JsonFields& settings, std::string_view key, float fallback, float largest) {
  const float value = settings.FloatOr(key, fallback);
  if (!(value > 0.0f && value <= largest)) settings.Fail(key, "must be positive and at most " + engine::ShownNumber(largest));
  return value;
}

engine::Vec2 PositiveSize(const game::JsonFields& settings, std::string_view key, engine::Vec2 fallback) {
  const engine::Vec2 size = settings.Vec2Or(key, fallback);
  const auto fits = [](float side) { return side > 0.0f && side <= LevelLimits::kLargestSize; };
  if (!fits(size.x) || !fits(size.y)) {
    settings.Fail(key, "must be positive and at most " + engine::ShownNumber(LevelLimits::kLargestSize) + " either way");
  }
  return size;
}

// Returns a reference, so it counts on Fail not coming back: the object is dereferenced right
// after the null test.
engine::Object& Resolve(const LevelObjectFinder& find, const game::JsonFields& settings, std::string_view key,
                        const std::string& name) {
  engine::Object* object = find(name);
  if (!object) settings.Fail(key, "refers to \"" + name + "\", which is not an object of this level");
  return *object;
}

}  // namespace game::content
