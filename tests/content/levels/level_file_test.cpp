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
  ASSERT_EQ(level.objects.size(), 5u);
  EXPECT_EQ(level.objects[0].position, engine::Vec2(-10, 2));
  EXPECT_EQ(level.hintStroke().size(), 3u);
  EXPECT_EQ(level.objects[2].shape.kind, LevelShape::Kind::Box);
  EXPECT_EQ(level.objects[2].collider, LevelCollider::Solid) << "a shape is solid unless told otherwise";
  EXPECT_EQ(level.objects[3].collider, LevelCollider::Trigger);
  EXPECT_EQ(level.objects[4].children.at(0).collider, LevelCollider::None);
  EXPECT_EQ(level.objects[4].tag, "Win_Flag");
}

struct BrokenLevel {
  const char* what;
  const char* find;
  const char* replace;
  const char* error;  ///< what the message must say after the file name
};

class BrokenLevels : public ::testing::TestWithParam<BrokenLevel> {};

TEST_P(BrokenLevels, AreRefusedNamingTheFileAndThePath) {
  const BrokenLevel& broken = GetParam();
  std::string text = kSmallLevel;
  const auto at = text.find(broken.find);
  ASSERT_NE(at, std::string::npos) << broken.what;
  text.replace(at, std::string(broken.find).size(), broken.replace);
  LevelFileFixture fixture;
  try {
    ReadLevelFile(fixture.Write(text), LevelFileFixture::Vocabulary());
    FAIL() << broken.what << ": accepted";
  } catch (const game::ContentError& error) {
    EXPECT_THAT(error.what(), HasSubstr(fixture.path().string() + ": ")) << broken.what;
    EXPECT_THAT(error.what(), HasSubstr(broken.error)) << broken.what;
  }
}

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
        BrokenLevel{"bad layer", "\"tag\": \"Ground\"", "\"layer\": 16", "$.objects[2].layer: must be 0 to 15"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
}  // namespace game::content
