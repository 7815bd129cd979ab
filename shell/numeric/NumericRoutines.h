#pragma once
// Scalar numeric routines shared by the whole program: axis steps, signs, safe logarithms, dB
// and power conversions, angle functions in Single precision, powers of two, a window median or
// mean and the NaN cleaner.
//
// Arguments and results are Single (float) unless stated. Intermediate expressions are
// evaluated in double precision and rounded to Single where a value is stored, so that the
// results match the values the stored files and the callers' exact comparisons expect.
#include <cstdint>
#include <span>

namespace shell {

// Step := 1; while Trunc((max - min) / Step) > 1: Step := Step * 10; then Step * 0.1.
// A range of at most 1 gives 0.1, 15 gives 1, 150 gives 10.
float DecadeStepOfRange(float minValue, float maxValue);

float SignOfSingle(float x);  // +1 for x >= 0, else -1 (NaN gives -1)

float SafeLog10(float x);  // 0 unless x > 0
float SafeLn(float x);     // 0 unless x > 0
// Exp(x * 2.302585093) with this rounded constant, as the stored gain values were made.
float PowerOfTen(float x);
float DbToAmplitude(float decibels);  // PowerOfTen(decibels / 20)

// |base|^exponent, negated for a negative base when the exponent or its reciprocal is an odd
// whole number (within 1e-5) and |base| <= 32000. 0 for |base| <= 1e-20.
double SignedPower(double base, double exponent);


// Arc sine through the arc tangent; +-pi/2 for |x| = 1. Callers keep x within -1..1.
float ArcSinSingle(float x);
// Arc cosine through the arc tangent, in [0, pi]; pi/2 for x = 0.
float ArcCosSingle(float x);

// True when |value| lies within tolerance (strictly) of a whole multiple of |step|; a
// multiple of 0 (|value| < |step| / 2) compares |value| itself. Step 0 gives false.
bool IsNearMultiple(float value, float step, float tolerance);

// x rounded to the nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4),
// limited to the range of int32_t; NaN gives 0.
int32_t RoundHalfEven(double x);
// Trunc(x), minus 1 for every negative x (also whole ones: -2.0 gives -3).
int32_t TruncDownward(float x);
// The smallest power of two >= n, at least 2.
int32_t NextPowerOfTwo(int32_t n);
// The smallest k >= 0 with 2^k >= n (0 for n = 1). Called by the 3D-file operations' refinement
// choices (not built yet); the tests reach it directly.
int32_t PowerOfTwoExponent(int32_t n);

// Rounds x to a whole multiple of a power-of-ten step (axis limits). With computeStep the
// step is the decade below |x| (for |x| > 1) or 10^k for the first k with |x| * 10^k >= 1
// (for |x| < 1). Rounding up moves positive values away from zero, rounding down moves
// negative values away from zero; the other two cases truncate toward zero. |x| = 1 gives x.
// x = 0 gives 0 and leaves step unchanged.
float RoundToDecadeStep(float x, float& step, bool computeStep, bool roundUp);

// Median (mode 1) or mean (any other mode) of data[first..last] of a 1-based sample array.
// The median of an even count is the upper one. last < first gives 0. Indices outside the
// array are a programming error (std::out_of_range).
float WindowMedianOrMean(std::span<const float> data, int32_t first, int32_t last, int32_t mode);

// Sets data[1..n] to 0 where it holds NaN; infinities are kept.
void ClearNanValues(std::span<float> data, int32_t n);

}  // namespace shell
