// Band matrix routines, interface coefficients and layer-stack kernels: reference values,
// reciprocity, an independent solve of the boundary conditions, energy balance and invariance
// under splitting a layer.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "engines/stratawave/InterfaceCoefficients.h"
#include "engines/stratawave/LayerPhaseTerms.h"
#include "engines/stratawave/LayerStackKernels.h"

namespace stratawave {
namespace {

// The expected elements are given by rows: 11, 12, 21, 22. Four are required, since the index is
// not checked; an empty pair of braces stands for zero, and a tolerance of zero asks for exact
// equality.
void ExpectMatrixNear(const Matrix2& m, const std::vector<Complex>& expected, float tolerance, const char* what) {
  const Complex values[] = {m.e11, m.e12, m.e21, m.e22};
  for (int e = 0; e < 4; ++e) {
    EXPECT_NEAR(values[e].real(), expected[e].real(), tolerance) << what << " element " << e;
    EXPECT_NEAR(values[e].imag(), expected[e].imag(), tolerance) << what << " element " << e;
  }
}

TEST(FreqMatrixRoutines, CountBoundsTheFrequenciesWritten) {
  FreqMatrix X, Y;
  // The fill values 7 and 9 mark entries a routine has not written. Frequencies count from 1, so a
  // count of 0 must leave entry 1 as it was.
  X.r11.fill(7.0f);
  Y.r11.fill(9.0f);
  InvertIdentityMinus(0, X, Y);
  EXPECT_EQ(X.r11[1], 7.0f);
  EXPECT_EQ(Y.r11[1], 9.0f);

  SetScaledIdentity(2, X, 0.0f);
  InvertIdentityMinus(2, X, Y);  // I - 0 = I, inverse I
  // The routine also overwrites its input: X went in as the zero matrix and now holds I - 0.
  // Callers that still need the original matrix have to keep a copy.
  EXPECT_EQ(MatrixAt(X, 2).e11, Complex(1.0f, 0.0f));
  EXPECT_EQ(MatrixAt(Y, 1).e22, Complex(1.0f, 0.0f));
  EXPECT_EQ(MatrixAt(Y, 1).e12, Complex());
  EXPECT_EQ(Y.r11[3], 9.0f);  // beyond the count
  EXPECT_EQ(X.r11[3], 7.0f);

  // (I - A)^-1 (I - A) = I at one frequency for a general complex A.
  FreqMatrix A, inverse, product, minus;
  FillFreqMatrix(1, {Complex(0.3f, 0.1f), Complex(-0.2f, 0.4f), Complex(0.5f, -0.3f), Complex(0.1f, 0.2f)}, A);
  InvertIdentityMinus(1, A, inverse);
  // After the inversion A holds I - A, so this product has to be the identity, and the checks
  // below also work with I - A.
  MultiplyFreqMatrices(1, inverse, A, product);
  ExpectMatrixNear(MatrixAt(product, 1), {{1, 0}, {0, 0}, {0, 0}, {1, 0}}, 1e-6f, "inverse");

  FreqVector v, w, sum;
  v.r1[1] = 1.0f;
  v.i2[1] = 2.0f;
  MultiplyFreqMatrixVector(1, A, v, w);  // first column of I - A plus 2i times the second
  // Element 11 of I - A has the real part 1 - 0.3 = 0.7. Element 12 is 0.2 - 0.4i, and times 2i
  // its real part is 0.8. Adding v then gives 1 + 1.5 = 2.5.
  EXPECT_NEAR(w.r1[1], 0.7f + 0.8f, 1e-6f);
  AddFreqVectors(1, v, w, sum);
  EXPECT_NEAR(sum.r1[1], 2.5f, 1e-6f);
  AddFreqMatrices(1, A, A, minus);
  EXPECT_NEAR(minus.r11[1], 1.4f, 1e-6f);
}

TEST(InterfaceCoefficients, ReferenceValues) {
  // The imaginary parts of the velocities carry the attenuation. The slowness 0.11 is below 1/6,
  // the smallest critical value of the two media, so no wave is evanescent here.
  const Medium upper{2.6f, {6.0f, 0.03f}, {3.4f, 0.034f}}, lower{2.1f, {4.0f, 0.02f}, {2.3f, 0.023f}};
  const InterfaceCoefficients solid = CalcInterfaceCoefficients(0.11f, upper, lower);
  const float tolerance = 2e-5f;
  ExpectMatrixNear(solid.TD, {{0.77993f, -0.00136f}, {0.22847f, 0.00288f}, {-0.12230f, -0.00201f}, {0.85142f, -0.00082f}}, tolerance, "TD");
  ExpectMatrixNear(solid.TU, {{1.12945f, 0.00104f}, {0.33183f, 0.00485f}, {-0.15187f, -0.00274f}, {1.06046f, -0.00002f}}, tolerance, "TU");
  ExpectMatrixNear(solid.RD, {{-0.15006f, 0.00354f}, {-0.34938f, -0.00116f}, {0.16038f, 0.00098f}, {-0.07996f, 0.00437f}}, tolerance, "RD");
  ExpectMatrixNear(solid.RU, {{0.23400f, -0.00170f}, {-0.23577f, -0.00130f}, {0.12583f, 0.00126f}, {0.16390f, -0.00253f}}, tolerance, "RU");

  // A zero S velocity marks a liquid. Columns stand for the incident wave and rows for the
  // outgoing one, so a liquid on top empties the SV column of TD and the SV row of TU and leaves
  // only element 11 of RD.
  const Medium water{1.0f, {1.5f, 0.003f}, {}};
  const InterfaceCoefficients liquid = CalcInterfaceCoefficients(0.11f, water, lower);
  ExpectMatrixNear(liquid.TD, {{0.79030f, -0.00068f}, {}, {0.23678f, 0.00376f}, {}}, tolerance, "liquid TD");
  ExpectMatrixNear(liquid.TU, {{0.56663f, -0.00284f}, {-0.31812f, -0.00231f}, {}, {}}, tolerance, "liquid TU");
  ExpectMatrixNear(liquid.RD, {{0.69056f, 0.00064f}, {}, {}, {}}, tolerance, "liquid RD");
  ExpectMatrixNear(liquid.RU, {{-0.44718f, 0.00549f}, {0.81246f, 0.00687f}, {-0.43362f, -0.00561f}, {-0.75661f, 0.00613f}}, tolerance, "liquid RU");
  // The solid on top: the mirror image, converted elements negated, upper and lower exchanged.
  const InterfaceCoefficients mirrored = CalcInterfaceCoefficients(0.11f, lower, water);
  // Compare with the RU values of the liquid over the solid: the diagonal is equal and the two
  // conversions change sign, because turning the picture over reverses the sense of SV against P.
  ExpectMatrixNear(mirrored.RD, {{-0.44718f, 0.00549f}, {-0.81246f, -0.00687f}, {0.43362f, 0.00561f}, {-0.75661f, 0.00613f}}, tolerance, "solid over liquid RD");
  ExpectMatrixNear(mirrored.TD, {{0.56663f, -0.00284f}, {0.31812f, 0.00231f}, {}, {}}, tolerance, "solid over liquid TD");

  const Complex alpha(2.0f, 0.02f), beta(1.0f, 0.02f);
  ExpectMatrixNear(CalcFreeSurfaceCoefficients(0.2f, alpha, beta), {{-0.84364f, 0.00782f}, {0.78539f, 0.01445f}, {-0.36731f, -0.01004f}, {-0.84364f, 0.00782f}}, tolerance, "free surface");
  // Layers count from 1, so element 0 is only a filler and the surface layer is element 1.
  const float VP[] = {0, 2.0f}, VPI[] = {0, 0.02f}, VS[] = {0, 1.0f}, VSI[] = {0, 0.02f};
  FreqMatrix receiver;
  // The matrix does not depend on frequency; looking at the third entry shows that the whole count
  // is filled.
  CalcFreeSurfaceReceiverMatrix(3, VP, VPI, VS, VSI, 0.2f, receiver);
  ExpectMatrixNear(MatrixAt(receiver, 3), {{0.39122f, 0.00390f}, {1.96257f, -0.04239f}, {0.91819f, -0.01163f}, {-0.39122f, -0.00390f}}, tolerance, "receiver");
  // A liquid surface reflects P with exactly -1 and has no other element, hence the zero
  // tolerance.
  ExpectMatrixNear(CalcFreeSurfaceCoefficients(0.2f, alpha, Complex()), {{-1, 0}, {}, {}, {}}, 0.0f, "liquid surface");
}

TEST(InterfaceCoefficients, VerticalSlownessDecaysBeyondTheCriticalSlowness) {
  // The critical slowness for a velocity of 2 is 0.5, where 1/4 - p^2 is exactly zero. At 0.6 the
  // root is that of -0.11, and the negative imaginary branch is the one that makes exp(-i omega q
  // d) decay with distance.
  EXPECT_EQ(VerticalSlowness(Complex(2.0f, 0.0f), 0.5f), Complex());
  const Complex evanescent = VerticalSlowness(Complex(2.0f, 0.0f), 0.6f);
  EXPECT_EQ(evanescent.real(), 0.0f);
  EXPECT_LT(evanescent.imag(), 0.0f);
  const Complex damped = VerticalSlowness(Complex(2.0f, 0.02f), 0.6f);
  EXPECT_GE(damped.real(), 0.0f);
  EXPECT_LT(damped.imag(), 0.0f);
}

TEST(LayerPhaseTerms, PhaseFactorIsTheOneWayPropagatorAndDispersionReproducesAFixedVelocity) {
  BandArray omega{};
  omega[1] = 2.0f * PI * 10.0f;
  omega[2] = 2.0f * PI * 40.0f;
  const float d = 0.3f, p = 0.2f, sigma = -0.5f;
  const Complex alpha(2.0f, 0.02f), beta(1.0f, 0.0f);
  LayerPhaseTerms fixed;
  // The velocities are fixed here, so the same vertical slownesses serve both frequencies, unlike
  // in the dispersive call further down.
  CalcLayerPhaseTerms(d, sigma, VerticalSlowness(alpha, p), VerticalSlowness(beta, p), false, omega.data(), 2, fixed);
  for (int k = 1; k <= 2; ++k) {
    const std::complex<double> q(VerticalSlowness(alpha, p).real(), VerticalSlowness(alpha, p).imag());
    // The expected one-way factor is exp(-i (omega + i sigma) q d), calculated in double
    // precision. The complex frequency includes the damping sigma, which a comparison with omega
    // alone would miss.
    const std::complex<double> expected = std::exp(std::complex<double>(0, -1) * std::complex<double>(omega[k], sigma) * q * double(d));
    const Complex factor = PhaseFactor(fixed.P, k);
    EXPECT_NEAR(factor.real(), expected.real(), 1e-5) << k;
    EXPECT_NEAR(factor.imag(), expected.imag(), 1e-5) << k;
  }

  // VP 2 and QP 50 with DISP1 = 0, DISP2 = 0.5 give alpha = 2 + 0.02i at every frequency; QS = 0
  // keeps the real S velocity.
  BandArray disp1{}, disp2{};
  // The imaginary part of alpha is VP * DISP2 / QP = 2 * 0.5 / 50 = 0.02, the value used in the
  // fixed call above.
  disp2.fill(0.5f);
  BandContext band;
  band.NFREQ = 2;
  // The band context takes pointers to the local arrays, so these have to live as long as it is
  // used.
  band.OMEGA = omega.data();
  band.SIGMA = sigma;
  band.WREF = 1.0f;
  band.DISP1 = disp1.data();
  band.DISP2 = disp2.data();
  LayerPhaseTerms dispersive;
  // This routine takes the square of the slowness, whereas VerticalSlowness takes the slowness
  // itself.
  CalcDispersiveLayerPhaseTerms(d, p * p, 2.0f, 1.0f, 50.0f, 0.0f, band, dispersive);
  for (int k = 1; k <= 2; ++k) {
    for (const auto& [a, b] : {std::pair{PhaseFactor(fixed.P, k), PhaseFactor(dispersive.P, k)},
                               std::pair{PhaseFactor(fixed.S, k), PhaseFactor(dispersive.S, k)}}) {
      EXPECT_NEAR(a.real(), b.real(), 1e-5f) << k;  // phases of about 20 rad in single precision
      EXPECT_NEAR(a.imag(), b.imag(), 1e-5f) << k;
    }
  }
  LayerPhaseTerms liquid;
  // With an S velocity of zero the layer has to be flagged as liquid.
  CalcDispersiveLayerPhaseTerms(d, p * p, 1.5f, 0.0f, 0.0f, 0.0f, band, liquid);
  EXPECT_TRUE(liquid.liquid);
}

// ---- An independent solve of the boundary conditions of a welded solid-solid interface ----

using C = std::complex<double>;

// u_x, u_z, sigma_zz, sigma_xz of a unit potential (common factors of omega removed) of a P
// (type 0) or SV (type 1) wave travelling down (s = +1) or up (s = -1).
std::array<C, 4> WaveVector(const Medium& m, double p, int type, int s) {
  const C alpha(m.alpha.real(), m.alpha.imag()), beta(m.beta.real(), m.beta.imag());
  const auto slowness = [p](C v) {
    // The square root may come out on either branch. Turning it to a nonpositive imaginary part
    // matches VerticalSlowness; with the other branch an evanescent wave would grow away from the
    // interface.
    C q = std::sqrt(1.0 / (v * v) - p * p);
    if (q.imag() > 0) q = -q;
    return q;
  };
  const C qP = slowness(alpha), qS = slowness(beta), mu = double(m.rho) * beta * beta;
  // The normal stress of a P wave, rho - 2 mu p^2, equals mu X with this X, and the shear stress
  // of an SV wave needs the same factor.
  const C X = 1.0 / (beta * beta) - 2.0 * p * p;
  // Reversing the direction changes the sign of u_z and sigma_xz for P, and of u_x and sigma_zz
  // for SV. That is what makes the up and down columns of the system differ.
  if (type == 0) return {C(p), double(s) * qP, mu * X, 2.0 * mu * double(s) * p * qP};
  return {-double(s) * qS, C(p), 2.0 * mu * double(s) * p * qS, -mu * X};
}

// Gaussian elimination with partial pivoting of a 4 x 4 system.
std::array<C, 4> Solve(std::array<std::array<C, 4>, 4> a, std::array<C, 4> b) {
  // The matrix and the right side are passed by value, so the elimination works on copies and
  // leaves the caller's system intact. The matrix must be regular, as the pivot is used as a
  // divisor without a test.
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int row = col + 1; row < 4; ++row) {
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
    }
    std::swap(a[col], a[pivot]);
    // The right side has to follow the row exchange, or the equations would no longer belong
    // together.
    std::swap(b[col], b[pivot]);
    for (int row = col + 1; row < 4; ++row) {
      const C f = a[row][col] / a[col][col];
      for (int k = col; k < 4; ++k) a[row][k] -= f * a[col][k];
      b[row] -= f * b[col];
    }
  }
  std::array<C, 4> x;
  // Back substitution runs from the last unknown upwards, because row 3 is the first with a single
  // unknown left.
  for (int row = 3; row >= 0; --row) {
    C sum = b[row];
    for (int k = row + 1; k < 4; ++k) sum -= a[row][k] * x[k];
    x[row] = sum / a[row][row];
  }
  return x;
}

