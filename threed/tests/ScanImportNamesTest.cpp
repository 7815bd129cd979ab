// The names and the geometry of the 3D scan window's import: the output name, the order of
// names and sort keys, the report lines, the working directory caption, and what a per-file
// import of fixed-array scans counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "threed/ScanFileGeometry.h"
#include "threed/ScanImportNames.h"

namespace threed {
namespace {

TEST(ScanImportNames, OutputNameIsPaddedToEightAndCutAtTwenty) {
  EXPECT_EQ(ScanOutputProfileName(""), "Scan3DFile");
  EXPECT_EQ(ScanOutputProfileName("ab"), "ab______");
  EXPECT_EQ(ScanOutputProfileName("abcdefgh"), "abcdefgh");
  EXPECT_EQ(ScanOutputProfileName("abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnopqrst");
}

TEST(ScanImportNames, PositionKeysArePaddedInFrontAndSortByValue) {
  EXPECT_EQ(ScanPositionKeyText(9.5), "_______9.500000");   // 8 characters and seven "_"
  EXPECT_EQ(ScanPositionKeyText(10.0), "______10.000000");  // 9 characters and six "_"
  std::vector<ScanFileKey> keys{MakeScanFileKey('Y', '_', 10.0, "B.DT"), MakeScanFileKey('Y', '_', 9.5, "A.DT")};
  EXPECT_EQ(NamesInKeyOrder(keys), (std::vector<std::string>{"A.DT", "B.DT"}));
  // A position whose text is longer than the padding keeps its name.
  keys = {MakeScanFileKey('X', '_', 123456789.0, "FAR.DT"), MakeScanFileKey('X', '_', 1.0, "NEAR.DT")};
  EXPECT_EQ(NamesInKeyOrder(keys), (std::vector<std::string>{"NEAR.DT", "FAR.DT"}));
}

TEST(ScanImportNames, NamesSortCaseInsensitiveWithUnderscoreBeforeDigitsAndLetters) {
  std::vector<std::string> names{"line_b.rd6", "LINE1.rd6", "line_A.rd6", "Line0.rd6"};
  SortScanNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"line_A.rd6", "line_b.rd6", "Line0.rd6", "LINE1.rd6"}));
  SortScanNames(names, true);
  EXPECT_EQ(names.front(), "LINE1.rd6");
}

TEST(ScanImportNames, ReportLinesLoseTheirLastCharacterAndTheBlanksBeforeIt) {
  EXPECT_EQ(ScanReportListLine("abc  x"), "abc");
  EXPECT_EQ(ScanReportListLine("abc"), "ab");
  EXPECT_EQ(ScanReportListLine("   x"), "");
  EXPECT_EQ(ScanReportListLine(""), "");
}

TEST(ScanImportNames, WorkingDirectoryCaptionHoldsFoldersShorterThan36Characters) {
  const std::string folder35(35, 'd');
  const std::string folder36(36, 'd');
  EXPECT_EQ(WorkingDirectoryCaption(folder35), "working directory:" + folder35);
  EXPECT_EQ(WorkingDirectoryCaption(folder36), folder36);
}

TEST(ScanImportNames, CompanionOfA3DFileHasSecBeforeItsExtension) {
  EXPECT_EQ(ThreeDCompanionFileName("/p/PROCDATA/cube.00t"), "/p/PROCDATA/cubeSEC.00T");
}

ScanFileExtent FixedArrayScan(const std::string& name, char direction, double across, int32_t traces,
                              double start = 0) {
  ScanFileExtent file;
  file.name = name;
  file.direction = direction;
  file.start = start;
  file.end = start + (traces - 1) * 0.1;
  file.constStart = file.constEnd = across;
  file.traces = traces;
  file.traceIncrement = 0.1;
  return file;
}

TEST(ScanFileGeometry, TwentyFixedArrayYScansSortByPositionAndGiveTheirIncrement) {
  // Chosen in a scrambled order: positions 0.0 .. 9.5 across.
  std::vector<int32_t> order(20);
  for (int32_t i = 0; i < 20; ++i) order[static_cast<size_t>(i)] = (i * 7) % 20;
  ScanGeometryTally tally(20, false);
  for (int32_t k = 1; k <= 20; ++k) {
    const int32_t i = order[static_cast<size_t>(k - 1)];
    tally.Add(k, FixedArrayScan("S" + std::to_string(i) + ".DT", 'Y', 0.5 * i, 40 + i % 3));
  }
  const ScanGeometryResult result = tally.Finish(true);
  EXPECT_EQ(result.y.scans, 20);
  EXPECT_EQ(result.y.tracesPerScan, 42);
  EXPECT_EQ(result.x.scans, 0);
  ASSERT_TRUE(result.lineIncrement);
  EXPECT_DOUBLE_EQ(*result.lineIncrement, 0.5);
  ASSERT_EQ(result.names.size(), 20U);
  for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(result.names[static_cast<size_t>(i)], "S" + std::to_string(i) + ".DT");
}

TEST(ScanFileGeometry, TwoPolarizationsSplitIntoHalvesAndHalveTheCount) {
  ScanGeometryTally tally(10, true);
  for (int32_t k = 1; k <= 10; ++k) {
    // Both halves cover the same positions; the second starts 0.3 later along the profile.
    const double across = (k - 1) % 5;
    tally.Add(k, FixedArrayScan("P" + std::to_string(k) + ".DT", 'X', across, 30, k > 5 ? 0.3 : 0.0));
  }
  const ScanGeometryResult result = tally.Finish(true);
  EXPECT_EQ(result.x.scans, 5);
  EXPECT_DOUBLE_EQ(result.polarizationOffset, 0.3);
  EXPECT_DOUBLE_EQ(result.profileStart, 0.0);  // the first half starts first
  ASSERT_EQ(result.names.size(), 10U);
  // Files 1-5 (first half) come before 6-10, each half by position across.
  EXPECT_EQ(std::vector<std::string>(result.names.begin(), result.names.begin() + 5),
            (std::vector<std::string>{"P1.DT", "P2.DT", "P3.DT", "P4.DT", "P5.DT"}));
  EXPECT_EQ(result.names[5], "P6.DT");
}

TEST(ScanFileGeometry, ScansStartingLaterWidenTheTracesPerScanToTheCommonStart) {
  ScanGeometryTally tally(2, false);
  tally.Add(1, FixedArrayScan("A.DT", 'X', 0, 10, 1.0));
  tally.Add(2, FixedArrayScan("B.DT", 'X', 1, 10, 1.5));  // 5 traces of 0.1 later
  const ScanGeometryResult result = tally.Finish(false);
  EXPECT_DOUBLE_EQ(result.profileStart, 1.0);
  EXPECT_EQ(result.x.tracesPerScan, 15);
  EXPECT_FALSE(result.lineIncrement);  // a baseline gives the positions
}

}  // namespace
}  // namespace threed
