// The time-slice parameter file: its 23-character reals, the lines the time-slice window adds,
// and shorter files of the 3D window and of older versions.
#include "threed/TimeSliceParameterFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/project/ProjectState.h"
#include "shell/text/TextRoutines.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

// Writes the global time-slice parameters to a text file with one value per line, and reads such
// files back into the same globals. The manual file name and the individual cut points travel with
// them, and the two window checks are passed separately by pointer. The tests look at the text
// itself, at the values after a round trip, and at what stays unchanged when a file is short or
// cannot be opened.
class TimeSliceParameterFileTest : public platform::testsupport::SharedStateTest {
 protected:
  std::vector<std::string> Lines(const std::string& path) {
    std::string content;
    EXPECT_EQ(platform::ReadWholeFile(path, content), 0);
    EXPECT_NE(content.find("\r\n"), std::string::npos);
    return shell::SplitTextLines(content);
  }
  platform::testsupport::TempFolder folder_;
};

TEST_F(TimeSliceParameterFileTest, EveryValueRoundTripsAndRealsAreThe23CharacterTexts) {
  TimeSliceParameterSet& p = TimeSliceParameters;
  p = {.RasterXStart = 1000, .RasterXEnd = 1234.5678, .RasterYStart = -0.001, .RasterYEnd = 2.5e7,
       .TimeBegin = 10.05F, .TimeEnd = 20, .XRasterIncrement = 0.2F, .YRasterIncrement = 0.25F,
       .XInterpolation = 3.5F, .YInterpolation = 50, .SliceCount = 7, .Sorting = 2, .Summing = 3,
       .FileNumber = 12, .Weighting = 1, .FileCount = 0, .InputScaling = 1.5F};
  shell::FileNaming.ManualFileName = "slice name";
  IndividualCutPoints.IndCutX = {0, 1, 2, 3};
  IndividualCutPoints.IndCutY = {0, 4, 5, 6};
  IndividualCutPoints.IndCutZ = {0, 7, 8, 9};
  IndividualCutPoints.IndCutTolerance = 10;
  // A copy is needed because p refers to the global set, which is reset and then filled from the
  // file; comparing p with itself would prove nothing.
  const TimeSliceParameterSet written = p;
  const std::string file = folder_ / "A.tsl";
  const TimeSliceWindowChecks checks{true, false};
  ASSERT_TRUE(WriteTimeSliceParameterLines(file, &checks));
  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 29U);
  // The 23 characters are a place for the sign, blank when positive, then "1." with 14 decimals
  // and an exponent of sign and four digits: 1 + 2 + 14 + 6. Whole numbers such as the slice count
  // are written plainly.
  EXPECT_EQ(lines[0], " 1.00000000000000E+0003");
  EXPECT_EQ(lines[2], "-1.00000000000000E-0003");
  EXPECT_EQ(lines[10], "7");
  EXPECT_EQ(lines[15], "slice name");
  EXPECT_EQ(lines[25], "10");
  EXPECT_EQ(lines[27], "1");
  EXPECT_EQ(lines[28], "0");

  platform::ResetSharedState();
  // Both boxes start opposite to what was written, so each must really be taken from the file for
  // the last two checks to hold.
  TimeSliceWindowChecks read{false, true};
  ASSERT_TRUE(ReadTimeSliceParameterLines(file, &read));
  // Exact equality is right here: the 15 significant digits of the text are enough to bring back
  // these doubles, and a float needs only 9.
  EXPECT_EQ(p.RasterXStart, written.RasterXStart);
  EXPECT_EQ(p.RasterXEnd, written.RasterXEnd);
  EXPECT_EQ(p.RasterYStart, written.RasterYStart);
  EXPECT_EQ(p.RasterYEnd, written.RasterYEnd);
  EXPECT_EQ(p.XRasterIncrement, written.XRasterIncrement);
  EXPECT_EQ(p.TimeBegin, written.TimeBegin);
  EXPECT_EQ(p.XInterpolation, written.XInterpolation);
  EXPECT_EQ(p.SliceCount, 7);
  EXPECT_EQ(p.FileNumber, 12);
  EXPECT_EQ(p.Sorting, 2);
  EXPECT_EQ(p.Summing, 3);
  EXPECT_EQ(p.Weighting, 1);
  EXPECT_EQ(p.InputScaling, 1.5F);
  EXPECT_EQ(shell::FileNaming.ManualFileName, "slice name");
  EXPECT_EQ(IndividualCutPoints.IndCutY[3], 6);
  EXPECT_EQ(IndividualCutPoints.IndCutZ[1], 7);
  EXPECT_EQ(IndividualCutPoints.IndCutTolerance, 10);
  EXPECT_TRUE(read.PureXYInterpolation);
  EXPECT_FALSE(read.UseEnvelope);
}

