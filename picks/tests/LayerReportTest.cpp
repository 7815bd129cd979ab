// The layer report: steps and averaging of the regular mode, the columns of missing layers, the
// amplitude check and bars, millimetre output, marker comments, both languages, the section mode
// with mean, median and mode, and the report file with its failures.
#include "picks/LayerReport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pickfiles/LayerShowIo.h"
#include "pickfiles/PickState.h"
#include "platform/ScriptedPrompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace picks {
namespace {

// Writes small layer shows, builds reports from them and compares the text line by line. WriteShow
// or WriteTwoLayerShow comes first, since it creates the file and sets the range in the global
// LayerShows; the test then fills the request, and Report or DataLines builds the report through a
// collecting sink and keeps the outcome. The last test goes through WriteLayerReport instead and
// looks at the file on disk. LayerShows and the file header are shared with the report code, which
// also writes the step it used back into LayerShows.
struct CollectedLines : ReportLineSink {
  void WriteLine(const std::string& line) override { Lines.push_back(line); }
  std::vector<std::string> Lines;
};

class LayerReportTest : public shell::scantest::ScanTest {
 protected:
  void SetUp() override {
    // Runs first, so nothing the base class sets up can replace the values below.
    ScanTest::SetUp();
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.VelocityDimension = "m/ns";
    shell::FileHeader.TraceIncrement = 1;
    // A number takes 9 characters and a blank follows it, so columns start at 0, 10, 20 and so on;
    // the substr calls in the tests rely on this.
    LayerShows.ReportDigits = 9;
    LayerShows.ReportDecimals = 3;
    request_.LayerShowFileName = PathOf("SHOW.LAY");
    request_.Options.SeparatorIndex = 1;
  }

  // A layer show of `records` records from position 0 at increment 1; fill sets record i (1..).
  void WriteShow(int32_t records, const std::function<void(int32_t, LayerShowRecord&)>& fill,
                 int16_t velocityType = 0) {
    LayerShowHeader header{};
    header.LayerCount = 100;
    header.VelocityType = velocityType;
    header.RecordFormat = 1;
    header.Increment = 1;
    header.StartPosition = 0;
    LayerShowWriter writer;
    // Begin, Append for the records in order, then Commit.
    ASSERT_TRUE(writer.Begin(request_.LayerShowFileName, header));
    for (int32_t i = 1; i <= records; ++i) {
      LayerShowRecord record{};
      // Record 1 lies at position 0, so record i lies at i - 1.
      record.Position = static_cast<float>(i - 1);
      fill(i, record);
      ASSERT_TRUE(writer.Append(record));
    }
    ASSERT_TRUE(writer.Commit());
    // The range covers the whole show with single steps and no averaging. It is set anew for a new
    // show, because an earlier report may have changed the step.
    LayerShows.LayerShowStart = 0;
    LayerShows.LayerShowEnd = static_cast<float>(records - 1);
    LayerShows.LayerShowIncrement = 1;
    LayerShows.LayerShowAverage = 1;
  }

  // Layers 1 and 4 at every position: depths 1 + i / 10 and 5 + i / 10, velocity 0.1.
  void WriteTwoLayerShow(int32_t records) {
    WriteShow(records, [](int32_t i, LayerShowRecord& r) {
      for (const int32_t k : {1, 4}) {
        r.Layers[k].Time = 10.0F * k;
        // Record 1 has the depths 1.0 and 5.0, record 3 has 1.2 and 5.2.
        r.Layers[k].Depth = (k == 1 ? 1 : 5) + 0.1F * static_cast<float>(i - 1);
        r.Layers[k].Velocity = 0.1F;
        // Layer 1 has depths but no amplitude, which is the case the amplitude check looks for.
        r.Layers[k].Amplitude = k == 1 ? 0 : 2;
      }
    });
  }

