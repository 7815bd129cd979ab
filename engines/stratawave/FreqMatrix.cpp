/*
 * Implements the 2 x 2 complex algebra of the layer responses, one band frequency at a time.
 * Products and inverses gather the separate real and imaginary arrays into complex values through
 * MatrixAt and At, compute, and store with Put; sums work on the arrays directly. Frequencies do
 * not interact, and index 0 of the arrays is not used.
 */
#include "engines/stratawave/FreqMatrix.h"

#include "engines/stratawave/Arithmetic.h"

namespace stratawave {

namespace {

Complex At(const BandArray& re, const BandArray& im, int k) { return {re[k], im[k]}; }

void Put(BandArray& re, BandArray& im, int k, Complex value) {
  re[k] = value.real();
  im[k] = value.imag();
}

}  // namespace

void MultiplyFreqMatrices(int32_t nfreq, const FreqMatrix& X, const FreqMatrix& Y, FreqMatrix& Z) {
  for (int k = 1; k <= nfreq; ++k) {
    // Both factors are copied before Z is written, so Z may be the same object as X or Y. The
    // order of the factors matters, as matrix products do not commute.
    const Matrix2 x = MatrixAt(X, k), y = MatrixAt(Y, k);
    Put(Z.r11, Z.i11, k, Multiply(x.e11, y.e11) + Multiply(x.e12, y.e21));
    Put(Z.r12, Z.i12, k, Multiply(x.e11, y.e12) + Multiply(x.e12, y.e22));
    Put(Z.r21, Z.i21, k, Multiply(x.e21, y.e11) + Multiply(x.e22, y.e21));
    Put(Z.r22, Z.i22, k, Multiply(x.e21, y.e12) + Multiply(x.e22, y.e22));
  }
}

void MultiplyFreqMatrixVector(int32_t nfreq, const FreqMatrix& X, const FreqVector& v, FreqVector& w) {
  for (int k = 1; k <= nfreq; ++k) {
    const Matrix2 x = MatrixAt(X, k);
    // Both components are read before w is stored, so w may be the same object as v.
    const Complex v1 = At(v.r1, v.i1, k), v2 = At(v.r2, v.i2, k);
    Put(w.r1, w.i1, k, Multiply(x.e11, v1) + Multiply(x.e12, v2));
    Put(w.r2, w.i2, k, Multiply(x.e21, v1) + Multiply(x.e22, v2));
  }
}

// X and Y must be different objects, as both results are kept. With X = diag(0.5, 0), X becomes
// diag(0.5, 1), the determinant is 0.5 and Y is diag(2, 1).
void InvertIdentityMinus(int32_t nfreq, FreqMatrix& X, FreqMatrix& Y) {
  for (int k = 1; k <= nfreq; ++k) {
    const Matrix2 x = MatrixAt(X, k);
    const Complex a11 = Complex(1.0f, 0.0f) - x.e11, a22 = Complex(1.0f, 0.0f) - x.e22;
    const Complex a12 = -x.e12, a21 = -x.e21;
    Put(X.r11, X.i11, k, a11);
    Put(X.r12, X.i12, k, a12);
    Put(X.r21, X.i21, k, a21);
    Put(X.r22, X.i22, k, a22);
    const Complex det = Multiply(a11, a22) - Multiply(a12, a21);
    // The inverse of a 2 x 2 matrix swaps the diagonal elements, negates the others and divides by
    // the determinant.
    Put(Y.r11, Y.i11, k, Divide(a22, det));
    Put(Y.r12, Y.i12, k, Divide(-a12, det));
    Put(Y.r21, Y.i21, k, Divide(-a21, det));
    Put(Y.r22, Y.i22, k, Divide(a11, det));
  }
}

void AddFreqMatrices(int32_t nfreq, const FreqMatrix& X, const FreqMatrix& Y, FreqMatrix& Z) {
  // Addition does not mix real and imaginary parts, so no complex values are built. Each element
  // depends on its own position alone, and Z may be X or Y.
  for (int k = 1; k <= nfreq; ++k) {
    Z.r11[k] = X.r11[k] + Y.r11[k];
    Z.i11[k] = X.i11[k] + Y.i11[k];
    Z.r12[k] = X.r12[k] + Y.r12[k];
    Z.i12[k] = X.i12[k] + Y.i12[k];
    Z.r21[k] = X.r21[k] + Y.r21[k];
    Z.i21[k] = X.i21[k] + Y.i21[k];
    Z.r22[k] = X.r22[k] + Y.r22[k];
    Z.i22[k] = X.i22[k] + Y.i22[k];
  }
}

void AddFreqVectors(int32_t nfreq, const FreqVector& u, const FreqVector& v, FreqVector& w) {
  for (int k = 1; k <= nfreq; ++k) {
    w.r1[k] = u.r1[k] + v.r1[k];
    w.i1[k] = u.i1[k] + v.i1[k];
    w.r2[k] = u.r2[k] + v.r2[k];
    w.i2[k] = u.i2[k] + v.i2[k];
  }
}

void SetScaledIdentity(int32_t nfreq, FreqMatrix& X, float c) {
  // With c = 1 this is the identity, with c = 0 it clears the band.
  FillFreqMatrix(nfreq, Matrix2{Complex(c, 0.0f), Complex(), Complex(), Complex(c, 0.0f)}, X);
}

void FillFreqMatrix(int32_t nfreq, const Matrix2& value, FreqMatrix& X) {
  for (int k = 1; k <= nfreq; ++k) {
    Put(X.r11, X.i11, k, value.e11);
    Put(X.r12, X.i12, k, value.e12);
    Put(X.r21, X.i21, k, value.e21);
    Put(X.r22, X.i22, k, value.e22);
  }
}

Matrix2 MatrixAt(const FreqMatrix& X, int k) {
  return {At(X.r11, X.i11, k), At(X.r12, X.i12, k), At(X.r21, X.i21, k), At(X.r22, X.i22, k)};
}

}  // namespace stratawave