// Reflected (in the medium of incidence) and transmitted P and SV amplitudes of a unit incident
// wave of `type`, downgoing in `upper` or upgoing in `lower`.
std::array<C, 4> ScatteredWaves(const Medium& upper, const Medium& lower, double p, int type, bool downgoing) {
  // Unknowns: P and SV leaving into the upper medium (up), P and SV leaving into the lower (down).
  std::array<std::array<C, 4>, 4> a;
  // The column order fixes the meaning of the result: elements 0 and 1 are P and SV in the upper
  // medium, 2 and 3 are P and SV in the lower one.
  const std::array<C, 4> columns[] = {WaveVector(upper, p, 0, -1), WaveVector(upper, p, 1, -1),
                                      WaveVector(lower, p, 0, +1), WaveVector(lower, p, 1, +1)};
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) a[row][col] = col < 2 ? columns[col][row] : -columns[col][row];
  }
  const std::array<C, 4> incident = downgoing ? WaveVector(upper, p, type, +1) : WaveVector(lower, p, type, -1);
  std::array<C, 4> b;
  // Displacement and stress must agree on both sides. For a downgoing wave, incident + upper =
  // lower gives upper - lower = -incident; for an upgoing one, upper = incident + lower gives
  // +incident.
  for (int row = 0; row < 4; ++row) b[row] = downgoing ? -incident[row] : incident[row];
  return Solve(a, b);
}

