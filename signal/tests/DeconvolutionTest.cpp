/*
 * Checks correlation, prediction filters, deconvolution, whitening and shaping against direct
 * sums, an independent Levinson solution or signals with a known answer. Traces are 1-based, and a
 * correlation holds lag j in element j + 1 unless a reference is slid along the trace. The
 * step-level routines read their settings from a ProcessingStep and write corrected settings back
 * into it, so the tests look at the step as well as at the output.
 */
#include "signal/Deconvolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/testing/SharedStateTest.h"
#include "processing/control/StepParameters.h"
#include "shell/profile/ProfileState.h"
#include "signal/Correlation.h"
#include "signal/Levinson.h"
#include "signal/Spectra.h"
#include "signal/SpectralWhitening.h"

namespace processing {
namespace {

constexpr double kDeconTwoPi = 2 * std::numbers::pi;

class DeconvolutionTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.TimeIncrement = 1;
    shell::FileHeader.NumberOfSamples = 128;
  }
  std::unique_ptr<FilterArray> input_ = std::make_unique<FilterArray>();
  std::unique_ptr<FilterArray> output_ = std::make_unique<FilterArray>();
};

// Zero mean and zero alternating sum over 64 samples, so the transform route loses nothing.
void FillCorrelationSignal(FilterArray& x, int32_t w) {
  // The signal has 3 and 7 whole cycles per 64 samples, so a length of 128 simply repeats it.
  for (int32_t k = 1; k <= w; ++k) {
    x[k] = static_cast<float>(std::cos(kDeconTwoPi * 3 * (k - 1) / 64) + 0.5 * std::sin(kDeconTwoPi * 7 * (k - 1) / 64));
  }
}

TEST_F(DeconvolutionTest, AutocorrelationRoutesAgreeWithDirectSums) {
  FillCorrelationSignal(*input_, 64);
  std::vector<double> expected(65, 0.0);
  for (int32_t j = 0; j < 64; ++j) {
    // The sum for lag j has 64 - j products and is not divided by their number. Lag 0 is the
    // energy, and dividing by it makes the first output element 1.
    for (int32_t k = 1; k + j <= 64; ++k) expected[j] += static_cast<double>((*input_)[k]) * (*input_)[k + j];
  }
  for (const bool startDirect : {false, true}) {
    // Each route starts from its own copy, so nothing one call does to its trace can reach the
    // next.
    auto x = std::make_unique<FilterArray>(*input_);
    bool direct = startDirect;
    AutocorrelateTrace(*x, *output_, direct, 64);
    // The flag goes both ways: the caller asks for a route and reads back the one taken. For 64
    // samples the request stands, while the 600 below turns it to true.
    EXPECT_EQ(direct, startDirect);
    for (int32_t j = 0; j < 64; ++j) ASSERT_NEAR((*output_)[j + 1], expected[j] / expected[0], 1e-5) << j;
  }
  // Windows above 512 samples always take the direct sums.
  bool direct = false;
  AutocorrelateTrace(*input_, *output_, direct, 600);
  EXPECT_TRUE(direct);
}

TEST_F(DeconvolutionTest, PredictionFilterIsTheLevinsonPredictionErrorOperator) {
  FillCorrelationSignal(*input_, 64);
  (*input_)[5] += 0.7F;  // not perfectly predictable
  auto r = std::make_unique<FilterArray>();
  bool direct = true;
  AutocorrelateTrace(*input_, *r, direct, 64);
  LevinsonPredictionFilter(*r, *output_, 6);
  std::vector<double> rd(8), g(7, 0.0), f(7), a(7);
  // A filter of length 6 needs seven correlation values, lags 0 to 6. The vectors are 1-based like
  // the traces, hence the extra element in each.
  for (int32_t i = 1; i <= 7; ++i) rd[i] = (*r)[i];
  // The right-hand side g is zero; what is compared is the operator in a, computed here in double
  // precision.
  LevinsonSolve(6, rd, g, f, a);
  for (int32_t i = 1; i <= 6; ++i) EXPECT_NEAR((*output_)[i], a[i], 1e-4) << i;
}

