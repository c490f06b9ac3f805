#pragma once
// Reading authored JSON (configuration, levels) so that anything missing or malformed is an error
// naming the file and the JSON path, e.g.
//   content/config/general_settings.json: $.shopCarsList[2].coinCost: expected an integer

#include <filesystem>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/math.h"

namespace game {

/// Authored content that cannot be used; the message names the file and the JSON path.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Authored files larger than this are refused unread.
inline constexpr std::uintmax_t kLargestJsonFile = 8u << 20;
/// Arrays and objects nested deeper than this are refused while parsing.
inline constexpr int kDeepestJsonNesting = 64;

/// One JSON value of an authored file, with where it sits.
class JsonFields {
 public:
  /// Parses a whole regular file of at most kLargestJsonFile bytes; bad JSON is a ContentError with
  /// the JSON path and the parser's position.
  static JsonFields LoadFile(const std::filesystem::path& file);
  JsonFields(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& node, std::string file,
             std::string path);

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  const nlohmann::json& json() const { return node_; }
  bool Has(std::string_view key) const;

  // Required fields of an object. Numbers must fit a float.
  int Int(std::string_view key) const;
  float Float(std::string_view key) const;
  bool Bool(std::string_view key) const;
  std::string String(std::string_view key) const;
  /// An address the game may open: "https://…", or the app store's own "market://…" (never a
  /// local file, a script or another program's scheme).
  std::string Link(std::string_view key) const;
  /// [x, y] in world units.
  engine::Vec2 Vec2(std::string_view key) const;
  /// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with channels 0..1.
  engine::Color Color(std::string_view key) const;
  JsonFields Object(std::string_view key) const;
  std::vector<JsonFields> Array(std::string_view key) const;

  // Optional fields: the fallback when absent, an error when present but malformed.
  int IntOr(std::string_view key, int fallback) const { return Has(key) ? Int(key) : fallback; }
  float FloatOr(std::string_view key, float fallback) const { return Has(key) ? Float(key) : fallback; }
  bool BoolOr(std::string_view key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }
  std::string StringOr(std::string_view key, std::string_view fallback) const {
    return Has(key) ? String(key) : std::string(fallback);
  }
  engine::Vec2 Vec2Or(std::string_view key, engine::Vec2 fallback) const { return Has(key) ? Vec2(key) : fallback; }
  engine::Color ColorOr(std::string_view key, engine::Color fallback) const { return Has(key) ? Color(key) : fallback; }

  /// This value read as a point [x, y] (for arrays of points).
  engine::Vec2 AsVec2() const;
  /// An error for every field of this object that is not in `known`.
  void RejectUnknownFields(std::initializer_list<std::string_view> known) const;
  /// A ContentError at this value (or at one of its fields).
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

 private:
  JsonFields Child(std::string_view key) const;
  JsonFields Element(std::size_t index) const;
  const nlohmann::json& Required(std::string_view key) const;

  std::shared_ptr<const nlohmann::json> document_;  ///< keeps node_ alive
  const nlohmann::json& node_;
  std::string file_;
  std::string path_;  ///< "$", "$.shopCarsList[2]", ...
};

}  // namespace game
