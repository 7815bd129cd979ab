/*
 * Checks the single-precision FFT against independent references. Accuracy is measured against a
 * direct double-precision DFT and by the energy of the whole spectrum, while small analytic
 * signals pin down the sign, the scaling and the packed real layout. A plain scalar transform then
 * gives the exact bits that the vector loops must reproduce at the tested widths. Most tests use
 * arrays whose data begins at index 1, with element 0 unused; the DynArray variant, the plain
 * transform and the loop wrappers begin at index 0. The transforms work in place and do not
 * normalise.
 */
#include "shell/numeric/Fft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shell/numeric/FftLanes.h"

namespace shell {
namespace {

using FftComplex = std::complex<double>;

// Direct DFT of selected frequencies in double precision, with exact index reduction.
class FftDirectDft {
 public:
  // Tabulates exp(sign * 2*pi*i*j/n) for j = 0 .. n - 1. These n roots suffice because the
  // exponent repeats with period n.
  FftDirectDft(const std::vector<FftComplex>& points, int sign) : points_(points), sign_(sign) {
    const std::size_t n = points.size();
    roots_.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
      const double angle = 2.0 * std::numbers::pi * static_cast<double>(j) / static_cast<double>(n);
      roots_[j] = FftComplex(std::cos(angle), sign_ * std::sin(angle));
    }
  }
  FftComplex At(std::size_t frequency) const {
    const std::size_t n = points_.size();
    FftComplex sum = 0.0;
    // Reducing the index in integers keeps the angle exact, where a large floating-point angle
    // would lose digits. For n = 8, k = 3 and frequency 5 the product 15 picks root 7.
    for (std::size_t k = 0; k < n; ++k) sum += points_[k] * roots_[(k * frequency) % n];
    return sum;
  }

 private:
  std::vector<FftComplex> points_;
  int sign_;
  std::vector<FftComplex> roots_;
};

// Frequencies checked for n points: all for small n, else the edges and a random sample.
std::vector<std::size_t> FftCheckedFrequencies(std::size_t n, std::mt19937& random) {
  std::vector<std::size_t> frequencies;
  // The direct sum costs n steps per frequency, so checking the full spectrum would grow with n
  // squared.
  if (n <= 512) {
    for (std::size_t k = 0; k < n; ++k) frequencies.push_back(k);
    return frequencies;
  }
  // Above 512 points these eight indices are distinct and in range. The random picks may repeat
  // them, which merely checks a frequency twice.
  frequencies = {0, 1, 2, n / 4, n / 2 - 1, n / 2, n / 2 + 1, n - 1};
  std::uniform_int_distribution<std::size_t> pick(0, n - 1);
  for (int i = 0; i < 40; ++i) frequencies.push_back(pick(random));
  return frequencies;
}

std::vector<FftComplex> FftRandomPoints(std::size_t n, std::mt19937& random) {
  // Drawn as floats, so the later cast of the points to float loses nothing and the reference sees
  // exactly the same input as the FFT.
  std::uniform_real_distribution<float> value(-1.0F, 1.0F);
  std::vector<FftComplex> points(n);
  for (FftComplex& p : points) p = FftComplex(value(random), value(random));
  return points;
}

// Spectral magnitude scale sqrt(n * sum |x|^2), the RMS of the exact spectrum (Parseval).
double FftSpectrumScale(const std::vector<FftComplex>& points) {
  // Four points of value 1 have energy 4 and give sqrt(4 * 4) = 4, which matches their spectrum 4,
  // 0, 0, 0. Dividing errors by this scale lets one tolerance serve for different n.
  double energy = 0.0;
  for (const FftComplex& p : points) energy += std::norm(p);
  return std::sqrt(energy * static_cast<double>(points.size()));
}

TEST(FftTest, ComplexAgreesWithDirectDftForEveryPowerOfTwo) {
  std::mt19937 random(11);
  for (int log2 = 1; log2 <= 16; ++log2) {
    const std::size_t n = std::size_t{1} << log2;
    const auto points = FftRandomPoints(n, random);
    for (const int sign : {1, -1}) {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", sign " << sign);
      // Point k lies at 2k + 1 (real) and 2k + 2 (imaginary), hence 2n + 1 elements.
      std::vector<float> data(2 * n + 1, -99.0F);  // 1-based: data[0] must stay
      for (std::size_t k = 0; k < n; ++k) {
        data[2 * k + 1] = static_cast<float>(points[k].real());
        data[2 * k + 2] = static_cast<float>(points[k].imag());
      }
      ComplexFFT(data, static_cast<int32_t>(n), sign);
      EXPECT_EQ(data[0], -99.0F);

      const FftDirectDft dft(points, sign);
      const double scale = FftSpectrumScale(points);
      double worst = 0.0;
      double energy = 0.0;
      // The energy sums the complete spectrum, so it also catches errors at frequencies that the
      // sample below skips.
      for (std::size_t k = 0; k < n; ++k) energy += std::norm(FftComplex(data[2 * k + 1], data[2 * k + 2]));
      for (const std::size_t f : FftCheckedFrequencies(n, random)) {
        const FftComplex got(data[2 * f + 1], data[2 * f + 2]);
        worst = std::max(worst, std::abs(got - dft.At(f)) / scale);
      }
      EXPECT_LT(worst, 1e-5);
      EXPECT_NEAR(energy / (scale * scale), 1.0, 1e-5);  // Parseval: sum |X|^2 = n * sum |x|^2
    }
  }
}

