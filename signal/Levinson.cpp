/*
 * Designs least-squares shaping filters on vectors counted from 1. DesignShapingFilter correlates
 * the wavelet with itself once, solves the first lag in full with LevinsonSolve, then steps the
 * filter from lag to lag with ShapingFilterNextLag and records an error for each. The lag with the
 * least error is solved afresh by ShapingFilterAtLag. The order matters: each step needs the
 * filter of the lag before it and the operator that LevinsonSolve left.
 */
#include "signal/Levinson.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace processing {

namespace {

// Vectors are used from index 1: n values need n + 1 elements.
void RequireLength(std::size_t size, int64_t lastIndex) {
  // The 64-bit index lets callers add an offset and a count without overflow.
  if (lastIndex >= 0 && static_cast<int64_t>(size) <= lastIndex) {
    throw std::invalid_argument("vector too short for its count");
  }
}

// Places the desired output d[1..ld] so that its last sample lies at position lag of the
// cleared vector w[1..count].
void PlaceDesiredOutput(ConstDoubleVector d, int32_t ld, int32_t lag, DoubleVector w, int32_t count) {
  ZeroDoubles(w, count);
  // With ld = 3, lag 2 copies d[2..3] to w[1..2], and lag 5 copies d[1..3] to w[3..5].
  if (lag <= ld) {
    MoveDoubles(lag, d, w, ld - lag, 0);
  } else {
    MoveDoubles(ld, d, w, 0, lag - ld);
  }
}

}  // namespace

void ZeroDoubles(DoubleVector x, int32_t n) {
  if (n < 1) return;
  RequireLength(x.size(), n);
  std::fill(x.begin() + 1, x.begin() + 1 + n, 0.0);
}

void DotProductDoubles(ConstDoubleVector a, ConstDoubleVector b, double& s, int32_t n, int32_t offsetA,
                       int32_t offsetB) {
  s = 0;
  if (n < 1) return;
  RequireLength(a.size(), int64_t{offsetA} + n);
  RequireLength(b.size(), int64_t{offsetB} + n);
  for (int32_t k = 1; k <= n; ++k) s += a[offsetA + k] * b[offsetB + k];
}

void CrossCorrelateDoubles(ConstDoubleVector x, ConstDoubleVector y, DoubleVector g, int32_t lx, int32_t ly,
                           int32_t lg) {
  if (lg < 1) return;
  RequireLength(x.size(), lx);
  RequireLength(y.size(), ly);
  RequireLength(g.size(), lg);
  for (int32_t i = 1; i <= lg; ++i) {
    // The overlap shrinks as i grows: lx = 3, ly = 2 gives m = 2, 2, 1, 0 for i = 1..4, and g[4]
    // becomes 0.
    const int32_t m = std::min(lx - i + 1, ly);
    double sum = 0;
    for (int32_t k = 1; k <= m; ++k) sum += x[i - 1 + k] * y[k];
    g[i] = sum;
  }
}

void ConvolveDoubles(ConstDoubleVector a, ConstDoubleVector b, DoubleVector c, int32_t la, int32_t lb) {
  if (la < 1 || lb < 1) return;
  RequireLength(a.size(), la);
  RequireLength(b.size(), lb);
  RequireLength(c.size(), int64_t{la} + lb - 1);
  // The products are accumulated, so c must start at zero; for the same reason it must not share
  // storage with a or b.
  ZeroDoubles(c, la + lb - 1);
  for (int32_t i = 1; i <= la; ++i) {
    for (int32_t j = 1; j <= lb; ++j) c[i + j - 1] += a[i] * b[j];
  }
}

void MoveDoubles(int32_t n, ConstDoubleVector src, DoubleVector dst, int32_t offsetSrc, int32_t offsetDst) {
  if (n < 1) return;
  RequireLength(src.size(), int64_t{offsetSrc} + n);
  RequireLength(dst.size(), int64_t{offsetDst} + n);
  for (int32_t i = 1; i <= n; ++i) dst[offsetDst + i] = src[offsetSrc + i];
}

