// MALA and ImpulseRadar profiles: fixtures written from the header and sample layouts read
// back sample for sample with their header values, markers, channels and companion rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/MalaImport.h"
#include "io/import/tests/ImportRunFixture.h"
#include "io/import/tests/RadarFixtures.h"
#include "shell/project/OffsetFile.h"

namespace io {
namespace {

using importtest::ImportRunFixture;
using importtest::WrittenProfile;

// Converts fixture profiles of the MALA and ImpulseRadar formats and compares samples, header
// values, markers and messages with what the fixtures hold. SetUp prepares the globals for RD3,
// and tests of other formats replace the format name before calling Convert. Files are placed and
// scripted answers queued before the run, because the conversion looks for companions and asks its
// questions while it runs. Reading a profile back fills shell::FileHeader anew, which matters when
// a test converts again.
class MalaImportTest : public ImportRunFixture {
 protected:
  void SetUp() override {
    ImportRunFixture::SetUp();
    shell::FileHeader.InputScaling = 1;
    ImportSettings.InputFormatName = "MALA RD3";
    ImportConversion.ReadTraceIncrement = true;
  }

  // Reads the profile first for its sample count, which ReadTraceHeaders is given, and so replaces
  // the header globals as well.
  std::vector<shell::TTraceHeader> Headers(const std::string& dataFile) const {
    return importtest::ReadTraceHeaders(Output(dataFile), ReadProfile(Output(dataFile)).header.NumberOfSamples);
  }
};

TEST_F(MalaImportTest, Rd3GivesItsSamplesClippedAndItsHeaderValuesAndMarkers) {
  importtest::CopyRadarFixtures(inputDir_, {"PROF1.RAD", "PROF1.RD3", "PROF1.MRK"});
  // Header and data file of the same line are both in the list; the output still has only the
  // line's four traces.
  ChooseFiles({"PROF1.RAD", "PROF1.RD3"});

  ASSERT_FALSE(Convert(MalaFormat));

  const std::string output = importtest::RawDataName("PROF1");
  const WrittenProfile profile = ReadProfile(Output(output));
  EXPECT_EQ(profile.header.NumberOfTraces, 4);
  EXPECT_EQ(profile.header.NumberOfSamples, 8);
  EXPECT_FLOAT_EQ(profile.header.TimeIncrement, 0.5F);  // 2000 MHz
  EXPECT_FLOAT_EQ(profile.header.TraceIncrement, 0.02F);
  EXPECT_FLOAT_EQ(profile.header.NominalFrequency, 500);
  EXPECT_FLOAT_EQ(profile.header.SRDistance, 0.18F);
  EXPECT_EQ(profile.header.CommentLines[1].View(), "bridge deck  north l");
  // -32768 and 32001 clip to -32000 and 32000; 32000 stays.
  EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("PROF1"));
  std::vector<uint16_t> markers;
  for (const shell::TTraceHeader& header : Headers(output)) markers.push_back(header.Marker);
  // One entry per trace, so the markers sit on traces 2 and 4.
  EXPECT_EQ(markers, (std::vector<uint16_t>{0, 1, 0, 1}));
}

TEST_F(MalaImportTest, Rd7CommaLayoutAndImpulseRadarSamples) {
  struct Case {
    const char* format;
    int32_t code;
    // The second entry has to be the data file, as it is the one chosen; the others are
    // companions.
    std::vector<std::string> files;
    const char* base;
    float timeIncrement;
  };
  const std::vector<Case> cases = {
      {"MALA RD7", MalaFormat, {"PROF7.RAD", "PROF7.RD7"}, "PROF7", 1.0F},
      // comma layout: samples from line 6, the DC offset of line 29 taken off
      {"RAMAC", MalaFormat, {"COMMA.RAD", "COMMA.RD3"}, "COMMA", 2.0F},
      // 32-bit samples scaled by 0.0001 into a float profile
      {"IMPULSERADAR", ImpulseRadarFormat, {"SCAN.iprh", "SCAN.iprb", "SCAN.MRK"}, "SCAN", 0.2F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    for (const std::string& file : c.files) importtest::CopyRadarFixtures(inputDir_, {file});
    ImportSettings.InputFormatName = c.format;
    // ReadProfile left the header of the previous output in the globals, so scaling and data
    // format are set back for each round.
    shell::FileHeader.InputScaling = 1;
    shell::FileHeader.DataFormat = 3;
    ChooseFiles({c.files[1]});

    ASSERT_FALSE(Convert(c.code));

    const WrittenProfile profile = ReadProfile(Output(importtest::RawDataName(c.base)));
    EXPECT_FLOAT_EQ(profile.header.TimeIncrement, c.timeIncrement);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples(c.base));
  }
  // The rounds share one project folder and use different base names, so the earlier outputs can
  // still be read here.
  EXPECT_DOUBLE_EQ(ReadProfile(Output(importtest::RawDataName("COMMA"))).header.StartTime, 3.5);
  const std::vector<shell::TTraceHeader> scan = Headers(importtest::RawDataName("SCAN"));
  ASSERT_EQ(scan.size(), 3U);
  EXPECT_EQ(scan[2].Marker, 1);
}

TEST_F(MalaImportTest, CommentMarkersTakeTheCodesOfTheirTexts) {
  importtest::CopyRadarFixtures(inputDir_, {"PROF1.RAD", "PROF1.RD3"});
  std::string mkn;
  // Gives COMMENT1 to COMMENT9 the texts "text 1" to "text 9", the table the marker rows refer to
  // by number.
  for (int k = 1; k <= 9; ++k) mkn += "COMMENT" + std::to_string(k) + ":text " + std::to_string(k) + "\r\n";
  // two columns: comment 3; three columns: the third; a number outside 1..9: no text
  mkn += "title\r\ncolumns\r\n2 3\r\n3 3 4.0\r\n4 12\r\n";
  InputFile("PROF1.MKN", mkn);
  ChooseFiles({"PROF1.RD3"});

  ASSERT_FALSE(Convert(MalaFormat));

  std::vector<uint16_t> markers;
  for (const shell::TTraceHeader& header : Headers(importtest::RawDataName("PROF1"))) markers.push_back(header.Marker);
  // Codes follow the order in which texts are first used, not their numbers: trace 2 brings "text
  // 3" and gets 101, trace 3 brings "text 4" and gets 102. Trace 4 asks for comment 12 and keeps
  // the plain marker 1.
  EXPECT_EQ(markers, (std::vector<uint16_t>{0, 101, 102, 1}));  // "text 3", then "text 4" new to the project
}

TEST_F(MalaImportTest, TwoChannelsGoToTwoOutputsWithTheirOffsetsInTheOffsetFile) {
  importtest::CopyRadarFixtures(inputDir_, {"MULTI.RAD", "MULTI.RD3", "MULTI.MRK"});
  ImportConversion.CorrectForOffset = true;
  // The fixture creates only ROHDATA below the project, so the ASCII folder has to be made before
  // the run.
  std::filesystem::create_directories(projectDir_ + "/ASCII");
  ChooseFiles({"MULTI.RD3"});

  ASSERT_FALSE(Convert(MalaFormat));

  const std::vector<std::string> outputs = importtest::DataFilesIn(rawDataDir_);
  ASSERT_EQ(outputs.size(), 2U);
  // Relies on DataFilesIn listing the output of channel 1 first.
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(outputs[k]);
    const WrittenProfile profile = ReadProfile(Output(outputs[k]));
    EXPECT_EQ(profile.header.NumberOfTraces, 3);
    EXPECT_EQ(importtest::AllSamples(profile),
              importtest::ExpectedRadarSamples("MULTI_ch" + std::to_string(k + 1)));
  }
  // The marker list counts the traces of both channels: input trace 3 is channel 1, scan 2.
  EXPECT_EQ(Headers(outputs[0]).at(1).Marker, 1);
  // The same scan of channel 2 is input trace 4, which has no mark.
  EXPECT_EQ(Headers(outputs[1]).at(1).Marker, 0);
  // Each row has the channel number and two right-aligned columns of 13 characters with six
  // decimals; the minus sign takes the place of a blank.
  EXPECT_EQ(FileContent(shell::CorrectOffsetFileName()),
            "1     0.250000     0.100000\r\n2     0.500000    -0.100000\r\n");
}

