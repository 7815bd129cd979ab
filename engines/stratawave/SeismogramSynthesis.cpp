#include "engines/stratawave/SeismogramSynthesis.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/CodedSeismogramFile.h"
#include "engines/stratawave/FourierTransform.h"
#include "engines/stratawave/LayerModel.h"

namespace stratawave {

namespace {

// Reduced start time of the traces of distance x.
float StartTime(const ReflectivityState& state, float x) { return (1.0f / state.VRED) * x + state.TMIN; }

// Multiplies the series by exp(t / TAU) at every sample time t, undoing the damping of the
// complex frequency.
void RemoveDamping(const ReflectivityState& state, float t0, std::vector<Complex>& ctrace) {
  const SignalParameters& s = state.signal;
  if (s.TAU == 0.0f) return;
  float gain = std::exp(t0 / s.TAU);
  const float step = std::exp(s.DT / s.TAU);
  for (int j = 1; j <= s.NPTS; ++j) {
    ctrace[j] *= gain;
    gain *= step;
  }
}

// The spherical-earth amplitude factor of distance x (1 without earth flattening).
float AmplitudeFactor(const ReflectivityState& state, float x) {
  if (state.ISS[12] != 1) return 1.0f;
  const LayerModel& m = state.layers;
  const int32_t type = state.ISS[17];
  const float e0 = type == 0 ? 1.0f : HasMechanism(state.ISS) ? static_cast<float>(m.NRHO + 3) : 0.0f;
  const float delta = 0.00015698587f * x;
  return std::sqrt(delta / std::fabs(std::sin(delta))) *
         std::exp(7.8492936e-05f * static_cast<float>(3 + m.NRHO) * m.ZREC -
                  0.00015698587f * (0.5f * static_cast<float>(m.NRHO + 1) - e0) * m.ZSRC);
}

// The common back end: transform, damping removal, amplitude factor and the records of the
// components asked for (the real part gives the vertical and SH trace, the imaginary part the
// horizontal one; 0 = none).
void TransformAndWrite(const ReflectivityState& state, int d, float t0, std::vector<Complex>& ctrace, int first,
                       int second, std::ostream& file, std::ostream& listing) {
  const int npts = state.signal.NPTS;
  ctrace[npts / 2 + 1] = Complex();
  int32_t m = 0;
  FindPowerOfTwo(npts, m);
  FastFourierTransform(m, ctrace.data() + 1, 1.0f);
  RemoveDamping(state, t0, ctrace);
  const float F = AmplitudeFactor(state, state.distances.XDIST[d]);
  std::vector<float> trace(static_cast<size_t>(npts) + 1);
  for (const int component : {first, second}) {
    if (component == 0) continue;
    for (int j = 1; j <= npts; ++j) trace[j] = F * (component == kHorizontal ? ctrace[j].imag() : ctrace[j].real());
    WriteTraceRecord(file, listing, state, d, component, trace.data());
  }
}

}  // namespace

void SynthesizePsvDistance(const ReflectivityState& state, int d, DistanceSpectra& spectra, std::ostream& file,
                           std::ostream& listing, const DiagnosticUnits& diagnostics) {
  const SignalParameters& s = state.signal;
  const FrequencyBand& b = state.band;
  const int npts = s.NPTS, nyq = npts / 2;
  const float x = state.distances.XDIST[d];
  const float t0 = StartTime(state, x);
  const bool mechanism = HasMechanism(state.ISS);
  const float scale =
      (mechanism ? -1.0f / (TWOPI * std::sqrt(TWOPI) * state.layers.RHO[state.layers.ISO]) : 1.0f) * state.slowness.DP;

  std::vector<Complex> ctrace(static_cast<size_t>(npts) + 1);
  for (int i = b.NFU + 1; i < b.NFO && i <= nyq; ++i) {
    const int j = i - b.NFU + 1;
    const float phase = t0 * b.OMEGA[j] + (mechanism ? PI4 : 0.0f);
    const Complex e(std::cos(phase), std::sin(phase));
    spectra.V(d, j) *= scale;
    spectra.H(d, j) *= scale;
    ctrace[i] = Multiply(e, spectra.V(d, j));
    ctrace[npts + 1 - i] = Multiply(e, spectra.H(d, j));
  }
  if (diagnostics.vertical) {
    std::vector<Complex> vertical(nyq), horizontal(nyq);
    for (int i = 1; i <= nyq; ++i) {
      vertical[i - 1] = Multiply(ctrace[i], b.SRCSPEC[i]);
      horizontal[i - 1] = Multiply(ctrace[npts + 1 - i], b.SRCSPEC[i]);
    }
    WriteSpectrumDump(*diagnostics.vertical, state, x, vertical);
    WriteSpectrumDump(*diagnostics.horizontal, state, x, horizontal);
  }
  // Both real components in one complex series: the vertical in the real, the horizontal in the
  // imaginary part after the transform.
  const Complex i1(0.0f, 1.0f);
  ctrace[1] = Multiply(ctrace[1] + Multiply(i1, ctrace[npts]), b.SRCSPEC[1]);
  for (int i = 2; i <= nyq; ++i) {
    const Complex vertical = ctrace[i], horizontal = ctrace[npts + 1 - i];
    ctrace[npts + 2 - i] =
        Multiply(std::conj(vertical) + Multiply(i1, std::conj(horizontal)), std::conj(b.SRCSPEC[i]));
    ctrace[i] = Multiply(vertical + Multiply(i1, horizontal), b.SRCSPEC[i]);
  }
  // ISS(4): 0 both components, vertical first; 1 the vertical only; 2 or more the horizontal only.
  const int first = state.ISS[4] <= 1 ? kVertical : kHorizontal;
  TransformAndWrite(state, d, t0, ctrace, first, state.ISS[4] <= 0 ? kHorizontal : 0, file, listing);
}

void SynthesizeShDistance(const ReflectivityState& state, int d, const std::vector<Complex>& SHSPEC,
                          std::ostream& file, std::ostream& listing, const DiagnosticUnits& diagnostics) {
  const SignalParameters& s = state.signal;
  const FrequencyBand& b = state.band;
  const int npts = s.NPTS, nyq = npts / 2;
  const float x = state.distances.XDIST[d];
  const float t0 = StartTime(state, x);
  const LayerModel& m = state.layers;
  const Complex source(b.VS0[m.ISO], m.VSI[m.ISO]);
  const Complex H = Divide(Complex(1.0f, 0.0f), Multiply(Complex(2.0f, 0.0f), Multiply(source, source)));
  std::vector<Complex> ctrace(static_cast<size_t>(npts) + 1);
  // A source in a liquid radiates no SH waves (and H is infinite): its trace stays zero.
  const int last = IsLiquidLayer(m, m.ISO) ? b.NFU : std::min(b.NFO - 1, nyq);
  for (int i = b.NFU + 1; i <= last; ++i) {
    const int j = i - b.NFU + 1;
    const float phase = t0 * b.OMEGA[j] + PI4;
    const Complex e(std::cos(phase), std::sin(phase));
    ctrace[i] = Multiply(Multiply(Multiply(e, SHSPEC[static_cast<size_t>(d - 1) * b.NFREQ + j - 1]), H), b.SRCSPEC[i]);
    ctrace[npts + 2 - i] = std::conj(ctrace[i]);
  }
  if (diagnostics.sh) WriteSpectrumDump(*diagnostics.sh, state, x, {ctrace.begin() + 1, ctrace.begin() + nyq + 1});
  TransformAndWrite(state, d, t0, ctrace, kSH, 0, file, listing);
}

}  // namespace stratawave
