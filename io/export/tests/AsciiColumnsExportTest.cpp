// The column lists and the sample matrices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/export/tests/AsciiExportTestSupport.h"
#include "shell/state/ShellState.h"

namespace io::asciitest {
namespace {

// Checks the exact text of the column and matrix exports on tiny profiles whose positions and
// samples can be worked out by hand. A test writes its profile first, then changes the header
// globals or export controls, and compares the lines that the export returns. In the column lists
// the samples of a trace follow each other before the next trace begins, so with two samples line
// index 3 is trace 2, sample 2.
class AsciiColumnsExportTest : public AsciiExportTest {
 protected:
  // Two traces of two samples: trace t has Distance 5 + t, midpoint (100 + t, 200 + t), receiver
  // (1, 2, 3) and the samples 1.5 t and -t.
  std::string WriteColumnProfile(int32_t format = 3) {
    return WriteProfile("COL.DAT",
                        {.traces = 2, .samples = 2, .format = format, .traceIncrement = 0.5F, .profileStart = 10},
                        [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.Distance = 5 + t;
                          header.CMPX = 100 + t;
                          header.CMPY = 200 + t;
                          header.RecX = 1;
                          header.RecY = 2;
                          header.RecZ = 3;
                          samples[1] = 1.5F * static_cast<float>(t);
                          samples[2] = -static_cast<float>(t);
                        });
  }
};

// With AsciiColums at 1 the first column is the trace header's Distance, 5 + 1 = 6 for trace 1,
// not the file header's start of 10. Times begin at StartTime 4 and step by 1, and the header text
// comes before the first sample line.
TEST_F(AsciiColumnsExportTest, ThreeColumnsWithHeaderLineAndTraceHeaderDistances) {
  const std::string data = WriteColumnProfile();
  shell::FileHeader.StartTime = 4;
  ExportControls.AsciiColums = 1;
  ExportControls.Ascii3DcolumsHeaderLineCheck = true;
  ExportControls.Ascii3DcolumsHeader = "x t amplitude";
  const std::vector<std::string> lines = ExportLines(data, Ascii3ColumnsCode);
  const std::vector<std::string> expected = {
      "x t amplitude",
      "      6.000000       4.000000       1.500000",
      "      6.000000       5.000000      -1.000000",
      "      7.000000       4.000000       3.000000",
      "      7.000000       5.000000      -2.000000",
  };
  EXPECT_EQ(lines, expected);
  // Distances 6 and 7 are not zero, so the warning tested in
  // ZeroPositionsWarnAfterTheFileIsWritten must not appear.
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(AsciiColumnsExportTest, PositionsComeFromTheFileHeaderOrTheTraceHeaders) {
  const std::string data = WriteColumnProfile();
  struct Case {
    int32_t asciiColums, code;
    const char* firstLine;
  };
  // AsciiColums 0 takes positions from the file header and 1 from the trace headers, where trace 2
  // has its midpoint at 102, 202. With 0, the four-column list adds a second position, which is 0
  // here.
  const Case cases[] = {
      // along the profile: XStart 10 + (trace - 1) * 0.5
      {0, Ascii3ColumnsCode, "     10.500000       1.000000      -2.000000"},
      {0, Ascii4ColumnsCode, "     10.500000       0.000000       1.000000      -2.000000"},
      {1, Ascii4ColumnsCode, "    102.000000     202.000000       1.000000      -2.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstLine);
    ExportControls.AsciiColums = c.asciiColums;
    const std::vector<std::string> lines = ExportLines(data, c.code);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[3], c.firstLine);  // trace 2, sample 2
  }
}

TEST_F(AsciiColumnsExportTest, TimeSliceAcrossZSwapsTimeAndY) {
  const std::string data = WriteColumnProfile();
  // Both the data type and the constant direction are set for the swap, here with a lower-case z.
  // Trace 1, sample 2 then reads x 101, time 1, y 201 instead of 101, 201, 1.
  shell::FileHeader.DataType = 4;
  shell::FileHeader.ProfileConstant = "z";
  ExportControls.AsciiColums = 1;
  const std::vector<std::string> lines = ExportLines(data, Ascii4ColumnsCode);
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[1], "    101.000000       1.000000     201.000000      -1.000000");
}

TEST_F(AsciiColumnsExportTest, PositionAndTimeTextsAreCutTo20Characters) {
  const std::string data = WriteColumnProfile();
  // At 24 places 6.000000 becomes 16 blanks and 8 characters; keeping the first 20 leaves "6.00".
  // The amplitude is not cut and keeps all 24.
  shell::GlobalSettings.PickPlaces = 24;
  ExportControls.AsciiColums = 1;
  const std::vector<std::string> lines = ExportLines(data, Ascii3ColumnsCode);
  ASSERT_EQ(lines.size(), 4U);
  const std::string blanks(16, ' ');
  EXPECT_EQ(lines[0], blanks + "6.00 " + blanks + "0.00 " + blanks + "1.500000");
}

TEST_F(AsciiColumnsExportTest, ZeroPositionsWarnAfterTheFileIsWritten) {
  // The empty callback leaves the trace header positions at 0. The warning does not stop the
  // export: two traces of one sample still give two lines.
  const std::string data = WriteProfile("COL.DAT", {.traces = 2, .samples = 1}, [](int32_t, auto&, auto&) {});
  ExportControls.AsciiColums = 1;
  EXPECT_EQ(ExportLines(data, Ascii4ColumnsCode).size(), 2U);
  EXPECT_EQ(prompter_.LastMessageText(), "all distancies within the traceheader are 0 - please check");
}

TEST_F(AsciiColumnsExportTest, FiveColumnsListReceiverTimeAndValue) {
  const std::string data = WriteColumnProfile();
  const std::vector<std::string> lines = ExportLines(data, Ascii5ColumnsCode);
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[1], "      1.000000       2.000000       3.000000       1.000000      -1.000000");
}

TEST_F(AsciiColumnsExportTest, MatricesWriteTracesAsRowsOrColumnsInTheFormatOfTheSamples) {
  struct Case {
    int32_t format, code;
    std::vector<std::string> expected;
  };
  // Format 2 gives whole numbers 7 characters wide, formats 1 and 3 reals 14 wide, with no extra
  // blank between fields. The rows code writes a line per trace, the columns code a line per
  // sample.
  const Case cases[] = {
      {2, AsciiMatrixRowsCode, {"      2     -1", "      3     -2"}},  // 1.5 rounds to 2
      {2, AsciiMatrixColumnsCode, {"      2      3", "     -1     -2"}},
      {3, AsciiMatrixRowsCode, {"      1.500000     -1.000000", "      3.000000     -2.000000"}},
      {1, AsciiMatrixColumnsCode, {"      1.500000      3.000000", "     -1.000000     -2.000000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format << " code " << c.code);
    // The profile is written anew for each case because the sample format belongs to the file.
    const std::string data = WriteColumnProfile(c.format);
    EXPECT_EQ(ExportLines(data, c.code), c.expected);
  }
}

}  // namespace
}  // namespace io::asciitest
