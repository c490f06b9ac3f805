/*
 * Checks that TraceWriter turns log events and direct Write calls into one JSON object per line,
 * stamped with a time and a kind. The tests trace into a string or a file and read the lines back
 * as JSON. A writer receives Log events while it exists, so the scope it is declared in decides
 * what gets traced.
 */
#include "engine/headless/trace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// ordered_json keeps keys in the order they were written, which the checks on the first two keys
// rely on; plain json would sort them. A malformed line makes parse throw and so fails the test.
std::vector<nlohmann::ordered_json> Lines(const std::string& text) {
  std::vector<nlohmann::ordered_json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

TEST(TraceWriter, WritesEveryEventAsOneLineLedByTheRunsTimeAndKind) {
  std::ostringstream out;
  Time time;
  {
    TraceWriter writer(out, time);
    // 31/60 is 0.51666..., which the trace shows as 0.517. Game time is left at 0, so a stamp
    // taken from the wrong clock would be noticed.
    time.unscaledTime = 1.0 / 60.0 * 31;  // frame 31, with the game paused all along: its time stands
    time.time = 0.0;
    Log::Emit("pref", {{"key", "CoinsCount"}, {"value", 250}});
    Log::Info("hello");
    writer.Write("end", {{"scene", "gameScene"}});
  }
  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& line : lines) {
    EXPECT_EQ(line.begin().key(), "t");
    EXPECT_EQ(std::next(line.begin()).key(), "ev");
    EXPECT_EQ(line["t"], 0.517);  // rounded to the millisecond
  }
  EXPECT_EQ(lines[0]["ev"], "pref");
  EXPECT_EQ(lines[0]["value"], 250);
  EXPECT_EQ(lines[1]["text"], "hello");
  EXPECT_EQ(lines[2]["ev"], "end");
}

TEST(TraceWriter, EachLineIsInTheFileAsSoonAsItHappens) {
  // A run killed halfway keeps what it traced so far: nothing waits in a buffer.
  testing::TempDir dir;
  const auto path = dir.path() / "trace.jsonl";
  std::ofstream out(path);
  Time time;
  TraceWriter writer(out, time);
  Log::Info("first");
  // Reads the file while both `out` and the writer are still alive, so the flush done on closing
  // cannot hide a line that was left in the buffer.
  std::ifstream in(path);
  const std::string written(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(written.find("\"first\""), std::string::npos) << written;
}

TEST(TraceWriter, StopsListeningWhenGone) {
  std::ostringstream out;
  Time time;
  { TraceWriter writer(out, time); }
  Log::Info("after the run");
  EXPECT_EQ(out.str(), "");
}

TEST(TraceWriter, AnEventsOwnTimeOrKindFieldCannotDisplaceTheStamp) {
  std::ostringstream out;
  Time time;
  TraceWriter writer(out, time);
  // The event's own `t` and `ev` are dropped in favour of the stamp, 0.0 and "design", while `id`
  // passes through.
  writer.Write("design", {{"t", 99}, {"ev", "other"}, {"id", "Game:HomeBtnPressed"}});
  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (nlohmann::ordered_json{{"t", 0.0}, {"ev", "design"}, {"id", "Game:HomeBtnPressed"}}));
}

TEST(TraceWriter, TextThatIsNotUtf8IsWrittenNotThrown) {
  std::ostringstream out;
  Time time;
  TraceWriter writer(out, time);
  // The byte 0xff never occurs in UTF-8, and nlohmann's dump throws on it by default. Its parser
  // rejects such bytes too, so reading the line back shows that the output is valid.
  Log::Info(std::string("bad \xff byte"));
  ASSERT_EQ(Lines(out.str()).size(), 1u);
}

}  // namespace
}  // namespace engine
