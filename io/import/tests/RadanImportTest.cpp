// RADAN .DZT files: fixtures written from the header and scan layouts read back sample for
// sample in 8, 16 and 32 bits, with their header areas, marks, channels and companion files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/RadanCompanions.h"
#include "io/import/RadanHeader.h"
#include "io/import/RadanImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"

namespace io {
namespace {

using importtest::ImportRunFixture;
using importtest::WrittenProfile;

// Conversion tests copy fixture files into the input folder, choose the .DZT by name, run the
// converter and read the .DAT profiles it leaves in the output folder. Options and header values
// travel through shared globals such as ImportSettings, RadarImportOptions and shell::FileHeader,
// so a test must set them before it converts. Sample values are compared with stored expectation
// files, while markers, times and positions come from a second pass over the trace headers. A
// smaller fixture further down calls the header reader directly and inspects the same globals
// without converting anything.
class RadanImportTest : public ImportRunFixture {
 protected:
  // The base set-up runs first, so the values below stand over whatever it puts into the shared
  // state.
  void SetUp() override {
    ImportRunFixture::SetUp();
    shell::FileHeader.InputScaling = 1;
    ImportSettings.InputFormatName = "RADAN";
    // Takes the distance between traces from the file header; the split test switches this off to
    // have it worked out from the line length instead.
    ImportConversion.ReadTraceIncrement = true;
  }

  // Converts the fixture files; the first names the input.
  void ConvertFixtureFiles(const std::vector<std::string>& files) {
    // CopyRadarFixtures takes an initializer list, which a vector cannot become, hence one call
    // per name. The list must not be empty, since files[0] is read next.
    for (const std::string& file : files) importtest::CopyRadarFixtures(inputDir_, {file});
    ChooseFiles({files[0]});
    // Convert returns true when a run is aborted, so false is the success case here and in the
    // other tests.
    EXPECT_FALSE(Convert(RadanFormat));
  }
  // Fits inputs that give a single output. The output name is the input's name up to its first
  // dot, padded to eight characters: RADAN8.DZT is read back from RADAN8__.DAT. Inputs with
  // several channels list the output folder instead.
  WrittenProfile ConvertFixture(const std::vector<std::string>& files) {
    ConvertFixtureFiles(files);
    return ReadProfile(Output(importtest::RawDataName(files[0].substr(0, files[0].find('.')))));
  }

  // Opens the file twice: the trace reader needs the number of samples per trace, which the first
  // pass takes from the profile header. The second pass overwrites the shared trace buffer and
  // trace header.
  std::vector<shell::TTraceHeader> Headers(const std::string& dataFile) const {
    return importtest::ReadTraceHeaders(Output(dataFile), ReadProfile(Output(dataFile)).header.NumberOfSamples);
  }
  // The lines of IMPORT.REP between its title and the first conversion block, without padding.
  std::vector<std::string> TmfReportLines() const {
    const std::string report = FileContent(projectDir_ + "/IMPORT.REP");
    std::vector<std::string> lines;
    // A last line without a line break ends at the end of the text, because a failed search is
    // clamped to the size; the next start then lies past the end and stops the loop.
    for (size_t at = 0, next = 0; at < report.size(); at = next + 2) {
      next = std::min(report.find("\r\n", at), report.size());
      std::string line = report.substr(at, next - at);
      // For a line of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole
      // line is erased and an empty one is kept.
      line.erase(line.find_last_not_of(' ') + 1);
      if (line.rfind("1.conversion:", 0) == 0) break;
      lines.push_back(line);
    }
    // The first two lines belong to the title. With two or fewer there is nothing to report, and
    // the size check keeps begin() + 2 from passing the end.
    return lines.size() > 2 ? std::vector<std::string>(lines.begin() + 2, lines.end()) : std::vector<std::string>{};
  }
  // One entry per trace in file order, so index 0 belongs to trace 1.
  std::vector<uint16_t> Markers(const std::string& dataFile) const {
    std::vector<uint16_t> markers;
    for (const shell::TTraceHeader& header : Headers(dataFile)) markers.push_back(header.Marker);
    return markers;
  }
};

TEST_F(RadanImportTest, SixteenBitFileGivesWordsLessTheirOffsetTheMarkAndItsHeaderValues) {
  const WrittenProfile profile = ConvertFixture({"RADAN16.DZT"});
  EXPECT_EQ(profile.header.NumberOfSamples, 40);
  EXPECT_EQ(profile.header.NumberOfTraces, 5);
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 1.0F);  // 40 ns over 40 samples
  EXPECT_FLOAT_EQ(profile.header.TraceIncrement, 0.02F);  // 50 scans per metre
  EXPECT_FLOAT_EQ(profile.header.MarkDistance, 2.0F);
  EXPECT_EQ(profile.header.AcquisitionDate.View(), "2026-12-17 10:15:42");
  EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("RADAN16"));
  // The mark word 57600 marks trace 2; the trace after it has the mark drawn but no marker.
  EXPECT_EQ(Markers(importtest::RawDataName("RADAN16")), (std::vector<uint16_t>{0, 1, 0, 0, 0}));
}

