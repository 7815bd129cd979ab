// The synchronisation table of a survey video: reading its text file and the lookups between
// video time and trace number.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analysis/VideoSyncTable.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"

namespace analysis {
namespace {

class VideoSyncTableTest : public platform::testsupport::SharedStateTest {
 protected:
  // The table read for the video `video` of the test folder.
  std::vector<VideoSyncRow> Read(const std::string& video, bool& error) {
    std::vector<VideoSyncRow> rows{{1, 2, 3}};  // a table left from an earlier video
    ReadVideoSyncFile(folder_ / video, rows, error);
    return rows;
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scoped_{prompter_};
};

const std::vector<VideoSyncRow> kTenAndTwenty = {{10000, 100, 0}, {20000, 200, 0}};

TEST(VideoSyncLookupTest, VideoTimesGiveTheTracesRecordedThenAndTracesTheirTimes) {
  struct Case {
    int32_t timeMs;
    int32_t trace;
  };
  for (const Case c : {Case{15000, 150}, Case{5000, 0}, Case{10000, 100}, Case{10001, 100}, Case{25000, 200}}) {
    EXPECT_EQ(TraceAtVideoTime(kTenAndTwenty, c.timeMs), c.trace) << c.timeMs << " ms";
  }
  for (const Case c : {Case{15000, 150}, Case{20000, 250}, Case{0, 50}, Case{10000, 100}, Case{12500, 125}}) {
    EXPECT_DOUBLE_EQ(VideoTimeOfTrace(kTenAndTwenty, c.trace), c.timeMs) << "trace " << c.trace;
  }
  EXPECT_EQ(TraceAtVideoTime({}, 15000), 0);
  EXPECT_DOUBLE_EQ(VideoTimeOfTrace({}, 150), 0);
}

TEST(VideoSyncLookupTest, ARowAtTimeZeroIsNoEarlierRowOfTheTimeOfATrace) {
  const std::vector<VideoSyncRow> rows = {{0, 1, 0}, {10000, 101, 0}};
  EXPECT_DOUBLE_EQ(VideoTimeOfTrace(rows, 51), 0);
  EXPECT_EQ(TraceAtVideoTime(rows, 5000), 51);
  // A row without a trace is passed over as the later row.
  EXPECT_EQ(TraceAtVideoTime({{10000, 100, 0}, {15000, 0, 0}, {20000, 200, 0}}, 15000), 150);
}

TEST(VideoSyncLookupTest, TimesAreWrittenInHoursMinutesSecondsAndMilliseconds) {
  EXPECT_EQ(FormatVideoTime(65250000), "00:01:05.250");
  EXPECT_EQ(FormatVideoTime(3723004999), "01:02:03.004");
  EXPECT_EQ(FormatVideoTime(0), "00:00:00.000");
  EXPECT_EQ(FormatVideoTime(-1500000), "-00:00:01.500");
}

TEST_F(VideoSyncTableTest, FieldsSplitByRunsOfBlanksAndTabsAndATimeEndingInThePointReadsAsWholeSeconds) {
  folder_.Write("line7.TXT",
                "00:00:10.000 100 3 1.5 LINE7.00T\r\n"
                "\t  00:01:05.\t\t200   4\r\n"
                "\r\n"
                "   \r\n"
                "00:00:20.0004 x7 y\n"
                "01:00:00 300");
  bool error = true;
  const std::vector<VideoSyncRow> rows = Read("Line7.mp4", error);
  EXPECT_FALSE(error);
  ASSERT_EQ(rows.size(), 4U) << "empty lines add no row";
  const std::vector<std::vector<int32_t>> expected = {
      {10000, 100, 3}, {65000, 200, 4}, {20000, 0, 0}, {3600000, 300, 0}};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ((std::vector<int32_t>{rows[i].TimeMs, rows[i].TraceNumber, rows[i].RowValue}), expected[i]) << i;
  }
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(VideoSyncFileName("/a/b.c/line7.mpeg"), "/a/b.c/line7.txt");
  EXPECT_EQ(VideoSyncFileName("/a/line7.video"), "/a/line7.video.txt");
}

TEST_F(VideoSyncTableTest, AMissingFileIsReportedAndEmptiesTheTable) {
  bool error = false;
  EXPECT_TRUE(Read("line8.mp4", error).empty());
  EXPECT_TRUE(error);
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<platform::ShownMessage>{
                {platform::MessageKind::Error,
                 "video synchronization text file LINE8.TXT not found under the video file directory"}}));
}

TEST_F(VideoSyncTableTest, ATimeThatIsNoTimeEndsTheReadingWithItsConversionError) {
  struct Case {
    const char* line;
    const char* message;
  };
  for (const Case c : {Case{"0a:00:10.0 5", "'0a' is not a valid integer value"},
                       Case{"00:b0:10.0 5", "'b0' is not a valid integer value"},
                       Case{"00:00:1x 5", "'1x' is not a valid floating point value"},
                       Case{"15 5", "'' is not a valid integer value"}}) {
    prompter_.Clear();
    folder_.Write("line9.txt", std::string("00:00:01.0 1\n") + c.line + "\n00:00:30.0 30\n");
    bool error = true;
    const std::vector<VideoSyncRow> rows = Read("line9.avi", error);
    EXPECT_FALSE(error);
    ASSERT_EQ(rows.size(), 1U) << c.line;
    EXPECT_EQ(rows[0].TimeMs, 1000);
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{c.message}) << c.line;
  }
}

}  // namespace
}  // namespace analysis
