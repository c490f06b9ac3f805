/*
 * Checks that analytics events reach a file as one JSON object per line, and that none are lost
 * when the file cannot be written. Events are held in memory and written in order by a flush,
 * which the engine does at the end of a frame and the tests without an engine call by hand. A
 * failed flush keeps its lines for the next attempt.
 */
#include "engine/sdk/analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/device_time.h"
#include "tests/engine/sdk/sdk_test_support.h"

namespace engine {
namespace {

// The parser throws on a line that is not complete JSON, so half-written lines fail the test. A
// missing file gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(Analytics, EventsAreAppendedAsJsonLinesAtTheEndOfTheFrameAndTraced) {
  testing::SdkEngine sdk;
  testing::EventLog events;
  Analytics& analytics = sdk.Get<Analytics>();
  analytics.DesignEvent("Game:HomeBtnPressed");
  analytics.DesignEvent("Game:Score", 2.5f);
  analytics.ProgressionEvent(ProgressionStatus::Complete, "Game", "Level7");
  analytics.ResourceEvent(ResourceFlow::Sink, "Coins", 50.0f, "Car", "car3");
  analytics.CustomEvent("Splash:GameSceneLoad");
  EXPECT_FALSE(std::filesystem::exists(analytics.file()));  // nothing is written inside the call
  sdk.Frames(1);

  const auto lines = ReadLines(analytics.file());
  ASSERT_EQ(lines.size(), 5u);
  // Compares the whole object, so an extra field would fail too. This works because the test
  // engine's clock gives a known time.
  EXPECT_EQ(lines[0], (nlohmann::json{{"event", "design"}, {"id", "Game:HomeBtnPressed"},
                                      {"time", "2026-01-02T10:00:00Z"}}));
  EXPECT_EQ(lines[1]["value"], 2.5);
  EXPECT_EQ(lines[2]["status"], "Complete");
  EXPECT_EQ(lines[2]["parts"], (nlohmann::json{"Game", "Level7"}));
  EXPECT_EQ(lines[3]["flow"], "Sink");
  EXPECT_EQ(lines[3]["amount"], 50.0);
  EXPECT_EQ(lines[3]["itemId"], "car3");
  EXPECT_EQ(lines[4]["name"], "Splash:GameSceneLoad");

  EXPECT_EQ(events.Of("design").at(0)["id"], "Game:HomeBtnPressed");
  // The trace splits up what the file keeps together: the "parts" array of the file line becomes
  // "mode" and "level" here.
  const auto progression = events.Of("progression").at(0);
  EXPECT_EQ(progression["status"], "Complete");
  EXPECT_EQ(progression["mode"], "Game");
  EXPECT_EQ(progression["level"], "Level7");
  EXPECT_EQ(events.Of("resource").at(0)["currency"], "Coins");

  analytics.DesignEvent("Menu:PlayButtonPressed");
  sdk.Frames(1);
  EXPECT_EQ(ReadLines(analytics.file()).size(), 6u);  // appended, not rewritten
}

TEST(Analytics, LinesThatCannotBeWrittenAreKeptUntilTheyCanAndTheProblemIsLoggedOnce) {
  const testing::TempDir dir;
  const auto blocked = dir.path() / "data";
  // A regular file in the directory's place means nothing can be created beneath it. The unnamed
  // stream is closed at the end of the statement, so the text is on disk before the first flush.
  std::ofstream(blocked) << "a file where the data directory should be";
  Analytics analytics(blocked);
  LogCapture log;

  analytics.DesignEvent("First");
  analytics.Flush();
  analytics.DesignEvent("Second");
  analytics.Flush();
  // Two flushes have failed by now, but only the first is logged, so a lasting problem does not
  // fill the log.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("analytics: cannot write"));

  // With the obstacle gone the next flush creates the missing directory itself and writes both
  // events, oldest first.
  std::filesystem::remove(blocked);
  analytics.Flush();
  const auto lines = ReadLines(analytics.file());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["id"], "First");
  EXPECT_EQ(lines[1]["id"], "Second");
}

TEST(Analytics, AFifoOrADeviceInPlaceOfTheLogIsNeitherWaitedOnNorWrittenAndTheEventsAreKept) {
  const testing::TempDir dir;
  const auto file = dir.path() / "analytics.jsonl";
  // The two cases fail in different ways if opened: a FIFO without a reader blocks, while
  // /dev/full opens but refuses every write as if the disk were full.
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO nobody reads" : "a link to /dev/full");
    std::filesystem::remove(file);
    if (fifo) {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else {
      std::filesystem::create_symlink("/dev/full", file);
    }
    // A new instance for each case, so the once-only message can appear again and no event carries
    // over.
    Analytics analytics(dir.path());
    LogCapture log;
    analytics.DesignEvent("Kept");
    analytics.Flush();  // a FIFO opened for writing would block here until someone read it
    EXPECT_TRUE(log.Contains("analytics.jsonl: not a regular file; events are kept until it can")) << ::testing::PrintToString(log.lines());

    // Removes the FIFO or the link itself, not the device the link points to. The next flush then
    // finds the path free and creates a regular file.
    std::filesystem::remove(file);
    analytics.Flush();
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["id"], "Kept");
  }
}

}  // namespace
}  // namespace engine