TEST_F(MalaImportTest, CorrectForBaselinePlacesTheLineFromTheBaselineFile) {
  importtest::CopyRadarFixtures(inputDir_, {"PROF1.RAD", "PROF1.RD3"});
  // Baseline along +y; PROF1 crosses it 10 m from its start, 0.02 m into the line, along +x.
  const std::string obm = InputFile("GRID.obm", "a\r\nb\r\nc\r\n100\r\n200\r\n100\r\n300\r\n5\r\n"
                                                "prof1\r\n0.02\r\n90\r\n10\r\n");
  prompter_.QueueOpenFiles({obm});
  // For these files this flag asks for the baseline correction, and with it the file dialog.
  ImportConversion.ReadMarkerEvent = true;
  ChooseFiles({"PROF1.RD3"});

  ASSERT_FALSE(Convert(MalaFormat));

  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "baseline datafile|*.obm");
  const WrittenProfile profile = ReadProfile(Output(importtest::RawDataName("PROF1")));
  EXPECT_EQ(profile.header.ProfileDirection.View(), "X");
  // The crossing lies at (100, 200 + 10). The start is 0.02 before it, 99.98, and four traces 0.02
  // apart span 3 * 0.02, so the end is 100.04.
  EXPECT_NEAR(profile.header.XStart, 99.98, 1e-4);
  EXPECT_NEAR(profile.header.YStart, 210, 1e-4);
  EXPECT_NEAR(profile.header.XEnd, 100.04, 1e-4);
  EXPECT_NEAR(profile.header.YEnd, 210, 1e-4);
}

