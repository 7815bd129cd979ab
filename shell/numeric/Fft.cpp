#include "shell/numeric/Fft.h"

#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace shell {

namespace {

constexpr int kMaxFftLog2 = 24;

// On x86-64 the transform loops are built twice, for the baseline and for 256-bit vectors, and
// the version the processor supports is chosen when the program loads. Both do the same
// arithmetic on every element (no fused multiply-add), so results do not depend on the choice.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define SV_FFT_VECTOR_VERSIONS __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef SV_FFT_VECTOR_VERSIONS
#define SV_FFT_VECTOR_VERSIONS
#endif

// Twiddles of one radix-4 pass over sub-transforms of length n: exp(+2*pi*i*p*t/n) for
// p < n/4 and t = 1, 2, 3.
struct FftPassTwiddles {
  std::vector<float> re1, im1, re2, im2, re3, im3;
};

// Tables of one complex transform size m = 2^log2, made once and then only read.
struct FftPlan {
  std::size_t size = 0;
  std::vector<FftPassTwiddles> passes;  // the radix-4 passes with twiddles, n = m, m/4, .. > 8
  // exp(+i*pi*k/m) for k <= m/2, for the real transform of 2m samples.
  std::vector<float> realRe, realIm;
};

std::unique_ptr<FftPlan> MakeFftPlan(int log2) {
  auto plan = std::make_unique<FftPlan>();
  const std::size_t m = std::size_t{1} << log2;
  plan->size = m;
  for (std::size_t n = m; n > 8; n /= 4) {
    FftPassTwiddles pass;
    for (auto* table : {&pass.re1, &pass.im1, &pass.re2, &pass.im2, &pass.re3, &pass.im3}) table->resize(n / 4);
    for (std::size_t p = 0; p < n / 4; ++p) {
      const double angle = 2.0 * std::numbers::pi * static_cast<double>(p) / static_cast<double>(n);
      pass.re1[p] = static_cast<float>(std::cos(angle));
      pass.im1[p] = static_cast<float>(std::sin(angle));
      pass.re2[p] = static_cast<float>(std::cos(2.0 * angle));
      pass.im2[p] = static_cast<float>(std::sin(2.0 * angle));
      pass.re3[p] = static_cast<float>(std::cos(3.0 * angle));
      pass.im3[p] = static_cast<float>(std::sin(3.0 * angle));
    }
    plan->passes.push_back(std::move(pass));
  }
  plan->realRe.resize(m / 2 + 1);
  plan->realIm.resize(m / 2 + 1);
  for (std::size_t k = 0; k <= m / 2; ++k) {
    const double angle = std::numbers::pi * static_cast<double>(k) / static_cast<double>(m);
    plan->realRe[k] = static_cast<float>(std::cos(angle));
    plan->realIm[k] = static_cast<float>(std::sin(angle));
  }
  return plan;
}

const FftPlan& FftPlanFor(int log2) {
  static std::array<std::once_flag, kMaxFftLog2 + 1> made;
  static std::array<std::unique_ptr<FftPlan>, kMaxFftLog2 + 1> plans;
  std::call_once(made[static_cast<std::size_t>(log2)],
                 [log2] { plans[static_cast<std::size_t>(log2)] = MakeFftPlan(log2); });
  return *plans[static_cast<std::size_t>(log2)];
}

// log2 of a power-of-two count within the supported range; throws otherwise.
int CheckedFftLog2(int32_t count, int maxLog2, std::size_t needed, std::size_t available, const char* routine) {
  if (count < 1 || (count & (count - 1)) != 0 || count > (int32_t{1} << maxLog2) || needed > available) {
    throw std::invalid_argument(std::string(routine) + ": count " + std::to_string(count) +
                                " is not a supported power of two or the array is too short");
  }
  return std::countr_zero(static_cast<uint32_t>(count));
}

// Work arrays of the calling thread, grown on demand and kept for the next call.
float* FftScratch(std::size_t floats) {
  thread_local std::vector<float> scratch;
  if (scratch.size() < floats) scratch.resize(floats);
  return scratch.data();
}

// Four complex values, real and imaginary parts.
struct FftQuad {
  float re[4];
  float im[4];
};

// The twiddles w^p, w^2p, w^3p of one butterfly.
struct FftTwiddleTriple {
  float re1, im1, re2, im2, re3, im3;
};

// The four-point transform with exp(+2*pi*i/4) = i: y0 = (a + c) + (b + d),
// y1 = (a - c) + i(b - d), y2 = (a + c) - (b + d), y3 = (a - c) - i(b - d).
inline __attribute__((always_inline)) FftQuad FftFourPoint(const FftQuad& x) {
  const float sumACr = x.re[0] + x.re[2], sumACi = x.im[0] + x.im[2];
  const float difACr = x.re[0] - x.re[2], difACi = x.im[0] - x.im[2];
  const float sumBDr = x.re[1] + x.re[3], sumBDi = x.im[1] + x.im[3];
  const float difBDr = x.re[1] - x.re[3], difBDi = x.im[1] - x.im[3];
  return {{sumACr + sumBDr, difACr - difBDi, sumACr - sumBDr, difACr + difBDi},
          {sumACi + sumBDi, difACi + difBDr, sumACi - sumBDi, difACi - difBDr}};
}

// One radix-4 butterfly of the self-sorting (Stockham) scheme, decimation in frequency: the
// four-point transform of a..d with output k multiplied by w^kp, w = exp(+2*pi*i/n).
inline __attribute__((always_inline)) FftQuad FftRadixFourButterfly(const FftQuad& x, const FftTwiddleTriple& w) {
  const FftQuad u = FftFourPoint(x);
  return {{u.re[0], w.re1 * u.re[1] - w.im1 * u.im[1], w.re2 * u.re[2] - w.im2 * u.im[2],
           w.re3 * u.re[3] - w.im3 * u.im[3]},
          {u.im[0], w.re1 * u.im[1] + w.im1 * u.re[1], w.re2 * u.im[2] + w.im2 * u.re[2],
           w.re3 * u.im[3] + w.im3 * u.re[3]}};
}

// Offsets of the real and imaginary part within an interleaved pair. The -1 transform is the
// +1 transform with the two exchanged on the way in and out, so one set of twiddles serves
// both directions.
template <bool Exchanged>
constexpr std::size_t kFftRealAt = Exchanged ? 1 : 0;
template <bool Exchanged>
constexpr std::size_t kFftImagAt = Exchanged ? 0 : 1;

// Stores one point into the interleaved pair at y[2q].
template <bool Exchanged>
inline __attribute__((always_inline)) void FftStorePoint(float* y, std::size_t q, float re, float im) {
  y[2 * q + kFftRealAt<Exchanged>] = re;
  y[2 * q + kFftImagAt<Exchanged>] = im;
}

// The first radix-4 pass (sub-transform length m, stride 1), along p: inputs are the
// interleaved points p + k*m/4, outputs go to the separate arrays at 4p + k.
template <bool Exchanged>
inline __attribute__((always_inline)) void FftFirstPass(std::size_t m, const FftPassTwiddles& w,
                                                        const float* __restrict data, float* __restrict yr,
                                                        float* __restrict yi) {
  constexpr std::size_t re = kFftRealAt<Exchanged>;
  constexpr std::size_t im = kFftImagAt<Exchanged>;
  const std::size_t quarter = m / 4;
  const float* __restrict x0 = data;
  const float* __restrict x1 = data + 2 * quarter;
  const float* __restrict x2 = data + 4 * quarter;
  const float* __restrict x3 = data + 6 * quarter;
  const float* __restrict w1r = w.re1.data();
  const float* __restrict w1i = w.im1.data();
  const float* __restrict w2r = w.re2.data();
  const float* __restrict w2i = w.im2.data();
  const float* __restrict w3r = w.re3.data();
  const float* __restrict w3i = w.im3.data();
  for (std::size_t p = 0; p < quarter; ++p) {
    const std::size_t in = 2 * p;
    const FftQuad y = FftRadixFourButterfly(
        {{x0[in + re], x1[in + re], x2[in + re], x3[in + re]}, {x0[in + im], x1[in + im], x2[in + im], x3[in + im]}},
        {w1r[p], w1i[p], w2r[p], w2i[p], w3r[p], w3i[p]});
    yr[4 * p] = y.re[0];
    yr[4 * p + 1] = y.re[1];
    yr[4 * p + 2] = y.re[2];
    yr[4 * p + 3] = y.re[3];
    yi[4 * p] = y.im[0];
    yi[4 * p + 1] = y.im[1];
    yi[4 * p + 2] = y.im[2];
    yi[4 * p + 3] = y.im[3];
  }
}

// The outputs of the butterflies of FftButterflyColumns: the four points of a butterfly, real
// and imaginary parts, in eight arrays that never overlap.
struct FftButterflyOutputs {
  float* __restrict y0r;
  float* __restrict y0i;
  float* __restrict y1r;
  float* __restrict y1i;
  float* __restrict y2r;
  float* __restrict y2i;
  float* __restrict y3r;
  float* __restrict y3i;
};

// The butterflies of one p of a later radix-4 pass, along q < s (FixedStride when not zero,
// so that the compiler sees a short loop whole): inputs x[q + k*in], outputs out.yk[q].
template <std::size_t FixedStride>
inline __attribute__((always_inline)) void FftButterflyColumns(std::size_t runtimeStride, std::size_t in,
                                                               const FftTwiddleTriple t, const float* __restrict xr,
                                                               const float* __restrict xi, FftButterflyOutputs out) {
  const std::size_t s = FixedStride != 0 ? FixedStride : runtimeStride;
  for (std::size_t q = 0; q < s; ++q) {
    const FftQuad y = FftRadixFourButterfly(
        {{xr[q], xr[q + in], xr[q + 2 * in], xr[q + 3 * in]}, {xi[q], xi[q + in], xi[q + 2 * in], xi[q + 3 * in]}}, t);
    out.y0r[q] = y.re[0];
    out.y1r[q] = y.re[1];
    out.y2r[q] = y.re[2];
    out.y3r[q] = y.re[3];
    out.y0i[q] = y.im[0];
    out.y1i[q] = y.im[1];
    out.y2i[q] = y.im[2];
    out.y3i[q] = y.im[3];
  }
}

// A later radix-4 pass over sub-transforms of length n at stride s >= 4: inputs at
// q + s*(p + k*n/4), outputs at q + s*(4p + k).
template <std::size_t FixedStride>
inline __attribute__((always_inline)) void FftMiddlePass(const FftPassTwiddles& w, std::size_t n, std::size_t s,
                                                         const float* xr, const float* xi, float* yr, float* yi) {
  const std::size_t quarter = n / 4;
  for (std::size_t p = 0; p < quarter; ++p) {
    const std::size_t to = 4 * s * p;
    FftButterflyColumns<FixedStride>(s, s * quarter, {w.re1[p], w.im1[p], w.re2[p], w.im2[p], w.re3[p], w.im3[p]},
                                     xr + s * p, xi + s * p,
                                     {yr + to, yi + to, yr + to + s, yi + to + s, yr + to + 2 * s, yi + to + 2 * s,
                                      yr + to + 3 * s, yi + to + 3 * s});
  }
}

// The closing pass over sub-transforms of length 4 at stride s = m/4 (no twiddles): inputs
// x[q + k*s] from the separate arrays, outputs to the interleaved points q + k*s (y0..y3 point
// to point k*s).
template <bool Exchanged>
inline __attribute__((always_inline)) void FftLastFourColumns(std::size_t s, const float* __restrict xr,
                                                              const float* __restrict xi, float* __restrict y0,
                                                              float* __restrict y1, float* __restrict y2,
                                                              float* __restrict y3) {
  for (std::size_t q = 0; q < s; ++q) {
    const FftQuad y = FftFourPoint({{xr[q], xr[q + s], xr[q + 2 * s], xr[q + 3 * s]},
                                    {xi[q], xi[q + s], xi[q + 2 * s], xi[q + 3 * s]}});
    FftStorePoint<Exchanged>(y0, q, y.re[0], y.im[0]);
    FftStorePoint<Exchanged>(y1, q, y.re[1], y.im[1]);
    FftStorePoint<Exchanged>(y2, q, y.re[2], y.im[2]);
    FftStorePoint<Exchanged>(y3, q, y.re[3], y.im[3]);
  }
}

// The eight output points of a column of FftLastEightColumns, which never overlap.
struct FftEightOutputs {
  float* __restrict y0;
  float* __restrict y1;
  float* __restrict y2;
  float* __restrict y3;
  float* __restrict y4;
  float* __restrict y5;
  float* __restrict y6;
  float* __restrict y7;
};

// The closing pass over sub-transforms of length 8 at stride s = m/8 (odd powers of two): the
// eight-point transform as two four-point ones, of the sums x[k] + x[k + 4] (even outputs)
// and of the differences times w^k, w = exp(+2*pi*i/8) (odd outputs); out.y0..out.y7 point
// to point k*s.
template <bool Exchanged>
inline __attribute__((always_inline)) void FftLastEightColumns(std::size_t s, const float* __restrict xr,
                                                               const float* __restrict xi, FftEightOutputs out) {
  constexpr float kHalfRoot = 0.70710678118654752440F;
  for (std::size_t q = 0; q < s; ++q) {
    const float x0r = xr[q], x1r = xr[q + s], x2r = xr[q + 2 * s], x3r = xr[q + 3 * s];
    const float x4r = xr[q + 4 * s], x5r = xr[q + 5 * s], x6r = xr[q + 6 * s], x7r = xr[q + 7 * s];
    const float x0i = xi[q], x1i = xi[q + s], x2i = xi[q + 2 * s], x3i = xi[q + 3 * s];
    const float x4i = xi[q + 4 * s], x5i = xi[q + 5 * s], x6i = xi[q + 6 * s], x7i = xi[q + 7 * s];
    const float d1r = x1r - x5r, d1i = x1i - x5i;
    const float d3r = x3r - x7r, d3i = x3i - x7i;
    const FftQuad even = FftFourPoint({{x0r + x4r, x1r + x5r, x2r + x6r, x3r + x7r},  //
                                       {x0i + x4i, x1i + x5i, x2i + x6i, x3i + x7i}});
    const FftQuad odd = FftFourPoint({{x0r - x4r, kHalfRoot * (d1r - d1i), x6i - x2i, -kHalfRoot * (d3r + d3i)},
                                      {x0i - x4i, kHalfRoot * (d1r + d1i), x2r - x6r, kHalfRoot * (d3r - d3i)}});
    FftStorePoint<Exchanged>(out.y0, q, even.re[0], even.im[0]);
    FftStorePoint<Exchanged>(out.y1, q, odd.re[0], odd.im[0]);
    FftStorePoint<Exchanged>(out.y2, q, even.re[1], even.im[1]);
    FftStorePoint<Exchanged>(out.y3, q, odd.re[1], odd.im[1]);
    FftStorePoint<Exchanged>(out.y4, q, even.re[2], even.im[2]);
    FftStorePoint<Exchanged>(out.y5, q, odd.re[2], odd.im[2]);
    FftStorePoint<Exchanged>(out.y6, q, even.re[3], even.im[3]);
    FftStorePoint<Exchanged>(out.y7, q, odd.re[3], odd.im[3]);
  }
}

// The complex transform of m = 2^log2 interleaved points from data[0], m >= 4: a first
// radix-4 pass into separate real and imaginary arrays, radix-4 passes between two such pairs,
// and a closing four- or eight-point pass back into the interleaved points.
template <bool Exchanged>
inline __attribute__((always_inline)) void FftTransform(float* data, int log2) {
  const std::size_t m = std::size_t{1} << log2;
  const FftPlan& plan = FftPlanFor(log2);
  float* scratch = FftScratch(4 * m);
  float* re = scratch;
  float* im = scratch + m;
  float* otherRe = scratch + 2 * m;
  float* otherIm = scratch + 3 * m;
  std::size_t n = m;
  std::size_t s = 1;
  if (m <= 8) {  // the closing pass is the only one
    for (std::size_t k = 0; k < m; ++k) {
      re[k] = data[2 * k + kFftRealAt<Exchanged>];
      im[k] = data[2 * k + kFftImagAt<Exchanged>];
    }
  } else {
    FftFirstPass<Exchanged>(m, plan.passes[0], data, re, im);
    n = m / 4;
    s = 4;
    for (std::size_t pass = 1; n > 8; ++pass, n /= 4, s *= 4) {
      if (s == 4) {
        FftMiddlePass<4>(plan.passes[pass], n, s, re, im, otherRe, otherIm);
      } else {
        FftMiddlePass<0>(plan.passes[pass], n, s, re, im, otherRe, otherIm);
      }
      std::swap(re, otherRe);
      std::swap(im, otherIm);
    }
  }
  if (n == 4) {
    FftLastFourColumns<Exchanged>(s, re, im, data, data + 2 * s, data + 4 * s, data + 6 * s);
  } else {
    FftLastEightColumns<Exchanged>(
        s, re, im,
        {data, data + 2 * s, data + 4 * s, data + 6 * s, data + 8 * s, data + 10 * s, data + 12 * s, data + 14 * s});
  }
}

// The complex transform of m = 2^log2 interleaved points from data[0].
SV_FFT_VECTOR_VERSIONS void TransformInterleaved(float* data, int log2, int32_t isign) {
  if (log2 == 0) return;
  if (log2 == 1) {
    const float r = data[0] - data[2];
    const float i = data[1] - data[3];
    data[0] += data[2];
    data[1] += data[3];
    data[2] = r;
    data[3] = i;
    return;
  }
  if (isign > 0) {
    FftTransform<false>(data, log2);
  } else {
    FftTransform<true>(data, log2);
  }
}

int32_t CheckedSign(int32_t isign) {
  if (isign != 1 && isign != -1) throw std::invalid_argument("ComplexFFT: isign must be +1 or -1");
  return isign;
}

// The frequencies k = 1 .. m/2 - 1 of the split pass, each with its mirror m - k: low[2k] and
// high[-2k] are the real parts (high points to frequency m), wr/wi hold exp(+i*pi*k/m).
inline __attribute__((always_inline)) void RealFFTSplitPairs(std::size_t m, float* __restrict low,
                                                            float* __restrict high, const float* __restrict wr,
                                                            const float* __restrict wi, bool forward) {
  const float c2 = forward ? -0.5F : 0.5F;
  const float sign = forward ? 1.0F : -1.0F;
  for (std::size_t k = 1; 2 * k < m; ++k) {
    float* __restrict a = low + 2 * k;
    float* __restrict b = high - 2 * k;
    const float h1r = 0.5F * (a[0] + b[0]);
    const float h1i = 0.5F * (a[1] - b[1]);
    const float h2r = -c2 * (a[1] + b[1]);
    const float h2i = c2 * (a[0] - b[0]);
    const float cr = wr[k];
    const float ci = sign * wi[k];
    a[0] = h1r + cr * h2r - ci * h2i;
    a[1] = h1i + cr * h2i + ci * h2r;
    b[0] = h1r - cr * h2r + ci * h2i;
    b[1] = -h1i + cr * h2i + ci * h2r;
  }
}

// Separates the transform of the 2m real samples' pairs into the half spectrum (forward) or
// combines a half spectrum into the pairs' transform (inverse); data from index 0. Frequency k
// pairs with m - k; the middle frequency m/2 pairs with itself and stays.
SV_FFT_VECTOR_VERSIONS void RealFFTSplitPass(float* data, int log2HalfCount, bool forward) {
  const std::size_t m = std::size_t{1} << log2HalfCount;
  const FftPlan& plan = FftPlanFor(log2HalfCount);
  RealFFTSplitPairs(m, data, data + 2 * m, plan.realRe.data(), plan.realIm.data(), forward);
}

}  // namespace

