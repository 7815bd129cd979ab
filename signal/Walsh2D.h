#pragma once
// The 2D Walsh (sequency) spectrum of a window of the active profile.
//
// Walsh layout of Section.SectionMatrix: NT rows by NS columns, both 0-based; element [t][s]
// is sample FKFirstSample + s of trace FKFirstTrace + t (real values only).
#include <cstdint>

#include "signal/FKTransforms.h"

namespace processing {

// In-place 2D Walsh-Hadamard transform in sequency order of
// Section.SectionMatrix[0..nRows-1][0..nCols-1] (both powers of two): every row, then every
// column. The forward transform scales each axis by 1/n; inverse leaves it unscaled, so that
// forward followed by inverse restores the array.
void WalshTransform2D(int32_t nRows, int32_t nCols, bool inverse);

// Reads the window of FileHeader.DataFileNames[1] into Section.SectionMatrix in Walsh layout (counts extended to
// powers of two) and applies WalshTransform2D(nt, ns, false). Sequency increments
// 1000/(NS dt) and 1000/(NT dx), dx converted by FKDistanceFactor(true).
struct WalshTransformGrid {
  float SampleSequencyIncrement = 0;
  float TraceSequencyIncrement = 0;
  float SampleIncrement = 0;
  int32_t Nt = 0;  // the extended counts
  int32_t Ns = 0;
};
WalshTransformGrid TransformFileToWalsh(const TraceSampleWindow& window, bool showProgress, bool& error);

}  // namespace processing
