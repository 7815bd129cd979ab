#pragma once
// Rows of the in-place electromagnetic update (FastEMStepping.h): i innermost over contiguous
// values, written so that the compiler vectorises them without changing the order of any
// operation. Each returns 1 when a value written is no longer finite.
#include <cstddef>
#include <cstdint>

#include "engines/gridpulse/CoefficientRuns.h"
#include "engines/gridpulse/EMUpdateFormulas.h"

// Row loops marked with this are built for the baseline and again for 256-bit vectors; the
// version the processor supports is chosen when the program loads. Both do the same operations
// on every value (no fused multiply-add), so the fields do not depend on the choice. For
// functions of internal linkage.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define GRIDPULSE_ROW_VERSIONS [[gnu::target_clones("default", "avx2")]]
#endif
#endif
#ifndef GRIDPULSE_ROW_VERSIONS
#define GRIDPULSE_ROW_VERSIONS
#endif

namespace gridpulse::fast {

// Backward difference of the field at i along the axis of stride s (second or fourth order).
template <int Order>
inline float Backward(const float* __restrict f, int32_t i, std::ptrdiff_t s) {
  if constexpr (Order == 4) return D4(f[i - 2 * s], f[i - s], f[i], f[i + s]);
  return f[i] - f[i - s];
}

template <int Order>
inline float Forward(const float* __restrict f, int32_t i, std::ptrdiff_t s) {
  if constexpr (Order == 4) return D4(f[i - s], f[i], f[i + s], f[i + 2 * s]);
  return f[i + s] - f[i];
}

// Sweeps over fewer nodes than this run on one thread: the start of a parallel loop would cost
// more than it saves.
inline constexpr std::ptrdiff_t ParallelSweepNodes = std::ptrdiff_t{1} << 15;

// 1 when v is infinite or not a number.
inline int NotFinite(float v) { return (v - v) != 0.0f ? 1 : 0; }

// The axis of one difference of a curl: the stride between neighbouring nodes along it and the
// spacing factor of the difference.
struct CurlAxis {
  std::ptrdiff_t stride;
  float spacing;
};

// One row of a curl update over i0..i1: magnetic H = (dA sA - dB sB) Db + H with backward
// differences, electric E = (dA sA - dB sB) Cb + Ca E with forward ones. The coefficients Db or
// Cb and the decays Ca are read through accessors of CoefficientRuns.h (the decays only by an
// electric row).
template <int Order, bool Electric, typename Coefficients, typename Decays>
inline int CurlRow(float* __restrict f, const float* __restrict a, CurlAxis alongA, const float* __restrict b,
                   CurlAxis alongB, Coefficients coefficient, Decays decay, int32_t i0, int32_t i1) {
  int nonFinite = 0;
  for (int32_t i = i0; i <= i1; ++i) {
    float v;
    if constexpr (Electric) {
      v = ElectricUpdate(Forward<Order>(a, i, alongA.stride), alongA.spacing, Forward<Order>(b, i, alongB.stride),
                         alongB.spacing, coefficient[i], decay[i], f[i]);
    } else {
      v = MagneticUpdate(Backward<Order>(a, i, alongA.stride), alongA.spacing, Backward<Order>(b, i, alongB.stride),
                         alongB.spacing, coefficient[i], f[i]);
    }
    f[i] = v;
    nonFinite |= NotFinite(v);
  }
  return nonFinite;
}

}  // namespace gridpulse::fast
