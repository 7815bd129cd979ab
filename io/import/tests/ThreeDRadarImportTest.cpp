// Multichannel 3D radar data: the header and sample layouts, one profile per channel or one for
// all, positions and channel offsets from the navigation file, and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/ThreeDRadarImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"
#include "io/import/tests/ThreeDRadarFiles.h"
#include "platform/RecordFile.h"
#include "shell/profile/TraceFile.h"

namespace io {
namespace {

using importtest::ImportRunFixture;
using importtest::WrittenProfile;
using radartest::ThreeDRadarData;
using radartest::ThreeDRadarLayout;
using radartest::ThreeDRadarNavigationText;
using radartest::ThreeDRadarSample;

// A written trace's header fields the tests look at.
struct TraceInfo {
  // In a multichannel import this is the channel number, counted from 1.
  int32_t ensemble;
  // ShotX and ShotY. ImportSettings.LatLongStoreCode decides which of them gets the latitude: x
  // with 0, y with 1.
  double x, y;
};

// The tests write a volume and perhaps a navigation file into the input folder, queue the choice
// of files, run Import and read the written profiles back. Settings go in and headers come out
// through globals, so settings must stand before Import, and a check of shell::FileHeader after
// Traces speaks of the profile read last.
class ThreeDRadarImportTest : public ImportRunFixture {
 protected:
  void SetUp() override {
    ImportRunFixture::SetUp();
    // The multichannel import puts CorrectOffset.txt into this folder.
    std::filesystem::create_directories(projectDir_ + "/ASCII");
    shell::FileHeader.InputScaling = 1;
    ImportSettings.InputFormatName = "3D-Radar";
  }

  // Returns the import's error flag, so true means failure.
  bool Import() {
    bool error = false;
    Import3DRadarData(error);
    return error;
  }

  std::vector<std::string> Outputs() const { return importtest::DataFilesIn(rawDataDir_); }

  // The header fields of every trace of `dataFile` (the header globals hold its header).
  std::vector<TraceInfo> Traces(const std::string& dataFile) const {
    // Gives the trace and sample counts for the second pass below, which fetches the header fields
    // of the traces.
    const WrittenProfile profile = ReadProfile(dataFile);
    std::vector<TraceInfo> infos;
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, dataFile)) return infos;
    for (int32_t t = 0; t < profile.header.NumberOfTraces; ++t) {
      if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, profile.header.NumberOfSamples)) break;
      // ReadTrace overwrites this one global record with each trace, so the fields are copied out
      // before the next read.
      const shell::TTraceRecord& h = shell::Traces.TraceHeader;
      infos.push_back({h.EnsembleNumber, h.ShotX, h.ShotY});
    }
    // A file that can't be opened or breaks off gives a short list, hence the size checks before
    // the callers index it.
    return infos;
  }
};

