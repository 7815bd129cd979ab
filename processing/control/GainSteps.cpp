// The gain and deconvolution steps of the trace loop: one output trace per input trace, the
// header rebuilt, no trace-limit test.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "processing/control/EditRanges.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/scans/WholeFileScans.h"
#include "signal/Attributes.h"
#include "signal/EnergyDecayCurve.h"
#include "signal/Gains.h"
#include "signal/TimeDependentDeconvolution.h"
#include "signal/TraceFilters.h"
#include "signal/TraceScans.h"

namespace processing {

namespace {

// With "all traces" off, output trace traceNo outside the trace range gets the input samples.
void KeepInputOutsideTraceRange(const shell::ProcessingStep& step, const FilterArray& in, FilterArray& out,
                                int32_t traceNo) {
  // The first and last trace of the range both belong to it: with 10 to 20, traces 10 and 20 keep
  // their gain and trace 21 gets the input back.
  if (step.IntParams[TraceRangeParams::Limited] != 1) return;
  if (traceNo >= step.IntParams[TraceRangeParams::First] && traceNo <= step.IntParams[TraceRangeParams::Last]) return;
  std::copy(in.begin() + 1, in.begin() + 1 + InputSampleCount(), out.begin() + 1);
}

// The output count can serve as the trace number because these steps write one output trace per
// input trace.
void KeepInputOutsideTraceRange(TraceRun& run) {
  KeepInputOutsideTraceRange(Step(), InputSamples(), run.Out, run.OutputTraceCount);
}

// Counts the trace, lets `operation` fill run.Out, applies the trace range when `range` and
// writes the trace with a rebuilt header.
template <class Operation>
TraceAction GainTrace(TraceRun& run, bool range, Operation operation) {
  // Counting comes first, as the operation and the range test both use OutputTraceCount as the
  // number of the current trace. The range is applied after the operation, so it overwrites a
  // result already calculated.
  CountOutputTrace(run, TraceLimit::Untested);
  operation();
  if (range) KeepInputOutsideTraceRange(run);
  BuildOutputTraceHeader(run);
  return ActionAfterWrite(run, WriteOutHeaderTrace(run, run.Out), TraceLimit::Untested);
}

// The per-trace dispatcher's step with the gain curve of the run as its second trace.
TraceAction DispatchedGain(TraceRun& run) {
  return GainTrace(run, true, [&run] {
    // Only the first trace asks the dispatcher to design. What it sets up stays in run.Filter for
    // the traces that follow, so FirstTrace is cleared only after the call.
    run.Filter.DesignFirst = run.FirstTrace;
    ApplyFilterToTrace(InputSamples(), run.Out, run.WorkCurve, run.Filter, run.OutputTraceCount);
    run.FirstTrace = false;
  });
}

// DispatchedGain of a trace after the first on a worker thread.
void DispatchedGainOnWorker(TraceWork& work) {
  TraceWorkState& state = work.State;
  // The first trace has already gone through DispatchedGain, so nothing is designed here. Step,
  // curve and filter come from the worker's state and not from the globals the main loop uses.
  state.Filter.DesignFirst = false;
  ApplyFilterToTrace(state.Step, work.In, work.Out, *state.WorkCurve, state.Filter, work.TraceNo);
  KeepInputOutsideTraceRange(state.Step, work.In, work.Out, work.TraceNo);
}

// Needs no set-up and keeps nothing between traces in the run; the trace number and the current
// step are passed directly.
TraceAction CompensateStripesTrace(TraceRun& run) {
  return GainTrace(run, true, [&run] {
    CompensateStripes(InputSamples(), run.Out, run.OutputTraceCount, InputSampleCount(), Step());
  });
}

// One factor for the whole trace, taken from the edit list at the current trace, in contrast to
// the (y) gain, whose factor changes from sample to sample. Traces outside the trace range are put
// back to the input afterwards.
TraceAction ManualGainX(TraceRun& run) {
  return GainTrace(run, true, [&run] {
    int32_t sample = 0;
    const float factor = InterpolateEditValue(run, false, sample);
    for (int32_t s = 1; s <= InputSampleCount(); ++s) run.Out[s] = InputSamples()[s] * factor;
  });
}

// The edit list has to be prepared before the first trace, since ManualGainX interpolates in it
// for every trace.
bool SetUpManualGainX(TraceRun& run) {
  PrepareEditList(run);
  return true;
}

// "energy decay": the file's energy-decay curve as the gain of every sample.
bool SetUpEnergyDecay(TraceRun& run) {
  // Must run before EditValues is read, as the curve points are taken from that shared table. They
  // are in IntValues and Values2, not in the TraceNumbers and Values that the manual gain uses.
  CalcEnergyDecayCurve(shell::FileHeader.DataFileNames[1], Step().FloatParams[EnergyDecayParams::Scaling], 0);
  const shell::EditPointTable& list = shell::EditValues;
  InterpolateGainCurve(run.WorkCurve, list.IntValues, list.Values2, false);
  return true;
}

// "manual gain (y)": the edit curve (sample numbers, gains in dB) as the gain of every sample;
// the output header records its first 8 points.
bool SetUpManualGainY(TraceRun& run) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const shell::EditPointTable& list = shell::EditValues;
  // GainCurve holds two halves: times in 1 to NumberOfGainPoints, and the gains belonging to them
  // that many places further on. Unused points are set to 0, and GainCount ends as the smaller of
  // the list length and NumberOfGainPoints.
  header.GainCount = 0;
  for (int i = 1; i <= shell::NumberOfGainPoints; ++i) {
    header.GainCurve[i] = 0;
    header.GainCurve[i + shell::NumberOfGainPoints] = 0;
    if (i > list.Count) continue;
    // Sample numbers count from 1: with StartTime 0 and an increment of 0.5, sample 21 is stored
    // as time 10.
    header.GainCurve[i] = static_cast<float>(header.StartTime + (list.TraceNumbers[i] - 1) * header.TimeIncrement);
    header.GainCurve[i + shell::NumberOfGainPoints] = list.Values[i];
    header.GainCount = i;
  }
  // The step's parameters get the gains at both ends of the list; an empty list leaves them as
  // they were.
  if (list.Count > 0) {
    Step().FloatParams[ManualGainYParams::FirstGain] = list.Values[1];
    Step().FloatParams[ManualGainYParams::LastGain] = list.Values[list.Count];
  }
  // The interpolation uses the complete list, including points beyond those the header has room
  // for.
  InterpolateGainCurve(run.WorkCurve, list.TraceNumbers, list.Values, true);
  return true;
}

// "remove header gain": the inverse of the header's gain curve; the output carries none.
bool SetUpRemoveHeaderGain(TraceRun& run) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::EditPointTable& list = shell::EditValues;
  // The count comes from the file header and bounds the indexes below, so it is limited to the
  // size of the curve first.
  header.GainCount = std::clamp(header.GainCount, 0, shell::NumberOfGainPoints);
  list.Count = header.GainCount;
  for (int32_t i = 1; i <= list.Count; ++i) {
    list.TraceNumbers[i] = shell::RoundHalfEven((header.GainCurve[i] - header.StartTime) / header.TimeIncrement);
    // Gains in dB are undone by changing the sign: a stored +6 becomes -6, which cancels the
    // factor applied earlier.
    list.Values[i] = -header.GainCurve[i + shell::NumberOfGainPoints];
  }
  InterpolateGainCurve(run.WorkCurve, list.TraceNumbers, list.Values, true);
  // The header's curve may be cleared only now, after its points have been copied into the edit
  // table. That table is shared, so its earlier contents are replaced.
  std::fill(header.GainCurve.begin(), header.GainCurve.end(), 0.0F);
  header.GainCount = 0;
  return true;
}

