/*
 * Repairs receiver and shot geometry and acquisition times directly in the cells of a trace-header
 * table. The breakout search yields row numbers that the interpolation and the zeroing take as
 * input, while the other routines need just the table, column numbers or a half width. Smoothing
 * writes in place, so later rows average cells that earlier rows have already changed. Callers
 * check the half width with TableFitsSmoothingWindow before smoothing.
 */
#include "io/headertables/TableGeometryTools.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace headers {

ReceiverBreakouts FindReceiverBreakouts(const TraceHeaderTable& table, double factor) {
  ReceiverBreakouts found;
  const int32_t n = table.TraceCount();
  if (n < 2) return found;
  // The steps of row r from row r - 1.
  const auto steps = [&table](int32_t r) {
    return std::pair{std::fabs(table.Value(ColumnRecX, r) - table.Value(ColumnRecX, r - 1)),
                     std::fabs(table.Value(ColumnRecY, r) - table.Value(ColumnRecY, r - 1))};
  };
  double sumX = 0, sumY = 0;
  for (int32_t r = 2; r <= n; ++r) {
    const auto [dx, dy] = steps(r);
    sumX += dx;
    sumY += dy;
  }
  // The breakouts themselves count in the mean. Receiver x 0, 1, 2, 50, 4, 5 has steps 1, 1, 48,
  // 46, 1 with mean 19.4; factor 2 gives the limit 38.8, so row 4 is flagged and the step of 46 to
  // row 5 ends the breakout.
  const double limitX = factor * sumX / (n - 1);
  const double limitY = factor * sumY / (n - 1);
  bool previousFlagged = false;
  for (int32_t r = 2; r <= n; ++r) {
    const auto [dx, dy] = steps(r);
    bool flagged = false;
    if (!previousFlagged) {
      flagged = dx > limitX || dy > limitY;
    } else {
      flagged = dx < limitX && dy < limitY;
      found.LongBreakout = found.LongBreakout || flagged;
    }
    previousFlagged = flagged;
    if (flagged && static_cast<int32_t>(found.Rows.size()) < MaxBreakoutRows) found.Rows.push_back(r);
  }
  return found;
}

void InterpolateSingleBreakouts(TraceHeaderTable& table, const std::vector<int32_t>& rows) {
  const int32_t n = table.TraceCount();
  for (const int32_t r : rows) {
    for (const int32_t column : {ColumnShotX, ColumnShotY, ColumnRecX, ColumnRecY}) {
      const double before = table.Value(column, r - 1);
      // With ascending rows the row before may be interpolated already, while the row after still
      // holds its old value. Receiver x 2, 50, 4 gives 3 in the middle.
      table.SetValue(column, r, r < n ? (before + table.Value(column, r + 1)) / 2 : before);
    }
  }
}

void ZeroBreakoutRows(TraceHeaderTable& table, const std::vector<int32_t>& rows) {
  for (const int32_t r : rows) {
    for (int32_t column = ColumnDistance; column <= ColumnRecZ; ++column) table.SetValue(column, r, 0);
  }
}

int32_t SmoothingHalfWidth(int32_t spinValue) { return std::max(spinValue / 2, 0); }

bool TableFitsSmoothingWindow(int32_t traceCount, int32_t halfWidth) { return traceCount + 1 >= 2 * halfWidth + 1; }

// With 2 * halfWidth <= n no row falls under both narrowings and the window stays inside 1..n. A
// window reaching row 0 would add 0 to the sum and still count in the divisor.
void SmoothColumnPair(TraceHeaderTable& table, int32_t columnX, int32_t columnY, int32_t halfWidth) {
  const int32_t n = table.TraceCount();
  for (int32_t r = 1; r <= n; ++r) {
    int32_t half = halfWidth;
    if (r - 1 < halfWidth) half = (r - 1) / 2;
    if (r > n - halfWidth) half = (n - r) / 2;
    double sumX = 0, sumY = 0;
    for (int32_t k = r - half; k <= r + half; ++k) {
      sumX += table.Value(columnX, k);
      sumY += table.Value(columnY, k);
    }
    table.SetValue(columnX, r, sumX / (2 * half + 1));
    table.SetValue(columnY, r, sumY / (2 * half + 1));
  }
}

