/*
 * Checks which content folder FindContentDir picks by building a real directory tree for each row
 * of a table and comparing the answer with the row's expected folder.
 */
#include "app/content_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

/// A prefix with bin/ and, as asked, content beside the program and the installed content.
struct Layout {
  // Has to stay the first member: the paths below are initialised from it, in order of
  // declaration.
  engine::testing::TempDir root;
  fs::path bin = root.path() / "bin";
  fs::path beside = bin / "content";
  fs::path installed = root.path() / "share" / "inkroad" / "content";

  Layout(bool withBeside, bool withInstalled) {
    fs::create_directories(bin);
    // Creating config creates its parents as well, so beside exists only when asked for.
    if (withBeside) fs::create_directories(beside / "config");
    if (withInstalled) fs::create_directories(installed / "config");
  }
};

TEST(FindContentDir, TakesTheRequestedFolderThenTheOneBesideTheProgramThenTheInstalledOne) {
  struct Case {
    const char* name;
    bool beside;
    bool installed;
    bool requested;
    const char* found;  ///< "beside", "installed", "requested" or "" for none
  };
  for (const Case& c : {Case{"beside only", true, false, false, "beside"},
                        Case{"both: beside wins", true, true, false, "beside"},
                        Case{"installed only", false, true, false, "installed"},
                        Case{"none", false, false, false, ""},
                        Case{"--content wins over both", true, true, true, "requested"}}) {
    const Layout layout(c.beside, c.installed);
    // The folder "mine" is never created, so the last row expects a requested path back although
    // nothing is there; an empty path means no request.
    const fs::path requested = c.requested ? layout.root.path() / "mine" : fs::path();
    const auto found = FindContentDir(requested, layout.bin);
    const std::string expected = c.found;
    if (expected.empty()) {
      EXPECT_EQ(found, std::nullopt) << c.name;
      continue;
    }
    // Stops the whole test on a missing result, because the comparison below dereferences found.
    ASSERT_TRUE(found) << c.name;
    const fs::path want = expected == "beside" ? layout.beside : expected == "installed" ? layout.installed : requested;
    // Both sides are normalised so that a symlink in the temporary path makes no difference; the
    // weak form also accepts "mine", which does not exist.
    EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(want)) << c.name;
  }
}

}  // namespace
}  // namespace app
