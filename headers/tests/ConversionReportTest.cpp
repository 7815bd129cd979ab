// The per-output block of the conversion report: fixed line length, the lines by data type and
// sequence, and long texts cut to the line width.
#include "headers/ConversionReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headers/IoState.h"
#include "platform/FileSystem.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

// Text width without the line end; with CR LF each line of the report takes 162 bytes.
constexpr int kWidth = 160;

// Fills the header and the import state with one plain conversion. Each test changes just the
// values it is about, so the expected texts below depend on the numbers set here.
class ConversionReportTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.DataType = 0;
    h.XStart = 1.5;
    h.XEnd = 21.5;
    h.YStart = -2;
    h.YEnd = -2;
    h.ZStart = 0;
    // Ten characters when printed with three decimals, which fills the number column up to a
    // single blank after the colon.
    h.ZEnd = 123456.789;
    h.NumberOfTraces = 41;
    h.TraceIncrement = 0.5F;
    h.NumberOfSamples = 512;
    // Printed with four decimals, so the report shows 0.1172.
    h.TimeIncrement = 0.1171875F;
    ImportConversion.ConversionSequence = "no";
    ImportConversion.InputFilePath = "/data/line 1.dzt";
    ImportConversion.ConvertedDataFile = "/p/ROHDATA/LINE001.00T";
  }

  // The lines of the block written for conversion `number`, each checked for its fixed length
  // and CR LF and returned without them.
  std::vector<std::string> Block(int number) {
    const std::string path = folder_ / "IMPORT.REP";
    platform::BinaryFile report;
    // Block runs several times in one test on the same path; each call has to start an empty file,
    // or the line counts would include earlier blocks.
    EXPECT_TRUE(report.Open(path, platform::OpenMode::Create));
    std::string scratch;
    EXPECT_TRUE(WriteConversionReport(report, number, kWidth, scratch));
    EXPECT_TRUE(report.Close());
    std::string content;
    EXPECT_EQ(platform::ReadWholeFile(path, content), 0);
    // The loop below stops before an incomplete last line, so this check is what reports one.
    EXPECT_EQ(content.size() % (kWidth + 2), 0U);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at + kWidth + 2 <= content.size(); at += kWidth + 2) {
      EXPECT_EQ(content.substr(at + kWidth, 2), "\r\n");
      std::string line = content.substr(at, kWidth);
      // For a line of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole line is
      // erased and an empty string is returned.
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    return lines;
  }

  platform::testsupport::TempFolder folder_;
};

TEST_F(ConversionReportTest, WritesTheBlockOfAPlainConversion) {
  // Nine lines, the last one blank. Other tests rely on this layout: title at 0, input and output
  // file at 1 and 2, coordinates at 3 to 5.
  const std::vector<std::string> expected = {
      "3.conversion:",
      "  inputfile: /data/line 1.dzt",
      "  outputfile: /p/ROHDATA/LINE001.00T",
      "  XcoordBegin:      1.500 / XCoordEnd:     21.500",
      "  YcoordBegin:     -2.000 / YCoordEnd:     -2.000",
      "  ZcoordBegin:      0.000 / ZCoordEnd: 123456.789",
      "  traces: 41 -  traceincrement:     0.5000",
      "  samples: 512 -  timeincrement:     0.1172",
      "",
  };
  EXPECT_EQ(Block(3), expected);
}

TEST_F(ConversionReportTest, CoordinateLinesFollowTheDataType) {
  struct Case {
    int dataType;
    const char* lines[3];
  };
  // The same six header numbers get other labels for each data type. Type 1, for example, shows
  // XStart and XEnd as the receiver range, YStart as the lateral offset and ZStart and ZEnd as the
  // shot. Type 2 keeps three blank lines, so the block still has nine.
  const Case cases[] = {
      {1,
       {"  rec.start:      1.500 / rec.end:     21.500", "  rec. lat.offset:     -2.000",
        "  shot pos.:      0.000 / shot lat.offset: 123456.789"}},
      {2, {"", "", ""}},
      {5,
       {"  rec. offset:      1.500", "  rec.start:     -2.000 / rec.end:     -2.000",
        "  shot offset:      0.000 / shot position: 123456.789"}},
      {6, {"  rec. offset:      1.500", "  rec.start:     -2.000 / rec.end:     -2.000", "  shot offset:      0.000"}},
      {7,
       {"  rec. offset:      1.500", "  shot offset:     -2.000",
        "  rec.start:      0.000 / rec.end: 123456.789"}},
  };
  for (const Case& c : cases) {
    shell::FileHeader.DataType = c.dataType;
    const std::vector<std::string> lines = Block(1);
    ASSERT_EQ(lines.size(), 9U);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[3 + i], c.lines[i]) << "data type " << c.dataType;
  }
}

