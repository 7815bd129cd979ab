#include "shell/numeric/Fft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <stdexcept>
#include <vector>

namespace shell {
namespace {

using FftComplex = std::complex<double>;

// Direct DFT of selected frequencies in double precision, with exact index reduction.
class FftDirectDft {
 public:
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
  if (n <= 512) {
    for (std::size_t k = 0; k < n; ++k) frequencies.push_back(k);
    return frequencies;
  }
  frequencies = {0, 1, 2, n / 4, n / 2 - 1, n / 2, n / 2 + 1, n - 1};
  std::uniform_int_distribution<std::size_t> pick(0, n - 1);
  for (int i = 0; i < 40; ++i) frequencies.push_back(pick(random));
  return frequencies;
}

std::vector<FftComplex> FftRandomPoints(std::size_t n, std::mt19937& random) {
  std::uniform_real_distribution<float> value(-1.0F, 1.0F);
  std::vector<FftComplex> points(n);
  for (FftComplex& p : points) p = FftComplex(value(random), value(random));
  return points;
}

// Spectral magnitude scale sqrt(n * sum |x|^2), the RMS of the exact spectrum (Parseval).
double FftSpectrumScale(const std::vector<FftComplex>& points) {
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
      samples[k] = data[k + 1];
    }
    const std::vector<float> input = data;
    RealFFT(data, static_cast<int32_t>(n), 1);
    EXPECT_EQ(data[0], -99.0F);

    const FftDirectDft dft(samples, 1);
    const double scale = FftSpectrumScale(samples);
    auto packed = [&](std::size_t f) {
      if (f == 0) return FftComplex(data[1], 0.0);
      if (f == n / 2) return FftComplex(data[2], 0.0);
      return FftComplex(data[2 * f + 1], data[2 * f + 2]);
    };
    double worst = 0.0;
    double energy = 0.0;  // one-sided: the frequencies 1 .. n/2 - 1 count twice
    for (std::size_t f = 0; f <= n / 2; ++f) energy += std::norm(packed(f)) * (f == 0 || f == n / 2 ? 1.0 : 2.0);
    for (const std::size_t f : FftCheckedFrequencies(n, random)) {
      if (f > n / 2) continue;
      worst = std::max(worst, std::abs(packed(f) - dft.At(f)) / scale);
    }
    EXPECT_LT(worst, 1e-5);
    EXPECT_NEAR(energy / (scale * scale), 1.0, 1e-5);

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

TEST(FftTest, RejectsCountsThatAreNoPowerOfTwoOrExceedTheArray) {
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
