// Gains, trace attributes, time corrections, deconvolutions, correlations and the background
// removal of the per-trace dispatcher.
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "processing/control/StepParameters.h"
#include "processing/control/TraceFilterSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "signal/Attributes.h"
#include "signal/Correlation.h"
#include "signal/Deconvolution.h"
#include "signal/Gains.h"
#include "signal/PhaseAlignment.h"
#include "signal/RegressionFits.h"
#include "signal/TimeDependentDeconvolution.h"

namespace processing::tracefilter {

namespace {

// Shared body of the two max phase steps, which differ only in `wrap`. The mean phase time comes
// from the run when it holds one; otherwise each call determines it anew from the data file.
void AlignMaxPhase(StepCall& c, bool wrap) {
  float meanTime = 0;
  if (c.Run.MeanPhaseTime) {
    meanTime = *c.Run.MeanPhaseTime;
  } else {
    GetMeanMaxPhaseTime(shell::FileHeader.DataFileNames[1], c.P(MaxPhaseParams::WindowStart),
                        c.P(MaxPhaseParams::WindowEnd), c.I(MaxPhaseParams::Polarity),
                        c.I(MaxPhaseParams::ZeroCrossing), meanTime, false, wrap);
  }
  // The alignment works on the trace in the shared trace buffer.
  if (&c.In != &shell::Traces.TraceBuffer) {
    // CorrectMaxPhaseOfTrace is given no input trace, so the samples must lie in the shared buffer
    // before the call. Its former samples 1..N are overwritten; the address test skips copying the
    // buffer onto itself.
    std::copy(c.In.begin() + 1, c.In.begin() + 1 + c.N, shell::Traces.TraceBuffer.begin() + 1);
  }
  CorrectMaxPhaseOfTrace(c.Out, c.P(MaxPhaseParams::WindowStart), c.P(MaxPhaseParams::WindowEnd),
                         c.I(MaxPhaseParams::Polarity), c.I(MaxPhaseParams::UseMean), c.I(MaxPhaseParams::ZeroCrossing),
                         meanTime, c.Run.PolarityUsed, wrap);
}

// Mean absolute amplitude of the samples of the parameter time window (0 for an empty window).
float MeanWindowAmplitude(const StepCall& c) {
  int32_t first = 0;
  int32_t last = 0;
  GetParameterTimeWindow(first, last);
  float sum = 0;
  for (int32_t i = first; i <= last; ++i) sum += std::fabs(c.In[i]);
  // Both bounds belong to the window: 10..12 divides by 3. For an empty one (last < first) the
  // loop has not run, and returning the zero sum avoids dividing by zero or a negative count.
  return last - first + 1 > 0 ? sum / static_cast<float>(last - first + 1) : sum;
}

}  // namespace

void AgcGain(StepCall& c) {
  ApplyAGCGain(c.In, c.Out, c.P(AgcGainParams::WindowLength), c.Step.FloatParams[AgcGainParams::Scaling],
               OutputSamples(), c.P(AgcGainParams::MaxGain), c.P(AgcGainParams::MaxNormalize),
               c.I(AgcGainParams::Normalize) == 1);
}

void CorrectMaxPhase(StepCall& c) { AlignMaxPhase(c, false); }

void CorrectMaxPhaseWrap(StepCall& c) { AlignMaxPhase(c, true); }

void DynamicCorrection(StepCall& c) {
  ApplyDynamicCorrection(c.In, c.Out, c.P(DynamicCorrectionParams::Offset), c.P(DynamicCorrectionParams::Velocity),
                         c.Run.Units.VelocityFactor, c.N);
}

void TimeCut(StepCall& c) {
  // The fill mode is read as a floating-point parameter, so it is rounded before the comparison:
  // 0.9 still counts as 1.
  ApplyTimeCut(c.In, c.Out, c.P(TimeCutParams::TimeRange), shell::RoundHalfEven(c.P(TimeCutParams::FillMode)) == 1,
               c.N);
}

void TimeDependentDeconStep(StepCall& c) {
  if (c.Run.Decon != nullptr) {
    // Operators prepared for the run are reused for its traces. The scale lives in the run too,
    // whereas the single call below starts from a local 0.
    ApplyTimeDependentDecon(c.In, c.Out, c.Run.Decon->Operators, c.Run.Decon->N, c.Run.Decon->Kc, c.Run.Decon->Limit,
                            c.Run.DeconScale, c.N);
    return;
  }
  // A call on its own (the previews) builds the operators for this trace: the interval in the
  // base time unit and the cut-off frequency in the unit that goes with it.
  shell::InputHeader.InputTimeIncrement = c.Dt;
  // The cut-off is converted in a copy, so the step's own parameters keep their unit and a
  // repeated call does not convert twice.
  shell::ProcessingStep converted = c.Step;
  converted.FloatParams[TimeDependentDeconParams::UpperCutoff] =
      c.P(TimeDependentDeconParams::UpperCutoff) / c.Run.Units.NsTimeUnitFactor;
  TimeDependentDecon decon;
  if (!PrepareTimeDependentDecon(converted, OutputSamples(), c.Dt / c.Run.Units.TimeUnitPerBaseUnit, decon)) return;
  float scale = 0;
  ApplyTimeDependentDecon(c.In, c.Out, decon.Operators, decon.N, decon.Kc, decon.Limit, scale, c.N);
}

void MultiplyByAuxTrace(StepCall& c) {
  // Aux must hold the factors for samples 1..N before this runs; RemoveHeaderGain fills it itself.
  for (int32_t i = 1; i <= c.N; ++i) c.Out[i] = c.In[i] * c.Aux[i];
}

void RemoveHeaderGain(StepCall& c) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // The curve holds its times first and its gains NumberOfGainPoints places later, so a larger
  // count would read gains as times. The limited count is also stored back in the header.
  header.GainCount = std::clamp(header.GainCount, 0, shell::NumberOfGainPoints);
  shell::EditPointTable& points = shell::EditValues;
  points.Count = header.GainCount;
  for (int32_t i = 1; i <= points.Count; ++i) {
    // Times become sample positions relative to the trace start: with T0 = 5 and Dt = 0.5, time 25
    // gives 40. The shared edit table is overwritten here.
    points.TraceNumbers[i] = shell::RoundHalfEven((header.GainCurve[i] - c.T0) / c.Dt);
    // The sign is turned so that the interpolated curve takes back the gain instead of applying it
    // again.
    points.Values[i] = -header.GainCurve[i + shell::NumberOfGainPoints];
  }
  InterpolateGainCurve(c.Aux, points.TraceNumbers, points.Values, true);
  MultiplyByAuxTrace(c);
}