void ComplexFFT(std::span<float> data, int32_t nn, int32_t isign) {
  const int log2 = CheckedFftLog2(nn, kMaxFftLog2, 2 * static_cast<std::size_t>(nn) + 1, data.size(), "ComplexFFT");
  TransformInterleaved(data.data() + 1, log2, CheckedSign(isign));
}

void ComplexFFTDynArray(std::span<float> data, int32_t nn, int32_t isign) {
  const int log2 =
      CheckedFftLog2(nn, kMaxFftLog2, 2 * static_cast<std::size_t>(nn), data.size(), "ComplexFFTDynArray");
  TransformInterleaved(data.data(), log2, CheckedSign(isign));
}

void RealFFT(std::span<float> data, int32_t n, int32_t isign) {
  const int log2 = CheckedFftLog2(n, kMaxFftLog2 + 1, static_cast<std::size_t>(n) + 1, data.size(), "RealFFT");
  if (log2 == 0) throw std::invalid_argument("RealFFT: at least 2 samples");
  float* samples = data.data() + 1;
  const bool forward = isign == 1;
  if (forward) {
    TransformInterleaved(samples, log2 - 1, 1);
    RealFFTSplitPass(samples, log2 - 1, true);
    const float first = samples[0];
    samples[0] = first + samples[1];
    samples[1] = first - samples[1];
  } else {
    RealFFTSplitPass(samples, log2 - 1, false);
    const float first = samples[0];
    samples[0] = 0.5F * (first + samples[1]);
    samples[1] = 0.5F * (first - samples[1]);
    TransformInterleaved(samples, log2 - 1, -1);
  }
}

}  // namespace shell
