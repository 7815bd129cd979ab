/*
 * Follows trial velocities through a gather by reading, for an output time, the sample of each
 * trace that lies on its moveout curve. AnalysisWindowTrace is the usual way in for the window
 * sums: it slides over running totals, or hands over to AnalysisWindowTraceDirect when long offset
 * factors are given. Both take their amplitudes from SumsAtTime and their final scaling from
 * WindowValue, so a change there reaches both. ConstantVelocityTrace shares only the time axis
 * with them and computes its own moveout. No state is kept between calls.
 */
#include "velocity/VelocityAnalysisTraces.h"

#include <cmath>

namespace velocity {
namespace {

// First window time of output sample i is i + AnalysisWindowLead(..) sample intervals after t0.
int32_t AnalysisWindowLead(int32_t window, WindowSum kind) {
  // With a window of 5 the lead is -1 for the semblance, so output sample i sums the times i - 1
  // to i + 3; the correlation window starts at i itself.
  return kind == WindowSum::Correlation ? 0 : 1 - window / 2;
}

// Times before zero are clamped, so several window samples may stand for time 0 and count the same
// amplitudes again.
double AnalysisSampleTime(const AnalysisGeometry& g, int64_t m) {
  const double t = g.StartTime + static_cast<double>(m) * g.SampleInterval;
  return t < 0 ? 0 : t;
}

// Sum of the amplitudes and of their squares over the traces at time t.
struct AnalysisTimeSums {
  double S1 = 0, S2 = 0;
};

// A trace whose moveout leaves the record adds nothing here, yet WindowValue still divides by the
// full trace count, so the semblance drops where traces run out.
AnalysisTimeSums SumsAtTime(const AnalysisGeometry& g, const AnalysisTraceSet& traces, double t, double v, double h) {
  AnalysisTimeSums sums;
  for (size_t j = 0; j < traces.Samples.size(); ++j) {
    const int32_t index = MoveoutSampleIndex(g, t, traces.Offsets[j], v, h);
    if (index < 1 || index > g.Samples) continue;
    const double a = traces.Samples[j][index - 1];
    sums.S1 += a;
    sums.S2 += a * a;
  }
  return sums;
}

float WindowValue(double numerator, double denominator, WindowSum kind, size_t traceCount) {
  // S1 * S1 - S2 is twice the sum of the products of all trace pairs: amplitudes 1, 2, 3 give 36 -
  // 14 = 22 = 2 * (2 + 3 + 6). Opposed signs can make it negative.
  if (kind == WindowSum::Correlation) return numerator < 0 ? 0.0F : static_cast<float>(numerator);
  // Equal amplitudes on all traces give 1: four traces of amplitude 2 have 8 * 8 / 16 = 4, divided
  // by 4. A window without energy gives 0 instead of a division by zero.
  double value = denominator > 0 ? numerator / denominator : 0.0;
  if (traceCount > 0) value /= static_cast<double>(traceCount);
  return static_cast<float>(value);
}

}  // namespace

// The sign tells the side of the shot: x = -3 with a source-receiver distance of 4 gives -5 before
// the unit division. The moveout squares it.
double AnalysisTraceOffset(const AnalysisGeometry& g, double profileStart, int32_t k) {
  const double x = profileStart - g.ShotPosition + (k - 1) * g.TraceIncrement;
  const double s = g.SourceReceiverDistance;
  const double offset = (x < 0 ? -1.0 : 1.0) * std::sqrt(x * x + s * s);
  return offset / g.DistancePerBaseUnit;
}

std::vector<int32_t> SelectedAnalysisTraces(int32_t first, int32_t last, int32_t step) {
  std::vector<int32_t> selected;
  // A step of 0 would otherwise divide by zero in the modulo below.
  if (step < 1) return selected;
  for (int32_t k = first; k <= last; ++k) {
    // Multiples count from zero, not from the first trace: 1 to 10 with step 3 selects 3, 6 and 9.
    if (k % step == 0) selected.push_back(k);
  }
  return selected;
}

int32_t MoveoutSampleIndex(const AnalysisGeometry& g, double t, double x, double v, double h) {
  double moveout = t;
  // At time 0 or without a positive velocity the time itself is used, which keeps both out of the
  // divisors.
  if (v > 0 && t > 0) {
    // The factor is at most 1 and flattens the curve at long offsets: with h = 1 and x = v * t it
    // is 1 / 1.5, so the moveout is about 1.155 t instead of 1.414 t.
    const double c = h > 0 ? 1.0 / (h * x * x / (t * t * v * v * (h + 1)) + 1) : 1.0;
    moveout = std::sqrt((t * t + x * x / (v * v)) * c);
  }
  // The negated comparison also catches NaN, which must not reach the integer cast; callers treat
  // index 0 as outside the record.
  if (!(std::fabs(moveout / g.SampleInterval) < 1000000.0)) return 0;
  return static_cast<int32_t>(std::nearbyint((moveout - g.StartTime) / g.SampleInterval));
}

std::vector<float> AnalysisWindowTraceDirect(const AnalysisGeometry& g, const AnalysisTraceSet& traces, int32_t window,
                                             double v, WindowSum kind, std::span<const float> heterogeneity) {
  const int32_t ns = g.Samples;
  std::vector<float> out(static_cast<size_t>(ns) + 1, 0.0F);
  const int32_t lead = AnalysisWindowLead(window, kind);
  const bool recordEnds = g.StartTime + ns * g.SampleInterval > 0;
  for (int32_t i = 1; i <= ns; ++i) {
    double h = 0;
    if (!heterogeneity.empty() && recordEnds && static_cast<size_t>(i) < heterogeneity.size()) {
      h = heterogeneity[static_cast<size_t>(i)];
    }
    // The factor also lowers the velocity: h = 3 halves it. Since h belongs to the output sample,
    // the same time gives different sums in neighbouring windows and cannot be shared.
    const double effective = h > 0 ? v / std::sqrt(1 + h) : v;
    double numerator = 0, denominator = 0;
    for (int32_t w = 1; w <= window; ++w) {
      const AnalysisTimeSums sums = SumsAtTime(g, traces, AnalysisSampleTime(g, i + w - 1 + lead), effective, h);
      if (kind == WindowSum::Correlation) {
        numerator += sums.S1 * sums.S1 - sums.S2;
      } else {
        numerator += sums.S1 * sums.S1;
        denominator += sums.S2;
      }
    }
    out[static_cast<size_t>(i)] = WindowValue(numerator, denominator, kind, traces.Samples.size());
  }
  return out;
}

std::vector<float> AnalysisWindowTrace(const AnalysisGeometry& g, const AnalysisTraceSet& traces, int32_t window,
                                       double v, WindowSum kind, std::span<const float> heterogeneity) {
  if (!heterogeneity.empty()) return AnalysisWindowTraceDirect(g, traces, window, v, kind, heterogeneity);
  // Without the long offset approximation the sums of a time do not depend on the output
  // sample: each is taken once, and the window slides over their running totals.
  const int32_t ns = g.Samples;
  const int32_t lead = AnalysisWindowLead(window, kind);
  const int64_t firstTime = 1 + lead;
  // Neighbouring windows overlap in all but one time, so ns windows need ns + window - 1 times: 3
  // samples with a window of 2 need 4.
  const int64_t times = static_cast<int64_t>(ns) + window - 1;
  std::vector<double> numeratorTotal(static_cast<size_t>(times) + 1, 0.0);
  std::vector<double> denominatorTotal(static_cast<size_t>(times) + 1, 0.0);
  for (int64_t m = 0; m < times; ++m) {
    const AnalysisTimeSums sums = SumsAtTime(g, traces, AnalysisSampleTime(g, firstTime + m), v, 0);
    const double numerator = kind == WindowSum::Correlation ? sums.S1 * sums.S1 - sums.S2 : sums.S1 * sums.S1;
    numeratorTotal[static_cast<size_t>(m) + 1] = numeratorTotal[static_cast<size_t>(m)] + numerator;
    denominatorTotal[static_cast<size_t>(m) + 1] = denominatorTotal[static_cast<size_t>(m)] + sums.S2;
  }
  std::vector<float> out(static_cast<size_t>(ns) + 1, 0.0F);
  for (int32_t i = 1; i <= ns; ++i) {
    // Entry m of the totals holds the sum of the first m times, so this difference covers exactly
    // `window` of them; for the last sample `to` is the last entry.
    const auto from = static_cast<size_t>(i - 1);
    const auto to = from + static_cast<size_t>(window);
    out[static_cast<size_t>(i)] = WindowValue(numeratorTotal[to] - numeratorTotal[from],
                                              denominatorTotal[to] - denominatorTotal[from], kind,
                                              traces.Samples.size());
  }
  return out;
}

std::vector<float> ConstantVelocityTrace(const AnalysisGeometry& g, const float* samples, double x, double v) {
  const int32_t ns = g.Samples;
  std::vector<float> out(static_cast<size_t>(ns) + 1, 0.0F);
  for (int32_t i = 1; i <= ns; ++i) {
    const double t = AnalysisSampleTime(g, i);
    // Time is no divisor here, so at time 0 a trace with an offset still moves out to |x| / v,
    // unlike in MoveoutSampleIndex.
    const double moveout = v > 0 ? std::sqrt(t * t + x * x / (v * v)) : t;
    if (!(std::fabs(moveout / g.SampleInterval) < 1000000.0)) continue;
    const auto index = static_cast<int32_t>(std::nearbyint((moveout - g.StartTime) / g.SampleInterval));
    if (index >= 1 && index <= ns) out[static_cast<size_t>(i)] = samples[index - 1];
  }
  return out;
}

}  // namespace velocity
