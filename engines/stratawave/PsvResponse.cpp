/*
 * Builds, for one slowness, the matrices that turn waves leaving the source into receiver motion
 * at every band frequency. AssemblePsvResponse first sets up the receiver matrices, then picks the
 * branch for receivers above the source layer or for those in or below it. That branch fills
 * RESPVB, UPFLAG and, when UPFLAG is 1, RESPV. Only then, and only for sources without a
 * mechanism, are the source vectors built and multiplied in. Matrix products read right to left
 * along the wave path, so the order of factors must be kept.
 */
#include "engines/stratawave/PsvResponse.h"

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/InterfaceCoefficients.h"
#include "engines/stratawave/SourceReceiverPhaseTerms.h"

namespace stratawave {

namespace {

// Matrix algebra over the band of one slowness, on heap-held matrices.
class BandAlgebra {
 public:
  using Matrix = std::unique_ptr<FreqMatrix>;
  // Keeps a reference to the model, so the model must outlive the algebra object.
  BandAlgebra(const ModelContext& model, float p) : model_(model), p_(p), n_(model.kernels.band.NFREQ) {}

  static Matrix New() { return std::make_unique<FreqMatrix>(); }
  // With c = 0 this gives the zero matrix, which ReceiverMatrices uses to switch off the downgoing
  // part.
  Matrix Identity(float c) const {
    Matrix m = New();
    SetScaledIdentity(n_, *m, c);
    return m;
  }
  Matrix Product(const FreqMatrix& X, const FreqMatrix& Y) const {
    Matrix z = New();
    MultiplyFreqMatrices(n_, X, Y, *z);
    return z;
  }
  // Forms (X Y) Z; a wave meets Z first and X last.
  Matrix Product(const FreqMatrix& X, const FreqMatrix& Y, const FreqMatrix& Z) const { return Product(*Product(X, Y), Z); }
  Matrix Sum(const FreqMatrix& X, const FreqMatrix& Y) const {
    Matrix z = New();
    AddFreqMatrices(n_, X, Y, *z);
    return z;
  }
  // (I - X Y)^-1.
  Matrix InverseOfIdentityMinus(const FreqMatrix& X, const FreqMatrix& Y) const {
    // Where the series converges, the inverse equals I + XY + (XY)^2 + ..., the sum over all
    // bounces between two reflectors. For scalars X = 0.5 and Y = 0.2 the factor is 1 / 0.9, about
    // 1.11.
    Matrix product = Product(X, Y), inverse = New();
    InvertIdentityMinus(n_, *product, *inverse);
    return inverse;
  }
  // Reflectivity of the stack from a to b; D = -1 below a, +1 above.
  Matrix R(int a, int b, int D, int flag) const {
    Matrix r = New();
    CalcLayerStackMatrices1(a, b, D, model_.layers, p_, model_.kernels, *r, flag);
    return r;
  }
  Matrix T(int a, int b, int D, int mode) const {
    Matrix t = New();
    CalcLayerStackMatrices2(a, b, D, model_.layers, p_, model_.kernels, *t, mode);
    return t;
  }
  // Reflectivity and transmission with all multiples.
  void RT(int a, int b, int D, int mode, Matrix& r, Matrix& t) const {
    // Both outputs are replaced by new matrices. The kernel takes the transmission before the
    // reflectivity, the reverse of the order here.
    r = New();
    t = New();
    CalcLayerStackMatrices3(a, b, D, model_.layers, p_, model_.kernels, *t, *r, mode);
  }
  Matrix FreeSurfaceReceiver() const {
    Matrix m = New();
    const LayerArrays& l = model_.layers;
    CalcFreeSurfaceReceiverMatrix(n_, l.VP, l.VPI, l.VS, l.VSI, p_, *m);
    return m;
  }
  int32_t Count() const { return n_; }