  // The report's lines without CR LF and trailing blanks; every line must be as long as the
  // outcome says.
  std::vector<std::string> Report() {
    CollectedLines sink;
    // The outcome is stored before the loop, which needs its line width, and stays available to
    // the test for the number of head lines.
    outcome_ = BuildLayerReport(request_, sink);
    std::vector<std::string> lines;
    for (std::string line : sink.Lines) {
      EXPECT_EQ(line.size(), static_cast<std::size_t>(outcome_.LineWidth) + 2) << line;
      EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
      line.resize(line.size() - 2);
      // A line of blanks becomes an empty string, because npos + 1 is 0; the blank third head line
      // is compared that way.
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    return lines;
  }
  std::vector<std::string> DataLines() {
    // Report has to run before HeadLines is read, since it is what fills the outcome.
    std::vector<std::string> lines = Report();
    return {lines.begin() + outcome_.HeadLines, lines.end()};
  }

  LayerReportRequest request_;
  LayerReportOutcome outcome_;
};

TEST_F(LayerReportTest, HeadLinesAndColumnsOfMissingLayersInEnglishAndGerman) {
  WriteTwoLayerShow(3);
  request_.Options.Layers = "1-4";
  request_.Options.Code = "line 7";
  // Layers 2 and 3 are not in the show, yet they keep their columns and print zeros, so the
  // columns follow the requested list and not the file.
  EXPECT_EQ(Report(), (std::vector<std::string>{
                          "layer depths and mean velocities to layer boundary",
                          "line 7",
                          "",
                          "output between     0.00 and     2.00 [METER]",
                          "values with increment     1.00 [METER]",
                          "average over    1 values.",
                          "          layer   1 layer   2 layer   3 layer   4",
                          "Position  depth     depth     depth     depth",
                          "[METER]   [METER]   [METER]   [METER]   [METER]",
                          "    0.000     1.000     0.000     0.000     5.000",
                          "    1.000     1.100     0.000     0.000     5.100",
                          "    2.000     1.200     0.000     0.000     5.200",
                      }));
  // w is the number width: 7 * 9 + 7 = 70, while the position and four layers take 5 * 10 = 50.
  EXPECT_EQ(outcome_.LineWidth, 70);  // 7 w + 7 is more than the columns need
  EXPECT_EQ(outcome_.HeadLines, 9);

  // Language 1 is German. The same show is reported again, now with thickness, velocity and travel
  // time for two layers.
  request_.Language = 1;
  request_.Options.Thickness = true;
  request_.Options.Velocity = true;
  request_.Options.TravelTimes = true;
  request_.Options.Layers = "1,4";
  const std::vector<std::string> german = Report();
  EXPECT_EQ(german[0], "Schichtdicken und mittl. Geschwindigkeiten bis Schichtgrenze");
  EXPECT_EQ(german[3], "Ausgabe zwischen     0.00 und     2.00 [METER]");
  EXPECT_EQ(german[4], "Werte im Abstand     1.00 [METER]");
  EXPECT_EQ(german[5], "Mittelung ueber    1 Werte.");
  EXPECT_EQ(german[6], "          Schicht   1   Schicht   4");
  EXPECT_EQ(german[7], "Position  Dicke     Geschw.   Laufzeit  Dicke     Geschw.   Laufzeit");
  EXPECT_EQ(german[8], "[METER]   [METER]   [m/ns]    [ns]      [METER]   [m/ns]    [ns]");
  // Thickness of layer 4: its depth less the depth of layer 1.
  EXPECT_EQ(german[9], "    0.000     1.000     0.100    10.000     4.000     0.100    40.000");
}

TEST_F(LayerReportTest, IncrementOfTwoAndAHalfRecordsStepsTwoRecordsAndIsWrittenBack) {
  WriteTwoLayerShow(9);
  request_.Options.Layers = "1";
  // The show has records at 0 to 8, one apart, so 2.5 is not a whole number of records.
  LayerShows.LayerShowIncrement = 2.5F;  // halves round to the even neighbour: S = 2
  const std::vector<std::string> lines = Report();
  // The step really used replaces the requested one in the global state, and the head line below
  // prints that value too.
  EXPECT_FLOAT_EQ(LayerShows.LayerShowIncrement, 2);
  EXPECT_EQ(lines[4], "values with increment     2.00 [METER]");
  std::vector<std::string> positions;
  for (std::size_t i = static_cast<std::size_t>(outcome_.HeadLines); i < lines.size(); ++i)
    positions.push_back(lines[i].substr(0, 9));
  // Four lines from 0 to 6; the record at 8 gets no line.
  EXPECT_EQ(positions, (std::vector<std::string>{"    0.000", "    2.000", "    4.000", "    6.000"}));
}

TEST_F(LayerReportTest, CheckForAmplitudesLeavesBoundariesWithoutAmplitudeUncounted) {
  WriteTwoLayerShow(2);
  request_.Options.Layers = "1,4";
  EXPECT_EQ(DataLines()[0], "    0.000     1.000     5.000");
  // Its amplitude of 0 takes layer 1 out of the average, so its column falls to 0.000, while layer
  // 4 with amplitude 2 keeps its depth.
  request_.Options.CheckForAmplitudes = true;  // layer 1 has depths but no amplitudes
  EXPECT_EQ(DataLines()[0], "    0.000     0.000     5.000");
}

TEST_F(LayerReportTest, MillimetreOutputOfCentimetreDepths) {
  WriteTwoLayerShow(1);
  shell::FileHeader.DistanceDimension = "CM";
  request_.Options.Layers = "4";
  request_.Options.DepthInMM = true;
  // Layer 4 has depth 5, here in centimetres: 5 / 100 of a metre is 50 mm.
  request_.DistanceUnitPerMeter = 100;
  const std::vector<std::string> lines = Report();
  // The position column stays in the unit of the file; the depth column alone changes to
  // millimetres.
  EXPECT_EQ(lines[8], "[CM]      [MM]");
  EXPECT_EQ(lines[9], "    0.000    50.000");
}

TEST_F(LayerReportTest, AmplitudeBarsOfTheMeanNormalisation) {
  // Mean |amplitude| 1 over the ten records, so that each amplitude is its own ratio.
  const float amplitudes[] = {1.0F, 0.2F, 3.5F, 5.0F, 0.3F, 0, 0, 0, 0, 0};
  // The amplitudes add up to 1 + 0.2 + 3.5 + 5 + 0.3 = 10, which over ten records gives the mean
  // of 1.
  WriteShow(10, [&](int32_t i, LayerShowRecord& r) {
    r.Layers[1].Depth = 1;
    r.Layers[1].Velocity = 0.1F;
    r.Layers[1].Amplitude = amplitudes[i - 1];
  });
  request_.Options.Layers = "1";
  request_.Options.Amplitudes = true;
  request_.Options.AmplitudeOutput = 1;  // "mean"
  request_.Options.TravelTimes = true;    // a column after the bar keeps its blanks
  const std::vector<std::string> lines = DataLines();
  // The position takes characters 0 to 9 and the depth 10 to 19, so the bar is the 9 characters
  // from 20 on.
  const auto bar = [&](std::size_t i) { return lines[i].substr(20, 9); };
  // A ratio of 1 puts an O in the middle, at character 4. Smaller amplitudes put a minus to its
  // left, larger ones a plus to its right: 0.2 lands at 2, 3.5 at 5 and 5 at 6.
  EXPECT_EQ(bar(0), "    O    ");
  EXPECT_EQ(bar(1), "  -      ");
  EXPECT_EQ(bar(2), "     +   ");
  EXPECT_EQ(bar(3), "      +  ");
  request_.Options.AmplitudeOutput = 3;  // "unnorm.": the values
  EXPECT_EQ(DataLines()[2].substr(20, 9), "    3.500");
}

TEST_F(LayerReportTest, ALongMarkerCommentWidensEveryLine) {
  WriteTwoLayerShow(4);
  request_.Options.Layers = "1,4";
  request_.Options.Velocity = true;
  request_.Options.Amplitudes = true;
  request_.Options.TravelTimes = true;
  // Run for the outcome alone, as the width without comments is needed for comparison.
  Report();
  const int32_t plain = outcome_.LineWidth;
  const std::string comment(120, 'c');
  request_.Options.MarkerComments = true;
  // The marker lies at position 2, which is the third data line, lines[2].
  request_.Markers = {{2, comment}};
  const std::vector<std::string> lines = DataLines();
  // Report has already checked that the lines without a comment are padded to this width as well.
  EXPECT_EQ(outcome_.LineWidth, plain + 120);
  EXPECT_EQ(lines[2].substr(lines[2].size() - 120), comment);
  EXPECT_EQ(lines[1].find('c'), std::string::npos);
}

TEST_F(LayerReportTest, SectionModeGivesMeanMedianOrModeBetweenCommentMarkers) {
  shell::scantest::FakeScanServices services;
  // The comment text of a marker comes from the scan services, while the data file supplies the
  // marker numbers 101 and 102 in its trace headers.
  services.comments = [](int32_t marker) { return std::string(marker == 101 ? "A" : "B"); };
  shell::SetScanServices(&services);
  shell::FileHeader.DataFileNames[1] =
      WriteProfile("P.DAT", {.traces = 15, .samples = 2}, [](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
        if (t == 5) h.Marker = 101;
        if (t == 9) h.Marker = 102;
      });
  request_.Markers = LoadMarkerCommentTable(shell::FileHeader.DataFileNames[1], false);
  ASSERT_EQ(request_.Markers.size(), 2U);
  // Trace 9 at a trace increment of 1, counted from 0: (9 - 1) * 1 = 8. Marker A on trace 5 lies
  // at 4 in the same way.
  EXPECT_EQ(request_.Markers[1].Position, 8);
  EXPECT_EQ(request_.Markers[1].Comment, "B");
  // Layer 1 over the third section (records 10..15): mean 4, median 3, mode 7.
  const float depths[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 7, 7, 1, 2, 3, 4};
  // A record on a marker belongs to the section that ends there. Record 5 at position 4 counts for
  // the first section, so the second holds records 6 to 9 and averages exactly 2.
  WriteShow(15, [&](int32_t i, LayerShowRecord& r) {
    r.Layers[1].Depth = depths[i - 1];
    r.Layers[1].Velocity = 0.1F;
  });
  request_.Options.Layers = "1";
  request_.Options.Summary = true;
  const struct {
    int32_t average;
    const char* lastLine;
  } cases[] = {{0, "B             8.000    14.000     4.000"},
               {1, "B             8.000    14.000     3.000"},
               {2, "B             8.000    14.000     7.000"}};
  // The third section holds 7, 7, 1, 2, 3, 4. The sum 24 over 6 values gives the mean 4. Sorted
  // they are 1, 2, 3, 4, 7, 7, whose element 6 / 2 = 3 is the median 3, and 7 is the one value
  // that occurs twice.
  for (const auto& c : cases) {
    request_.Options.SummaryAverage = c.average;
    // The range is shared with the report code, so each case starts again from the full 0 to 14.
    LayerShows.LayerShowStart = 0;
    LayerShows.LayerShowEnd = 14;
    // The part before the first marker is a section of its own with an empty comment.
    EXPECT_EQ(DataLines(), (std::vector<std::string>{"              0.000     4.000     1.000",
                                                     "A             4.000     8.000     2.000", c.lastLine}))
        << c.average;
  }
  EXPECT_EQ(Report()[7], "comment   Start     End       depth");
}

TEST_F(LayerReportTest, ReportFileHasFixedLinesWithCrLfAndItsFailuresAreReported) {
  WriteTwoLayerShow(3);
  request_.Options.Layers = "1";
  request_.Options.ReverseChainage = true;
  const std::string output = PathOf("OUT.REP");
  std::string shown;
  // Starts as true, so the call itself has to clear it.
  bool failed = true;
  WriteLayerReport(request_, output, [&](const std::string& name) { shown = name; }, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(shown, output);
  const std::string content = Contents(output);
  const std::size_t record = 70 + 2;
  // Nine head lines and three data lines of 70 characters, each with CR LF.
  ASSERT_EQ(content.size(), 12 * record);
  for (std::size_t at = record - 2; at < content.size(); at += record) EXPECT_EQ(content.substr(at, 2), "\r\n");
  // The head lines stay in front, so the first data line starts at byte 9 * 72 = 648 and now shows
  // the last position.
  EXPECT_EQ(content.substr(9 * record, 19), "    2.000     1.200");  // the data lines reversed

  const struct {
    std::string output;
    std::string layerShow;
    std::string message;
  } failures[] = {
      {PathOf("NO/OUT.REP"), request_.LayerShowFileName, "error during opening outputfile " + PathOf("NO/OUT.REP")},
      {output, PathOf("MISSING.LAY"), "error during opening layershowfile " + PathOf("MISSING.LAY")},
      {"com1", request_.LayerShowFileName, "this machine has no serial port COM1"},
  };
  // The cases hold their own copies of the layer show name, so the serial port case gets the
  // existing show back after the case with the missing one.
  for (const auto& f : failures) {
    prompter_.Clear();
    request_.LayerShowFileName = f.layerShow;
    shown.clear();
    WriteLayerReport(request_, f.output, [&](const std::string& name) { shown = name; }, failed);
    EXPECT_TRUE(failed) << f.message;
    // The callback that receives the name of the finished report must not run after a failure.
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(prompter_.Messages().size(), 1U);
    EXPECT_EQ(prompter_.Messages()[0].text, f.message);
  }
  // The case with the missing layer show was aimed at this same file, so a report must not empty
  // its target before it can be built.
  EXPECT_EQ(Contents(output), content);  // the failed report left the file that stood there
}

}  // namespace
}  // namespace picks
