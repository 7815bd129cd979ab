// Sample-by-sample operations of the per-trace dispatcher, the declipping and the unwrapping.
#include <algorithm>
#include <cmath>

#include "processing/control/StepParameters.h"
#include "processing/control/TraceFilterSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "signal/Attributes.h"

namespace processing::tracefilter {

namespace {

// outTrace[i] := operation(inTrace[i]), i = 1..N.
template <class Operation>
void MapSamples(StepCall& c, Operation operation) {
  // Touches samples 1..N only; the output beyond N keeps the zeros the dispatcher wrote.
  for (int32_t i = 1; i <= c.N; ++i) c.Out[i] = operation(c.In[i]);
}

// Trunc((time - StartTime) / TimeIncrement) + 1, kept within the int32 range.
int32_t SampleAtOrBefore(const StepCall& c, float time) {
  // With T0 0 and Dt 0.5, time 2.3 gives trunc(4.6) + 1 = sample 5. The clamp comes before the
  // cast because converting a double outside the int32 range is undefined.
  const double sample = std::trunc((time - c.T0) / c.Dt) + 1;
  return static_cast<int32_t>(std::clamp(sample, -2.0e9, 2.0e9));
}

}  // namespace

void Addition(StepCall& c) {
  MapSamples(c, [&c](float x) { return x + c.P(ArithmeticParams::Value); });
}

// Copies the whole trace first, then overwrites the samples from StartTime to EndTime, both
// included. The trace range is tested here because the table row for this step asks for no range
// test. If the time window lies outside the trace, last falls below first and the plain copy
// remains.
void Multiplication(StepCall& c) {
  const int32_t first = std::max(1, SampleAtOrBefore(c, c.P(ArithmeticParams::StartTime)));
  const int32_t last = std::min(c.N, SampleAtOrBefore(c, c.P(ArithmeticParams::EndTime)));
  std::copy(c.In.begin() + 1, c.In.begin() + 1 + c.N, c.Out.begin() + 1);
  if (c.I(TraceRangeParams::Limited) == 0 ||
      (c.TraceNo >= c.I(TraceRangeParams::First) && c.TraceNo <= c.I(TraceRangeParams::Last))) {
    for (int32_t i = first; i <= last; ++i) c.Out[i] = c.In[i] * c.P(ArithmeticParams::Value);
  }
}

// The sign is kept, so -3 becomes -9 and Root can undo the step.
void Square(StepCall& c) {
  MapSamples(c, [](float x) { return shell::SignOfSingle(x) * x * x; });
}

// A Value that rounds to 0 converts velocity to epsilon, and 0.1 gives 0.09 / 0.01 = 9. Other
// values convert back, and 9 gives 0.3 / 3 = 0.1. Inputs that would divide by zero, or take the
// root of a negative number, give 0.
void VelocityToEpsilon(StepCall& c) {
  if (shell::RoundHalfEven(c.P(ArithmeticParams::Value)) == 0) {
    MapSamples(c, [](float x) { return std::fabs(x) > 1e-20F ? static_cast<float>(0.09 / (double{x} * x)) : 0.0F; });
  } else {
    MapSamples(c, [](float x) { return x > 0 ? static_cast<float>(0.3 / std::sqrt(double{x})) : 0.0F; });
  }
}

void Root(StepCall& c) {
  MapSamples(c, [](float x) { return shell::SignOfSingle(x) * std::sqrt(std::fabs(x)); });
}

void NaturalLog(StepCall& c) {
  MapSamples(c, [](float x) { return shell::SignOfSingle(x) * shell::SafeLn(std::fabs(x)); });
}

void Absolute(StepCall& c) {
  MapSamples(c, [](float x) { return std::fabs(x); });
}

// Raises the magnitude to the power Value and restores the sign, so -2 with exponent 3 gives -8.
// Near-zero samples become 0, since a negative exponent would make them overflow.
void ExpX(StepCall& c) {
  const double exponent = c.P(ArithmeticParams::Value);
  MapSamples(c, [exponent](float x) {
    if (std::fabs(x) <= 1e-20F) return 0.0F;
    return shell::SignOfSingle(x) * static_cast<float>(std::pow(std::fabs(double{x}), exponent));
  });
}

void Reciprocal(StepCall& c) {
  MapSamples(c, [](float x) { return x != 0 ? 1.0F / x : 0.0F; });
}

// Both bounds are included. If Low is above High nothing matches and the trace passes unchanged.
void SetAmplitudeRangeToZero(StepCall& c) {
  MapSamples(c, [&c](float x) {
    return x >= c.P(AmplitudeRangeParams::Low) && x <= c.P(AmplitudeRangeParams::High) ? 0.0F : x;
  });
}

// The table matches "declipping" by prefix, so the full step name is compared here to pick the
// threshold variant.
void Declipping(StepCall& c) {
  DeclipTrace(c.In, c.Out, c.P(AmplitudeRangeParams::ScalingFactor), c.P(AmplitudeRangeParams::Limit),
              c.Step.StepName == "declipping/threshold");
}

void Unwrapping(StepCall& c) {
  UnwrapTrace(c.In, c.Out, c.P(AmplitudeRangeParams::ScalingFactor), c.P(AmplitudeRangeParams::Limit));
}

}  // namespace processing::tracefilter
