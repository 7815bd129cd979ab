// Window filters, band filters, spectra and the steps that change the time axis.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "processing/control/StepParameters.h"
#include "processing/control/TraceFilterSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/numeric/WalshTransform.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"
#include "signal/FrequencyFilters.h"
#include "signal/FrequencyFiltersButterworth.h"
#include "signal/ProcessingState.h"
#include "signal/RegressionFits.h"
#include "signal/Spectra.h"
#include "signal/SpectralWhitening.h"
#include "signal/TraceFilters.h"

namespace processing::tracefilter {

namespace {

// Frequency-filter interval: the sample interval times 1000.
float FilterInterval(const StepCall& c) { return c.Dt * 1000.0F; }

void Butterworth(StepCall& c, bool timeDependent) {
  // The flag is passed through a local copy, so Run.DesignFirst stays as the caller set it, and
  // the caller decides when a run stops asking for a new design.
  bool design = c.Run.DesignFirst;
  ButterworthBandpassTrace(c.In, c.Out, c.N, c.P(ButterworthParams::LowerCutoff), c.P(ButterworthParams::UpperCutoff),
                           c.P(ButterworthParams::EndLowerCutoff), c.P(ButterworthParams::EndUpperCutoff), c.Dt * 0.001,
                           design, timeDependent);
}

// The transform works in place on the output, hence the copy first. Each pass takes the result of
// the one before, so Degree 2 integrates or differentiates twice, and a degree that rounds to 0 or
// less returns the input unchanged.
void IntegrateOrDifferentiate(StepCall& c, int32_t mode) {
  std::copy(c.In.begin() + 1, c.In.begin() + 1 + c.N, c.Out.begin() + 1);
  const int32_t n = shell::NextPowerOfTwo(c.N);
  const int32_t passes = shell::RoundHalfEven(c.P(IntegrationParams::Degree));
  for (int32_t pass = 1; pass <= passes; ++pass) {
    SpectralIntegrateDifferentiate(c.Out, n, mode, shell::RoundHalfEven(c.P(IntegrationParams::Normalization)));
  }
}

// Tapers the window StartTime..EndTime (times of the input) with cosine flanks of TaperLength
// and takes the amplitude or phase spectrum of N * FrequencyResampling points; its frequency
// increment becomes the output's sample interval.
void Spectrum(StepCall& c, bool phase) {
  // Set ahead of the interval check, so the caller sees it even when the step returns early.
  c.Run.RescaleOutput = true;
  const shell::InputHeaderGlobals& input = shell::InputHeader;
  // The interval is taken from InputHeader, not from c.Dt: the first trace replaces
  // FileHeader.TimeIncrement with the frequency increment, and later traces would otherwise be
  // tapered on the wrong axis.
  const double dt = input.InputTimeIncrement;
  if (!(dt > 0)) return;
  const int32_t s = shell::RoundHalfEven((c.P(TraceSpectrumParams::StartTime) - input.InputStartTime) / dt);
  const int32_t e = shell::RoundHalfEven((c.P(TraceSpectrumParams::EndTime) - input.InputStartTime) / dt);
  const int32_t t = std::max(0, shell::RoundHalfEven(c.P(TraceSpectrumParams::TaperLength) / dt));
  // The product is formed in 64 bits because a long trace times a large resampling factor can
  // exceed int32. The clamp keeps the taper loop inside the sample array.
  const int64_t points = static_cast<int64_t>(c.N) * c.I(TraceSpectrumParams::FrequencyResampling);
  const int32_t tapered = static_cast<int32_t>(std::clamp<int64_t>(points, 0, shell::SampleArraySize - 1));
  // Changes the caller's input trace in place. With s = 20, e = 100 and t = 4, samples below 16
  // are zero, 16 gets factor 0, 18 gets 0.5 and 20 gets 1; on the other side 100 gets 1, 102 gets
  // 0.5 and 104 gets 0. With t = 0 the flank branches are skipped, which avoids a division by zero
  // and leaves a hard cut.
  for (int32_t j = 1; j <= tapered; ++j) {
    float& x = c.In[j];
    if (j < s - t) {
      x = 0;
    } else if (j <= s && t > 0) {
      x *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * (s - j + t) / t));
    } else if (j >= e && j <= e + t && t > 0) {
      x *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * (j - e) / t));
    } else if (j > e + t) {
      x = 0;
    }
  }
  // The transform length is a power of two: 1000 samples with resampling 4 give 4000 points and n
  // = 4096.
  const int32_t n = points > 65536 ? 131072 : shell::NextPowerOfTwo(static_cast<int32_t>(points));
  // A reference into the file header, so the spectrum routine can store the new increment there
  // directly.
  float& increment = shell::FileHeader.TimeIncrement;
  if (phase) {
    CalcPhaseSpectrum(c.In, c.Out, n, input.InputTimeIncrement, increment);
  } else {
    CalcAmplitudeSpectrum(c.In, c.Out, n, input.InputTimeIncrement, increment);
  }
}

}  // namespace

