/*
 * Derives cut layouts, scroll ranges, window arrangements and point-plot interpolation from block
 * dimensions and plot sizes by plain arithmetic. The free functions keep no state, and
 * TrackBarRange builds both its ends on CutsInRange. PlottedColumns is the exception: it carries
 * its phase and source column from one Next call to the next, so one object serves one pass over a
 * plot.
 */
#include "threed/CutGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shell/numeric/NumericRoutines.h"

namespace threed {

CutGeometry CutGeometryOf(CutDirection direction, const BlockDimensions& b) {
  CutGeometry g;
  // Along the traces of a line, across the lines, or down the samples.
  const auto traces = [&b](int32_t& points, double& increment, double& start) {
    points = b.TracesPerLine;
    increment = b.TraceIncrement;
    start = b.ProfileStart;
  };
  const auto lines = [&b](int32_t& points, double& increment, double& start) {
    points = b.NumberOfLines;
    increment = b.LineIncrement;
    start = b.ProfileConstantStart;
  };
  switch (direction) {
    case CutDirection::XCuts:
    case CutDirection::YCuts: {
      // Both sides being false counts too: an x-cut of profiles along x and a y-cut of profiles
      // not along x each cross the lines, so lines span the image and traces the scroll axis.
      const bool acrossLines = (direction == CutDirection::XCuts) == b.ProfilesAlongX;
      if (acrossLines) {
        lines(g.PointsX, g.IncrementX, g.ImageXStart);
        traces(g.Count, g.ScrollIncrement, g.ScrollStart);
      } else {
        traces(g.PointsX, g.IncrementX, g.ImageXStart);
        lines(g.Count, g.ScrollIncrement, g.ScrollStart);
      }
      g.PointsY = b.NumberOfSamples;
      g.IncrementY = b.TimeIncrement;
      g.ImageYStart = b.StartTime;
      break;
    }
    case CutDirection::Slices:
      if (b.ProfilesAlongY) {
        lines(g.PointsX, g.IncrementX, g.ImageXStart);
        traces(g.PointsY, g.IncrementY, g.ImageYStart);
      } else {
        traces(g.PointsX, g.IncrementX, g.ImageXStart);
        lines(g.PointsY, g.IncrementY, g.ImageYStart);
      }
      g.Count = b.NumberOfSamples;
      g.ScrollStart = b.StartTime;
      g.ScrollIncrement = b.TimeIncrement;
      // Cut numbers still rise while z falls: with ZStart 10, StartTime 0 and TimeIncrement 0.5
      // the third slice lies at 9.
      if (b.XyzData) {
        g.ScrollIncrement = -g.ScrollIncrement;
        g.ScrollStart += b.ZStart;
      }
      break;
  }
  return g;
}

int32_t ResetCutStep(int32_t cutCount, bool windowsView) {
  if (!windowsView || cutCount < 26) return 1;
  // The step exceeds cutCount / 25, which keeps cutCount / step below 25: 49 cuts give step 2 and
  // 24 windows, 50 give step 3 and 16.
  return cutCount / 25 + 1;
}

int32_t CutsInRange(double start, double end, double increment, int32_t step) {
  if (step == 0 || increment == 0) return 0;
  // Rounding before the + 1 absorbs floating-point error: 0.3 / 0.1 falls just below 3, and
  // truncation would lose the fourth cut. A negative increment works when end lies below start.
  return (shell::RoundHalfEven((end - start) / increment) + 1) / step;
}

TrackRange TrackBarRange(int32_t cutCount, int32_t step, double origin, double start, double end, double increment) {
  TrackRange range;
  if (step <= 0 || increment == 0) return range;
  // Both ends count from origin. With 100 cuts, step 5, origin 0, increment 1 and a range of 20 to
  // 59, Max is 60 / 5 = 12 and Min is 21 / 5 = 4.
  range.Max = std::min(CutsInRange(origin, end, increment, step), cutCount / step);
  range.Min = std::max(1, CutsInRange(origin, start, increment, step));
  return range;
}

int32_t TrackPositionForStep(int32_t position, int32_t previous, int32_t step) {
  if (step <= 0) return position;
  return shell::RoundHalfEven(static_cast<double>(position) * previous / step);
}

int32_t WindowNumberAt(int32_t row, int32_t column, int32_t rows, int32_t columns, bool byColumns) {
  return byColumns ? (column - 1) * rows + row : (row - 1) * columns + column;
}

WindowCombinationList WindowCombinationsFor(int32_t n) {
  WindowCombinationList list;
  if (n <= 0) return list;
  const int32_t count = n < 2 ? 1 : (n + 1) / 2 + 2;
  int32_t best = count;
  for (int32_t i = 1; i <= count; ++i) {
    const int32_t a = (i + 1) / 2;
    const int32_t b = (n + a - 1) / a;
    const std::string text = i % 2 == 1 ? std::to_string(b) + "/" + std::to_string(a)
                                        : std::to_string(a) + "/" + std::to_string(b);
    if (std::find(list.Texts.begin(), list.Texts.end(), text) != list.Texts.end()) continue;
    list.Texts.push_back(text);
    // Accepting ties lets a/b replace its mirror b/a, so the shown text agrees with Columns and
    // Rows: 6 windows give 6/1, 1/6, 3/2, 2/3 and show 2/3.
    if (std::abs(a - b) <= best) {
      list.Columns = a;
      list.Rows = b;
      best = std::abs(a - b);
      list.Shown = static_cast<int32_t>(list.Texts.size()) - 1;
    }
  }
  return list;
}

int32_t FirstPlottedColumn(double xs, double x0, double dx) {
  // With x0 0 and dx 2, xs 5 gives 2 + 1 = 3, so the plot begins with column 4 at 6. dx must not
  // be 0.
  return static_cast<int32_t>(std::trunc((xs - x0) / dx)) + (xs > x0 ? 1 : 0);
}

PointInterpolation InterpolationFactorsFor(int32_t width, int32_t height, int32_t n, int32_t m,
                                           int32_t valuesPerColumn) {
  constexpr int32_t kMaxValues = 65500;
  PointInterpolation f;
  if (n >= 1) f.Ix = std::max(1, (width + 1) / n);
  if (m >= 1) f.Iy = std::max(1, (height + 1) / m);
  // The product is taken in 64 bits so it cannot overflow. 5000 values at Iy 20 would make 100000,
  // so Iy drops to 13; it never drops below 1, even if one column alone exceeds the limit.
  if (int64_t{valuesPerColumn} * f.Iy > kMaxValues && f.Iy > 1) f.Iy = std::max(1, kMaxValues / std::max(valuesPerColumn, 1));
  return f;
}

PlottedColumns::PlottedColumns(int32_t firstColumn, int32_t ix, int32_t pointsX)
    : first_(firstColumn), ix_(std::max(ix, 1)), pointsX_(pointsX), phase_(-(std::max(ix, 1) / 2)) {}

PlottedColumn PlottedColumns::Next(int32_t k) {
  PlottedColumn c;
  const int32_t j = first_ * ix_ + k;
  // Columns off the grid return before the phase advances. With ix 4 and 3 grid columns, j runs
  // from -1 to 12.
  if (j < -(ix_ / 2) + 1 || j > pointsX_ * ix_) return c;
  c.Drawn = true;
  if (phase_ % ix_ == 0 || k == 1) {
    c.Load = true;
    // Rounds a positive j / ix up: with ix 4, j 1 to 4 belong to column 1 and j 5 to column 2.
    source_ = j / ix_ + (j % ix_ != 0 ? 1 : 0);
    // During the lead-in Fraction is negative; equal neighbours keep a linear blend at the
    // column's own value.
    c.NextIsSame = source_ == pointsX_ || (k == 1 && phase_ < 0);
    // A negative phase survives k = 1 so that it can count up to 0, where the real pair of
    // neighbours is loaded. With ix 4 from column 0, loads fall on k = 1, 3, 7 and 11.
    if (k >= 2 || phase_ >= 0) phase_ = 0;
  }
  c.Source = source_;
  if (k + first_ >= 1) {
    c.Fraction = static_cast<float>(phase_) / static_cast<float>(ix_);
    ++phase_;
  } else {
    c.FirstOnly = true;
  }
  return c;
}

LabelNumberFormat ChooseLabelNumberFormat(double value, bool reduce) {
  LabelNumberFormat format;
  // From 1 up to 10000 the decimals shrink as the integer part grows, keeping five significant
  // digits: 123.4 gets 2 decimals, or 1 with reduce. Zero keeps the struct's defaults.
  if (value >= 10000) {
    format = {7, 0};
  } else if (value >= 1000) {
    format = {6, 1};
  } else if (value >= 100) {
    format = {6, 2};
  } else if (value >= 10) {
    format = {6, 3};
  } else if (value >= 1) {
    format = {6, 4};
  } else if (value >= 0.001) {
    format = {6, 5};
  } else if (value != 0) {
    format = {7, 0};
  }
  if (reduce && format.Decimals > 0) --format.Decimals;
  return format;
}

}  // namespace threed