TEST(FftTest, DynamicArrayVariantUsesStorageFromIndexZero) {
  std::mt19937 random(5);
  for (const std::size_t n : {std::size_t{2}, std::size_t{64}, std::size_t{2048}}) {
    std::vector<float> oneBased(2 * n + 1);
    std::vector<float> zeroBased(2 * n);
    std::uniform_real_distribution<float> value(-1.0F, 1.0F);
    // The same numbers sit one place apart in the two arrays. The results must then agree exactly,
    // not just within a tolerance.
    for (std::size_t i = 0; i < 2 * n; ++i) zeroBased[i] = oneBased[i + 1] = value(random);
    ComplexFFT(oneBased, static_cast<int32_t>(n), -1);
    ComplexFFTDynArray(zeroBased, static_cast<int32_t>(n), -1);
    for (std::size_t i = 0; i < 2 * n; ++i) ASSERT_EQ(zeroBased[i], oneBased[i + 1]) << n << " " << i;
  }
}

TEST(FftTest, ConventionsOnImpulseConstantAndSingleFrequency) {
  for (const int32_t nn : {2, 8, 64}) {
    const auto n = static_cast<std::size_t>(nn);
    for (const int sign : {1, -1}) {
      // An impulse at the first point has the spectrum 1 + 0i at every frequency for either sign,
      // since its only term is multiplied by exp(0).
      std::vector<float> impulse(2 * n + 1, 0.0F);
      impulse[1] = 1.0F;
      ComplexFFT(impulse, nn, sign);
      for (std::size_t k = 0; k < n; ++k) {
        EXPECT_FLOAT_EQ(impulse[2 * k + 1], 1.0F);
        EXPECT_FLOAT_EQ(impulse[2 * k + 2], 0.0F);
      }
      std::vector<float> constant(2 * n + 1, 0.0F);
      for (std::size_t k = 0; k < n; ++k) constant[2 * k + 1] = 1.0F;
      ComplexFFT(constant, nn, sign);
      // The sum of nn ones arrives undivided, which shows that neither sign applies a 1/nn factor.
      EXPECT_FLOAT_EQ(constant[1], static_cast<float>(nn));
      for (std::size_t i = 2; i <= 2 * n; ++i) EXPECT_NEAR(constant[i], 0.0F, 1e-5F);
    }
    // h(k) = exp(+2*pi*i*k/nn): the +1 transform puts nn at the last point, the -1 transform
    // at point 2 (frequency 1).
    for (const int sign : {1, -1}) {
      std::vector<float> wave(2 * n + 1, 0.0F);
      for (std::size_t k = 0; k < n; ++k) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / nn;
        wave[2 * k + 1] = static_cast<float>(std::cos(angle));
        wave[2 * k + 2] = static_cast<float>(std::sin(angle));
      }
      ComplexFFT(wave, nn, sign);
      // With sign +1 the terms are exp(2*pi*i*k*(f + 1)/nn), which add up to nn at f = nn - 1, the
      // 1-based point nn. With -1 they line up at f = 1. For nn = 2 both cases are point 2.
      const std::size_t peak = sign == 1 ? n : 2;  // 1-based point
      for (std::size_t point = 1; point <= n; ++point) {
        const float expected = point == peak ? static_cast<float>(nn) : 0.0F;
        EXPECT_NEAR(wave[2 * point - 1], expected, 1e-4F) << nn << " " << sign << " " << point;
        EXPECT_NEAR(wave[2 * point], 0.0F, 1e-4F);
      }
    }
  }
}

