/*
 * Computes reflection and transmission matrices, over the whole band, of the layers between iA and
 * iB. Kernels 1 and 3 share WalkStack, which starts at the far end iB and adds one layer at a time
 * towards iA with all its internal multiples; kernel 2 instead follows the direct path from iA to
 * iB and leaves the multiples out. D is the index step from iB towards iA: -1 for a stack below
 * iA, 1 for one above. Wave-type selection by ISS(1) is applied to the finished matrices of
 * kernels 1 and 3, so conversions inside the stack still contribute.
 */
#include "engines/stratawave/LayerStackKernels.h"

#include <algorithm>

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/InterfaceCoefficients.h"

namespace stratawave {

namespace {

using PhaseArray = std::array<Complex, kMaxFrequencies + 1>;

// The phase factors of one layer across its thickness.
struct LayerPhase {
  PhaseArray EP{}, ES{};
};

Medium MediumOf(const LayerArrays& l, int j) { return {l.RHO[j], Complex(l.VP[j], l.VPI[j]), Complex(l.VS[j], l.VSI[j])}; }

// The coefficients of the interface between U (upper in the frame) and j (lower), mirrored for a
// stack above the observation layer.
InterfaceCoefficients InterfaceInFrame(const LayerArrays& l, float p, int U, int j, int D) {
  InterfaceCoefficients c = CalcInterfaceCoefficients(p, MediumOf(l, U), MediumOf(l, j));
  // For D = 1 the coefficients were computed with z reversed; mirroring them brings the signs back
  // to the real frame, in which the free-surface matrix is also given.
  if (D == 1) c = {Mirrored(c.TD), Mirrored(c.TU), Mirrored(c.RD), Mirrored(c.RU)};
  return c;
}

void PhaseOf(const LayerArrays& l, const KernelContext& context, int j, float p, LayerPhase& phase) {
  const BandContext& band = context.band;
  LayerPhaseTerms terms;
  // WREF = 0 selects the complex velocities of the layer arrays. Otherwise velocities and quality
  // factors come from the reference model, which must then be set, while the thickness is still
  // taken from l.
  if (band.WREF == 0.0f) {
    const Medium m = MediumOf(l, j);
    // For a liquid the S slowness comes from a zero velocity and is not a usable number; the
    // liquid flag keeps it from being read.
    CalcLayerPhaseTerms(l.THICK[j], band.SIGMA, VerticalSlowness(m.alpha, p), VerticalSlowness(m.beta, p),
                        m.IsLiquid(), band.OMEGA, band.NFREQ, terms);
  } else {
    const LayerModel& r = *context.reference;
    CalcDispersiveLayerPhaseTerms(l.THICK[j], p * p, r.VP[j], r.VS[j], r.QP[j], r.QS[j], band, terms);
  }
  for (int k = 1; k <= band.NFREQ; ++k) {
    phase.EP[k] = PhaseFactor(terms.P, k);
    phase.ES[k] = terms.liquid ? Complex() : PhaseFactor(terms.S, k);
  }
}

// diag(left) M diag(right), either side optional.
void ScaleByPhases(int32_t nfreq, const LayerPhase* left, const FreqMatrix& M, const LayerPhase* right,
                   FreqMatrix& out) {
  // The left phases scale rows, the outgoing wave, and the right ones columns, the incident wave.
  // A null side counts as 1.
  const Complex one(1.0f, 0.0f);
  for (int k = 1; k <= nfreq; ++k) {
    const Matrix2 m = MatrixAt(M, k);
    const Complex lp = left ? left->EP[k] : one, ls = left ? left->ES[k] : one;
    const Complex rp = right ? right->EP[k] : one, rs = right ? right->ES[k] : one;
    const Matrix2 scaled{Multiply(Multiply(lp, m.e11), rp), Multiply(Multiply(lp, m.e12), rs),
                         Multiply(Multiply(ls, m.e21), rp), Multiply(Multiply(ls, m.e22), rs)};
    out.r11[k] = scaled.e11.real(), out.i11[k] = scaled.e11.imag();
    out.r12[k] = scaled.e12.real(), out.i12[k] = scaled.e12.imag();
    out.r21[k] = scaled.e21.real(), out.i21[k] = scaled.e21.imag();
    out.r22[k] = scaled.e22.real(), out.i22[k] = scaled.e22.imag();
  }
}

// R21 = -(qP/qS) R12 with the vertical slownesses of layer j; the S rows and columns of a
// liquid layer are 0.
void ApplyReciprocity(const LayerArrays& l, int j, float p, int32_t nfreq, FreqMatrix& R) {
  const Medium m = MediumOf(l, j);
  if (m.IsLiquid()) {
    for (int k = 1; k <= nfreq; ++k) R.r12[k] = R.i12[k] = R.r21[k] = R.i21[k] = R.r22[k] = R.i22[k] = 0.0f;
    return;
  }
  // R21 is replaced by what R12 implies, whatever was computed for it. The free-surface matrix
  // obeys the same relation: 4 p qS X / DR times -(qP/qS) is its e21.
  const Complex ratio = -VerticalSlowness(m.alpha, p) / VerticalSlowness(m.beta, p);
  for (int k = 1; k <= nfreq; ++k) {
    const Complex r21 = Multiply(ratio, Complex(R.r12[k], R.i12[k]));
    R.r21[k] = r21.real();
    R.i21[k] = r21.imag();
  }
}

// Keeps the wave types that ISS(1) selects: 1 PP only, 2 SS only, 3 no conversions.
void SelectWaveTypes(int32_t iss1, int32_t nfreq, FreqMatrix& M) {
  for (int k = 1; k <= nfreq; ++k) {
    if (iss1 == 1 || iss1 == 2 || iss1 == 3) M.r12[k] = M.i12[k] = M.r21[k] = M.i21[k] = 0.0f;
    if (iss1 == 1) M.r22[k] = M.i22[k] = 0.0f;
    if (iss1 == 2) M.r11[k] = M.i11[k] = 0.0f;
  }
}

// The walk from the far end of the stack towards iA shared by kernels 1 and 3: R and, when
// asked, T (both referred to the interface that bounds iA on the stack side).
void WalkStack(int iA, int iB, int D, const LayerArrays& l, float p, const KernelContext& context, FreqMatrix& R,
               FreqMatrix* T, bool reciprocal) {
  const int32_t nfreq = context.band.NFREQ;
  const int C = iB + D;
  if (iB == 0) {
    // Above layer 1 there is only the free surface, so its reflection starts the walk and T starts
    // as the identity. This start assumes D = 1, which makes C = 1.
    FillFreqMatrix(nfreq, CalcFreeSurfaceCoefficients(p, Complex(l.VP[1], l.VPI[1]), Complex(l.VS[1], l.VSI[1])), R);
    if (T) SetScaledIdentity(nfreq, *T, 1.0f);
  } else {
    const InterfaceCoefficients start = InterfaceInFrame(l, p, C, iB, D);
    FillFreqMatrix(nfreq, start.RD, R);
    if (T) FillFreqMatrix(nfreq, start.TD, *T);
  }
  LayerPhase phase;
  FreqMatrix X, A, inverse, product, step, TD, TU, RD, RU;
  // D must lead from iB to iA, or the loop would not end, and the callers deal with iA == iB
  // beforehand. For neighbouring layers it makes no pass and the single interface is the result.
  for (int j = C; j != iA; j += D) {
    const InterfaceCoefficients c = InterfaceInFrame(l, p, j + D, j, D);
    FillFreqMatrix(nfreq, c.TD, TD);
    FillFreqMatrix(nfreq, c.TU, TU);
    FillFreqMatrix(nfreq, c.RD, RD);
    FillFreqMatrix(nfreq, c.RU, RU);
    PhaseOf(l, context, j, p, phase);
    if (reciprocal) ApplyReciprocity(l, j, p, nfreq, R);
    // X is the reflection of the part already built, moved to the near side of layer j by a
    // crossing each way. The new values are R = RD + TU X (I - RU X)^-1 TD and T = T E (I - RU
    // X)^-1 TD, where the inverse sums all the reverberations in layer j. R is replaced last,
    // after X has been taken from its old value.
    ScaleByPhases(nfreq, &phase, R, &phase, X);
    MultiplyFreqMatrices(nfreq, RU, X, A);
    InvertIdentityMinus(nfreq, A, inverse);  // (I - RU X)^-1
    if (T) {
      ScaleByPhases(nfreq, nullptr, *T, &phase, product);  // T E
      MultiplyFreqMatrices(nfreq, product, inverse, step);
      MultiplyFreqMatrices(nfreq, step, TD, *T);
    }
    MultiplyFreqMatrices(nfreq, TU, X, product);
    MultiplyFreqMatrices(nfreq, product, inverse, step);
    MultiplyFreqMatrices(nfreq, step, TD, product);
    AddFreqMatrices(nfreq, RD, product, R);
  }
  if (reciprocal) ApplyReciprocity(l, iA, p, nfreq, R);
}

}  // namespace

void CalcLayerStackMatrices1(int iA, int iB, int D, const LayerArrays& l, float p, const KernelContext& context,
                             FreqMatrix& R, int endFlag) {
  const int32_t nfreq = context.band.NFREQ;
  if (iA == iB) {
    SetScaledIdentity(nfreq, R, 0.0f);
    return;
  }
  WalkStack(iA, iB, D, l, p, context, R, nullptr, true);
  // This moves the reference from the stack side of layer iA to its opposite side, one crossing
  // down and one back.
  if (endFlag == 1) {
    LayerPhase phase;
    PhaseOf(l, context, iA, p, phase);
    FreqMatrix far;
    ScaleByPhases(nfreq, &phase, R, &phase, far);
    R = far;
  }
  SelectWaveTypes(context.ISS1, nfreq, R);
}

void CalcLayerStackMatrices3(int iA, int iB, int D, const LayerArrays& l, float p, const KernelContext& context,
                             FreqMatrix& T, FreqMatrix& R, int mode) {
  const int32_t nfreq = context.band.NFREQ;
  LayerPhase phaseA;
  if (mode == 2) PhaseOf(l, context, iA, p, phaseA);
  if (iA == iB) {
    SetScaledIdentity(nfreq, R, 0.0f);
    SetScaledIdentity(nfreq, T, 1.0f);
    if (mode == 2) {
      FreqMatrix identity = T;
      ScaleByPhases(nfreq, nullptr, identity, &phaseA, T);
    }
  } else {
    WalkStack(iA, iB, D, l, p, context, R, &T, false);
    // WalkStack leaves out the crossings of both end layers; mode 2 adds them, iA on the incident
    // side and iB on the outgoing side. When iA == iB there is one layer, so its phase is applied
    // once.
    if (mode == 2) {
      LayerPhase phaseB;
      PhaseOf(l, context, iB, p, phaseB);
      const FreqMatrix inner = T;
      ScaleByPhases(nfreq, &phaseB, inner, &phaseA, T);
    }
  }
  SelectWaveTypes(context.ISS1, nfreq, R);
  SelectWaveTypes(context.ISS1, nfreq, T);
}

void CalcLayerStackMatrices2(int iA, int iB, int D, const LayerArrays& l, float p, const KernelContext& context,
                             FreqMatrix& T, int mode) {
  const int32_t nfreq = context.band.NFREQ;
  const int32_t iss1 = context.ISS1, iss2 = context.ISS2;
  LayerPhase phase;
  int interfaces = 0;
  if (iA == iB) {
    SetScaledIdentity(nfreq, T, 1.0f);
    if (mode == 2) {
      PhaseOf(l, context, iA, p, phase);
      const FreqMatrix identity = T;
      ScaleByPhases(nfreq, nullptr, identity, &phase, T);
    }
  } else {
    FreqMatrix TD, product;
    // Each pass multiplies from the left, T = TD E_a T, so the interface met first stands
    // rightmost. The first interface takes no phase because the crossing of iA is left to the
    // mode.
    for (int a = iA; a != iB; a -= D, ++interfaces) {
      const int b = a - D;
      Matrix2 td = InterfaceInFrame(l, p, a, b, D).TD;
      // Without conversions in transmitting layers every interface loses them; with a selection
      // of wave types only the uppermost interface of the path does, in mode 0.
      const bool uppermost = std::min(a, b) == std::min(iA, iB);
      const bool cutConversions = iss2 == 1 || (iss2 == 0 && iss1 != 0 && mode == 0 && uppermost);
      if (cutConversions) td.e12 = td.e21 = Complex();
      if (a == iA) {
        FillFreqMatrix(nfreq, td, T);
        continue;
      }
      FillFreqMatrix(nfreq, td, TD);
      PhaseOf(l, context, a, p, phase);
      ScaleByPhases(nfreq, &phase, T, nullptr, product);  // E_a T
      MultiplyFreqMatrices(nfreq, TD, product, T);
    }
    if (mode == 1 || mode == 2) {
      const FreqMatrix inner = T;
      LayerPhase phaseA, phaseB;
      // Mode 1 adds only the shallower end layer, which is iA for D = -1 and iB for D = 1. Mode 2
      // adds both and mode 0 neither.
      const bool withA = mode == 2 || D == -1, withB = mode == 2 || D == 1;
      if (withA) PhaseOf(l, context, iA, p, phaseA);
      if (withB) PhaseOf(l, context, iB, p, phaseB);
      ScaleByPhases(nfreq, withB ? &phaseB : nullptr, inner, withA ? &phaseA : nullptr, T);
    }
  }
  const bool equalise =
      iss1 != 0 && (iss2 == 1 || (mode == 0 && interfaces == 1) || (mode == 2 && iA == iB));
  // One diagonal element is copied over the other, so both wave types get the selected
  // transmission: with ISS(1) = 1 and ISS(2) = 1, diagonal values 0.8 and 0.6 become 0.8 and 0.8.
  // ISS(1) = 3 keeps both as they are.
  if (equalise && iss1 != 3) {
    for (int k = 1; k <= nfreq; ++k) {
      if (iss1 == 1) {
        T.r22[k] = T.r11[k], T.i22[k] = T.i11[k];
      } else {
        T.r11[k] = T.r22[k], T.i11[k] = T.i22[k];
      }
    }
  }
}

}  // namespace stratawave
