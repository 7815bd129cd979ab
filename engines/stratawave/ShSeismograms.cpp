/*
 * Each band frequency is computed on its own. For every slowness an ShSlowness object gathers the
 * impedances and phase factors of the layers, ResponseAt combines them into the response between
 * source and receiver, and AddFrequency joins that to the source terms and sums over slowness. The
 * responses do not depend on distance, so one set per frequency serves the whole distance list.
 * The state is only read and must hold the layers, slowness grid and band beforehand.
 */
#include "engines/stratawave/ShSeismograms.h"

#include <cmath>

#include "engines/stratawave/DistanceSpectra.h"
#include "engines/stratawave/LayerModel.h"
#include "engines/stratawave/ParallelLoop.h"

namespace stratawave {

namespace {

// The layer quantities of one band frequency and slowness.
class ShSlowness {
 public:
  ShSlowness(const ReflectivityState& state, Complex w, float p)
      : m_(state.layers), w_(w), p_(p), q_(m_.NLAY + 1), E_(m_.NLAY + 1), oneWay_(m_.NLAY + 1) {
    for (int l = 1; l <= m_.NLAY; ++l) {
      // A liquid carries no SH wave: zero shear impedance makes its boundaries stress-free for
      // the solid beside it, and no phase crosses it.
      if (IsLiquidLayer(m_, l)) continue;
      const Complex b = 1.0f / Square(Complex(m_.VS[l], m_.VSI[l]));
      const Complex eta = VerticalEta(b);
      // Dividing by b multiplies by the squared velocity, so q is density times velocity squared
      // times eta: RHO 3, VS 2, VSI 0 and p 0 give b 0.25, eta 0.5 and q 6.
      q_[l] = m_.RHO[l] / b * eta;
      E_[l] = std::exp(Complex(0.0f, -2.0f) * w_ * eta * m_.THICK[l]);
      oneWay_[l] = std::exp(Complex(0.0f, -1.0f) * w_ * eta * m_.THICK[l]);
    }
  }

  Complex Q(int l) const { return q_[l]; }
  // Two-way and one-way phase factors across layer l.
  Complex E(int l) const { return E_[l]; }
  Complex OneWay(int l) const { return oneWay_[l]; }
  // Interface between a (start side) and b (end side), for a wave arriving in b.
  Complex r(int a, int b) const { return (Q(b) - Q(a)) / (Q(a) + Q(b)); }
  Complex t(int a, int b) const { return 2.0f * Q(b) / (Q(a) + Q(b)); }
  Complex TwoWay(int a, int b) const { return 4.0f * Q(a) * Q(b) / Square(Q(a) + Q(b)); }

  // Reflectivity of the layers from `start` to `end` with all internal multiples, seen from
  // `end`; cover layers above MDECK are crossed by transmission only.
  Complex R(int start, int end, int step, int flag) const {
    if (start == end) return {};
    Complex R = start == 0 ? Complex(1.0f, 0.0f) : r(start, start + step);
    int l = start + step;
    // With NLAY 5, MDECK 3 and end 1, the first loop adds the boundary between layers 4 and 3 and
    // stops at layer 3; the second then carries R through layers 3 and 2 by two-way transmission
    // and phase, with no reflection from the cover.
    const bool cover = step == -1 && end < m_.MDECK;
    for (; l != end && !(cover && l <= m_.MDECK); l += step) {
      const Complex rl = r(l, l + step), ER = E(l) * R;
      // The denominator sums the endless bounces between this boundary and the stack behind it,
      // whose echo ER has crossed layer l twice.
      R = (rl + ER) / (1.0f + rl * ER);
    }
    for (; l != end; l += step) R = TwoWay(l, l - 1) * E(l) * R;
    return flag == 1 ? R * E(end) : R;
  }
  // Transmission without internal multiples; flag 1 adds the phase across the shallower end
  // layer, flag 2 across both.
  Complex T(int start, int end, int step, int flag) const {
    // With both ends in one layer there is no boundary to cross: flag 2 gives the phase across
    // that layer, while flags 0 and 1 give zero and are no use here.
    if (start == end) return flag == 2 ? OneWay(start) : Complex();
    Complex T(1.0f, 0.0f);
    for (int l = start; l != end; l += step) {
      T *= t(l, l + step);
      if (l != start) T *= OneWay(l);
    }
    const int shallower = step == 1 ? start : end;
    if (flag == 1) T *= OneWay(shallower);
    if (flag == 2) T *= OneWay(start) * OneWay(end);
    return T;
  }
  // Reflectivity and transmission with all internal multiples.
  void RT(int start, int end, int step, int flag, Complex& R, Complex& T) const {
    R = start == 0 ? Complex(1.0f, 0.0f) : r(start, start + step);
    T = start == 0 ? Complex(2.0f, 0.0f) : t(start, start + step);
    for (int l = start + step; l != end; l += step) {
      const Complex rl = r(l, l + step), ER = E(l) * R;
      const Complex Qd = 1.0f + rl * ER;
      R = (rl + ER) / Qd;
      T = t(l, l + step) * OneWay(l) * T / Qd;
    }
    // Layer 0 stands for the free surface; its stored factor is zero and would wipe out T, so one
    // takes its place.
    if (flag == 2) T *= (start == 0 ? Complex(1.0f, 0.0f) : OneWay(start)) * OneWay(end);
  }