// Shared by the energy decay, the manual gain (y) and the removal of the header gain. They differ
// only in the set-up that fills WorkCurve, which has to hold a factor for each output sample.
TraceAction MultiplyByGainCurve(TraceRun& run) {
  return GainTrace(run, true, [&run] {
    for (int32_t s = 1; s <= shell::FileHeader.NumberOfSamples; ++s) run.Out[s] = InputSamples()[s] * run.WorkCurve[s];
  });
}

// "scaled windowgain(x)": every trace's mean window amplitude becomes the file's (or its
// ensemble's) measured mean, or the fixed one.
struct WindowGainState : LoopStepState {
  // Indexed directly by ensemble number, 0 to 65500; ScaledWindowGain tests this range before it
  // reads the vector.
  std::vector<float> EnsembleMeans = std::vector<float>(65501, 0.0F);
};

bool SetUpScaledWindowGain(TraceRun& run) {
  auto state = std::make_unique<WindowGainState>();
  shell::ProcessingStep& step = Step();
  if (step.IntParams[ScaledWindowGainParams::FixedMean] == 0) {
    // A reference into the step, so the measured mean replaces the parameter and ScaledWindowGain
    // finds it there. With a fixed mean nothing is measured and the entered value stays.
    float& mean = step.FloatParams[ScaledWindowGainParams::MeanAmplitude];
    if (step.IntParams[ScaledWindowGainParams::LineParts] == 1) {
      GetMeanWindowAmplitudePerEnsemble(shell::FileHeader.DataFileNames[1], mean, state->EnsembleMeans);
    } else {
      GetMeanWindowAmplitude(shell::FileHeader.DataFileNames[1], mean);
    }
  }
  run.StepState = std::move(state);
  return true;
}