TEST(FftTest, ForwardThenInverseGivesCountTimesTheInput) {
  std::mt19937 random(3);
  const std::size_t n = 1024;
  std::vector<float> data(2 * n + 1);
  std::uniform_real_distribution<float> value(-1.0F, 1.0F);
  for (std::size_t i = 1; i <= 2 * n; ++i) data[i] = value(random);
  const std::vector<float> input = data;
  ComplexFFT(data, static_cast<int32_t>(n), 1);
  ComplexFFT(data, static_cast<int32_t>(n), -1);
  // Neither direction divides, so the pair multiplies by n = 1024. The tolerance is absolute on
  // values of up to about 1024 in size.
  for (std::size_t i = 1; i <= 2 * n; ++i) ASSERT_NEAR(data[i], n * input[i], 1e-3) << i;
}

TEST(FftTest, RealAgreesWithDirectDftInPackedLayoutForEveryPowerOfTwo) {
  std::mt19937 random(17);
  std::uniform_real_distribution<float> value(-1.0F, 1.0F);
  for (int log2 = 1; log2 <= 16; ++log2) {
    const std::size_t n = std::size_t{1} << log2;
    SCOPED_TRACE(testing::Message() << "n = " << n);
    std::vector<FftComplex> samples(n);
    std::vector<float> data(n + 1, -99.0F);
    for (std::size_t k = 0; k < n; ++k) {
      data[k + 1] = value(random);
      // Taken back from the float array, so the reference uses the stored single-precision sample.
      samples[k] = data[k + 1];
    }
    const std::vector<float> input = data;
    RealFFT(data, static_cast<int32_t>(n), 1);
    EXPECT_EQ(data[0], -99.0F);

    const FftDirectDft dft(samples, 1);
    const double scale = FftSpectrumScale(samples);
    // For real input the values at frequencies 0 and n/2 are real, so they share the first pair:
    // data[1] and data[2]. For n = 8, frequencies 1 to 3 fill data[3] to data[8].
    auto packed = [&](std::size_t f) {
      if (f == 0) return FftComplex(data[1], 0.0);
      if (f == n / 2) return FftComplex(data[2], 0.0);
      return FftComplex(data[2 * f + 1], data[2 * f + 2]);
    };
    double worst = 0.0;
    double energy = 0.0;  // one-sided: the frequencies 1 .. n/2 - 1 count twice
    // Frequency n - f is the conjugate of f and is not stored, so the inner ones stand for two.
    // The two edges have no partner and count once.
    for (std::size_t f = 0; f <= n / 2; ++f) energy += std::norm(packed(f)) * (f == 0 || f == n / 2 ? 1.0 : 2.0);
    for (const std::size_t f : FftCheckedFrequencies(n, random)) {
      // The upper half has no place in the packed layout.
      if (f > n / 2) continue;
      worst = std::max(worst, std::abs(packed(f) - dft.At(f)) / scale);
    }
    EXPECT_LT(worst, 1e-5);
    EXPECT_NEAR(energy / (scale * scale), 1.0, 1e-5);

    // Transforms the packed spectrum from above straight back, so it must run after the spectrum
    // checks.
    RealFFT(data, static_cast<int32_t>(n), -1);
    double roundTrip = 0.0;
    for (std::size_t k = 1; k <= n; ++k) {
      roundTrip = std::max(roundTrip, std::fabs(data[k] * 2.0 / n - input[k]));
    }
    EXPECT_LT(roundTrip, 1e-5);  // the inverse returns n/2 times the input
  }
}