  Complex VerticalEta(Complex b) const {
    Complex eta = std::sqrt(b - p_ * p_);
    // Beyond the critical slowness of an elastic layer the principal root is positive imaginary;
    // the opposite sign makes exp(-i w eta h) decay with h instead of growing.
    if (eta.real() == 0.0f) eta = -eta;
    return eta;
  }
  Complex w() const { return w_; }
  float p() const { return p_; }

 private:
  static Complex Square(Complex z) { return z * z; }
  const LayerModel& m_;
  Complex w_;
  float p_;
  std::vector<Complex> q_, E_, oneWay_;  // per layer, 1-based
};

// RESPV goes with the waves leaving the source upwards, RESPVB with those leaving downwards. When
// UPFLAG is 0, AddFrequency leaves out the upward part whatever RESPV holds.
struct ShResponse {
  Complex RESPV, RESPVB;
  int UPFLAG = 0;
};

// The formula depends on the order of source layer, receiver layer and cover. Each factor 1 / (1 -
// R R') adds the multiples between two reflecting stacks and is left out where the cover
// suppresses them.
ShResponse ResponseAt(const ReflectivityState& state, const ShSlowness& s) {
  const LayerModel& m = state.layers;
  const int ISO = m.ISO, IRE = m.IRE, MDECK = m.MDECK, NLAY = m.NLAY;
  const bool multiples = state.ISS[21] == 1;
  Complex RU(1.0f, 0.0f), RD(1.0f, 0.0f);
  if (IRE != 0 && IsLiquidLayer(m, IRE)) {
    RU = RD = Complex();  // receivers in a liquid record no SH motion
  } else if (IRE != 0) {
    const Complex b = Complex(state.band.VS0[IRE], m.VSI[IRE]);
    const Complex eta = s.VerticalEta(1.0f / (b * b));
    // Heights are taken from the bottom of the receiver layer. For a receiver 3 km above it, RU
    // adds 3 km of path, while RD takes 3 km off the path of a wave already charged with the whole
    // layer.
    const float h = m.ZREC - m.DEPTH[IRE];
    RU = std::exp(Complex(0.0f, 1.0f) * s.w() * eta * h);
    RD = std::exp(Complex(0.0f, -1.0f) * s.w() * eta * h);
  }
  ShResponse out;
  const auto end5 = [&](Complex U, Complex Rb) {
    out.RESPV = RU * U;
    out.RESPVB = out.RESPV * Rb;
    out.UPFLAG = state.ISS[16] == 1 && MDECK >= ISO ? 0 : 1;
  };
  if (ISO == 1 && IRE == 0) {
    const Complex T(2.0f, 0.0f), Rb = s.R(NLAY, 1, -1, 1);
    if (MDECK >= 1) {
      out.RESPVB = RU * T * Rb;
      out.UPFLAG = 0;
    } else {
      end5(T / (1.0f - Rb * s.R(0, 1, 1, 0)), Rb);
    }
    return out;
  }
  if (IRE < ISO) {
    Complex T, Ra;
    if (multiples) {
      s.RT(IRE, ISO, 1, 0, Ra, T);
    } else if (IRE != 0) {
      T = s.T(IRE, ISO, 1, 0);
    } else {
      T = 2.0f * s.T(1, ISO, 1, 1);
    }
    const Complex Rb = s.R(NLAY, ISO, -1, 1);
    if (MDECK < IRE) {
      const Complex Rr1 = s.R(ISO, IRE, -1, 0), Rr2 = s.R(MDECK, IRE, 1, 1);
      Ra = s.R(MDECK, ISO, 1, 0);
      const Complex U = T / ((1.0f - Rr1 * Rr2) * (1.0f - Rb * Ra));
      out.RESPV = (RU + RD * Rr2) * U;
      out.RESPVB = out.RESPV * Rb;
      out.UPFLAG = 1;
    } else if (MDECK < ISO) {
      if (!multiples) Ra = s.R(MDECK, ISO, 1, 0);
      end5(T / (1.0f - Rb * Ra), Rb);
    } else {
      end5(T, Rb);
    }
    return out;
  }
  Complex T, unused;
  if (multiples) s.RT(IRE, ISO, -1, 2, unused, T);
  else T = s.T(IRE, ISO, -1, 2);
  if (MDECK < ISO) {
    const Complex Rr1 = s.R(ISO, IRE, 1, 1), Rr2 = s.R(NLAY, IRE, -1, 0);
    const Complex Ra = s.R(MDECK, ISO, 1, 0), Rb = s.R(NLAY, ISO, -1, 1);
    const Complex V = (RD + RU * Rr2) * (T / ((1.0f - Rr1 * Rr2) * (1.0f - Ra * Rb)));
    out.RESPVB = V;
    // A wave that starts upwards reaches the deeper receiver only after the layers above the
    // source have turned it back, hence the extra Ra.
    out.RESPV = V * Ra;
    out.UPFLAG = 1;
    return out;
  }
  Complex Rr2, U;
  if (MDECK < IRE) {
    const Complex Rr1 = s.R(MDECK, IRE, 1, 1);
    Rr2 = s.R(NLAY, IRE, -1, 0);
    U = T / (1.0f - Rr1 * Rr2);
  } else {
    Rr2 = s.R(NLAY, IRE, -1, IRE != MDECK ? 1 : 0);
    U = T;
  }
  // ISS(16) = 1 drops the direct downgoing wave when source and receiver both lie in the cover:
  // MDECK 3 and IRE 2 give c = 0.
  const float c = state.ISS[16] == 1 && IRE <= MDECK ? 0.0f : 1.0f;
  out.RESPVB = (c * RD + RU * Rr2) * U;
  out.UPFLAG = 0;
  return out;
}

// The SH spectra of band entry k for every distance.
void AddFrequency(const ReflectivityState& state, int k, std::vector<Complex>& SHSPEC) {
  const LayerModel& m = state.layers;
  const SlownessGrid& g = state.slowness;
  const SourceDescription& src = state.sources;
  const int nfreq = state.band.NFREQ, np = g.NP;
  const float omega = state.band.OMEGA[k];
  const Complex w(omega, state.signal.SIGMA), i(0.0f, 1.0f);
  const float K = -1.0f / (TWOPI * std::sqrt(TWOPI) * m.RHO[m.ISO]);
  const Complex bs(state.band.VS0[m.ISO], m.VSI[m.ISO]);
  std::vector<ShResponse> responses(np + 1);
  std::vector<Complex> etaS(np + 1);
  for (int j = 1; j <= np; ++j) {
    const ShSlowness s(state, w, g.P[j]);
    responses[j] = ResponseAt(state, s);
    etaS[j] = s.VerticalEta(1.0f / (bs * bs));
  }
  for (int d = 1; d <= state.distances.NDIST; ++d) {
    const float x = state.distances.XDIST[d], a = state.distances.AZIM[d] * PI / 180.0f;
    const bool point = state.ISS[17] == 2;
    const SourceOffsets o = OffsetsOf(state, d);
    const float c3 = point ? 2.0f : 0.5f * (src.M11 - src.M22) * std::sin(2.0f * a) - src.M12 * std::cos(2.0f * a);
    const float c4 = point ? 0.0f : src.M13 * std::sin(a) - src.M23 * std::cos(a);
    Complex sum;
    for (int j = 1; j <= np; ++j) {
      const float p = g.P[j];
      const Complex eta = etaS[j];
      Complex up, down;
      const auto add = [&](float weight, float h, float shift) {
        up += weight * std::exp(-i * w * (eta * h + shift));
        down += weight * std::exp(i * w * (eta * h - shift));
      };
      if (point) {
        // The height is measured from the top of the source layer. With a layer 10 km thick and
        // the source 4 km down, the stack response charges 20 km for the way down and back; the
        // factor in `down` takes 4 off, leaving 6 down and 10 up.
        add(1.0f / std::sqrt(omega * x), m.ZSRC - m.DEPTH[m.ISO - 1], p * x);
      } else {
        for (size_t n = 0; n < o.amplitude.size(); ++n) add(o.amplitude[n], o.depth[n], o.Shift(n, p));
      }
      const Complex ratio = c3 * p * std::conj(eta) / std::norm(eta);
      const Complex Xup = c4 - ratio, Xdown = -c4 - ratio;
      const ShResponse& r = responses[j];
      Complex I = r.RESPVB * Xdown * down;
      if (r.UPFLAG == 1) I += r.RESPV * Xup * up;
      // Halving the first and last terms makes the sum a trapezoidal rule with step DP.
      const float W = std::sqrt(p) * g.PWEIGHT[j] * (j == 1 || j == np ? 0.5f : 1.0f);
      sum += W * I;
    }
    SHSPEC[static_cast<size_t>(d - 1) * nfreq + k - 1] = K * g.DP * sum;
  }
}

}  // namespace

std::vector<Complex> ComputeShSpectra(const ReflectivityState& state, int threads) {
  std::vector<Complex> SHSPEC(static_cast<size_t>(state.distances.NDIST) * state.band.NFREQ);
  // A source in a liquid radiates no SH waves.
  if (IsLiquidLayer(state.layers, state.layers.ISO)) return SHSPEC;
  // SHSPEC has its full size before the loop and each k writes only its own elements, so the
  // threads need no lock and their number does not change the result.
  ParallelFor(1, state.band.NFREQ, threads, [&](int k) { AddFrequency(state, k, SHSPEC); });
  return SHSPEC;
}

}  // namespace stratawave
