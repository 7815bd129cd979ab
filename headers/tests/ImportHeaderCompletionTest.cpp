// Completion of a converted profile's header: increment or end coordinate by format, the time
// increment, the header files written and the history cleared.
#include "headers/ImportHeaderCompletion.h"

#include <gtest/gtest.h>

#include <string>

#include "headers/IoState.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

// The tests put the header globals and import settings into the state a conversion would leave,
// call CompleteImportHeader and check either the globals or the header files written to a
// temporary folder. ReadBack loads a file into the same globals, so expectations after it see
// stored values and not those the test entered. The last argument of CompleteImportHeader is 0 for
// the first output, which also writes the template header, and 1 for a later one. Tests that need
// files pass true as the first argument.
class ImportHeaderCompletionTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.ProfileDirection = "X";
    h.ProfileConstant = "Y";
    h.DistanceDimension = "METER";
    h.NumberOfSamples = 512;
    h.TimeRange = 100;
    shell::FileNaming.RawDataDir = folder_.Path() + "/";
    h.HeaderFileName2 = folder_ / "LINE001.00R";
  }

  // The header of `file` read back into the header globals as stored.
  void ReadBack(const std::string& file) {
    // Reading replaces the contents of the global header, so a test has to set its inputs again
    // before it completes another one.
    shell::FileHeader.HeaderFileName = file;
    shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
    ASSERT_FALSE(shell::FileHeader.HeaderReadError) << file;
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // This member refers to prompter_, so it must be declared after it: members are built in order
  // and destroyed in reverse.
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(ImportHeaderCompletionTest, IncrementOrEndCoordinateByFormat) {
  struct Case {
    const char* name;
    const char* format;
    bool incrementMissing, flipped, fixEnd;
    const char* direction;
    double start, end;
    int traces;
    float increment;
    // expected
    double wantStart, wantEnd;
    float wantIncrement;
  };
  // A kept step moves the end: 0 + 40 * 0.25 = 10 replaces the entered 5. A step from the line
  // keeps the end: 5 / 40 = 0.125. A falling line subtracts, 10 - 20 * 0.5 = 0, unless flipped,
  // which gives 20. With a fixed end the start moves instead: 10 - 10 * 0.5 = 5. A step that would
  // be 0 becomes 1 and leaves the end alone.
  const Case cases[] = {
      {"header step kept", "PULSEEKKO", false, false, false, "X", 0, 5, 41, 0.25F, 0, 10, 0.25F},
      {"missing step from line", "PULSEEKKO", true, false, false, "X", 0, 5, 41, 0.25F, 0, 5, 0.125F},
      {"EMR always keeps", "EMR", true, false, false, "X", 0, 5, 41, 0.25F, 0, 10, 0.25F},
      {"DISCO always keeps", "DISCO", true, false, false, "X", 0, 5, 41, 0.25F, 0, 10, 0.25F},
      {"free format from line", "FREE", false, false, false, "X", 0, 5, 41, 0.25F, 0, 5, 0.125F},
      {"backwards line", "RADAN", false, false, false, "X", 10, 0, 21, 0.5F, 10, 0, 0.5F},
      {"backwards flipped", "RADAN", false, true, false, "X", 10, 0, 21, 0.5F, 10, 20, 0.5F},
      {"fixed end", "RADAN", false, false, true, "X", 0, 10, 11, 0.5F, 5, 10, 0.5F},
      {"fixed end flipped", "RADAN", false, true, true, "X", 10, 0, 11, 0.5F, -5, 0, 0.5F},
      {"single trace kept", "SEGY", false, false, false, "X", 3, 9, 1, 0.5F, 3, 3, 0.5F},
      {"single trace from line", "FREE", false, false, false, "X", 3, 9, 1, 0.5F, 3, 9, 1},
      {"along y", "IDS", false, false, false, "y", 2, 0, 5, 0.5F, 2, 0, 0.5F},
      {"no step at all", "RADAN", false, false, false, "X", 0, 0, 11, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    ImportSettings.InputFormatName = c.format;
    ImportConversion.TraceIncrementMissing = c.incrementMissing;
    ImportConversion.FixEndCoordinate = c.fixEnd;
    h.ProfileDirection = c.direction;
    // References into the globals let the same expectations serve both directions and see what the
    // call wrote. Only "X" selects the X range here, so the lower-case "y" case checks Y.
    double& start = c.direction[0] == 'X' ? h.XStart : h.YStart;
    double& end = c.direction[0] == 'X' ? h.XEnd : h.YEnd;
    start = c.start;
    end = c.end;
    h.NumberOfTraces = c.traces;
    h.TraceIncrement = c.increment;
    EXPECT_TRUE(CompleteImportHeader(false, c.flipped, 0));
    EXPECT_DOUBLE_EQ(start, c.wantStart) << c.name;
    EXPECT_DOUBLE_EQ(end, c.wantEnd) << c.name;
    EXPECT_FLOAT_EQ(h.TraceIncrement, c.wantIncrement) << c.name;
  }
}

TEST_F(ImportHeaderCompletionTest, IncrementDefaultsAndTimeIncrement) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ImportSettings.InputFormatName = "SEGY";
  h.NumberOfTraces = 11;
  h.TraceIncrement = 0.05F;
  // With this dimension the increment is 1 whatever was entered, so 0.05 must not survive.
  h.DistanceDimension = "TRACENR.";
  CompleteImportHeader(false, false, 0);
  EXPECT_EQ(h.TraceIncrement, 1);
  EXPECT_FLOAT_EQ(h.TimeIncrement, 100.0F / 512);  // the range spans all samples

  h.DistanceDimension = "METER";
  // For this sequence the import increment has the last word. The line alone would give 7 / 10 =
  // 0.7, yet 0.02 is expected, and the end isn't recomputed from it.
  ImportConversion.ConversionSequence = "3D-file equidistant";
  ImportConversion.TraceIncrementMissing = true;
  ImportConversion.ImportTraceIncrement = 0.02F;
  h.XEnd = 7;
  CompleteImportHeader(false, false, 0);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 0.02F);
  EXPECT_DOUBLE_EQ(h.XEnd, 7);  // taken from the line first, the end stays
}

