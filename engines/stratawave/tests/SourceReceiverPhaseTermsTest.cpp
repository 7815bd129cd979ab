// Phase exponents over a height inside the source or receiver layer.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "engines/stratawave/InterfaceCoefficients.h"
#include "engines/stratawave/SourceReceiverPhaseTerms.h"

namespace stratawave {
namespace {

// Band entries are counted from 1, so the loops run from 1 to kFrequencies inclusive and entry 0
// is left out.
constexpr int kFrequencies = 5;

// The context is given pointers to this object's own arrays. A copied SampleBand would therefore
// still point at the arrays of the object it was copied from, so the tests build each band in
// place.
struct SampleBand {
  BandArray omega{}, disp1{}, disp2{};
  BandContext context;
  explicit SampleBand(float sigma) {
    for (int k = 1; k <= kFrequencies; ++k) {
      // With k = 1 to 5 this gives omega 6 to 30, disp1 0.05 to 0.25 and disp2 0.31 to 0.35. WREF
      // = 10 lies between the first two frequencies.
      omega[k] = 6.0f * k;
      disp1[k] = 0.05f * k;
      disp2[k] = 0.3f + 0.01f * k;
    }
    context.NFREQ = kFrequencies;
    context.OMEGA = omega.data();
    context.SIGMA = sigma;
    context.WREF = 10.0f;
    context.DISP1 = disp1.data();
    context.DISP2 = disp2.data();
  }
};

// The eight arrays as one list per band entry, for whole-set comparisons.
std::array<float, 8> At(const SourceReceiverPhaseTerms& t, int k) {
  // T1 to T8 land at positions 0 to 7, so the tests below address T5 to T8 as 4 to 7.
  return {t.T1[k], t.T2[k], t.T3[k], t.T4[k], t.T5[k], t.T6[k], t.T7[k], t.T8[k]};
}

// The expected values are computed directly in double precision as exp(+-i*w*eta*h) with the
// complex frequency w = omega + i*sigma. The factors under test come in two steps, first the terms
// and then the factors made from them, so an error in either step shows here.
TEST(SourceReceiverPhaseTerms, FactorsAreThePlaneWavePropagatorsOverTheHeight) {
  const SampleBand band(-0.8f);
  const float h = 0.7f, p = 0.3f;
  const Complex etaP = VerticalSlowness(Complex(2.5f, 0.02f), p);
  const Complex etaS = VerticalSlowness(Complex(1.4f, 0.03f), p);  // beyond its critical slowness
  SourceReceiverPhaseTerms terms;
  CalcSourceReceiverPhaseTerms(h, band.context.SIGMA, etaP, etaS, band.omega.data(), kFrequencies, terms);
  HeightPhaseFactors f;
  CalcHeightPhaseFactors(kFrequencies, terms, f);
  for (int k = 1; k <= kFrequencies; ++k) {
    const std::complex<double> w(band.omega[k], band.context.SIGMA), i(0.0, 1.0);
    const struct {
      Complex actual;
      std::complex<double> expected;
    } cases[] = {
        {f.Pup[k], std::exp(i * w * std::complex<double>(etaP) * double(h))},
        {f.Pdown[k], std::exp(-i * w * std::complex<double>(etaP) * double(h))},
        {f.Sup[k], std::exp(i * w * std::complex<double>(etaS) * double(h))},
        {f.Sdown[k], std::exp(-i * w * std::complex<double>(etaS) * double(h))},
    };
    // The tolerance is relative because the up and down factors are reciprocals of one another and
    // can differ in size.
    for (const auto& c : cases) EXPECT_LT(std::abs(std::complex<double>(c.actual) - c.expected), 1e-5 * std::abs(c.expected)) << k;
  }
}

// The exponent i*(omega + i*sigma)*eta*h is a sum of products with omega and products with sigma,
// all proportional to h. Height 0 must clear all eight terms, which makes the factors exactly 1,
// while sigma = 0 must clear just T5 to T8.
TEST(SourceReceiverPhaseTerms, ZeroHeightAndRealFrequencyLeaveTermsAtZero) {
  const SampleBand lossy(-0.8f), real(0.0f);
  const Complex etaP(0.35f, -0.01f), etaS(0.6f, 0.02f);
  SourceReceiverPhaseTerms atBoundary, undamped;
  CalcSourceReceiverPhaseTerms(0.0f, lossy.context.SIGMA, etaP, etaS, lossy.omega.data(), kFrequencies, atBoundary);
  CalcSourceReceiverPhaseTerms(0.4f, 0.0f, etaP, etaS, real.omega.data(), kFrequencies, undamped);
  HeightPhaseFactors f;
  CalcHeightPhaseFactors(kFrequencies, atBoundary, f);
  for (int k = 1; k <= kFrequencies; ++k) {
    for (float v : At(atBoundary, k)) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(f.Pup[k], Complex(1.0f, 0.0f));
    EXPECT_EQ(f.Sdown[k], Complex(1.0f, 0.0f));
    const std::array<float, 8> t = At(undamped, k);
    for (int j = 4; j < 8; ++j) EXPECT_EQ(t[j], 0.0f) << k;
    // Shows that the zeros above come from sigma and not from a set of terms that was never
    // filled.
    EXPECT_NE(t[0], 0.0f);
  }
}

// Without dispersion, and for a wave type with Q = 0 whatever the dispersion factors, the
// dispersive form reproduces the fixed real velocities.
TEST(SourceReceiverPhaseTerms, DispersiveFormReducesToTheReferenceVelocities) {
  // Not const, because its dispersion arrays are cleared after construction. The context sees the
  // change, since it points at these same arrays.
  SampleBand flat(-0.5f);
  flat.disp1.fill(0.0f);
  flat.disp2.fill(0.0f);
  const SampleBand dispersive(-0.5f);
  const float h = 0.45f, p = 0.25f, VP = 3.0f, VS = 1.7f;
  SourceReceiverPhaseTerms fixed, withoutDispersion, zeroQ;
  // The fixed form takes vertical slownesses and the dispersive one takes p, velocities and Q
  // values. The literal -0.5 must equal the sigma of both bands, or the sets would differ for a
  // reason unrelated to dispersion.
  CalcSourceReceiverPhaseTerms(h, -0.5f, VerticalSlowness(Complex(VP, 0.0f), p), VerticalSlowness(Complex(VS, 0.0f), p),
                               flat.omega.data(), kFrequencies, fixed);
  CalcDispersiveSourceReceiverPhaseTerms(h, p, VP, VS, 40.0f, 20.0f, flat.context, withoutDispersion);
  CalcDispersiveSourceReceiverPhaseTerms(h, p, VP, VS, 0.0f, 0.0f, dispersive.context, zeroQ);
  for (int k = 1; k <= kFrequencies; ++k) {
    // Compared for exact equality, so the two forms must also round alike and not merely agree
    // within a tolerance.
    EXPECT_EQ(At(withoutDispersion, k), At(fixed, k)) << k;
    EXPECT_EQ(At(zeroQ, k), At(fixed, k)) << k;
  }
  // A finite Q does change the terms.
  SourceReceiverPhaseTerms attenuated;
  CalcDispersiveSourceReceiverPhaseTerms(h, p, VP, VS, 40.0f, 20.0f, dispersive.context, attenuated);
  EXPECT_NE(At(attenuated, 1), At(fixed, 1));
}

// VS = 0 has no finite reciprocal, so the shear terms T3, T4, T7 and T8 have to come out as exact
// zeros, while the P term T1 stays finite and non-zero.
TEST(SourceReceiverPhaseTerms, LiquidLayerHasNoShearTerms) {
  const SampleBand band(-0.5f);
  SourceReceiverPhaseTerms terms;
  CalcDispersiveSourceReceiverPhaseTerms(0.3f, 0.2f, 1.5f, 0.0f, 30.0f, 0.0f, band.context, terms);
  for (int k = 1; k <= kFrequencies; ++k) {
    const std::array<float, 8> t = At(terms, k);
    for (int j : {2, 3, 6, 7}) EXPECT_EQ(t[j], 0.0f) << k;
    EXPECT_TRUE(std::isfinite(t[0]) && t[0] != 0.0f);
  }
}

}  // namespace
}  // namespace stratawave
