#pragma once
// Polarisation of two component traces over a time window: the covariance matrix of the
// components, its eigen-decomposition (one Jacobi rotation), the degree of linear polarisation
// and the direction of the principal axis.
//
// Component traces are 1-based sample arrays (index 0 unused, samples 1..65500). Matrices of
// order n (1..9) are held 1-based in fixed 10 x 10 arrays: element (i, j) is m[i][j]; the
// eigenvectors are the columns of v.
#include <array>
#include <cstdint>
#include <span>

namespace processing {

using EigenMatrix = std::array<std::array<float, 10>, 10>;
using EigenValues = std::array<float, 10>;

// Turns the angles of the principal axis (radians) into the degrees that are shown and stored.
inline constexpr double kPolarisationDegreesPerRadian = 57.29577951308232;

// Statistics over samples first..first + count. Nothing for count < 0 or first > 65500 (the
// result is 0); a window starting before sample 1 is clipped to start at 1 and its end is
// limited to 65500 and to the array. Variance and covariance divide by the number of samples.
float WindowMean(std::span<const float> x, int32_t first, int32_t count);
float WindowVariance(std::span<const float> x, int32_t first, int32_t count);
float WindowCovariance(std::span<const float> x, std::span<const float> y, int32_t first, int32_t count);

// Eigenvalues d[1..n] and eigenvectors (columns of v) of the symmetric matrix a of order n
// (1..9); the upper triangle of a is destroyed. v and d are cleared first; another order
// leaves them cleared. `rotations` counts the Jacobi rotations. JacobiEigen and
// SortEigenDescending are the test oracle of PolarisationOfCovariance2, which writes their
// operations out for two components; the tests hold it to them bit for bit, and nothing else
// calls them.
void JacobiEigen(EigenMatrix& a, EigenMatrix& v, EigenValues& d, int32_t n, int32_t& rotations);
// Orders d[1..n] from the largest down (first of equal ones kept first), the columns of v
// along with them.
void SortEigenDescending(EigenMatrix& v, EigenValues& d, int32_t n);
// Degree of linear polarisation of the eigenvalues l1 >= l2 >= l3: 1 for a purely linear
// motion, 0 for an isotropic one; 0 when l1 is 0.
void PolarisationLinearity(float l1, float l2, float l3, float& linearity);

// The same from the covariance matrix of the two components: the variances xx and yy and the
// covariance xy over the window.
void PolarisationOfCovariance2(float xx, float yy, float xy, float& linearity, float& angle);
// Two components over samples first..last: the linearity and the angle of the principal axis in
// radians (0..2*pi), measured from the axis of y towards the axis of x; 0 when the principal
// axis has no y part.
void CalcPolarisation2Components(std::span<const float> x, std::span<const float> y, int32_t first,
                                 int32_t last, float& linearity, float& angle);

}  // namespace processing