void ScaledWindowGain(StepCall& c) {
  const float mean = MeanWindowAmplitude(c);
  // With a window mean of 50 and a wanted amplitude of 100, samples are multiplied by 0.02 * 100 =
  // 2. A window without amplitude gives factor 0, hence a zero trace rather than a division by
  // zero.
  const float factor = mean > 0 ? 1.0F / mean : 0.0F;
  for (int32_t i = 1; i <= c.N; ++i) c.Out[i] = c.In[i] * factor * c.P(ScaledWindowGainParams::MeanAmplitude);
}

void GainFunction(StepCall& c) {
  float a = 0;
  float b = 0;
  GetNominalFrequency(c.In, a, b, false, c.Run.Units.DistanceUnitPerMeter);
  ApplyGainFunction(c.In, c.Out, a, b, c.N, c.Step);
}

void DivergenceCompensation(StepCall& c) { CompensateDivergence(c.In, c.Out, c.Step); }

void XDistanceDecay(StepCall& c) {
  const shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  const double dx = static_cast<double>(trace.ShotX) - trace.RecX;
  const double dy = static_cast<double>(trace.ShotY) - trace.RecY;
  float distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  const float smallest = c.P(DistanceDecayParams::SmallestDistance);
  // The smallest distance is a lower bound: shot (0, 0) and receiver (3, 4) give 5, but a bound of
  // 8 makes it 8. A positive bound keeps coinciding positions from zeroing the trace.
  if (smallest >= distance) distance = smallest;
  for (int32_t i = 1; i <= c.N; ++i) c.Out[i] = c.In[i] * c.P(DistanceDecayParams::DecayFactor) * distance;
}

