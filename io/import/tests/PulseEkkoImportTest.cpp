// PulseEkko lines: fixtures written from the .HD and .DT1 layouts read back sample for sample
// with the values of their headers, the companion rules, cut-off and over-long traces.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/PulseEkkoImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"

namespace io {
namespace {

using importtest::ImportRunFixture;
using importtest::WrittenProfile;

// A trace of the .DT1 layout: 25 header words (word 3 the sample count, word 7 the time
// window), 28 comment bytes and the samples as singles.
std::string Dt1Trace(const std::vector<float>& samples, float window = 0, float commentFlag = 0,
                     const std::string& comment = "") {
  std::vector<float> words(25, 0.0F);
  words[2] = static_cast<float>(samples.size());
  words[6] = window;
  words[24] = commentFlag;
  std::string bytes = importtest::BytesOf(words);
  std::string commentBytes = comment;
  commentBytes.resize(28, '\0');
  return bytes + commentBytes + importtest::BytesOf(samples);
}

class PulseEkkoImportTest : public ImportRunFixture {
 protected:
  void SetUp() override {
    ImportRunFixture::SetUp();
    shell::FileHeader.InputScaling = 1;
    ImportSettings.InputFormatName = "PULSEEKKO";
  }
};

TEST_F(PulseEkkoImportTest, FixturesGiveTheirSamplesAndHeaderValuesInBothLayoutsAndSampleTypes) {
  struct Case {
    const char* name;
    bool sixteenBit;
    std::vector<std::string> chosen;
  };
  // Both files of a line give one output; the header file alone converts its trace file.
  for (const Case& c : {Case{"LINE1", false, {"LINE1.HD", "LINE1.DT1"}}, Case{"LINE2", true, {"LINE2.HD"}}}) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    importtest::CopyRadarFixtures(inputDir_, {name + ".HD", name + ".DT1"});
    ImportConversion.ReadTraceHeader = c.sixteenBit;
    ImportConversion.ReadTraceIncrement = true;
    ImportSettings.ReadStartTime = true;
    ImportSettings.InputFormatName = "PULSEEKKO";
    ImportConversion.ImportFileCount = 0;
    for (const std::string& file : c.chosen) ImportConversion.ImportFileList[++ImportConversion.ImportFileCount] = file;

    ASSERT_FALSE(Convert(PulseEkkoFormat));

    const WrittenProfile profile = ReadProfile(Output(importtest::RawDataName(name)));
    EXPECT_EQ(profile.header.NumberOfTraces, 3);
    EXPECT_EQ(profile.header.NumberOfSamples, 6);
    EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 10.0F);  // 60 ns over 6 samples
    EXPECT_DOUBLE_EQ(profile.header.StartTime, -20.0);     // time zero at point 2
    EXPECT_FLOAT_EQ(profile.header.TraceIncrement, 0.5F);
    EXPECT_FLOAT_EQ(profile.header.NominalFrequency, 250.0F);
    EXPECT_FLOAT_EQ(profile.header.SRDistance, 0.5F);
    EXPECT_EQ(profile.header.CommentLines[2].View(), "Data Collected with ");
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples(name));
    const auto headers = importtest::ReadTraceHeaders(Output(importtest::RawDataName(name)), 6);
    ASSERT_EQ(headers.size(), 3U);
    EXPECT_EQ(headers[0].Marker, 0);
    EXPECT_GT(headers[1].Marker, 100);  // the comment "pipe crossing" is new to the project
    EXPECT_DOUBLE_EQ(headers[2].Distance, 2.5);
    EXPECT_DOUBLE_EQ(headers[2].RecZ, 103.0);
    EXPECT_DOUBLE_EQ(headers[2].TimeCollect, 3603.0);
    EXPECT_TRUE(prompter_.Messages().empty());
  }
}

TEST_F(PulseEkkoImportTest, WithoutHeaderFileTheUserDecidesAndTheFirstTraceGivesSamplesAndRange) {
  std::string bytes;
  for (int t = 0; t < 2; ++t) bytes += Dt1Trace(std::vector<float>(500, 1.5F), 100.0F, 1.0F, "");
  InputFile("LINE1.DT1", bytes);
  ChooseFiles({"LINE1.DT1"});
  shell::FileHeader.InputScaling = 2;

  prompter_.QueueYesNo(false);
  EXPECT_TRUE(Convert(PulseEkkoFormat));
  EXPECT_EQ(prompter_.Questions().at(0),
            "PulseEkko headerfile not found - headervalues may be wrong if continuing import");
  EXPECT_FALSE(std::filesystem::exists(Output("LINE1___.DAT")));

  prompter_.QueueYesNo(true);
  ASSERT_FALSE(Convert(PulseEkkoFormat));
  const WrittenProfile profile = ReadProfile(Output("LINE1___.DAT"));
  EXPECT_EQ(profile.header.NumberOfSamples, 500);
  EXPECT_FLOAT_EQ(profile.header.TimeRange, 100.0F);
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 0.2F);
  ASSERT_EQ(profile.traces.size(), 2U);
  EXPECT_FLOAT_EQ(profile.traces[1][499], 3.0F);  // scaled by 2
  // An empty comment with the comment flag set is a plain marker.
  EXPECT_EQ(importtest::ReadTraceHeaders(Output("LINE1___.DAT"), 500).at(0).Marker, 1);
}

