/*
 * Accumulates the slowness integral of the P-SV response into horizontal and vertical spectra, one
 * slowness, distance and band range per call. CheckFarFieldDistances has to pass first, because
 * later steps divide by the square root of the distance or source offset. OffsetsOf prepares the
 * source geometry of a distance, which does not depend on slowness and can be reused for the whole
 * grid. AddSlownessIntegrand then takes one of two paths: a response already combined with its
 * source, or, for sources with a mechanism, radiation and phases summed here. Results are added to
 * the spectra, so a repeated call counts twice.
 */
#include "engines/stratawave/DistanceSpectra.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "engines/stratawave/InputError.h"
#include "engines/stratawave/InterfaceCoefficients.h"

namespace stratawave {

namespace {

constexpr float kInverseRootTwoPi = 0.3989423f;

// The far-field factor pair BSIN + i BCOS of slowness p and distance x at band entry j: kind 1
// the first-order (radial), any other kind the zero-order (vertical) Bessel function.
Complex FarFieldFactor(const ReflectivityState& state, int kind, float p, float x, int j) {
  // The complex Bessel argument is split into a phase BPH and an amplitude BAMP. With A = H *
  // BAMP, kind 1 returns i A exp(-i BPH) and the other kind A exp(-i BPH), so the two differ by a
  // factor i.
  const FrequencyBand& b = state.band;
  const float BARG = b.CABS[j] * p * x;
  const float BPH = BARG * b.CPHI[j] + b.BPHASE[j];
  // The line source takes a plain sine or cosine without decay and returns before the division by
  // the root of BARG.
  if (state.ISS[17] == 4) return {kind == 1 ? std::sin(BPH) : std::cos(BPH), 0.0f};
  const float BAMP = std::exp(BARG * b.SPHI[j]);
  const float H = kInverseRootTwoPi / std::sqrt(BARG);
  if (kind == 1) return {H * std::sin(BPH) * BAMP, H * std::cos(BPH) * BAMP};
  return {H * std::cos(BPH) * BAMP, -H * std::sin(BPH) * BAMP};
}

Complex At(const BandArray& re, const BandArray& im, int j) { return {re[j], im[j]}; }

// Azimuth-dependent source strengths whose meaning depends on ISS(17). For the double couple they
// are combinations of moment tensor elements; for the single force c0 is the vertical force, c1
// the horizontal force along the azimuth, and c2 stays 0.
struct Radiation {
  float c0 = 0, c1 = 0, c2 = 0;
};

Radiation RadiationOf(const ReflectivityState& state, int d) {
  const SourceDescription& s = state.sources;
  // Azimuths are kept in degrees. At 90 degrees sa is 1 and ca practically 0, so the double couple
  // is left with c0 = M22 / 2 and c2 = M23.
  const float a = state.distances.AZIM[d] * PI / 180.0f;
  const float sa = std::sin(a), ca = std::cos(a);
  if (state.ISS[17] == 1) {
    return {(std::sin(2.0f * a) * s.M12 + ca * ca * s.M11 + sa * sa * s.M22) / 2.0f, s.M33 / 2.0f,
            sa * s.M23 + ca * s.M13};
  }
  return {s.F3, s.F2 * sa + s.F1 * ca, 0.0f};
}

void AddMechanismIntegrand(const ReflectivityState& state, int k, int d, const SourceOffsets& o, BandRange band,
                           float weight, const PsvResponse& response, DistanceSpectra& spectra) {
  const LayerModel& m = state.layers;
  const FrequencyBand& b = state.band;
  const float p = state.slowness.P[k];
  // The 1 / sqrt(p) here and the 1 / sqrt(r) inside the amplitudes of OffsetsOf together form the
  // far-field decay 1 / sqrt(p r); changing one requires changing the other.
  const float W = state.slowness.PWEIGHT[k] / std::sqrt(p);
  const Radiation c = RadiationOf(state, d);
  const bool doubleCouple = state.ISS[17] == 1;
  // Upgoing waves need both a response that supplies them and a switch ISS(7) that does not
  // suppress them.
  const bool up = response.UPFLAG == 1 && state.ISS[7] != 1;
  const Complex i(0.0f, 1.0f);
  const int iso = m.ISO;
  for (int j = band.first; j <= band.last; ++j) {
    // The imaginary part SIGMA is -1 / TAU, or 0 without a TAU, and must match the damping used
    // for the source signal. Velocities and vertical slownesses are formed inside the loop because
    // they depend on frequency through the dispersion terms.
    const Complex w(b.OMEGA[j], state.signal.SIGMA);
    const Complex vP = DispersiveVelocity(m.VP[iso], m.QP[iso], b.DISP1[j], b.DISP2[j]);
    const Complex vS = DispersiveVelocity(m.VS[iso], m.QS[iso], b.DISP1[j], b.DISP2[j]);
    const Complex etaP = VerticalSlowness(vP, p), etaS = VerticalSlowness(vS, p);
    Complex SPd, SSd, SPu, SSu;
    // Only phase, onset and amplitude differ between sources, so they are summed first and
    // multiplied by the shared radiation and response once. Going from down to up reverses the
    // sign of the depth term eta * h, while the delay t keeps its sign.
    for (size_t n = 0; n < o.amplitude.size(); ++n) {
      const float h = o.depth[n], t = o.Shift(n, p), a = o.amplitude[n];
      SPd += a * std::exp(i * w * (etaP * h - t));
      SSd += a * std::exp(i * w * (etaS * h - t));
      SPu += a * std::exp(-i * w * (etaP * h + t));
      SSu += a * std::exp(-i * w * (etaS * h + t));
    }
    Complex RdP, RuP, RdS, RuS;
    const float p2 = p * p;
    // Between the downgoing and upgoing factors just one part changes sign: for P of the double
    // couple the c2 term, for S the c0 - c1 term. For the single force it is the c0 term in P and
    // the c1 term in S.
    if (doubleCouple) {
      const Complex Y = p * (2.0f * p2 - 1.0f / (vS * vS)) / (2.0f * etaS);
      const Complex common = p * c.c1 * etaP + p2 * p * c.c0 / etaP;
      RdP = W * (common + p2 * c.c2);
      RuP = W * (common - p2 * c.c2);
      RdS = W * (c.c2 * Y - (c.c0 - c.c1) * p2);
      RuS = W * (c.c2 * Y + (c.c0 - c.c1) * p2);
    } else {
      RdP = W * (-i * p * c.c0 - i * p2 * c.c1 / std::conj(etaP));
      RuP = W * (i * p * c.c0 - i * p2 * c.c1 / std::conj(etaP));
      RdS = W * (i * p * c.c1 - i * p2 * c.c0 / std::conj(etaS));
      RuS = W * (-i * p * c.c1 - i * p2 * c.c0 / std::conj(etaS));
    }
    const Complex downP = RdP * SPd, downS = RdS * SSd;
    const FreqMatrix& B = response.RESPVB;
    Complex h = At(B.r11, B.i11, j) * downP + At(B.r12, B.i12, j) * downS;
    Complex v = At(B.r21, B.i21, j) * downP + At(B.r22, B.i22, j) * downS;
    if (up) {
      const Complex upP = RuP * SPu, upS = RuS * SSu;
      const FreqMatrix& U = response.RESPV;
      h += At(U.r11, U.i11, j) * upP + At(U.r12, U.i12, j) * upS;
      v += At(U.r21, U.i21, j) * upP + At(U.r22, U.i22, j) * upS;
    }
    // ISS(4) = 1 leaves out the horizontal and 2 the vertical component; any other value sums
    // both. A component left out keeps its initial zeros.
    if (state.ISS[4] != 1) spectra.H(d, j) += weight * h;
    if (state.ISS[4] != 2) spectra.V(d, j) += weight * v;
  }
}

}  // namespace

SourceOffsets OffsetsOf(const ReflectivityState& state, int d) {
  const SourceDescription& s = state.sources;
  const float x = state.distances.XDIST[d];
  const float a = state.distances.AZIM[d] * PI / 180.0f;
  // The receiver is placed at x cos(a), x sin(a) in the source coordinates. At distance 10 and
  // azimuth 0, a source at XS = 7, YS = 4 gives dx = 3, dy = -4, r = 5 and the amplitude ES /
  // sqrt(5).
  SourceOffsets o;
  for (int i = 1; i <= state.layers.NSRC; ++i) {
    const float dx = x * std::cos(a) - s.XS[i], dy = x * std::sin(a) - s.YS[i];
    const float r = std::sqrt(dx * dx + dy * dy);
    o.offset.push_back(r);
    o.amplitude.push_back(s.ES[i] / std::sqrt(r));
    o.onset.push_back(s.TS[i]);
    o.depth.push_back(s.ZS[i] - state.layers.DEPTH[state.layers.ISO - 1]);
  }
  return o;
}

// The vectors start at zero, which the later additions rely on. The size is multiplied as size_t
// so that a large product does not overflow 32 bits.
DistanceSpectra::DistanceSpectra(int32_t ndist, int32_t count)
    : nfreq(count), HSPEC(static_cast<size_t>(ndist) * count), VSPEC(static_cast<size_t>(ndist) * count) {}

void CheckFarFieldDistances(const ReflectivityState& state) {
  const DistanceList& list = state.distances;
  const bool mechanism = HasMechanism(state.ISS);
  for (int d = 1; d <= list.NDIST; ++d) {
    const float x = list.XDIST[d], a = list.AZIM[d] * PI / 180.0f;
    // Without a mechanism only a zero distance is critical. With one, the test repeats the
    // products of OffsetsOf and compares them exactly, catching the case r = 0; a receiver merely
    // close to a source passes.
    bool aboveSource = !mechanism && x == 0.0f;
    for (int i = 1; mechanism && i <= state.layers.NSRC; ++i) {
      aboveSource = aboveSource || (x * std::cos(a) == state.sources.XS[i] && x * std::sin(a) == state.sources.YS[i]);
    }
    if (aboveSource) {
      std::ostringstream message;
      message << " THE JOB WAS CANCELLED: THE RECEIVER AT DISTANCE" << std::fixed << std::setprecision(3)
              << std::setw(10) << x << " KM LIES STRAIGHT ABOVE A SOURCE";
      throw DeckRefused(message.str());
    }
  }
}

void AddSlownessIntegrand(const ReflectivityState& state, int k, int d, const SourceOffsets& offsets, BandRange band,
                          const PsvResponse& response, DistanceSpectra& spectra) {
  const float weight = k == 1 || k == state.slowness.NP ? 0.5f : 1.0f;
  if (HasMechanism(state.ISS)) {
    AddMechanismIntegrand(state, k, d, offsets, band, weight, response, spectra);
    return;
  }
  const float p = state.slowness.P[k], x = state.distances.XDIST[d];
  const FreqVector& r = response.PSVRESP;
  const Complex i(0.0f, 1.0f);
  // Each call touches only band entries first..last, so threads given disjoint ranges can add to
  // the same spectra without a lock. A default BandRange runs from 1 to 0 and adds nothing.
  for (int j = band.first; j <= band.last; ++j) {
    if (state.ISS[4] != 1) spectra.H(d, j) += weight * (-At(r.r1, r.i1, j) * FarFieldFactor(state, 1, p, x, j));
    if (state.ISS[4] != 2) spectra.V(d, j) += weight * (i * At(r.r2, r.i2, j) * FarFieldFactor(state, 0, p, x, j));
  }
}

}  // namespace stratawave
