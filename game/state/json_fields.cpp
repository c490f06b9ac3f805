/*
 * Reads authored JSON strictly, turning problems of syntax, shape or range into a ContentError
 * that names the file and the JSON path. LoadFile parses the document while ParsePath follows
 * along, because the parser's own errors do not give that path. Afterwards each JsonFields pairs
 * one node with its path; Child and Element step down and extend the path, and the typed readers
 * check a value before converting it. The readers all share ownership of the parsed document.
 */
#include "game/state/json_fields.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <system_error>

namespace game {
namespace {

/// A document the parser could read but that no authored file may be.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Follows the parser through a document, so that an error while parsing can say where it is.
/// It keeps only each open level's position; the path is spelled out when it is asked for.
class ParsePath {
 public:
  /// Called by the parser for every event; refuses nesting deeper than kDeepestJsonNesting and a
  /// key given twice in one object (the parser would quietly keep the last).
  void Follow(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // `depth` counts the containers already open, so the root arrives with 0 and exactly
        // kDeepestJsonNesting levels are accepted.
        if (depth >= kDeepestJsonNesting) {
          throw Refused("nested more than " + std::to_string(kDeepestJsonNesting) + " deep");
        }
        // A container is itself an element of the array around it, so the parent is counted on
        // before the new level is pushed.
        if (!levels_.empty()) Advance(levels_.back());
        levels_.push_back({event == Event::array_start, 0, "", {}});
        break;
      case Event::object_end:
      case Event::array_end: levels_.pop_back(); break;
      case Event::key:
        // The key is stored before the duplicate test, so the path in the error ends in the
        // repeated key.
        levels_.back().key = parsed.get_ref<const std::string&>();
        if (!levels_.back().keys.insert(levels_.back().key).second) {
          throw Refused("the key \"" + levels_.back().key + "\" is given twice in one object");
        }
        break;
      case Event::value:
        // This event comes after the value was read, so while an element is still being parsed
        // `next` is its index. A document that is one bare value has no level to advance.
        if (!levels_.empty()) Advance(levels_.back());
        break;
    }
  }
  /// The JSON path of the value being parsed.
  std::string Here() const {
    // For an error in the second price of "pages", the array has already advanced to 2 when its
    // second object opened, so 2 - 1 gives "$.pages[1].coinCost".
    std::string path = "$";
    for (std::size_t i = 0; i < levels_.size(); ++i) {
      const Level& level = levels_[i];
      const bool open = i + 1 < levels_.size();  // a level holding an open one is past its element
      if (level.array) {
        path += "[" + std::to_string(open ? level.next - 1 : level.next) + "]";
      } else if (!level.key.empty()) {
        path += "." + level.key;
      }
    }
    return path;
  }

