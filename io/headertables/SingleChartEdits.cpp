/*
 * Calculates value ranges for drawing a column's curve and applies the mouse edits and smoothing
 * to its values. Both editing functions turn chart positions into traces through the same clamped
 * helper, change the caller's vector in place and return the span of traces they worked on. A
 * default span, whose last trace lies before its first, tells the caller that nothing was done.
 */
#include "io/headertables/SingleChartEdits.h"

#include <algorithm>
#include <cmath>

namespace headers {

namespace {

// The trace at chart position x, within 1..count.
int32_t TraceAt(double x, double traceIncrement, int32_t count) {
  // With increment 0.5, x = 1.2 gives trunc(2.4) + 1 = 3. The clamp works on the double, so a
  // position far outside the chart cannot overflow the cast.
  const double trace = std::trunc(x / traceIncrement) + 1;
  return static_cast<int32_t>(std::clamp(trace, 1.0, static_cast<double>(std::max(count, 1))));
}

}  // namespace

ValueRange ColumnValueRange(std::span<const double> values) {
  if (values.empty()) return {};
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  ValueRange range{*low, *high};
  if (range.Low >= range.High) range.High = range.Low * 1.0001;
  return range;
}

ValueRange EntryValueRange(std::span<const float> values, int32_t minX, int32_t maxX) {
  const int32_t first = std::max(minX, 0);
  const int32_t last = std::min(maxX, static_cast<int32_t>(values.size()) - 1);
  if (last < first) return {};
  ValueRange range{values[static_cast<size_t>(first)], values[static_cast<size_t>(first)]};
  for (int32_t i = first; i <= last; ++i) {
    range.Low = std::min<double>(range.Low, values[static_cast<size_t>(i)]);
    range.High = std::max<double>(range.High, values[static_cast<size_t>(i)]);
  }
  return range;
}

int32_t ChartTraceNumber(double x, double traceIncrement) {
  if (traceIncrement == 0) return 0;
  // Rounds where the edits truncate: with increment 0.5, x = 1.3 is trace 4 here but trace 3 for
  // an edit. The result is not limited to existing traces.
  return static_cast<int32_t>(std::nearbyint(x / traceIncrement)) + 1;
}

TraceSpan ApplyTwoPointEdit(std::vector<double>& values, const TwoPointEdit& edit) {
  const auto count = static_cast<int32_t>(values.size());
  if (edit.TraceIncrement == 0 || count == 0) return {};
  const int32_t c = TraceAt(edit.X1, edit.TraceIncrement, count);
  const int32_t e = TraceAt(edit.X2, edit.TraceIncrement, count);
  for (int32_t i = c; i <= e; ++i) {
    double& value = values[static_cast<size_t>(i - 1)];
    if (edit.Shift) {
      value += edit.ShiftValue;
    } else {
      // For c = 2, e = 6, Y1 = 10 and Y2 = 30, trace 3 gets 10 + 20 * 1 / 4 = 15. The case e == c
      // is split off because the slope would divide by zero.
      value = e == c ? edit.Y1 : edit.Y1 + (edit.Y2 - edit.Y1) * (i - c) / (e - c);
    }
  }
  return {c, e};
}

TraceSpan SmoothVisibleValues(std::vector<double>& values, double lowX, double highX, double traceIncrement,
                              int32_t smoothFactor) {
  const auto count = static_cast<int32_t>(values.size());
  const int32_t h = std::max(smoothFactor / 2, 0);
  // Factors 4 and 5 both give h = 2 and a window of 5 traces. This check also keeps v(2 * h) below
  // inside the vector.
  if (count < 2 * h + 1 || traceIncrement == 0) return {};
  const int32_t a = TraceAt(lowX, traceIncrement, count);
  const int32_t c = TraceAt(highX, traceIncrement, count);
  const auto v = [&values](int32_t i) -> double& { return values[static_cast<size_t>(i - 1)]; };
  // The mean is formed in place, so the neighbours to the left of i may already be smoothed when
  // they enter the sum.
  for (int32_t i = std::max(a + h, 1); i <= c - h - 1; ++i) {
    if (i - h < 1 || i + h > count) continue;
    double sum = 0;
    for (int32_t k = i - h; k <= i + h; ++k) sum += v(k);
    v(i) = sum / (2 * h + 1);
  }
  // h = 1 is left out because both slopes divide by h - 1.
  if (h > 1) {
    const double backStep = (v(h + 1) - v(2 * h)) / (h - 1);
    for (int32_t j = h; j >= a; --j) v(j) = v(j + 1) + backStep;
    // For c = 3 and h = 2 the slope would need trace 0, so a range ending that early gets no
    // continuation at its right end.
    if (c - 2 * h + 1 >= 1) {
      const double forwardStep = (v(c - h) - v(c - 2 * h + 1)) / (h - 1);
      for (int32_t j = std::max(c - h + 1, 2); j <= c; ++j) v(j) = v(j - 1) + forwardStep;
    }
  }
  return {a, c};
}

}  // namespace headers
