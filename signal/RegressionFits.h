#pragma once
// Straight-line regression, a grid fit of travel times with a linearly increasing velocity, the
// current step's time window in samples and polynomial interpolation through a few points.
// Point arrays are indexed as the caller uses them; indices outside an array are not read.
#include <cstdint>
#include <span>

namespace processing {

// Fits y = intercept + b * (x - x0) over points first..last (at least two). inverseSlope is
// 1 / b (the velocity for distances and times), r2 the squared correlation. All outputs are 0
// for fewer than two points or when x or y does not vary. Called by the modelling's linear
// regression window and the refraction travel-time analysis's wavefront inversion and time-term
// analysis (not built yet); the tests reach it directly.
void CalcLinearRegression(std::span<const float> x, std::span<const float> y, float x0, int32_t first, int32_t last,
                          float& intercept, float& inverseSlope, float& r2);

// Grid search for t = dx / (g + h * dx), dx = x - x0, over points first..last: g from half to
// 1.49 times the velocity guess in steps of 1 %, h from 0 in steps of 0.000075 (100 each); the
// pair with the least mean absolute misfit wins (the first on ties). h is returned times 10.
// Nothing is written for fewer than two points. Called by the refraction travel-time analysis's
// first-layer model of the wavefront inversion (not built yet); the tests reach it directly.
void FitVelocityGradientCurve(std::span<const float> x, std::span<const float> t, float x0, int32_t first,
                              int32_t last, float velocityGuess, float& g, float& h);

// The samples of the current step's FloatParams[1] and [2] (times) in the current header:
// Round((time - StartTime) / TimeIncrement), first limited to 1..NumberOfSamples and last to
// first..NumberOfSamples. Both 0 when TimeIncrement <= 0.
void GetParameterTimeWindow(int32_t& first, int32_t& last);

// Value y at x of the polynomial through the points (xa[i], ya[i]), i = 1..n (n at most 8,
// larger counts use 8), by Neville's algorithm, and the last correction dy as its error estimate.
// Two equal xa stop the scheme with the value reached. y and dy are 0 for n < 1.
void PolynomialInterpolate(std::span<const float> xa, std::span<const float> ya, int32_t n, float x, float& y,
                           float& dy);

}  // namespace processing