void MeanFilter(StepCall& c) {
  // Running mean over the window clipped to the trace: the sum is carried from sample to
  // sample in single precision, never recomputed.
  const auto inside = [&c](int32_t p) { return p >= 1 && p <= c.N; };
  // Starts with the window centred on position 0, one step before the trace, so the main loop can
  // treat sample 1 like the others. With offsets -2..2 this sums samples 1 and 2, and sample 3
  // enters at i = 1.
  float sum = 0;
  int32_t count = 0;
  for (int32_t p = c.First; p <= c.Last; ++p) {
    if (inside(p)) {
      sum += c.In[p];
      ++count;
    }
  }
  for (int32_t i = 1; i <= c.N; ++i) {
    const int32_t leaving = i + c.First - 1;
    const int32_t entering = i + c.Last;
    // When one sample leaves and another enters, count stays the same. Subtracting before adding
    // is part of the single-precision result; another order can change the last digits.
    if (inside(leaving) && inside(entering)) {
      sum = sum - c.In[leaving] + c.In[entering];
    } else if (inside(leaving)) {
      sum -= c.In[leaving];
      --count;
    } else if (inside(entering)) {
      sum += c.In[entering];
      ++count;
    }
    // Divides by the samples really inside the trace, so with offsets -2..2 the first output is
    // the mean of three samples, not five.
    c.Out[i] = count > 0 ? sum / static_cast<float>(count) : 0.0F;
  }
}

void MedianFilter(StepCall& c) {
  MedianFilterTrace(c.In, c.Out, c.N, c.First, c.Last, c.P(WindowFilterParams::JumpThreshold));
}

// The offsets come from SetWindow, which reads this step's window length as a time and divides it
// by Dt.
void SubtractMeanDewow(StepCall& c) { SubtractRunningMean(c.In, c.Out, c.N, c.First, c.Last); }

void SubtractDcShift(StepCall& c) {
  int32_t first = 0;
  int32_t last = 0;
  // The time window is not taken from c, as this call receives no step. The step is also absent
  // from StandAloneSteps.
  GetParameterTimeWindow(first, last);
  float mean = 0;
  for (int32_t i = first; i <= last; ++i) mean += c.In[i];
  // The mean comes from the window but is subtracted from the whole trace. An empty window leaves
  // it at 0, so the output equals the input.
  if (last - first + 1 > 0) mean /= static_cast<float>(last - first + 1);
  for (int32_t i = 1; i <= c.N; ++i) c.Out[i] = c.In[i] - mean;
}

void BandpassFrequency(StepCall& c) {
  // Padding doubles the length before rounding up: 1000 samples use n = 2048 instead of 1024.
  // Traces of 32750 samples or more are not doubled, which keeps n at 65536 or below.
  const int32_t n = c.I(BandpassParams::ZeroPadding) == 1 && c.N < 32750 ? shell::NextPowerOfTwo(2 * c.N)
                                                                         : shell::NextPowerOfTwo(c.N);
  FrequencyFilterTrace(c.In, c.Out, n, FilterInterval(c),
                       {.F1 = c.P(BandpassParams::LowerCutoff),
                        .F2 = c.P(BandpassParams::LowerPlateau),
                        .F3 = c.P(BandpassParams::UpperPlateau),
                        .F4 = c.P(BandpassParams::UpperCutoff),
                        .FilterType = c.I(BandpassParams::FilterType),
                        .Order = c.I(BandpassParams::Order)});
}

