// The Wiener filter design of "deconvolution/shap.": its parameter checks, the autocorrelation,
// the normal equations against a dense solve, and the wavelets derived from the autocorrelation.
#include "processing/steps/WienerFilterDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "shell/numeric/LinearAlgebra.h"
#include "signal/Spectra.h"

namespace processing {
namespace {

// Sets only what a caller chooses. Correlation, DesignLength, Order and Transform are filled in by
// CheckDeconParameters, so they mean nothing before that check has run on the same object.
DeconDesignSizes Sizes(DeconKind kind, int32_t first, int32_t last, int32_t filterLength, int32_t lag,
                       int32_t samples) {
  DeconDesignSizes sizes;
  sizes.Kind = kind;
  sizes.First = first;
  sizes.Last = last;
  sizes.FilterLength = filterLength;
  sizes.Lag = lag;
  sizes.Samples = samples;
  return sizes;
}

// A checked design of `sizes`.
std::unique_ptr<WienerFilterDesign> Design(DeconDesignSizes sizes) {
  // The check writes the derived sizes into this by-value copy, and the copy then goes to the
  // constructor, so the check has to come first. A refusal is recorded as a failure but does not
  // stop the design from being built.
  EXPECT_EQ(CheckDeconParameters(sizes), "");
  return std::make_unique<WienerFilterDesign>(sizes);
}

// A trace of damped oscillations and a slow trend, so that its mean is far from 0.
std::vector<float> Trace(int32_t samples) {
  std::vector<float> trace(static_cast<size_t>(samples));
  for (int32_t i = 0; i < samples; ++i) {
    trace[static_cast<size_t>(i)] = static_cast<float>(30 + 0.1 * i + 20 * std::sin(0.9 * i) * std::exp(-0.01 * i) +
                                                       7 * std::cos(2.3 * i + 0.4));
  }
  return trace;
}

// The normalised energy built up to every sample of w.
std::vector<double> EnergyBuildUp(const std::vector<double>& w) {
  // The total is taken first because it is the divisor, so w needs at least one sample other than
  // 0. For {1, 2} the total is 5 and the result {0.2, 1}; the last value is 1 for any such w.
  double total = 0;
  for (const double v : w) total += v * v;
  std::vector<double> built;
  double sum = 0;
  for (const double v : w) built.push_back((sum += v * v) / total);
  return built;
}

// The coefficients of the product of polynomials in 1/z.
std::vector<double> Product(const std::vector<std::vector<double>>& factors) {
  // Multiplying polynomials is convolving their coefficients, starting from the constant 1. {1,
  // -0.5} times {1, 0.6} gives {1, 0.1, -0.3}.
  std::vector<double> product{1};
  for (const std::vector<double>& factor : factors) {
    std::vector<double> next(product.size() + factor.size() - 1, 0.0);
    for (size_t i = 0; i < product.size(); ++i) {
      for (size_t j = 0; j < factor.size(); ++j) next[i + j] += product[i] * factor[j];
    }
    product = next;
  }
  return product;
}

TEST(WienerFilterDesignTest, ParameterChecksNameWhatIsTooSmall) {
  struct Case {
    int32_t first, last, filterLength, lag;
    std::string reason;
  };
  // The rows sit on the limits. Filter length 11 with lag 10 is refused although 10 is below 11,
  // while lag 9 passes. The correlation length is last - first, so 1..10 gives 9, too short for a
  // filter of 11, and 1..11 gives 10, which is enough. The row 1, 10, 11, 10 breaks both rules and
  // shows that the correlation length is reported first. Last = 300 lies beyond the 200 samples.
  const Case cases[] = {
      {1, 100, 1, 0, "correlationlength or filterlength too small"},
      {1, 1, 5, 0, "correlationlength or filterlength too small"},
      {0, 100, 5, 0, "correlationlength or filterlength too small"},
      {1, 100, 5, -1, "correlationlength or filterlength too small"},
      {1, 300, 5, 0, "correlationlength or filterlength too small"},
      {1, 100, 11, 10, "lag must be smaller than filterlength"},
      {1, 10, 11, 2, "filterlength must be smaller than correlationlength"},
      {1, 10, 11, 10, "filterlength must be smaller than correlationlength"},
      {1, 11, 11, 9, ""},
  };
  for (const Case& c : cases) {
    DeconDesignSizes sizes = Sizes(DeconKind::Spiking, c.first, c.last, c.filterLength, c.lag, 200);
    EXPECT_EQ(CheckDeconParameters(sizes), c.reason) << c.first << " " << c.last << " " << c.filterLength;
  }

  // Predictive takes the lag off the order: 30 - 1 - 4 = 25. The design length still uses the full
  // 29, giving 100 + 29 = 129.
  DeconDesignSizes sizes = Sizes(DeconKind::Predictive, 20, 120, 30, 4, 200);
  ASSERT_EQ(CheckDeconParameters(sizes), "");
  EXPECT_EQ(sizes.Correlation, 100);
  EXPECT_EQ(sizes.DesignLength, 129) << "order + correlation length, before the lag is taken off";
  EXPECT_EQ(sizes.Order, 25);
  EXPECT_EQ(sizes.Transform, 256);
  // Spiking ignores the lag in its order, 30 - 1 = 29. Correlation length plus order would be 199
  // + 29 = 228, more than the 200 samples, and the design length stays at 199.
  sizes = Sizes(DeconKind::Spiking, 1, 200, 30, 4, 200);
  ASSERT_EQ(CheckDeconParameters(sizes), "");
  EXPECT_EQ(sizes.DesignLength, 199);
  EXPECT_EQ(sizes.Order, 29);
}

TEST(WienerFilterDesignTest, TheAutocorrelationIsThatOfTheWindowWithoutMeanAndNyquist) {
  // A window of 100 samples in 256: the circular autocorrelation does not wrap.
  const std::vector<float> trace = Trace(256);
  // Samples 21..120 are indices 20..119 of the trace, hence the offset 20 in the sums below.
  auto design = Design(Sizes(DeconKind::Spiking, 21, 120, 10, 0, 256));
  design->TraceAutocorrelation(trace);
  const std::span<const double> r = design->Autocorrelation();
  ASSERT_EQ(r.size(), 256U);

  // These two sums are the window's Fourier coefficients at frequency 0 and at Nyquist. Only their
  // squares are used, so it does not matter which sign the alternation starts with.
  double sum = 0;
  double alternating = 0;
  for (int32_t k = 0; k < 100; ++k) {
    sum += trace[static_cast<size_t>(20 + k)];
    alternating += (k % 2 == 0 ? 1 : -1) * trace[static_cast<size_t>(20 + k)];
  }
  double mean = 0;
  for (int32_t j = 0; j < 256; ++j) {
    double direct = 0;
    for (int32_t k = 0; k + j < 100; ++k) {
      direct += trace[static_cast<size_t>(20 + k)] * trace[static_cast<size_t>(20 + k + j)];
    }
    // The upper half of a circular autocorrelation holds the negative lags, so index 200 is
    // compared with lag 56. Indices 100 to 156 have no overlapping samples and their direct sum is
    // 0.
    if (j > 128) {
      direct = 0;
      for (int32_t k = 0; k + 256 - j < 100; ++k) {
        direct += trace[static_cast<size_t>(20 + k)] * trace[static_cast<size_t>(20 + k + 256 - j)];
      }
    }
    // Clearing a frequency removes its share of the inverse transform: sum² / 256 at every lag for
    // frequency 0, and alternating² / 256 with a sign changing from lag to lag for Nyquist.
    const double expected = direct - (sum * sum + (j % 2 == 0 ? 1 : -1) * alternating * alternating) / 256;
    EXPECT_NEAR(r[static_cast<size_t>(j)], expected, 1e-4 * r[0]) << j;
    mean += r[static_cast<size_t>(j)];
  }
  // The mean over all lags is proportional to the power at frequency 0, so it vanishes once that
  // is cleared.
  EXPECT_NEAR(mean / 256, 0, 1e-5 * r[0]);
}

TEST(WienerFilterDesignTest, SolveToeplitzEqualsADenseSolveWithOnePercentWhiteNoise) {
  const std::vector<float> trace = Trace(300);
  for (const DeconKind kind : {DeconKind::Spiking, DeconKind::ZeroPhase, DeconKind::Predictive}) {
    auto design = Design(Sizes(kind, 11, 250, 25, 3, 300));
    // The order counts from 0, so there is one more unknown than the order: 25 for spiking, but 22
    // for predictive, where the lag of 3 is taken off.
    const int32_t n = design->Sizes().Order + 1;
    // Each stage works on what the one before it left in the design, so this order must be kept.
    design->TraceAutocorrelation(trace);
    design->BuildDesiredOutput({}, 0);
    design->BuildCrossCorrelation(trace);
    design->NormalizeCorrelations();
    design->SetUpToeplitzSystem();
    design->SolveToeplitz();

    const std::span<const double> r = design->Autocorrelation();
    double rmax = 0;
    for (int32_t j = 0; j <= design->Sizes().DesignLength; ++j) {
      rmax = std::max(rmax, std::abs(r[static_cast<size_t>(j)]));
    }
    // The matrix routines count from 1 while the design's spans count from 0. Dividing by the
    // largest magnitude makes the added 0.01 one percent of the autocorrelation's peak.
    shell::DoubleMatrix m(n);
    for (int32_t i = 1; i <= n; ++i) {
      for (int32_t j = 1; j <= n; ++j) m[i][j] = r[static_cast<size_t>(std::abs(i - j))] / rmax + (i == j ? 0.01 : 0.0);
    }
    std::vector<int32_t> index;
    double parity = 0;
    bool singular = false;
    shell::LUDecompose(m, index, parity, singular);
    ASSERT_FALSE(singular);
    std::vector<double> expected(static_cast<size_t>(n) + 1, 0.0);
    const std::span<const double> g = design->CrossCorrelation();
    for (int32_t i = 1; i <= n; ++i) expected[static_cast<size_t>(i)] = g[static_cast<size_t>(i - 1)];
    // The right-hand side goes in through `expected` and the solution comes back in the same
    // vector, whose slot 0 is unused.
    shell::LUBackSubstitute(m, index, expected);

    const std::span<const double> f = design->Filter();
    double largest = 0;
    for (int32_t i = 1; i <= n; ++i) largest = std::max(largest, std::abs(expected[static_cast<size_t>(i)]));
    // A solution of zeros would make the tolerance 0 and the comparison meaningless.
    ASSERT_GT(largest, 0);
    for (int32_t i = 1; i <= n; ++i) {
      EXPECT_NEAR(f[static_cast<size_t>(i - 1)], expected[static_cast<size_t>(i)], 1e-4 * largest)
          << static_cast<int>(kind) << " " << i;
    }
  }
}

TEST(WienerFilterDesignTest, TheMinimumPhaseWaveletHasTheSpectrumAndBuildsUpItsEnergyFastest) {
  // A minimum-phase wavelet (zeros at 0.5, -0.6 and 0.3 +- 0.4i, all within the unit circle)
  // alone in the window: its own amplitude spectrum comes back with its own phase.
  const int32_t n = 256;
  // The product is {1, -0.5, -0.11, 0.205, -0.075}.
  const std::vector<double> truth = Product({{1, -0.5}, {1, 0.6}, {1, -0.6, 0.25}});
  std::vector<float> trace(n, 0.0F);
  for (size_t k = 0; k < truth.size(); ++k) trace[k] = static_cast<float>(100 * truth[k]);

  auto minimum = Design(Sizes(DeconKind::MinPhase, 1, n, 10, 0, n));
  minimum->TraceAutocorrelation(trace);
  minimum->BuildDesiredOutput({}, 0);
  const std::vector<double> wavelet(minimum->DesiredOutput().begin(), minimum->DesiredOutput().end());
  ASSERT_EQ(wavelet.size(), static_cast<size_t>(n));

  // The shape of the true wavelet (within the small change of clearing frequency 0 and Nyquist).
  const double scale = wavelet[0] / truth[0];
  // Three samples past the five true ones are checked too, and must be near 0.
  for (size_t k = 0; k < truth.size() + 3; ++k) {
    EXPECT_NEAR(wavelet[k], scale * (k < truth.size() ? truth[k] : 0.0), 0.03 * std::abs(scale)) << k;
  }

  // Its amplitude spectrum is the root of the window's power spectrum.
  FilterArray spectrum{};
  FilterArray windowSpectrum{};
  for (int32_t k = 0; k < n; ++k) {
    spectrum[static_cast<size_t>(k + 1)] = static_cast<float>(wavelet[static_cast<size_t>(k)]);
    windowSpectrum[static_cast<size_t>(k + 1)] = trace[static_cast<size_t>(k)];
  }
  float df = 0;
  CalcAmplitudeSpectrum(spectrum, spectrum, n, 1, df);
  CalcAmplitudeSpectrum(windowSpectrum, windowSpectrum, n, 1, df);
  const double ratio = spectrum[2] / windowSpectrum[2];
  // Frequency 0 and Nyquist are left out because the design clears them. Frequency f is in slot f
  // + 1, and the ratio is fixed at f = 1, so the other frequencies test the shape.
  for (int32_t f = 1; f < n / 2; ++f) {
    EXPECT_NEAR(spectrum[static_cast<size_t>(f + 1)], ratio * windowSpectrum[static_cast<size_t>(f + 1)],
                1e-3 * ratio * windowSpectrum[2])
        << f;
  }

  // Of the causal wavelets with this spectrum (its zeros mirrored out of the unit circle), its
  // energy builds up fastest (within the energy of frequency 0 and Nyquist that it lacks).
  const std::vector<std::vector<double>> others{
      Product({{-0.5, 1}, {1, 0.6}, {1, -0.6, 0.25}}), Product({{1, -0.5}, {0.6, 1}, {1, -0.6, 0.25}}),
      Product({{1, -0.5}, {1, 0.6}, {0.25, -0.6, 1}}), Product({{-0.5, 1}, {0.6, 1}, {0.25, -0.6, 1}})};
  const std::vector<double> fastest = EnergyBuildUp(wavelet);
  for (size_t w = 0; w < others.size(); ++w) {
    // Padding with zeros to n samples lets the build-up be compared at every sample.
    std::vector<double> other(n, 0.0);
    std::copy(others[w].begin(), others[w].end(), other.begin());
    const std::vector<double> builtUp = EnergyBuildUp(other);
    for (size_t k = 0; k < fastest.size(); ++k) ASSERT_GE(fastest[k], builtUp[k] - 0.02) << w << " " << k;
    // Reversing a factor keeps the total energy, 1.31, but shrinks the first coefficient. The true
    // wavelet has 1 / 1.31 = 0.76 of its energy in sample 0, the nearest rival 0.36 / 1.31 = 0.27.
    EXPECT_GT(fastest[0], builtUp[0] + 0.05) << w;
  }
}

}  // namespace
}  // namespace processing
