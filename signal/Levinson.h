#pragma once
// Least-squares filters on vectors of doubles used from index 1 (element 0 unused): vector
// helpers, the Levinson recursion for symmetric Toeplitz systems and the design of a Wiener
// shaping filter with the best delay. A vector shorter than the count it is used with is a
// programming error and throws std::invalid_argument before anything is written.
#include <cstdint>
#include <span>

namespace processing {

using DoubleVector = std::span<double>;
using ConstDoubleVector = std::span<const double>;

// x[1..n] := 0 (nothing for n < 1).
void ZeroDoubles(DoubleVector x, int32_t n);
// s := sum over k = 1..n of a[offsetA + k] * b[offsetB + k].
void DotProductDoubles(ConstDoubleVector a, ConstDoubleVector b, double& s, int32_t n, int32_t offsetA,
                       int32_t offsetB);
// g[i] := sum over k = 1..min(lx - i + 1, ly) of x[i - 1 + k] * y[k], i = 1..lg.
void CrossCorrelateDoubles(ConstDoubleVector x, ConstDoubleVector y, DoubleVector g, int32_t lx, int32_t ly,
                           int32_t lg);
// c[1..la + lb - 1] := the convolution of a[1..la] and b[1..lb].
void ConvolveDoubles(ConstDoubleVector a, ConstDoubleVector b, DoubleVector c, int32_t la, int32_t lb);
// dst[offsetDst + i] := src[offsetSrc + i], i = 1..n.
void MoveDoubles(int32_t n, ConstDoubleVector src, DoubleVector dst, int32_t offsetSrc, int32_t offsetDst);
// The smallest of x[1..n] and its index (the first one on ties); index 0 for n < 1.
void FindMinimumIndex(int32_t n, ConstDoubleVector x, double& minimum, int32_t& index);

// Solves the Toeplitz system R f = g of order n (R[1..n] the autocorrelation, R[1] at lag 0);
// a[1..n] receives the prediction-error operator. A zero R[1] leaves f unchanged; a zero pivot
// of a later order l stops the recursion with f[1..l-1] solving the system of order l - 1.
void LevinsonSolve(int32_t n, ConstDoubleVector r, ConstDoubleVector g, DoubleVector f, DoubleVector a);

// Updates the filter f of order n to the next lag, where only g[1] of the cross-correlation is
// new. a is the prediction-error operator of LevinsonSolve. A zero energy changes nothing.
void ShapingFilterNextLag(int32_t n, ConstDoubleVector g, DoubleVector f, ConstDoubleVector a, ConstDoubleVector r);

// Filter a[1..la] shaping b[1..lb] into the placed desired output d[1..lc] and its actual output
// c[1..lb + la - 1]; s[1..la] receives the autocorrelation of b.
void ShapingFilterAtLag(ConstDoubleVector b, ConstDoubleVector d, DoubleVector a, DoubleVector c, DoubleVector s,
                        int32_t lb, int32_t lc, int32_t la);

// The arrays of a shaping filter design, all from index 1.
struct ShapingFilterArrays {
  ConstDoubleVector Wavelet{};  // b[1..lb]
  ConstDoubleVector Desired{};  // d[1..ld]
  DoubleVector Filter{};        // a[1..la]
  DoubleVector Output{};        // c: la + lb + ld - 1 values
  DoubleVector Errors{};        // e: one error per lag, la + lb + ld - 2 values
  DoubleVector Work{};          // s: 3 * la values
};

// The lengths and the lag of a shaping filter design.
struct ShapingFilterDesign {
  int32_t FilterLength = 1;  // la, raised to at least 1
  int32_t OutputLength = 0;  // lc = la + lb - 1, the actual output in c
  int32_t BestLag = 0;
  int32_t LagCount = 0;
};

// Wiener shaping filter a[1..la] that turns the wavelet b[1..lb] into the desired output
// d[1..ld] with the least normalised error over all delays.
ShapingFilterDesign DesignShapingFilter(const ShapingFilterArrays& arrays, int32_t lb, int32_t ld, int32_t la);

}  // namespace processing
