/*
 * Computes the 2x2 P-SV matrices of a single boundary from the slowness p and the constants of the
 * media that meet there. CalcInterfaceCoefficients picks a solver by which side is liquid: the
 * solid-solid one works on whole displacement and traction matrices, the others on closed forms or
 * a small linear system. The vertical slownesses come from VerticalSlowness, whose choice of root
 * therefore fixes the decay of the waves in all of them. In the coefficients, columns stand for
 * the incident wave type and rows for the outgoing one, P first.
 */
#include "engines/stratawave/InterfaceCoefficients.h"

namespace stratawave {

namespace {

Complex Square(Complex z) { return z * z; }

Matrix2 operator*(const Matrix2& a, const Matrix2& b) {
  return {a.e11 * b.e11 + a.e12 * b.e21, a.e11 * b.e12 + a.e12 * b.e22, a.e21 * b.e11 + a.e22 * b.e21,
          a.e21 * b.e12 + a.e22 * b.e22};
}
Matrix2 operator+(const Matrix2& a, const Matrix2& b) { return {a.e11 + b.e11, a.e12 + b.e12, a.e21 + b.e21, a.e22 + b.e22}; }
Matrix2 operator-(const Matrix2& a, const Matrix2& b) { return {a.e11 - b.e11, a.e12 - b.e12, a.e21 - b.e21, a.e22 - b.e22}; }
Matrix2 Inverse(const Matrix2& a) {
  const Complex det = a.e11 * a.e22 - a.e12 * a.e21;
  return {a.e22 / det, -a.e12 / det, -a.e21 / det, a.e11 / det};
}

// The displacements (rows u_x, u_z) and tractions (rows sigma_xz, sigma_zz) of unit downgoing
// and upgoing P and SV potentials in one medium, the common factors of omega removed.
struct WaveMatrices {
  Matrix2 MD, MU, ND, NU;
};

// Each upgoing matrix is the downgoing one with qP and qS negated, so a change to one needs its
// counterpart in the other. beta must not be 0, since X divides by its square.
WaveMatrices SolidWaves(float p, const Medium& m) {
  const Complex qP = VerticalSlowness(m.alpha, p), qS = VerticalSlowness(m.beta, p);
  const Complex mu = m.rho * Square(m.beta);
  const Complex X = 1.0f / Square(m.beta) - 2.0f * p * p;
  const Complex muX = mu * X;
  return {{p, -qS, qP, p},
          {p, qS, -qP, p},
          {2.0f * mu * p * qP, -muX, muX, 2.0f * mu * p * qS},
          {-2.0f * mu * p * qP, -muX, muX, -2.0f * mu * p * qS}};
}

InterfaceCoefficients SolidSolid(float p, const Medium& upper, const Medium& lower) {
  const WaveMatrices w1 = SolidWaves(p, upper), w2 = SolidWaves(p, lower);
  const Matrix2 upInverse = Inverse(w1.MU);
  const Matrix2 impedance = w1.NU * upInverse;
  const Matrix2 K = Inverse(impedance * w2.MD - w2.ND);
  InterfaceCoefficients c;
  c.TD = K * (impedance * w1.MD - w1.ND);
  c.RD = upInverse * (w2.MD * c.TD - w1.MD);
  c.RU = K * (w2.NU - impedance * w2.MU);
  c.TU = upInverse * (w2.MD * c.RU + w2.MU);
  return c;
}

// A liquid above a solid: u_z and sigma_zz continuous, sigma_xz = 0 in the solid.
InterfaceCoefficients LiquidSolid(float p, const Medium& liquid, const Medium& solid) {
  const Complex qP1 = VerticalSlowness(liquid.alpha, p);
  const Complex qP2 = VerticalSlowness(solid.alpha, p), qS2 = VerticalSlowness(solid.beta, p);
  const float rho1 = liquid.rho;
  const Complex beta2 = Square(solid.beta);
  const Complex mu2 = solid.rho * beta2;
  const Complex X2 = 1.0f / beta2 - 2.0f * p * p;
  const Complex DR2 = Square(X2) + 4.0f * p * p * qP2 * qS2;
  InterfaceCoefficients c;

  // Downgoing P in the liquid.
  const Complex den = rho1 * qP2 + mu2 * beta2 * DR2 * qP1;
  const Complex tau = 2.0f * rho1 * qP1 * beta2 / den;
  c.TD.e11 = X2 * tau;
  c.TD.e21 = 2.0f * p * qP2 * tau;
  c.RD.e11 = (mu2 * beta2 * DR2 * qP1 - rho1 * qP2) / den;

  // Upgoing P or SV in the solid: the reflected P and SV in the solid from sigma_xz = 0 and the
  // continuity of u_z and sigma_zz with the liquid wave eliminated, then the liquid wave.
  const Complex a11 = rho1 * qP2 + qP1 * mu2 * X2, a12 = p * (rho1 + 2.0f * qP1 * mu2 * qS2);
  const Complex a21 = 2.0f * mu2 * p * qP2, a22 = -mu2 * X2;
  const Complex det = a11 * a22 - a12 * a21;
  const auto incident = [&](Complex uz, Complex szz, Complex sxz, Complex& reflectedP, Complex& reflectedS,
                            Complex& transmitted) {
    // An upgoing wave in the liquid has u_z = -qP1 and sigma_zz = rho1, so rho1 u_z + qP1 sigma_zz
    // vanishes for it. Forming this sum removes the unknown liquid amplitude and leaves two
    // equations for the reflected pair.
    const Complex b1 = -(rho1 * uz + qP1 * szz), b2 = -sxz;
    reflectedP = (b1 * a22 - a12 * b2) / det;
    reflectedS = (a11 * b2 - a21 * b1) / det;
    transmitted = (szz + mu2 * X2 * reflectedP + 2.0f * mu2 * p * qS2 * reflectedS) / rho1;
  };
  incident(-qP2, mu2 * X2, -2.0f * mu2 * p * qP2, c.RU.e11, c.RU.e21, c.TU.e11);
  incident(Complex(p, 0.0f), -2.0f * mu2 * p * qS2, -mu2 * X2, c.RU.e12, c.RU.e22, c.TU.e12);
  return c;
}

// With densities 1 over 2 and equal slownesses, RD = 1/3, TD = 2/3, TU = 4/3 and RU = -1/3; the
// pressures then agree, 1 * (1 + 1/3) = 2 * 2/3.
InterfaceCoefficients LiquidLiquid(float p, const Medium& upper, const Medium& lower) {
  const Complex q1 = VerticalSlowness(upper.alpha, p), q2 = VerticalSlowness(lower.alpha, p);
  const Complex den = upper.rho * q2 + lower.rho * q1;
  InterfaceCoefficients c;
  c.TD.e11 = 2.0f * upper.rho * q1 / den;
  c.RD.e11 = (lower.rho * q1 - upper.rho * q2) / den;
  c.TU.e11 = 2.0f * lower.rho * q2 / den;
  c.RU.e11 = -c.RD.e11;
  return c;
}

}  // namespace

Complex VerticalSlowness(Complex v, float p) {
  // 1/v^2 on real and imaginary parts, so that a real velocity gives an imaginary part of +0.
  const float re = v.real() * v.real() - v.imag() * v.imag();
  const float im = 2.0f * v.real() * v.imag();
  const float norm = re * re + im * im;
  // Adding 0 turns an imaginary part of -0 into +0, so that the root of a negative real z is
  // positive imaginary and the negation below makes it decay; from -0 the same two steps would end
  // at the growing wave. For v = 5 and p = 0.25, z = -0.0225 and q = -0.15i.
  const Complex z(re / norm - p * p + 0.0f, -im / norm + 0.0f);
  if (z == Complex()) return {};
  Complex q = std::sqrt(z);
  if (q.real() == 0.0f) q = -q;
  return q;
}

Matrix2 Mirrored(const Matrix2& m) { return {m.e11, -m.e12, -m.e21, m.e22}; }

InterfaceCoefficients CalcInterfaceCoefficients(float p, const Medium& upper, const Medium& lower) {
  if (upper.IsLiquid() && lower.IsLiquid()) return LiquidLiquid(p, upper, lower);
  if (upper.IsLiquid()) return LiquidSolid(p, upper, lower);
  if (!lower.IsLiquid()) return SolidSolid(p, upper, lower);
  // A solid above a liquid is the mirror image of the liquid above the solid.
  const InterfaceCoefficients m = LiquidSolid(p, lower, upper);
  // Down in the real frame is up in the mirrored one, so TD comes from TU and RD from RU, and the
  // reverse.
  return {Mirrored(m.TU), Mirrored(m.TD), Mirrored(m.RU), Mirrored(m.RD)};
}

Matrix2 CalcFreeSurfaceCoefficients(float p, Complex alpha, Complex beta) {
  // At a liquid surface P reflects with -1, which makes the pressure vanish. The formulas below
  // cannot serve here because they divide by beta squared.
  if (beta == Complex()) return {Complex(-1.0f, 0.0f), Complex(), Complex(), Complex()};
  const Complex qP = VerticalSlowness(alpha, p), qS = VerticalSlowness(beta, p);
  const Complex X = 1.0f / Square(beta) - 2.0f * p * p;
  const Complex coupling = 4.0f * p * p * qP * qS;
  const Complex DR = Square(X) + coupling;
  const Complex direct = (coupling - Square(X)) / DR;
  return {direct, 4.0f * p * qS * X / DR, -4.0f * p * qP * X / DR, direct};
}

// At p = 0 this reduces to 2 / beta for SV in u_x and 2 / alpha for P in -u_z, twice the incident
// amplitudes. beta must not be 0.
Matrix2 FreeSurfaceReceiverMatrix(float p, Complex alpha, Complex beta) {
  const Complex qP = VerticalSlowness(alpha, p), qS = VerticalSlowness(beta, p);
  const Complex X = 1.0f / Square(beta) - 2.0f * p * p;
  const Complex scale = Square(beta) * (Square(X) + 4.0f * p * p * qP * qS);
  const Complex m11 = 4.0f * p * qP * qS / scale;
  return {m11, 2.0f * qS * X / scale, 2.0f * qP * X / scale, -m11};
}

void CalcFreeSurfaceReceiverMatrix(int32_t nfreq, const float* VP, const float* VPI, const float* VS,
                                   const float* VSI, float p, FreqMatrix& M) {
  FillFreqMatrix(nfreq, FreeSurfaceReceiverMatrix(p, Complex(VP[1], VPI[1]), Complex(VS[1], VSI[1])), M);
}

}  // namespace stratawave
