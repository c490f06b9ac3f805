/*
 * Checks that SpawnProcess starts a program with its arguments passed on untouched, and that a
 * program it cannot start gives an empty result and a log line. ArgumentRecorder writes a small
 * script to launch, and the test reads back what the script received.
 */
#include "engine/platform/url_opener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A stand-in for xdg-open that writes how many arguments it got and each one on its own line.
class ArgumentRecorder {
 public:
  ArgumentRecorder() {
    // The process id and test name keep runs side by side out of each other's folders.
    dir_ = fs::temp_directory_path() / ("inkroad-url-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    script_ = dir_ / "fake-open";
    // printf repeats its format for each argument, giving the count and then one argument a line.
    // The temporary stream closes with the statement, so the script is complete before it runs.
    std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir_ / "args").string() << "\"\n";
    fs::permissions(script_, fs::perms::owner_all);
  }
  ~ArgumentRecorder() { fs::remove_all(dir_); }

  const fs::path& script() const { return script_; }
  std::string Recorded() const {
    std::ostringstream text;
    text << std::ifstream(dir_ / "args").rdbuf();
    return text.str();
  }

 private:
  fs::path dir_;
  fs::path script_;
};

TEST(SpawnProcess, PassesTheAddressAsOneArgumentWithoutAShell) {
  const ArgumentRecorder recorder;
  // A shell would split or act on the space, quotes, semicolon, ampersand and $( ).
  const std::string url = "https://example.com/a b?q=\"x\";touch /tmp/pwned&y=$(id)";
  const auto child = SpawnProcess(recorder.script(), {url});
  ASSERT_TRUE(child.has_value());
  int status = 0;
  // The record is complete only once the child has ended.
  ASSERT_EQ(waitpid(*child, &status, 0), *child);
  EXPECT_EQ(recorder.Recorded(), "1\n" + url + "\n");
}

TEST(SpawnProcess, AMissingProgramIsLoggedNotThrown) {
  LogCapture log;
  EXPECT_FALSE(SpawnProcess("inkroad-no-such-program", {"https://example.com"}).has_value());
  EXPECT_TRUE(log.Contains("cannot start inkroad-no-such-program"));
}

}  // namespace
}  // namespace engine
