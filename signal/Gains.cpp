/*
 * Changes the amplitude, the length or the time positions of a single trace while carrying it from
 * a source to a destination array, both used from index 1. The routines can be called
 * independently, except that GetNominalFrequency supplies the factors a and b that
 * ApplyGainFunction expects. Sampling interval, start time and sample count come from the shared
 * shell::FileHeader, which must describe the trace before the call; ApplyTimeCut also writes a new
 * sample count into it.
 */
#include "signal/Gains.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"

#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"
#include "shell/scans/ScanState.h"

namespace processing {
namespace {

constexpr float kAgcSmallIntLimit = 32000;

int32_t ClampedTraceCount(int32_t count) { return std::clamp<int32_t>(count, 0, shell::MaxNumberOfSamples); }

// Antenna channel 1..4 of position p for the stripe patterns 1..7; 0 for any other pattern.
int32_t StripeChannel(int32_t pattern, int64_t p) {
  // The remainder takes the sign of p in C++, so 4 is added to bring it into 0..3: p = -1 gives 3.
  const int64_t m4 = ((p % 4) + 4) % 4;
  switch (pattern) {
    case 1: return p % 2 == 0 ? 2 : 1;
    // Positions 1..4 give the channels 1, 2, 2, 1 here; the next three patterns are the same
    // sequence shifted, 2, 2, 1, 1, then 2, 1, 1, 2, then 1, 1, 2, 2.
    case 2: return m4 == 2 || m4 == 3 ? 2 : 1;
    case 3: return m4 == 1 || m4 == 2 ? 2 : 1;
    case 4: return m4 == 0 || m4 == 1 ? 2 : 1;
    case 5: return m4 == 0 || m4 == 3 ? 2 : 1;
    case 6: return m4 == 0 ? 4 : static_cast<int32_t>(m4);
    case 7: {
      // Positions 1..8 give 1, 2, 3, 4, 4, 3, 2, 1, so the channels run up and back down.
      const int64_t m8 = ((p % 8) + 8) % 8;
      if (m8 == 2 || m8 == 7) return 2;
      if (m8 == 3 || m8 == 6) return 3;
      if (m8 == 4 || m8 == 5) return 4;
      return 1;
    }
    default: return 0;
  }
}

// Round(x) limited to a range that fits an integer (NaN gives 0).
int64_t GainRoundClamped(double x, double limit) {
  // NaN would pass through the clamp unchanged, and converting it to an integer is undefined, so
  // it is caught first.
  if (std::isnan(x)) return 0;
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int64_t>(std::nearbyint(std::clamp(x, -limit, limit)));
}

// Frequency in 1000 / time units of the first largest lobe of the trace: one period spans the
// lobe's width twice. 0 for a trace without a non-zero sample.
float EstimateLobeFrequency(const FilterArray& trace, int32_t samples, float dt) {
  int32_t m = 0;
  float largest = 0;
  for (int32_t i = 1; i <= samples; ++i) {
    // The strict comparison keeps the first of several equally large samples.
    if (std::fabs(trace[i]) > largest) {
      largest = std::fabs(trace[i]);
      m = i;
    }
  }
  if (m == 0) return 0;
  const float sign = shell::SignOfSingle(trace[m]);
  // j and i walk outwards from the peak to the first sample of another sign. The bounds keep the
  // reads within 1..samples, even when the peak is the first or last sample.
  int32_t j = m - 1;
  while (j > 1 && shell::SignOfSingle(trace[j]) == sign) --j;
  int32_t i = m + 1;
  while (i < samples && shell::SignOfSingle(trace[i]) == sign) ++i;
  const float width = dt * static_cast<float>(i - j);
  return width > 0 ? 1000.0F / width : 0.0F;
}

}  // namespace

void GetNominalFrequency(const FilterArray& trace, float& a, float& b, bool showMessage, float distanceUnitPerMeter) {
  const auto& header = shell::FileHeader;
  // Both factors stay 1 when the unit is none of the four time units and distanceUnitPerMeter is
  // not positive.
  a = 1;
  b = 1;
  const std::string_view unit = header.TimeDimension.View();
  const bool radar = unit == "ns" || unit == "ps";
  float frequency = 0;
  // The estimate is made only when the header holds no frequency, so showMessage has no effect
  // otherwise.
  if (header.NominalFrequency <= 0) {
    frequency = EstimateLobeFrequency(trace, ClampedTraceCount(header.NumberOfSamples), header.TimeIncrement);
    if (showMessage) {
      char text[64];
      std::snprintf(text, sizeof text, "calculated frequency: %9.0f%s", static_cast<double>(frequency),
                    radar ? " MHZ" : " HZ");
      platform::ShowInformation(text);
    }
  }
  if (radar || unit == "ms" || unit == "\xB5s") {
    // 8.69 is about 20 / ln(10), the number of decibels in one unit of the natural exponent.
    a = radar ? 0.1F / 8.69F : 1.0F / 8.69F;
    if (header.NominalFrequency > 0) {
      b = header.NominalFrequency / 1000.0F;
    } else if (frequency > 0) {
      // A trace of zeros gives the estimate 0, and b then keeps its 1 so that the linear gain is
      // not switched off.
      b = frequency / 1000.0F;
    }
  } else if (distanceUnitPerMeter > 0) {
    a = 1.0F / distanceUnitPerMeter;
  }
}

void ApplyGainFunction(const FilterArray& source, FilterArray& destination, float a, float b, int32_t count,
                       const shell::ProcessingStep& step) {
  const float dt = shell::FileHeader.TimeIncrement;
  count = ClampedTraceCount(count);
  const double startSample = dt != 0 ? (step.FloatParams[1] - shell::FileHeader.StartTime) / dt : 0;
  // Number of leading samples left alone. With StartTime 0, an increment of 0.5 and a start at 10
  // it is 20, so sample 21 is the first one gained, at tau = 0.5. A start before the trace makes
  // it negative, and sample 1 then already has a larger tau.
  const int64_t s0 = GainRoundClamped(startSample, 1e9);
  for (int32_t i = 1; i <= count; ++i) {
    if (i <= s0) {
      destination[i] = source[i];
      continue;
    }
    const float tau = dt * static_cast<float>(i - s0);
    // Capping the exponent at 30 keeps the exponential near 1e13, well within single precision.
    float g = (1 + tau * step.FloatParams[2] * b) * std::exp(std::min(tau * step.FloatParams[3] * a, 30.0F));
    // The gain is limited from above only; a negative linear gain can still bring it below zero.
    if (g > step.FloatParams[4]) g = step.FloatParams[4];
    destination[i] = source[i] * g;
  }
}

void CompensateDivergence(const FilterArray& source, FilterArray& destination, const shell::ProcessingStep& step) {
  const float dt = shell::FileHeader.TimeIncrement;
  const int32_t samples = ClampedTraceCount(shell::FileHeader.NumberOfSamples);
  for (int32_t i = 1; i <= samples; ++i) {
    // Time is counted from the index alone, without StartTime, so sample 1 lies at one increment
    // and is not multiplied by zero. With an increment of 2, sample 8 has t = 16 and the factor 16
    // or 4.
    const float t = static_cast<float>(i) * dt;
    const float factor = step.IntParams[1] == 0 ? t : std::sqrt(t);
    destination[i] = source[i] * factor * step.FloatParams[1];
  }
}

void ApplyDynamicCorrection(const FilterArray& source, FilterArray& destination, float distance, float velocity,
                            float velocityFactor, int32_t count) {
  count = ClampedTraceCount(count);
  std::fill(destination.begin() + 1, destination.begin() + 1 + count, 0.0F);
  const double dt = shell::FileHeader.TimeIncrement;
  if (dt <= 0) return;
  const double t0 = shell::FileHeader.StartTime;
  // A velocity that is not positive gives no moveout instead of a division by zero.
  const double tau = (velocity > 0 ? static_cast<double>(distance) / velocity : 0.0) * velocityFactor;
  const double moveout = distance < 0 ? -tau * tau : tau * tau;
  int64_t last = 0;
  for (int32_t i = 1; i <= count; ++i) {
    const double t = (i - 1) * dt + t0;
    double corrected = t;
    // Samples at or before time zero keep their time, since the hyperbola applies to positive
    // times only.
    if (t > 0) {
      const double u = t * t - moveout;
      // Times earlier than the moveout have no real root and collapse onto time zero.
      corrected = u > 0 ? std::sqrt(u) : 0.0;
    }
    const int64_t k = GainRoundClamped((corrected - t0) / dt, 1e9) + 1;
    if (k >= 1 && k <= shell::MaxNumberOfSamples) {
      // Fills the gap since the previous target with the current sample; if k does not advance,
      // the sample is dropped. With increment 1, start 0 and tau 3, samples 1 to 4 all map to
      // position 1 and only the first is stored, then sample 5 maps to 4 and fills 2 to 4.
      for (int64_t p = last + 1; p <= k; ++p) destination[static_cast<size_t>(p)] = source[i];
    }
    last = k;
  }
}

void ApplyTimeCut(const FilterArray& source, FilterArray& destination, float maxTime, bool fillLast, int32_t count) {
  count = ClampedTraceCount(count);
  std::fill(destination.begin() + 1, destination.begin() + 1 + count, 0.0F);
  const double dt = shell::FileHeader.TimeIncrement;
  if (dt <= 0) return;
  const auto samples =
      static_cast<int32_t>(std::clamp<int64_t>(GainRoundClamped(maxTime / dt, 1e9) + 1, 0, shell::MaxNumberOfSamples));
  // The shared header changes here, so the caller must pass the input length in count and not rely
  // on the header for it afterwards. An increment of 0.5 and a maxTime of 10 give 21 samples, as
  // sample 1 counts as time 0.
  shell::FileHeader.NumberOfSamples = static_cast<uint16_t>(samples);
  for (int32_t i = 1; i <= samples; ++i) {
    if (i <= count) {
      destination[i] = source[i];
    } else {
      // With count 0 there is no last sample to repeat, so zeros are used.
      destination[i] = fillLast && count > 0 ? source[count] : 0.0F;
    }
  }
}

void ApplyAGCGain(const FilterArray& source, FilterArray& destination, float window, float& scale, int32_t count,
                  float maxGain, float normValue, bool normalize) {
  const float dt = shell::FileHeader.TimeIncrement;
  if (dt <= 0) return;
  if (scale == 0) scale = 1;
  count = ClampedTraceCount(count);
  // Windows longer than twice the longest trace act alike; the limit keeps L an integer.
  const double length = std::nearbyint(std::clamp<double>(static_cast<double>(window) / dt, -1, 2 * 65536.0));
  // NaN survives the clamp and the rounding; as 0 it leads to the plain copy below.
  const auto windowLength = static_cast<int64_t>(std::isnan(length) ? 0 : length);

  if (windowLength < 2) {
    std::copy(source.begin() + 1, source.begin() + 1 + count, destination.begin() + 1);
  } else if (count > 0) {
    const int64_t a = -(windowLength / 2);
    // The window has 2 * b + 1 samples, so lengths 4 and 5 both cover five.
    const int64_t b = windowLength / 2;
    // Stand-in magnitude before sample 1.
    float leadIn = 0;
    for (int64_t k = 0; k <= b; ++k) leadIn += std::fabs(source[static_cast<size_t>(std::min<int64_t>(1 + k, count))]);
    leadIn /= static_cast<float>(b + 1);
    const auto magnitude = [&](int64_t p) {
      if (p < 1) return leadIn;
      return std::fabs(source[static_cast<size_t>(std::min<int64_t>(p, count))]);
    };
    // The envelope, held in the destination. Samples whose window lies inside the trace (the
    // most by far) go without the edge tests; the sums are the same.
    float e = 0;
    // Only the first sum is built in full; later ones drop the sample leaving the window and add
    // the one entering. The source is read again behind the write position, so the two arrays must
    // not overlap.
    for (int64_t k = a; k <= b; ++k) e += magnitude(1 + k);
    destination[1] = e;
    // From here on the leaving sample i + a - 1 is at least 1, and up to innerLast the entering
    // sample i + b is at most count. Length 4 and count 10 put samples 4 to 8 in the fast loop. In
    // a short trace that loop does not run and the last one takes over at the same i.
    const int64_t innerFirst = std::max<int64_t>(2, 2 - a);
    const int64_t innerLast = int64_t{count} - b;
    const float* in = source.data();
    float* out = destination.data();
    int64_t i = 2;
    for (; i <= count && i < innerFirst; ++i) {
      e = e - magnitude(i + a - 1) + magnitude(i + b);
      out[i] = e;
    }
    for (; i <= innerLast; ++i) {
      e = e - std::fabs(in[i + a - 1]) + std::fabs(in[i + b]);
      out[i] = e;
    }
    for (; i <= count; ++i) {
      e = e - magnitude(i + a - 1) + magnitude(i + b);
      out[i] = e;
    }
    float largest = 0;
    for (int32_t k = 1; k <= count; ++k) largest = std::max(largest, std::fabs(out[k]));
    const float mx = largest * scale;
    const bool floatFormat = shell::FileHeader.DataFormat == shell::DataFormatOldFloat ||
                             shell::FileHeader.DataFormat == shell::DataFormatNewFloat;
    // Written without branches, so that the compiler can work on several samples at once.
    for (int32_t k = 1; k <= count; ++k) {
      const float envelope = out[k];
      const float quotient = mx / envelope;
      // With mx = 100 and maxGain = 10, an envelope of 25 gives gain 4, and an envelope of 5 gives
      // 10 instead of 20. Dividing by a zero envelope does no harm, because the selection below
      // then stores 0.
      const float gain = quotient < maxGain ? quotient : maxGain;
      const float gained = in[k] * gain;
      out[k] = envelope > 0 ? gained : 0.0F;
    }
    if (!floatFormat) {
      for (int32_t k = 1; k <= count; ++k) {
        const float y = out[k];
        out[k] = std::fabs(y) < kAgcSmallIntLimit ? std::nearbyint(y) : std::copysign(kAgcSmallIntLimit, y);
      }
    }
  }

  // Runs after the rounding and also after the plain copy, so normalized values need not be whole
  // numbers.
  if (normalize) {
    float largest = 0;
    for (int32_t i = 1; i <= count; ++i) largest = std::max(largest, std::fabs(destination[i]));
    if (largest > 0) {
      const float factor = normValue / largest;
      for (int32_t i = 1; i <= count; ++i) destination[i] *= factor;
    }
  }
}

void CompensateStripes(const FilterArray& source, FilterArray& destination, int32_t traceNo, int32_t count,
                       const shell::ProcessingStep& step) {
  count = ClampedTraceCount(count);
  std::copy(source.begin() + 1, source.begin() + 1 + count, destination.begin() + 1);
  if (traceNo < step.IntParams[3] || traceNo > step.IntParams[4]) return;
  const float patternAndDirection = step.FloatParams[4];
  const float rounded =
      std::isnan(patternAndDirection) ? 0 : std::nearbyint(std::clamp(patternAndDirection, -100.0F, 100.0F));
  const auto pattern = static_cast<int32_t>(std::fabs(rounded));
  // The sign is taken before rounding. For example, -6 means pattern 6 along y, where trace 7 is
  // on channel 3 and all its samples in range are multiplied by FloatParams[2].
  const bool yDirection = patternAndDirection < 0;
  // Channel 1 is the reference with factor 1, and the other channels are scaled relative to it.
  const float factors[5] = {0, 1, step.FloatParams[1], step.FloatParams[2], step.FloatParams[3]};
  // Samples outside the sample range keep their source values.
  const int32_t from = std::max(step.IntParams[1], 1);
  const int32_t to = std::min(step.IntParams[2], count);
  for (int32_t i = from; i <= to; ++i) {
    const int32_t channel = StripeChannel(pattern, yDirection ? traceNo : i);
    if (channel > 0) destination[i] = source[i] * factors[channel];
  }
}

void InterpolateGainCurve(FilterArray& destination, std::span<const int32_t> keys, std::span<const float> values,
                          bool inDecibel) {
  const int32_t samples = std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples);
  // Entry 0 of both spans is unused, so the last usable point is one less than the shorter size;
  // the point count is cut to it to keep the reads inside both spans.
  const auto lastPoint = static_cast<int64_t>(std::min(keys.size(), values.size())) - 1;
  const auto n = static_cast<size_t>(std::clamp<int64_t>(shell::EditValues.Count, 0, std::max<int64_t>(lastPoint, 0)));
  if (n == 0) {
    std::fill(destination.begin() + 1, destination.begin() + 1 + samples, 1.0F);
    return;
  }
  // j only moves forward, which makes one pass enough but requires ascending keys.
  size_t j = 1;
  for (int32_t i = 1; i <= samples; ++i) {
    float value = values[j];
    if (keys[j] < i && j < n) {
      while (j < n && keys[j + 1] < i) ++j;
      if (j < n) {
        // Here keys[j] < i <= keys[j + 1]. Keys 10 and 20 with values 0 and 6 give 3 at sample 15,
        // which in decibels becomes a factor of about 1.41.
        const int64_t span = int64_t{keys[j + 1]} - keys[j];
        value = span == 0 ? values[j]
                          : values[j] + static_cast<float>(i - int64_t{keys[j]}) / static_cast<float>(span) *
                                            (values[j + 1] - values[j]);
      } else {
        value = values[n];
      }
    }
    destination[i] = inDecibel ? std::pow(10.0F, value / 20.0F) : value;
  }
}

}  // namespace processing