TEST_F(ThreeDRadarImportTest, HeaderLengthsAndSampleWidthsGiveTheSamplesOfEveryChannelAndScan) {
  struct Case {
    const char* name;
    ThreeDRadarLayout layout;
    float timeIncrement;
  };
  // The text gives the interval in seconds and the profile holds nanoseconds: 1.25e-10 becomes
  // 0.125 and 2e-9 becomes 2. Without either key the increment is 1. The header lengths above 68
  // leave room for the text, which starts at byte 68.
  const Case cases[] = {
      {"short header", {60, 4, 2, 3, 32, ""}, 1.0F},
      {"64-bit samples and a sample interval", {120, 4, 2, 3, 64, "Name=\"x\"\nDeltaValueZ=\"1.25e-10\"\n"}, 0.125F},
      {"the other interval key", {100, 3, 1, 2, 32, "DeltaZ=\"2e-9\"\n"}, 2.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The check for exactly one output needs a folder without the profile of the case before.
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    InputFile("swath.vol", ThreeDRadarData(c.layout));
    ChooseFiles({"swath.vol"});
    ASSERT_FALSE(Import()) << testing::PrintToString(prompter_.MessageTexts());
    ASSERT_EQ(Outputs().size(), 1U);
    const WrittenProfile profile = ReadProfile(Output(Outputs().front()));
    EXPECT_FLOAT_EQ(profile.header.TimeIncrement, c.timeIncrement);
    EXPECT_EQ(profile.header.DataFormat, 3);
    ASSERT_EQ(profile.traces.size(), static_cast<size_t>(c.layout.channels * c.layout.scans));
    // Sequence "no": channel 1's scans first.
    size_t t = 0;
    // Channel ch, scan s is trace (ch - 1) * scans + s - 1 counted from 0. With 3 scans, channel 2
    // scan 1 is trace 3 and holds 2011 to 2014.
    for (int32_t ch = 1; ch <= c.layout.channels; ++ch) {
      for (int32_t s = 1; s <= c.layout.scans; ++s, ++t) {
        std::vector<float> expected;
        for (int32_t i = 1; i <= c.layout.samples; ++i) expected.push_back(ThreeDRadarSample(ch, s, i));
        EXPECT_EQ(profile.traces[t], expected) << "channel " << ch << " scan " << s;
      }
    }
  }
}

TEST_F(ThreeDRadarImportTest, FixturesGiveTheirSamples) {
  for (const char* name : {"R3D32", "R3D64"}) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(rawDataDir_);
    std::filesystem::create_directories(rawDataDir_);
    const std::string base(name);
    importtest::CopyRadarFixtures(inputDir_, {base + ".vol"});
    // R3D64 goes without a navigation file, so its trace increment stays at 1 below.
    if (base == "R3D32") importtest::CopyRadarFixtures(inputDir_, {base + ".nav"});
    ChooseFiles({base + ".vol"});
    ASSERT_FALSE(Import()) << testing::PrintToString(prompter_.MessageTexts());
    ASSERT_EQ(Outputs().size(), 1U);
    const WrittenProfile profile = ReadProfile(Output(Outputs().front()));
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples(base));
    EXPECT_FLOAT_EQ(profile.header.TraceIncrement, base == "R3D32" ? 0.05F : 1.0F);
    EXPECT_FLOAT_EQ(profile.header.TimeIncrement, base == "R3D32" ? 1.0F : 0.1F);
  }
}

// The navigation file differs from the volume's name in case, and the positions checked here
// arrive only if the import still pairs the two. The file numbers count from 0, the channel
// numbers from 1.
TEST_F(ThreeDRadarImportTest, MultichannelGivesOneShiftedProfilePerChannelWithItsOffsetLine) {
  ImportConversion.ConversionSequence = "multichannel";
  ImportSettings.LatLongStoreCode = 0;  // latitude in x
  InputFile("swath.vol", ThreeDRadarData({60, 2, 3, 4, 32, ""}));
  // Three position records for four scans.
  InputFile("SWATH.NAV", ThreeDRadarNavigationText({-0.5, 0, 0.5}, 3));
  ChooseFiles({"swath.vol"});
  ASSERT_FALSE(Import()) << testing::PrintToString(prompter_.MessageTexts());

  const std::vector<std::string> outputs = Outputs();
  ASSERT_EQ(outputs, (std::vector<std::string>{"SWATH000.DAT", "SWATH001.DAT", "SWATH002.DAT"}));
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(outputs[k]);
    const std::vector<TraceInfo> traces = Traces(Output(outputs[k]));
    // A reference to the globals that the call of Traces above has just filled with this output's
    // header.
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_FLOAT_EQ(h.LineIncrement, 0.5F);
    EXPECT_FLOAT_EQ(h.ChannelNumber, static_cast<float>(k + 1));
    // Measured from the first channel: offsets of -0.5, 0 and 0.5 give 0, 0.5 and 1.
    EXPECT_DOUBLE_EQ(h.YStart, 0.5 * static_cast<double>(k));
    EXPECT_EQ(h.NumberOfTraces, 4);
    ASSERT_EQ(traces.size(), 4U);
    for (size_t s = 0; s < 4; ++s) {
      EXPECT_EQ(traces[s].ensemble, static_cast<int32_t>(k + 1));
      // The fourth scan has no position record.
      EXPECT_DOUBLE_EQ(traces[s].x, s < 3 ? 50 + (s + 1) / 100.0 : 0.0);
      EXPECT_DOUBLE_EQ(traces[s].y, s < 3 ? 8 + (s + 1) / 100.0 : 0.0);
    }
  }
  // Channel, along-line offset (- scan time * mean velocity), across-line offset.
  const std::string offsets = FileContent(projectDir_ + "/ASCII/CorrectOffset.txt");
  // The navigation text gives channel k, counted from 0, a scan time of 0.01 * k and a velocity of
  // 2 throughout, so the along-line offsets are 0, -0.02 and -0.04.
  EXPECT_NE(offsets.find("1     0.000000    -0.500000"), std::string::npos) << offsets;
  EXPECT_NE(offsets.find("2    -0.020000     0.000000"), std::string::npos) << offsets;
  EXPECT_NE(offsets.find("3    -0.040000     0.500000"), std::string::npos) << offsets;
}