TEST_F(ImportHeaderCompletionTest, FirstOutputAlsoWritesTheTemplateHeader) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ImportSettings.InputFormatName = "RADAN";
  h.NumberOfTraces = 5;
  h.TraceIncrement = 0.5F;
  h.ProcessingHistory[1].StepName = "gain";
  ASSERT_TRUE(CompleteImportHeader(true, false, 0));
  // The history is cleared in the globals only after it has been written: both files read back
  // below still hold "gain".
  EXPECT_TRUE(h.ProcessingHistory[1].StepName.Empty());
  // A copy is needed because SetUp and ReadBack change the header globals that hold the name.
  const std::string firstOutput = h.HeaderFileName2;
  const std::string templateHeader = folder_ / "MESSROH.PAR";
  for (const std::string& file : {firstOutput, templateHeader}) {
    ReadBack(file);
    // Five traces have four intervals, so the end is 4 * 0.5 = 2.
    EXPECT_DOUBLE_EQ(h.XEnd, 2) << file;
    EXPECT_EQ(h.ProcessingHistory[1].StepName.View(), "gain") << file;
  }

  SetUp();
  // SetUp has just put the first output's name back, so the second name has to be set after it.
  h.HeaderFileName2 = folder_ / "LINE002.00R";
  h.NumberOfTraces = 9;
  ASSERT_TRUE(CompleteImportHeader(true, false, 1));
  ReadBack(templateHeader);
  EXPECT_EQ(h.NumberOfTraces, 5);  // only the first output replaces the template
  ReadBack(folder_ / "LINE002.00R");
  EXPECT_EQ(h.NumberOfTraces, 9);
}