Medium RandomSolid(std::mt19937& random, bool lossless) {
  // The ratio of S to P velocity stays below 0.707, which keeps the first Lame constant positive.
  // The last range is the imaginary part relative to the velocity, 0.2 to 2 percent.
  std::uniform_real_distribution<float> alpha(1.5f, 7.0f), ratio(0.45f, 0.65f), rho(1.5f, 3.2f), q(0.002f, 0.02f);
  Medium m;
  m.rho = rho(random);
  const float a = alpha(random), b = a * ratio(random);
  m.alpha = Complex(a, lossless ? 0.0f : a * q(random));
  m.beta = Complex(b, lossless ? 0.0f : b * q(random));
  return m;
}

TEST(InterfaceCoefficients, ClosedFormsMatchASolveOfTheBoundaryConditions) {
  // A fixed seed repeats the same sequence of media in each run with the same library, so a trial
  // number in a failure message can be looked up again.
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> slowness(0.0f, 0.6f);
  for (int trial = 0; trial < 40; ++trial) {
    // Lossy media keep the vertical slownesses away from zero, while slownesses up to 0.6 still
    // reach beyond the critical values of the faster media.
    const Medium upper = RandomSolid(random, false), lower = RandomSolid(random, false);
    const float p = slowness(random);
    const InterfaceCoefficients c = CalcInterfaceCoefficients(p, upper, lower);
    for (int type = 0; type < 2; ++type) {
      const std::array<C, 4> down = ScatteredWaves(upper, lower, p, type, true);
      const std::array<C, 4> up = ScatteredWaves(upper, lower, p, type, false);
      // The incident type picks the column, and the two rows are the outgoing P and SV waves.
      const Complex rd[] = {type == 0 ? c.RD.e11 : c.RD.e12, type == 0 ? c.RD.e21 : c.RD.e22};
      const Complex td[] = {type == 0 ? c.TD.e11 : c.TD.e12, type == 0 ? c.TD.e21 : c.TD.e22};
      const Complex tu[] = {type == 0 ? c.TU.e11 : c.TU.e12, type == 0 ? c.TU.e21 : c.TU.e22};
      const Complex ru[] = {type == 0 ? c.RU.e11 : c.RU.e12, type == 0 ? c.RU.e21 : c.RU.e22};
      for (int wave = 0; wave < 2; ++wave) {
        const double scale = 1e-4 * (1.0 + std::abs(down[wave]) + std::abs(up[wave + 2]));
        EXPECT_NEAR(std::abs(C(rd[wave].real(), rd[wave].imag()) - down[wave]), 0.0, scale) << trial << " RD";
        // For a downgoing wave the lower pair of the solution is transmitted and the upper pair
        // reflected; for an upgoing wave the roles are exchanged, so TU uses the upper pair and RU
        // the lower one.
        EXPECT_NEAR(std::abs(C(td[wave].real(), td[wave].imag()) - down[wave + 2]), 0.0, scale) << trial << " TD";
        EXPECT_NEAR(std::abs(C(tu[wave].real(), tu[wave].imag()) - up[wave]), 0.0, scale) << trial << " TU";
        EXPECT_NEAR(std::abs(C(ru[wave].real(), ru[wave].imag()) - up[wave + 2]), 0.0, scale) << trial << " RU";
      }
    }
  }
}