TraceAction ScaledWindowGain(TraceRun& run) {
  return GainTrace(run, false, [&run] {
    const shell::ProcessingStep& step = Step();
    // The dispatcher first scales the trace with the step's parameters; the correction to the
    // ensemble's own mean follows on its result.
    run.Filter.DesignFirst = run.FirstTrace;
    ApplyFilterToTrace(InputSamples(), run.Out, run.WorkCurve, run.Filter, run.OutputTraceCount);
    const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
    const float fileMean = step.FloatParams[ScaledWindowGainParams::MeanAmplitude];
    // Ensemble means exist only when they were measured per line. The test for a zero file mean
    // prevents a division by zero in the loop.
    if (step.IntParams[ScaledWindowGainParams::FixedMean] == 0 &&
        step.IntParams[ScaledWindowGainParams::LineParts] == 1 && ensemble >= 0 && ensemble <= 65500 && fileMean != 0) {
      const float mean = static_cast<WindowGainState&>(*run.StepState).EnsembleMeans[ensemble];
      // Replaces the file's mean by that of the ensemble: with a file mean of 200 and an ensemble
      // mean of 300, each sample is multiplied by 1.5.
      for (int32_t s = 1; s <= InputSampleCount(); ++s) run.Out[s] = run.Out[s] / fileMean * mean;
    }
  });
}

// "timedependent decon.": the operators are built once for the whole file.
struct DeconState : LoopStepState {
  TimeDependentDecon Decon;
};

bool SetUpTimeDependentDecon(TraceRun& run) {
  auto state = std::make_unique<DeconState>();
  // The cutoff is converted in a copy, so the current step keeps the value in the units it was
  // entered in.
  shell::ProcessingStep converted = Step();
  converted.FloatParams[TimeDependentDeconParams::UpperCutoff] /= run.Options.Units.NsTimeUnitFactor;
  const float dt = shell::FileHeader.TimeIncrement / run.Options.Units.TimeUnitPerBaseUnit;
  // On failure the set-up returns before run.Filter or run.StepState is touched.
  if (!PrepareTimeDependentDecon(converted, shell::FileHeader.NumberOfSamples, dt, state->Decon)) return false;
  // The pointer stays valid after the move below, because moving a unique_ptr hands over the
  // ownership and leaves the object where it is. The run must keep StepState for as long as the
  // filter uses it.
  run.Filter.Decon = &state->Decon;
  run.Filter.DeconScale = 0;
  run.StepState = std::move(state);
  return true;
}

// "trace normalize": the largest absolute sample of every trace becomes ten times the file's
// mean absolute amplitude, or 1 with "restrict to +-1" (then written as 32-bit floats).
struct TraceNormalizeState : LoopStepState {
  // The value the largest absolute sample is brought to. It stays 1 for the restricted case and is
  // replaced by the measured level otherwise.
  float Level = 1;
};

bool SetUpTraceNormalize(TraceRun& run) {
  auto state = std::make_unique<TraceNormalizeState>();
  if (Step().IntParams[TraceNormalizeParams::RestrictToOne] == 1) {
    // Both 16-bit formats are followed by their float counterpart, hence the + 1. Values between
    // -1 and 1 would lose nearly all their resolution as 16-bit integers. Input that is in neither
    // format keeps its own.
    if (run.InputFormat == shell::DataFormatOld16Bit || run.InputFormat == shell::DataFormatNew16Bit) {
      run.OutputFormat = run.InputFormat + 1;
    }
  } else {
    shell::CalcMeanAmplitudeAndAutoScale(shell::FileHeader.DataFileNames[1], state->Level, true, {});
  }
  run.StepState = std::move(state);
  return true;
}

