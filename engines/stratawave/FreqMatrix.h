#pragma once
// Complex 2 x 2 matrices and 2-vectors over the frequency band, kept as separate real and
// imaginary arrays, and the element-wise routines that combine them at every band frequency
// k = 1..nfreq. A count of 0 or less writes nothing; entries beyond the count are never touched.
#include <array>
#include <cstdint>

#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

using BandArray = std::array<float, kMaxFrequencies + 1>;

struct FreqMatrix {
  BandArray r11{}, i11{}, r12{}, i12{}, r21{}, i21{}, r22{}, i22{};
};

struct FreqVector {
  BandArray r1{}, i1{}, r2{}, i2{};
};

// One complex 2 x 2 matrix; rows the outgoing P and SV wave, columns the incident ones.
struct Matrix2 {
  Complex e11, e12, e21, e22;
};

void MultiplyFreqMatrices(int32_t nfreq, const FreqMatrix& X, const FreqMatrix& Y, FreqMatrix& Z);
void MultiplyFreqMatrixVector(int32_t nfreq, const FreqMatrix& X, const FreqVector& v, FreqVector& w);
// X is replaced by I - X and Y = (I - X)^-1; a singular matrix is not guarded against.
void InvertIdentityMinus(int32_t nfreq, FreqMatrix& X, FreqMatrix& Y);
void AddFreqMatrices(int32_t nfreq, const FreqMatrix& X, const FreqMatrix& Y, FreqMatrix& Z);
void AddFreqVectors(int32_t nfreq, const FreqVector& u, const FreqVector& v, FreqVector& w);
// X = c I.
void SetScaledIdentity(int32_t nfreq, FreqMatrix& X, float c);

// The same matrix at every band frequency, and the matrix of one frequency.
void FillFreqMatrix(int32_t nfreq, const Matrix2& value, FreqMatrix& X);
Matrix2 MatrixAt(const FreqMatrix& X, int k);

}  // namespace stratawave
