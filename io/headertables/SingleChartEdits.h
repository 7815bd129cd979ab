#pragma once
// The numbers behind the single chart of a trace-header column: its value range, the trace under
// the mouse, and the mouse edits of the curve (two-point interpolation or block shift) and the
// smoothing of its visible part. Values are one per trace, trace i at index i - 1, drawn at
// x = (i - 1) * traceIncrement.
#include <cstdint>
#include <span>
#include <vector>

namespace headers {

struct ValueRange {
  double Low = 0;
  double High = 0;
};

// min .. max of the values; when min >= max the high end becomes min * 1.0001 (so a column of
// zeros keeps the range 0 .. 0).
ValueRange ColumnValueRange(std::span<const double> values);
// min .. max of entries minX..maxX (no widening).
ValueRange EntryValueRange(std::span<const float> values, int32_t minX, int32_t maxX);

// The trace shown at chart position x: the integer nearest to x / traceIncrement (halves to the
// even neighbour) plus 1; 0 when the increment is 0.
int32_t ChartTraceNumber(double x, double traceIncrement);

// Traces First..Last (1-based) that an edit changed; none when Last < First.
struct TraceSpan {
  int32_t First = 1;
  int32_t Last = 0;
};

struct TwoPointEdit {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double TraceIncrement = 1;
  bool Shift = false;      // add ShiftValue instead of interpolating
  double ShiftValue = 0;
};

// Traces c = trunc(X1 / increment) + 1 to e = trunc(X2 / increment) + 1, both within
// 1..values.size(): each gets value + ShiftValue with Shift, else the straight line from (c, Y1)
// to (e, Y2) (Y1 when c = e). Nothing when e < c or the increment is 0.
TraceSpan ApplyTwoPointEdit(std::vector<double>& values, const TwoPointEdit& edit);

// Running mean over 2h + 1 traces, h = smoothFactor div 2, of the traces shown between lowX and
// highX, in place; for h > 1 the h traces at either end of that range are continued linearly
// from their neighbours. Nothing when there are fewer traces than the window.
TraceSpan SmoothVisibleValues(std::vector<double>& values, double lowX, double highX, double traceIncrement,
                              int32_t smoothFactor);

}  // namespace headers