TEST(FftTest, RealOfAConstant) {
  std::vector<float> data(9, 1.0F);
  RealFFT(data, 8, 1);
  EXPECT_FLOAT_EQ(data[1], 8.0F);
  for (std::size_t i = 2; i <= 8; ++i) EXPECT_NEAR(data[i], 0.0F, 1e-6F) << i;
}

// The transform as plain radix-4 passes, one after the other, in Single precision: the bits that
// every vector loop must give. The +1 transform of m interleaved points (the -1 transform with
// real and imaginary parts exchanged on the way in and out), twiddles rounded from double.
std::vector<float> PlainRadixFourPasses(std::vector<float> points, int sign) {
  const std::size_t m = points.size() / 2;
  std::vector<float> re(m);
  std::vector<float> im(m);
  for (std::size_t k = 0; k < m; ++k) {
    // Exchanging real and imaginary parts before and after the +1 transform yields the -1
    // transform, so the passes below need just one set of twiddles.
    re[k] = points[2 * k + (sign > 0 ? 0 : 1)];
    im[k] = points[2 * k + (sign > 0 ? 1 : 0)];
  }
  // A four-point DFT with +i as its root: output 1 is (a - c) + i(b - d). The grouping of the
  // additions is part of the expected result, because another order could round differently and
  // change the last bit.
  const auto four = [](float* r, float* i) {  // r[0..3], i[0..3] in place
    const float sumACr = r[0] + r[2], sumACi = i[0] + i[2], difACr = r[0] - r[2], difACi = i[0] - i[2];
    const float sumBDr = r[1] + r[3], sumBDi = i[1] + i[3], difBDr = r[1] - r[3], difBDi = i[1] - i[3];
    const float out[8] = {sumACr + sumBDr, sumACi + sumBDi, difACr - difBDi, difACi + difBDr,
                          sumACr - sumBDr, sumACi - sumBDi, difACr + difBDi, difACi - difBDr};
    for (int k = 0; k < 4; ++k) {
      r[k] = out[2 * k];
      i[k] = out[2 * k + 1];
    }
  };
  std::size_t n = m;
  std::size_t s = 1;
  // Each pass divides n by 4 until 4 or 8 is left. For m = 64, n goes 64, 16, 4 and s ends at 16;
  // for m = 32, n goes 32, 8 and s ends at 4.
  for (; n > 8; n /= 4, s *= 4) {  // pass over sub-transforms of length n at stride s
    // Reads and writes use different index patterns, so a pass cannot work in place. Writing to 4p
    // + k puts the results in natural order as the passes proceed, and no bit reversal is needed.
    std::vector<float> yr(m);
    std::vector<float> yi(m);
    for (std::size_t p = 0; p < n / 4; ++p) {
      const double angle = 2.0 * std::numbers::pi * static_cast<double>(p) / static_cast<double>(n);
      for (std::size_t q = 0; q < s; ++q) {
        float r[4];
        float i[4];
        for (std::size_t k = 0; k < 4; ++k) {
          r[k] = re[q + s * (p + k * n / 4)];
          i[k] = im[q + s * (p + k * n / 4)];
        }
        four(r, i);
        for (std::size_t k = 0; k < 4; ++k) {
          // Each twiddle is computed in double and rounded once, not built up from rounded ones.
          // Input 0 is copied without a product, since multiplying by 1 and 0 could change the
          // sign of a zero and so its bits.
          const float wr = k == 0 ? 1.0F : static_cast<float>(std::cos(static_cast<double>(k) * angle));
          const float wi = k == 0 ? 0.0F : static_cast<float>(std::sin(static_cast<double>(k) * angle));
          yr[q + s * (4 * p + k)] = k == 0 ? r[0] : wr * r[k] - wi * i[k];
          yi[q + s * (4 * p + k)] = k == 0 ? i[0] : wr * i[k] + wi * r[k];
        }
      }
    }
    re.swap(yr);
    im.swap(yi);
  }
  // Here each group has n points at stride s and no twiddles are left. Outputs go back to the
  // positions they were read from, so no second buffer is needed. The test on m leaves one and two
  // points out.
  for (std::size_t q = 0; q < s && m >= 4; ++q) {  // the closing four- or eight-point pass
    float r[8];
    float i[8];
    for (std::size_t k = 0; k < n; ++k) {
      r[k] = re[q + k * s];
      i[k] = im[q + k * s];
    }
    if (n == 4) {
      four(r, i);
    } else {
      constexpr float kHalfRoot = 0.70710678118654752440F;
      const float d1r = r[1] - r[5], d1i = i[1] - i[5], d3r = r[3] - r[7], d3i = i[3] - i[7];
      float er[4] = {r[0] + r[4], r[1] + r[5], r[2] + r[6], r[3] + r[7]};
      float ei[4] = {i[0] + i[4], i[1] + i[5], i[2] + i[6], i[3] + i[7]};
      // The differences are multiplied by powers of exp(i*pi/4). Power 2 is i, so it becomes an
      // exchange with one sign change, and powers 1 and 3 need just the factor kHalfRoot.
      float orr[4] = {r[0] - r[4], kHalfRoot * (d1r - d1i), i[6] - i[2], -kHalfRoot * (d3r + d3i)};
      float oi[4] = {i[0] - i[4], kHalfRoot * (d1r + d1i), r[2] - r[6], kHalfRoot * (d3r - d3i)};
      four(er, ei);
      four(orr, oi);
      // The sums give the even frequencies and the turned differences the odd ones, so the two
      // halves are interleaved.
      for (int k = 0; k < 4; ++k) {
        r[2 * k] = er[k];
        i[2 * k] = ei[k];
        r[2 * k + 1] = orr[k];
        i[2 * k + 1] = oi[k];
      }
    }
    for (std::size_t k = 0; k < n; ++k) {
      re[q + k * s] = r[k];
      im[q + k * s] = i[k];
    }
  }
  // Two points need one sum and one difference. A single point passes through unchanged.
  if (m == 2) {
    const float r = re[0] - re[1];
    const float i = im[0] - im[1];
    re[0] += re[1];
    im[0] += im[1];
    re[1] = r;
    im[1] = i;
  }
  for (std::size_t k = 0; k < m; ++k) {
    points[2 * k + (sign > 0 ? 0 : 1)] = re[k];
    points[2 * k + (sign > 0 ? 1 : 0)] = im[k];
  }
  return points;
}

