/*
 * Exercises the script parser from the outside: text goes in through Parse or ParseFile, and the
 * tests look at the list of timed actions that comes back or at the ScriptError thrown instead.
 * Two tables of single lines, accepted and rejected, drive the parameterised tests. Separate tests
 * cover what one line cannot show: line numbers, order, size limits, streams and pipes. Error
 * tests look for fragments of the message, so the wording around those fragments is free to
 * change.
 */
#include "engine/headless/script.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>


namespace engine::script {
namespace {

struct GoodLine {
  const char* text;
  double time;
  Action action;
};
// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it a plain struct shows up as raw bytes in test lists and failures.
void PrintTo(const GoodLine& c, std::ostream* os) { *os << c.text; }

class ScriptGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(ScriptGoodLine, ReadsTheTimeAndAction) {
  const GoodLine& good = GetParam();
  const auto actions = Parse(good.text, "test.script");
  // An ASSERT, because the checks below index actions[0], which is undefined behaviour on an empty
  // vector.
  ASSERT_EQ(actions.size(), 1u) << good.text;
  EXPECT_DOUBLE_EQ(actions[0].time, good.time);
  EXPECT_EQ(actions[0].action, good.action) << good.text;
  EXPECT_EQ(actions[0].line, 1);
}

// The rows also fix the edges of the grammar. A remote value may be empty, and the first '=' alone
// splits key from value, so `url=a=b` gives the key `url` and the value `a=b`. The last two rows
// show that leading spaces, a tab between the words, a trailing # comment and a carriage return do
// not disturb the action.
INSTANTIATE_TEST_SUITE_P(
    EveryAction, ScriptGoodLine,
    testing::Values(GoodLine{"0.5 down 3 -2", 0.5, PointerDown{{3.0f, -2.0f}}},
                    GoodLine{"1 move 4.25 -0.5", 1.0, PointerMove{{4.25f, -0.5f}}},
                    GoodLine{"2 up", 2.0, PointerUp{}},
                    GoodLine{"2 tap HintButton", 2.0, Tap{"HintButton"}},
                    GoodLine{"0 buttons", 0.0, ListButtons{}},
                    GoodLine{"3 key Escape", 3.0, Key{"Escape"}},
                    GoodLine{"4 focus lost", 4.0, Focus{false}},
                    GoodLine{"4 focus gained", 4.0, Focus{true}},
                    GoodLine{"4 pause", 4.0, AppPause{true}},
                    GoodLine{"4.5 resume", 4.5, AppPause{false}},
                    GoodLine{"5 clock +3600", 5.0, ClockAdvance{3600.0}},
                    GoodLine{"5 clock +0.5", 5.0, ClockAdvance{0.5}},
                    GoodLine{"5 remote stkmn=0", 5.0, Remote{"stkmn", "0"}},
                    GoodLine{"5 remote enableAds=", 5.0, Remote{"enableAds", ""}},
                    GoodLine{"5 remote url=a=b", 5.0, Remote{"url", "a=b"}},
                    GoodLine{"6 ads primary=nofill,secondary=fill", 6.0, Ads{"primary=nofill,secondary=fill"}},
                    GoodLine{"  7\tup   # let go", 7.0, PointerUp{}},
                    GoodLine{"8 up\r", 8.0, PointerUp{}}));

struct BadLine {
  const char* text;
  const char* problem;  ///< a part of the message that says what is wrong
};
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.text; }

class ScriptBadLine : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLine, IsAnErrorNamingTheLineAndWhatIsWrong) {
  const BadLine& bad = GetParam();
  // The bad line comes after a comment and a blank line, which count as lines too.
  const std::string script = "# warm up\n\n0.1 up\n" + std::string(bad.text) + "\n1 up\n";
  try {
    Parse(script, "moves.script");
    // FAIL records a failure and returns from the test; it does not throw, so the handler below
    // sees nothing but what Parse threw.
    FAIL() << "accepted: " << bad.text;
  } catch (const ScriptError& error) {
    const std::string message = error.what();
    EXPECT_EQ(error.line(), 4);
    EXPECT_NE(message.find("moves.script line 4"), std::string::npos) << message;
    EXPECT_NE(message.find(bad.text), std::string::npos) << message;
    EXPECT_NE(message.find(bad.problem), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, ScriptBadLine,
    testing::Values(BadLine{"soon up", "time"}, BadLine{"-1 up", "time"}, BadLine{"nan up", "time"},
                    BadLine{"2", "action is missing"}, BadLine{"2 jump", "unknown action 'jump'"},
                    BadLine{"2 DOWN 1 2", "unknown action 'DOWN'"}, BadLine{"2 down 1", "world position"},
                    BadLine{"2 down 1 two", "world position"}, BadLine{"2 move 1 2 3", "world position"},
                    BadLine{"2 up now", "no arguments"}, BadLine{"2 buttons all", "no arguments"},
                    BadLine{"2 tap", "button name"}, BadLine{"2 tap Next Button", "button name"},
                    BadLine{"2 key", "key name"}, BadLine{"2 key Banana", "not 'Banana'"},
                    BadLine{"0.05 up", "earlier than line 3's 0.1 s"}, BadLine{"2 focus away", "'lost' or 'gained'"},
                    BadLine{"2 pause 3", "no arguments"}, BadLine{"2 clock 3600", "+SECONDS"},
                    BadLine{"2 clock +soon", "+SECONDS"}, BadLine{"2 clock +-5", "+SECONDS"},
                    BadLine{"2 remote stkmn", "KEY=VALUE"}, BadLine{"2 remote =1", "KEY=VALUE"},
                    BadLine{"2 ads", "MODES"}, BadLine{"1e18 down 1 2", "from 0 to 1000000:"},
                    BadLine{"2 down 1e39 2", "within 1000000 either way"}, BadLine{"2 clock +1e300", "+SECONDS"}));

TEST(Script, IgnoresCommentsAndBlankLinesAndKeepsLineNumbers) {
  const auto actions = Parse("# a whole-line comment\n\n   \n1 up # released\n  # indented comment\n2 buttons\n",
                             "test.script");
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[0].line, 4);
  EXPECT_EQ(actions[1].line, 6);
}

TEST(Script, KeepsFileOrderAtTheSameTime) {
  const auto actions = Parse("0.5 buttons\n1 down 0 0\n1 move 1 1\n1 move 2 2\n2 up\n", "test.script");
  std::vector<int> lines;
  for (const auto& timed : actions) lines.push_back(timed.line);
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Script, AnEmptyScriptHasNoActions) {
  EXPECT_TRUE(Parse("", "test.script").empty());
  EXPECT_TRUE(Parse("\n# nothing\n", "test.script").empty());
}

TEST(Script, ReadsAStreamAndNamesStandardInputInErrors) {
  std::istringstream in("1 up\n1 fly\n");
  try {
    Parse(in, "-");
    FAIL() << "accepted an unknown action";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("standard input line 2"), std::string::npos) << error.what();
  }
}