TEST_F(DeconvolutionTest, DeconvolutionTurnsAMinimumPhaseWaveletIntoSpikes) {
  // Spikes convolved with the minimum-phase wavelet (1, -0.5).
  std::vector<float> spikes(129, 0.0F);
  spikes[20] = 1;
  spikes[50] = -0.7F;
  spikes[90] = 0.5F;
  // The spike at 20 becomes 1 at sample 20 and -0.5 at 21. Element 0 of spikes is 0 and makes i =
  // 1 valid. The inverse of (1, -0.5) is 1, 0.5, 0.25 and so on; its tenth term is about 0.002, so
  // a filter of length 10 comes close enough.
  for (int32_t i = 1; i <= 128; ++i) (*input_)[i] = spikes[i] - 0.5F * spikes[i - 1];
  shell::ProcessingStep step;
  step.FloatParams = {0, 0, 200, 9, 0};  // window past the end: the whole trace; filter length 10
  DeconvolutionStepTrace(step, *input_, *output_, 128);
  // The filter is applied from the previous sample on, and doubled.
  for (int32_t i = 2; i <= 128; ++i) ASSERT_NEAR((*output_)[i], 2 * spikes[i - 1], 0.1) << i;

  step.FloatParams = {0, 0, 200, 9, 150};
  DeconvolutionStepTrace(step, *input_, *output_, 128);
  // The routine limits this parameter to 100 and stores the limited value in the caller's step.
  EXPECT_EQ(step.FloatParams[4], 100);
  // A window that ends before it starts leaves the output at 0.
  step.FloatParams = {0, 50, 10, 9, 0};
  DeconvolutionStepTrace(step, *input_, *output_, 128);
  // output_ still holds earlier results, so the zeros prove that it is cleared.
  for (int32_t i = 1; i <= 128; ++i) ASSERT_EQ((*output_)[i], 0) << i;
}

TEST_F(DeconvolutionTest, AutocorrelationStepScalesLagZero) {
  FillCorrelationSignal(*input_, 128);
  shell::ProcessingStep step;
  step.FloatParams = {0, -5, 40, 1000, 0};  // window starts before the trace: clipped to sample 1
  AutocorrelationStepTrace(step, *input_, *output_, 128);
  // Lag 0 is normalised to 1 before the scale of 1000 applies.
  EXPECT_NEAR((*output_)[1], 1000, 1e-3);
}

TEST_F(DeconvolutionTest, CorrelationWithAReferencePeaksWhereTheReferenceLies) {
  // The phase grows with the square of i, so one stretch of the trace does not repeat another and
  // the correlation has a single clear maximum.
  for (int32_t i = 1; i <= 128; ++i) (*input_)[i] = static_cast<float>(std::sin(0.37 * i * i / 10.0));
  auto reference = std::make_unique<FilterArray>();
  for (int32_t k = 1; k <= 10; ++k) (*reference)[k] = (*input_)[30 + k];
  for (const bool oneSided : {true, false}) {
    // Passed by reference and possibly reduced by the call, so it is set anew for each pass; see
    // the 500 below, which comes back as the trace length 128.
    int32_t q = 10;
    CorrelateWithReference(*reference, *input_, *output_, 128, q, 1, oneSided);
    // The search skips the unused element 0, but the distance counts from begin(), so the result
    // is the 1-based sample number.
    const auto peak = std::max_element(output_->begin() + 1, output_->begin() + 129) - output_->begin();
    // The reference is samples 31 to 40, so sum reference[k] * input[j + k] is largest at j = 30.
    // The two-sided form puts the result at the centre of the reference, 10 / 2 = 5 samples later.
    EXPECT_EQ(peak, oneSided ? 30 : 35);
  }
  int32_t q = 500;
  CorrelateWithReference(*reference, *input_, *output_, 128, q, 1, true);
  EXPECT_EQ(q, 128);
}

TEST_F(DeconvolutionTest, FrequencyDomainCorrelationIsTheEvenPartOfTheCircularCorrelation) {
  FillCorrelationSignal(*input_, 64);
  auto reference = std::make_unique<FilterArray>();
  // The phase of 0.4 makes the correlation differ between lags j and -j; without it, the even part
  // could not be told from the plain correlation. At lag 0 the expected output is cos(0.4) =
  // 0.921.
  for (int32_t k = 1; k <= 64; ++k) (*reference)[k] = static_cast<float>(std::cos(kDeconTwoPi * 3 * (k - 1) / 64 + 0.4));
  int32_t q = 64;
  CorrelateWithReferenceFFT(*reference, *input_, *output_, 64, q, 2, true);
  const double divisor = std::sqrt(64.0) * 64 * 2;
  for (int32_t j = 0; j < 64; ++j) {
    double plus = 0, minus = 0;
    for (int32_t m = 0; m < 64; ++m) {
      plus += (*reference)[m + 1] * (*input_)[(m + j) % 64 + 1];
      // Adding 64 keeps the left side of % from going negative, since C++ would then give a
      // negative remainder: m = 0, j = 1 gives 63 and so element 64.
      minus += (*reference)[m + 1] * (*input_)[(m - j + 64) % 64 + 1];
    }
    ASSERT_NEAR((*output_)[j + 1], 32 * (plus + minus) / 2 / divisor, 1e-4) << j;
  }
}