TEST_F(ConversionReportTest, CombinedSequencesListEveryInputFileUnlessThreeD) {
  ImportConversion.ConversionSequence = "combine lines/shots";
  shell::GlobalSettings.ImportDir = "/in/";
  ImportConversion.ImportFileCount = 2;
  // The list is filled from index 1, in step with the numbers printed before the input files.
  ImportConversion.ImportFileList[1] = "A.DT1";
  ImportConversion.ImportFileList[2] = "B.DT1";
  std::vector<std::string> lines = Block(2);
  ASSERT_GE(lines.size(), 3U);
  EXPECT_EQ(lines[0], "1.-2.conversion:");
  EXPECT_EQ(lines[1], "1. inputfile: /in/A.DT1");
  EXPECT_EQ(lines[2], "2. inputfile: /in/B.DT1");

  // The sequence is still a combined one; the data type alone brings back the single number and
  // the single input file.
  shell::FileHeader.DataType = 3;
  lines = Block(2);
  EXPECT_EQ(lines[0], "2.conversion:");
  EXPECT_EQ(lines[1], "  inputfile: /data/line 1.dzt");

  // A conversion number beyond the list never reads past it.
  shell::FileHeader.DataType = 0;
  ImportConversion.ConversionSequence = "multi components";
  // A plain block has nine lines, one of them the input file. That leaves 8 fixed lines plus one
  // for each of the MaxImportFiles entries, although the conversion number is 7 higher.
  EXPECT_EQ(Block(MaxImportFiles + 7).size(), 8U + MaxImportFiles);
}

TEST_F(ConversionReportTest, FlippedAndProcessedProfilesGetTheirLines) {
  struct Case {
    const char* sequence;
    bool meandering;
    double profileStart, profileEnd;
    const char* line;
  };
  // The XFlip3D text needs both a combined sequence and Meandering; the first two cases each lack
  // one of them. Its file number follows the profile direction: from 5 to 0 the first file is
  // flipped, from 0 to 5 the second.
  const Case cases[] = {
      {"no", true, 5, 0, "  file has been flipped"},
      {"combine lines/shots", false, 5, 0, "  file has been flipped"},
      {"combine lines/shots", true, 5, 0, "  XFlip3D - every 2. file has been flipped starting at 1. file"},
      {"combine lines/shots", true, 0, 5, "  XFlip3D - every 2. file has been flipped starting at 2. file"},
  };
  ImportConversion.ProfileFlipped = true;
  ImportConversion.PostImportDone = true;
  for (const Case& c : cases) {
    ImportConversion.ConversionSequence = c.sequence;
    ImportConversion.Meandering = c.meandering;
    shell::FileHeader.ProfileStart = c.profileStart;
    shell::FileHeader.ProfileEnd = c.profileEnd;
    const std::vector<std::string> lines = Block(1);
    ASSERT_GE(lines.size(), 11U);
    // Counted from the end, where the order is flip line, processing line, blank line, so the
    // number of input file lines above does not matter.
    EXPECT_EQ(lines[lines.size() - 3], c.line) << c.sequence;
    EXPECT_EQ(lines[lines.size() - 2], "  file has been processed based on importprocessingflow.pfl");
  }
}

TEST_F(ConversionReportTest, ALongPathIsCutToTheLineWidth) {
  const std::string path = "/" + std::string(199, 'p');
  ImportConversion.InputFilePath = path;
  const std::vector<std::string> lines = Block(1);
  // The label takes 13 characters, so 147 of the 200 path characters remain. Block also checks
  // that the cut line keeps its fixed length.
  EXPECT_EQ(lines[1], ("  inputfile: " + path).substr(0, kWidth));
}

}  // namespace
}  // namespace io
