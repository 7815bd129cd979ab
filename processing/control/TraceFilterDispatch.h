#pragma once
// The per-trace filter dispatcher: applies the current processing step (StepGlobals.CurrentStep,
// chosen by its exact name) to one trace. The step runners call it for every trace of a step
// without a file routine of its own; the processing windows call it for their previews.
#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/profile/ProcessingStepRecord.h"
#include "signal/Deconvolution.h"
#include "signal/TimeDependentDeconvolution.h"
#include "signal/TraceFilters.h"

namespace processing {

// Unit factors of the current profile that the plot engine derives from its units; the caller
// passes them in.
struct TraceFilterUnits {
  float DistanceUnitPerMeter = 1;  // plot::GetDistanceUnitPerMeter
  float VelocityFactor = 1;        // first factor of plot::GetVelocityUnitAndFactors, direct off
  float VelocityTimeFactor = 1;    // its second factor: time units per base time unit
  float VelocityToProfileUnits = 1;  // its first factor, direct on: display velocity to distance per time unit
  float TimeUnitPerBaseUnit = 1;   // plot::GetTimeUnitPerBaseUnit
  float NsTimeUnitFactor = 1;      // plot::GetNsTimeUnitFactor
};

// What a run prepares once for all its traces, and what the dispatcher reports back.
struct TraceFilterRun {
  // Window length in samples actually used (out) by the window steps; the reference length
  // (in, may be reduced) of "crosscorrelation".
  int32_t WindowLength = 0;
  // Mean absolute amplitude of the "crosscorrelation" reference.
  float ReferenceScale = 0;
  // The filter design is made anew (Butterworth band-pass); the caller sets it for the first
  // trace of a run.
  bool DesignFirst = true;
  // The shaping filter designed before the first trace; "shaping" writes zeros without it.
  ShapingFilterState* Shaping = nullptr;
  // The operators of "timedependent decon." built once per file with their scale (0 before the
  // first trace); without them every call builds its own.
  TimeDependentDecon* Decon = nullptr;
  float DeconScale = 0;
  // The mean phase time of the maximum-phase corrections over the input file, found once per
  // run; without it every call scans the file.
  std::optional<float> MeanPhaseTime;
  // The polarity the maximum-phase corrections found for the last trace.
  int32_t PolarityUsed = 0;
  TraceFilterUnits Units;
  // Out: the output is not in the input's amplitude units (spectra, some attributes).
  bool RescaleOutput = false;
  // Out: false when the step name is empty or not one of the per-trace steps.
  bool Handled = false;
};

// Applies the current step to inTrace[1..InputNumberOfSamples] into outTrace[1..M0], M0 being
// NumberOfSamples after the step. auxTrace is the step's second trace (gain curve, reference or
// mean trace, work space). traceNo is the trace's number in its file (trace-range restriction).
// Steps that change the sample axis change NumberOfSamples, TimeIncrement and StartTime; the
// caller restores the header globals after its run.
void ApplyFilterToTrace(FilterArray& inTrace, FilterArray& outTrace, FilterArray& auxTrace, TraceFilterRun& run,
                        int32_t traceNo);
// The same with `step` in place of the current step: a worker thread of a run passes its own
// copy, so that the threads share no step and no run state.
void ApplyFilterToTrace(shell::ProcessingStep& step, FilterArray& inTrace, FilterArray& outTrace, FilterArray& auxTrace,
                        TraceFilterRun& run, int32_t traceNo);

// True for the names the dispatcher runs (exact comparison; the declipping steps and
// "unwrapping" by their first 10 characters).
bool IsPerTraceStep(std::string_view name);

// True for the per-trace steps whose output trace comes from the input trace, the step and the
// header values alone: ApplyFilterToTrace with the step's own copy may then work on several of
// their traces at once, on worker threads, once the first trace has set the step up.
bool IsStandAloneTraceStep(std::string_view name);

// Sample count and interval of a "resampling" to `newInterval` from inputSamples of
// inputInterval; with `powerOfTwo` (working range "frequency") the ratio of the intervals
// becomes a power of two. The count may exceed the longest trace; callers refuse that.
struct ResampledAxis {
  int32_t Samples = 0;
  float Interval = 0;
};
ResampledAxis ResampledSampleAxis(int32_t inputSamples, float inputInterval, float newInterval, bool powerOfTwo);

// Writes "data-processing: " + step name, "input file: " + DataFileNames[1] and "output file: "
// + OutputFileName into the processing-status log, emptying it first with `clearFirst`.
void LogProcessingStep(bool clearFirst);

}  // namespace processing
