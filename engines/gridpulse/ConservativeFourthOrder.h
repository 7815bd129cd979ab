#pragma once
// The fourth-order update of an acoustic or SH field whose flux coefficient B varies (acoustic
// 1/rho, SH the shear modulus): div(B grad u) in the conservative form, the staggered
// fourth-order difference (27 (u(i+1) - u(i)) - (u(i+2) - u(i-1))) / 24 of the field times B at
// the staggered node i + 1/2, differenced again the same way. B there is the harmonic mean of
// its two nodes, which keeps the flux through a step of the material continuous as the wave
// equation asks. The discrete operator is symmetric and never positive, so that the update is
// stable over steps of any size, and at a step it reflects and transmits what the plane-wave
// coefficients say. Its stencil reaches three nodes, so that it needs a frame of two
// second-order nodes inside the updated range (ScalarFrameWidth).
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// The stability factor of the operator: DT at most DX / (v sqrt(2) 7/6) in a uniform medium.
inline constexpr double ConservativeFourthOrderStencil = 7.0 / 6.0;

// Fills Scalar.FluxX (x + 1/2) and Scalar.FluxZ (z + 1/2), the harmonic means of FluxCoef of
// the nodes beside each staggered node, from x, z = -1 to NX, NZ (the coefficient halo is
// filled): 0 where one of them is 0 (SH in air).
void SetStaggeredFluxCoefficients(FDRunState& state);

// The update of the nodes firstColumn..lastColumn of rows firstRow..lastRow; each reads the
// field three nodes to every side, which must lie in the grid or its halo.
void UpdateConservativeRows(FDRunState& state, int32_t firstRow, int32_t lastRow, int32_t firstColumn,
                            int32_t lastColumn);

// Whether the run updates node (x, z) by this form: a fourth-order run whose flux coefficient
// varies, inside its frame.
bool IsConservativeNode(const FDRunState& state, int32_t x, int32_t z);

// The square of the velocity a uniform medium would need for the sum of the magnitudes of the
// weights in the update of node (x, z) (Gershgorin's bound of the operator's largest
// eigenvalue, which it reaches in a uniform medium); 0 at the nodes of other forms. Added to the
// check of the time step, it takes the steps of B into account.
double ConservativeSquaredVelocity(const FDRunState& state, int32_t x, int32_t z);

}  // namespace gridpulse
