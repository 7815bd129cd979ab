#pragma once
// Least-squares polynomials through scattered (x, z) pairs, for replacing a layer boundary by a
// smooth curve. The fit works in double precision on x scaled to -1..1 and solves the
// least-squares problem by Householder QR, so high orders stay well conditioned.
#include <cstdint>
#include <optional>
#include <vector>

namespace modelling {

// A fitted polynomial: z = sum of Coefficients[k] * s^k with s = (x - Centre) / HalfRange.
struct FittedPolynomial {
  std::vector<double> Coefficients;
  double Centre = 0;
  double HalfRange = 1;

  double operator()(double x) const;
};

// The polynomial of degree `order` (>= 0) closest in the least-squares sense to the pairs; none
// when it is not determined: fewer distinct x positions than order + 1, or no pairs at all.
std::optional<FittedPolynomial> FitLeastSquaresPolynomial(const std::vector<double>& xs,
                                                          const std::vector<double>& zs, int32_t order);

}  // namespace modelling
