// The text headers of radar instruments: the shared value and frequency rules, the PulseEkko
// layouts and the message of an unreadable trace count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headers/ImpulseRadarHeader.h"
#include "headers/IoState.h"
#include "headers/MalaRadHeader.h"
#include "headers/PulseEkkoHeader.h"
#include "headers/RadarHeaderText.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"

namespace io {
namespace {

// The tests pass hand-made header lines to the radar readers and check the values in
// shell::FileHeader, the counts returned through reference arguments and the messages shown.
// Options passed to a reader decide whether the coordinates or the trace increment are taken. The
// line builders below place each value on the line where the reader looks for it, so inserting or
// removing a line changes what is read. The scripted prompter collects messages, which lets a test
// demand that none appeared.
class RadarHeaderReadersTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.ProfileDirection = "X";
  }
  platform::ScriptedPrompter prompter_;
  // The guard refers to prompter_, so the prompter has to be declared first and outlive it.
  platform::ScopedPrompter prompterGuard_{prompter_};
};

TEST_F(RadarHeaderReadersTest, LineValueAndAntennaFrequencyRules) {
  EXPECT_EQ(RadarLineValue("SAMPLES:512"), "512");
  // The value ends at the first blank after it, and a line without a colon has no value at all.
  EXPECT_EQ(RadarLineValue("SAMPLES: 512 samples"), "512");
  EXPECT_EQ(RadarLineValue("NO COLON 512"), "");
  struct Case {
    const char* line;
    float megahertz;
  };
  // A decimal comma counts as a point, and 2.3 is taken as gigahertz even without a unit, giving
  // 2300.
  for (const Case c : {Case{"ANTENNAS:250", 250}, Case{"ANTENNAS:1,6GHz", 1600}, Case{"ANTENNAS:2.3", 2300},
                       Case{"ANTENNAS:500MHz shielded", 500}, Case{"ANTENNAS:GX 500", 500},
                       Case{"ANTENNAS:", 0}}) {
    SCOPED_TRACE(c.line);
    // The whole line goes in beside the value because the value may lack the number: for "GX 500"
    // it is just "GX", and the 500 has to come from the line.
    EXPECT_FLOAT_EQ(RadarAntennaFrequency(RadarLineValue(c.line), c.line), c.megahertz);
  }
}

TEST_F(RadarHeaderReadersTest, CommentPiecesStopAtTwelve) {
  int32_t index = 1;
  AddHeaderCommentLine("short", index);
  // An empty text takes no comment line, so the index moves only from 1 to 3 over the three calls.
  // The 30 characters fill one line of 20 and the rest is dropped.
  AddHeaderCommentLine("", index);
  AddHeaderCommentLine(std::string(30, 'x'), index);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(shell::FileHeader.CommentLines[1].View(), "short ");
  EXPECT_EQ(shell::FileHeader.CommentLines[2].View(), std::string(20, 'x'));

  // Twelve pieces of 20 hold 240 characters; the last 10 of the 250 have no place.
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
  std::vector<std::string> lines = {"1234", "site A"};
  // The trace count stands at index 2 in the dense layout and at index 6 in the one with blank
  // lines.
  if (blankLines) lines.insert(lines.end(), {"", "", "", ""});
  for (const std::string& line : parameters) {
    lines.push_back(line);
    if (blankLines) lines.push_back("");
  }
  return lines;
}

TEST_F(RadarHeaderReadersTest, PulseEkkoLayoutsWithAndWithoutBlankLinesGiveTheSameValues) {
  // A count line at the top is a comment line; the count is then the whole next line.
  std::vector<std::string> countFirst = PulseEkkoLines(true);
  // Eight lines go: two heading lines, four blanks, the count line and the blank after it. The
  // samples line is then first, and the three inserted lines come before it.
  countFirst.erase(countFirst.begin(), countFirst.begin() + 8);  // up to the samples line
  countFirst.insert(countFirst.begin(), {"NUMBER OF TRACES   =", "120", ""});
  for (const std::vector<std::string>& lines : {PulseEkkoLines(false), PulseEkkoLines(true), countFirst}) {
    SCOPED_TRACE(lines[0]);
    // The header is emptied for each layout so that values from the previous one can't satisfy the
    // checks. This also clears the profile direction, which is set again.
    shell::FileHeader = {};
    shell::FileHeader.ProfileDirection = "X";
    int32_t samples = 0;
    ReadPulseEkkoHeader(lines, samples, true, false, true);
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_EQ(h.NumberOfTraces, 120);
    EXPECT_EQ(samples, 70000);
    EXPECT_EQ(h.NumberOfSamples, 65500);
    // The increment uses the full count, 140 / 70000 = 0.002, and not the limited 65500. The range
    // then covers only the samples kept, 0.002 * 65500 = 131.
    EXPECT_FLOAT_EQ(h.TimeIncrement, 0.002F);
    EXPECT_FLOAT_EQ(h.TimeRange, 0.002F * 65500);
    // Time zero at point 10 gives -10 * 0.002 = -0.02. The comparison allows a small difference
    // because the increment is a rounded float.
    EXPECT_NEAR(h.StartTime, -0.02, 1e-7);
    EXPECT_FLOAT_EQ(h.TraceIncrement, 0.05F);
    EXPECT_FLOAT_EQ(h.NominalFrequency, 250);
    EXPECT_FLOAT_EQ(h.SRDistance, 0.38F);
    EXPECT_FALSE(h.CommentLines[1].Empty());
    EXPECT_TRUE(h.CommentLines[3].Empty());
  }
}

