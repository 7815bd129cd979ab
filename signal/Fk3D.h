#pragma once
// The 3D frequency-wavenumber transform of a window of a 3D-file, held in VolumeMatrix.
//
// Layout: (D1 + 1) x (D2 + 1) x (2 D3 + 1) Singles; element [a][b][2c - 1] is the real part and
// [a][b][2c] the imaginary part of point (a, b, c), a = 1..D1, b = 1..D2, c = 1..D3; index 0 of
// every dimension and the last element of the third stay 0. The first dimension is time or
// frequency, the second the in-line axis (x, kx), the third the cross-line axis (y, ky). All
// sizes are powers of two, each at least 2; after the forward transform each axis is in the
// order of the discrete Fourier transform.
#include <cstdint>

#include "signal/FKTransforms.h"
#include "signal/ProcessingState.h"

namespace processing {

// Forward 3D transform of VolumeMatrix: along the third dimension (Nyquist ky set to 0), then
// the second (Nyquist kx set to 0), then the first (zero frequency set to 0), each axis scaled
// by 1/sqrt(N). maxAmplitude := the largest modulus. A stop skips the remaining passes.
void FKTransform3DForward(float& maxAmplitude, int32_t d1, int32_t d2, int32_t d3, bool& stop);

// Inverse 3D transform: first, second, then third dimension, each scaled by 1/sqrt(N).
// `beforeFirst` (when given) joins the first pass: it works on every vector along the first
// dimension, (b, c) numbered (b - 1) d3 + c - 1, before its transform.
void FKTransform3DInverse(int32_t& dummy, int32_t d1, int32_t d2, int32_t d3, bool& stop,
                          const FKVectorStage* beforeFirst = nullptr);

// Memory estimate of the block in kilobytes: ((NS + 1)(NT + 1) div 128)(NL + 1).
int64_t FK3DMemoryEstimate(int32_t ns, int32_t nt, int32_t nl);

// Reads the samples of the window's traces (within their line) of lines firstLine..lastLine of
// the 3D-file FileHeader.DataFileNames[1] into VolumeMatrix
// (counts extended to powers of two; samples limited to +-32760) and transforms it forward.
// Increments df = 1/(NS dt), dkx = 1/(NT dx), dky = 1/(NL dy) with distances in metres or
// feet. Refused when the start time is not 0. `error` is also the stop flag of the transform.
struct FK3DTransformGrid {
  float MaxAmplitude = 0;
  float FrequencyIncrement = 0;
  float WavenumberIncrementX = 0;
  float WavenumberIncrementY = 0;
  float SampleIncrement = 0;
  int32_t Ns = 0;  // the extended counts
  int32_t Nt = 0;
  int32_t Nl = 0;
};
FK3DTransformGrid TransformFileTo3DFK(const TraceSampleWindow& window, int32_t firstLine, int32_t lastLine,
                                      bool& error);

}  // namespace processing