// RealFFT of samples[0..n) as the plain passes and the split pass in Single precision.
std::vector<float> PlainRealTransform(std::vector<float> x, bool forward) {
  // The n real samples are treated as m = n/2 complex points, with even-indexed samples as real
  // parts and odd-indexed ones as imaginary parts.
  const std::size_t m = x.size() / 2;
  const auto split = [&] {
    const float c2 = forward ? -0.5F : 0.5F;
    const float sign = forward ? 1.0F : -1.0F;
    // Handles points k and m - k together; for m = 4 that is the pair 1 and 3. Point 0 is treated
    // separately below, and the middle point m/2 is skipped because the formulas would leave it
    // unchanged.
    for (std::size_t k = 1; 2 * k < m; ++k) {
      float* a = &x[2 * k];
      float* b = &x[2 * (m - k)];
      const double angle = std::numbers::pi * static_cast<double>(k) / static_cast<double>(m);
      const float cr = static_cast<float>(std::cos(angle));
      const float ci = sign * static_cast<float>(std::sin(angle));
      // In the forward direction h1 is the spectrum of the even-indexed samples and h2 that of the
      // odd-indexed ones. All four values must be taken before a and b are overwritten.
      const float h1r = 0.5F * (a[0] + b[0]), h1i = 0.5F * (a[1] - b[1]);
      const float h2r = -c2 * (a[1] + b[1]), h2i = c2 * (a[0] - b[0]);
      a[0] = h1r + cr * h2r - ci * h2i;
      a[1] = h1i + cr * h2i + ci * h2r;
      b[0] = h1r - cr * h2r + ci * h2i;
      b[1] = -h1i + cr * h2i + ci * h2r;
    }
  };
  if (forward) {
    x = PlainRadixFourPasses(x, 1);
    split();
    // Point 0 holds the sums of the even and odd samples. Their sum is frequency 0 and their
    // difference frequency n/2; x[0] is saved because the next line replaces it.
    const float first = x[0];
    x[0] = first + x[1];
    x[1] = first - x[1];
  } else {
    // The inverse undoes the forward steps in reverse order, so the split comes before the passes.
    // The factors of 0.5 lead to n/2 times the input.
    split();
    const float first = x[0];
    x[0] = 0.5F * (first + x[1]);
    x[1] = 0.5F * (first - x[1]);
    x = PlainRadixFourPasses(x, -1);
  }
  return x;
}