TEST_F(RadanImportTest, EightAndThirtyTwoBitFilesAndTheirMarks) {
  const WrittenProfile eight = ConvertFixture({"RADAN8.DZT"});
  EXPECT_EQ(importtest::AllSamples(eight), importtest::ExpectedRadarSamples("RADAN8"));
  EXPECT_EQ(Markers(importtest::RawDataName("RADAN8")), (std::vector<uint16_t>{1, 0, 0}));

  // 32 bits: read from byte 131072, scaled by 0.01 into a float profile; the wheel mark of
  // trace 2 counts only while wheel marks are not ignored.
  for (const bool ignoreWheel : {false, true}) {
    SCOPED_TRACE(ignoreWheel);
    RadarImportOptions.Ignore32BitWheelMarker = ignoreWheel;
    // Set again on each pass so that both start from the same scaling, whatever the conversion
    // before left in the shared header.
    shell::FileHeader.InputScaling = 1;
    const WrittenProfile profile = ConvertFixture({"RADAN32.DZT"});
    EXPECT_EQ(profile.header.DataFormat, 3);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("RADAN32"));
    // Trace 3 keeps its marker 2 in both passes, which shows that the option drops the wheel mark
    // alone and not the other marks.
    EXPECT_EQ(Markers(importtest::RawDataName("RADAN32")),
              (std::vector<uint16_t>{0, static_cast<uint16_t>(ignoreWheel ? 0 : 2), 2}));
  }
}

// Without the .DZX the same data gives the markers 0, 2, 2. Here trace 3 must come out as 0, so
// the marks of the companion file replace the mark words and are not added to them.
TEST_F(RadanImportTest, DzxMarksAndWaypointsReplaceTheMarkWordsOfThirtyTwoBitData) {
  RadarImportOptions.UseDzxMarkers = true;
  ImportSettings.ReadCoordinates = true;
  const WrittenProfile profile = ConvertFixture({"RADAN32.DZT", "RADAN32.DZX"});
  // "<scan>1</scan>" with a user mark is the 1-based trace 2.
  EXPECT_EQ(Markers(importtest::RawDataName("RADAN32")), (std::vector<uint16_t>{0, 2, 0}));
  EXPECT_DOUBLE_EQ(profile.header.XStart, 1.5);
  EXPECT_DOUBLE_EQ(profile.header.YStart, 2.0);
  EXPECT_EQ(profile.header.ProfileDirection.View(), "X");

  // Starts from the opposite direction, so the "X" expected below can only come from the call. The
  // line runs from 1.5 to 11.5 in X, which is 10, but only from 2 to 4 in Y.
  shell::FileHeader.ProfileDirection = "Y";
  // Called directly, with the path lacking its extension: the marks are returned, while the
  // coordinates and the direction go into the shared file header.
  const std::vector<RadanDzxMarker> markers = ReadRadanDzxFile(importtest::RadarFixturePath("RADAN32"), true);
  EXPECT_DOUBLE_EQ(shell::FileHeader.XEnd, 11.5);
  EXPECT_DOUBLE_EQ(shell::FileHeader.YEnd, 4.0);
  EXPECT_EQ(shell::FileHeader.ProfileDirection.View(), "X");  // the line runs farther along X
  ASSERT_EQ(markers.size(), 1U);
  EXPECT_EQ(markers[0].Trace, 2);
  // This is the code as read from the file; the converted profile above carries marker 2 on the
  // same trace, so the two values are not interchangeable.
  EXPECT_EQ(markers[0].Code, 101);
}

TEST_F(RadanImportTest, TwoChannelsArePartedAndTheSecondTakesTheMarkOfTheFirst) {
  ConvertFixtureFiles({"RADAN2CH.DZT"});
  // The list is sorted by name, so index k pairs with the expectation file of channel k + 1.
  const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
  ASSERT_EQ(outputs.size(), 2U);
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(outputs[k]);
    const WrittenProfile profile = ReadProfile(Output(outputs[k]));
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("RADAN2CH_ch" + std::to_string(k + 1)));
    EXPECT_EQ(Markers(outputs[k]), (std::vector<uint16_t>{0, 1, 0}));
  }
}

