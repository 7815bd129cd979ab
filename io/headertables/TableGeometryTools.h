#pragma once
// The geometry repairs of the trace-header table that work on its rows alone: the search for
// breakouts of the receiver line, running means of receiver and shot coordinates, exchanges of
// axes and roles, the lateral shot offset and the order of the acquisition times. Every routine
// works on the trace rows 1..TraceCount; new values are stored as their cell texts read back.
#include <cstdint>
#include <vector>

#include "io/headertables/TraceHeaderTable.h"

namespace headers {

// Flagged rows are collected up to this count.
inline constexpr int32_t MaxBreakoutRows = 65499;

struct ReceiverBreakouts {
  // The flagged rows in ascending order.
  std::vector<int32_t> Rows;
  // A breakout went on for more than one row.
  bool LongBreakout = false;
};

// With mx, my the mean absolute receiver steps between neighbouring rows, a row is flagged when
// its step away from the previous row exceeds factor * mx in x or factor * my in y; a row after a
// flagged row stays flagged (a long breakout) while both its steps are below those limits, and
// the large step back ends the breakout unflagged.
ReceiverBreakouts FindReceiverBreakouts(const TraceHeaderTable& table, double factor);

// Shot and receiver x and y of every flagged row := the mean of the rows before and after it
// (the last row takes the row before it).
void InterpolateSingleBreakouts(TraceHeaderTable& table, const std::vector<int32_t>& rows);

// Distance and shot and receiver x, y and z of every flagged row := 0, so that the interpolation
// of the data file treats them as gaps (a trace with any of them set counts as known).
void ZeroBreakoutRows(TraceHeaderTable& table, const std::vector<int32_t>& rows);

// The smoothing window of a spin value (half width h = value div 2, at least 0; w = 2h + 1) and
// whether a table of `traceCount` rows can take it (the rows with the title row at least w).
int32_t SmoothingHalfWidth(int32_t spinValue);
bool TableFitsSmoothingWindow(int32_t traceCount, int32_t halfWidth);

// Running mean in place over rows r - half .. r + half of both columns at once, the half width
// narrowed near the ends ((r - 1) div 2 at the start, (N - r) div 2 at the end).
void SmoothColumnPair(TraceHeaderTable& table, int32_t columnX, int32_t columnY, int32_t halfWidth);

// Running mean in place of rows h + 1 .. N - h; for h > 1 the rows before and after are continued
// linearly with the slopes of the smoothed ends.
void SmoothZColumn(TraceHeaderTable& table, int32_t column, int32_t halfWidth);

// The cells of two columns exchanged in every row; column `from` copied over column `to`.
void ExchangeColumns(TraceHeaderTable& table, int32_t first, int32_t second);
void CopyColumn(TraceHeaderTable& table, int32_t from, int32_t to);

// Every receiver put on the x axis at its distance from the shot, on the side it lay in x; shot
// and receiver y become 0, shot x stays.
void CorrectLateralOffset(TraceHeaderTable& table);

// Rows whose acquisition time has a later, smaller one, and the reset of each such row and its
// partner to time 0. The partner of row j is the first of the later rows with the smallest time
// of them as it was before the reset; it counts when that time is below the time row j has now
// (0 once the row was reset as an earlier row's partner).
int32_t CountUnorderedTimes(const TraceHeaderTable& table);
void ZeroUnorderedTimes(TraceHeaderTable& table);

}  // namespace headers