// Uses the same four frequency parameters as the band-pass, but passes no filter type or order and
// offers no zero padding.
void NotchFilter(StepCall& c) {
  FrequencyFilterTrace(c.In, c.Out, shell::NextPowerOfTwo(c.N), FilterInterval(c),
                       {.F1 = c.P(BandpassParams::LowerCutoff),
                        .F2 = c.P(BandpassParams::LowerPlateau),
                        .F3 = c.P(BandpassParams::UpperPlateau),
                        .F4 = c.P(BandpassParams::UpperCutoff),
                        .Notch = true});
}

void BandpassButterworth(StepCall& c) { Butterworth(c, false); }

void FilterTimeDependent(StepCall& c) { Butterworth(c, true); }

// Transforms the trace, scales the coefficients around the cutoffs and transforms back, all inside
// the output buffer. The length is a power of two of at least 256, so 100 samples use n = 256.
void WalshBandpass(StepCall& c) {
  int32_t n = shell::NextPowerOfTwo(c.N);
  while (n < 256) n *= 2;
  // The dispatcher cleared only the output sample count, while the transform reads n values, so
  // the padding has to be zeroed here.
  std::fill(c.Out.begin() + 1, c.Out.begin() + 1 + n, 0.0F);
  std::copy(c.In.begin() + 1, c.In.begin() + 1 + c.N, c.Out.begin() + 1);
  const std::span<float> coefficients(c.Out.data() + 1, static_cast<std::size_t>(n));
  shell::FastWalshTransform(coefficients, n, 0);
  const int32_t lowerCut = shell::RoundHalfEven(c.P(WalshBandpassParams::LowerCutoff));
  const int32_t upperCut = shell::RoundHalfEven(c.P(WalshBandpassParams::UpperCutoff));
  const int32_t lowerTaper = shell::RoundHalfEven(c.P(WalshBandpassParams::LowerTaper));
  const int32_t upperTaper = shell::RoundHalfEven(c.P(WalshBandpassParams::UpperTaper));
  for (int32_t i = 1; i <= std::min(lowerCut - lowerTaper - 1, n); ++i) c.Out[i] = 0;
  // With lower cutoff 20 and taper 4, coefficients 1..15 were zeroed above; 19 down to 16 now fall
  // along a cosine, with 18 at factor 0.5 and 16 at 0. Coefficient 20 is the first left at full
  // size. A taper of 0 skips the loop and with it the division.
  for (int32_t m = 1; m <= lowerTaper; ++m) {
    const int32_t i = lowerCut - m;
    if (i >= 1 && i <= n) c.Out[i] *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * m / lowerTaper));
  }
  for (int32_t m = 1; m <= upperTaper; ++m) {
    const int32_t i = upperCut + m;
    if (i >= 1 && i <= c.N) c.Out[i] *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * m / upperTaper));
  }
  for (int32_t i = std::max(upperCut + upperTaper + 1, 1); i <= c.N; ++i) c.Out[i] = 0;
  shell::FastWalshTransform(coefficients, n, 1);
}

void SpectralWhitening(StepCall& c) {
  const int32_t n = shell::NextPowerOfTwo(c.N);
  // Matches the scaling of FilterInterval: Dt 0.5 gives 1000. The dispatcher has already made sure
  // that Dt is positive.
  const float nyquist = 1000.0F / (2.0F * c.Dt);
  if (c.I(SpectralWhiteningParams::FrequencyBands) == 1) {
    WhitenFrequencyBands(c.In, c.Out, n, FilterInterval(c), c.P(SpectralWhiteningParams::StartFrequency),
                         c.P(SpectralWhiteningParams::EndFrequency), nyquist, c.P(SpectralWhiteningParams::Scaling));
  } else {
    WhitenByDerivatives(c.In, c.Out, n, FilterInterval(c), c.P(SpectralWhiteningParams::StartFrequency),
                        c.P(SpectralWhiteningParams::EndFrequency), nyquist, c.P(SpectralWhiteningParams::Scaling));
  }
}

