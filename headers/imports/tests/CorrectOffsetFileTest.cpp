/*
 * Checks the reader of offset lines (index, inline, transverse) and the step that copies them into
 * the shared shell::CorrectOffsets tables. The reader keeps whatever index it finds; the range 0
 * to 128 is applied only when the tables are filled.
 */
#include "headers/imports/CorrectOffsetFile.h"

#include "headers/imports/tests/GeometryImportTestProfile.h"
#include "shell/project/ProjectState.h"

namespace headerimport::geometrytest {
namespace {

using CorrectOffsetFileTest = GeometryImportTest;

TEST_F(CorrectOffsetFileTest, ReadsNumberLinesUntilTheFirstLineOfText) {
  const std::string path = WriteText("offsets.txt",
                                     "1   0.250000   -1.5\r\n"
                                     "\r\n"
                                     "2\t+3e-1 4 extra\n"
                                     "129 7 8\n"
                                     "3 1.0 x\n"
                                     "4 9 9\n");
  std::vector<CorrectOffsetLine> lines;
  ASSERT_TRUE(ReadCorrectOffsetLines(path, lines));
  // The blank line is skipped and "extra" ignored, but "3 1.0 x" lacks a third number and ends the
  // reading, so "4 9 9" is not reached.
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0].Index, 1);
  EXPECT_DOUBLE_EQ(lines[0].Inline, 0.25);
  EXPECT_DOUBLE_EQ(lines[0].Transverse, -1.5);
  EXPECT_EQ(lines[1].Index, 2);
  EXPECT_DOUBLE_EQ(lines[1].Inline, 0.3);
  EXPECT_EQ(lines[2].Index, 129);

  EXPECT_FALSE(ReadCorrectOffsetLines(PathOf("missing.txt"), lines));
  EXPECT_TRUE(lines.empty());
}

TEST_F(CorrectOffsetFileTest, TablesSkipIndicesOutsideTheChannelRange) {
  ASSERT_TRUE(platform::CreateFolder(PathOf("ASCII")));
  // A marker value: it must survive both the missing file and a successful read that does not list
  // index 5, as the tables are not cleared first.
  shell::CorrectOffsets.CorrectOffsetValues1[5] = 42;
  EXPECT_FALSE(ReadCorrectOffsetTables());
  EXPECT_EQ(shell::CorrectOffsets.CorrectOffsetValues1[5], 42);

  WriteText("ASCII/CorrectOffset.txt", "0 1 2\n128 3 4\n129 5 6\n-1 7 8\n1 0.5 -0.5\nend\n2 9 9\n");
  ASSERT_TRUE(ReadCorrectOffsetTables());
  const auto& t = shell::CorrectOffsets;
  EXPECT_EQ(t.CorrectOffsetValues1[0], 1);
  EXPECT_EQ(t.CorrectOffsetValues2[128], 4);
  EXPECT_EQ(t.CorrectOffsetValues1[1], 0.5F);
  EXPECT_EQ(t.CorrectOffsetValues2[1], -0.5F);
  EXPECT_EQ(t.CorrectOffsetValues1[2], 0);  // after the line of text
  EXPECT_EQ(t.CorrectOffsetValues1[5], 42);
}

}  // namespace
}  // namespace headerimport::geometrytest
