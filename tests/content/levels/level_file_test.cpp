/*
 * Checks how one level file is read: the text of kSmallLevel must give the expected objects, and
 * edited copies of it must be refused. A refused case replaces one piece of that text, writes the
 * result through LevelFileFixture, reads it with the fixture's vocabulary and expects a
 * ContentError holding the file's path and the case's message. Repeated, Nested and Many build the
 * pieces too long to write by hand. Because the edits are found by searching, a change to
 * kSmallLevel can move or break them.
 */
#include "content/levels/level_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/content/levels/level_fixture.h"

namespace game::content {
namespace {

using ::testing::HasSubstr;
using testing::kSmallLevel;
using testing::LevelFileFixture;

TEST(LevelFile, ReadsTheStartPointTheHintStrokeAndTheObjects) {
  LevelFileFixture fixture;
  const LevelFile level = ReadLevelFile(fixture.Write(kSmallLevel), LevelFileFixture::Vocabulary());
  EXPECT_EQ(level.name, "Test gap");
  // Counts top-level objects only: the Pole is a child of the Flag and is reached through its
  // children.
  ASSERT_EQ(level.objects.size(), 5u);
  EXPECT_EQ(level.objects[0].position, engine::Vec2(-10, 2));
  EXPECT_EQ(level.hintStroke().size(), 3u);
  EXPECT_EQ(level.objects[2].shape.kind, LevelShape::Kind::Box);
  EXPECT_EQ(level.objects[2].collider, LevelCollider::Solid) << "a shape is solid unless told otherwise";
  EXPECT_EQ(level.objects[3].collider, LevelCollider::Trigger);
  EXPECT_EQ(level.objects[4].children.at(0).collider, LevelCollider::None);
  EXPECT_EQ(level.objects[4].tag, "Win_Flag");
  EXPECT_TRUE(level.lazyWins.empty()) << "no lazy stroke may win a level unless it says so";
}

TEST(LevelFile, ReadsTheLazyStrokesAllowedToWin) {
  std::string text = kSmallLevel;
  // A replace of length 0 inserts the field before the "objects" key, and the comma that ends the
  // inserted text keeps the JSON valid.
  text.replace(text.find("\"objects\""), 0, R"("lazyWins": ["flat", "car to flag"], )");
  LevelFileFixture fixture;
  const LevelFile level = ReadLevelFile(fixture.Write(text), LevelFileFixture::Vocabulary());
  EXPECT_EQ(level.lazyWins, (std::vector<std::string>{"flat", "car to flag"}));
}

// One edit of kSmallLevel: the first occurrence of `find` becomes `replace`. `what` describes the
// case in failure messages and, with spaces turned to underscores, names the test.
struct BrokenLevel {
  std::string what;
  std::string find;
  std::string replace;
  std::string error;  ///< what the message must say after the file name
};
// GoogleTest prints a parameter through this function; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const BrokenLevel& broken, std::ostream* os) { *os << broken.what; }

/// `count` copies of `item`, comma-separated.
std::string Repeated(const std::string& item, int count) {
  std::string list;
  // The separator goes before every item but the first, so Repeated("[2, 1]", 2) gives "[2, 1],
  // [2, 1]". It adds no brackets, which lets the result take the place of one item in an existing
  // JSON array.
  for (int i = 0; i < count; ++i) list += (i ? ", " : "") + item;
  return list;
}

/// `count` objects, each the parent of the next, the last holding a circle.
std::string Nested(int count) {
  std::string text = R"({"name": "Deepest", "shape": {"circle": 0.5}})";
  // Wraps from the inside out: Nest0 holds Deepest, Nest1 holds Nest0 and so on. Nested(8) is thus
  // nine objects deep, and its case puts it under Flag, which makes ten against a limit of 8.
  for (int i = 0; i < count; ++i) text = R"({"name": "Nest)" + std::to_string(i) + R"(", "children": [)" + text + "]}";
  return text;
}

/// `count` small objects, named apart, each with `extra` fields.
std::string Many(int count, const std::string& extra) {
  std::string list;
  for (int i = 0; i < count; ++i) {
    // The leading comma lets the list follow an object already in the array. The number in the
    // name matters because two objects of one name are an error of their own, which could hide the
    // limit being tested.
    list += R"(, {"name": "Box)" + std::to_string(i) + R"(", "shape": {"box": [1, 1]})" + extra + "}";
  }
  return list;
}

class BrokenLevels : public ::testing::TestWithParam<BrokenLevel> {};

TEST_P(BrokenLevels, AreRefusedNamingTheFileAndThePath) {
  const BrokenLevel& broken = GetParam();
  std::string text = kSmallLevel;
  const auto at = text.find(broken.find);
  // Without this check, replace would throw out_of_range for a piece that is not in the text, and
  // the failure would say nothing of the stale edit.
  ASSERT_NE(at, std::string::npos) << broken.what;
  text.replace(at, broken.find.size(), broken.replace);
  // Declared outside the try block because the handler needs its path.
  LevelFileFixture fixture;
  try {
    ReadLevelFile(fixture.Write(text), LevelFileFixture::Vocabulary());
    // Reached only when the broken level was read without an exception. One of a type other than
    // ContentError is not caught here and fails the test as well.
    FAIL() << broken.what << ": accepted";
  } catch (const game::ContentError& error) {
    EXPECT_THAT(error.what(), HasSubstr(fixture.path().string() + ": ")) << broken.what;
    EXPECT_THAT(error.what(), HasSubstr(broken.error)) << broken.what;
  }
}

// Paths follow the order in kSmallLevel: 0 start, 1 hint, 2 ground, 3 door, 4 flag. Some cases sit
// just past a limit: 17 copies of four points make 68 against 64, and two kept points plus 1000
// make 1002 against 1000. Scales multiply down the tree, so 50 within 50 is 2500, over 100, though
// 50 alone would pass. In the last two cases "]\n}" matches only the end of the text, so Box0 gets
// index 5 and the 51st falling body, Box50, index 55.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevels,
    ::testing::Values(
        BrokenLevel{"unknown field", "\"tag\": \"Ground\"", "\"tags\": \"Ground\"", "$.objects[2].tags: unknown field"},
        BrokenLevel{"broken reference", "\"target\": \"Flag\"", "\"target\": \"Gate\"",
                    "$.objects[3].components[0]: refers to \"Gate\", which is not an object of this level"},
        BrokenLevel{"bad JSON", "\"name\": \"Test gap\",", "\"name\": \"Test gap\"", "not valid JSON"},
        BrokenLevel{"unknown component kind", "\"kind\": \"Switch\"", "\"kind\": \"Swich\"",
                    "$.objects[3].components[0].kind: unknown component kind \"Swich\""},
        BrokenLevel{"unknown template", "\"prefab\": \"flag\"", "\"prefab\": \"flagg\"",
                    "$.objects[4].prefab: no template named \"flagg\""},
        BrokenLevel{"unknown collider", "\"collider\": \"trigger\"", "\"collider\": \"sensor\"",
                    "$.objects[3].collider: unknown value \"sensor\""},
        BrokenLevel{"malformed point", "[2, 1]", "[2]", "$.objects[1].stroke[2]: expected a point [x, y]"},
        BrokenLevel{"duplicate name", "\"name\": \"Door\"", "\"name\": \"LeftGround\"",
                    "$.objects[3].name: another object of the level is named \"LeftGround\""},
        BrokenLevel{"hint without a stroke", "\"stroke\": [[-6, 0.5], [0, 0.5], [2, 1]]", "\"layer\": 1",
                    "$.objects[1].stroke: the hint needs a stroke"},
        // The lazy strokes a level lets win it, by name.
        BrokenLevel{"unknown lazy stroke", "\"name\": \"Test gap\",", "\"name\": \"Test gap\", \"lazyWins\": [\"flat\", \"zigzag\"],",
                    "$.lazyWins[1]: must name a lazy stroke: \"flat\", \"flat lower\", \"car to flag\", \"flat at the flag\", \"arch\""},
        BrokenLevel{"lazy stroke not a name", "\"name\": \"Test gap\",", "\"name\": \"Test gap\", \"lazyWins\": [3],",
                    "$.lazyWins[0]: must name a lazy stroke"},
        BrokenLevel{"lazy strokes not a list", "\"name\": \"Test gap\",", "\"name\": \"Test gap\", \"lazyWins\": \"flat\",",
                    "$.lazyWins: expected an array"},
        BrokenLevel{"lazy stroke named twice", "\"name\": \"Test gap\",", "\"name\": \"Test gap\", \"lazyWins\": [\"arch\", \"arch\"],",
                    "$.lazyWins[1]: names \"arch\" twice"},
        BrokenLevel{"bad layer", "\"tag\": \"Ground\"", "\"layer\": 16", "$.objects[2].layer: must be 0 to 15"},
        // Numbers nothing can hold, or that the physics and drawing cannot use.
        BrokenLevel{"number beyond a double", "[-10, 2]", "[-10, 1e400]", "$.objects[0].position[1]: not valid JSON"},
        BrokenLevel{"number beyond a float", "[8, 2]", "[8, 1e39]", "$.objects[2].shape.box: expected a point"},
        BrokenLevel{"integer beyond an int", "\"tag\": \"Ground\"", "\"sortingOrder\": 18446744073709551615",
                    "$.objects[2].sortingOrder: expected an integer"},
        BrokenLevel{"start far outside the level", "[-10, 2]", "[1.8e19, 2]",
                    "$.objects[0].position: lies outside the level"},
        BrokenLevel{"child outside the level", "\"collider\": \"none\"", "\"collider\": \"none\", \"position\": [95, 0]",
                    "$.objects[4].children[0].position: lies outside the level"},
        BrokenLevel{"rotation of many turns", "[-10, 2]", "[-10, 2], \"rotation\": 1e30",
                    "$.objects[0].rotation: must be from -360 to 360"},
        BrokenLevel{"scale zero", "\"position\": [10, 1],", "\"position\": [10, 1], \"scale\": 0,",
                    "$.objects[4].scale: must be from 0.01 to 100"},
        BrokenLevel{"scale huge within its parents", "\"collider\": \"none\"",
                    "\"collider\": \"none\", \"scale\": 50, \"children\": [{\"name\": \"Tip\", \"scale\": 50}]",
                    "$.objects[4].children[0].children[0].scale: must be from 0.01 to 100"},
        BrokenLevel{"box larger than a level", "[8, 2]", "[8, 1000]", "$.objects[2].shape.box: needs a width and height"},
        BrokenLevel{"corner rounder than the box", "\"box\": [8, 2]", "\"box\": [8, 2], \"cornerRadius\": 3",
                    "$.objects[2].shape.cornerRadius: must be from 0 to 1"},
        BrokenLevel{"circle too small to touch", "\"circle\": 0.2", "\"circle\": 1e-40",
                    "$.objects[4].children[0].shape.circle: needs a radius"},
        BrokenLevel{"polygon on a line", "[[0, 0], [1, 0], [1, 3], [0, 3]]", "[[0, 0], [1, 1], [2, 2]]",
                    "$.objects[3].shape.polygon: has no area"},
        BrokenLevel{"polygon of too many points", "[[0, 0], [1, 0], [1, 3], [0, 3]]",
                    "[" + Repeated("[0, 0], [1, 0], [1, 3], [0, 3]", 17) + "]",
                    "$.objects[3].shape.polygon: has more than 64 points"},
        BrokenLevel{"polygon point far away", "[1, 3], [0, 3]", "[1, 3], [0, 1e6]",
                    "$.objects[3].shape.polygon[3]: lies outside the level"},
        BrokenLevel{"stroke point far away", "[2, 1]", "[50000, 1]", "$.objects[1].stroke[2]: lies outside the level"},
        BrokenLevel{"stroke too long", "[2, 1]", Repeated("[-99, 0], [99, 0]", 4), "$.objects[1].stroke: is longer than"},
        BrokenLevel{"stroke of too many points", "[2, 1]", Repeated("[2, 1]", 1000),
                    "$.objects[1].stroke: has more than 1000 points"},
        BrokenLevel{"mass next to nothing", "\"prefab\": \"flag\",",
                    "\"prefab\": \"flag\", \"body\": {\"type\": \"dynamic\", \"mass\": 1e-45},",
                    "$.objects[4].body.mass: must be from 0.001 to 10000"},
        BrokenLevel{"gravity scale huge", "\"prefab\": \"flag\",",
                    "\"prefab\": \"flag\", \"body\": {\"type\": \"dynamic\", \"gravityScale\": 1e38},",
                    "$.objects[4].body.gravityScale: must be from -100 to 100"},
        // Sizes that would make reading, checking or playing the level take for ever.
        BrokenLevel{"children nested deep", "{\"name\": \"Pole\", \"shape\": {\"circle\": 0.2}, \"collider\": \"none\"}",
                    Nested(8), "children: nested more than 8 deep"},
        BrokenLevel{"JSON nested very deep", "[2, 1]", std::string(100000, '[') + std::string(100000, ']'),
                    "[0][0]: nested more than 64 deep"},
        BrokenLevel{"too many objects", "]\n}", Many(500, "") + "]}", "the level has more than 500 objects"},
        BrokenLevel{"too many falling bodies", "]\n}", Many(51, R"(, "body": {"type": "dynamic"})") + "]}",
                    "$.objects[55].body.type: the level has more than 50 dynamic bodies"}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in a parameter's name, so "bad
      // JSON" becomes "bad_JSON"; two descriptions must still differ after this. The cast is
      // needed because isalnum is undefined for a negative char.
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace game::content