TraceAction TraceNormalize(TraceRun& run) {
  return GainTrace(run, true, [&run] {
    const float level = static_cast<TraceNormalizeState&>(*run.StepState).Level;
    const int32_t samples = shell::FileHeader.NumberOfSamples;
    const float largest = shell::MaxAbsValue(InputSamples(), samples);
    // A trace without any amplitude has no scale, and going on would divide by zero.
    if (largest <= 0) return;
    // With level 1 and a largest value of 8000, a sample of -4000 becomes -0.5. The sign is kept
    // because only the divisor is an absolute value.
    for (int32_t s = 1; s <= samples; ++s) run.Out[s] = InputSamples()[s] * level / largest;
  });
}

// "normalize profiles": every trace scaled to a normalising level against the file's mean
// envelope curve C: by one factor measured in a time window, or sample by sample to the curve
// made over several profiles (Sequence.NormalizingCurve).
struct NormalizeProfilesState : LoopStepState {
  // Used sample by sample in the time-dependent mode; otherwise it serves only to find Factor
  // during the set-up.
  std::vector<double> MeanEnvelope = std::vector<double>(shell::SampleArraySize, 0.0);
  float Factor = 1;
};

// The curve's samples 1..samples median-smoothed over a window of windowTime (1..2048 samples).
template <class Curve>
void MedianSmoothCurve(Curve& curve, int32_t samples, float windowTime) {
  const float dt = shell::FileHeader.TimeIncrement;
  // A windowTime of 10 at an increment of 0.5 gives 20 + 1 = 21 samples, so the offsets run from
  // -10 to 10. An increment that is not positive gives a window of 1, which means offsets of 0 on
  // both sides.
  const int32_t window = std::clamp(dt > 0 ? shell::RoundHalfEven(windowTime / dt) + 1 : 1, 1, 2048);
  auto source = std::make_unique<FilterArray>();
  auto smoothed = std::make_unique<FilterArray>();
  // The filter works on float arrays, so the curve, which may be in double, is copied over and
  // back. Source and result are separate so that smoothed values do not enter later windows.
  for (int32_t s = 1; s <= samples; ++s) (*source)[s] = static_cast<float>(curve[s]);
  int32_t from = -(window / 2);
  int32_t to = window / 2;
  MedianFilterTrace(*source, *smoothed, samples, from, to, 0);
  for (int32_t s = 1; s <= samples; ++s) curve[s] = (*smoothed)[s];
}

// Mean of curve[first..last]; 0 for an empty range.
template <class Curve>
double MeanOfCurve(const Curve& curve, int32_t first, int32_t last) {
  // Both ends are included. An empty range skips the loop and returns 0, which the callers take as
  // a sign not to scale.
  double sum = 0;
  for (int32_t s = first; s <= last; ++s) sum += curve[s];
  return last >= first ? sum / (last - first + 1) : 0.0;
}

// The sample of a time, counted from 1.
int32_t SampleNumberOfTime(float time) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  // With StartTime -5 and an increment of 0.5, time 10 gives 15 / 0.5 + 1 = 31. Divides by the
  // time increment, so callers first make sure that it is positive; the result can lie outside the
  // trace and is limited by them.
  return shell::RoundHalfEven((time - header.StartTime) / header.TimeIncrement) + 1;
}

bool SetUpNormalizeProfiles(TraceRun& run) {
  auto state = std::make_unique<NormalizeProfilesState>();
  const shell::ProcessingStep& step = Step();
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  // The restriction concerns only the traces that enter the mean envelope. The resulting scaling
  // is applied to every trace of the file.
  const bool restricted = step.IntParams[NormalizeParams::RestrictedTraces] == 1;
  CalcMeanEnvelopeCurve(header.DataFileNames[1], state->MeanEnvelope, 0, false,
                        restricted ? step.IntParams[NormalizeParams::FirstTrace] : 1,
                        restricted ? step.IntParams[NormalizeParams::LastTrace] : header.NumberOfTraces);
  const int32_t samples = header.NumberOfSamples;
  const float level = step.FloatParams[NormalizeParams::Level];
  if (step.IntParams[NormalizeParams::TimeDependent] != 0) {
    MedianSmoothCurve(state->MeanEnvelope, samples, step.FloatParams[NormalizeParams::SmoothingRange]);
  } else if (header.TimeIncrement > 0) {
    // The window is cut to the samples that exist. If nothing remains of it, the mean is 0 and
    // Factor stays 1.
    const double mean =
        MeanOfCurve(state->MeanEnvelope, std::max(1, SampleNumberOfTime(step.FloatParams[NormalizeParams::StartTime])),
                    std::min<int32_t>(samples, SampleNumberOfTime(step.FloatParams[NormalizeParams::EndTime])));
    // A level of 500 against a mean of 250 gives a factor of 2. A zero on either side leaves the
    // data unchanged instead of dividing by zero or wiping it out.
    if (mean != 0 && level != 0) state->Factor = static_cast<float>(level / mean);
  }
  run.StepState = std::move(state);
  return true;
}