// Both channels come from one file but differ in sample count, so values taken from one header for
// both would fail here.
TEST_F(RadanImportTest, ChannelsWithHeadersOfTheirOwnKeepTheirSampleCountsSamplingGainAndText) {
  ConvertFixtureFiles({"RADANMIX.DZT"});
  const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
  ASSERT_EQ(outputs.size(), 2U);
  struct Channel {
    uint16_t samples;
    float timeIncrement, traceIncrement;
    int32_t gainCount;
    std::vector<float> gains;
    float secondGainTime;
    std::string comment;
  };
  // The second gain time is the time range divided by the gaps between gains: 40 samples of 1 ns
  // with 3 gains give 40 / 2 = 20, and 24 samples of 0.5 ns with 2 gains give 12 / 1 = 12.
  const Channel channels[] = {{40, 1.0F, 0.02F, 3, {1, 2, 3}, 20, "CHANNEL ONE"},
                              {24, 0.5F, 0.04F, 2, {4, 5}, 12, "CHANNEL TWO"}};
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(outputs[k]);
    const Channel& c = channels[k];
    const WrittenProfile profile = ReadProfile(Output(outputs[k]));
    const shell::FileHeaderGlobals& h = profile.header;
    EXPECT_EQ(h.NumberOfSamples, c.samples);
    EXPECT_EQ(h.NumberOfTraces, 3);
    EXPECT_FLOAT_EQ(h.TimeIncrement, c.timeIncrement);
    EXPECT_FLOAT_EQ(h.TraceIncrement, c.traceIncrement);
    EXPECT_EQ(h.GainCount, c.gainCount);
    // Gain values start at index 9 of the curve; their times lie in the lower indices, with the
    // second one at index 2.
    EXPECT_EQ(std::vector<float>(h.GainCurve.begin() + 9, h.GainCurve.begin() + 9 + c.gainCount), c.gains);
    EXPECT_FLOAT_EQ(h.GainCurve[2], c.secondGainTime);
    EXPECT_EQ(h.CommentLines[1].View(), c.comment);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("RADANMIX_ch" + std::to_string(k + 1)));
    EXPECT_EQ(Markers(outputs[k]), (std::vector<uint16_t>{0, 1, 0}));
  }
}

TEST_F(RadanImportTest, CombinedFilesMustAgreeInTheSampleCountOfEveryChannel) {
  ImportConversion.ConversionSequence = "combine lines/shots";
  // A copy whose first channel has 36 samples: its last header still agrees.
  std::string bytes = FileContent(importtest::RadarFixturePath("RADANMIX.DZT"));
  const uint16_t samples = 36;
  // The 16-bit sample count of the first channel sits at byte 4. Only these two bytes change, so
  // the rest of the file still describes 40 samples.
  std::memcpy(bytes.data() + 4, &samples, sizeof samples);
  InputFile("RADANCUT.DZT", bytes);
  importtest::CopyRadarFixtures(inputDir_, {"RADANMIX.DZT"});
  ChooseFiles({"RADANMIX.DZT", "RADANCUT.DZT"});
  EXPECT_TRUE(Convert(RadanFormat));
  EXPECT_EQ(prompter_.MessageTexts(), (std::vector<std::string>{"number of samples must be equal for all original files"}));
  // The mismatch must be found before any output is left behind, even though the first file is
  // sound by itself.
  EXPECT_TRUE(importtest::DataFilesIn(rawDataDir_).empty());

  // Two files that agree make one output per channel of their scans together.
  importtest::CopyRadarFixtures(inputDir_, {"RADANMIX.DZT"});
  std::filesystem::copy_file(inputDir_ + "/RADANMIX.DZT", inputDir_ + "/RADANMX2.DZT");
  ChooseFiles({"RADANMIX.DZT", "RADANMX2.DZT"});
  // Drops the message of the refused run, so that the second run starts with an empty list.
  prompter_.Clear();
  EXPECT_FALSE(Convert(RadanFormat));
  const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
  ASSERT_EQ(outputs.size(), 2U);
  for (size_t k = 0; k < 2; ++k) {
    std::vector<float> twice = importtest::ExpectedRadarSamples("RADANMIX_ch" + std::to_string(k + 1));
    twice.insert(twice.end(), twice.begin(), twice.end());
    EXPECT_EQ(importtest::AllSamples(ReadProfile(Output(outputs[k]))), twice) << outputs[k];
  }
}