TEST(InterfaceCoefficients, EnergyFluxBalancesForLosslessMediaBelowTheCriticalSlowness) {
  std::mt19937 random(777);
  for (int trial = 0; trial < 40; ++trial) {
    const Medium upper = RandomSolid(random, true), lower = RandomSolid(random, true);
    // P is faster than S in both media, so the larger P velocity sets the smallest critical
    // slowness. Staying 5 percent below it keeps the four vertical slownesses real, and each
    // outgoing wave then carries energy away.
    const float pmax = 1.0f / std::max(upper.alpha.real(), lower.alpha.real());
    const float p = std::uniform_real_distribution<float>(0.0f, 0.95f * pmax)(random);
    const InterfaceCoefficients c = CalcInterfaceCoefficients(p, upper, lower);
    const auto flux = [p](const Medium& m, int type, Complex amplitude) {
      const Complex q = VerticalSlowness(type == 0 ? m.alpha : m.beta, p);
      // For potential amplitudes the vertical energy flux is proportional to rho * q * |A|^2. The
      // common factors are dropped, as only the ratio of outgoing to incoming flux is tested.
      return m.rho * q.real() * std::norm(amplitude);
    };
    const auto balance = [&](const Medium& from, int type, Complex r1, Complex r2, const Medium& to, Complex t1,
                             Complex t2) {
      const float in = flux(from, type, Complex(1.0f, 0.0f));
      const float out = flux(from, 0, r1) + flux(from, 1, r2) + flux(to, 0, t1) + flux(to, 1, t2);
      EXPECT_NEAR(out / in, 1.0f, 1e-5f) << "trial " << trial << " type " << type;
    };
    balance(upper, 0, c.RD.e11, c.RD.e21, lower, c.TD.e11, c.TD.e21);
    balance(upper, 1, c.RD.e12, c.RD.e22, lower, c.TD.e12, c.TD.e22);
    // For a wave from below, the reflected pair stays in the lower medium and the transmitted pair
    // goes into the upper one, so the two media change places.
    balance(lower, 0, c.RU.e11, c.RU.e21, upper, c.TU.e11, c.TU.e21);
    balance(lower, 1, c.RU.e12, c.RU.e22, upper, c.TU.e12, c.TU.e22);
  }
}