// The values in a file are told apart by line position alone, so a file that ends early sets the
// leading fields and leaves the later ones. The two boxes are the exception: if their lines are
// absent, they are switched off.
TEST_F(TimeSliceParameterFileTest, ShorterFilesSetWhatTheyHoldAndTurnTheBoxesOff) {
  // Written while the time-slice window does not exist: 27 lines.
  const std::string file27 = folder_ / "PARM.TSL";
  TimeSliceParameters.SliceCount = 9;
  ASSERT_TRUE(WriteTimeSliceParameterLines(file27, nullptr));
  EXPECT_EQ(Lines(file27).size(), 27U);
  TimeSliceWindowChecks checks{true, true};
  ASSERT_TRUE(ReadTimeSliceParameterLines(file27, &checks));
  EXPECT_FALSE(checks.PureXYInterpolation);
  EXPECT_FALSE(checks.UseEnvelope);
  EXPECT_EQ(TimeSliceParameters.SliceCount, 9);

  // Ten lines: the raster, the increments, the times and the interpolation ranges.
  std::string ten;
  // These plain short numbers also show that the reader does not depend on the 23-character form.
  // The fifth and sixth lines are the x and y increments, the seventh and eighth the begin and end
  // times.
  for (const char* line : {"1", "2", "3", "4", "0.5", "0.25", "6", "7", "8", "9"}) ten += std::string(line) + "\r\n";
  const std::string file10 = folder_ / "TEN.tsl";
  ASSERT_EQ(platform::WriteFileAtomically(file10, ten), 0);
  checks = {true, true};
  ASSERT_TRUE(ReadTimeSliceParameterLines(file10, &checks));
  const TimeSliceParameterSet& p = TimeSliceParameters;
  EXPECT_EQ(p.RasterXStart, 1);
  EXPECT_EQ(p.RasterYEnd, 4);
  EXPECT_EQ(p.YRasterIncrement, 0.25F);
  EXPECT_EQ(p.TimeEnd, 7);
  EXPECT_EQ(p.YInterpolation, 9);
  EXPECT_EQ(p.SliceCount, 9) << "unchanged";
  EXPECT_EQ(p.FileNumber, 10) << "unchanged";
  EXPECT_FALSE(checks.PureXYInterpolation);
  EXPECT_FALSE(checks.UseEnvelope);

  // A file that does not open changes nothing.
  checks = {true, true};
  EXPECT_FALSE(ReadTimeSliceParameterLines(folder_ / "NONE.tsl", &checks));
  EXPECT_TRUE(checks.UseEnvelope);
  EXPECT_EQ(p.RasterXStart, 1);
}

// The folder in this path is never created, so the file cannot be opened for writing, and the
// caller learns of it through the return value.
TEST_F(TimeSliceParameterFileTest, AFileThatCannotBeWrittenIsReportedAndLeftAsItWas) {
  EXPECT_FALSE(WriteTimeSliceParameterLines(folder_ / "MISSING/A.tsl", nullptr));
}

}  // namespace
}  // namespace threed
