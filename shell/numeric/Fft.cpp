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

// Twiddles of one radix-4 pass over sub-transforms of length n: exp(+2*pi*i*p*t/n) for
// p < n/4 and t = 1, 2, 3.
struct FftPassTwiddles {
  std::vector<float> re1, im1, re2, im2, re3, im3;
};

// Tables of one complex transform size m = 2^log2, made once and then only read.
struct FftPlan {
  std::size_t size = 0;
  std::vector<FftPassTwiddles> passes;  // the radix-4 passes, n = m, m/4, .. down to 4 or 8
  // exp(+i*pi*k/m) for k <= m/2, for the real transform of 2m samples.
  std::vector<float> realRe, realIm;
};

std::unique_ptr<FftPlan> MakeFftPlan(int log2) {
  auto plan = std::make_unique<FftPlan>();
  const std::size_t m = std::size_t{1} << log2;
  plan->size = m;
  for (std::size_t n = m; n >= 4; n /= 4) {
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
    if (n / 4 == 2) break;  // a radix-2 pass of length 2 ends odd powers of two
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

// One radix-4 butterfly of the self-sorting (Stockham) scheme, decimation in frequency: with
// a..d the inputs and w = exp(+2*pi*i/n),
//   y0 = (a + c) + (b + d),          y1 = w^p * ((a - c) + i(b - d)),
//   y2 = w^2p * ((a + c) - (b + d)), y3 = w^3p * ((a - c) - i(b - d)).
inline __attribute__((always_inline)) FftQuad FftRadixFourButterfly(const FftQuad& x, const FftTwiddleTriple& w) {
  const float sumACr = x.re[0] + x.re[2], sumACi = x.im[0] + x.im[2];
  const float difACr = x.re[0] - x.re[2], difACi = x.im[0] - x.im[2];
  const float sumBDr = x.re[1] + x.re[3], sumBDi = x.im[1] + x.im[3];
  const float difBDr = x.re[1] - x.re[3], difBDi = x.im[1] - x.im[3];
  const float u1r = difACr - difBDi, u1i = difACi + difBDr;
  const float u2r = sumACr - sumBDr, u2i = sumACi - sumBDi;
  const float u3r = difACr + difBDi, u3i = difACi - difBDr;
  return {{sumACr + sumBDr, w.re1 * u1r - w.im1 * u1i, w.re2 * u2r - w.im2 * u2i, w.re3 * u3r - w.im3 * u3i},
          {sumACi + sumBDi, w.re1 * u1i + w.im1 * u1r, w.re2 * u2i + w.im2 * u2r, w.re3 * u3i + w.im3 * u3r}};
}

// The first radix-4 pass (sub-transform length m, stride 1), along p: inputs x[p + k*m/4]
// (x0..x3 point to the four quarters), outputs y[4p + k] (y0..y3 point to y + k). InStep and
// OutStep are the distances between successive values: 1 for separate real and imaginary
// arrays, 2 for interleaved pairs.
template <std::size_t InStep, std::size_t OutStep>
void FftFirstRadixFourLoop(std::size_t quarter, const FftPassTwiddles& w, const float* __restrict x0r,
                           const float* __restrict x0i, const float* __restrict x1r, const float* __restrict x1i,
                           const float* __restrict x2r, const float* __restrict x2i, const float* __restrict x3r,
                           const float* __restrict x3i, float* __restrict y0r, float* __restrict y0i,
                           float* __restrict y1r, float* __restrict y1i, float* __restrict y2r, float* __restrict y2i,
                           float* __restrict y3r, float* __restrict y3i) {
  const float* __restrict w1r = w.re1.data();
  const float* __restrict w1i = w.im1.data();
  const float* __restrict w2r = w.re2.data();
  const float* __restrict w2i = w.im2.data();
  const float* __restrict w3r = w.re3.data();
  const float* __restrict w3i = w.im3.data();
  for (std::size_t p = 0; p < quarter; ++p) {
    const std::size_t in = p * InStep;
    const std::size_t out = 4 * p * OutStep;
    const FftQuad y = FftRadixFourButterfly(
        {{x0r[in], x1r[in], x2r[in], x3r[in]}, {x0i[in], x1i[in], x2i[in], x3i[in]}},
        {w1r[p], w1i[p], w2r[p], w2i[p], w3r[p], w3i[p]});
    y0r[out] = y.re[0];
    y0i[out] = y.im[0];
    y1r[out] = y.re[1];
    y1i[out] = y.im[1];
    y2r[out] = y.re[2];
    y2i[out] = y.im[2];
    y3r[out] = y.re[3];
    y3i[out] = y.im[3];
  }
}

template <std::size_t InStep, std::size_t OutStep>
void FftFirstRadixFourPass(const FftPassTwiddles& w, std::size_t m, const float* xr, const float* xi, float* yr,
                           float* yi) {
  const std::size_t quarter = m / 4;
  const std::size_t in = quarter * InStep;
  FftFirstRadixFourLoop<InStep, OutStep>(quarter, w, xr, xi, xr + in, xi + in, xr + 2 * in, xi + 2 * in, xr + 3 * in,
                                         xi + 3 * in, yr, yi, yr + OutStep, yi + OutStep, yr + 2 * OutStep,
                                         yi + 2 * OutStep, yr + 3 * OutStep, yi + 3 * OutStep);
}

// The butterflies of one p of a later radix-4 pass (sub-transforms of length n at stride
// s >= 4), along q: inputs x[q + s*(p + k*n/4)] (x0..x3), outputs y[q + s*(4p + k)] (y0..y3).
template <std::size_t OutStep>
void FftRadixFourColumns(std::size_t s, const FftTwiddleTriple w, const float* __restrict x0r,
                         const float* __restrict x0i, const float* __restrict x1r, const float* __restrict x1i,
                         const float* __restrict x2r, const float* __restrict x2i, const float* __restrict x3r,
                         const float* __restrict x3i, float* __restrict y0r, float* __restrict y0i,
                         float* __restrict y1r, float* __restrict y1i, float* __restrict y2r, float* __restrict y2i,
                         float* __restrict y3r, float* __restrict y3i) {
  for (std::size_t q = 0; q < s; ++q) {
    const std::size_t out = q * OutStep;
    const FftQuad y = FftRadixFourButterfly({{x0r[q], x1r[q], x2r[q], x3r[q]}, {x0i[q], x1i[q], x2i[q], x3i[q]}}, w);
    y0r[out] = y.re[0];
    y0i[out] = y.im[0];
    y1r[out] = y.re[1];
    y1i[out] = y.im[1];
    y2r[out] = y.re[2];
    y2i[out] = y.im[2];
    y3r[out] = y.re[3];
    y3i[out] = y.im[3];
  }
}

template <std::size_t OutStep>
void FftRadixFourPass(const FftPassTwiddles& w, std::size_t n, std::size_t s, const float* xr, const float* xi,
                      float* yr, float* yi) {
  const std::size_t quarter = n / 4;
  const std::size_t in = s * quarter;
  const std::size_t out = s * OutStep;
  for (std::size_t p = 0; p < quarter; ++p) {
    const float* pr = xr + s * p;
    const float* pi = xi + s * p;
    float* qr = yr + 4 * p * out;
    float* qi = yi + 4 * p * out;
    FftRadixFourColumns<OutStep>(s, {w.re1[p], w.im1[p], w.re2[p], w.im2[p], w.re3[p], w.im3[p]}, pr, pi, pr + in,
                                 pi + in, pr + 2 * in, pi + 2 * in, pr + 3 * in, pi + 3 * in, qr, qi, qr + out,
                                 qi + out, qr + 2 * out, qi + 2 * out, qr + 3 * out, qi + 3 * out);
  }
}

// The closing radix-2 pass of odd powers of two: sub-transforms of length 2 at stride s = m/2.
template <std::size_t OutStep>
void FftRadixTwoPass(std::size_t s, const float* __restrict xr, const float* __restrict xi, float* __restrict yr,
                     float* __restrict yi) {
  for (std::size_t q = 0; q < s; ++q) {
    const float ar = xr[q], ai = xi[q], br = xr[q + s], bi = xi[q + s];
    yr[q * OutStep] = ar + br;
    yi[q * OutStep] = ai + bi;
    yr[(q + s) * OutStep] = ar - br;
    yi[(q + s) * OutStep] = ai - bi;
  }
}

// The complex transform of m = 2^log2 interleaved points from data[0].
void TransformInterleaved(float* data, int log2, int32_t isign) {
  const std::size_t m = std::size_t{1} << log2;
  if (m == 1) return;
  if (m == 2) {
    const float r = data[0] - data[2];
    const float i = data[1] - data[3];
    data[0] += data[2];
    data[1] += data[3];
    data[2] = r;
    data[3] = i;
    return;
  }
  // The -1 transform is the +1 transform with real and imaginary parts exchanged on the way
  // in and out, so one set of twiddles serves both directions.
  float* dataA = data + (isign > 0 ? 0 : 1);
  float* dataB = data + (isign > 0 ? 1 : 0);
  const FftPlan& plan = FftPlanFor(log2);
  // Two pairs of separate real and imaginary arrays, written in turn.
  float* scratch = FftScratch(4 * m);
  float* re = scratch;
  float* im = scratch + m;
  float* otherRe = scratch + 2 * m;
  float* otherIm = scratch + 3 * m;

  FftFirstRadixFourPass<2, 1>(plan.passes[0], m, dataA, dataB, re, im);
  if (m == 4) {  // the first pass was the only one
    for (std::size_t k = 0; k < m; ++k) {
      dataA[2 * k] = re[k];
      dataB[2 * k] = im[k];
    }
    return;
  }
  const std::size_t passCount = plan.passes.size();
  const bool radixTwoLast = (log2 % 2) == 1;
  std::size_t n = m / 4;
  std::size_t s = 4;
  const std::size_t middleEnd = radixTwoLast ? passCount : passCount - 1;
  for (std::size_t pass = 1; pass < middleEnd; ++pass, n /= 4, s *= 4) {
    FftRadixFourPass<1>(plan.passes[pass], n, s, re, im, otherRe, otherIm);
    std::swap(re, otherRe);
    std::swap(im, otherIm);
  }
  if (radixTwoLast) {
    FftRadixTwoPass<2>(m / 2, re, im, dataA, dataB);
  } else {
    FftRadixFourPass<2>(plan.passes[passCount - 1], n, s, re, im, dataA, dataB);
  }
}

int32_t CheckedSign(int32_t isign) {
  if (isign != 1 && isign != -1) throw std::invalid_argument("ComplexFFT: isign must be +1 or -1");
  return isign;
}

// Separates the transform of the 2m real samples' pairs into the half spectrum (forward) or
// combines a half spectrum into the pairs' transform (inverse); data from index 0.
void RealFFTSplitPass(float* data, int log2HalfCount, bool forward) {
  const std::size_t m = std::size_t{1} << log2HalfCount;
  const std::size_t n = 2 * m;
  const FftPlan& plan = FftPlanFor(log2HalfCount);
  const float* wr = plan.realRe.data();  // exp(+i*pi*k/m)
  const float* wi = plan.realIm.data();
  const float c2 = forward ? -0.5F : 0.5F;
  const float sign = forward ? 1.0F : -1.0F;
  // Frequency k pairs with m - k; the middle frequency m/2 pairs with itself and stays.
  for (std::size_t k = 1; 2 * k < m; ++k) {
    const std::size_t i1 = 2 * k;
    const std::size_t i3 = n - 2 * k;
    const float h1r = 0.5F * (data[i1] + data[i3]);
    const float h1i = 0.5F * (data[i1 + 1] - data[i3 + 1]);
    const float h2r = -c2 * (data[i1 + 1] + data[i3 + 1]);
    const float h2i = c2 * (data[i1] - data[i3]);
    const float cr = wr[k];
    const float ci = sign * wi[k];
    data[i1] = h1r + cr * h2r - ci * h2i;
    data[i1 + 1] = h1i + cr * h2i + ci * h2r;
    data[i3] = h1r - cr * h2r + ci * h2i;
    data[i3 + 1] = -h1i + cr * h2i + ci * h2r;
  }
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