void Integration(StepCall& c) { IntegrateOrDifferentiate(c, 1); }

void Differentiation(StepCall& c) { IntegrateOrDifferentiate(c, 2); }

void TraceSpectrum(StepCall& c) { Spectrum(c, false); }

void TracePhaseSpectrum(StepCall& c) { Spectrum(c, true); }

void Resampling(StepCall& c) {
  // Read from InputHeader because this step overwrites FileHeader.TimeIncrement; from the second
  // trace on, the file header already holds the new interval.
  const float inputInterval = shell::InputHeader.InputTimeIncrement;
  const ResampledAxis axis = ResampledSampleAxis(c.N, inputInterval, c.P(ResamplingParams::SampleInterval),
                                                 c.I(ResamplingParams::WorkingRange) == 1);
  // A count beyond the longest trace cannot be written; the runners refuse it beforehand.
  if (axis.Samples < 1 || axis.Samples > shell::MaxNumberOfSamples) return;
  // The header changes only after the count has passed the check, which also makes it fit the
  // 16-bit field. On a refused count the header keeps its values and the output stays zero.
  shell::FileHeader.TimeIncrement = axis.Interval;
  shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(axis.Samples);
  // Traces longer than 32768 samples are resampled by ResampleTrace even when the frequency range
  // is selected. In the FFT branch the two lengths carry the ratio: 1000 samples halved in
  // interval become 2000, giving lengths 1024 and 2048.
  if (c.I(ResamplingParams::WorkingRange) == 0 || c.N > 32768) {
    ResampleTrace(c.In, c.Out, inputInterval, axis.Interval, axis.Samples);
  } else {
    FFTResampleTrace(c.In, c.Out, shell::NextPowerOfTwo(c.N), shell::NextPowerOfTwo(axis.Samples));
  }
}

void MoveStartTime(StepCall& c) {
  // A positive shift puts zeros in front: shift 5 at Dt 0.5 gives k = 10, so input sample 1 lands
  // at output 11 and the trace grows by 10. A negative shift drops samples from the start instead.
  const int32_t k = shell::RoundHalfEven(c.P(MoveStartTimeParams::Shift) / c.Dt);
  // The 64-bit sum keeps a large shift from overflowing before the clamp. N comes from the input
  // header, so the count does not grow again with each trace.
  const int32_t samples = static_cast<int32_t>(std::clamp<int64_t>(int64_t{c.N} + k, 0, shell::MaxNumberOfSamples));
  shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
  shell::FileHeader.StartTime = 0;
  for (int32_t j = 1; j <= samples; ++j) {
    const int64_t source = int64_t{j} - k;
    c.Out[j] = source >= 1 && source <= c.N ? c.In[source] : 0.0F;
  }
}

void RemoveJitter(StepCall& c) {
  const int32_t start = shell::RoundHalfEven(c.P(RemoveJitterParams::StartTime) / c.Dt);
  const int32_t width = shell::RoundHalfEven(c.P(RemoveJitterParams::Width) / c.Dt);
  const int32_t quarter = width / 4;
  const int32_t room = OutputSamples();
  int32_t k = 0;
  // Drops values once the output is full, since the inserted midpoints can make the result longer
  // than the trace when the window lies near its end.
  const auto append = [&](float value) {
    if (k < room) c.Out[++k] = value;
  };
  for (int32_t j = 1; j <= c.N; ++j) {
    if (j <= start || j >= start + width) {
      append(c.In[j]);
    } else if (j <= start + quarter) {
      append(c.In[j]);
      append(c.In[j] + 0.5F * (c.In[j + 1] - c.In[j]));
    } else if (j % 2 == 0) {
      append(c.In[j]);
    }
  }
}

// Mirrors over the output count rather than N. Input and output must be different buffers, or the
// second half would read samples already overwritten.
void YFlipProfile(StepCall& c) {
  const int32_t m0 = OutputSamples();
  for (int32_t j = 1; j <= m0; ++j) c.Out[m0 - j + 1] = c.In[j];
}

}  // namespace processing::tracefilter