// ---- Layer-stack kernels ----

// A layer model of up to eight layers with the band of one or a few frequencies.
struct Stack {
  // Ten elements leave index 0 unused, so layer j sits at index j as the kernels expect.
  std::array<float, 10> VP{}, VPI{}, VS{}, VSI{}, RHO{}, THICK{};
  BandArray omega{};
  KernelContext context;

  Stack() {
    context.band.OMEGA = omega.data();
    context.band.SIGMA = -0.5f;
  }
  void Add(int j, float vp, float vpi, float vs, float vsi, float rho, float thick) {
    VP[j] = vp, VPI[j] = vpi, VS[j] = vs, VSI[j] = vsi, RHO[j] = rho, THICK[j] = thick;
  }
  // The kernels get pointers into this object, so the Stack has to outlive the arrays handed out,
  // and a later Add shows through them.
  LayerArrays Arrays() const { return {VP.data(), VPI.data(), VS.data(), VSI.data(), RHO.data(), THICK.data()}; }
};

// The three-layer model of the reference values at 10 Hz, and two more frequencies.
Stack ThreeLayerStack() {
  Stack s;
  s.Add(1, 2.0f, 0.02f, 1.0f, 0.02f, 2.0f, 0.3f);
  s.Add(2, 3.0f, 0.015f, 1.7f, 0.017f, 2.2f, 0.5f);
  s.Add(3, 4.0f, 0.01f, 2.3f, 0.0115f, 2.4f, 9999.999f);
  // 10 Hz comes first because the reference values are compared at entry 1; the frequencies need
  // not be in ascending order.
  s.omega[1] = 2.0f * PI * 10.0f;
  s.omega[2] = 2.0f * PI * 3.0f;
  s.omega[3] = 2.0f * PI * 25.0f;
  s.context.band.NFREQ = 3;
  return s;
}