TraceAction NormalizeProfiles(TraceRun& run) {
  return GainTrace(run, false, [&run] {
    const auto& state = static_cast<NormalizeProfilesState&>(*run.StepState);
    // The target curve comes from the shared Sequence state, so it has to be ready before this
    // step runs in the time-dependent mode. The other mode does not read it.
    const std::vector<float>& target = Sequence.NormalizingCurve;
    const bool timeDependent = Step().IntParams[NormalizeParams::TimeDependent] != 0;
    for (int32_t s = 1; s <= shell::FileHeader.NumberOfSamples; ++s) {
      const float x = InputSamples()[s];
      if (!timeDependent) {
        run.Out[s] = x * state.Factor;
      } else if (target[s] != 0 && state.MeanEnvelope[s] != 0) {
        run.Out[s] = static_cast<float>(x * target[s] / state.MeanEnvelope[s]);
      } else {
        run.Out[s] = x;
      }
    }
  });
}

// "normalize 3D-file": every line (ensemble) of a 3D file brought to the file's mean envelope,
// by one factor measured in a time window or sample by sample.
struct Normalize3DState : NormalizeProfilesState {
  // The envelope of the line being processed, kept until a trace with another ensemble number
  // arrives. EnsembleKnown marks whether it has been measured at all, as 0 may itself be an
  // ensemble number.
  std::vector<double> LineCurve = std::vector<double>(shell::SampleArraySize, 0.0);
  int32_t Ensemble = 0;
  bool EnsembleKnown = false;
};

bool SetUpNormalize3DFile(TraceRun& run) {
  auto state = std::make_unique<Normalize3DState>();
  shell::ProcessingStep& step = Step();
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const int32_t samples = header.NumberOfSamples;
  // The times below are divided by the increment, so the step is refused before anything is
  // measured.
  if (!(header.TimeIncrement > 0)) return false;
  // References into the step: Normalize3DFile reads the window from these parameters for each
  // trace.
  int32_t& first = step.IntParams[NormalizeParams::FirstSample];
  int32_t& last = step.IntParams[NormalizeParams::LastSample];
  first = std::max(1, SampleNumberOfTime(step.FloatParams[NormalizeParams::StartTime]));
  // Never below `first`, so the window holds at least one sample even when the end time lies
  // before the start time.
  last = std::max(first, std::min<int32_t>(samples, SampleNumberOfTime(step.FloatParams[NormalizeParams::EndTime])));
  CalcMeanEnvelopeCurve(header.DataFileNames[1], state->MeanEnvelope, 0, false, 1, header.NumberOfTraces);
  if (step.IntParams[NormalizeParams::TimeDependent] == 0) {
    // In this mode the file's own mean replaces the Level parameter and becomes the target for
    // each line.
    step.FloatParams[NormalizeParams::Level] = static_cast<float>(MeanOfCurve(state->MeanEnvelope, first, last));
  } else {
    MedianSmoothCurve(state->MeanEnvelope, samples, step.FloatParams[NormalizeParams::SmoothingRange]);
  }
  run.StepState = std::move(state);
  return true;
}

