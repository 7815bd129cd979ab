/*
 * Tests the table of trace header values against real profile files: a file is written, loaded
 * into the table, edited there, and saved back or exported as a geometry file. Results are checked
 * in the bytes on disk as well as in the table, because a save must leave samples and unrelated
 * header fields alone. The table holds numbers at twelve digits, so many expected values are the
 * rounded ones. Failing saves and exports must report a message and leave the old file whole. Some
 * tests change the global file header after a file is written or loaded, so the order of those
 * steps matters.
 */
#include "io/headertables/TraceHeaderTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>
#include <sstream>

#include "headers/imports/GeometryFileImport.h"
#include "platform/AtomicFileWriter.h"
#include "platform/testing/FileSizeLimit.h"
#include "shell/testing/ScanTestProfile.h"
#include "shell/text/NumberFormat.h"

namespace headers {
namespace {

using shell::scantest::ProfileShape;

class TraceHeaderTableTest : public shell::scantest::ScanTest {
 protected:
  // A profile whose traces carry distinct geometry, times and other header fields.
  std::string WriteGeometryProfile(int32_t traces, int32_t format) {
    // Traces count from 1, so trace 1 has distance 1.333..., and the samples also start at index
    // 1.
    return WriteProfile("LINE.DAT", ProfileShape{traces, 4, format}, [](int32_t t, shell::TTraceRecord& h, auto& s) {
      h.Distance = 1.0 / 3.0 + t;  // more digits than the table shows
      h.ShotX = 100 + t, h.ShotY = 200.25, h.ShotZ = 3.5;
      h.RecX = 10 + 0.1 * t, h.RecY = -2, h.RecZ = 7.125;
      // Deliberately not the midpoint of shot and receiver, so a save that fails to recompute the
      // midpoints shows up.
      h.CMPX = 999, h.CMPY = 999;
      h.TimeDelay = 0.1f * static_cast<float>(t);
      h.Gain = 1.5f;
      h.TimeCollect = 3600.123456789012;
      h.Marker = static_cast<uint16_t>(t), h.EnsembleNumber = 7 * t, h.ScanDirection = 2;
      for (int i = 1; i <= 4; ++i) s[static_cast<size_t>(i)] = static_cast<float>(t * 10 + i);
    });
  }

  // The records of a trace file as bytes.
  std::vector<std::string> Records(const std::string& path) {
    const std::string content = Contents(path);
    const auto length = static_cast<size_t>(shell::TraceRecordLength());
    std::vector<std::string> records;
    // A shorter remainder at the end of the file is dropped, so the number of records counts whole
    // traces only.
    for (size_t at = 0; at + length <= content.size(); at += length) records.push_back(content.substr(at, length));
    return records;
  }

