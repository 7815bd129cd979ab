// The helpers of the layer report: amplitude correction, layer list, line reversal, section
// bounds, statistic summary, trace coordinates, median and mode, and the comment file.
#include "picks/LayerReportHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pickfiles/PickState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace picks {
namespace {

// Calls the report's helper functions one at a time and compares their results with values worked
// out by hand. Their input comes partly from the report state of the fixture and partly from
// global state such as LayerShows, the file header and the edit values, so a test sets both before
// the call. Lines written to the report land in a collecting sink, from which ReportLines returns
// them trimmed. Files are written to and read from the test folder, and error messages are read
// from the scripted prompter.
class LayerReportHelpersTest : public shell::scantest::ScanTest {
 protected:
  // The lines written to the report, without their padding and ends.
  std::vector<std::string> ReportLines() {
    std::vector<std::string> lines;
    // Taken by copy, so the trimming leaves the collected lines as they were written.
    for (std::string line : output_.Lines) {
      // A report line is padded to the full line width and then ended by CR LF, which gives the 2
      // extra characters.
      EXPECT_EQ(line.size(), static_cast<std::size_t>(report_.LineWidth) + 2);
      EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
      line.resize(line.size() - 2);
      // For a line of blanks the search gives npos, and npos + 1 wraps to 0, so the whole line is
      // erased and an empty string remains.
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    return lines;
  }
  // Has to run before anything is written: it connects the sink and sets the width against which
  // ReportLines checks the lines.
  void OpenReport(int32_t width) {
    report_.Output = &output_;
    report_.LineWidth = width;
  }

  struct CollectedLines : ReportLineSink {
    void WriteLine(const std::string& line) override { Lines.push_back(line); }
    std::vector<std::string> Lines;
  };
  CollectedLines output_;
  LayerReportState report_;
};

TEST_F(LayerReportHelpersTest, ParsesLayerListsWithRangesAndDropsWhatIsNotAListedNumber) {
  // Layers run from 1 to 100. In the first case 4 already lies in the range 3-5 and is not
  // repeated, and 101 is too high. A range needs a start below its end, so 5-3 and 3-3 give
  // nothing, while 98-200 is cut off at 100. The number of eleven digits does not fit into 32 bits
  // and is dropped like any other out of range.
  const struct {
    std::string text;
    std::vector<int32_t> layers;
  } cases[] = {
      {"1,3-5,4,101", {1, 3, 4, 5}},
      {"5-3", {}},
      {"3-3", {}},
      {"", {}},
      {"1-4", {1, 2, 3, 4}},
      {"1,1,2", {1, 2}},
      {"1 2", {2}},        // a number followed by a blank is dropped
      {"7a,8", {8}},
      {"98-200", {98, 99, 100}},
      {"0,100,99999999999", {100}},
      {"2-", {2}},         // a minus that ends the text ends the number
  };
  for (const auto& c : cases) EXPECT_EQ(ParseReportLayers(c.text), c.layers) << c.text;
}

TEST_F(LayerReportHelpersTest, CorrectsGainTransmissionAndSpreadingInThatOrder) {
  ReflectionCoefficients r{};
  r[1] = 0.9F;  // never used: the transmission runs over layers 2..n - 1
  r[2] = 0.5F;
  r[3] = 0;     // skipped
  r[4] = -0.5F;
  const AmplitudeCorrections transmission{false, true, false};
  // For layers 1 and 2 the run from 2 to n - 1 is empty and the amplitude stays 3. Layer 3 takes
  // in layer 2, whose factor is 1 - 0.5 * 0.5 = 0.75, so 3 becomes 4.
  for (const int32_t layer : {1, 2, 3}) {
    float amplitude = 3;
    CorrectAmplitude(amplitude, 10, r, transmission, layer);
    EXPECT_FLOAT_EQ(amplitude, layer == 3 ? 3 / 0.75F : 3) << layer;
  }
  float amplitude = 3;
  // The coefficient is squared, so -0.5 of layer 4 gives the same 0.75 as layer 2: 3 / 0.5625 is
  // about 5.33.
  CorrectAmplitude(amplitude, 10, r, transmission, 6);  // layers 2, 4 and 5 (0) counted
  EXPECT_FLOAT_EQ(amplitude, 3 / (0.75F * 0.75F));

  // Gain points at 10 and 30 ns with 0 and 20 dB, the header starting at 5 ns.
  shell::FileHeader.GainCount = 2;
  shell::FileHeader.StartTime = 5;
  shell::FileHeader.GainCurve[1] = 10;
  shell::FileHeader.GainCurve[2] = 30;
  // The decibel values lie 8 places after the times they belong to: times in 1 and 2, values in 9
  // and 10.
  shell::FileHeader.GainCurve[9] = 0;
  shell::FileHeader.GainCurve[10] = 20;
  const AmplitudeCorrections all{true, true, true};
  const struct {
    float time;
    float gainDb;
  } gains[] = {{2, 0}, {20, 10}, {40, 20}};  // below, inside and beyond the curve
  // Time 20 lies halfway between the points at 10 and 30 and gets 10 dB, so the start time of 5
  // does not shift the curve. Outside the curve the value of the nearest end point holds.
  for (const auto& g : gains) {
    float a = 8;
    CorrectAmplitude(a, g.time, r, all, 3);
    // Gain and transmission divide, spreading multiplies by the time. At time 2 the gain is 0 dB,
    // a factor of 1, which leaves 8 / 0.75 * 2, about 21.33.
    EXPECT_FLOAT_EQ(a, 8 / shell::DbToAmplitude(g.gainDb) / 0.75F * g.time) << g.time;
  }
}

TEST_F(LayerReportHelpersTest, ReversesAllButTheHeadLinesAndReportsAFileItCannotRead) {
  const int32_t width = 4;
  std::string content;
  // One character and three blanks make the width of 4, so a record with its CR LF has 6 bytes.
  for (const char* line : {"1", "2", "3", "4", "5", "6"}) content += std::string(line) + "   \r\n";
  ASSERT_EQ(platform::WriteFileAtomically(PathOf("R.REP"), content), 0);
  report_.LineWidth = width;
  bool failed = false;
  // The 3 is the number of head lines that keep their place; the records after them, 4 to 6,
  // change order.
  ReverseReportLines(PathOf("R.REP"), width, 3, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(Contents(PathOf("R.REP")), "1   \r\n2   \r\n3   \r\n6   \r\n5   \r\n4   \r\n");
  EXPECT_TRUE(prompter_.Messages().empty());

  ReverseReportLines(PathOf("NONE.REP"), width, 3, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "error during assignment of file " + PathOf("NONE.REP"));
}

TEST_F(LayerReportHelpersTest, SectionsRunBetweenTheCommentMarkersWithinTheLayerShowRange) {
  LayerShows.Header.Increment = 0.5F;
  LayerShows.Header.StartPosition = 1;
  LayerShows.LayerShowStart = 2;
  LayerShows.LayerShowEnd = 20;
  shell::EditValues.Count = 2;
  // The two markers split the range 2 to 20 into three sections: up to 6, from 6 to 25, and from
  // 25 on.
  shell::EditValues.Values[1] = 6;
  shell::EditValues.Values[2] = 25;  // beyond the end
  report_.RezeroAtComment = true;
  const struct {
    int32_t number;
    float start, end, rezero;
    int32_t positions, endRecord;
  } cases[] = {{1, 2, 6, 2, 8, 11}, {2, 6, 20, 6, 28, 39}, {3, 25, 20, 25, 1, 39}};
  // Section 1 has (6 - 2) / 0.5 = 8 positions and ends at record (6 - 1) / 0.5 + 1 = 11. Section 2
  // is cut off at the show's end, 20, which is record 39. Section 3 starts at 25, behind that end;
  // its count would be negative and is raised to 1.
  for (const auto& c : cases) {
    report_.Section.Number = c.number;
    report_.Section.MarkerText = "trench";
    SetReportSectionBounds(report_);
    EXPECT_FLOAT_EQ(report_.Section.Start, c.start) << c.number;
    EXPECT_FLOAT_EQ(report_.Section.End, c.end) << c.number;
    EXPECT_FLOAT_EQ(report_.Section.Rezero, c.rezero) << c.number;
    // The call overwrites the global increment with the section length: 4, 14 and, for the section
    // behind the end, -5.
    EXPECT_FLOAT_EQ(LayerShows.LayerShowIncrement, c.end - c.start) << c.number;
    EXPECT_EQ(report_.Section.Positions, c.positions) << c.number;
    EXPECT_EQ(report_.Section.EndRecord, c.endRecord) << c.number;
    // The average count is held at 1 or more, while the half count below may be 0, as in section
    // 3.
    EXPECT_EQ(report_.Section.AverageCount, std::max(c.positions / 2, 1)) << c.number;
    EXPECT_EQ(report_.Section.HalfPositions, c.positions / 2) << c.number;
  }
  // A construction-change marker keeps the rezero position; no valid increment changes nothing.
  report_.Section = {};
  report_.Section.Number = 2;
  // A value that no section yields, so that an overwritten rezero position would show.
  report_.Section.Rezero = 99;
  report_.Section.MarkerText = shell::GlobalSettings.ConstructionChangeMarker + " 2";
  SetReportSectionBounds(report_);
  EXPECT_FLOAT_EQ(report_.Section.Rezero, 99);
  LayerShows.Header.Increment = 0;
  report_.Section.Number = 1;
  SetReportSectionBounds(report_);
  // Section 1 would start at 2; the 6 is left over from section 2 and shows that the call returned
  // without setting the bounds.
  EXPECT_FLOAT_EQ(report_.Section.Start, 6);
}

TEST_F(LayerReportHelpersTest, SummaryDividesTheDeviationsOnlyAboveOneValueAndClearsTheStatistics) {
  LayerShows.ReportDigits = 8;
  LayerShows.ReportDecimals = 2;
  OpenReport(80);
  report_.SeparatorIndex = 2;
  // Turns thicknesses and deviations into thousandths: 0.5 is printed as 500.00.
  report_.DepthScale = 1000;
  report_.Layers = {1, 2, 3};
  report_.Section.MarkerText = "trench";
  report_.Section.Length = 12.5F;
  report_.SectionCores = 2;
  // With one value nothing is divided: the standard deviation is the root of 0.0009, or 0.03,
  // printed as 30.00.
  report_.Statistics[1] = {1, -4, -4, 0.5, 0.0009, 0.002, 7, 0};
  // Sums over three values: 6 / 3 = 2, 3 / 3 = 1 and 1.5 / 3 = 0.5, printed as 500.00. The squared
  // deviations are divided by one less than the count, so the root of 0.0008 / 2 is 0.02, printed
  // as 20.00. The maximum and the percentage are not divided.
  report_.Statistics[3] = {3, 6, 3, 1.5, 0.0008, 0.001, 5, 0};
  WriteStatisticSummary(report_);
  // Layer 2 is listed but has a count of 0, so it gets no line.
  EXPECT_EQ(ReportLines(),
            (std::vector<std::string>{
                "statistics for trench",
                "Length of section:    12.50",
                "abs.ampl.,av.ampl.,av.thick.,std.dev.,max.dev.,nr.cores,dev.(%) ,",
                "   -4.00,   -4.00,  500.00,   30.00,    2.00,       2,    7.00,",
                "    2.00,    1.00,  500.00,   20.00,    1.00,       2,    5.00,",
            }));
  for (const LayerStatistics& s : report_.Statistics) EXPECT_EQ(s.Count, 0);
  EXPECT_EQ(report_.SectionCores, 0);
}

TEST_F(LayerReportHelpersTest, TraceCoordinatesComeFromTheReceiverOrAreZero) {
  const std::string data = WriteProfile("P.DAT", {.traces = 3, .samples = 4}, [](int32_t t, shell::TTraceRecord& h,
                                                                                 shell::SampleArray&) {
    h.RecX = 100 + t;
    h.RecY = 200 + t;
    h.RecZ = 0.25 * t;
  });
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFile(file, data));
  report_.DataFile = &file;
  report_.SeparatorIndex = 1;
  LayerShows.ReportDigits = 7;
  LayerShows.ReportDecimals = 2;
  std::string line;
  ReadReportTraceCoordinates(report_, 2, line);
  EXPECT_EQ(line, " 102.00  202.00    0.50 ");
  line.clear();
  // The profile has three traces; trace 4 lies behind its end and yields zeros in the same
  // columns.
  ReadReportTraceCoordinates(report_, 4, line);
  EXPECT_EQ(line, "   0.00    0.00    0.00 ");
}

TEST_F(LayerReportHelpersTest, MedianTakesElementHalfOfNAndModeTheFirstMostFrequent) {
  const std::vector<float> depths{4, 1, 3, 1, 3};
  const std::vector<float> thicknesses{9, 8, 7, 6, 5};
  float depth = -1;
  float thickness = -1;
  // Only the first 4 values count, here 4, 1, 3, 1. Sorted they are 1, 1, 3, 4 and element 4 / 2 =
  // 2 is 1. The thicknesses are sorted on their own: 6, 7, 8, 9 gives 7.
  SectionMedianOrMode(4, depths, thicknesses, 1, depth, thickness);  // second smallest of four
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(thickness, 7);
  SectionMedianOrMode(3, depths, thicknesses, 1, depth, thickness);  // smallest of three
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(thickness, 7);
  SectionMedianOrMode(5, depths, thicknesses, 2, depth, thickness);
  EXPECT_EQ(depth, 1);  // 1 and 3 occur twice: 1 comes first
  // The five thicknesses all differ; the value expected is neither the first given, 9, nor the
  // smallest, 5.
  EXPECT_EQ(thickness, 6);
  depth = thickness = -1;
  // 1 / 2 is 0 and there is no element 0, so both results keep what the caller put in.
  SectionMedianOrMode(1, depths, thicknesses, 1, depth, thickness);
  EXPECT_EQ(depth, -1);
  EXPECT_EQ(thickness, -1);
}

TEST_F(LayerReportHelpersTest, CommentFileRoundTripsAndAMissingOneKeepsTheMemo) {
  shell::Globals.ProjectDir = folder_.Path();
  std::vector<std::string> memo{"kept"};
  LoadReportComment(memo);
  EXPECT_EQ(memo, std::vector<std::string>{"kept"});
  SaveReportComment({"first line", "", "third"});
  // The last line is ended by CR LF too; reading it back must not add an empty fourth line.
  EXPECT_EQ(Contents(PathOf("ReportComment.Txt")), "first line\r\n\r\nthird\r\n");
  LoadReportComment(memo);
  EXPECT_EQ(memo, (std::vector<std::string>{"first line", "", "third"}));
}

}  // namespace
}  // namespace picks
