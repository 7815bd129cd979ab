/*
 * Forms the factor exp(-i (OMEGA + i SIGMA) d q) of a wave crossing a layer of thickness d. The
 * two Calc routines store its exponent as four real products per frequency, from one slowness for
 * the whole band or from a new one at each frequency, and PhaseFactor later joins them. Index 0 of
 * the arrays is not used.
 */
#include "engines/stratawave/LayerPhaseTerms.h"

#include <cmath>

namespace stratawave {

namespace {

void SetExponents(float d, float sigma, Complex q, const float* omega, int k, PhaseExponents& e) {
  // Taking the size of Im q makes the OMEGA part decay whichever sign the root came with.
  const float a = q.real(), b = std::fabs(q.imag());
  e.aOmega[k] = -d * a * omega[k];
  e.bOmega[k] = -d * b * omega[k];
  e.aSigma[k] = -d * a * sigma;
  e.bSigma[k] = -d * b * sigma;
}

// Principal square root in polar form: half the modulus' power and half the argument from the
// arctangent, reduced by pi/2 when the real part is negative.
Complex PolarRoot(Complex z) {
  if (z == Complex()) return {};
  const float modulus = std::sqrt(std::abs(z));
  float half = 0.5f * std::atan(z.imag() / z.real());
  // The arctangent loses the half-plane of z, and this shift restores it on the decaying side: z =
  // -0.0225 gives -0.15i, the same root that VerticalSlowness returns.
  if (z.real() < 0.0f) half -= PI / 2.0f;
  return {modulus * std::cos(half), modulus * std::sin(half)};
}

Complex DispersiveSlowness(float v, float q, float disp1, float disp2, float p2) {
  const Complex velocity = DispersiveVelocity(v, q, disp1, disp2);
  return PolarRoot(1.0f / (velocity * velocity) - p2);
}

}  // namespace

// With disp1 = 0 and disp2 = 0.5, v = 6 and q = 100 give 6 + 0.03i, the same imaginary part v / (2
// q) that ApplyLayerDefaults sets.
Complex DispersiveVelocity(float v, float q, float disp1, float disp2) {
  return q == 0.0f ? Complex(v, 0.0f) : Complex(v * (1.0f + disp1 / q), v * disp2 / q);
}

void CalcLayerPhaseTerms(float d, float sigma, Complex qP, Complex qS, bool liquid, const float* omega,
                         int32_t nfreq, LayerPhaseTerms& terms) {
  terms.liquid = liquid;
  for (int k = 1; k <= nfreq; ++k) {
    SetExponents(d, sigma, qP, omega, k, terms.P);
    // For a liquid the S arrays keep their earlier contents, so the liquid flag must be tested
    // before they are read.
    if (!liquid) SetExponents(d, sigma, qS, omega, k, terms.S);
  }
}

void CalcDispersiveLayerPhaseTerms(float d, float p2, float VP, float VS, float QP, float QS, const BandContext& band,
                                   LayerPhaseTerms& terms) {
  terms.liquid = VS == 0.0f;
  for (int k = 1; k <= band.NFREQ; ++k) {
    SetExponents(d, band.SIGMA, DispersiveSlowness(VP, QP, band.DISP1[k], band.DISP2[k], p2), band.OMEGA, k, terms.P);
    if (!terms.liquid) {
      SetExponents(d, band.SIGMA, DispersiveSlowness(VS, QS, band.DISP1[k], band.DISP2[k], p2), band.OMEGA, k, terms.S);
    }
  }
}

Complex PhaseFactor(const PhaseExponents& e, int k) {
  // aSigma is stored with a minus sign, so subtracting it adds the growth d a SIGMA.
  const float magnitude = std::exp(e.bOmega[k] - e.aSigma[k]);
  const float phi = e.aOmega[k] + e.bSigma[k];
  return {magnitude * std::cos(phi), magnitude * std::sin(phi)};
}

}  // namespace stratawave