TEST_F(MalaImportTest, ARefusedBaselineAbortsButTheLinesAreStillConverted) {
  const struct {
    const char* what;
    bool chooseFile;
    std::string question;
  } cases[] = {
      {"no file chosen", false, ""},
      {"no entry for the line", true,
       "at least one choosen datafile not found within the obm baseline file - cancel baseline correction?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    importtest::CopyRadarFixtures(inputDir_, {"PROF1.RAD", "PROF1.RD3"});
    prompter_.Clear();
    if (c.chooseFile) {
      // The baseline file can be read but lists only "other", so the line has no entry and the
      // question is asked; yes cancels the correction.
      prompter_.QueueOpenFiles({InputFile("GRID.obm", "a\nb\nc\n0\n0\n10\n0\n5\nother\n1\n0\n1\n")});
      prompter_.QueueYesNo(true);
    } else {
      prompter_.QueueOpenFiles({});
    }
    // Set in each round because the refused run before has switched it off.
    ImportConversion.ReadMarkerEvent = true;
    ChooseFiles({"PROF1.RD3"});

    // The result says aborted although the profile is written; the checks below cover both.
    EXPECT_TRUE(Convert(MalaFormat));

    EXPECT_FALSE(ImportConversion.ReadMarkerEvent);
    EXPECT_EQ(prompter_.Questions(), c.question.empty() ? std::vector<std::string>{} : std::vector{c.question});
    const WrittenProfile profile = ReadProfile(Output(importtest::RawDataName("PROF1")));
    EXPECT_EQ(profile.header.NumberOfTraces, 4);
    EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("PROF1"));
  }
}