// The report of the run holds its title whole and the block of every output, in lines of 160
// characters, and the window that asked for the import is told to show it.
TEST_F(ThreeDRadarImportTest, TheReportHoldsABlockForEveryOutputAndIsShown) {
  ImportConversion.ConversionSequence = "multichannel";
  int shown = 0;
  ImportHandOver.ShowReport = [&shown] { ++shown; };
  InputFile("swath.vol", ThreeDRadarData({60, 2, 3, 4, 32, ""}));
  ChooseFiles({"swath.vol"});
  ASSERT_FALSE(Import()) << testing::PrintToString(prompter_.MessageTexts());
  EXPECT_EQ(shown, 1);
  const std::string report = FileContent(projectDir_ + "/IMPORT.REP");
  // 160 characters and the CRLF make 162 bytes per line.
  ASSERT_EQ(report.size() % 162, 0U);
  std::vector<std::string> lines;
  for (size_t at = 0; at < report.size(); at += 162) {
    EXPECT_EQ(report.substr(at + 160, 2), "\r\n");
    const std::string line = report.substr(at, 160);
    // Cuts off the padding blanks. For a blank line find_last_not_of gives npos, and npos + 1 is
    // 0, so the line becomes empty.
    lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[0], "Report for digital converion on file " + projectDir_ + "/IMPORT.REP");
  for (const char* output : {"SWATH000.DAT", "SWATH001.DAT", "SWATH002.DAT"}) {
    SCOPED_TRACE(output);
    const auto block = std::find(lines.begin(), lines.end(), "  outputfile: " + Output(output));
    ASSERT_NE(block, lines.end());
    // The number is 1 for all three outputs, since they come from one input file.
    EXPECT_EQ(*(block - 2), "1.conversion:");
    EXPECT_EQ(*(block - 1), "  inputfile: " + inputDir_ + "/swath.vol");
    // Four traces are the scans of one channel; the increment is 1 because this run has no
    // navigation file.
    EXPECT_EQ(*(block + 4), "  traces: 4 -  traceincrement:     1.0000");
  }
}