// The complex and the real transform on some loops, data from index 0: (points, log2, sign).
struct FftLoopsUnderTest {
  std::string name;
  std::function<void(std::vector<float>&, int, int)> complex;
  std::function<void(std::vector<float>&, int, int)> real;
};

// The loops the processor runs as the program builds them, and the loop templates of every
// width built for the processor's baseline, so that the widths it lacks are checked too.
std::vector<FftLoopsUnderTest> EveryFftLoops() {
  std::vector<FftLoopsUnderTest> loops;
  for (const FftLoops built : {FftLoops::Vectors128, FftLoops::Vectors256, FftLoops::Vectors512}) {
    // Forcing loops that the processor lacks throws std::invalid_argument, so they must be left
    // out here.
    if (!ProcessorRunsFftLoops(built)) continue;
    loops.push_back({FftLoopsName(built),
                     [built](std::vector<float>& x, int log2, int sign) {
                       ComplexFFTDynArray(x, int32_t{1} << log2, sign, built);
                     },
                     [built](std::vector<float>& x, int log2, int sign) {
                       // RealFFT expects its data from index 1, so the samples are shifted into a
                       // longer array and back to fit the common signature.
                       std::vector<float> oneBased(x.size() + 1);
                       std::copy(x.begin(), x.end(), oneBased.begin() + 1);
                       RealFFT(oneBased, int32_t{1} << log2, sign, built);
                       std::copy(oneBased.begin() + 1, oneBased.end(), x.begin());
                     }});
  }
  // The tag argument lets the compiler deduce Lanes, which spares the awkward syntax for naming a
  // lambda's template argument in a call.
  const auto templates = [&loops]<int Lanes>(std::integral_constant<int, Lanes>) {
    loops.push_back({std::to_string(Lanes) + " lanes on the baseline",
                     [](std::vector<float>& x, int log2, int sign) { fftlanes::ComplexOnLanes<Lanes>(x.data(), log2, sign); },
                     [](std::vector<float>& x, int log2, int sign) {
                       fftlanes::RealOnLanes<Lanes>(x.data(), log2, sign == 1);
                     }});
  };
  templates(std::integral_constant<int, 8>{});
  templates(std::integral_constant<int, 16>{});
  return loops;
}