// The mean envelope of the line starting at the current trace; the input is left before the
// current trace, which is read again.
void MeasureLine(TraceRun& run, Normalize3DState& state) {
  const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
  const int32_t first = run.CurrentTrace;
  const int32_t inputSamples = InputSampleCount();
  // The envelope is calculated over a power of two, so the end is filled with zeros: 1000 samples
  // give 1024, with 1001 to 1024 cleared for each trace.
  const int32_t n = shell::NextPowerOfTwo(inputSamples);
  auto envelope = std::make_unique<FilterArray>();
  std::fill(state.LineCurve.begin(), state.LineCurve.end(), 0.0);
  int32_t traces = 0;
  for (int32_t t = first; t <= shell::InputHeader.InputNumberOfTraces; ++t) {
    // The first trace of the line is already in memory, so reading starts with the second. A
    // failed read ends the line with the traces summed so far.
    if (t > first && !shell::ReadTrace(run.Input, InputSamples(), inputSamples)) break;
    // Only neighbouring traces form a line. Should the same ensemble number return later in the
    // file, it is measured again from there.
    if (shell::Traces.TraceHeader.EnsembleNumber != ensemble) break;
    std::fill(InputSamples().begin() + 1 + inputSamples, InputSamples().begin() + 1 + n, 0.0F);
    bool error = false;
    CalcHilbertAttribute(InputSamples(), *envelope, n, shell::FileHeader.TimeIncrement * 1000, "envelope", error);
    for (int32_t s = 1; s <= inputSamples; ++s) state.LineCurve[s] += std::fabs((*envelope)[s]);
    ++traces;
  }
  for (int32_t s = 1; s <= inputSamples; ++s) state.LineCurve[s] /= std::max(traces, 1);
  MedianSmoothCurve(state.LineCurve, inputSamples, Step().FloatParams[NormalizeParams::SmoothingRange]);
  // The measuring has read ahead, so the input returns to the start of the line. Reading the trace
  // again also restores its trace header, which the output header and the ensemble test depend on.
  shell::SeekRecord64(run.Input, first - 1);
  shell::ReadTrace(run.Input, InputSamples(), inputSamples);
  state.Ensemble = ensemble;
  state.EnsembleKnown = true;
}

TraceAction Normalize3DFile(TraceRun& run) {
  auto& state = static_cast<Normalize3DState&>(*run.StepState);
  // Measured before GainTrace, because it overwrites the input samples and the trace header while
  // reading through the line.
  if (!state.EnsembleKnown || shell::Traces.TraceHeader.EnsembleNumber != state.Ensemble) MeasureLine(run, state);
  return GainTrace(run, false, [&run, &state] {
    const shell::ProcessingStep& step = Step();
    const int32_t samples = shell::FileHeader.NumberOfSamples;
    if (step.IntParams[NormalizeParams::TimeDependent] == 0) {
      const double mean = MeanOfCurve(state.LineCurve, step.IntParams[NormalizeParams::FirstSample],
                                      step.IntParams[NormalizeParams::LastSample]);
      // With a file level of 300 and a line mean of 150 the whole line is doubled. A line without
      // amplitude in the window gets the factor 1.
      const float factor = mean != 0 ? static_cast<float>(step.FloatParams[NormalizeParams::Level] / mean) : 1.0F;
      for (int32_t s = 1; s <= samples; ++s) run.Out[s] = InputSamples()[s] * factor;
      return;
    }
    for (int32_t s = 1; s <= samples; ++s) {
      const double line = state.LineCurve[s];
      // Each sample is scaled by the file's envelope over the line's at the same time, so a line
      // half as strong as the file there is doubled. Where the line's curve is 0 the input is
      // kept.
      run.Out[s] = line != 0 ? static_cast<float>(InputSamples()[s] * state.MeanEnvelope[s] / line) : InputSamples()[s];
    }
  });
}

// Plain entries give name, set-up and trace function in that order, with nullptr where no set-up
// is needed. Only the AGC and the divergence compensation name a ComputeTrace for the worker
// threads. DispatchedGain serves several names, since the dispatcher chooses the calculation from
// the current step.
const std::array<LoopStep, 14> GainSteps{{
    {"normalize 3D-file", SetUpNormalize3DFile, Normalize3DFile},
    {"normalize profiles", SetUpNormalizeProfiles, NormalizeProfiles},
    {"trace normalize", SetUpTraceNormalize, TraceNormalize},
    {.Name = "AGC-Gain", .Trace = DispatchedGain, .ComputeTrace = DispatchedGainOnWorker},
    {"compensate stripes", nullptr, CompensateStripesTrace},
    {"timedependent decon.", SetUpTimeDependentDecon, DispatchedGain},
    {"energy decay", SetUpEnergyDecay, MultiplyByGainCurve},
    {"manual gain (y)", SetUpManualGainY, MultiplyByGainCurve},
    {"remove header gain", SetUpRemoveHeaderGain, MultiplyByGainCurve},
    {"scaled windowgain(x)", SetUpScaledWindowGain, ScaledWindowGain},
    {"gain function", nullptr, DispatchedGain},
    {.Name = "div. compensation", .Trace = DispatchedGain, .ComputeTrace = DispatchedGainOnWorker},
    {"x-distance decay(db)", nullptr, DispatchedGain},
    {"manual gain (x)", SetUpManualGainX, ManualGainX},
}};

}  // namespace

// The span refers to the constant table above, which lasts as long as the program, so callers may
// keep it.
std::span<const LoopStep> GainLoopSteps() { return GainSteps; }

}  // namespace processing