TEST_F(ThreeDRadarImportTest, NavigationFileDetails) {
  // Longitude in x; a malformed line is skipped and counted in the report; every chosen file
  // is converted.
  ImportSettings.LatLongStoreCode = 1;
  InputFile("a.vol", ThreeDRadarData({60, 2, 1, 2, 32, ""}));
  InputFile("b.vol", ThreeDRadarData({60, 2, 1, 2, 32, ""}));
  // The malformed line stands first, so a reader that counted it as a position would shift those
  // of both scans.
  InputFile("a.Nav", "Lat=\"oops\" Lon=\"1\" Velocity=\"2\"\n" + ThreeDRadarNavigationText({0}, 2));
  ChooseFiles({"a.vol", "b.vol"});
  ASSERT_FALSE(Import()) << testing::PrintToString(prompter_.MessageTexts());
  // Short names are written in capitals and filled up to eight characters with underscores.
  ASSERT_EQ(Outputs(), (std::vector<std::string>{"A_______.DAT", "B_______.DAT"}));
  const std::vector<TraceInfo> traces = Traces(Output("A_______.DAT"));
  ASSERT_EQ(traces.size(), 2U);
  // The first valid line, longitude 8 + 1 / 100, belongs to the first scan.
  EXPECT_DOUBLE_EQ(traces[0].x, 8.01);
  EXPECT_DOUBLE_EQ(traces[0].y, 50.01);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.05F);
  EXPECT_NE(FileContent(projectDir_ + "/IMPORT.REP").find("1 malformed lines skipped in " + inputDir_ + "/a.Nav"),
            std::string::npos);
  // Without a navigation file the trace increment stays 1 and the positions 0.
  const std::vector<TraceInfo> plain = Traces(Output("B_______.DAT"));
  // Traces has replaced the header globals with those of the second file; the spacing of a.Nav
  // must not carry over to it.
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1.0F);
  EXPECT_DOUBLE_EQ(plain[1].x, 0.0);
}

TEST_F(ThreeDRadarImportTest, DamagedFilesGiveAMessageAndNoOutput) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string why;
  };
  // 60 header bytes and 2 * 3 * 4 samples of 4 bytes: 156 bytes. The cases below cut this file or
  // change one header word.
  const std::string whole = ThreeDRadarData({60, 4, 2, 3, 32, ""});
  ThreeDRadarLayout sixteen{60, 4, 2, 3, 16, ""};
  ThreeDRadarLayout manyChannels{60, 4, 2, 3, 32, ""};
  std::string channels = ThreeDRadarData(manyChannels);
  // Three channels would need 144 data bytes where the file holds 96.
  radartest::PutBigEndian(channels, 12, 3);
  std::string longHeader = whole;
  // The largest int32_t: adding anything to it in 32 bits would overflow.
  radartest::PutBigEndian(longHeader, 4, 0x7FFFFFFF);
  std::string manySamples = whole;
  radartest::PutBigEndian(manySamples, 8, 70000);
  std::string negativeScans = whole;
  radartest::PutBigEndian(negativeScans, 16, -5);
  const Case cases[] = {
      {"short", whole.substr(0, 40), "is too short for its header"},
      {"cut off", whole.substr(0, whole.size() - 1), "2 channels of 3 scans exceed the data of the file"},
      {"16-bit width", ThreeDRadarData(sixteen), "sample width 16 is neither 32 nor 64 bits"},
      {"channels beyond the data", channels, "3 channels of 3 scans exceed the data of the file"},
      {"absurd header length", longHeader, "header length 2147483647 does not fit the file"},
      {"absurd sample count", manySamples, "samples per scan 70000 outside 1..65500"},
      {"negative scans", negativeScans, "2 channels of -5 scans"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The count of exactly one message below is per case.
    prompter_.Clear();
    InputFile("bad.vol", c.bytes);
    ChooseFiles({"bad.vol"});
    EXPECT_TRUE(Import());
    ASSERT_EQ(prompter_.MessageTexts().size(), 1U);
    EXPECT_NE(prompter_.MessageTexts().front().find(c.why), std::string::npos) << prompter_.MessageTexts().front();
    // The folder is not emptied between the cases, so a profile written by any earlier one would
    // show here too.
    EXPECT_TRUE(Outputs().empty());
  }
}

}  // namespace
}  // namespace io