TEST(FftTest, EveryVectorWidthGivesTheBitsOfThePlainRadixFourPasses) {
  std::mt19937 random(23);
  std::uniform_real_distribution<float> value(-1.0F, 1.0F);
  const std::vector<FftLoopsUnderTest> loops = EveryFftLoops();
  for (int log2 = 0; log2 <= 14; ++log2) {
    const std::size_t n = std::size_t{1} << log2;
    std::vector<float> input(2 * n);
    for (float& v : input) v = value(random);
    const std::vector<float> samples(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(n));
    for (const int sign : {1, -1}) {
      const std::vector<float> complexBits = PlainRadixFourPasses(input, sign);
      // A real transform needs at least two samples, so for log2 = 0 this is a filler that is not
      // compared.
      const std::vector<float> realBits = log2 >= 1 ? PlainRealTransform(samples, sign == 1) : samples;
      for (const FftLoopsUnderTest& under : loops) {
        SCOPED_TRACE(testing::Message() << under.name << ", n = " << n << ", sign " << sign);
        std::vector<float> complex = input;
        under.complex(complex, log2, sign);
        // Compares bits rather than values, so even +0 and -0 count as different. At log2 = 0 the
        // transform must return the single point untouched.
        EXPECT_EQ(std::memcmp(complex.data(), complexBits.data(), complex.size() * sizeof(float)), 0);
        if (log2 == 0) continue;
        std::vector<float> real = samples;
        under.real(real, log2, sign);
        EXPECT_EQ(std::memcmp(real.data(), realBits.data(), real.size() * sizeof(float)), 0);
      }
    }
  }
}

TEST(FftTest, TheWidestLoopsTheProcessorRunsAreChosenAndNoOthersCanBeForced) {
  EXPECT_TRUE(ProcessorRunsFftLoops(FftLoops::Vectors128));
  FftLoops widest = FftLoops::Vectors128;
  // Goes from narrow to wide, so the last width the processor runs is the widest.
  for (const FftLoops loops : {FftLoops::Vectors256, FftLoops::Vectors512}) {
    if (ProcessorRunsFftLoops(loops)) {
      widest = loops;
    } else {
      // Eight elements are enough for four points in both calls, so the exception must come from
      // the forced loops and not from the size check.
      std::vector<float> data(8);
      EXPECT_THROW(ComplexFFTDynArray(data, 4, 1, loops), std::invalid_argument) << FftLoopsName(loops);
      EXPECT_THROW(RealFFT(data, 4, 1, loops), std::invalid_argument) << FftLoopsName(loops);
    }
  }
  EXPECT_EQ(ChosenFftLoops(), widest);
  EXPECT_STREQ(FftLoopsName(FftLoops::Vectors256), "256-bit vectors");
}

TEST(FftTest, RejectsCountsThatAreNoPowerOfTwoOrExceedTheArray) {
  // 25 elements hold 12 complex points or 24 real samples exactly, so those two counts can be
  // refused only for not being powers of two. The calls with 16 complex points and 32 real samples
  // fail on size, and the 8-point call with sign 0 on its sign.
  std::vector<float> data(2 * 12 + 1);
  EXPECT_THROW(ComplexFFT(data, 12, 1), std::invalid_argument);
  EXPECT_THROW(ComplexFFT(data, 0, 1), std::invalid_argument);
  EXPECT_THROW(ComplexFFT(data, 16, 1), std::invalid_argument);  // needs 33 elements
  EXPECT_THROW(ComplexFFT(data, 8, 0), std::invalid_argument);
  EXPECT_THROW(ComplexFFTDynArray(data, 16, 1), std::invalid_argument);
  EXPECT_THROW(RealFFT(data, 24, 1), std::invalid_argument);
  EXPECT_THROW(RealFFT(data, 32, 1), std::invalid_argument);
  EXPECT_NO_THROW(ComplexFFT(data, 8, 1));
  EXPECT_NO_THROW(RealFFT(data, 16, 1));
}

}  // namespace
}  // namespace shell