TEST_F(RadarHeaderReadersTest, PulseEkkoOptionsChooseCoordinatesOrIncrement) {
  int32_t samples = 0;
  // Coordinates and increment are both asked for here. The coordinates win and the increment stays
  // 0, although the header gives a step of 0.05.
  ReadPulseEkkoHeader(PulseEkkoLines(false), samples, false, true, true);
  EXPECT_DOUBLE_EQ(shell::FileHeader.XStart, 2);
  EXPECT_DOUBLE_EQ(shell::FileHeader.XEnd, 8);
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 0);
  EXPECT_EQ(shell::FileHeader.StartTime, 0);

  ReadPulseEkkoHeader(PulseEkkoLines(false), samples, false, false, false);
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 0);
  EXPECT_TRUE(prompter_.Messages().empty());

  // A negative step along a line entered upwards is taken positive, with a warning.
  shell::FileHeader.XStart = 0;
  shell::FileHeader.XEnd = 10;
  ReadPulseEkkoHeader(PulseEkkoLines(false, "-0.05"), samples, false, false, true);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.05F);
  EXPECT_EQ(prompter_.LastMessageText(),
            "traceincrement in Pulseekko-data < 0 but entered startcoordinate smaller endcoordinate - file will not be "
            "flipped");
}

TEST_F(RadarHeaderReadersTest, PulseEkkoUnreadableTraceCountWarnsOnlyWithAnOption) {
  std::vector<std::string> lines = PulseEkkoLines(false);
  // In the layout without blank lines, index 2 is the trace count.
  lines[2] = "NUMBER OF TRACES   = many";
  int32_t samples = 0;
  // The preset 3 shows that the reader clears the increment even if the count can't be read and no
  // option is set.
  shell::FileHeader.TraceIncrement = 3;
  ReadPulseEkkoHeader(lines, samples, false, false, false);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 0);

  ReadPulseEkkoHeader(lines, samples, false, false, true);
  // Comparing the whole list also proves that the message appears once and that the first call
  // added none.
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during reading ASCII-file header - coordinates could not be read"});
}

// A colon-layout .RAD header of `samples` samples with `extra` lines after line 26.
std::vector<std::string> RadLines(const std::string& samples, const std::string& comment,
                                  std::vector<std::string> extra = {}) {
  // A line's place counts as well as its text, and index n is line n + 1. The filler value 9 would
  // show up in a result if a wrong line were read.
  std::vector<std::string> lines(26, "UNUSED: 9");
  lines[0] = "SAMPLES:" + samples;
  lines[1] = "FREQUENCY:1000";
  lines[10] = "DISTANCE INTERVAL: 0.5";
  lines[14] = "ANTENNAS:1,6GHz";
  lines[17] = "COMMENT:" + comment;
  lines[22] = "LAST TRACE: 300";
  lines[23] = "STOP POSITION: 9";
  lines[25] = "START POSITION: 3";
  lines.insert(lines.end(), extra.begin(), extra.end());
  return lines;
}

TEST_F(RadarHeaderReadersTest, MalaRadColonLayoutLimitsSamplesAndReadsItsLines) {
  int32_t samples = 0;
  // The offset starts at 5 and the channel count at 0, so the expected 0 and 1 prove that the
  // reader sets both even without lines for them.
  int32_t dcOffset = 5;
  int32_t channels = 0;
  ReadMalaRadHeader(RadLines("70000", std::string(250, 'k')), samples, dcOffset, true, true, channels);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(samples, 70000);
  EXPECT_EQ(h.NumberOfSamples, 65500);
  EXPECT_EQ(dcOffset, 0);
  EXPECT_EQ(channels, 1);
  // The frequency 1000 gives 1000 / 1000 = 1 per sample, so the range equals the limited count of
  // 65500.
  EXPECT_FLOAT_EQ(h.TimeIncrement, 1);
  EXPECT_FLOAT_EQ(h.TimeRange, 65500);
  EXPECT_FLOAT_EQ(h.NominalFrequency, 1600);
  EXPECT_EQ(h.NumberOfTraces, 300);
  EXPECT_DOUBLE_EQ(h.XStart, 3);
  EXPECT_DOUBLE_EQ(h.XEnd, 9);
  EXPECT_EQ(h.TraceIncrement, 0);  // follows from the coordinates
  EXPECT_EQ(h.CommentLines[12].View(), std::string(20, 'k'));
}

