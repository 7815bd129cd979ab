/*
 * Measures how strongly two component traces move along one line within a time window, and in
 * which direction. The window statistics produce two variances and a covariance, a single rotation
 * turns these into eigenvalues and a principal axis, and linearity and angle follow from them. The
 * general Jacobi solver and its sorting step work on matrices up to order 9 and share no state
 * with the two-component path, whose arithmetic repeats theirs operation by operation. A change to
 * the rounding or order of operations in one must therefore be made in the other too.
 */
#include "signal/Polarisation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/numeric/GeometryRoutines.h"

namespace processing {
namespace {

constexpr int32_t PolarisationLastSample = 65500;

// Samples lo..hi of a statistics window; false when the window holds none.
bool PolarisationWindowRange(std::size_t arraySize, int32_t first, int32_t count, int64_t& lo, int64_t& hi) {
  // A count of 0 is valid and means one sample, because both ends belong to the window: first 10
  // and count 4 give samples 10..14.
  if (count < 0 || first > PolarisationLastSample) return false;
  // The sum is formed in 64 bits so that a large count cannot overflow before the limit applies.
  hi = std::min<int64_t>(int64_t{first} + count, PolarisationLastSample);
  // Index 0 is unused, so the last sample is size - 1; an empty array gives hi = -1 and the window
  // is refused.
  hi = std::min<int64_t>(hi, static_cast<int64_t>(arraySize) - 1);
  lo = std::max<int64_t>(first, 1);
  return hi >= lo;
}

// The rotation of one pair of matrix elements by the angle whose sine is s.
void RotateEigenPair(float& first, float& second, float s, float tau) {
  // Both old values are saved first, since each result needs both. With tau = s / (1 + c) the
  // lines equal c*g - s*h and c*h + s*g, written as small corrections to the old values.
  const float g = first;
  const float h = second;
  first = g - s * (h + g * tau);
  second = h + s * (g - h * tau);
}

}  // namespace

float WindowMean(std::span<const float> x, int32_t first, int32_t count) {
  int64_t lo = 0;
  int64_t hi = 0;
  if (!PolarisationWindowRange(x.size(), first, count, lo, hi)) return 0;
  double sum = 0;
  for (int64_t i = lo; i <= hi; ++i) sum += x[i];
  return static_cast<float>(sum / static_cast<double>(hi - lo + 1));
}

float WindowVariance(std::span<const float> x, int32_t first, int32_t count) {
  return WindowCovariance(x, x, first, count);
}

float WindowCovariance(std::span<const float> x, std::span<const float> y, int32_t first, int32_t count) {
  int64_t lo = 0;
  int64_t hi = 0;
  if (!PolarisationWindowRange(std::min(x.size(), y.size()), first, count, lo, hi)) return 0;
  const double meanX = WindowMean(x, first, count);
  const double meanY = WindowMean(y, first, count);
  double sum = 0;
  for (int64_t i = lo; i <= hi; ++i) sum += (x[i] - meanX) * (y[i] - meanY);
  return static_cast<float>(sum / static_cast<double>(hi - lo + 1));
}

void JacobiEigen(EigenMatrix& a, EigenMatrix& v, EigenValues& d, int32_t n, int32_t& rotations) {
  v = {};
  d = {};
  rotations = 0;
  if (n < 1 || n > 9) return;
  // b keeps the diagonal as it stood at the start of the sweep and z collects the sweep's changes;
  // rebuilding d from them after each sweep limits the build-up of rounding errors.
  EigenValues b{};
  EigenValues z{};
  for (int32_t p = 1; p <= n; ++p) {
    v[p][p] = 1;
    b[p] = a[p][p];
    d[p] = a[p][p];
  }
  for (int32_t sweep = 1; sweep <= 50; ++sweep) {
    float sm = 0;
    for (int32_t p = 1; p < n; ++p)
      for (int32_t q = p + 1; q <= n; ++q) sm += std::fabs(a[p][q]);
    if (sm == 0) return;
    // The first three sweeps rotate only the larger elements; later ones take any that is not 0.
    const float threshold = sweep < 4 ? 0.2f * sm / static_cast<float>(n * n) : 0.0f;
    for (int32_t p = 1; p < n; ++p) {
      for (int32_t q = p + 1; q <= n; ++q) {
        const float g = 100.0f * std::fabs(a[p][q]);
        // After four sweeps, an element too small to alter either diagonal value even when
        // multiplied by 100 is cleared without a rotation.
        if (sweep > 4 && std::fabs(d[p]) + g == std::fabs(d[p]) && std::fabs(d[q]) + g == std::fabs(d[q])) {
          a[p][q] = 0;
        } else if (std::fabs(a[p][q]) > threshold) {
          float h = d[q] - d[p];
          float t = 0;
          if (std::fabs(h) + g == std::fabs(h)) {
            t = h != 0 ? a[p][q] / h : 0.0f;
          } else {
            // Takes the smaller root of t*t + 2*theta*t - 1 = 0, so the rotation stays within 45
            // degrees. Diagonal 2, 2 with off-diagonal 1 gives theta 0, t 1 and eigenvalues 1 and
            // 3.
            const float theta = 0.5f * h / a[p][q];
            t = 1.0f / (std::fabs(theta) + std::sqrt(theta * theta + 1.0f));
            if (theta < 0) t = -t;
          }
          const float c = 1.0f / std::sqrt(t * t + 1.0f);
          const float s = t * c;
          const float tau = s / (1.0f + c);
          h = t * a[p][q];
          z[p] -= h;
          z[q] += h;
          d[p] -= h;
          d[q] += h;
          a[p][q] = 0;
          // The three loops split j around p and q so that only elements above the diagonal are
          // touched.
          for (int32_t j = 1; j < p; ++j) RotateEigenPair(a[j][p], a[j][q], s, tau);
          for (int32_t j = p + 1; j < q; ++j) RotateEigenPair(a[p][j], a[j][q], s, tau);
          for (int32_t j = q + 1; j <= n; ++j) RotateEigenPair(a[p][j], a[q][j], s, tau);
          for (int32_t j = 1; j <= n; ++j) RotateEigenPair(v[j][p], v[j][q], s, tau);
          ++rotations;
        }
      }
    }
    for (int32_t p = 1; p <= n; ++p) {
      b[p] += z[p];
      d[p] = b[p];
      z[p] = 0;
    }
  }
}

void SortEigenDescending(EigenMatrix& v, EigenValues& d, int32_t n) {
  n = std::min(n, 9);
  for (int32_t i = 1; i < n; ++i) {
    int32_t largest = i;
    for (int32_t j = i + 1; j <= n; ++j)
      if (d[j] > d[largest]) largest = j;
    if (largest == i) continue;
    std::swap(d[i], d[largest]);
    for (int32_t row = 1; row <= n; ++row) std::swap(v[row][i], v[row][largest]);
  }
}

void PolarisationLinearity(float l1, float l2, float l3, float& linearity) {
  linearity = 0;
  if (l1 == 0) return;
  const float a = l2 / l1;
  const float b = l3 / l1;
  // With l3 = 0, as for two components, equal l1 and l2 give 2 / 8 = 0.25, the lowest value that
  // case reaches.
  const float s = 2.0f * (1.0f + a + b) * (1.0f + a + b);
  if (s == 0) return;
  linearity = ((1 - a) * (1 - a) + (1 - b) * (1 - b) + (a - b) * (a - b)) / s;
}

void PolarisationOfCovariance2(float xx, float yy, float xy, float& linearity, float& angle) {
  // JacobiEigen and SortEigenDescending of the 2 x 2 matrix, written out: one rotation, whose
  // tangent t makes the off-diagonal element 0, and the larger of the two eigenvalues first.
  // The operations are those of the general routine in the same order, so the values are its
  // own to the last bit.
  float l1 = xx;
  float l2 = yy;
  float p = 1;  // principal eigenvector (p, q) along x and y
  float q = 0;
  if (xy != 0) {
    const float g = 100.0f * std::fabs(xy);
    const float h = yy - xx;
    float t = 0;
    if (std::fabs(h) + g == std::fabs(h)) {
      t = h != 0 ? xy / h : 0.0f;
    } else {
      const float theta = 0.5f * h / xy;
      t = 1.0f / (std::fabs(theta) + std::sqrt(theta * theta + 1.0f));
      if (theta < 0) t = -t;
    }
    const float c = 1.0f / std::sqrt(t * t + 1.0f);
    const float s = t * c;
    const float tau = s / (1.0f + c);
    const float shift = t * xy;
    l1 = xx + -shift;
    l2 = yy + shift;
    // Kept in the unsimplified form of RotateEigenPair on the unit matrix; shortening it could
    // change the last bit.
    p = 1 - s * (0 + 1 * tau);
    q = -s;
    if (l2 > l1) {
      std::swap(l1, l2);
      p = s;
      q = 1 + s * (0 - 1 * tau);
    }
  } else if (yy > xx) {
    std::swap(l1, l2);
    p = 0;
    q = 1;
  }
  PolarisationLinearity(l1, l2, 0, linearity);
  angle = 0;
  // Variances 2 and 2 with covariance 1 end with p = q = 0.707, an angle of pi/4.
  if (q != 0) angle = static_cast<float>(shell::ArcTanFullCircle(p, q));
}

void CalcPolarisation2Components(std::span<const float> x, std::span<const float> y, int32_t first,
                                 int32_t last, float& linearity, float& angle) {
  // The statistics include first + count, so the difference without + 1 already reaches last.
  const int32_t count = last - first;
  PolarisationOfCovariance2(WindowVariance(x, first, count), WindowVariance(y, first, count),
                            WindowCovariance(x, y, first, count), linearity, angle);
}

}  // namespace processing