TEST_F(RadanImportTest, SplitPartsOfALineWithoutIncrementShareTheIncrementOfTheWholeFile) {
  // Three scans over 8 m: 4 m between scans, counted from the scan bytes of both channels.
  ImportConversion.ReadTraceIncrement = false;
  // Parts the three traces of each channel into two and one, giving four outputs for the two
  // channels.
  ImportRun.MaxTracesPerFile = 2;
  shell::FileHeader.XEnd = 8;
  ConvertFixtureFiles({"RADANMIX.DZT"});
  std::vector<std::vector<double>> parts;
  for (const std::string& output : importtest::DataFilesIn(rawDataDir_)) {
    const WrittenProfile profile = ReadProfile(Output(output));
    parts.push_back({profile.header.XStart, profile.header.XEnd, static_cast<double>(profile.header.NumberOfTraces),
                     profile.header.TraceIncrement});
  }
  // Orders the rows by start position, so the check does not depend on how the parts are named.
  std::sort(parts.begin(), parts.end());
  // Each row holds start, end, trace count and increment. The increment is 8 / (3 - 1) = 4; worked
  // out from the first part's two traces it would be 8, and the single trace of the last part has
  // no gap to measure.
  EXPECT_EQ(parts, (std::vector<std::vector<double>>{{0, 4, 2, 4}, {0, 4, 2, 4}, {8, 8, 1, 4}, {8, 8, 1, 4}}));
}

TEST_F(RadanImportTest, AnEndTimeLeftOpenIsCalculatedFromTheScansAndReported) {
  // The end block's tick as the start's: the end time cannot come from the ticks.
  importtest::CopyRadarFixtures(inputDir_, {"RADAN16.DZT"});
  std::string tmf = FileContent(importtest::RadarFixturePath("RADAN16.TMF"));
  const int32_t tick = 1000;
  // The tick is the first field of the last 36 bytes. With 1000 at both ends the tick difference
  // is zero.
  std::memcpy(tmf.data() + tmf.size() - 36, &tick, sizeof tick);
  InputFile("RADAN16.TMF", tmf);
  ChooseFiles({"RADAN16.DZT"});
  EXPECT_FALSE(Convert(RadanFormat));
  // The last of 5 scans at 64 scans per second.
  EXPECT_DOUBLE_EQ(Headers(importtest::RawDataName("RADAN16")).at(4).TimeCollect, 36900 + 5.0 / 64);
  const std::vector<std::string> lines = TmfReportLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "calculated from no of scans - gps-start time   36900.00 gps-end time   36900.08");
}

TEST_F(RadanImportTest, TmfGivesPositionsAndCompletesAMissingEndTime) {
  ConvertFixture({"RADAN16.DZT", "RADAN16.TMF"});
  const std::vector<shell::TTraceHeader> headers = Headers(importtest::RawDataName("RADAN16"));
  ASSERT_EQ(headers.size(), 5U);
  EXPECT_NEAR(headers[0].RecX, 50.508333, 1e-6);
  EXPECT_NEAR(headers[0].RecY, 8.25, 1e-9);
  EXPECT_DOUBLE_EQ(headers[0].TimeCollect, 36900);
  // Without the entry times just the first and last traces are given a time; those between stay at
  // 0.
  EXPECT_DOUBLE_EQ(headers[2].TimeCollect, 0);
  EXPECT_DOUBLE_EQ(headers[4].TimeCollect, 36960);  // 36900 s + (61000 - 1000) ms
  EXPECT_NEAR(headers[4].RecX, 50.516667, 1e-6);
  // Scan numbers in the report count from 0, so scan 4 is the fifth trace, headers[4].
  EXPECT_EQ(TmfReportLines(), (std::vector<std::string>{
                                  "gps-end time not available - has been created automatically",
                                  "gps-start time   36900.00 gps-end time   36960.00",
                                  "first scan          0 at time       1000",
                                  "last scan          4 at time       5000",
                              }));

  // With the entry times, listed scans get their tick's time.
  ImportConversion.ReadTraceHeader = true;
  ConvertFixture({"RADAN16.DZT", "RADAN16.TMF"});
  // Scan 4 has tick 5000 and the start tick is 1000, so its time is 36900 + (5000 - 1000) / 1000 =
  // 36904.
  EXPECT_DOUBLE_EQ(Headers(importtest::RawDataName("RADAN16")).at(4).TimeCollect, 36904);
  // The end time stays at 0.00 in this mode and no line about creating it comes first. The line
  // directly follows the title, so the second run's report has replaced the first.
  EXPECT_EQ(TmfReportLines().at(0), "gps-start time   36900.00 gps-end time       0.00");
}