TEST_F(ImportHeaderCompletionTest, DataTypesSetTheirGeometryBeforeWriting) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // This type gets the geometry with X from 1 to 2. Reading the file back proves that the change
  // came before the write and not just in the globals.
  h.DataType = 2;
  h.NumberOfTraces = 4;
  h.XStart = 2.5;
  h.XEnd = 2.5;
  ASSERT_TRUE(CompleteImportHeader(true, false, 1));
  ReadBack(folder_ / "LINE001.00R");
  EXPECT_DOUBLE_EQ(h.XStart, 1);
  EXPECT_DOUBLE_EQ(h.XEnd, 2);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 2.5F);  // the former start: the shot spacing
}

TEST_F(ImportHeaderCompletionTest, DirectImportKeepsAnExistingHeaderWhenAsked) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.NumberOfTraces = 3;
  h.LineNumber = 77;
  ASSERT_TRUE(CompleteImportHeader(true, false, 1));  // the header the user keeps

  struct Case {
    int keepSetting;
    int formatCode;
    int lineNumber;
  };
  // Codes 1 and 19 keep the existing header and its line number 77; their neighbours 0 and 20
  // write the new one with 5. With the setting off, code 1 writes the new one too.
  for (const Case c : {Case{1, 1, 77}, Case{1, 19, 77}, Case{1, 0, 5}, Case{0, 1, 5}, Case{1, 20, 5}}) {
    SetUp();
    shell::GlobalSettings.KeepExistingParFiles = c.keepSetting;
    ImportConversion.DirectImportFormatCode = c.formatCode;
    h.NumberOfTraces = 3;
    h.LineNumber = 5;
    ASSERT_TRUE(CompleteImportHeader(true, false, 1));
    // When the existing header is kept, its values also replace those in the globals, so the
    // entered 5 turns into 77.
    EXPECT_EQ(h.LineNumber, c.lineNumber) << c.keepSetting << " " << c.formatCode;
    // A case that wrote line number 5 has replaced the file, so 77 is stored again for the next
    // case.
    h.LineNumber = 77;
    ASSERT_TRUE(CompleteImportHeader(true, false, 1));  // back to the kept header
  }
}

TEST_F(ImportHeaderCompletionTest, AHeaderThatCannotBeWrittenIsReported) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The subfolder is never created, so the write fails. The history must be cleared even then.
  h.HeaderFileName2 = folder_ / "missing/LINE001.00R";
  h.NumberOfTraces = 3;
  h.ProcessingHistory[1].StepName = "gain";
  EXPECT_FALSE(CompleteImportHeader(true, false, 1));
  EXPECT_TRUE(h.ProcessingHistory[1].StepName.Empty());
  EXPECT_FALSE(platform::FileExists(h.HeaderFileName2));
}

// This test has no fixture, so it resets the shared state before each case and once more at the
// end, to leave nothing behind for other tests.
TEST(SetTraceIncrementFromLineLengthTest, DividesTheLineByItsIntervals) {
  struct Case {
    const char* direction;
    const char* constant;
    int traces;
    float increment;
  };
  // X runs 0..30, Y 0..40, Z 0..10.
  const Case cases[] = {
      {"X", "Y", 21, 2.5F},  // hypotenuse 50 over 20 intervals
      {"x", "y", 11, 5},     {"X", "X", 31, 1},  // a constant equal to the direction adds nothing
      {"Z", "", 11, 1},      {"W", "X", 11, 3.1622777F},  // any other letter runs along Z
      {"X", "Y", 1, 0},      {"X", "Y", 0, 0},
  };
  for (const Case& c : cases) {
    platform::ResetSharedState();
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.XEnd = 30, h.YEnd = 40, h.ZEnd = 10;
    h.ProfileDirection = c.direction;
    h.ProfileConstant = c.constant;
    // The preset 9 shows that the 0 expected for one or no trace is really written and isn't just
    // a leftover.
    h.TraceIncrement = 9;
    SetTraceIncrementFromLineLength(c.traces);
    EXPECT_FLOAT_EQ(h.TraceIncrement, c.increment) << c.direction << c.constant << " " << c.traces;
  }
  platform::ResetSharedState();
}

}  // namespace
}  // namespace io
