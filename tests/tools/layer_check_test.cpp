/*
 * Exercises the manifest reader, the cycle search and the include check with small manifests held
 * in strings. The include tests build a real source tree in a temporary directory, replace or add
 * the files of one case, and compare the whole list of problems, so an extra report fails a test
 * just as a missing one does. The cycle and manifest tests need no files, because neither step
 * opens a source.
 */
#include "tools/layer_check/layer_check.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace tools {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A project of three folders: low/ under mid/ under top/, and a test helper folder no target owns.
class LayerCheckTest : public ::testing::Test {
 protected:
  // dir_ is initialized before this body runs, although it is declared last, so Write already has
  // a root to work under.
  LayerCheckTest() {
    Write("low/low.h", "#pragma once\n");
    Write("low/low.cpp", "#include \"low/low.h\"\n");
    Write("mid/mid.h", "#pragma once\n#include \"low/low.h\"\n");
    Write("mid/mid.cpp", "#include \"mid/mid.h\"\n#include <vector>\n");
    // top lists only mid, so low/low.h passes through mid's own dependency, and helpers/fixture.h
    // passes because no target has a source in helpers/.
    Write("top/top.cpp", "#include \"mid/mid.h\"\n#include \"low/low.h\"\n#include \"helpers/fixture.h\"\n");
    Write("helpers/fixture.h", "#pragma once\n#include \"top/top.h\"\n");
    Write("top/top.h", "#pragma once\n");
  }

  // Truncates a file that exists, which lets a test swap one of the constructor's files. The
  // unnamed stream closes at the end of its statement, so the text is written out before the check
  // reads it.
  void Write(const std::string& file, const std::string& text) {
    const auto path = dir_.path() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  std::vector<std::string> Undeclared(const std::string& manifest) {
    std::istringstream in(manifest);
    return FindUndeclaredIncludes(ReadManifest(in), dir_.path());
  }

  static constexpr const char* kLayers =
      "low\tlibrary\tSDL2::SDL2\tlow/low.cpp\n"
      "mid\tlibrary\tlow\tmid/mid.cpp\n"
      "top\tlibrary\tmid\ttop/top.cpp\n";

  engine::testing::TempDir dir_;
};

TEST_F(LayerCheckTest, IncludesOfOwnAndDependedOnFoldersPassDirectlyOrThroughDependencies) {
  EXPECT_THAT(Undeclared(kLayers), IsEmpty());
}

TEST_F(LayerCheckTest, AnIncludeOfAFolderAboveNamesTheFileLineAndBothTargets) {
  Write("low/low.cpp", "#include \"low/low.h\"\n#include \"top/top.h\"\n");
  EXPECT_THAT(Undeclared(kLayers), ElementsAre("low/low.cpp:2: includes top/top.h of top, which low does not depend on"));
}

// mid/mid.h is in no source list; the folder scan finds it and gives it the owners of mid/.
TEST_F(LayerCheckTest, AHeaderIsHeldToTheTargetsOfItsFolder) {
  Write("mid/mid.h", "#pragma once\n#include \"top/top.h\"\n");
  EXPECT_THAT(Undeclared(kLayers), ElementsAre("mid/mid.h:2: includes top/top.h of top, which mid does not depend on"));
}

// tool.cpp is listed by mid_tool alone, which depends on top. tool.h is unlisted, so it belongs to
// both mid and mid_tool, and one owner that reaches top is enough.
TEST_F(LayerCheckTest, AFolderOwnedByTwoTargetsMaySeeWhatEitherSees) {
  Write("mid/tool.cpp", "#include \"top/top.h\"\n");
  Write("mid/tool.h", "#pragma once\n#include \"top/top.h\"\n");
  const std::string manifest = std::string(kLayers) + "mid_tool\tlibrary\ttop\tmid/tool.cpp\n";
  EXPECT_THAT(Undeclared(manifest), IsEmpty());
}

TEST_F(LayerCheckTest, AFixtureOfOneTestProgramServesAnotherButNoLibrary) {
  Write("tests/low/fixture.h", "#pragma once\n#include \"low/low.h\"\n");
  Write("tests/low/low_test.cpp", "#include \"tests/low/fixture.h\"\n");
  Write("tests/mid/mid_test.cpp", "#include \"tests/low/fixture.h\"\n");
  Write("mid/mid.cpp", "#include \"tests/low/fixture.h\"\n");
  const std::string manifest = std::string(kLayers) +
                               "low_tests\tprogram\tlow GTest::gtest\ttests/low/low_test.cpp\n"
                               "mid_tests\tprogram\tmid\ttests/mid/mid_test.cpp\n";
  EXPECT_THAT(Undeclared(manifest),
              ElementsAre("mid/mid.cpp:1: includes tests/low/fixture.h of low_tests, which mid does not depend on"));
}

// The search enters at cars, finds the way back from flow, and marks both done, so flow does not
// start a second report.
TEST(LayerCycleTest, ACycleThroughTheTargetsIsNamedOnceAndOutsideLibrariesAreIgnored) {
  std::istringstream in(
      "state\tlibrary\tSDL2::SDL2\ta.cpp\n"
      "cars\tlibrary\tstate flow\tb.cpp\n"
      "flow\tlibrary\tcars state\tc.cpp\n");
  EXPECT_THAT(FindCycles(ReadManifest(in)), ElementsAre("cars -> flow -> cars"));
  // flow reaches state both directly and through cars; a shared dependency is not a cycle.
  std::istringstream oneWay("state\tlibrary\t\ta.cpp\ncars\tlibrary\tstate\tb.cpp\nflow\tlibrary\tcars state\tc.cpp\n");
  EXPECT_THAT(FindCycles(ReadManifest(oneWay)), IsEmpty());
}

TEST(LayerManifestTest, ALineThatIsNotATargetIsNamed) {
  // The first line is valid with its empty dependency list, so the error has to come from the
  // unknown kind on the second.
  std::istringstream in("state\tlibrary\t\ta.cpp\nstate\tplugin\t\ta.cpp\n");
  try {
    ReadManifest(in);
    FAIL() << "a broken manifest was read";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "manifest line 2 is not \"name<TAB>library|program<TAB>deps<TAB>sources\"");
  }
}

}  // namespace
}  // namespace tools
