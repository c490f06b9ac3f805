// `inkroad play` from the outside: exit codes, error messages and the trace of the real program.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

// POSIX leaves this declaration to the program. Run hands it to the child, so a variable set with
// setenv in a test reaches the started program.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// What one run left behind. An exit code of -1 means that the program could not be started or was
// ended by a signal, so it matches none of the codes the tests expect.
struct Finished {
  int exitCode;
  std::string out;
  std::string err;
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string rather than an
// error, so comparing two files this way proves nothing unless one is known to hold something.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the built program as a child process in a folder that is made anew for each test and
// removed afterwards. Tests judge it by its exit code, its two output streams and the files it
// leaves under root_.
class PlayProgram : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart. Tests within one process
    // share the name, which works because they run in turn and the folder is emptied before each.
    root_ = fs::path(testing::TempDir()) / ("inkroad_play_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  /// Runs `program` with these arguments (no shell), standard input from `input`.
  Finished Run(const std::vector<std::string>& arguments, const std::string& input = "",
               const fs::path& program = INKROAD_PROGRAM) const {
    // Plain files stand in for pipes: Run waits for the child to end before it reads, and a child
    // filling a pipe that nobody empties would block forever.
    const fs::path in = root_ / "stdin", out = root_ / "stdout", err = root_ / "stderr";
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // child opens it.
    std::ofstream(in) << input;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
    // O_TRUNC drops the output of an earlier run in the same test, so a result holds the text of
    // its own run alone.
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here until the spawn
    // has returned. The null pointer pushed after the loop marks the end of the list for the
    // child.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns its error number directly. There is no child to wait for in that case.
    if (spawned != 0) return {-1, "", "spawn failed"};
    int status = 0;
    waitpid(child, &status, 0);
    // The exit status is only meaningful when the child exited by itself, hence the WIFEXITED
    // test. Both output files are read after waitpid, when the child has finished writing them.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
  }

  /// A short run in a fresh data directory, with the given extra arguments.
  std::vector<std::string> Play(std::vector<std::string> extra) const {
    // The data folder is the same on each call and is not emptied here, so a second run in one
    // test finds the store of the first. As --seconds is already given, a test that needs its own
    // value for it, or for --data-dir, calls Run directly.
    std::vector<std::string> arguments{"play", "--data-dir", (root_ / "data").string(), "--seconds", "1.5"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
  }

  // One JSON value per line. parse throws on a line that is not JSON, a blank one included, which
  // fails the test; the newline at the very end of the text adds no extra line.
  static std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  fs::path root_;
};

TEST_F(PlayProgram, TheSameCommandTwiceWritesTheSameTrace) {
  const fs::path script = root_ / "moves.script";
  // The steps all fall before 1.5 seconds, where the run ends, so each of them can take effect in
  // the trace.
  std::ofstream(script) << "0.5 focus lost\n0.75 focus gained\n1 pause\n1.25 resume\n";
  const fs::path trace = root_ / "trace.jsonl";
  const auto arguments = Play({"--level", "2", "--set", "CoinsCount=40", "--script", script.string(), "--trace",
                               trace.string(), "--now", "2026-01-02T10:00:00Z"});
  const Finished first = Run(arguments);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Kept in memory because the second run writes to the same path.
  const std::string firstTrace = ReadFile(trace);
  // Without this the second run would start from the progress the first one saved, and the two
  // traces could differ for that reason alone.
  fs::remove_all(root_ / "data");
  const Finished second = Run(arguments);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(ReadFile(trace), firstTrace);
  // Two missing or empty files would also compare equal, so the trace has to hold something.
  ASSERT_FALSE(firstTrace.empty());
}

TEST_F(PlayProgram, ALevelRunTracesToStandardOutputEndingWithTheStore) {
  // With "-" the trace shares standard output with whatever else the program prints there, so one
  // stray line of plain text would make JsonLines throw.
  const Finished run = Run(Play({"--level", "4", "--trace", "-"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = JsonLines(run.out);
  ASSERT_FALSE(lines.empty());
  const nlohmann::json& end = lines.back();
  EXPECT_EQ(end["ev"], "end");
  // An exact comparison works because 1.5 has an exact binary form.
  EXPECT_EQ(end["t"], 1.5);
  EXPECT_EQ(end["scene"], "gameScene");
  EXPECT_EQ(end["prefs"]["current level"], 4);
  EXPECT_EQ(end["prefs"]["PrivacyStatus"], 1);
}

TEST_F(PlayProgram, WritesAScreenshotOfTheGivenSizeAtItsTime) {
  // The test does not create the shots folder, so the program has to make it before it can write
  // the picture.
  const fs::path shot = root_ / "shots" / "splash.png";
  const Finished run = Run(Play({"--size", "108x222", "--screenshot", "0.5:" + shot.string()}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string png = ReadFile(shot);
  // A PNG starts with 8 signature bytes, then the length and type of the first chunk in 4 bytes
  // each, then width and height in 4 bytes each: 8 + 8 + 8 = 24.
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The casts matter where char is signed: the width's and height's bytes would otherwise be
  // sign-extended, and 222 (0xDE) would come out as -34.
  const auto BigEndian = [&png](std::size_t at) {
    return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 | (unsigned char)png[at + 2] << 8 |
           (unsigned char)png[at + 3];
  };
  EXPECT_EQ(BigEndian(16), 108);  // the header's width and height
  EXPECT_EQ(BigEndian(20), 222);
}

TEST_F(PlayProgram, TellsItsVersionAndInItsHelpTheCommandsAndTheKeys) {
  const Finished version = Run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(version.out.rfind("inkroad ", 0), 0u) << version.out;
  const Finished help = Run({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  for (const char* listed : {"play", "verify-levels", "--content", "Esc", "Enter, Space", "F11"}) {
    EXPECT_NE(help.out.find(listed), std::string::npos) << listed << " missing from:\n" << help.out;
  }
}

TEST_F(PlayProgram, AMovedProgramPlaysWithTheContentBesideItAndSaysWhereItLookedWithout) {
  const fs::path alone = root_ / "alone", withContent = root_ / "with_content";
  for (const fs::path& dir : {alone, withContent}) {
    fs::create_directories(dir);
    fs::copy_file(INKROAD_PROGRAM, dir / "inkroad");
  }
  // The link's target is made absolute because a relative one would be looked up from the folder
  // holding the link, not from the working directory.
  fs::create_directory_symlink(fs::canonical(fs::path(INKROAD_PROGRAM).parent_path() / "content"), withContent / "content");
  const Finished played = Run(Play({"--level", "1"}), "", withContent / "inkroad");
  EXPECT_EQ(played.exitCode, 0) << played.err;
  const Finished lost = Run(Play({"--level", "1"}), "", alone / "inkroad");
  EXPECT_EQ(lost.exitCode, 1);
  EXPECT_NE(lost.err.find((alone / "content").string()), std::string::npos) << lost.err;
  EXPECT_NE(lost.err.find("--content"), std::string::npos) << lost.err;
  // The same lone copy that failed above now succeeds, so the content folder was all it lacked.
  const Finished pointed = Run(Play({"--level", "1", "--content", (withContent / "content").string()}), "", alone / "inkroad");
  EXPECT_EQ(pointed.exitCode, 0) << pointed.err;
}

// Two different codes: a path that does not exist is a bad argument (2), while an existing folder
// without config/ is unusable content (3).
TEST_F(PlayProgram, AContentFolderThatCannotBeUsedIsRefusedByName) {
  fs::create_directories(root_ / "empty");
  const Finished missing = Run(Play({"--content", (root_ / "nowhere").string()}));
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("nowhere"), std::string::npos) << missing.err;
  const Finished empty = Run(Play({"--content", (root_ / "empty").string()}));
  EXPECT_EQ(empty.exitCode, 3);
  EXPECT_NE(empty.err.find((root_ / "empty").string() + ": not the game's content: it has no config/ folder"),
            std::string::npos)
      << empty.err;
}

TEST_F(PlayProgram, ABadSavedValueLosesOnlyItselfAndTheFileAsItWasIsKept) {
  // A normal run creates the store with valid rows, which are then spoiled behind the program's
  // back.
  ASSERT_EQ(Run(Play({"--level", "2", "--set", "CoinsCount=300", "--set", "KeyCount=2"})).exitCode, 0);
  const fs::path store = root_ / "data" / "prefs.sqlite";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  // A wrong type, and a number the game never keeps there.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 'abc' WHERE key = 'CoinsCount';"
                             "UPDATE prefs SET value = 500 WHERE key = 'KeyCount';", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // No --level here: the level 2 expected below can only come from the saved store.
  const Finished run = Run(Play({"--trace", "-"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Copied by value, since the vector it is taken from is gone at the end of this statement.
  const nlohmann::json prefs = JsonLines(run.out).back()["prefs"];
  EXPECT_EQ(prefs["current level"], 2) << "the level played to stays";
  EXPECT_EQ(prefs["PrivacyStatus"], 1);
  // The bad rows are dropped rather than replaced by a default, so their keys are absent from the
  // final prefs.
  EXPECT_FALSE(prefs.contains("CoinsCount"));
  EXPECT_FALSE(prefs.contains("KeyCount"));
  std::string logged;
  for (const nlohmann::json& line : JsonLines(run.out)) {
    if (line["ev"] == "log") logged += line["text"].get<std::string>() + "\n";
  }
  EXPECT_NE(logged.find("\"CoinsCount\" is an int row holding the text \"abc\""), std::string::npos) << logged;
  EXPECT_NE(logged.find("\"KeyCount\" holds 500, but the game keeps only values from 0 to 3"), std::string::npos);
  EXPECT_TRUE(fs::exists(root_ / "data" / "prefs.sqlite.damaged-1"));
}

TEST_F(PlayProgram, AnOutputFileThatIsOneOfTheGamesOwnOrTheScriptIsRefusedAndKept) {
  ASSERT_EQ(Run(Play({"--level", "2", "--set", "CoinsCount=300"})).exitCode, 0);
  const fs::path data = root_ / "data";
  const std::string saved = ReadFile(data / "prefs.sqlite");
  fs::create_directories(root_ / "elsewhere");
  fs::create_symlink(data / "prefs.sqlite", root_ / "elsewhere" / "link");
  // The same folder is reached directly, through ".." and through a symbolic link, so comparing
  // the paths as text would not be enough to refuse them all.
  const struct {
    const char* option;
    std::string value;
  } outputs[] = {
      {"--trace", (data / "prefs.sqlite").string()},
      {"--trace", (root_ / "elsewhere" / ".." / "data" / "analytics.jsonl").string()},
      {"--trace", (root_ / "elsewhere" / "link").string()},
      {"--screenshot", "0.5:" + (data / "prefs.sqlite").string()},
      {"--screenshot", "0.5:" + (data / "prefs.sqlite.damaged-1").string()},
  };
  for (const auto& output : outputs) {
    const Finished run = Run(Play({output.option, output.value}));
    EXPECT_EQ(run.exitCode, 2) << output.value;
    EXPECT_NE(run.err.find(std::string(output.option) + ": '"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("in the data folder; writing it would destroy what it keeps"), std::string::npos) << run.err;
  }
  EXPECT_EQ(ReadFile(data / "prefs.sqlite"), saved);
  const fs::path script = root_ / "script.txt";
  std::ofstream(script) << "0.5 buttons\n";
  for (const std::string& output : {script.string(), "0.5:" + script.string()}) {
    // The time prefix marks the value meant for --screenshot; the bare path goes to --trace.
    const bool shot = output.starts_with("0.5:");
    const Finished run = Run(Play({"--script", script.string(), shot ? "--screenshot" : "--trace", output}));
    EXPECT_EQ(run.exitCode, 2) << output;
    EXPECT_NE(run.err.find("is the --script file; writing it would destroy the script"), std::string::npos) << run.err;
  }
  EXPECT_EQ(ReadFile(script), "0.5 buttons\n");
  const fs::path trace = data / "trace.jsonl";  // a file of its own beside them is fine
  EXPECT_EQ(Run(Play({"--trace", trace.string()})).exitCode, 0);
  EXPECT_TRUE(fs::exists(trace));
}

TEST_F(PlayProgram, AnEmptyNumberIsRefusedRatherThanReadAsZero) {
  for (const char* option : {"--seconds", "--seed", "--level"}) {
    // Play is not used because it already passes --seconds, and giving that a second time is an
    // error of its own that would hide the one tested here.
    const Finished run = Run({"play", "--data-dir", (root_ / "data").string(), option, ""});
    EXPECT_EQ(run.exitCode, 2) << option;
    EXPECT_NE(run.err.find(option), std::string::npos) << run.err;
  }
}

TEST_F(PlayProgram, AMalformedScriptExitsWithCode2NamingTheLine) {
  // The second line has one coordinate where a position takes two.
  const Finished run = Run(Play({"--script", "-", "--trace", "-"}), "0.5 down 1 1\n0.6 move 2\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("standard input line 2"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("0.6 move 2"), std::string::npos) << run.err;
  // The trace was to go to standard output, so its emptiness shows that the script is refused
  // before any event is traced.
  EXPECT_EQ(run.out, "");
}

TEST_F(PlayProgram, AnEmptyDataDirIsRefusedRatherThanMeaningThePlayersOwn) {
  const fs::path home = root_ / "home";
  // Points the default data location into the test's folder: a program that wrongly fell back to
  // it would be caught by the last check and would not touch the real one.
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  const Finished run = Run({"play", "--data-dir", "", "--seconds", "0.1"});
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(home / "inkroad"));
}

TEST_F(PlayProgram, TheHelpGivesBadContentItsOwnExitCode) {
  const Finished run = Run({"play", "--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.out.find("3 the game's content (a level, the configuration) cannot be used"), std::string::npos)
      << run.out;
}

TEST_F(PlayProgram, ADataFolderThatIsAFileIsRefusedAndLeftAlone) {
  const fs::path file = root_ / "progress";
  std::ofstream(file) << "mine";
  const Finished run = Run({"play", "--data-dir", file.string(), "--seconds", "0.5"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("is a file, not a folder"), std::string::npos) << run.err;
  EXPECT_EQ(ReadFile(file), "mine");
}

struct BadCommand {
  std::vector<std::string> arguments;
  const char* named;  ///< the error names this
};
void PrintTo(const BadCommand& c, std::ostream* os) { *os << testing::PrintToString(c.arguments); }

// The parameter comes through WithParamInterface because PlayProgram already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class PlayProgramBadCommand : public PlayProgram, public testing::WithParamInterface<BadCommand> {};

TEST_P(PlayProgramBadCommand, ExitsWithCode2NamingWhatIsWrong) {
  const Finished run = Run(Play(GetParam().arguments));
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find(GetParam().named), std::string::npos) << run.err;
  // A refused command must stop before it creates the data folder.
  EXPECT_FALSE(fs::exists(root_ / "data"));
}

// The large numbers test different limits: 9999999999 is too big for 32 bits, 99999999999999999999
// for 64 bits as well, and 2147483647 fits an int but exceeds the game's own maximum. The row with
// -1 is refused for repeating the --seconds that Play already passes.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, PlayProgramBadCommand,
    testing::Values(BadCommand{{"--bogus"}, "--bogus"}, BadCommand{{"--seed", "abc"}, "abc"},
                    BadCommand{{"--level", "two"}, "two"}, BadCommand{{"--seconds"}, "--seconds"},
                    BadCommand{{"--set", "novalue"}, "'novalue'"},
                    BadCommand{{"--set", "CoinsCount=9999999999"}, "CoinsCount=9999999999"},
                    BadCommand{{"--set", "current level=abc"}, "the game keeps an integer under \"current level\""},
                    BadCommand{{"--set", "CoinsCount=1.5"}, "the game keeps an integer under \"CoinsCount\", not a float"},
                    BadCommand{{"--set", "LastFilledAmount=full"}, "keeps a float"},
                    BadCommand{{"--set", "KeyCount=3."}, "--set KeyCount=3.: the game keeps an integer"},
                    BadCommand{{"--set", "CoinsCount=99999999999999999999"}, "an integer the store can hold"},
                    BadCommand{{"--set", "CoinsCount=-5"}, "only values of 0 or more under \"CoinsCount\""},
                    BadCommand{{"--set", "current level=-3"}, "only values from 1 to 1000000000 under \"current level\""},
                    BadCommand{{"--set", "KeyCount=4"}, "only values from 0 to 3 under \"KeyCount\""},
                    BadCommand{{"--set", "LevelNumber=2147483647"}, "only values from 1 to 1000000000 under"},
                    BadCommand{{"--seconds", "-1"}, "--seconds is given 2 times; it takes one value"},
                    BadCommand{{"--size", "tall"}, "'tall'"}, BadCommand{{"--screenshot", "shot.png"}, "'shot.png'"},
                    BadCommand{{"--scene", "Nowhere"}, "Nowhere"}, BadCommand{{"--now", "yesterday"}, "--now"}));

}  // namespace