TEST_F(RadarHeaderReadersTest, MalaRadCommaLayoutTakesItsOwnLines) {
  // In this layout the value stands before the comma. The first line is the sampling frequency,
  // 1000 / 250 = 4, where the colon layout has the sample count.
  std::vector<std::string> lines(29, "7 ,unused");
  lines[0] = "250.0 ,Sampling frequency";
  lines[5] = " 512 ,Number of samples";
  // This line contains a colon, yet the header must still be read in the comma layout.
  lines[8] = " 2.5 ,start time   :";
  lines[28] = "-40 ,offset";
  int32_t samples = 0;
  int32_t dcOffset = 0;
  int32_t channels = 0;
  ReadMalaRadHeader(lines, samples, dcOffset, false, true, channels);
  EXPECT_EQ(samples, 512);  // line 6, not line 1
  EXPECT_EQ(dcOffset, -40);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 4);
  EXPECT_DOUBLE_EQ(shell::FileHeader.StartTime, 2.5);
}

TEST_F(RadarHeaderReadersTest, MalaChannelKeysLimitTheChannelsAndTheirOffsets) {
  // The channel offsets checked below are read with this setting on.
  ImportConversion.CorrectForOffset = true;
  struct Case {
    const char* channels;
    int32_t expected;
  };
  // Two channels are accepted as given, while 40 is more than the reader takes and falls back to
  // 1.
  for (const Case c : {Case{"NUMBER_OF_CH:2", 2}, Case{"NUMBER_OF_CH:40", 1}}) {
    SCOPED_TRACE(c.channels);
    int32_t samples = 0;
    int32_t dcOffset = 0;
    int32_t channels = 0;
    ReadMalaRadHeader(RadLines("100", "", {c.channels, "CH_X_OFFSETS: 0.1 0.2 0.3", "CH_Y_OFFSETS:1 2 3"}),
                      samples, dcOffset, false, false, channels);
    EXPECT_EQ(channels, c.expected);
    // The lists cross over: Y offsets go to the first table and X offsets to the second.
    EXPECT_FLOAT_EQ(shell::CorrectOffsets.CorrectOffsetValues1[1], 1);
    EXPECT_FLOAT_EQ(shell::CorrectOffsets.CorrectOffsetValues2[1], 0.1F);
    // Offsets are stored only for channels in use, so the second one stays 0 when the count has
    // fallen back to 1.
    EXPECT_FLOAT_EQ(shell::CorrectOffsets.CorrectOffsetValues2[2], c.expected == 2 ? 0.2F : 0.0F);
    // Without this the second offset of the two-channel case would still be there when the next
    // case expects 0.
    shell::CorrectOffsets = {};
  }
}

TEST_F(RadarHeaderReadersTest, ImpulseRadarLayoutsReadTheirLines) {
  // Lines that aren't under test hold 0, and the values stand at fixed places that differ between
  // the two layouts: the samples are at index 7 here and at index 4 in the shorter one.
  std::vector<std::string> iprh(21, "X: 0");
  iprh[1] = "DATA VERSION: 32";
  iprh[5] = "ANTENNA: 450 MHz";
  iprh[7] = "SAMPLES: 80000";
  iprh[13] = "FREQUENCY: 2000";
  iprh[15] = "LAST TRACE: 12";
  iprh[18] = "DISTANCE INTERVAL: 0.02";
  iprh[20] = "STOP POSITION: 4.5";
  int32_t samples = 0;
  int32_t bits = 0;
  // The samples come back as 80000 while the header keeps 65500. The frequency 2000 gives an
  // increment of 1000 / 2000 = 0.5.
  ReadImpulseRadarHeader(iprh, samples, bits, true, true, ImpulseRadarLayoutIprh);
  EXPECT_EQ(bits, 32);
  EXPECT_EQ(samples, 80000);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 65500);
  EXPECT_FLOAT_EQ(shell::FileHeader.NominalFrequency, 450);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.5F);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 12);
  EXPECT_DOUBLE_EQ(shell::FileHeader.XEnd, 4.5);

  std::vector<std::string> iph(10, "X: 0");
  iph[1] = "BITS: 16";
  iph[4] = "SAMPLES: 256";
  iph[5] = "FREQUENCY: 4000";
  iph[8] = "DISTANCE: 0.01";
  iph[9] = "SEPARATION: 0.3";
  // The two counters still hold 32 and 80000 from the first call, so the checks show that this
  // layout sets them again. Coordinates are off this time, so the distance line supplies the trace
  // increment.
  ReadImpulseRadarHeader(iph, samples, bits, false, true, ImpulseRadarLayoutIph);
  EXPECT_EQ(bits, 16);
  EXPECT_EQ(samples, 256);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.25F);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.01F);
  EXPECT_FLOAT_EQ(shell::FileHeader.SRDistance, 0.3F);
}

}  // namespace
}  // namespace io