void FindMinimumIndex(int32_t n, ConstDoubleVector x, double& minimum, int32_t& index) {
  index = 0;
  minimum = 0;
  if (n < 1) return;
  RequireLength(x.size(), n);
  index = 1;
  minimum = x[1];
  for (int32_t i = 2; i <= n; ++i) {
    if (x[i] < minimum) {
      minimum = x[i];
      index = i;
    }
  }
}

void LevinsonSolve(int32_t n, ConstDoubleVector r, ConstDoubleVector g, DoubleVector f, DoubleVector a) {
  if (n < 1) return;
  RequireLength(r.size(), n);
  RequireLength(g.size(), n);
  RequireLength(f.size(), n);
  RequireLength(a.size(), n);
  // v is the prediction error of the current order and d the mismatch the next order has to
  // remove. For r = 4, 2 and g = 8, 7: f[1] = 2, then a[2] = -0.5, v = 3, f[2] = 1 and f[1] = 1.5.
  double v = r[1];
  double d = n >= 2 ? r[2] : 0.0;
  a[1] = 1;
  if (v == 0) return;
  f[1] = g[1] / v;
  double q = f[1] * d;
  for (int32_t l = 2; l <= n; ++l) {
    a[l] = -d / v;
    if (l > 2) {
      // The operator is updated in place by pairs from both ends, hence the saved old value. For l
      // = 5, a[2] pairs with a[4] and the middle a[3] is handled after the loop; for l = 4 there
      // is no middle.
      const int32_t m = (l - 2) / 2 + 1;
      for (int32_t j = 2; j <= m; ++j) {
        const double old = a[j];
        a[j] += a[l] * a[l - j + 1];
        a[l - j + 1] += a[l] * old;
      }
      if (2 * m != l) a[m + 1] += a[l] * a[m + 1];
    }
    v += a[l] * d;
    // A singular leading minor: f keeps the solution of order l - 1.
    if (v == 0) return;
    f[l] = (g[l] - q) / v;
    for (int32_t j = 1; j < l; ++j) f[j] += f[l] * a[l - j + 1];
    // The sums reach r[l + 1], which does not exist at the last order.
    if (l < n) {
      d = 0;
      q = 0;
      for (int32_t i = 1; i <= l; ++i) {
        d += a[i] * r[l - i + 2];
        q += f[i] * r[l - i + 2];
      }
    }
  }
}

void ShapingFilterNextLag(int32_t n, ConstDoubleVector g, DoubleVector f, ConstDoubleVector a, ConstDoubleVector r) {
  if (n < 1) return;
  RequireLength(g.size(), 1);
  RequireLength(f.size(), n);
  RequireLength(a.size(), n);
  RequireLength(r.size(), n);
  // Moving the desired output one sample later moves g along by one, so only g[1] is new. With r =
  // 4, 2, a = 1, -0.5, f = 1.5, 1 and g[1] = 10: v = 3, s1 = 3, s2 = -1, c = 2, and f becomes 2,
  // 1.
  double v = r[1];
  double s1 = 0;
  double s2 = 0;
  for (int32_t i = 2; i <= n; ++i) {
    v += a[i] * r[i];
    s1 += f[i - 1] * r[i];
    s2 += a[n - i + 2] * r[i];
  }
  const double last = f[n];
  if (v == 0) return;
  const double c = (g[1] - s1 + last * s2) / v;
  // Runs from the end of f downwards so that f[n - i + 1] is still the old value; f[n] itself is
  // overwritten first and was saved in last.
  for (int32_t i = 2; i <= n; ++i) f[n - i + 2] = f[n - i + 1] + c * a[n - i + 2] - last * a[i];
  f[1] = c;
}