 private:
  struct Level {
    bool array;
    std::size_t next;  ///< index of the array's next element
    std::string key;   ///< the object's last key
    std::set<std::string, std::less<>> keys;  ///< every key of the object so far
  };
  static void Advance(Level& level) {
    if (level.array) ++level.next;
  }
  std::vector<Level> levels_;
};

/// A JSON number that converts to a float without overflowing it.
bool FitsFloat(const nlohmann::json& value) {
  // Compared as a double, before narrowing: 1e39 is refused here instead of overflowing the float.
  return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

JsonFields JsonFields::LoadFile(const std::filesystem::path& file) {
  // Only a regular file of a sane size: a FIFO would block the start, a device never end.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) throw ContentError(file.string() + ": cannot be read (not a file)");
  // The error-code overload does not throw, so a failing size query also ends as a ContentError.
  if (std::filesystem::file_size(file, error) > kLargestJsonFile || error) {
    throw ContentError(file.string() + ": cannot be read (larger than " + std::to_string(kLargestJsonFile) + " bytes)");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto document = std::make_shared<nlohmann::json>();
  // Declared outside the try block so that the handlers can still ask where parsing stopped.
  ParsePath where;
  try {
    *document = nlohmann::json::parse(text, [&where](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
      where.Follow(depth, event, parsed);
      return true;
    });
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(file.string() + ": " + where.Here() + ": not valid JSON: " + e.what());
  } catch (const Refused& e) {
    throw ContentError(file.string() + ": " + where.Here() + ": " + e.what());
  }
  // Taken before `document` is moved from; the move hands over only the pointer, so the reference
  // stays valid.
  const nlohmann::json& root = *document;
  return JsonFields(std::move(document), root, file.string(), "$");
}

JsonFields::JsonFields(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& node, std::string file,
                       std::string path)
    : document_(std::move(document)), node_(node), file_(std::move(file)), path_(std::move(path)) {}

// Both overloads always throw, so code after a failed check is not reached; Color relies on this
// by ending in one.
void JsonFields::Fail(std::string_view problem) const {
  throw ContentError(file_ + ": " + path_ + ": " + std::string(problem));
}

void JsonFields::Fail(std::string_view key, std::string_view problem) const {
  throw ContentError(file_ + ": " + path_ + "." + std::string(key) + ": " + std::string(problem));
}

// Answers false for a node that is not an object, where Required would fail. A key holding null
// still counts as present.
bool JsonFields::Has(std::string_view key) const { return node_.is_object() && node_.contains(key); }

const nlohmann::json& JsonFields::Required(std::string_view key) const {
  if (!node_.is_object()) Fail("expected an object");
  const auto it = node_.find(key);
  // Only an absent key is "missing"; a null is returned and then refused by the caller's type
  // check.
  if (it == node_.end()) Fail(key, "missing");
  return *it;
}

JsonFields JsonFields::Child(std::string_view key) const {
  return JsonFields(document_, Required(key), file_, path_ + "." + std::string(key));
}

JsonFields JsonFields::Element(std::size_t index) const {
  return JsonFields(document_, node_.at(index), file_, path_ + "[" + std::to_string(index) + "]");
}

int JsonFields::Int(std::string_view key) const {
  const nlohmann::json& value = Required(key);
  // Unsigned values are compared as unsigned: 18446744073709551615 read as a long long would
  // become -1 and pass the range test. A number written as 5.0 is a float and is refused.
  const bool fits = value.is_number_unsigned() ? value.get<unsigned long long>() <= std::numeric_limits<int>::max()
                    : value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
                          value.get<long long>() <= std::numeric_limits<int>::max();
  if (!fits) {
    Fail(key, "expected an integer");
  }
  return value.get<int>();
}

float JsonFields::Float(std::string_view key) const {
  const nlohmann::json& value = Required(key);
  if (!value.is_number()) Fail(key, "expected a number");
  if (!FitsFloat(value)) Fail(key, "expected a number of at most 3.4e38 either way");
  return value.get<float>();
}

bool JsonFields::Bool(std::string_view key) const {
  const nlohmann::json& value = Required(key);
  if (!value.is_boolean()) Fail(key, "expected true or false");
  return value.get<bool>();
}

std::string JsonFields::String(std::string_view key) const {
  const nlohmann::json& value = Required(key);
  if (!value.is_string()) Fail(key, "expected a string");
  return value.get<std::string>();
}

std::string JsonFields::Link(std::string_view key) const {
  const std::string link = String(key);
  // The prefix test is case-sensitive, and a space, tab or line break anywhere in the link refuses
  // it.
  const bool fine = (link.starts_with("https://") || link.starts_with("market://")) &&
                    link.find_first_of(" \t\r\n") == std::string::npos;
  if (!fine) Fail(key, "expected a link starting with https:// or market://, not \"" + link + "\"");
  return link;
}

engine::Vec2 JsonFields::AsVec2() const {
  // The size is tested before the elements are indexed. Integers are accepted too, so [3, 4.5] is
  // a valid point.
  if (!node_.is_array() || node_.size() != 2 || !FitsFloat(node_[0]) || !FitsFloat(node_[1])) {
    Fail("expected a point [x, y]");
  }
  return {node_[0].get<float>(), node_[1].get<float>()};
}

engine::Vec2 JsonFields::Vec2(std::string_view key) const { return Child(key).AsVec2(); }

engine::Color JsonFields::Color(std::string_view key) const {
  const nlohmann::json& value = Required(key);
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    const bool hex = text.size() == 7 || text.size() == 9;
    // Testing every character after the '#' matters because std::stoul alone would accept a sign,
    // leading blanks or a 0x prefix, and stop quietly at the first bad digit.
    if (hex && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      unsigned rgba = static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16));
      // Six digits carry no alpha, so they move up a byte and get full opacity: #FF8000 becomes
      // 0xFF8000FF.
      if (text.size() == 7) rgba = (rgba << 8) | 0xFFu;
      return engine::Color::FromRgba8(rgba);
    }
  } else if (value.is_array() && value.size() == 4) {
    engine::Color color;
    float* channels[] = {&color.r, &color.g, &color.b, &color.a};
    bool valid = true;
    for (std::size_t i = 0; i < 4; ++i) {
      // Once a channel fails, `valid` stays false and the rest are not read; control then falls
      // through to the shared error below.
      valid = valid && value[i].is_number() && value[i].get<double>() >= 0.0 && value[i].get<double>() <= 1.0;
      if (valid) *channels[i] = value[i].get<float>();
    }
    if (valid) return color;
  }
  Fail(key, "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] with channels 0..1");
}

JsonFields JsonFields::Object(std::string_view key) const {
  JsonFields child = Child(key);
  if (!child.node_.is_object()) child.Fail("expected an object");
  return child;
}

std::vector<JsonFields> JsonFields::Array(std::string_view key) const {
  JsonFields child = Child(key);
  if (!child.node_.is_array()) child.Fail("expected an array");
  std::vector<JsonFields> elements;
  // An empty array gives an empty vector; any minimum length is for the caller to check.
  for (std::size_t i = 0; i < child.node_.size(); ++i) elements.push_back(child.Element(i));
  return elements;
}

void JsonFields::RejectUnknownFields(std::initializer_list<std::string_view> known) const {
  // Tested first because iterating over an array or a plain value would yield items that are not
  // fields.
  if (!node_.is_object()) Fail("expected an object");
  for (const auto& [key, value] : node_.items()) {
    bool isKnown = false;
    for (std::string_view name : known) isKnown = isKnown || name == key;
    // Stops at the first unknown key, so a file with several reports one per load.
    if (!isKnown) Fail(key, "unknown field");
  }
}

}  // namespace game