TEST(LayerStackKernels, ReferenceValuesOfTheThreeLayerModel) {
  const Stack s = ThreeLayerStack();
  const LayerArrays l = s.Arrays();
  const float tolerance = 2e-5f;
  FreqMatrix R, T;
  // The first layer number is the side from which the waves come and the second is the far end of
  // the stack. The direction is -1 when the stack lies below and +1 when it lies above.
  CalcLayerStackMatrices1(1, 3, -1, l, 0.2f, s.context, R, 1);
  ExpectMatrixNear(MatrixAt(R, 1), {{-0.04037f, 0.11537f}, {-0.09314f, -0.12697f}, {0.04304f, 0.05978f}, {0.05759f, 0.04610f}}, tolerance, "kernel 1 below");
  // A far end of 0 takes the free surface into the stack, here seen from layer 3 upwards.
  CalcLayerStackMatrices1(3, 0, 1, l, 0.2f, s.context, R, 0);
  ExpectMatrixNear(MatrixAt(R, 1), {{0.41648f, 0.11978f}, {0.11074f, -0.15400f}, {-0.04299f, 0.05987f}, {0.22074f, 0.06257f}}, tolerance, "kernel 1 above");
  CalcLayerStackMatrices2(1, 3, -1, l, 0.2f, s.context, T, 0);
  ExpectMatrixNear(MatrixAt(T, 1), {{-0.64479f, -1.15780f}, {0.17176f, 0.02211f}, {-0.06945f, 0.00290f}, {0.12488f, 0.99556f}}, tolerance, "kernel 2");
  CalcLayerStackMatrices3(1, 3, -1, l, 0.2f, s.context, T, R, 0);
  ExpectMatrixNear(MatrixAt(T, 1), {{-0.64300f, -1.15148f}, {0.19093f, 0.03212f}, {-0.05342f, 0.01208f}, {0.11228f, 0.98406f}}, tolerance, "kernel 3 T");
  ExpectMatrixNear(MatrixAt(R, 1), {{0.16295f, 0.05586f}, {0.30880f, -0.07626f}, {-0.14476f, 0.03438f}, {0.21232f, -0.02298f}}, tolerance, "kernel 3 R");
}