void SmoothZColumn(TraceHeaderTable& table, int32_t column, int32_t halfWidth) {
  const int32_t n = table.TraceCount();
  const int32_t h = halfWidth;
  for (int32_t r = h + 1; r <= n - h; ++r) {
    double sum = 0;
    for (int32_t k = r - h; k <= r + h; ++k) sum += table.Value(column, k);
    table.SetValue(column, r, sum / (2 * h + 1));
  }
  if (h <= 1) return;
  // Rows 2h and h + 1 lie h - 1 rows apart, so this is the change per row towards row 1; for h = 3
  // it is (row 4 - row 6) / 2. The return above keeps h = 1 from dividing by zero. The loop below
  // runs downwards because each row builds on the one just written.
  const double slopeStart = (table.Value(column, h + 1) - table.Value(column, 2 * h)) / (h - 1);
  for (int32_t r = h; r >= 1; --r) table.SetValue(column, r, table.Value(column, r + 1) + slopeStart);
  const double slopeEnd = (table.Value(column, n - h + 1) - table.Value(column, n - 2 * h + 2)) / (h - 1);
  for (int32_t r = n - h + 2; r <= n; ++r) table.SetValue(column, r, table.Value(column, r - 1) + slopeEnd);
}

void ExchangeColumns(TraceHeaderTable& table, int32_t first, int32_t second) {
  for (int32_t r = 1; r <= table.TraceCount(); ++r) {
    const double value = table.Value(first, r);
    table.SetValue(first, r, table.Value(second, r));
    table.SetValue(second, r, value);
  }
}

void CopyColumn(TraceHeaderTable& table, int32_t from, int32_t to) {
  for (int32_t r = 1; r <= table.TraceCount(); ++r) table.SetValue(to, r, table.Value(from, r));
}

// Shot (10, 3) and receiver (7, 7) are 5 apart with the receiver on the lower x side, so it moves
// to x = 5. A receiver at the shot's own x goes to the higher side.
void CorrectLateralOffset(TraceHeaderTable& table) {
  for (int32_t r = 1; r <= table.TraceCount(); ++r) {
    const double sx = table.Value(ColumnShotX, r), sy = table.Value(ColumnShotY, r);
    const double rx = table.Value(ColumnRecX, r), ry = table.Value(ColumnRecY, r);
    const double d = std::hypot(rx - sx, ry - sy);
    table.SetValue(ColumnRecX, r, rx - sx >= 0 ? sx + d : sx - d);
    table.SetValue(ColumnShotY, r, 0);
    table.SetValue(ColumnRecY, r, 0);
  }
}

// Equal times count as ordered. Times 5, 3, 4, 1 give 3.
int32_t CountUnorderedTimes(const TraceHeaderTable& table) {
  // One pass from the end with the smallest time seen so far, so that a long table costs no copy.
  int32_t count = 0;
  const int32_t n = table.TraceCount();
  double laterMinimum = n >= 1 ? table.Value(ColumnTimeCollect, n) : 0;
  for (int32_t j = n - 1; j >= 1; --j) {
    const double time = table.Value(ColumnTimeCollect, j);
    if (laterMinimum < time) ++count;
    laterMinimum = std::min(laterMinimum, time);
  }
  return count;
}

void ZeroUnorderedTimes(TraceHeaderTable& table) {
  const int32_t n = table.TraceCount();
  if (n < 2) return;
  const auto time = [&table](int32_t row) { return table.Value(ColumnTimeCollect, row); };
  // The rows whose time is at most every later time. The partner of row j, the first of the
  // later rows with the smallest time, is the first such row after j.
  std::vector<bool> atMostLater(static_cast<size_t>(n) + 1, false);
  atMostLater[static_cast<size_t>(n)] = true;
  double laterMinimum = time(n);
  for (int32_t j = n - 1; j >= 2; --j) {
    if (time(j) > laterMinimum) continue;
    atMostLater[static_cast<size_t>(j)] = true;
    laterMinimum = time(j);
  }
  // Partners never move back as j grows: a partner reset already is the one of the row before,
  // whose time before the reset is kept; a partner further on has not been touched yet.
  int32_t partner = 1;
  double partnerTime = 0;
  // Times 1, 5, 3, 4 mark rows 3 and 4 in atMostLater. Row 1 keeps its time; row 2 holds 5 against
  // the 3 of partner row 3, so both become 0; row 3, now 0, is not above the 4 of row 4. The
  // result is 1, 0, 0, 4.
  for (int32_t j = 1; j < n; ++j) {
    if (partner <= j) {
      do ++partner;
      while (!atMostLater[static_cast<size_t>(partner)]);
      partnerTime = time(partner);
    }
    if (!(partnerTime < time(j))) continue;
    table.SetValue(ColumnTimeCollect, j, 0);
    table.SetValue(ColumnTimeCollect, partner, 0);
  }
}

}  // namespace headers
