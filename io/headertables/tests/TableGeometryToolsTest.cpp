/*
 * Runs the table's geometry and column tools on small tables built in memory, and the file readers
 * on texts written to a temporary folder. Finding and counting take the table as it is, while
 * smoothing, resetting, reversing and transforming change it in place. Rows count from 1 but the
 * vectors of column values start at index 0, so the value at index i belongs to row i + 1. Many
 * expected results depend on rows being worked through in order, with earlier results feeding
 * later ones.
 */
#include "io/headertables/TableGeometryTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "io/headertables/TableColumnTools.h"
#include "platform/testing/TempFolder.h"

namespace headers {
namespace {

// A table of 11 columns whose rows take the given values of `column` (rows 1..n).
TraceHeaderTable TableWith(std::initializer_list<std::pair<int32_t, std::vector<double>>> columns) {
  TraceHeaderTable table;
  table.Reset(11);
  // The first column given sets the number of rows, so the list must not be empty and later
  // columns should not be longer.
  table.Resize(static_cast<int32_t>(columns.begin()->second.size()));
  for (const auto& [column, values] : columns) {
    for (size_t r = 0; r < values.size(); ++r) table.SetValue(column, static_cast<int32_t>(r + 1), values[r]);
  }
  return table;
}

bool WriteText(const std::string& path, const char* text) {
  // Binary mode keeps the line ends as written, so "\n" and "\r\n" reach the readers unchanged on
  // every platform.
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

std::vector<double> Column(const TraceHeaderTable& table, int32_t column) { return table.ColumnValues(column); }

TEST(ReceiverBreakoutsTest, SingleAndLongBreakoutsAreTold) {
  struct Case {
    const char* name;
    std::vector<double> x, y;
    std::vector<int32_t> rows;
    bool longBreakout;
  };
  // In the first case row 5 is back on the line, so row 4 is a single breakout. In the second,
  // rows 4 and 5 both stay away, which makes it a long one.
  const Case cases[] = {
      {"one row away", {0, 1, 2, 30, 4, 5}, {0, 1, 2, 3, 4, 5}, {4}, false},
      {"two rows away", {0, 1, 2, 30, 31, 5, 6}, {0, 1, 2, 3, 4, 5, 6}, {4, 5}, true},
      // With my = 0 the test dy < f * my never holds: no breakout goes on, and the jump back is
      // taken for a new one.
      {"all y equal", {0, 1, 2, 30, 31, 5, 6}, {7, 7, 7, 7, 7, 7, 7}, {4, 6}, false},
      {"straight line", {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TraceHeaderTable table = TableWith({{ColumnRecX, c.x}, {ColumnRecY, c.y}});
    // The 2 is the factor f of the test on the steps between rows.
    const ReceiverBreakouts found = FindReceiverBreakouts(table, 2);
    EXPECT_EQ(found.Rows, c.rows);
    EXPECT_EQ(found.LongBreakout, c.longBreakout);
  }
}

TEST(ReceiverBreakoutsTest, SingleBreakoutsTakeTheMeanOfTheirNeighboursAndTheLastRowItsPredecessor) {
  TraceHeaderTable table = TableWith({{ColumnRecX, {0, 1, 2, 30, 4, 50}},
                                      {ColumnRecY, {0, 1, 2, 3, 4, 5}},
                                      {ColumnShotX, {0, 0, 0, 9, 0, 8}},
                                      {ColumnRecZ, {1, 1, 1, 1, 1, 6}}});
  // Row 4 lies between rows 3 and 5: receiver x and y become (2 + 4) / 2 = 3 and shot x (0 + 0) /
  // 2 = 0. Row 6 has no successor and copies row 5.
  InterpolateSingleBreakouts(table, {4, 6});
  EXPECT_EQ(table.Value(ColumnRecX, 4), 3);
  EXPECT_EQ(table.Value(ColumnRecY, 4), 3);
  EXPECT_EQ(table.Value(ColumnShotX, 4), 0);
  EXPECT_EQ(table.Value(ColumnRecX, 6), 4);
  EXPECT_EQ(table.Value(ColumnRecY, 6), 4);
  EXPECT_EQ(table.Value(ColumnRecZ, 6), 6);  // z is not touched
}

TEST(SmoothingTest, ColumnPairIsAnInPlaceRunningMeanNarrowedAtTheEnds) {
  TraceHeaderTable table = TableWith({{ColumnRecX, {0, 3, 6, 0, 9, 2}}, {ColumnRecY, {0, 6, 12, 0, 18, 4}}});
  // Row 2 gives (0 + 3 + 6) / 3 = 3, row 3 gives (3 + 6 + 0) / 3 = 3 and row 5 gives (4 + 9 + 2) /
  // 3 = 5. The y values are twice the x values, so their results must be as well.
  SmoothColumnPair(table, ColumnRecX, ColumnRecY, 1);
  // Rows 1 and 6 have half width 0; row r averages the smoothed row r - 1 (row 4: (3 + 0 + 9) / 3).
  EXPECT_EQ(Column(table, ColumnRecX), (std::vector<double>{0, 3, 3, 4, 5, 2}));
  EXPECT_EQ(Column(table, ColumnRecY), (std::vector<double>{0, 6, 6, 8, 10, 4}));
}

TEST(SmoothingTest, SpinValueOneLeavesTheValuesAndShortTablesAreRefused) {
  TraceHeaderTable table = TableWith({{ColumnRecX, {1, 5, 2}}, {ColumnRecY, {4, 0, 9}}});
  // Spin value 1 means half width 0, a mean over the row itself, so both smoothing routines must
  // leave their columns exactly as they are.
  EXPECT_EQ(SmoothingHalfWidth(1), 0);
  SmoothColumnPair(table, ColumnRecX, ColumnRecY, SmoothingHalfWidth(1));
  SmoothZColumn(table, ColumnRecX, SmoothingHalfWidth(1));
  EXPECT_EQ(Column(table, ColumnRecX), (std::vector<double>{1, 5, 2}));
  EXPECT_EQ(Column(table, ColumnRecY), (std::vector<double>{4, 0, 9}));
  EXPECT_TRUE(TableFitsSmoothingWindow(4, 2));
  // The limit is sharp: for the same window four rows are enough and three are refused.
  EXPECT_FALSE(TableFitsSmoothingWindow(3, 2));
}

TEST(SmoothingTest, ZColumnKeepsItsEndRowsForHalfWidthOneAndContinuesLinearlyBeyond) {
  TraceHeaderTable table = TableWith({{ColumnRecZ, {5, 3, 1, 8, 0, 8}}});
  // Here too the smoothed predecessor is used: row 3 gives (3 + 1 + 8) / 3 = 4, row 4 gives (4 + 8
  // + 0) / 3 = 4 and row 5 gives (4 + 0 + 8) / 3 = 4.
  SmoothZColumn(table, ColumnRecZ, 1);
  EXPECT_EQ(Column(table, ColumnRecZ), (std::vector<double>{5, 3, 4, 4, 4, 8}));
  // A straight line stays straight: its ends are continued with its own slope.
  TraceHeaderTable line = TableWith({{ColumnRecZ, {0, 2, 4, 6, 8, 10, 12, 14}}});
  // On a line the mean of a full window equals its middle value, for row 3 (0 + 2 + 4 + 6 + 8) / 5
  // = 4, so the in-place order does no harm.
  SmoothZColumn(line, ColumnRecZ, 2);
  EXPECT_EQ(Column(line, ColumnRecZ), (std::vector<double>{0, 2, 4, 6, 8, 10, 12, 14}));
}

TEST(AxisAndRoleTest, LateralOffsetPutsTheReceiverOnTheXAxisAtItsShotDistance) {
  TraceHeaderTable table = TableWith({{ColumnShotX, {0, 10}}, {ColumnShotY, {0, 5}}, {ColumnRecX, {-3, 13}},
                                      {ColumnRecY, {4, 9}}});
  // In both rows the receiver is 3 away in x and 4 in y, a distance of 5. It stays on its side of
  // the shot: 0 - 5 = -5 in row 1, 10 + 5 = 15 in row 2.
  CorrectLateralOffset(table);
  EXPECT_EQ(Column(table, ColumnRecX), (std::vector<double>{-5, 15}));
  EXPECT_EQ(Column(table, ColumnRecY), (std::vector<double>{0, 0}));
  EXPECT_EQ(Column(table, ColumnShotY), (std::vector<double>{0, 0}));
  EXPECT_EQ(Column(table, ColumnShotX), (std::vector<double>{0, 10}));
}

TEST(TimeOrderTest, RowsWithALaterSmallerTimeAreCountedAndResetWithTheirPartner) {
  struct Case {
    const char* name;
    std::vector<double> times;
    int32_t count;
    std::vector<double> after;
  };
  // In the swap case row 2 holds 3 and finds the smaller 2 in row 3; both become 0, yet this
  // counts once. Equal times, as in the ordered case, are no violation.
  const Case cases[] = {
      {"one swap", {1, 3, 2, 4}, 1, {1, 0, 0, 4}},
      {"ordered", {1, 2, 2, 5}, 0, {1, 2, 2, 5}},
      // Row 1 finds the first of the two smallest later times; row 3 has lost its time to row 1.
      {"first of equal minima", {5, 3, 1, 1, 4}, 2, {0, 0, 0, 1, 4}},
      // Row 2, reset to 0 as the partner of row 1, then has a later, smaller time of its own.
      {"reset row below a negative time", {2, -1, -0.5}, 1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TraceHeaderTable table = TableWith({{ColumnTimeCollect, c.times}});
    // Counting comes first, since it must see the original times. In the last case it finds row 1
    // alone, although the reset below also clears row 3.
    EXPECT_EQ(CountUnorderedTimes(table), c.count);
    ZeroUnorderedTimes(table);
    EXPECT_EQ(Column(table, ColumnTimeCollect), c.after);
  }
}

TEST(TimeOrderTest, ResetMatchesTheSearchOverEveryLaterRow) {
  // The search as written out: for each row j the first of the smallest later times (as they
  // were) below the time row j has now.
  const auto direct = [](std::vector<double> t) {
    // Candidates are judged by their original times, while row j is judged by the time it has now.
    // Keeping both is what makes a row that was reset earlier behave as in the cases above.
    const std::vector<double> original = t;
    for (size_t j = 0; j < t.size(); ++j) {
      size_t found = 0;
      for (size_t i = j + 1; i < t.size(); ++i) {
        // Index 0 can stand for "none found", because i starts at j + 1 and is at least 1. The
        // strict comparison keeps the first of equal minima.
        if (original[i] < t[j] && (found == 0 || original[i] < original[found])) found = i;
      }
      if (found != 0) t[j] = t[found] = 0;
    }
    return t;
  };
  // A fixed seed and unsigned arithmetic, which wraps in a defined way, give the same tables on
  // each run, so a failing round can be repeated.
  uint32_t seed = 12345;
  for (int round = 0; round < 200; ++round) {
    // Lengths run from 1 to 17, so a table of a single row is included.
    std::vector<double> times(static_cast<size_t>(1 + round % 17));
    for (double& t : times) {
      seed = seed * 1103515245u + 12345u;
      t = static_cast<double>(static_cast<int32_t>((seed >> 16) % 7)) - 2;  // ties and negative times
    }
    SCOPED_TRACE(round);
    TraceHeaderTable table = TableWith({{ColumnTimeCollect, times}});
    ZeroUnorderedTimes(table);
    EXPECT_EQ(Column(table, ColumnTimeCollect), direct(times));
  }
}

TEST(ColumnToolsTest, ReverseOrderExchangesTheNamedRowsFromBothEnds) {
  struct Case {
    const char* channels;
    std::vector<double> after;
  };
  // "1-4" exchanges 1 with 4 and 2 with 3 and leaves row 5. "1,3" exchanges the two named rows
  // around row 2. A range reaching past the five rows changes nothing, not even rows 4 and 5.
  const Case cases[] = {{"1-4", {4, 3, 2, 1, 5}}, {"1,3", {3, 2, 1, 4, 5}}, {"4-9", {1, 2, 3, 4, 5}}, {"", {1, 2, 3, 4, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channels);
    TraceHeaderTable table = TableWith({{ColumnDistance, {1, 2, 3, 4, 5}}});
    ReverseRows(table, ColumnDistance, c.channels);
    EXPECT_EQ(Column(table, ColumnDistance), c.after);
  }
}

TEST(ColumnToolsTest, ColumnFileSkipsTraceNumbersOutsideTheTableAndInterpolatesBetween) {
  platform::testsupport::TempFolder folder;
  const std::string path = folder / "values.txt";
  // For six rows, the lines for 0, 9 and -1 and the one without numbers are passed over. Row 3
  // lies midway between 10 and 30; rows 1 and 6 continue the slope of 10 a row to 0 and 50.
  ASSERT_TRUE(WriteText(path, "0 100\n2 10\n9 99\n4 30\n-1 7\nnot a line\n5 40\n"));
  std::vector<double> values;
  ASSERT_TRUE(ReadColumnFile(path, 6, values));
  EXPECT_EQ(values, (std::vector<double>{0, 10, 20, 30, 40, 50}));
  EXPECT_FALSE(ReadColumnFile(folder / "missing.txt", 6, values));
}

TEST(ProjectiveTableTest, PointPairsAreReadUpToFourLines) {
  platform::testsupport::TempFolder folder;
  PointPairs pairs{};
  int32_t read = 0;
  ASSERT_TRUE(WriteText(folder / "five.txt", "1 2 3 4\n5 6 7 8\n9 10 11 12\n13 14 15 16\n17 18 19 20\n"));
  ASSERT_TRUE(ReadPointPairs(folder / "five.txt", pairs, read));
  EXPECT_EQ(read, 4);
  // The fourth pair is the fourth line; the fifth line is left unread.
  EXPECT_EQ(pairs[3], (std::array<double, 4>{13, 14, 15, 16}));
  ASSERT_TRUE(WriteText(folder / "two.txt", "1 2 3 4\r\n5 6 7 8\r\n"));
  ASSERT_TRUE(ReadPointPairs(folder / "two.txt", pairs, read));
  // The count is set anew by each call: it falls from 4 to 2 although the variable is reused.
  EXPECT_EQ(read, 2);
  EXPECT_FALSE(ReadPointPairs(folder / "none.txt", pairs, read));
}

TEST(ProjectiveTableTest, PointsWhereTheMapGoesToInfinityKeepTheirCoordinates) {
  // x' = x / (x + 1), y' = y / (x + 1): the line x = -1 has no image.
  const PointPairs pairs{{{0, 0, 0, 0}, {1, 0, 0.5, 0}, {0, 1, 0, 1}, {1, 1, 0.5, 0.5}}};
  TraceHeaderTable table = TableWith({{ColumnShotX, {3, -1}}, {ColumnShotY, {1, 2}}, {ColumnRecX, {1, 5}}, {ColumnRecY, {0, 1}}});
  // Shot row 1 maps from (3, 1) to (3 / 4, 1 / 4). In row 2 the shot's x of -1 makes the
  // denominator 0, so the row is listed as unmapped, which does not make the map itself singular.
  const ProjectiveTableResult result = TransformTableProjectively(table, pairs);
  EXPECT_FALSE(result.Singular);
  EXPECT_EQ(result.UnmappedRows, std::vector<int32_t>{2});
  EXPECT_DOUBLE_EQ(table.Value(ColumnShotX, 1), 0.75);
  EXPECT_DOUBLE_EQ(table.Value(ColumnShotY, 1), 0.25);
  EXPECT_EQ(table.Value(ColumnShotX, 2), -1);  // kept
  EXPECT_EQ(table.Value(ColumnShotY, 2), 2);
  EXPECT_NEAR(table.Value(ColumnRecX, 2), 5.0 / 6, 1e-11);  // the receiver of that row is mapped
}

}  // namespace
}  // namespace headers
