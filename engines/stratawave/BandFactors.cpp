// The per-frequency quantities of the band, computed once the output files are open.
#include <algorithm>
#include <cmath>

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/FrequencyBand.h"

namespace stratawave {

namespace {

// The source-type factor: a power of the complex frequency, as modulus and argument.
void SetSourceFactor(const Switches& ISS, float cabs, float phi, float& modulus, float& argument) {
  // ISS[17] decides first, and ISS[18] counts only when ISS[17] is none of 0, 2 and 4. For a cabs
  // of 4 the modulus is 16, 4, -0.5 or 8 in the order of the branches.
  if (ISS[17] == 0 || ISS[17] == 2) {
    modulus = cabs * cabs;
    argument = 2.0f * phi;
  } else if (ISS[17] == 4) {
    modulus = cabs;
    argument = phi;
  } else if (ISS[18] == 3 || ISS[18] == 5) {
    modulus = -1.0f / std::sqrt(cabs);
    argument = -phi / 2.0f;
  } else {
    modulus = std::pow(cabs, 1.5f);
    argument = 1.5f * phi;
  }
}

// Reads OMEGA and CABS, so PrepareBand must have filled them. The copies below give VP0 and VS0
// valid values on every path, including the early returns.
void SetDispersion(const SignalParameters& s, LayerModel& layers, FrequencyBand& b) {
  b.WREF = TWOPI * b.FREF;
  std::copy(layers.VP.begin(), layers.VP.end(), b.VP0.begin());
  std::copy(layers.VS.begin(), layers.VS.end(), b.VS0.begin());
  if (b.WREF == 0.0f) return;
  if (b.GAMMA != 0.0f) {
    // Power law: where OMEGA equals WREF, DISP2 is 0.5 and DISP1 is 0.
    for (int k = 1; k <= b.NFREQ; ++k) {
      b.DISP2[k] = 0.5f * std::pow(b.WREF / b.OMEGA[k], b.GAMMA);
      b.DISP1[k] = (0.5f - b.DISP2[k]) / std::tan(b.GAMMA * PI / 2.0f);
    }
    return;
  }
  // Constant Q: the velocities are re-anchored at the frequency 1/TSIGNAL, whose spectrum entry
  // is taken as the band index and kept inside the band.
  for (int k = 1; k <= b.NFREQ; ++k) {
    const float phi = std::atan(s.SIGMA / b.OMEGA[k]) + 1.570796f;
    b.DISP1[k] = std::log(b.CABS[k] / b.WREF) / PI;
    b.DISP2[k] = phi / PI;
  }
  // A TLEN of 10 and a TSIGNAL of 0.5 give 21, which becomes 16 in a band of 16. TruncateToInt
  // keeps a quotient that is infinite or NaN convertible before the clamp.
  const int32_t r = std::clamp(TruncateToInt(s.TLEN / s.TSIGNAL + 1.0f), 1, b.NFREQ);
  const float c1 = b.DISP1[r], c2 = b.DISP2[r];
  for (int i = 1; i <= layers.NLAY; ++i) {
    // A quality factor of 0 means no attenuation: the imaginary part is 0 and VP0 keeps the copied
    // velocity. Otherwise VP 6, QP 100 and c2 0.5 give a VPI of 0.03.
    if (layers.QP[i] == 0.0f) {
      layers.VPI[i] = 0.0f;
    } else {
      layers.VPI[i] = layers.VP[i] * c2 / layers.QP[i];
      b.VP0[i] = layers.VP[i] * (1.0f + c1 / layers.QP[i]);
    }
    if (layers.QS[i] == 0.0f) {
      layers.VSI[i] = 0.0f;
    } else {
      layers.VSI[i] = layers.VS[i] * c2 / layers.QS[i];
      b.VS0[i] = layers.VS[i] * (1.0f + c1 / layers.QS[i]);
    }
  }
}

}  // namespace

// The order matters: the moduli feed SetDispersion, which sets the velocity that the source factor
// uses.
void PrepareBand(const Switches& ISS, const SignalParameters& s, LayerModel& layers, FrequencyBand& b) {
  const int32_t nfreq = std::min(b.NFREQ, kMaxFrequencies);
  for (int k = 1; k <= nfreq; ++k) {
    // Band index 1 stands for spectrum entry NFU, and entry 1 is frequency zero: NFU 3 and k 1
    // give twice DF.
    b.OMEGA[k] = TWOPI * s.DF * static_cast<float>(b.NFU + k - 2);
    b.CABS[k] = std::sqrt(b.OMEGA[k] * b.OMEGA[k] + s.SIGMA * s.SIGMA);
    const float phi = std::atan(s.SIGMA / b.OMEGA[k]);
    b.CPHI[k] = std::cos(phi);
    b.SPHI[k] = std::sin(phi);
    b.BPHASE[k] = phi / 2.0f - PI4;
    SetSourceFactor(ISS, b.CABS[k], phi, b.SRCMOD[k], b.SRCARG[k]);
  }
  SetDispersion(s, layers, b);

  const Complex sourceVelocity(b.VP0[layers.ISO], layers.VPI[layers.ISO]);
  const int first = std::max(b.NFU, 1);
  // Keeps k within the entries computed above: NFU 5 and 10 frequencies end at entry 14, where k
  // is 10.
  const int last = std::min({b.NFO, s.NPTS, b.NFU + nfreq - 1});
  for (int i = first; i <= last; ++i) {
    const int k = i - b.NFU + 1;
    const Complex iomega(-s.SIGMA, b.OMEGA[k]);  // i (OMEGA + i SIGMA)
    const Complex factor(b.SRCMOD[k] * std::cos(b.SRCARG[k]), b.SRCMOD[k] * std::sin(b.SRCARG[k]));
    Complex value = Multiply(b.SRCSPEC[i], factor);
    // The ISS[3] and ISS[18] factors are applied independently, so ISS[3] of 1 with ISS[18] of 2
    // cancels out but for rounding.
    if (ISS[3] == 1) value = Multiply(value, iomega);
    if (ISS[3] == 2) value = Multiply(Multiply(value, iomega), iomega);
    if (ISS[18] == 0) value = Multiply(value, Multiply(sourceVelocity, sourceVelocity));
    if (ISS[18] == 2) value = Divide(value, iomega);
    if (ISS[18] == 5 || ISS[18] == 6) value = Divide(value, Multiply(iomega, iomega));
    // The spectrum is changed in place, so a second call on the same band would apply the factors
    // again.
    b.SRCSPEC[i] = value;
  }
}

}  // namespace stratawave