void HilbertAttribute(StepCall& c) {
  // The step name both selects the attribute and decides on rescaling; the envelope alone keeps
  // its amplitudes.
  c.Run.RescaleOutput = c.Step.StepName != "envelope";
  bool error = false;
  CalcHilbertAttribute(c.In, c.Out, shell::NextPowerOfTwo(c.N), c.Dt * 1000.0F, c.Step.StepName.View(), error);
}

void InstantFrequency(StepCall& c) {
  HilbertAttribute(c);
  // The median needs unfiltered neighbours, so the raw attribute goes to Aux and the filtered one
  // back to Out. What Aux held before is lost.
  c.Aux = c.Out;
  MedianFilterTrace(c.Aux, c.Out, c.N, c.First, c.Last, 0);
}

void Deconvolution(StepCall& c) { DeconvolutionStepTrace(c.Step, c.In, c.Out, c.N); }

void Autocorrelation(StepCall& c) { AutocorrelationStepTrace(c.Step, c.In, c.Out, c.N); }

void Crosscorrelation(StepCall& c) {
  if (c.I(CrosscorrelationParams::FrequencyDomain) == 1) {
    CorrelateWithReferenceFFT(c.Aux, c.In, c.Out, c.N, c.Run.WindowLength, c.Run.ReferenceScale, true);
  } else {
    CorrelateWithReference(c.Aux, c.In, c.Out, c.N, c.Run.WindowLength, c.Run.ReferenceScale, true);
  }
}

void Shaping(StepCall& c) {
  // Without shaping data in the run, Out stays as the caller passed it.
  if (c.Run.Shaping != nullptr) ShapingStepTrace(c.Step, *c.Run.Shaping, c.In, c.Out);
}

void AddNoise(StepCall& c) {
  AddRandomNoise(c.In, c.Out, c.Aux, c.P(RandomNoiseParams::Percentage), c.P(RandomNoiseParams::NominalFrequency),
                 c.P(RandomNoiseParams::MaxAmplitude), c.I(RandomNoiseParams::NoiseType));
}

void BackgroundRemoval(StepCall& c) {
  // The blend constant is 1.5707, not pi/2 to full precision.
  const int32_t start = shell::RoundHalfEven((c.P(BackgroundRemovalParams::StartTime) - c.T0) / c.Dt);
  // An end before the start is raised to the start, so the window never has a negative length.
  const int32_t end = std::max(start, shell::RoundHalfEven((c.P(BackgroundRemovalParams::EndTime) - c.T0) / c.Dt));
  const int32_t frontTaper = c.I(BackgroundRemovalParams::StartTaper);
  const int32_t backTaper = c.I(BackgroundRemovalParams::EndTaper);
  const int32_t m0 = OutputSamples();
  for (int32_t j = 1; j <= m0; ++j) {
    // Aux holds the background trace. The output equals In - (1 - weight) * Aux: weight 1 keeps
    // the input, weight 0 or none removes the full background.
    const float residual = c.In[j] - c.Aux[j];
    std::optional<float> weight;
    // The start taper is tested first and wins where both overlap. With start 100 and taper 20,
    // sample 100 has weight 1, sample 110 about 0.71, and from 120 on this taper no longer
    // applies.
    if (frontTaper > 0 && j < start + frontTaper) {
      weight = static_cast<float>(std::cos(static_cast<double>(j - start) / frontTaper * 1.5707));
    } else if (backTaper > 0 && j > end - backTaper) {
      // Mirrored at the end: with end 400 and taper 20, the weight rises from about 0.71 at sample
      // 390 to 1 at 400.
      weight = static_cast<float>(std::cos(static_cast<double>(end - j) / backTaper * 1.5707));
    }
    c.Out[j] = weight ? *weight * c.In[j] + (1 - *weight) * residual : residual;
  }
}

}  // namespace processing::tracefilter
