/*
 * Checks how a list of profile positions and values fills the shared shell::EditValues table,
 * whose entries count from 1. Positions are turned into trace numbers using the profile's start
 * and trace increment, and the profile itself is only read. Since the table is global, the tests
 * plant old contents in it to see what a read clears and what a failed one leaves.
 */
#include "headers/imports/EditPointsFile.h"

#include <string>

#include "headers/imports/tests/GeometryImportTestProfile.h"
#include "shell/scans/ScanState.h"

namespace headerimport::geometrytest {
namespace {

using EditPointsFileTest = GeometryImportTest;
using shell::EditValues;

TEST_F(EditPointsFileTest, PositionsBecomeTraces) {
  const std::string data = WriteLine(20, 10, 0.5);
  const std::string before = Contents(data);
  EditValues.Count = 5;
  EditValues.Values[4] = 9;
  const std::string points = WriteText("m.txt", "12.6 3\r\n11 -2\r\n9 5\r\n13\r\n");
  bool failed = true;
  ReadEditPointsFile(failed, data, points);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Messages().empty());
  ASSERT_EQ(EditValues.Count, 3);
  // The line starts at 10 in steps of 0.5, so 11 is trace (11 - 10) / 0.5 + 1 = 3 and 12.6 falls
  // at 6.2, trace 6. Position 9 would be trace -1 and is dropped.
  const int32_t traces[] = {6, 3, 7};
  // Negative values are stored as 0; "13" keeps the value of the line before, which was read
  // although that line lies before the profile.
  const float values[] = {3, 0, 5};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(EditValues.TraceNumbers[k + 1], traces[k]) << k;
    EXPECT_EQ(EditValues.Values[k + 1], values[k]) << k;
  }
  EXPECT_EQ(EditValues.Values[4], 0);  // the rest of the table is cleared
  EXPECT_EQ(Contents(data), before);

  // With header distances every line keeps the previous line's trace, at least 1.
  shell::scantest::FakeScanServices services;
  services.headerDistances = true;
  shell::SetScanServices(&services);
  ReadEditPointsFile(failed, data, points);
  EXPECT_FALSE(failed);
  // Now 4 instead of 3, because position 9 is no longer dropped.
  ASSERT_EQ(EditValues.Count, 4);
  EXPECT_EQ(EditValues.TraceNumbers[4], 1);
}

TEST_F(EditPointsFileTest, TooManyPointsKeepTheFirstAndTellTheUser) {
  const std::string data = WriteLine(2);
  std::string text;
  // The loop includes the capacity itself and so writes one point too many. Values count from 0
  // and entries from 1, which puts 31999 in the last entry.
  for (int k = 0; k <= shell::EditPointCapacity; ++k) text += "0 " + std::to_string(k) + "\n";
  bool failed = true;
  ReadEditPointsFile(failed, data, WriteText("m.txt", text));
  EXPECT_FALSE(failed);
  EXPECT_EQ(EditValues.Count, shell::EditPointCapacity);
  EXPECT_EQ(EditValues.Values[shell::EditPointCapacity], shell::EditPointCapacity - 1);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].kind, platform::MessageKind::Warning);
  EXPECT_EQ(prompter_.LastMessageText(), "too many edit points - only the first 32000 are kept (1 dropped)");
}

TEST_F(EditPointsFileTest, OpenFailureLeavesTheTable) {
  const std::string data = WriteLine(2);
  EditValues.Count = 2;
  EditValues.TraceNumbers[1] = 8;
  bool failed = false;
  ReadEditPointsFile(failed, data, PathOf("none.txt"));
  EXPECT_TRUE(failed);
  EXPECT_EQ(Messages(), std::vector<std::string>{"error during opening topography file " + PathOf("none.txt")});
  // The table is not cleared until the file is open.
  EXPECT_EQ(EditValues.Count, 2);
  EXPECT_EQ(EditValues.TraceNumbers[1], 8);
}

}  // namespace
}  // namespace headerimport::geometrytest