TEST(LayerStackKernels, ReflectivityKeepsReciprocityInTheObservationLayer) {
  const Stack s = ThreeLayerStack();
  const LayerArrays l = s.Arrays();
  struct Call {
    int iA, iB, D, kernel, flag;
  };
  const Call calls[] = {{1, 3, -1, 1, 1}, {1, 3, -1, 1, 0}, {3, 0, 1, 1, 0}, {2, 0, 1, 1, 1}, {2, 3, -1, 1, 0},
                        {1, 3, -1, 3, 0}, {3, 1, 1, 3, 2}, {2, 0, 1, 3, 0}, {1, 2, -1, 3, 2}};
  // The slownesses pass one critical value after another: at 0.31 P is evanescent in layer 3, and
  // at 0.45 P is also evanescent in layer 2 and S in layer 3. The relation has to hold in each of
  // these regimes.
  for (float p : {0.05f, 0.2f, 0.31f, 0.45f}) {
    for (const Call& c : calls) {
      FreqMatrix R, T;
      if (c.kernel == 1) {
        CalcLayerStackMatrices1(c.iA, c.iB, c.D, l, p, s.context, R, c.flag);
      } else {
        CalcLayerStackMatrices3(c.iA, c.iB, c.D, l, p, s.context, T, R, c.flag);
      }
      // Reciprocity ties the two conversions together through the vertical slownesses of layer iA
      // alone: element 21 = -(qP / qS) * element 12. The layers further away and the frequency do
      // not enter the ratio.
      const Complex ratio = VerticalSlowness({s.VP[c.iA], s.VPI[c.iA]}, p) / VerticalSlowness({s.VS[c.iA], s.VSI[c.iA]}, p);
      for (int k = 1; k <= 3; ++k) {
        const Matrix2 m = MatrixAt(R, k);
        const Complex expected = -ratio * m.e12;
        // The tolerance grows with the element, so large conversions are compared relatively and
        // small ones absolutely.
        const float scale = 1e-5f * (1.0f + std::abs(m.e21));
        EXPECT_NEAR(m.e21.real(), expected.real(), scale) << "p " << p << " call " << c.iA << c.iB << c.kernel;
        EXPECT_NEAR(m.e21.imag(), expected.imag(), scale) << "p " << p << " call " << c.iA << c.iB << c.kernel;
      }
    }
  }
}

TEST(LayerStackKernels, SplittingALayerIntoTwoIdenticalOnesChangesNothing) {
  const Stack whole = ThreeLayerStack();
  Stack split = whole;
  // The 0.5 thickness of layer 2 is divided into 0.2 and 0.3 and the last layer moves to number 4.
  // An interface between equal media reflects nothing, and the two phase factors multiply to that
  // of the whole layer.
  split.Add(2, 3.0f, 0.015f, 1.7f, 0.017f, 2.2f, 0.2f);
  split.Add(3, 3.0f, 0.015f, 1.7f, 0.017f, 2.2f, 0.3f);
  split.Add(4, 4.0f, 0.01f, 2.3f, 0.0115f, 2.4f, 9999.999f);
  const auto expectSame = [](const FreqMatrix& a, const FreqMatrix& b, const char* what) {
    for (int k = 1; k <= 3; ++k) {
      const Matrix2 x = MatrixAt(a, k), y = MatrixAt(b, k);
      ExpectMatrixNear(x, {y.e11, y.e12, y.e21, y.e22}, 1e-5f, what);
    }
  };
  for (float p : {0.1f, 0.2f, 0.4f}) {
    FreqMatrix R1, R2, T1, T2;
    CalcLayerStackMatrices1(1, 3, -1, whole.Arrays(), p, whole.context, R1, 1);
    // The far end is now layer 4. Stopping at 3 would end the stack inside the old layer 2 and
    // leave out the lowest interface.
    CalcLayerStackMatrices1(1, 4, -1, split.Arrays(), p, split.context, R2, 1);
    expectSame(R1, R2, "kernel 1 from above");
    CalcLayerStackMatrices1(3, 0, 1, whole.Arrays(), p, whole.context, R1, 0);
    CalcLayerStackMatrices1(4, 0, 1, split.Arrays(), p, split.context, R2, 0);
    expectSame(R1, R2, "kernel 1 from below");
    CalcLayerStackMatrices3(1, 3, -1, whole.Arrays(), p, whole.context, T1, R1, 0);
    CalcLayerStackMatrices3(1, 4, -1, split.Arrays(), p, split.context, T2, R2, 0);
    expectSame(R1, R2, "kernel 3 R");
    expectSame(T1, T2, "kernel 3 T");
    CalcLayerStackMatrices2(1, 3, -1, whole.Arrays(), p, whole.context, T1, 0);
    CalcLayerStackMatrices2(1, 4, -1, split.Arrays(), p, split.context, T2, 0);
    expectSame(T1, T2, "kernel 2");
  }
}