TEST_F(PulseEkkoImportTest, ACutOffTraceEndsTheLineWithAMessageAndLongTracesAreReadWhole) {
  std::vector<float> longTrace(65600);
  for (size_t i = 0; i < longTrace.size(); ++i) longTrace[i] = static_cast<float>(i % 1000);
  const std::string second = Dt1Trace(std::vector<float>(65600, 7.0F), 50.0F);
  InputFile("LONG.DT1", Dt1Trace(longTrace, 50.0F) + second + second.substr(0, 300));
  ChooseFiles({"LONG.DT1"});
  prompter_.QueueYesNo(true);

  Convert(PulseEkkoFormat);

  EXPECT_EQ(prompter_.LastMessageText(),
            "trace 3 of " + inputDir_ + "/LONG.DT1 is cut off by the end of the file - the traces before it are converted");
  const WrittenProfile profile = ReadProfile(Output("LONG____.DAT"));
  EXPECT_EQ(profile.header.NumberOfSamples, 65500);
  ASSERT_EQ(profile.traces.size(), 2U);
  EXPECT_FLOAT_EQ(profile.traces[0][65499], 499.0F);
  EXPECT_FLOAT_EQ(profile.traces[1][0], 7.0F);  // the second header was found at its place
}

TEST_F(PulseEkkoImportTest, AHeaderFileCountThatDoesNotFitTheTraceFileGivesWayToTheTraceHeaders) {
  importtest::CopyRadarFixtures(inputDir_, {"LINE1.DT1"});
  std::string header = FileContent(importtest::RadarFixturePath("LINE1.HD"));
  const std::string count = "NUMBER OF PTS/TRC  = 6";
  header.replace(header.find(count), count.size(), "NUMBER OF PTS/TRC  = 99999");
  InputFile("LINE1.HD", header);
  ChooseFiles({"LINE1.DT1"});

  ASSERT_FALSE(Convert(PulseEkkoFormat));

  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"number of samples 99999 does not fit " + inputDir_ +
                                     "/LINE1.DT1 - the traceheader's number 6 is taken"});
  const WrittenProfile profile = ReadProfile(Output("LINE1___.DAT"));
  EXPECT_EQ(profile.header.NumberOfSamples, 6);
  EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("LINE1"));
}

// The header's position units give the profile its distance unit, which the report names; a
// header without units of its own keeps the unit chosen. The chosen unit is the current one
// again after the run.
TEST_F(PulseEkkoImportTest, ThePositionUnitsOfTheHeaderGiveTheDistanceUnitOfThatLine) {
  struct Case {
    const char* units;  // nullptr: the header has no units line
    const char* chosen;
    const char* unit;
    bool fromHeader;
  };
  const Case cases[] = {{"ft", "METER", "FOOT", true},  {"cm", "METER", "CM", true},     {"m", "FOOT", "METER", true},
                        {"FOOT", "CM", "FOOT", true}, {"yd", "METER", "METER", false}, {nullptr, "FOOT", "FOOT", false}};
  const std::string fixture = FileContent(importtest::RadarFixturePath("LINE1.HD"));
  const std::string unitsLine = "POSITION UNITS     = m\r\n\r\n";
  ASSERT_NE(fixture.find(unitsLine), std::string::npos);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units != nullptr ? c.units : "no units");
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    importtest::CopyRadarFixtures(inputDir_, {"LINE1.DT1"});
    std::string header = fixture;
    header.replace(header.find(unitsLine), unitsLine.size(),
                   c.units != nullptr ? "POSITION UNITS     = " + std::string(c.units) + "\r\n\r\n" : "");
    InputFile("LINE1.HD", header);
    shell::FileHeader.DistanceDimension = c.chosen;
    ChooseFiles({"LINE1.HD"});
    ASSERT_FALSE(Convert(PulseEkkoFormat)) << prompter_.LastMessageText();
    EXPECT_EQ(shell::FileHeader.DistanceDimension.Str(), c.chosen);
    const std::string reported = "  distance unit " + std::string(c.unit) + " taken from " + inputDir_ + "/LINE1.HD";
    EXPECT_EQ(FileContent(projectDir_ + "/IMPORT.REP").find(reported) != std::string::npos, c.fromHeader);
    EXPECT_EQ(ReadProfile(Output("LINE1___.DAT")).header.DistanceDimension.Str(), c.unit);
  }
}

}  // namespace
}  // namespace io
