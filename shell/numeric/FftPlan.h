#pragma once
// The tables of one complex transform size (Fft.h), made once and then only read: the stages
// that carry the transform out with their twiddles; and the work arrays of the transforms.
//
// The transform of m = 2^log2 points runs radix-4 passes of the self-sorting (Stockham) scheme,
// decimation in frequency, over sub-transforms of length n = m, m/4, .. while n > 8, each at
// stride s = m/n, and closes with a four- or eight-point pass. A stage does one or two of these
// passes in one sweep over the points, so that the points go through memory once per stage.
#include <cstddef>
#include <vector>

namespace shell {

// Largest log2 of a complex transform.
inline constexpr int kMaxFftLog2 = 24;

// What a stage does: TwoPasses the radix-4 passes `pass` and `pass` + 1 (a radix-16 step),
// OnePass the radix-4 pass `pass` alone, PassThenFour the last radix-4 pass and the closing
// four-point pass, Four and Eight the closing four- or eight-point pass alone.
enum class FftStageKind { TwoPasses, OnePass, PassThenFour, Four, Eight };

// Twiddles of a radix-4 butterfly p over sub-transforms of length n: w^p, w^2p, w^3p with
// w = exp(+2*pi*i/n), as re1, re2, re3, im1, im2, im3.
inline constexpr std::size_t kFftTwiddlesPerButterfly = 6;
// Twiddles of a TwoPasses step p: those of the four first-pass butterflies p + k n/16
// (k = 0..3) and of second-pass butterfly p.
inline constexpr std::size_t kFftTwiddlesPerStep = 5 * kFftTwiddlesPerButterfly;
// The first stage keeps the twiddles of its butterflies in blocks of this many, each twiddle of
// a block in its own row: the loops along the butterflies take one row per twiddle.
inline constexpr std::size_t kFftTwiddleBlock = 16;

struct FftStage {
  FftStageKind kind = FftStageKind::Four;
  std::size_t stride = 1;  // s of the stage's first pass
  // Of the first stage: block b of butterflies p = 16b + l holds twiddle t of p at
  // [(b T + t) 16 + l], T twiddles per butterfly or step. Of a later stage: the T twiddles of
  // butterfly or step p at [p T + t]. None for Four and Eight.
  std::vector<float> twiddles;
};

struct FftPlan {
  std::size_t size = 0;
  std::vector<FftStage> stages;  // in the order they run; none for m < 4
  // exp(+i*pi*k/m) for k <= m/2, for the real transform of 2m samples.
  std::vector<float> realRe, realIm;
};

// The plan of 2^log2 points, 0 <= log2 <= kMaxFftLog2; made on first use (thread-safe).
const FftPlan& FftPlanFor(int log2);

// The work array of the calling thread: `floats` Singles from a 64-byte boundary, grown on
// demand and kept for the next call.
float* FftWork(std::size_t floats);

}  // namespace shell