void ShapingFilterAtLag(ConstDoubleVector b, ConstDoubleVector d, DoubleVector a, DoubleVector c, DoubleVector s,
                        int32_t lb, int32_t lc, int32_t la) {
  std::vector<double> g(static_cast<std::size_t>(la) + 1);
  std::vector<double> p(static_cast<std::size_t>(la) + 1);
  CrossCorrelateDoubles(b, b, s, lb, lb, la);
  CrossCorrelateDoubles(d, b, g, lc, lb, la);
  LevinsonSolve(la, s, g, a, p);
  ConvolveDoubles(a, b, c, la, lb);
}

ShapingFilterDesign DesignShapingFilter(const ShapingFilterArrays& arrays, int32_t lb, int32_t ld, int32_t la) {
  const ConstDoubleVector b = arrays.Wavelet;
  const ConstDoubleVector d = arrays.Desired;
  const DoubleVector a = arrays.Filter;
  const DoubleVector c = arrays.Output;
  const DoubleVector e = arrays.Errors;
  const DoubleVector s = arrays.Work;
  ShapingFilterDesign design;
  int32_t& lc = design.OutputLength;
  int32_t& bestLag = design.BestLag;
  int32_t& lagCount = design.LagCount;
  la = std::max(la, 1);
  design.FilterLength = la;
  lb = std::max(lb, 1);
  ld = std::max(ld, 1);
  lc = la + lb - 1;
  // Every delay with some overlap is tried. With la = 3, lb = 2, ld = 2 there are 5 lags: lag 1
  // keeps only the last desired sample, and lag 5 only the first within lc = 4.
  lagCount = lc + ld - 1;
  RequireLength(b.size(), lb);
  RequireLength(d.size(), ld);
  RequireLength(a.size(), la);
  RequireLength(c.size(), int64_t{lagCount} + 1);
  RequireLength(e.size(), lagCount);
  RequireLength(s.size(), 3 * int64_t{la});

  double desiredEnergy = 0;
  DotProductDoubles(d, d, desiredEnergy, ld, 0, 0);
  const DoubleVector autocorrelation = s.subspan(0, static_cast<std::size_t>(la) + 1);
  CrossCorrelateDoubles(b, b, autocorrelation, lb, lb, la);
  std::vector<double> g(static_cast<std::size_t>(la) + 1);
  std::vector<double> p(static_cast<std::size_t>(la) + 1);
  for (int32_t lag = 1; lag <= lagCount; ++lag) {
    // c serves twice per lag: first as the placed desired output, then, once g is taken from it,
    // as the actual output.
    PlaceDesiredOutput(d, ld, lag, c, lagCount + 1);
    CrossCorrelateDoubles(c, b, g, lc, lb, la);
    if (lag == 1) {
      LevinsonSolve(la, autocorrelation, g, a, p);
    } else {
      ShapingFilterNextLag(la, g, a, p, autocorrelation);
    }
    // Work holds three blocks of la values: autocorrelation, cross-correlation of the latest lag,
    // and prediction-error operator.
    MoveDoubles(la, g, s, 0, la);
    MoveDoubles(la, p, s, 0, 2 * la);
    double actualTimesDesired = 0;
    DotProductDoubles(a, g, actualTimesDesired, la, 0, 0);
    ConvolveDoubles(a, b, c, la, lb);
    // 0 means a perfect fit and 1 that the filter explains nothing. A desired output without
    // energy gives 0 at each lag, so lag 1 is chosen.
    e[lag] = desiredEnergy != 0 ? (desiredEnergy - actualTimesDesired) / desiredEnergy : 0.0;
  }
  double smallest = 0;
  FindMinimumIndex(lagCount, e, smallest, bestLag);
  std::vector<double> placed(static_cast<std::size_t>(lagCount) + 1);
  PlaceDesiredOutput(d, ld, bestLag, placed, lagCount);
  // The filter array still holds the last lag's result, so the best lag has to be solved again.
  ShapingFilterAtLag(b, placed, a, c, s, lb, lc, la);
  return design;
}

}  // namespace processing
