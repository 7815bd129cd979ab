#pragma once
// Plane-wave coefficients of a welded interface, of the free surface and of the receivers at
// the free surface, for P and SV potentials. Time dependence exp(i omega t), z down; a wave of
// slowness p travels as exp(i omega (t - p x -+ q z)) (- downgoing); u_x = dphi/dx - dpsi/dz,
// u_z = dphi/dz + dpsi/dx. All coefficients are ratios of potential amplitudes.
#include "engines/stratawave/FreqMatrix.h"

namespace stratawave {

// One medium: density (g/cm**3) and complex P and S velocities (km/s); beta = 0 is a liquid.
struct Medium {
  float rho = 0;
  Complex alpha;
  Complex beta;
  bool IsLiquid() const { return beta == Complex(); }
};

// TD, TU: transmission of a downgoing wave from the upper into the lower medium and of an
// upgoing wave from the lower into the upper; RD, RU: reflection of a downgoing wave in the upper
// medium and of an upgoing wave in the lower.
struct InterfaceCoefficients {
  Matrix2 TD, TU, RD, RU;
};

// The vertical slowness of a wave of complex velocity v: the principal root of 1/v^2 - p^2,
// negated when its real part is exactly 0, so that evanescent waves decay.
Complex VerticalSlowness(Complex v, float p);

// Solid-solid, liquid-solid and solid-liquid interfaces; two liquids are treated as a purely
// acoustic contact.
InterfaceCoefficients CalcInterfaceCoefficients(float p, const Medium& upper, const Medium& lower);

// Reflection of an upgoing wave in layer 1 at the stress-free surface.
Matrix2 CalcFreeSurfaceCoefficients(float p, Complex alpha, Complex beta);

// Surface displacement (rows u_x and upward -u_z) of upgoing P and SV potentials arriving at the
// free surface, reflections included, without the factor -i omega; written for k = 1..nfreq.
Matrix2 FreeSurfaceReceiverMatrix(float p, Complex alpha, Complex beta);
void CalcFreeSurfaceReceiverMatrix(int32_t nfreq, const float* VP, const float* VPI, const float* VS,
                                   const float* VSI, float p, FreqMatrix& M);

// The coefficients seen in a frame mirrored about a horizontal plane: converted elements negated.
Matrix2 Mirrored(const Matrix2& m);

}  // namespace stratawave
