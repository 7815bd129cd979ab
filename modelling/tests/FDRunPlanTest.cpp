// What a finite-difference run plans before gridpulse starts: the output components, the scales
// of a total-wavefield run, the runs of a series, the shot list and the cuts of a 3D slice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelling/FDRunPlan.h"
#include "modelling/FDShotList.h"
#include "modelling/FDSliceCuts.h"
#include "modelling/tests/ModelProjectFixture.h"

namespace modelling {
namespace {

using Codes = std::vector<std::string>;

// The functions tested here are mostly plain calculations on a parameter record: which components
// to write, how far to thin the output, where source and receiver stand in each run of a series,
// and which cuts lie next to a slice. The boxes matter only where the model type offers a choice:
// types 11 and 12 give one fixed code, type 10 listens to the displacement boxes, type 0 to the
// six registration flags in the order EX, EY, EZ, HX, HY, HZ, and a type without codes such as 5
// gives an empty list.
TEST(FDOutputComponentsTest, TheModelTypeChoosesTheCodesAndTheBoxesSelectAmongThem) {
  FDOutputBoxes none;
  FDOutputBoxes hor;
  hor.HorDisplacement = true;
  FDOutputBoxes both = hor;
  both.VerDisplacement = true;
  both.Registration = {true, false, false, false, true, true};
  EXPECT_EQ(FDOutputComponents(10, both), (Codes{"WZ", "UX"}));
  EXPECT_EQ(FDOutputComponents(10, hor), (Codes{"UX"}));
  EXPECT_EQ(FDOutputComponents(10, none), Codes{});
  EXPECT_EQ(FDOutputComponents(11, none), (Codes{"PT"}));
  EXPECT_EQ(FDOutputComponents(12, both), (Codes{"SH"}));
  EXPECT_EQ(FDOutputComponents(0, both), (Codes{"EX", "HY", "HZ"}));
  EXPECT_EQ(FDOutputComponents(5, hor), Codes{});
}

TEST(FDTotalWavefieldScalesTest, LargeGridsAndLongRunsRaiseTheScales) {
  // A count of 8192 still fits and 8193 does not. A scale is only ever raised: the caller's 5 or 3
  // stays when it is enough, and 0 becomes 1.
  struct Case {
    int32_t nx, nz;
    float tMax;
    int32_t sourceType, xzScale, timeScale;
    int32_t wantXZ, wantTime;
    int64_t traces;
  };
  // nt = TMax / DeltaT with DeltaT 1, halved for an exploding reflector (source type 2).
  const Case cases[] = {
      {8193, 100, 100, 0, 1, 1, 2, 1, (8193 / 2 + 1) * 101},
      {8193, 100, 100, 0, 5, 1, 5, 1, (8193 / 5 + 1) * 101},
      {100, 100, 8192, 0, 1, 3, 1, 3, 101 * (8192 / 3 + 1)},
      {100, 100, 8193, 0, 1, 1, 1, 2, 101 * (8193 / 2 + 1)},
      {100, 100, 16386, 2, 1, 1, 1, 2, 101 * (8193 / 2 + 1)},
      {100, 100, 16384, 2, 0, 0, 1, 1, 101 * 8193},
  };
  for (const Case& c : cases) {
    TFDParameterRecord fd{};
    fd.NX = c.nx, fd.NZ = c.nz, fd.TMax = c.tMax, fd.DeltaT = 1;
    fd.SourceType = c.sourceType, fd.XZScale = c.xzScale, fd.TimeScale = c.timeScale;
    // The return value counts (NX / XZScale + 1) * (nt / TimeScale + 1) with whole-number
    // division; the first case gives 4097 * 101 = 413797.
    EXPECT_EQ(RaiseTotalWavefieldScales(fd), c.traces) << c.nx << " " << c.tMax;
    EXPECT_EQ(fd.XZScale, c.wantXZ) << c.nx << " " << c.tMax;
    EXPECT_EQ(fd.TimeScale, c.wantTime) << c.nx << " " << c.tMax;
  }
}

TFDParameterRecord Receivers(float xStart, float xEnd, float zStart, float zEnd, float position, float increment) {
  TFDParameterRecord fd{};
  fd.RecXStart = xStart, fd.RecXEnd = xEnd, fd.RecZStart = zStart, fd.RecZEnd = zEnd;
  // A series borrows the source fields for its own input: SourceX holds the CMP position or the
  // offset, SourceZ the increment.
  fd.SourceX = position, fd.SourceZ = increment;
  return fd;
}

TEST(FDSeriesTest, ACmpGatherRunsOutwardFromItsPosition) {
  TFDParameterRecord fd = Receivers(0, 100, 2, 2, 50, 10);
  // Must be taken before the first run is placed, because placing overwrites the borrowed source
  // fields; from then on position and increment come from the series.
  const FDSeries cmp = FDSeriesOf(fd, FDOutputCMP);
  EXPECT_FALSE(cmp.Vertical);
  EXPECT_EQ(cmp.Start, 50);
  EXPECT_EQ(cmp.Count, 11);
  EXPECT_EQ(FDSeriesSummary(cmp), "11 calculations for CMP at 50 with offsets from 100 to 300");
  // Runs count from 1. The half offset is 50 in run 1 and grows by the increment, so run 3 has 70:
  // source at 50 + 70, receiver at 50 - 70, even though that is off the receiver line.
  PlaceFDSeriesRun(fd, cmp, 3);
  EXPECT_EQ(fd.SourceX, 120);
  EXPECT_EQ(fd.RecXStart, -20);
  EXPECT_EQ(fd.RecXEnd, -20);
  // The increment of 10 is gone; source and receiver now share the line's depth of 2.
  EXPECT_EQ(fd.SourceZ, 2);
  EXPECT_EQ(fd.RecZEnd, 2);
}

TEST(FDSeriesTest, AConstantOffsetSeriesMovesSourceAndReceiverTogether) {
  // A vertical line (borehole): the series runs in z.
  TFDParameterRecord fd = Receivers(5, 5, 0, 4, 2, 1);
  const FDSeries series = FDSeriesOf(fd, FDOutputConstantOffset);
  // Equal start and end in x make the series vertical, and the positions then move in z while x
  // stays at 5.
  EXPECT_TRUE(series.Vertical);
  EXPECT_EQ(series.Start, 0);
  EXPECT_EQ(series.Count, 5);
  EXPECT_EQ(FDSeriesSummary(series), "5 calculations from 0 to 4");
  PlaceFDSeriesRun(fd, series, 2);
  // For run 2 the distance d is 1 and half the offset of 2 is 1, so the source is at 0 and the
  // receiver at 2.
  EXPECT_EQ(fd.SourceZ, 0);  // d + Start - Position / 2
  EXPECT_EQ(fd.RecZStart, 2);
  EXPECT_EQ(fd.RecZEnd, 2);
  EXPECT_EQ(fd.SourceX, 5);
  EXPECT_EQ(fd.RecXEnd, 5);
  // Halves round to the even neighbour; an increment of 0 runs nothing.
  EXPECT_EQ(FDSeriesOf(Receivers(0, 2.5F, 0, 0, 1, 1), FDOutputConstantOffset).Count, 3);
  EXPECT_EQ(FDSeriesOf(Receivers(0, 3.5F, 0, 0, 1, 1), FDOutputConstantOffset).Count, 5);
  const FDSeries none = FDSeriesOf(Receivers(0, 100, 0, 0, 1, 0), FDOutputConstantOffset);
  EXPECT_EQ(none.Count, 0);
  EXPECT_EQ(FDSeriesSummary(none).rfind("0 calculations from 0 to ", 0), 0U);
  EXPECT_EQ(FDNumberedName("M", 7), "M0007");
  // Four digits are the least, not the most: a longer number is kept whole.
  EXPECT_EQ(FDNumberedName("M", 12345), "M12345");
}

TEST(FDSliceCutsTest, ACutAtTheSliceCountsAsBelowAndAMissingSideUsesTheOther) {
  EXPECT_EQ(ChooseFDSliceCuts({0, 10}, 10).Below, 1);
  EXPECT_EQ(ChooseFDSliceCuts({0, 10}, 10).Above, 1);
  // The cuts need not be sorted, and the result is an index into the list as given. Around 5 the
  // nearest are 4 at index 3 and 10 at index 0.
  EXPECT_EQ(ChooseFDSliceCuts({10, 0, 20, 4}, 5).Below, 3);
  EXPECT_EQ(ChooseFDSliceCuts({10, 0, 20, 4}, 5).Above, 0);
  EXPECT_EQ(ChooseFDSliceCuts({10}, -3).Below, 0);
  // With no cut on either side there is nothing to fall back on, so callers must check for -1
  // before indexing.
  EXPECT_EQ(ChooseFDSliceCuts({}, 0).Below, -1);
}

class FDShotListTest : public testing::ModelProjectTest {};

TEST_F(FDShotListTest, RowsAreReadUpToTheFirstEmptyLine) {
  FDShot shot{1, 0.5F, 0, 10, 0.25F, 0.25F, "SHOT0001"};
  const std::string first = FDShotListLine(shot);
  // Six fields of 14 characters with six decimals, then a blank and the name.
  EXPECT_EQ(first, "      1.000000      0.500000      0.000000     10.000000      0.250000      0.250000 SHOT0001");
  // The second row mixes tabs and blanks and has them inside the name, which are taken out to give
  // SHOT2. Line ends may be of either kind, and the row after the empty line is not read.
  const std::string file = WriteModelFolderFile("fdshots.1", first + "\r\n2\t3 4 5 6 7 S H\tOT 2\n\n9 9 9 9 9 9 LATER\n");
  FDShotList list;
  ASSERT_TRUE(ReadFDShotList(file, list));
  ASSERT_EQ(list.Shots.size(), 2U);
  EXPECT_FALSE(list.EndsAtFileEnd);
  EXPECT_EQ(list.Lines[0], first);
  EXPECT_EQ(list.Shots[0].RecXEnd, 10);
  EXPECT_EQ(list.Shots[0].RecZEnd, 0.25F);
  EXPECT_EQ(list.Shots[0].OutputName, "SHOT0001");
  EXPECT_EQ(list.Shots[1].SourceZ, 3);
  EXPECT_EQ(list.Shots[1].OutputName, "SHOT2");

  // The list is used again on purpose: reading replaces the two earlier shots. The single line end
  // after the last row does not count as an empty line.
  ASSERT_TRUE(ReadFDShotList(WriteModelFolderFile("fdshots.2", first + "\n"), list));
  EXPECT_TRUE(list.EndsAtFileEnd);
  EXPECT_EQ(list.Shots.size(), 1U);
}

TEST_F(FDShotListTest, AMissingListOrAnOutputNameWithAFolderIsRefused) {
  FDShotList list;
  EXPECT_FALSE(ReadFDShotList(ModelPath("fdshots.none"), list));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assing shotfile " + ModelPath("fdshots.none"));
  for (const char* name : {"../OUT", "SUB/OUT", "SUB\\OUT"}) {
    const std::string file = WriteModelFolderFile("fdshots.3", std::string("1 1 0 10 0 0 FIRST\n1 1 0 10 0 0 ") + name + "\n");
    EXPECT_FALSE(ReadFDShotList(file, list)) << name;
    // One bad name discards the whole list, including the valid first row, so no part of a refused
    // file can be run.
    EXPECT_TRUE(list.Shots.empty());
    EXPECT_NE(prompter_.LastMessageText().find(std::string("in line 2 of shotfile")), std::string::npos)
        << prompter_.LastMessageText();
  }
}

}  // namespace
}  // namespace modelling