TEST_F(DeconvolutionTest, MedianEnvelopeGainOfAConstantTraceIsOne) {
  for (int32_t i = 1; i <= 100; ++i) (*input_)[i] = -3;
  float maximum = 0;
  MedianEnvelopeGain(*input_, *output_, 100, true, true, maximum);
  // The maximum is one of magnitudes: the trace is -3 throughout.
  EXPECT_EQ(maximum, 3);
  for (int32_t i = 1; i <= 100; ++i) ASSERT_EQ((*output_)[i], 1) << i;
  MedianEnvelopeGain(*input_, *output_, 100, false, false, maximum);
  for (int32_t i = 1; i <= 100; ++i) ASSERT_EQ((*output_)[i], 1) << i;
}

TEST_F(DeconvolutionTest, BandWhiteningLiftsAWeakBand) {
  // dt = 1 ns, 1024 samples: bands of 30 MHz from 100 MHz; sines in bands 1, 2 and 7.
  shell::FileHeader.NumberOfSamples = 1024;
  const auto amplitudeAt = [](const FilterArray& trace, int32_t cycles) {
    // The spectrum routine works on a copy, so the const trace passed in stays as it is.
    auto copy = std::make_unique<FilterArray>(trace);
    auto spectrum = std::make_unique<FilterArray>();
    float df = 0;
    CalcAmplitudeSpectrum(*copy, *spectrum, 1024, 1, df);
    // Element 1 is frequency 0, so a sine of c cycles over the trace sits in element c + 1.
    return (*spectrum)[cycles + 1];
  };
  for (int32_t i = 1; i <= 1024; ++i) {
    const double t = (i - 1) / 1024.0;
    (*input_)[i] = static_cast<float>(std::sin(kDeconTwoPi * 118 * t) + std::sin(kDeconTwoPi * 154 * t) +
                                      0.1 * std::sin(kDeconTwoPi * 307 * t));
  }
  // The trace lasts 1024 ns, so 118, 154 and 307 cycles are 115, 150 and 300 MHz, well inside
  // their bands. The 307-cycle sine enters with a tenth of the others' amplitude and must come out
  // within a factor of two of its neighbour.
  WhitenFrequencyBands(*input_, *output_, 1024, 1000, 100, 400, 500, 1);
  const float ratio = amplitudeAt(*output_, 307) / amplitudeAt(*output_, 154);
  EXPECT_GT(ratio, 0.5F);
  EXPECT_LT(ratio, 2.0F);

  WhitenByDerivatives(*input_, *output_, 1024, 1000, 100, 400, 500, 1);
  for (int32_t i = 1; i <= 1024; ++i) ASSERT_TRUE(std::isfinite((*output_)[i])) << i;
  // The requirement is weaker for the derivative method: the ratio must grow from 0.1 to more than
  // 0.15.
  EXPECT_GT(amplitudeAt(*output_, 307) / amplitudeAt(*output_, 154), 0.1F * 1.5F);
}

TEST_F(DeconvolutionTest, ShapingConvolvesScalesAndShifts) {
  ShapingFilterState state;
  // Element 0 is unused; the filter is (1, 0.5).
  state.Filter = {0, 1, 0.5};
  state.FilterLength = 2;
  state.DesiredLength = 1;
  shell::FileHeader.NumberOfSamples = 4;
  const float trace[] = {0, 1, 2, 3, 4};
  for (int32_t i = 1; i <= 4; ++i) (*input_)[i] = trace[i];
  shell::ProcessingStep step;
  step.FloatParams[ShapingParams::Shift] = 1.9F;  // 2 samples
  step.FloatParams[ShapingParams::Scaling] = 2;
  ShapingStepTrace(step, state, *input_, *output_);
  // The rounded shift is stored in the step. A negative shift is stored as 0, and the second call
  // then gives the unshifted 2 * 2.5.
  EXPECT_EQ(step.IntParams[1], 2);
  // Output i takes convolution value i + 2. The third output, 2 * 2, uses the fifth value, which
  // lies past the end of the four-sample trace, so the convolution tail must be kept.
  const float expected[] = {0, 2 * 4, 2 * 5.5F, 2 * 2, 0};  // convolution 1, 2.5, 4, 5.5, 2
  for (int32_t i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ((*output_)[i], expected[i]) << i;
  step.FloatParams[ShapingParams::Shift] = -3;
  ShapingStepTrace(step, state, *input_, *output_);
  EXPECT_EQ(step.IntParams[1], 0);
  EXPECT_FLOAT_EQ((*output_)[2], 2 * 2.5F);
}

}  // namespace
}  // namespace processing
