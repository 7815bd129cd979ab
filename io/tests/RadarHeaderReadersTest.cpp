// The text headers of radar instruments: the shared value and frequency rules, the PulseEkko
// layouts and the message of an unreadable trace count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/PulseEkkoHeader.h"
#include "io/RadarHeaderText.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"

namespace io {
namespace {

// The readers put their results into the global file header and their warnings into the scripted
// prompter, so the tests look at both.
class RadarHeaderReadersTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.ProfileDirection = "X";
  }
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_, so it is destroyed first and never outlives the prompter it refers
  // to.
  platform::ScopedPrompter prompterGuard_{prompter_};
};

TEST_F(RadarHeaderReadersTest, LineValueAndAntennaFrequencyRules) {
  EXPECT_EQ(RadarLineValue("SAMPLES:512"), "512");
  // Blanks after the colon are skipped and the value ends at the next blank. A line without a
  // colon has no value at all.
  EXPECT_EQ(RadarLineValue("SAMPLES: 512 samples"), "512");
  EXPECT_EQ(RadarLineValue("NO COLON 512"), "");
  struct Case {
    const char* line;
    float megahertz;
  };
  // A bare 250 is taken as MHz, while a bare 2.3 is taken as GHz and gives 2300. A decimal comma
  // is accepted: 1,6GHz gives 1600. In "GX 500" the number stands behind a blank, so the whole
  // line is passed beside the value. No number gives 0.
  for (const Case c : {Case{"ANTENNAS:250", 250}, Case{"ANTENNAS:1,6GHz", 1600}, Case{"ANTENNAS:2.3", 2300},
                       Case{"ANTENNAS:500MHz shielded", 500}, Case{"ANTENNAS:GX 500", 500},
                       Case{"ANTENNAS:", 0}}) {
    SCOPED_TRACE(c.line);
    EXPECT_FLOAT_EQ(RadarAntennaFrequency(RadarLineValue(c.line), c.line), c.megahertz);
  }
}

TEST_F(RadarHeaderReadersTest, CommentPiecesStopAtTwelve) {
  int32_t index = 1;
  AddHeaderCommentLine("short", index);
  AddHeaderCommentLine("", index);
  AddHeaderCommentLine(std::string(30, 'x'), index);
  // Two of the three lines took a slot, so the index moved from 1 to 3; the empty line used none.
  EXPECT_EQ(index, 3);
  EXPECT_EQ(shell::FileHeader.CommentLines[1].View(), "short ");
  // A piece holds 20 characters: the shorter line got a closing blank, and the 30 x are cut to 20.
  EXPECT_EQ(shell::FileHeader.CommentLines[2].View(), std::string(20, 'x'));

  // In pieces of 20, 250 characters would need 13 slots. The twelve slots take 240, and the last
  // 10 characters are dropped.
  SetHeaderCommentPieces(std::string(250, 'c'));
  EXPECT_EQ(shell::FileHeader.CommentLines[12].View(), std::string(20, 'c'));
}

// The PulseEkko header lines of a line with `blankLines` between the parameters.
std::vector<std::string> PulseEkkoLines(bool blankLines, const std::string& step = "0.05") {
  const std::vector<std::string> parameters = {
      "NUMBER OF TRACES   = 120",  "NUMBER OF PTS/TRC  = 70000", "TIMEZERO AT POINT  = 10",
      "TOTAL TIME WINDOW  = 140",  "STARTING POSITION  = 2",     "FINAL POSITION     = 8",
      "STEP SIZE USED     = " + step, "POSITION UNITS     = m",  "NOMINAL FREQUENCY  = 250",
      "ANTENNA SEPARATION = 0.38", "TRACE NUMBER       = 1"};
  // Two free lines stand before the parameters, so without blank lines the trace count is at index
  // 2. With them it is at index 6, and each further parameter is two lines on.
  std::vector<std::string> lines = {"1234", "site A"};
  if (blankLines) lines.insert(lines.end(), {"", "", "", ""});
  for (const std::string& line : parameters) {
    lines.push_back(line);
    if (blankLines) lines.push_back("");
  }
  return lines;
}

