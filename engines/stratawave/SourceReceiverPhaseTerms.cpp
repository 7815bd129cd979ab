/*
 * Splits the exponent i w eta h into real products for each frequency and then turns them into
 * complex height factors for P and S. One of the two Calc functions for the terms must run before
 * CalcHeightPhaseFactors, over at least as many frequencies.
 */
#include "engines/stratawave/SourceReceiverPhaseTerms.h"

#include <cmath>

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/InterfaceCoefficients.h"

namespace stratawave {

namespace {

void SetTerms(float h, float sigma, Complex etaP, Complex etaS, float omega, int k, SourceReceiverPhaseTerms& t) {
  t.T1[k] = etaP.real() * h * omega;
  t.T2[k] = etaP.imag() * h * omega;
  t.T3[k] = etaS.real() * h * omega;
  t.T4[k] = etaS.imag() * h * omega;
  t.T5[k] = etaP.real() * h * sigma;
  t.T6[k] = etaP.imag() * h * sigma;
  t.T7[k] = etaS.real() * h * sigma;
  t.T8[k] = etaS.imag() * h * sigma;
}

// exp(i w eta h) from the omega and sigma parts of Re eta and Im eta.
Complex UpgoingFactor(float reOmega, float imOmega, float reSigma, float imSigma) {
  // With w = omega + i sigma, the real part of i w eta h is -(Im eta omega + Re eta sigma) h and
  // the imaginary part (Re eta omega - Im eta sigma) h. For eta 0.25, h 2, omega 4 and sigma 0 the
  // magnitude is 1 and the angle 2.
  const float magnitude = std::exp(-(imOmega + reSigma));
  const float phi = reOmega - imSigma;
  return {magnitude * std::cos(phi), magnitude * std::sin(phi)};
}

}  // namespace

void CalcSourceReceiverPhaseTerms(float h, float sigma, Complex etaP, Complex etaS, const float* omega,
                                  int32_t nfreq, SourceReceiverPhaseTerms& terms) {
  for (int k = 1; k <= nfreq; ++k) SetTerms(h, sigma, etaP, etaS, omega[k], k, terms);
}

void CalcDispersiveSourceReceiverPhaseTerms(float h, float p, float VP, float VS, float QP, float QS,
                                            const BandContext& band, SourceReceiverPhaseTerms& terms) {
  for (int k = 1; k <= band.NFREQ; ++k) {
    // Velocities change with frequency here, so both vertical slownesses are worked out again for
    // each k. A liquid gets zero S terms, which later make its S factors exactly 1.
    const Complex etaP = VerticalSlowness(DispersiveVelocity(VP, QP, band.DISP1[k], band.DISP2[k]), p);
    const Complex etaS =
        VS == 0.0f ? Complex() : VerticalSlowness(DispersiveVelocity(VS, QS, band.DISP1[k], band.DISP2[k]), p);
    SetTerms(h, band.SIGMA, etaP, etaS, band.OMEGA[k], k, terms);
  }
}

void CalcHeightPhaseFactors(int32_t nfreq, const SourceReceiverPhaseTerms& t, HeightPhaseFactors& f) {
  const Complex one(1.0f, 0.0f);
  for (int k = 1; k <= nfreq; ++k) {
    f.Pup[k] = UpgoingFactor(t.T1[k], t.T2[k], t.T5[k], t.T6[k]);
    f.Sup[k] = UpgoingFactor(t.T3[k], t.T4[k], t.T7[k], t.T8[k]);
    // The downgoing exponent is the negative of the upgoing one, so a reciprocal replaces a second
    // exponential.
    f.Pdown[k] = Divide(one, f.Pup[k]);
    f.Sdown[k] = Divide(one, f.Sup[k]);
  }
}

}  // namespace stratawave
