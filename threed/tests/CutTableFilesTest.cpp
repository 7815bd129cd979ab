// The parameter files of the cut-shift and cut-normalise tables: sizes, round trips, short files.
#include "threed/CutTableFiles.h"

#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/testing/TempFolder.h"

namespace threed {
namespace {

// Entries 1 and 100 are the first and last of the table, so an index that is off by one at either
// end shows up in the round trip.
TEST(CutTableFiles, ShiftTableRoundTripsThroughItsFile) {
  platform::testsupport::TempFolder folder;
  CutShiftState shifts;
  shifts.CutShiftTable[1] = {3, 9, 0.3, 0};
  shifts.CutShiftTable[100] = {1, 4, -1.25, 1};
  // 100 entries of 20 bytes: two 4-byte ensemble numbers, an 8-byte shift and a 4-byte flag.
  EXPECT_EQ(CutShiftFileImage(shifts).size(), 2000U);
  const std::string path = folder.Path() + "/" + CutShiftFileName;
  ASSERT_TRUE(SaveCutShiftFile(path, shifts));
  CutShiftState read;
  LoadCutShiftFile(path, read);
  EXPECT_EQ(read.CutShiftTable[1].LastEnsemble, 9);
  EXPECT_DOUBLE_EQ(read.CutShiftTable[1].Shift, 0.3);
  EXPECT_EQ(read.CutShiftTable[100].EveryEnsemble, 1);
  EXPECT_DOUBLE_EQ(read.CutShiftTable[100].Shift, -1.25);
  // A short file keeps the entries after the last complete one; a missing one changes nothing.
  CutShiftState kept;
  kept.CutShiftTable[2] = {7, 8, 5, 1};
  // 30 bytes hold entry 1 and only half of entry 2, so entry 1 is taken from the image and entry 2
  // keeps the 7 and 8 set above.
  ReadCutShiftFileImage(CutShiftFileImage(shifts).substr(0, 30), kept);
  EXPECT_EQ(kept.CutShiftTable[1].FirstEnsemble, 3);
  EXPECT_EQ(kept.CutShiftTable[2].FirstEnsemble, 7);
  LoadCutShiftFile(folder.Path() + "/missing.fil", kept);
  EXPECT_EQ(kept.CutShiftTable[2].LastEnsemble, 8);
  // A folder that does not exist is reported.
  EXPECT_FALSE(SaveCutShiftFile(folder.Path() + "/none/" + CutShiftFileName, shifts));
}

TEST(CutTableFiles, NormaliseTableStoresItsCurvesOnlyWhenTheyExist) {
  platform::testsupport::TempFolder folder;
  CutNormaliseState zones;
  zones.NormaliseMode = NormaliseTimeCurve;
  zones.NormaliseZones[3] = {2, 5, 1, 4, 10, 20, 1.5F, 10, {}};
  EXPECT_EQ(CutNormaliseFileImage(zones).size(), 444U);
  // Nine values per curve are enough to make the curves exist. The image then grows from 444 to
  // 2884072 bytes, because a curve is stored at a fixed length and not at the length it has in
  // memory.
  for (NormaliseZone& z : zones.NormaliseZones) z.Curve.assign(9, 0);
  zones.NormaliseZones[3].Curve[8] = 42;
  zones.NormaliseZones[0].Curve[1] = 7;
  EXPECT_EQ(CutNormaliseFileImage(zones).size(), 2884072U);
  const std::string path = folder.Path() + "/" + CutNormaliseFileName;
  ASSERT_TRUE(SaveCutNormaliseFile(path, zones));
  CutNormaliseState read;
  LoadCutNormaliseFile(path, read);
  EXPECT_EQ(read.NormaliseMode, NormaliseTimeCurve);
  const NormaliseZone& z = read.NormaliseZones[3];
  EXPECT_EQ(z.XTo, 5);
  EXPECT_EQ(z.ZFrom, 10);
  EXPECT_EQ(z.ZTo, 20);
  EXPECT_FLOAT_EQ(z.Factor, 1.5F);
  EXPECT_FLOAT_EQ(z.SmoothRange, 10);
  // The curve went in with 9 values and comes back with the stored length. The assertion must stop
  // the test here, since the next lines index into the curve.
  ASSERT_EQ(z.Curve.size(), static_cast<size_t>(StoredCurveLength));
  EXPECT_FLOAT_EQ(z.Curve[8], 42);
  EXPECT_FLOAT_EQ(read.NormaliseZones[0].Curve[1], 7);
}

}  // namespace
}  // namespace threed