TEST_F(RadarHeaderReadersTest, PulseEkkoLayoutsWithAndWithoutBlankLinesGiveTheSameValues) {
  for (const bool blankLines : {false, true}) {
    SCOPED_TRACE(blankLines);
    // Clears what the previous layout left, so the second pass cannot succeed on old values. This
    // also wipes the direction from SetUp, which is set again.
    shell::FileHeader = {};
    shell::FileHeader.ProfileDirection = "X";
    int32_t samples = 0;
    // The first option takes the start time from the time-zero point, the second the coordinates,
    // the third the trace increment.
    ReadPulseEkkoHeader(PulseEkkoLines(blankLines), samples, true, false, true);
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_EQ(h.NumberOfTraces, 120);
    EXPECT_EQ(samples, 70000);
    // The header count is capped at 65500, while `samples` returns the full 70000 of the file.
    EXPECT_EQ(h.NumberOfSamples, 65500);
    // The increment uses the full count, 140 / 70000 = 0.002, but the range uses the capped one,
    // 0.002 * 65500 = 131.
    EXPECT_FLOAT_EQ(h.TimeIncrement, 0.002F);
    EXPECT_FLOAT_EQ(h.TimeRange, 0.002F * 65500);
    // Time zero at point 10 puts the start 10 * 0.002 before it, at -0.02.
    EXPECT_NEAR(h.StartTime, -0.02, 1e-7);
    EXPECT_FLOAT_EQ(h.TraceIncrement, 0.05F);
    EXPECT_FLOAT_EQ(h.NominalFrequency, 250);
    EXPECT_FLOAT_EQ(h.SRDistance, 0.38F);
    EXPECT_EQ(h.CommentLines[2].View(), "site A ");
    // The blank lines took no comment slot, so both layouts fill the same two.
    EXPECT_TRUE(h.CommentLines[3].Empty());
  }
}

TEST_F(RadarHeaderReadersTest, PulseEkkoOptionsChooseCoordinatesOrIncrement) {
  int32_t samples = 0;
  ReadPulseEkkoHeader(PulseEkkoLines(false), samples, false, true, true);
  EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, 2);
  EXPECT_DOUBLE_EQ(shell::FileHeader.XEnd, 8);
  // Coordinates win over the increment when both options are on.
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 0);
  EXPECT_EQ(shell::FileHeader.StartTime, 0);

  ReadPulseEkkoHeader(PulseEkkoLines(false), samples, false, false, false);
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 0);
  EXPECT_TRUE(prompter_.Messages().empty());

  // A negative step along a line entered upwards is taken positive, with a warning.
  shell::FileHeader.XStart = 0;
  shell::FileHeader.XEnd = 10;
  // The start was set back to 0 because the first call had left 2 there. With 0 to 10 entered and
  // a step of -0.05, the sign is dropped.
  ReadPulseEkkoHeader(PulseEkkoLines(false, "-0.05"), samples, false, false, true);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.05F);
  EXPECT_EQ(prompter_.LastMessageText(),
            "traceincrement in Pulseekko-data < 0 but entered startcoordinate smaller endcoordinate - file will not be "
            "flipped");
}

TEST_F(RadarHeaderReadersTest, PulseEkkoUnreadableTraceCountWarnsOnlyWithAnOption) {
  std::vector<std::string> lines = PulseEkkoLines(false);
  // Index 2 is the trace count in the layout without blank lines.
  lines[2] = "NUMBER OF TRACES   = many";
  int32_t samples = 0;
  // A value other than 0, so that the reset by the failed read can be seen.
  shell::FileHeader.TraceIncrement = 3;
  ReadPulseEkkoHeader(lines, samples, false, false, false);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 0);

  // The same lines with the increment option on: now something asked for is missing, and exactly
  // one message appears.
  ReadPulseEkkoHeader(lines, samples, false, false, true);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during reading ASCII-file header - coordinates could not be read"});
}

}  // namespace
}  // namespace io
