/*
 * Runs one processing step on one trace by looking its name up in a fixed table and calling the
 * routine found there. ApplyFilterToTrace clears the output, packs the buffers, run state and
 * header values into a StepCall, sets the sample window if the table row asks for one, and applies
 * the trace-range restriction before or after the routine. The two name queries use the same
 * lookup as the dispatcher, so they accept the same names. Routines may change the file header
 * globals, which is why input length is read from InputHeader and output length from FileHeader.
 */
#include "processing/control/TraceFilterDispatch.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceFilterSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceRecord.h"
#include "shell/state/ShellState.h"

namespace processing {

namespace {

using tracefilter::StepCall;

// Where the "all traces" restriction of the filter window applies: after the step (the output
// is replaced by the input) or before it (the step does not run).
enum class TraceRange { None, After, Before };
// How the step's window length is read from its WindowLength.
enum class Window { None, Samples, Time };

// One row of the dispatch table. A row that leaves out Range and WindowParameter gets no range
// test from the dispatcher and has its window offsets left at 0.
struct PerTraceStep {
  std::string_view Name;
  void (*Run)(StepCall&);
  TraceRange Range = TraceRange::None;
  Window WindowParameter = Window::None;
  bool PrefixOnly = false;  // only the first 10 characters of the step name are compared
};

// In the order of the tests; the first match runs.
constexpr std::array<PerTraceStep, 54> PerTraceSteps{{
    {"meanfilter", tracefilter::MeanFilter, TraceRange::After, Window::Samples},
    {"medianfilter", tracefilter::MedianFilter, TraceRange::After, Window::Samples},
    {"subtract-mean(dewow)", tracefilter::SubtractMeanDewow, TraceRange::After, Window::Time},
    {"subtract-DC-shift", tracefilter::SubtractDcShift, TraceRange::After},
    {"bandpassfrequency", tracefilter::BandpassFrequency, TraceRange::After},
    {"add random noise", tracefilter::AddNoise},
    {"resampling", tracefilter::Resampling},
    {"spectral whitening", tracefilter::SpectralWhitening},
    {"trace-spectrum", tracefilter::TraceSpectrum},
    {"trace phase-spectrum", tracefilter::TracePhaseSpectrum},
    {"AGC-Gain", tracefilter::AgcGain},
    {"correct max. phase", tracefilter::CorrectMaxPhase},
    {"corr.max.phase/wrap", tracefilter::CorrectMaxPhaseWrap},
    {"dynamic correction", tracefilter::DynamicCorrection},
    {"time cut", tracefilter::TimeCut},
    {"timedependent decon.", tracefilter::TimeDependentDeconStep},
    {"energy decay", tracefilter::MultiplyByAuxTrace},
    {"remove header gaincurve", tracefilter::MultiplyByAuxTrace},
    {"manual gain (y)", tracefilter::MultiplyByAuxTrace},
    {"move starttime", tracefilter::MoveStartTime},
    {"remove header gain", tracefilter::RemoveHeaderGain},
    {"scaled windowgain(x)", tracefilter::ScaledWindowGain},
    {"gain function", tracefilter::GainFunction},
    {"div. compensation", tracefilter::DivergenceCompensation},
    {"x-distance decay(db)", tracefilter::XDistanceDecay},
    {"envelope", tracefilter::HilbertAttribute},
    {"instant.frequency", tracefilter::InstantFrequency, TraceRange::None, Window::Samples},
    {"instant.phase/2Pi", tracefilter::HilbertAttribute},
    {"instant.phase/cont.", tracefilter::HilbertAttribute},
    {"bandpassbutterworth", tracefilter::BandpassButterworth, TraceRange::Before},
    {"walsh bandpass", tracefilter::WalshBandpass},
    {"filter/timedependent", tracefilter::FilterTimeDependent, TraceRange::Before},
    {"notchfilter/frequ.", tracefilter::NotchFilter, TraceRange::After},
    {"deconvolution", tracefilter::Deconvolution},
    {"autocorrelation", tracefilter::Autocorrelation},
    {"crosscorrelation", tracefilter::Crosscorrelation},
    {"shaping", tracefilter::Shaping},
    {"remove jitter", tracefilter::RemoveJitter},
    {"addition", tracefilter::Addition},
    {"multiplication", tracefilter::Multiplication},
    {"square", tracefilter::Square},
    {"conv. v to epsilon", tracefilter::VelocityToEpsilon},
    {"root", tracefilter::Root},
    {"natural log", tracefilter::NaturalLog},
    {"absolute", tracefilter::Absolute},
    {"exp x", tracefilter::ExpX},
    {"reciprocal (1/value)", tracefilter::Reciprocal},
    {"set ampl.range to 0", tracefilter::SetAmplitudeRangeToZero},
    {"integration", tracefilter::Integration},
    {"differentiation", tracefilter::Differentiation},
    {"declipping", tracefilter::Declipping, TraceRange::None, Window::None, true},
    {"unwrapping", tracefilter::Unwrapping, TraceRange::None, Window::None, true},
    {"YFlipProfile", tracefilter::YFlipProfile},
    {"background removal", tracefilter::BackgroundRemoval},
}};

// The steps whose output trace comes from the input trace, the step and the header values alone,
// without writing any global: a run may work on several of their traces at once.
constexpr std::array<std::string_view, 18> StandAloneSteps{
    "meanfilter",        "medianfilter", "subtract-mean(dewow)", "AGC-Gain",   "dynamic correction",
    "div. compensation", "addition",     "multiplication",       "square",     "conv. v to epsilon",
    "root",              "natural log",  "absolute",             "exp x",      "reciprocal (1/value)",
    "set ampl.range to 0", "declipping", "unwrapping"};

// Returns a pointer into the constant table, or null when no row matches. "declipping/threshold"
// is cut to "declipping" and matches that prefix row; substr accepts names shorter than 10
// characters and then compares them whole.
const PerTraceStep* FindPerTraceStep(std::string_view name) {
  for (const PerTraceStep& step : PerTraceSteps) {
    if (step.PrefixOnly ? name.substr(0, 10) == step.Name : name == step.Name) return &step;
  }
  return nullptr;
}

// The "all traces" box unchecked and the trace outside its "1. trace" .. "last trace".
bool OutsideTraceRange(const StepCall& c) {
  // Both limits belong to the range: with First 10 and Last 20, traces 10 and 20 are inside and
  // trace 9 is outside.
  return c.I(TraceRangeParams::Limited) == 1 &&
         (c.TraceNo < c.I(TraceRangeParams::First) || c.TraceNo > c.I(TraceRangeParams::Last));
}

// Trace buffers are 1-based, so element 0 is skipped. Only N samples are written; what follows
// them in the output is left as it was.
void CopyInput(StepCall& c) { std::copy(c.In.begin() + 1, c.In.begin() + 1 + c.N, c.Out.begin() + 1); }

// Window length L in samples (1..2048) and the offsets -(L div 2) .. L div 2.
void SetWindow(StepCall& c, Window kind) {
  // A negative length is corrected in the step itself, not just in this call. Together with the
  // write to Run.WindowLength this means that threads working at the same time each need their own
  // step and run.
  float& width = c.Step.FloatParams[WindowFilterParams::WindowLength];
  if (width < 0) width = 0;
  // A time length of 5 at Dt 0.5 gives L = 10 and offsets -5..5, which is eleven samples. Length 0
  // is raised to L = 1, whose offsets 0..0 cover just the sample itself.
  const double length = kind == Window::Time ? static_cast<double>(width) / c.Dt : width;
  const int32_t l = std::clamp(shell::RoundHalfEven(length), 1, 2048);
  c.Run.WindowLength = l;
  c.First = -(l / 2);
  c.Last = l / 2;
}

}  // namespace

// Works on the shared global step, so a correction made by SetWindow stays in CurrentStep.
void ApplyFilterToTrace(FilterArray& inTrace, FilterArray& outTrace, FilterArray& auxTrace, TraceFilterRun& run,
                        int32_t traceNo) {
  ApplyFilterToTrace(shell::StepGlobals.CurrentStep, inTrace, outTrace, auxTrace, run, traceNo);
}

void ApplyFilterToTrace(shell::ProcessingStep& step, FilterArray& inTrace, FilterArray& outTrace, FilterArray& auxTrace,
                        TraceFilterRun& run, int32_t traceNo) {
  // Both flags are reset for every trace, so a result from the previous call cannot linger in the
  // run.
  run.RescaleOutput = false;
  run.Handled = true;
  const int32_t m0 = tracefilter::OutputSamples();
  // Cleared before the lookup, so an unknown step or an early return leaves zeros rather than the
  // previous trace. The length is the output count before the step runs; a step that raises
  // NumberOfSamples must fill the added samples itself.
  std::fill(outTrace.begin() + 1, outTrace.begin() + 1 + m0, 0.0F);
  const PerTraceStep* found = step.StepName.Empty() ? nullptr : FindPerTraceStep(step.StepName);
  if (found == nullptr) {
    run.Handled = false;
    return;
  }
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  // The steps divide by Dt, so they need a positive interval. Without one the output stays zero,
  // yet Handled remains true because the name was recognised.
  if (header.TimeIncrement <= 0) return;
  StepCall call{inTrace, outTrace, auxTrace, run, step};
  // N comes from InputHeader because steps such as "move starttime" overwrite
  // FileHeader.NumberOfSamples, and the next trace must still start from the original length.
  call.N = std::clamp(shell::InputHeader.InputNumberOfSamples, 0, shell::MaxNumberOfSamples);
  call.Dt = header.TimeIncrement;
  call.T0 = header.StartTime;
  call.TraceNo = traceNo;
  // Must precede Run: the window steps read First and Last from the call.
  if (found->WindowParameter != Window::None) SetWindow(call, found->WindowParameter);
  // With Before, an excluded trace never reaches the routine, so the routine leaves the run state
  // alone. With After, the routine runs for it too and only its samples are replaced, so its other
  // effects remain.
  if (found->Range == TraceRange::Before && OutsideTraceRange(call)) {
    CopyInput(call);
    return;
  }
  found->Run(call);
  if (found->Range == TraceRange::After && OutsideTraceRange(call)) CopyInput(call);
}

bool IsPerTraceStep(std::string_view name) { return !name.empty() && FindPerTraceStep(name) != nullptr; }

// Compares the table name, not the given one, so "declipping/threshold" is found in the list as
// "declipping".
bool IsStandAloneTraceStep(std::string_view name) {
  const PerTraceStep* found = name.empty() ? nullptr : FindPerTraceStep(name);
  return found != nullptr &&
         std::find(StandAloneSteps.begin(), StandAloneSteps.end(), found->Name) != StandAloneSteps.end();
}

ResampledAxis ResampledSampleAxis(int32_t inputSamples, float inputInterval, float newInterval, bool powerOfTwo) {
  ResampledAxis axis{0, newInterval};
  // Written as negated comparisons so that NaN is rejected too. The result then has 0 samples,
  // which Resampling takes as a reason to leave the header alone.
  if (!(newInterval > 0) || !(inputInterval > 0)) return axis;
  // Going from 0.5 to 1.6, the ratio 3.2 rounds to 3 and is raised to 4, so the interval becomes
  // 2.0 and 1000 samples become 250. Going from 0.5 to 0.15, the inverse ratio also ends at 4,
  // giving interval 0.125 and 4000 samples. Equal intervals are left as they are.
  if (powerOfTwo && newInterval > inputInterval) {
    axis.Interval = inputInterval * static_cast<float>(
                                        shell::NextPowerOfTwo(shell::RoundHalfEven(newInterval / inputInterval)));
  } else if (powerOfTwo && newInterval < inputInterval) {
    axis.Interval = inputInterval / static_cast<float>(
                                        shell::NextPowerOfTwo(shell::RoundHalfEven(inputInterval / newInterval)));
  }
  // Keeps the time span of the trace: count times interval stays the same up to rounding. It must
  // use the adjusted interval, not the requested one.
  axis.Samples = shell::RoundHalfEven(static_cast<double>(inputSamples) * inputInterval / axis.Interval);
  return axis;
}

// Reads the globals at the moment of the call, so call it while the current step and file names
// still belong to the run being logged.
void LogProcessingStep(bool clearFirst) {
  std::vector<std::string>& lines = ProcessingStatus.LogLines;
  if (clearFirst) lines.clear();
  lines.push_back("data-processing: " + shell::StepGlobals.CurrentStep.StepName.Str());
  lines.push_back("input file: " + shell::FileHeader.DataFileNames[1]);
  lines.push_back("output file: " + shell::Globals.OutputFileName);
}

namespace tracefilter {

// Follows the header, so the result changes once a step has set a new NumberOfSamples.
int32_t OutputSamples() { return std::min<int32_t>(shell::FileHeader.NumberOfSamples, shell::MaxNumberOfSamples); }

}  // namespace tracefilter

}  // namespace processing