TEST(LayerStackKernels, DegenerateStacksAndSwitches) {
  Stack s = ThreeLayerStack();
  const LayerArrays l = s.Arrays();
  const float p = 0.2f;
  FreqMatrix R, T;
  // With both ends in the same layer there is no interface, so nothing is reflected, and for
  // kernel 3 the transmission is exactly the identity.
  CalcLayerStackMatrices1(2, 2, -1, l, p, s.context, R, 1);
  ExpectMatrixNear(MatrixAt(R, 2), {{}, {}, {}, {}}, 0.0f, "iA = iB");
  CalcLayerStackMatrices3(2, 2, -1, l, p, s.context, T, R, 0);
  ExpectMatrixNear(MatrixAt(T, 2), {{1, 0}, {}, {}, {1, 0}}, 0.0f, "kernel 3 iA = iB");

  // Free surface only: R is the free-surface matrix, T the identity.
  const Matrix2 surface = CalcFreeSurfaceCoefficients(p, {2.0f, 0.02f}, {1.0f, 0.02f});
  // From layer 1 up to 0 the stack consists of the surface alone, with no crossing of an
  // interface; that is why T must be exactly the identity while R is compared with a tolerance.
  CalcLayerStackMatrices3(1, 0, 1, l, p, s.context, T, R, 0);
  ExpectMatrixNear(MatrixAt(R, 3), {surface.e11, surface.e12, surface.e21, surface.e22}, 1e-6f, "surface");
  ExpectMatrixNear(MatrixAt(T, 3), {{1, 0}, {}, {}, {1, 0}}, 0.0f, "surface T");

  // One interface seen from below: the mirrored coefficients of upper medium 2, lower medium 1.
  const Medium m1{2.0f, {2.0f, 0.02f}, {1.0f, 0.02f}}, m2{2.2f, {3.0f, 0.015f}, {1.7f, 0.017f}};
  // CalcInterfaceCoefficients assumes incidence from its upper medium. Medium 2 is therefore
  // passed as the upper one, and Mirrored turns the result back into the sense of the stack.
  const Matrix2 rd = Mirrored(CalcInterfaceCoefficients(p, m2, m1).RD);
  CalcLayerStackMatrices1(2, 1, 1, l, p, s.context, R, 0);
  ExpectMatrixNear(MatrixAt(R, 1), {rd.e11, rd.e12, rd.e21, rd.e22}, 1e-6f, "one interface");

  // PP and SS only: kernel 2 over one interface is diag(TPP, TSS).
  const Matrix2 td = CalcInterfaceCoefficients(p, m1, m2).TD;
  // With this switch the conversions are dropped. A single interface suffices for the check, since
  // the expected value is then just the diagonal of its TD matrix.
  s.context.ISS1 = 3;
  CalcLayerStackMatrices2(1, 2, -1, s.Arrays(), p, s.context, T, 0);
  ExpectMatrixNear(MatrixAt(T, 1), {td.e11, {}, {}, td.e22}, 1e-6f, "PP and SS");
  // No conversion in transmitting layers: a diagonal T, kernel 1 unchanged.
  s.context.ISS1 = 0;
  // The first switch has been cleared again, so what changes here is due to the second one alone.
  s.context.ISS2 = 1;
  CalcLayerStackMatrices2(1, 3, -1, s.Arrays(), p, s.context, T, 1);
  EXPECT_EQ(MatrixAt(T, 1).e12, Complex());
  EXPECT_EQ(MatrixAt(T, 1).e21, Complex());
  CalcLayerStackMatrices1(1, 3, -1, s.Arrays(), p, s.context, R, 1);
  // The reference values of the full calculation must come out unchanged, conversions included.
  ExpectMatrixNear(MatrixAt(R, 1), {{-0.04037f, 0.11537f}, {-0.09314f, -0.12697f}, {0.04304f, 0.05978f}, {0.05759f, 0.04610f}}, 2e-5f, "kernel 1 ignores ISS(2)");
  // Only PP reflections: kernel 1 keeps element 11.
  s.context.ISS2 = 0;
  s.context.ISS1 = 1;
  CalcLayerStackMatrices1(1, 3, -1, s.Arrays(), p, s.context, R, 1);
  // Element 11 keeps the value it has in the full calculation, so the switch removes the other
  // elements without changing the PP reflection itself.
  ExpectMatrixNear(MatrixAt(R, 1), {{-0.04037f, 0.11537f}, {}, {}, {}}, 2e-5f, "PP only");
}

}  // namespace
}  // namespace stratawave