 private:
  const ModelContext& model_;
  float p_;
  int32_t n_;
};

using Matrix = BandAlgebra::Matrix;

void Set(FreqMatrix& m, int k, const Matrix2& v) {
  m.r11[k] = v.e11.real(), m.i11[k] = v.e11.imag();
  m.r12[k] = v.e12.real(), m.i12[k] = v.e12.imag();
  m.r21[k] = v.e21.real(), m.i21[k] = v.e21.imag();
  m.r22[k] = v.e22.real(), m.i22[k] = v.e22.imag();
}

struct LayerEta {
  Complex P, S;
};

// A layer whose complex shear velocity is exactly zero gets S = 0 without a call to
// VerticalSlowness, so its S entries that carry this factor vanish.
LayerEta EtaOf(const ReflectivityState& state, int layer, float p) {
  const Complex vp(state.band.VP0[layer], state.layers.VPI[layer]);
  const Complex vs(state.band.VS0[layer], state.layers.VSI[layer]);
  return {VerticalSlowness(vp, p), vs == Complex() ? Complex() : VerticalSlowness(vs, p)};
}

// Up- and downgoing phase factors over the height h inside the layer.
void HeightFactors(const ReflectivityState& state, const ModelContext& model, int layer, float h, float p,
                   const LayerEta& eta, HeightPhaseFactors& factors) {
  const BandContext& band = model.kernels.band;
  SourceReceiverPhaseTerms terms;
  // A zero WREF selects the terms without dispersion, built from eta. Otherwise the terms come
  // from the layer's VP, VS, QP and QS, and eta is not used here, though callers still use it for
  // their amplitude factors.
  if (band.WREF == 0.0f) {
    CalcSourceReceiverPhaseTerms(h, band.SIGMA, eta.P, eta.S, band.OMEGA, band.NFREQ, terms);
  } else {
    const LayerModel& m = state.layers;
    CalcDispersiveSourceReceiverPhaseTerms(h, p, m.VP[layer], m.VS[layer], m.QP[layer], m.QS[layer], band, terms);
  }
  CalcHeightPhaseFactors(band.NFREQ, terms, factors);
}

void ReceiverMatrices(const ReflectivityState& state, const ModelContext& model, float p, const BandAlgebra& algebra,
                      Matrix& up, Matrix& down) {
  const LayerModel& m = state.layers;
  // For receivers at the free surface the conversion to displacement is already part of Tsr in
  // ReceiversAbove, so the upgoing matrix is the identity and the downgoing one is zero.
  if (m.IRE == 0) {
    up = algebra.Identity(1.0f);
    down = algebra.Identity(0.0f);
    return;
  }
  const LayerEta eta = EtaOf(state, m.IRE, p);
  auto f = std::make_unique<HeightPhaseFactors>();
  HeightFactors(state, model, m.IRE, m.ZREC - m.DEPTH[m.IRE], p, eta, *f);
  up = BandAlgebra::New();
  down = BandAlgebra::New();
  for (int k = 1; k <= algebra.Count(); ++k) {
    // Column 1 belongs to P and column 2 to S. The downgoing matrix has the same form, with the
    // sign of the eta entries reversed because the vertical direction of travel is reversed.
    Set(*up, k, {p * f->Pup[k], eta.S * f->Sup[k], eta.P * f->Pup[k], -p * f->Sup[k]});
    Set(*down, k, {p * f->Pdown[k], -eta.S * f->Sdown[k], -eta.P * f->Pdown[k], -p * f->Sdown[k]});
  }
}

// Receivers above the source (A1), or the source in layer 1 under surface receivers (A2).
void ReceiversAbove(const ReflectivityState& state, const BandAlgebra& a, const FreqMatrix& RECUP,
                    const FreqMatrix& RECDN, PsvResponse& out) {
  const LayerModel& m = state.layers;
  const int ISO = m.ISO, IRE = m.IRE, MDECK = m.MDECK, NLAY = m.NLAY;
  const bool multiples = state.ISS[21] == 1;
  Matrix Ra, Tsr, Rb, U;
  if (ISO == 1 && IRE == 0) {
    Tsr = a.FreeSurfaceReceiver();
  } else if (IRE == 0) {
    Matrix T0;
    if (multiples) a.RT(ISO, 0, 1, 0, Ra, T0);
    else T0 = a.T(ISO, 1, 1, 1);
    // The stack transmission acts first, then the conversion to surface motion.
    Tsr = a.Product(*a.FreeSurfaceReceiver(), *T0);
  } else if (multiples) {
    a.RT(ISO, IRE, 1, 0, Ra, Tsr);
  } else {
    Tsr = a.T(ISO, IRE, 1, 0);
  }
  // Here MDECK < IRE < ISO, so reverberation occurs around both the receiver and the source. Each
  // gets its own inverse, with the transmission Tsr between them.
  if (IRE > MDECK) {
    Matrix Rr1 = a.R(IRE, ISO, -1, 0), Rr2 = a.R(IRE, MDECK, 1, 1);
    Rb = a.R(ISO, NLAY, -1, 1);
    Ra = a.R(ISO, MDECK, 1, 0);
    U = a.Product(*a.InverseOfIdentityMinus(*Rr1, *Rr2), *Tsr, *a.InverseOfIdentityMinus(*Rb, *Ra));
    // Receivers record the upgoing wave and also its reflection from above, hence RECUP + RECDN
    // Rr2.
    Matrix V = a.Product(*a.Sum(RECUP, *a.Product(RECDN, *Rr2)), *U);
    // Waves that leave the source downward must first be reflected by Rb below it; after that they
    // follow the same path V as the upgoing ones.
    out.RESPVB = *a.Product(*V, *Rb);
    out.RESPV = *V;
    out.UPFLAG = 1;
    return;
  }
  if (MDECK < ISO) {
    Rb = a.R(ISO, NLAY, -1, 1);
    // With multiples on and ISO above 1, the RT call has already supplied Ra. Run clears ISS(21)
    // when MDECK exceeds IRE, so here MDECK equals IRE and that Ra ends at the right layer.
    if (!multiples || ISO == 1) Ra = a.R(ISO, MDECK, 1, 0);
    U = a.Product(*Tsr, *a.InverseOfIdentityMinus(*Rb, *Ra));
  } else {
    Rb = a.R(MDECK, NLAY, -1, 1);
    // Carries the reflection at MDECK back to the source layer. With ISO = 2 and MDECK = 4 the
    // wave goes down from 2 to 4, is reflected below 4 and returns from 4 to 2, without multiples
    // on the way.
    if (ISO != MDECK) Rb = a.Product(*a.T(MDECK, ISO, 1, 1), *Rb, *a.T(ISO, MDECK, -1, 1));
    // Only the reflected part is kept in this case. UPFLAG = 0 tells CombineSourceVectors not to
    // read RESPV, which is left unset here.
    if (ISO == 1 && IRE == 0) {
      out.RESPVB = *a.Product(RECUP, *Tsr, *Rb);
      out.UPFLAG = 0;
      return;
    }
    U = std::move(Tsr);
  }
  Matrix V = a.Product(RECUP, *U);
  out.RESPVB = *a.Product(*V, *Rb);
  out.RESPV = *V;
  // ISS(16) = 1 drops the waves going straight up from the source, but only when the source is not
  // below MDECK; otherwise the upgoing part is needed.
  out.UPFLAG = state.ISS[16] == 1 && MDECK >= ISO ? 0 : 1;
}

// Receivers in or below the source layer.
void ReceiversBelow(const ReflectivityState& state, const BandAlgebra& a, const FreqMatrix& RECUP,
                    const FreqMatrix& RECDN, PsvResponse& out) {
  const LayerModel& m = state.layers;
  const int ISO = m.ISO, IRE = m.IRE, MDECK = m.MDECK, NLAY = m.NLAY;
  Matrix Ra, Tsr;
  if (state.ISS[21] == 1) a.RT(ISO, IRE, -1, 2, Ra, Tsr);
  else Tsr = a.T(ISO, IRE, -1, 2);
  if (MDECK < ISO) {
    Matrix Rr1 = a.R(IRE, ISO, 1, 1), Rr2 = a.R(IRE, NLAY, -1, 0);
    Ra = a.R(ISO, MDECK, 1, 0);
    Matrix Rb = a.R(ISO, NLAY, -1, 1);
    // Mirrors the case of receivers above: the right inverse holds the bounces around the source,
    // the left one those around the receiver.
    Matrix U = a.Product(*a.InverseOfIdentityMinus(*Rr1, *Rr2), *Tsr, *a.InverseOfIdentityMinus(*Ra, *Rb));
    Matrix V = a.Product(*a.Sum(RECDN, *a.Product(RECUP, *Rr2)), *U);
    // Now the upgoing waves need the extra reflection Ra, while the downgoing ones use V directly.
    out.RESPV = *a.Product(*V, *Ra);
    out.RESPVB = *V;
    out.UPFLAG = 1;
    return;
  }
  Matrix Rr2, U;
  // With ISO <= MDECK < IRE only the receiver lies in the reverberating part, so a single inverse
  // is enough.
  if (MDECK < IRE) {
    Matrix Rr1 = a.R(IRE, MDECK, 1, 1);
    Rr2 = a.R(IRE, NLAY, -1, 0);
    U = a.Product(*a.InverseOfIdentityMinus(*Rr1, *Rr2), *Tsr);
  } else {
    Rr2 = a.R(MDECK, NLAY, -1, IRE != MDECK ? 1 : 0);
    if (IRE != MDECK) Rr2 = a.Product(*a.T(MDECK, IRE, 1, 0), *Rr2, *a.T(IRE, MDECK, -1, 0));
    U = std::move(Tsr);
  }
  Matrix Y = a.Product(RECUP, *Rr2);
  // Leaves out the RECDN term, so that only waves reflected from below the receiver remain. With
  // IRE = 3, MDECK = 5 and ISS(16) = 1 the result is RECUP Rr2 U.
  const bool noDirectWave = state.ISS[16] == 1 && IRE <= MDECK;
  out.RESPVB = noDirectWave ? *a.Product(*Y, *U) : *a.Product(*a.Sum(RECDN, *Y), *U);
  // No reflections from above the source are included in these cases, so its upgoing waves add
  // nothing.
  out.UPFLAG = 0;
}

// v1 and v2 hold downgoing waves and go with RESPVB; v3 and v4 hold upgoing waves and go with
// RESPV. The first component is P, the second S.
struct SourceVectors {
  FreqVector v1, v2, v3, v4;
};

void SetVector(FreqVector& v, int k, Complex first, Complex second) {
  v.r1[k] = first.real(), v.i1[k] = first.imag();
  v.r2[k] = second.real(), v.i2[k] = second.imag();
}

void BuildSourceVectors(const ReflectivityState& state, const ModelContext& model, float p, SourceVectors& s) {
  const LayerModel& m = state.layers;
  const Switches& ISS = state.ISS;
  const LayerEta eta = EtaOf(state, m.ISO, p);
  auto f = std::make_unique<HeightPhaseFactors>();
  HeightFactors(state, model, m.ISO, m.ZSRC - m.DEPTH[m.ISO - 1], p, eta, *f);
  const Complex i(0.0f, 1.0f);
  const float p2 = p * p, p3 = p2 * p;
  const bool pointShear = ISS[17] == 2 && ISS[1] != 1;
  const float r = state.band.VS0[m.ISO] / state.band.VP0[m.ISO];
  // The cubed velocity ratio scales the S terms of the point shear case only; a ratio of 0.5 gives
  // 0.125.
  const float r3 = r * r * r;
  const bool noP = pointShear && ISS[1] == 2;
  for (int k = 1; k <= model.kernels.band.NFREQ; ++k) {
    const Complex ea = f->Pup[k], eaDown = f->Pdown[k], eb = f->Sup[k], ebDown = f->Sdown[k];
    Complex p1 = i * p3 * ea / eta.P, p2v = i * p * eta.P * ea, p3v = i * p3 * eaDown / eta.P, p4 = i * p * eta.P * eaDown;
    // Clears the P part in all four vectors, leaving S alone.
    if (noP) p1 = p2v = p3v = p4 = Complex();
    Complex s1, s2, s3, s4;
    if (pointShear) {
      s1 = i * r3 * p3 * eb / eta.S, s2 = i * r3 * p * eta.S * eb;
      s3 = i * r3 * p3 * ebDown / eta.S, s4 = i * r3 * p * eta.S * ebDown;
    } else {
      s1 = -i * p2 * eb, s2 = i * p2 * eb, s3 = i * p2 * ebDown, s4 = -i * p2 * ebDown;
    }
    SetVector(s.v1, k, p1, s1);
    SetVector(s.v2, k, p2v, s2);
    // ISS(7) = 1 removes the waves leaving the source upward. The vectors are still written, since
    // RESPV may be applied to them later.
    if (ISS[7] == 1) {
      SetVector(s.v3, k, {}, {});
      SetVector(s.v4, k, {}, {});
    } else {
      SetVector(s.v3, k, p3v, s3);
      SetVector(s.v4, k, p4, s4);
    }
  }
}

// PSVRESP = -PWEIGHT (D1 + D2) of the source vectors.
void CombineSourceVectors(const ReflectivityState& state, int32_t nfreq, int k, const SourceVectors& s,
                          PsvResponse& out) {
  // RESPVB and UPFLAG must already be set. v1 and v3 add up to d1, v2 and v4 to d2, and both sums
  // enter with the same weight: for PWEIGHT = 2, d1 = 3 and d2 = 1 the result is -8.
  auto d1 = std::make_unique<FreqVector>(), d2 = std::make_unique<FreqVector>(), t = std::make_unique<FreqVector>();
  MultiplyFreqMatrixVector(nfreq, out.RESPVB, s.v1, *d1);
  MultiplyFreqMatrixVector(nfreq, out.RESPVB, s.v2, *d2);
  if (out.UPFLAG == 1) {
    MultiplyFreqMatrixVector(nfreq, out.RESPV, s.v3, *t);
    AddFreqVectors(nfreq, *d1, *t, *d1);
    MultiplyFreqMatrixVector(nfreq, out.RESPV, s.v4, *t);
    AddFreqVectors(nfreq, *d2, *t, *d2);
  }
  const float c = -state.slowness.PWEIGHT[k];
  for (int j = 1; j <= nfreq; ++j) {
    out.PSVRESP.r1[j] = c * d1->r1[j] + c * d2->r1[j];
    out.PSVRESP.i1[j] = c * d1->i1[j] + c * d2->i1[j];
    out.PSVRESP.r2[j] = c * d1->r2[j] + c * d2->r2[j];
    out.PSVRESP.i2[j] = c * d1->i2[j] + c * d2->i2[j];
  }
}

}  // namespace

// The context points into `state`, which must outlive it. NFREQ, SIGMA, WREF and the switches are
// copied, so later changes to them do not reach the kernels; call this once the band is prepared.
ModelContext MakeModelContext(const ReflectivityState& state) {
  const LayerModel& m = state.layers;
  const FrequencyBand& b = state.band;
  ModelContext model;
  model.layers = {b.VP0.data(), m.VPI.data(), b.VS0.data(), m.VSI.data(), m.RHO.data(), m.THICK.data()};
  model.kernels.band = {b.NFREQ, b.OMEGA.data(), state.signal.SIGMA, b.WREF, b.DISP1.data(), b.DISP2.data()};
  model.kernels.ISS1 = state.ISS[1];
  model.kernels.ISS2 = state.ISS[2];
  model.kernels.reference = &m;
  return model;
}

bool HasMechanism(const Switches& ISS) { return ISS[17] == 1 || ISS[17] == 5; }

// Reads the shared state and writes only `response`, so calls for different k can run in parallel
// when each has its own response.
void AssemblePsvResponse(const ReflectivityState& state, const ModelContext& model, int k, PsvResponse& response) {
  const float p = state.slowness.P[k];
  const BandAlgebra algebra(model, p);
  Matrix RECUP, RECDN;
  ReceiverMatrices(state, model, p, algebra, RECUP, RECDN);
  // A receiver in the source layer itself takes the ReceiversBelow branch.
  if (state.layers.IRE >= state.layers.ISO) ReceiversBelow(state, algebra, *RECUP, *RECDN, response);
  else ReceiversAbove(state, algebra, *RECUP, *RECDN, response);
  // With a mechanism PSVRESP is left untouched, and the caller gets only the matrices and UPFLAG.
  if (HasMechanism(state.ISS)) return;
  auto vectors = std::make_unique<SourceVectors>();
  BuildSourceVectors(state, model, p, *vectors);
  CombineSourceVectors(state, algebra.Count(), k, *vectors, response);
}

}  // namespace stratawave