TEST_F(MalaImportTest, Rd6GridLinesTakeTheGridHeaderAndSkipTheTraceWords) {
  importtest::CopyRadarFixtures(inputDir_, {"AREA.RAD", "AREA.RHD", "AREA_1.RD6"});
  ImportSettings.InputFormatName = "MALA RD6";
  ChooseFiles({"AREA_1.RD6"});

  ASSERT_FALSE(Convert(MalaRd6Format));

  const std::string output = importtest::RawDataName("AREA_1");
  const WrittenProfile profile = ReadProfile(Output(output));
  EXPECT_EQ(profile.header.ProfileDirection.View(), "Y");  // the name ends in 1
  EXPECT_FLOAT_EQ(profile.header.TraceIncrement, 0.05F);
  EXPECT_FLOAT_EQ(profile.header.LineIncrement, 0.5F);
  EXPECT_EQ(importtest::AllSamples(profile), importtest::ExpectedRadarSamples("AREA_1"));
  std::vector<int32_t> lines;
  // EnsembleNumber carries the grid line: six traces at 3 per line give two lines.
  for (const shell::TTraceHeader& header : Headers(output)) lines.push_back(header.EnsembleNumber);
  EXPECT_EQ(lines, (std::vector<int32_t>{1, 1, 1, 2, 2, 2}));  // 3 traces per line along Y
}

TEST_F(MalaImportTest, MissingHeadersAndAWrongChoiceStopWithTheirMessages) {
  struct Case {
    const char* format;
    int32_t code;
    const char* file;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"MALA RD3", MalaFormat, "NOHEAD.RD3", "error during assigning import rad-file " + inputDir_ + "/NOHEAD.RAD"},
      {"MALA RD6", MalaRd6Format, "AREA_1.RAD", "the rd6 file must be chosen"},
      {"IMPULSERADAR", ImpulseRadarFormat, "NOHEAD.iprb",
       "error during assigning import iprh-file " + inputDir_ + "/NOHEAD.iprh"},
  };
  // The data files exist, so only the absent header can cause the message. AREA_1.RAD is there as
  // well, so its case fails for the choice itself.
  InputFile("NOHEAD.RD3", std::string(16, '\0'));
  InputFile("NOHEAD.iprb", std::string(16, '\0'));
  InputFile("AREA_1.RAD", "SAMPLES:4\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    prompter_.Clear();
    ImportSettings.InputFormatName = c.format;
    ChooseFiles({c.file});
    EXPECT_TRUE(Convert(c.code));
    // front() needs at least one element, and ASSERT leaves the test before it is reached.
    ASSERT_FALSE(prompter_.MessageTexts().empty());
    EXPECT_EQ(prompter_.MessageTexts().front(), c.message);
  }
}

TEST_F(MalaImportTest, CutOffTracesAndHeadersWithoutSamplesGiveAMessage) {
  importtest::CopyRadarFixtures(inputDir_, {"PROF1.RAD"});
  const std::string samples = FileContent(importtest::RadarFixturePath("PROF1.RD3"));
  // A trace takes 8 * 2 = 16 bytes, so these 53 bytes end 5 bytes into trace 4.
  InputFile("PROF1.RD3", samples.substr(0, 3 * 16 + 5));  // 3 traces of 8 samples and a piece
  ChooseFiles({"PROF1.RD3"});
  Convert(MalaFormat);
  EXPECT_EQ(prompter_.LastMessageText(),
            "trace 4 of " + inputDir_ + "/PROF1.RD3 is cut off by the end of the file - the traces before it are converted");
  EXPECT_EQ(ReadProfile(Output(importtest::RawDataName("PROF1"))).traces.size(), 3U);

  prompter_.Clear();
  // Replaces the header in place; the file list from above is used again.
  InputFile("PROF1.RAD", "SAMPLES:0\r\nFREQUENCY:1000\r\n");
  EXPECT_TRUE(Convert(MalaFormat));
  EXPECT_EQ(prompter_.MessageTexts().at(0), "no samples per trace in header file " + inputDir_ + "/PROF1.RAD");
}

}  // namespace
}  // namespace io
