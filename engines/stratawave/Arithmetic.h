#pragma once
// Single-precision helpers shared by the engine's routines.
#include <cmath>
#include <cstdint>
#include <limits>

#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// x raised to an integer power by repeated multiplication.
inline float IntegerPower(float x, int32_t n) {
  float power = 1.0f;
  for (int64_t e = 0; e < std::abs(int64_t{n}); ++e) power *= x;
  return n < 0 ? 1.0f / power : power;
}

// Truncation toward zero to an integer; values beyond the integer range saturate and NaN gives
// 0, so that absurd deck values cannot make the conversion undefined.
inline int32_t TruncateToInt(float x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
  if (x <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(x);
}

// Complex product and quotient on real and imaginary parts in single precision; the quotient
// multiplies by the reciprocal conj(w)/|w|^2.
inline Complex Multiply(Complex a, Complex b) {
  return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}
inline Complex Divide(Complex a, Complex w) {
  const float norm = w.real() * w.real() + w.imag() * w.imag();
  return Multiply(a, Complex(w.real() / norm, -w.imag() / norm));
}

}  // namespace stratawave