TEST(Script, RefusesAnOverlongLineAndAStreamThatDoesNotEnd) {
  // `1 tap ` adds six characters to kLongestLine, so the line is over the limit while still having
  // the form of a proper tap; its length is the reason to refuse it.
  const std::string longLine = "1 tap " + std::string(kLongestLine, 'B') + "\n";
  EXPECT_THROW(Parse("0 up\n" + longLine, "long.script"), ScriptError);
  // Parses again to look at the message. No FAIL is needed here, because the EXPECT_THROW above
  // already reports a parse that succeeds.
  try {
    Parse("0 up\n" + longLine, "long.script");
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("long.script line 2: longer than"), std::string::npos) << error.what();
  }
  // Newlines alone make a script of blank lines, so neither a bad action nor an overlong line can
  // raise the error first; one character past kLargestScript does it. The message carries no line
  // number, since the whole input is at fault.
  std::istringstream endless(std::string(kLargestScript + 1, '\n'));
  try {
    Parse(endless, "-");
    FAIL() << "read a script larger than the limit";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("standard input: larger than"), std::string::npos) << error.what();
  }
}

/// A pipe in `dir` that `text` is written into by another thread, as a shell's `<(printf ...)` is.
class WrittenPipe {
 public:
  // Opening a FIFO for writing blocks until a reader opens it, so the writing needs its own
  // thread; done here, it would hang before the test could start reading.
  WrittenPipe(const std::filesystem::path& dir, std::string text) : path_(dir / "script.fifo") {
    // mkfifo also fails when the path already exists, so a second pipe in the same directory needs
    // the first one removed.
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
    // The text is moved into the lambda because the thread may outlive the constructor's
    // parameter. The path is read through `this`, so the object has to stay where it is until the
    // join.
    writer_ = std::thread([this, text = std::move(text)] { std::ofstream(path_) << text; });
  }
  // Joins while path_ still exists, and because destroying a joinable std::thread terminates the
  // program. If nobody opens the pipe for reading, the writer stays blocked and this never
  // returns.
  ~WrittenPipe() { writer_.join(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::thread writer_;
};

TEST(Script, ReadsAPipeAsAFileUpToTheSameSize) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir = std::filesystem::path(::testing::TempDir()) / ("script_pipe_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  {
    // The inner scope ends the pipe, and with it the writer thread, before the FIFO is removed
    // from the directory.
    const WrittenPipe pipe(dir, "0.5 down 1 2\n1 up\n");
    EXPECT_EQ(ParseFile(pipe.path().string()).size(), 2u);
  }
  std::filesystem::remove(dir / "script.fifo");
  {
    const WrittenPipe endless(dir, std::string(kLargestScript + 1, '\n'));
    // The inner try checks the message and rethrows for EXPECT_THROW, so one read serves both
    // checks. The writer supplies its text once, so a second ParseFile on the same pipe would have
    // no writer to wait for.
    EXPECT_THROW(
        try { ParseFile(endless.path().string()); } catch (const ScriptError& error) {
          EXPECT_NE(std::string(error.what()).find("larger than"), std::string::npos) << error.what();
          throw;
        },
        ScriptError);
  }
  std::filesystem::remove_all(dir);
}

TEST(Script, AdsModesAreCheckedByTheGivenCheck) {
  // The check is handed the text after `ads `, here `primary=fill` or `primary=maybe`. What it
  // returns for a refused mode has to turn up in the ScriptError message.
  const AdsModesCheck check = [](std::string_view modes) -> std::string {
    return modes == "primary=fill" ? "" : "'" + std::string(modes) + "' is not a mode";
  };
  EXPECT_EQ(Parse("1 ads primary=fill", "s", check).size(), 1u);
  try {
    Parse("1 ads primary=maybe", "s", check);
    FAIL() << "accepted a bad ads mode";
  } catch (const ScriptError& error) {
    EXPECT_NE(std::string(error.what()).find("'primary=maybe' is not a mode"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace engine::script
