#pragma once
// Fast Fourier transforms of Single data in place, for the spectra, frequency filters and f-k
// transforms. The conventions are fixed, since every caller depends on them:
//
// - Complex data: nn points interleaved as (real, imaginary) pairs.
// - isign = +1 computes H(n) = sum over k of h(k) * exp(+2*pi*i*k*n/nn); isign = -1 the same
//   with exp(-2*pi*i*k*n/nn). Neither direction divides by nn: a transform with +1 followed
//   by one with -1 returns nn times the input.
// - Point 1 holds frequency 0, point nn/2 + 1 the Nyquist frequency, point nn + 2 - k the
//   mirror of point k.
//
// Counts must be powers of two (up to 2^24 complex points); any other count, or an array too
// short for it, is a programming error and throws std::invalid_argument.
#include <cstdint>
#include <span>

namespace shell {

// Complex transform of nn points held 1-based: point k's real part at data[2k - 1], its
// imaginary part at data[2k] (data[0] unused).
void ComplexFFT(std::span<float> data, int32_t nn, int32_t isign);

// The same transform on an array stored from index 0: point k's real part at data[2k - 2].
void ComplexFFTDynArray(std::span<float> data, int32_t nn, int32_t isign);

// Real transform of n samples data[1..n] (data[0] unused). isign = 1 replaces them by the
// half spectrum of the +1 transform in packed form: data[1] = frequency 0 (real),
// data[2] = frequency n/2 (real), data[2k + 1], data[2k + 2] = real and imaginary part of
// frequency k for k = 1..n/2 - 1. Any other isign is the inverse: it turns a packed half
// spectrum back into n samples multiplied by n/2 (the caller scales by 2/n).
void RealFFT(std::span<float> data, int32_t n, int32_t isign);

// The vector loops the transforms run on: built for 128-bit vectors and, on x86-64, also for
// 256- and 512-bit ones; the routines above take the widest the processor runs. All do the same
// arithmetic on every element (no fused multiply-add), so the results do not depend on them.
enum class FftLoops { Vectors128, Vectors256, Vectors512 };

// The loops the routines above take.
FftLoops ChosenFftLoops();
bool ProcessorRunsFftLoops(FftLoops loops);
// "128-bit vectors", "256-bit vectors", "512-bit vectors".
const char* FftLoopsName(FftLoops loops);

// ComplexFFTDynArray and RealFFT on the given loops, which the processor must run (else
// std::invalid_argument).
void ComplexFFTDynArray(std::span<float> data, int32_t nn, int32_t isign, FftLoops loops);
void RealFFT(std::span<float> data, int32_t n, int32_t isign, FftLoops loops);

}  // namespace shell