TEST_F(RadanImportTest, UnusableSampleCountsAndWidthsStopWithAMessage) {
  struct Case {
    size_t offset;  // of the 16-bit field
    uint16_t value;
    std::string message;
  };
  const std::string path = inputDir_ + "/BROKEN.DZT";
  // 0 and 65501 lie just outside the two ends of the accepted range. The messages contain the full
  // input path, so they are built at run time.
  const std::vector<Case> cases = {
      {4, 0, "number of samples 0 in the header of " + path + " is not supported (1 to 65500)"},
      {4, 65501, "number of samples 65501 in the header of " + path + " is not supported (1 to 65500)"},
      {6, 12, "bits per sample 12 in the header of " + path + " are not supported (8, 16 or 32)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Reads the intact fixture again for each case, so that one damaged field does not carry over
    // into the next.
    std::string bytes = FileContent(importtest::RadarFixturePath("RADAN16.DZT"));
    std::memcpy(bytes.data() + c.offset, &c.value, sizeof c.value);
    InputFile("BROKEN.DZT", bytes);
    ChooseFiles({"BROKEN.DZT"});
    prompter_.Clear();
    EXPECT_TRUE(Convert(RadanFormat));
    ASSERT_FALSE(prompter_.MessageTexts().empty());
    EXPECT_EQ(prompter_.MessageTexts().front(), c.message);
    EXPECT_FALSE(std::filesystem::exists(Output("BROKEN__.DAT")));
  }
}

// Reads a fixture's header without a conversion; the tests look at what the call leaves in the
// shared file header.
class RadanHeaderTest : public ImportRunFixture {
 protected:
  bool ReadHeader(const std::string& fixture, RadanChannelHeader& header) {
    std::ifstream in(importtest::RadarFixturePath(fixture), std::ios::binary);
    return ReadRadanHeader(in, true, fixture, header);
  }
};

TEST_F(RadanHeaderTest, RangeGainTextAndHistoryAreasFollowTheHeaderWalk) {
  RadanChannelHeader header;
  ASSERT_TRUE(ReadHeader("RADAN16.DZT", header));
  // A reference to the shared header, so it shows the values of whichever file was read last.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.GainCount, 12);
  EXPECT_FLOAT_EQ(h.GainCurve[9], -2);
  EXPECT_FLOAT_EQ(h.GainCurve[16], 12);  // the eighth of twelve values
  // The 40 ns range is divided by the 11 gaps between 12 gains.
  EXPECT_FLOAT_EQ(h.GainCurve[2], 40.0F / 11);
  EXPECT_EQ(h.CommentLines[1].View(), "LINE 1ABCDEFGHIJKLMN");
  EXPECT_EQ(h.CommentLines[9].View(), "YZABCDEFGHIJKLMNOPQR");  // characters 161..180
  EXPECT_EQ(h.CommentLines[10].View(), "GHIJKLMNOP");            // characters 221..230

  ASSERT_TRUE(ReadHeader("HISTGAIN.DZT", header));
  EXPECT_EQ(h.GainCount, 3);
  EXPECT_FLOAT_EQ(h.GainCurve[11], 3);
  ASSERT_TRUE(ReadHeader("HISTSKIP.DZT", header));
  // The file before left a count of 3, so the reader must set 0 itself when it finds no gains.
  EXPECT_EQ(h.GainCount, 0);
}

TEST_F(RadanHeaderTest, MarkerThresholdsFitTheSampleWidth) {
  struct Case {
    uint16_t min;
    int32_t bits;
    uint16_t fittedMin, fittedMax;
  };
  // The minimum and the sample width choose the pair: with 8 bits, 20000 gives 90 to 127 but 57471
  // gives 220 to 239, although the maximum starts at 61184 both times. The last case already fits
  // 16 bits and must stay as it is.
  for (const Case c : {Case{20000, 8, 90, 127}, Case{57471, 8, 220, 239}, Case{100, 16, 20000, 30000},
                       Case{200, 32, 57471, 61184}, Case{57471, 16, 57471, 61184}}) {
    SCOPED_TRACE(c.min);
    // Both limits are set anew for each case, because the call overwrites them in the shared
    // settings.
    ImportSettings.MinMarkerValue = c.min;
    ImportSettings.MaxMarkerValue = 61184;
    FitRadanMarkerThresholds(c.bits);
    EXPECT_EQ(ImportSettings.MinMarkerValue, c.fittedMin);
    EXPECT_EQ(ImportSettings.MaxMarkerValue, c.fittedMax);
  }
}

}  // namespace
}  // namespace io