  TraceHeaderTable table_;
  // Output of each load: whether every receiver position is zero.
  bool allZero_ = false;
};

// Rounding a number directly must give exactly the double that printing it with twelve digits and
// parsing it again gives, hence the exact comparison instead of a tolerance.
TEST(TableDigitsTest, ValuesAreRoundedAsTheirTwelveDigitTextReadsBack) {
  // The fixed seed repeats the same values on every run with the same library, so a failure can be
  // reproduced.
  std::mt19937_64 random(12);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-14, 18);
  // Picked edge cases: 123456789012.5 lies halfway between two twelve-digit numbers,
  // 999999999999.9 carries into a thirteenth digit, and 1.7e308 leaves almost no room for scaling
  // up.
  std::vector<double> values{1.0 / 3, -2.0 / 3, 0.1, 1e-7, 123456789012.5, 1234567890125e-13, 999999999999.9,
                             9.999999999995, 1.7e308, -0.0};
  for (int i = 0; i < 200000; ++i) {
    values.push_back((i % 2 == 0 ? 1 : -1) * mantissa(random) * std::pow(10.0, exponent(random)));
  }
  for (const double value : values) {
    // Seventeen digits identify a double uniquely, so the printed value can be pasted back as a
    // test case.
    ASSERT_EQ(RoundToTableDigits(value), std::stod(TableNumberText(value))) << std::setprecision(17) << value;
  }
}

TEST_F(TraceHeaderTableTest, ColumnsFollowTheTraceFormatAndTitlesAndBlankRowsAreShown) {
  // Pairs of trace format and expected column count; formats 2 and 3 add gain and time collect as
  // columns 9 and 10.
  for (const auto& [format, columns] : {std::pair{0, 9}, {1, 9}, {2, 11}, {3, 11}}) {
    SCOPED_TRACE(format);
    const std::string path = WriteGeometryProfile(3, format);
    ASSERT_TRUE(LoadTraceHeaderTable(table_, {path}, allZero_));
    EXPECT_EQ(table_.ColumnCount(), columns);
    EXPECT_EQ(table_.TraceCount(), 3);
    EXPECT_EQ(table_.RowCount(), 9);  // a fresh table keeps blank rows after its last trace
    EXPECT_EQ(table_.CellText(0, 2), "2");
    // Receiver x of trace 2 is 10 + 0.1 * 2 = 10.2; the nearest single is about 10.19999980927,
    // which twelve digits make visible.
    EXPECT_EQ(table_.CellText(5, 2), format < 2 ? "10.1999998093" : "10.2");  // old formats keep singles
    // Columns count from 0, so this index is one past the last; it gives empty text, as does the
    // blank row 4 below.
    EXPECT_EQ(table_.CellText(columns, 1), "");
    EXPECT_EQ(table_.CellText(1, 4), "");
    EXPECT_FALSE(allZero_);
  }
  EXPECT_STREQ(TableColumnTitle(9), "gain");
  EXPECT_STREQ(TableColumnTitle(10), "time collect");
}

TEST_F(TraceHeaderTableTest, ReceiversAllZeroOnlyWhenEveryReceiverIsAtTheOrigin) {
  const auto write = [this](double lastRecY) {
    return WriteProfile("LINE.DAT", ProfileShape{3, 2, 3}, [lastRecY](int32_t t, shell::TTraceRecord& h, auto&) {
      h.ShotX = 5;
      // Only the last trace can differ, so a load that stops looking early would miss it. The
      // nonzero shot position must not count.
      if (t == 3) h.RecY = lastRecY;
    });
  };
  ASSERT_TRUE(LoadTraceHeaderTable(table_, {write(0)}, allZero_));
  EXPECT_TRUE(allZero_);
  // The flag is still true from the load before, so the load itself has to clear it.
  ASSERT_TRUE(LoadTraceHeaderTable(table_, {write(0.5)}, allZero_));
  EXPECT_FALSE(allZero_);
}

TEST_F(TraceHeaderTableTest, AFileWithoutItsTracesIsReported) {
  const std::string path = WriteGeometryProfile(3, 3);
  // The file holds three traces; raising the global count makes the load run out of data at the
  // fourth.
  shell::FileHeader.NumberOfTraces = 5;
  EXPECT_FALSE(LoadTraceHeaderTable(table_, {path, false}, allZero_));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening input file " + path);
  // The three traces that could be read are not kept either.
  EXPECT_EQ(table_.TraceCount(), 0);
}

TEST_F(TraceHeaderTableTest, SavingAnUnchangedTableRoundsOnlyLongDoublesAndRecomputesMidpoints) {
  const std::string path = WriteGeometryProfile(3, 3);
  const std::vector<std::string> before = Records(path);
  ASSERT_TRUE(LoadTraceHeaderTable(table_, {path}, allZero_));
  // Starts as true so that the call has to clear it on success.
  bool failed = true;
  RewriteDataFileFromTable(table_, path, failed);
  ASSERT_FALSE(failed);
  const std::vector<std::string> after = Records(path);
  ASSERT_EQ(after.size(), 3U);
  for (size_t i = 0; i < after.size(); ++i) {
    shell::TTraceHeader old{}, now{};
    // Copied out because the bytes inside a string need not be aligned for the header type.
    std::memcpy(&old, before[i].data(), sizeof old);
    std::memcpy(&now, after[i].data(), sizeof now);
    EXPECT_NE(now.Distance, old.Distance);
    // For trace 1 the distance goes from 1.3333333333333333 to 1.33333333333, a change of about
    // 3e-12.
    EXPECT_NEAR(now.Distance, old.Distance, 1e-10);  // only the digits beyond the twelfth
    EXPECT_EQ(now.Distance, std::stod(shell::FormatGeneral(old.Distance, 12)));
    EXPECT_EQ(now.TimeCollect, 3600.12345679);
    // Nine digits are enough to restore any single, and the table keeps twelve.
    EXPECT_EQ(now.TimeDelay, old.TimeDelay);  // singles come back unchanged
    EXPECT_EQ(now.CMPX, (now.ShotX + now.RecX) / 2);
    EXPECT_EQ(now.CMPY, (200.25 - 2) / 2);
    // Everything but distance, time collect and the midpoints is byte-identical, samples too.
    std::string expected = before[i];
    std::memcpy(expected.data() + offsetof(shell::TTraceHeader, Distance), &now.Distance, 8);
    // Sixteen bytes take CMPX and CMPY together, which relies on the two doubles being neighbours
    // in the header.
    std::memcpy(expected.data() + offsetof(shell::TTraceHeader, CMPX), &now.CMPX, 16);
    std::memcpy(expected.data() + offsetof(shell::TTraceHeader, TimeCollect), &now.TimeCollect, 8);
    EXPECT_EQ(after[i], expected);
  }
  // No temporary file may stay behind next to the profile.
  EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR"}).empty());
}

TEST_F(TraceHeaderTableTest, TypedCellsAreSavedAndTextThatIsNoNumberStopsTheSave) {
  const std::string path = WriteGeometryProfile(3, 3);
  ASSERT_TRUE(LoadTraceHeaderTable(table_, {path}, allZero_));
  table_.SetCellText(ColumnShotX, 2, "-");  // half typed: read as 0
  table_.SetCellText(ColumnRecZ, 3, "12.5");
  table_.SetCellText(ColumnDistance, 3, "1x");
  // The table keeps the text as typed; it is judged only when the table is saved.
  EXPECT_EQ(table_.CellText(ColumnDistance, 3), "1x");
  const std::string before = Contents(path);
  bool failed = false;
  RewriteDataFileFromTable(table_, path, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "'1x' is not a valid floating point value");
  // The valid edits in the other cells are not written either: one bad cell stops the whole save.
  EXPECT_EQ(Contents(path), before);

  table_.SetCellText(ColumnDistance, 3, "4");
  // The flag is still true from the refused save, so a successful one must reset it.
  RewriteDataFileFromTable(table_, path, failed);
  ASSERT_FALSE(failed);
  // Loading again makes the checks below read what reached the file, not what was typed into the
  // table.
  ASSERT_TRUE(LoadTraceHeaderTable(table_, {path}, allZero_));
  EXPECT_EQ(table_.Value(ColumnShotX, 2), 0);
  EXPECT_EQ(table_.Value(ColumnRecZ, 3), 12.5);
  EXPECT_EQ(table_.Value(ColumnDistance, 3), 4);
}

TEST_F(TraceHeaderTableTest, AFailedSaveLeavesTheDataFileAsItWas) {
  const std::string path = WriteGeometryProfile(40, 3);
  ASSERT_TRUE(LoadTraceHeaderTable(table_, {path}, allZero_));
  table_.SetValue(ColumnShotX, 1, 55);
  const std::string before = Contents(path);
  bool failed = false;
  {
    // Half the file size lets the write begin and then fail midway; the limit ends with this
    // block, before the results are checked.
    platform::testsupport::FileSizeLimit limit(before.size() / 2);
    RewriteDataFileFromTable(table_, path, failed);
  }
  EXPECT_TRUE(failed);
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(Contents(path), before);
  EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR"}).empty());
}

TEST_F(TraceHeaderTableTest, NoSpaceCheckRefusesTheSave) {
  const std::string path = WriteGeometryProfile(3, 3);
  ASSERT_TRUE(LoadTraceHeaderTable(table_, {path}, allZero_));
  shell::FileHeader.CheckDiskSpace = true;
  // Set after loading, since a load with this count would run out of traces. The value still fits
  // a signed 32-bit integer.
  shell::FileHeader.NumberOfTraces = 2'000'000'000;  // more bytes than any test disk has free
  bool failed = false;
  RewriteDataFileFromTable(table_, path, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "not enough space on disk");
}

TEST_F(TraceHeaderTableTest, TwoCellInterpolationRunsFromTheFirstCellUpToTheSecond) {
  table_.Reset(11);
  table_.Resize(12);
  for (int32_t r = 1; r <= 12; ++r) table_.SetValue(ColumnShotY, r, 100 + r);
  table_.SetValue(ColumnShotY, 10, 10);
  table_.SetValue(ColumnShotY, 4, 4);
  // The first cell given is the lower one in the table. From 4 in row 4 to 10 in row 10 the step
  // is 1, so each row between must equal its own number.
  InterpolateBetweenCells(table_, ColumnShotY, 10, 4, false);
  for (int32_t r = 5; r <= 10; ++r) EXPECT_DOUBLE_EQ(table_.Value(ColumnShotY, r), r) << r;
  EXPECT_EQ(table_.Value(ColumnShotY, 4), 4);
  // The rows just outside the range keep their starting values of 100 + r.
  EXPECT_EQ(table_.Value(ColumnShotY, 3), 103);
  EXPECT_EQ(table_.Value(ColumnShotY, 11), 111);
  EXPECT_EQ(table_.Value(ColumnShotX, 7), 0);  // other columns only with "interpolate all"

  table_.SetValue(ColumnShotX, 1, 0);
  table_.SetValue(ColumnShotX, 3, 1);
  // With the last argument true the other columns are interpolated over the same rows: shot x runs
  // 0, 0.5, 1.
  InterpolateBetweenCells(table_, ColumnShotY, 1, 3, true);
  EXPECT_EQ(table_.Value(ColumnShotX, 2), 0.5);
  EXPECT_EQ(table_.Value(ColumnShotY, 2), (101 + 103) / 2.0);
}

TEST_F(TraceHeaderTableTest, ShotGeometryFileHoldsOneLineOfEightNumbersPerTraceAndReadsBack) {
  const std::string path = WriteGeometryProfile(3, 3);
  ASSERT_TRUE(LoadTraceHeaderTable(table_, {path}, allZero_));
  table_.SetValue(ColumnRecX, 2, -4.75);
  const std::string dst = PathOf("GEOM.dst");
  ASSERT_TRUE(WriteShotGeometryFile(table_, dst));
  const std::string content = Contents(dst);
  std::istringstream lines(content);
  std::string line;
  int32_t count = 0;
  while (std::getline(lines, line)) {
    ++count;
    // The line reader strips only the line feed, so this proves that lines end in carriage return
    // and line feed.
    ASSERT_EQ(line.back(), '\r');
    std::istringstream fields(line);
    std::vector<double> numbers;
    for (double value = 0; fields >> value;) numbers.push_back(value);
    ASSERT_EQ(numbers.size(), 8U);
    EXPECT_EQ(numbers[0], count);
    // The file's order differs from the table's: both heights come last, after the plan
    // coordinates of shot and receiver.
    const std::vector<double> expected{table_.Value(ColumnDistance, count), table_.Value(ColumnShotX, count),
                                       table_.Value(ColumnShotY, count),    table_.Value(ColumnRecX, count),
                                       table_.Value(ColumnRecY, count),     table_.Value(ColumnShotZ, count),
                                       table_.Value(ColumnRecZ, count)};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(numbers[i + 1], expected[i], 1e-12) << i;
  }
  EXPECT_EQ(count, 3);
  // The distance was already rounded to twelve digits on loading, so the remaining decimals are
  // zeros; the exponent has four digits.
  EXPECT_EQ(content.substr(0, 25), "1  1.33333333333000E+0000");

  // Read back into a profile whose geometry was cleared: the same positions.
  const std::string other = WriteProfile("OTHER.DAT", ProfileShape{3, 4, 3}, [](int32_t, auto&, auto&) {});
  bool failed = true;
  headerimport::UpdateTraceHeadersFromGeometryFile(failed, other, dst, true, false);
  ASSERT_FALSE(failed);
  // A second table, so that the first still holds the values to compare with.
  TraceHeaderTable back;
  ASSERT_TRUE(LoadTraceHeaderTable(back, {other}, allZero_));
  for (int32_t r = 1; r <= 3; ++r) {
    for (const int32_t c : {ColumnDistance, ColumnShotX, ColumnShotY, ColumnShotZ, ColumnRecX, ColumnRecY, ColumnRecZ}) {
      EXPECT_NEAR(back.Value(c, r), table_.Value(c, r), 1e-9) << r << " " << c;
    }
  }
}

TEST_F(TraceHeaderTableTest, ShotGeometryFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
  table_.Reset(9);
  table_.Resize(1000);
  // The directory does not exist, so the file cannot even be opened; that gives a different
  // message from a failed write.
  const std::string missing = PathOf("missing/GEOM.dst");
  EXPECT_FALSE(WriteShotGeometryFile(table_, missing));
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning file " + missing);

  const std::string dst = PathOf("GEOM.dst");
  ASSERT_EQ(platform::WriteFileAtomically(dst, "old"), 0);
  {
    platform::testsupport::FileSizeLimit limit(4096);  // far less than 1000 lines
    EXPECT_FALSE(WriteShotGeometryFile(table_, dst));
  }
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing " + dst);
  // The failed export must not have truncated or replaced the earlier file.
  EXPECT_EQ(Contents(dst), "old");
}

}  // namespace
}  // namespace headers
