// The time corrections and mutes of the trace loop: static corrections from the edit curve,
// the alignment on the line's picks, the start-time move, the moveout correction, the time
// cut, the maximum-phase alignment and the mute along the edit curve. One output trace per input trace, the header rebuilt, no
// trace-limit test.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "pickfiles/PickEditValues.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "processing/control/EditRanges.h"
#include "processing/control/PickTimeSmoothing.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"
#include "signal/Attributes.h"
#include "signal/EditCurveFiles.h"
#include "signal/Gains.h"
#include "signal/PhaseAlignment.h"

namespace processing {

namespace {

// Input sample `index`, 0 outside the input trace.
float InputSampleAt(int64_t index) {
  // The index is 64 bits wide so that callers can add a shift of either sign to a sample number
  // without overflow; whatever falls outside becomes zero padding.
  return index >= 1 && index <= InputSampleCount() ? InputSamples()[index] : 0.0F;
}

// The sample of a time of the edit list.
int32_t SampleOfTime(float time) {
  // This counts increments past StartTime, so StartTime itself gives 0 and not sample 1. With
  // StartTime 0 and an increment of 0.5, time 10 gives 20.
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  return shell::RoundHalfEven((time - header.StartTime) / header.TimeIncrement);
}

// The output sample count input + extra, computed signed and kept within 0..65500.
void SetOutputSampleCount(int64_t extra) {
  // The clamp has to come before the cast to 16 bits: 1000 input samples with an extra of -1200
  // give 0 here, where a bare cast of -200 would wrap to 65336.
  shell::FileHeader.NumberOfSamples =
      static_cast<uint16_t>(std::clamp<int64_t>(InputSampleCount() + extra, 0, shell::MaxNumberOfSamples));
}

// Writes run.Out with a rebuilt header whose time delay is `timeDelay`.
TraceAction WriteCorrectedTrace(TraceRun& run, float timeDelay) {
  CountOutputTrace(run, TraceLimit::Untested);
  BuildOutputTraceHeader(run);
  // The delay is set after the header is rebuilt, so that the rebuilt header carries the caller's
  // value.
  run.OutHeader.TimeDelay = timeDelay;
  return ActionAfterWrite(run, WriteOutHeaderTrace(run, run.Out), TraceLimit::Untested);
}

// The line of the run: the upper-case file name without extension of the flow's input while a
// flow runs, else of the primary profile.
std::string ProcessedLineName() {
  // Inside a flow the primary profile can be the scratch output of the entry before, whose name
  // says nothing about the line. The correction and pick files are therefore looked up under the
  // name of the flow's own input.
  const std::string& data = Sequence.SequenceRunning ? Sequence.SequenceInputFile : shell::FileHeader.DataFileNames[1];
  const std::string name = platform::FileNameOfPath(data);
  // Only the last extension is dropped, and a name without a dot is kept whole, because rfind then
  // returns npos and substr takes everything.
  return shell::UpperCaseText(name.substr(0, name.rfind('.')));
}

// `relative` within the project folder, found ignoring case when it exists.
std::string FileInProjectFolder(const std::string& relative) {
  const std::string path = platform::JoinPath(shell::Globals.ProjectDir, relative);
  return platform::ResolvePathIgnoringCase(path).value_or(path);
}

// --- "static correction" ---------------------------------------------------------------------

// The correction file of the line: <project>/correct.<LINE>.
std::string LineCorrectionFile() { return FileInProjectFolder("correct." + ProcessedLineName()); }

bool SetUpStaticCorrection(TraceRun& run) {
  // The curve file has to be loaded before PrepareEditList, since the limits used below describe
  // the edit list that is in force for this run.
  if (Step().IntParams[StaticCorrectionParams::FromFile] == 1) LoadEditCurveFile(LineCorrectionFile());
  PrepareEditList(run);
  const bool empty = shell::EditValues.Count == 0;
  // The mode fixes how far the traces can move and so how many samples the output needs. With 1000
  // input samples and edit times at samples 20 to 50, mode 0 gives 1000 - 20 = 980, mode 1 gives
  // 1000 + 30 = 1030 and the other modes give 1000 + 50 = 1050. An empty list leaves the count at
  // that of the input.
  switch (Step().IntParams[StaticCorrectionParams::Mode]) {
    case 0:
      run.BaseShift = empty ? 0 : SampleOfTime(run.MinEditValue);
      SetOutputSampleCount(-int64_t{run.BaseShift});
      break;
    case 1:
      if (!empty) {
        run.BaseShift = SampleOfTime(run.MaxEditValue);
        SetOutputSampleCount(int64_t{run.BaseShift} - SampleOfTime(run.MinEditValue));
        break;
      }
      // Mode 1 gets here only with an empty list, for which the branch below sets a shift of 0 and
      // the input's sample count.
      [[fallthrough]];
    default:
      run.BaseShift = empty ? 0 : SampleOfTime(run.MaxEditValue);
      SetOutputSampleCount(run.BaseShift);
  }
  return true;
}

TraceAction StaticCorrection(TraceRun& run) {
  int32_t p = 0;
  InterpolateEditValue(run, false, p);
  const int32_t mode = Step().IntParams[StaticCorrectionParams::Mode];
  // A positive offset moves the trace to earlier samples, a negative one to later samples. With
  // the curve at p = 20 and a BaseShift of 50, mode 1 gives -30, so input sample 20 lands on
  // output sample 50, the level of the latest edit time; the last of 1000 input samples lands on
  // 1030, the end of the output.
  const int64_t offset = mode == 0 ? p : mode == 1 ? int64_t{p} - run.BaseShift : -int64_t{p};
  for (int32_t s = 1; s <= shell::FileHeader.NumberOfSamples; ++s) run.Out[s] = InputSampleAt(s + offset);
  const float delay = shell::Traces.TraceHeader.TimeDelay;
  const float moved = static_cast<float>(offset) * shell::FileHeader.TimeIncrement;
  // Output sample 1 holds input sample 1 + offset, so adding offset increments to the delay keeps
  // every sample at its original time. With KeepDelays at 1 the delay stays, and the samples
  // really change their times.
  return WriteCorrectedTrace(run, Step().IntParams[StaticCorrectionParams::KeepDelays] == 1 ? delay : delay + moved);
}

// --- "move starttime" ------------------------------------------------------------------------

bool SetUpMoveStartTime(TraceRun& run) {
  // The shift is rounded to whole samples once for the run and reused for each trace. A shift of 5
  // at an increment of 0.5 gives 10, so 1000 input samples become 1010; a negative shift shortens
  // the output.
  run.BaseShift =
      shell::RoundHalfEven(Step().FloatParams[MoveStartTimeParams::Shift] / shell::FileHeader.TimeIncrement);
  shell::FileHeader.StartTime = 0;
  SetOutputSampleCount(run.BaseShift);
  return true;
}

TraceAction MoveStartTime(TraceRun& run) {
  // With a BaseShift of 10 the first ten output samples are zero and input sample 1 lands on 11.
  // With a negative BaseShift the first input samples are dropped instead.
  for (int32_t s = 1; s <= shell::FileHeader.NumberOfSamples; ++s) run.Out[s] = InputSampleAt(int64_t{s} - run.BaseShift);
  // The delay is written as 0 whatever the input trace had, in step with the StartTime of 0 from
  // the set-up.
  return WriteCorrectedTrace(run, 0);
}

// --- "dynamic correction", "time cut" --------------------------------------------------------

TraceAction DynamicCorrection(TraceRun& run) {
  ApplyDynamicCorrection(InputSamples(), run.Out, Step().FloatParams[DynamicCorrectionParams::Offset],
                         Step().FloatParams[DynamicCorrectionParams::Velocity], run.Options.Units.VelocityFactor,
                         InputSampleCount());
  return WriteCorrectedTrace(run, shell::Traces.TraceHeader.TimeDelay);
}

bool TimeCutFillsLast() { return shell::RoundHalfEven(Step().FloatParams[TimeCutParams::FillMode]) == 1; }

bool SetUpTimeCut(TraceRun& run) {
  ApplyTimeCut(InputSamples(), run.Out, Step().FloatParams[TimeCutParams::TimeRange], TimeCutFillsLast(),
               InputSampleCount());
  return true;
}

TraceAction TimeCut(TraceRun& run) {
  ApplyTimeCut(InputSamples(), run.Out, Step().FloatParams[TimeCutParams::TimeRange], TimeCutFillsLast(),
               InputSampleCount());
  return WriteCorrectedTrace(run, shell::Traces.TraceHeader.TimeDelay);
}

// --- "correct max. phase", "corr.max.phase/wrap" ---------------------------------------------

struct MaxPhaseState : LoopStepState {
  bool Wrap = false;
  // The time that each of the three ways in CorrectMaxPhase aligns to, found at set-up.
  // FinishCorrectMaxPhase needs it again to move StartTime.
  float MeanTime = 0;
  int32_t Ensemble = 0;      // line parts: the ensemble whose shift is known
  // Needed beside Ensemble because 0 can be a real ensemble number; without the flag a first
  // ensemble 0 would pass as known and be moved by a shift of 0.
  bool EnsembleKnown = false;
  float EnsembleShift = 0;
  int32_t PreviousPolarity = 0;
  // Once set it stays set for the run, so a single change between neighbouring traces is enough
  // for the warning.
  bool PolarityChanged = false;
};

// The mean phase time over the file is found once for the run.
bool SetUpMaxPhase(TraceRun& run, bool wrap) {
  // The state is filled completely before it is handed to run.StepState. The later functions cast
  // StepState to this type without a test, so they rely on this set-up having run.
  auto state = std::make_unique<MaxPhaseState>();
  state->Wrap = wrap;
  const shell::ProcessingStep& step = Step();
  GetMeanMaxPhaseTime(shell::FileHeader.DataFileNames[1], step.FloatParams[MaxPhaseParams::WindowStart],
                      step.FloatParams[MaxPhaseParams::WindowEnd], step.IntParams[MaxPhaseParams::Polarity],
                      step.IntParams[MaxPhaseParams::ZeroCrossing], state->MeanTime, false, wrap);
  run.StepState = std::move(state);
  return true;
}

bool SetUpCorrectMaxPhase(TraceRun& run) { return SetUpMaxPhase(run, false); }
bool SetUpCorrectMaxPhaseWrap(TraceRun& run) { return SetUpMaxPhase(run, true); }

// Line parts: the shift of the ensemble starting at the current trace, from the phases of all
// its traces; the input is left before the current trace again.
float EnsembleMaxPhaseShift(TraceRun& run, const MaxPhaseState& state) {
  const shell::ProcessingStep& step = Step();
  // The number is copied first, because each ReadTrace in the scan below overwrites the global
  // trace header.
  const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
  const int32_t first = run.CurrentTrace;
  int32_t last = first;
  auto scratch = std::make_unique<FilterArray>();
  // The scan starts behind the current trace and stops at the end of the file, at a failed read or
  // at the first trace of another ensemble. For an ensemble in traces 11 to 20 trace 21 is read
  // and rejected, last ends at 20 and the centre trace is 11 + 9 / 2 = 15. It reads into scratch,
  // so it leaves InputSamples alone.
  while (last < shell::InputHeader.InputNumberOfTraces && shell::ReadTrace(run.Input, *scratch, InputSampleCount()) &&
         shell::Traces.TraceHeader.EnsembleNumber == ensemble) {
    ++last;
  }
  const float shift = CorrectMaxPhaseOverTraces(run.Input, *scratch,
                                                {.T1 = step.FloatParams[MaxPhaseParams::WindowStart],
                                                 .T2 = step.FloatParams[MaxPhaseParams::WindowEnd],
                                                 .Polarity = step.IntParams[MaxPhaseParams::Polarity],
                                                 .ZeroCross = step.IntParams[MaxPhaseParams::ZeroCrossing],
                                                 .TargetTime = state.MeanTime,
                                                 .CentreTrace = first + (last - first) / 2,
                                                 .FirstGroupTrace = first,
                                                 .LastGroupTrace = last});
  // Records count from 0, so first - 1 is the current trace. Reading it again restores its samples
  // and its header, which the scan has replaced, and leaves the file where the trace loop had it;
  // without this the trace would be written with the header values of another one.
  shell::SeekRecord64(run.Input, first - 1);
  shell::ReadTrace(run.Input, InputSamples(), InputSampleCount());
  return shift;
}

TraceAction CorrectMaxPhase(TraceRun& run) {
  auto& state = static_cast<MaxPhaseState&>(*run.StepState);
  const shell::ProcessingStep& step = Step();
  const int32_t groupTraces = shell::RoundHalfEven(step.FloatParams[MaxPhaseParams::MedianTraces]);
  const int32_t useMean = step.IntParams[MaxPhaseParams::UseMean];
  // A UseMean of 1 or 2 takes precedence over the group of traces. The half width is a
  // whole-number division, so a MedianTraces of 4 or 5 gives the same group, two traces on either
  // side of the centre.
  if (groupTraces > 1 && useMean != 1 && useMean != 2) {
    // The trace moved by the median shift of the traces around it.
    const int32_t centre = run.CurrentTrace;
    CorrectMaxPhaseOverTraces(run.Input, run.Out,
                              {.T1 = step.FloatParams[MaxPhaseParams::WindowStart],
                               .T2 = step.FloatParams[MaxPhaseParams::WindowEnd],
                               .Polarity = step.IntParams[MaxPhaseParams::Polarity],
                               .ZeroCross = step.IntParams[MaxPhaseParams::ZeroCrossing],
                               .TargetTime = state.MeanTime,
                               .CentreTrace = centre,
                               .FirstGroupTrace = centre - groupTraces / 2,
                               .LastGroupTrace = centre + groupTraces / 2});
    return WriteCorrectedTrace(run, shell::Traces.TraceHeader.TimeDelay);
  }
  if (useMean == 2) {
    const int32_t ensemble = shell::Traces.TraceHeader.EnsembleNumber;
    // The shift is worked out when the ensemble number changes and reused for the traces that
    // follow. This relies on the traces of an ensemble lying together: a number that comes back
    // later is scanned again, from the trace where it comes back.
    if (!state.EnsembleKnown || ensemble != state.Ensemble) {
      state.EnsembleShift = EnsembleMaxPhaseShift(run, state);
      state.Ensemble = ensemble;
      state.EnsembleKnown = true;
    }
    ShiftTraceByTime(InputSamples(), run.Out, state.EnsembleShift);
    return WriteCorrectedTrace(run, shell::Traces.TraceHeader.TimeDelay);
  }
  int32_t polarity = 0;
  CorrectMaxPhaseOfTrace(run.Out, step.FloatParams[MaxPhaseParams::WindowStart],
                         step.FloatParams[MaxPhaseParams::WindowEnd], step.IntParams[MaxPhaseParams::Polarity], useMean,
                         step.IntParams[MaxPhaseParams::ZeroCrossing], state.MeanTime, polarity, state.Wrap);
  // OutputTraceCount is still 0 for the first trace, as WriteCorrectedTrace counts it only
  // afterwards. Without this test a first polarity other than 0 would already differ from the
  // initial PreviousPolarity and count as a change. The two ways above return earlier and so never
  // set the flag.
  if (run.OutputTraceCount > 0 && polarity != state.PreviousPolarity) state.PolarityChanged = true;
  state.PreviousPolarity = polarity;
  return WriteCorrectedTrace(run, shell::Traces.TraceHeader.TimeDelay);
}

void FinishCorrectMaxPhase(TraceRun& run) {
  const auto& state = static_cast<MaxPhaseState&>(*run.StepState);
  const shell::ProcessingStep& step = Step();
  // Moving StartTime back by the mean puts the aligned phase at time 0. With CorrectTime 2 it goes
  // to TargetTime: from StartTime 0, a mean of 30 and a target of 10, StartTime becomes -20 and
  // the phase reads 10. Other values leave StartTime alone.
  if (step.IntParams[MaxPhaseParams::CorrectTime] == 1) shell::FileHeader.StartTime -= state.MeanTime;
  if (step.IntParams[MaxPhaseParams::CorrectTime] == 2) {
    shell::FileHeader.StartTime += step.FloatParams[MaxPhaseParams::TargetTime] - state.MeanTime;
  }
}

void WarnOfPolarityChanges(TraceRun& run) {
  if (ShowProcessingWarnings && static_cast<MaxPhaseState&>(*run.StepState).PolarityChanged) {
    platform::ShowWarning("the phase polarities for the automatically determined first onsets are different");
  }
}

// --- "correct picked phase" ------------------------------------------------------------------

// The mode of "correct picked phase"; 4 is not offered by the panel.
enum class PickedPhaseMode : int32_t { Flatten = 0, Lowpass = 1, Highpass = 2, MovePositive = 3, MoveToTimeZero = 4 };

PickedPhaseMode CurrentPickedPhaseMode() {
  // The number is not checked. One outside the enumerators takes the default branch at set-up and
  // the plain offset per trace, as Lowpass does.
  return static_cast<PickedPhaseMode>(Step().IntParams[PickedPhaseParams::Mode]);
}

struct PickedPhaseState : LoopStepState {
  // Recorded at set-up, so that FinishCorrectPickedPhase uses MaxEditValue only when there were
  // edit values to take it from.
  bool EmptyList = true;
  // With more than the edit list holds, the shift comes from every pick: its trace number
  // (from its distance) and time, from index 1.
  bool FromPicks = false;
  // Entry 0 is a filler in both lists, so the picks start at index 1 and the number of picks is
  // the size less one. The two lists must grow together.
  std::vector<int32_t> PickTraces{0};
  std::vector<float> PickTimes{0.0F};
};

// The pick file of the line: <project>/LINEDATA/<LINE>.PCK, else the same name with .TRV.
std::string LinePickFile() {
  const std::string picked = FileInProjectFolder("LINEDATA/" + ProcessedLineName() + ".PCK");
  // The .PCK file wins when both exist. When neither does, the .TRV path is still returned and the
  // loader decides the outcome.
  return platform::FileExists(picked) ? picked : FileInProjectFolder("LINEDATA/" + ProcessedLineName() + ".TRV");
}

// Loads the line's picks into the actual picks and their times, smoothed unless flattening,
// into the edit list; more picks than the edit list holds are sorted by trace number and kept
// for the per-trace shifts. False when the pick file cannot be read.
bool LoadPhasePicks(PickedPhaseState& state) {
  picks::PickSetGlobals& sets = picks::PickSets;
  // This is a reference, so loading the file sets the global pick count itself, and the tests
  // below see the new number.
  int32_t& count = sets.ActLineGraphPointCount;
  std::string fileName = LinePickFile();
  bool failed = false;
  picks::LoadPickFile(count, sets.ActLineGraph, failed, fileName, {.ShowName = true});
  if (failed) return false;
  const bool manyPicks = count > shell::EditPointCapacity;
  if (manyPicks) picks::SortPicksByTraceNumber(1, count, sets.ActLineGraph);
  const shell::ProcessingStep& step = Step();
  picks::TotalLineGraphRecord smoothed;
  const PickedPhaseMode mode = CurrentPickedPhaseMode();
  // Flattening skips the smoothing through the short circuit. When SmoothPickTimes returns false
  // the other modes also go on with the picks as loaded.
  if (mode != PickedPhaseMode::Flatten &&
      SmoothPickTimes(sets.ActLineGraph, count, step.FloatParams[PickedPhaseParams::Wavelength],
                      mode == PickedPhaseMode::Lowpass, shell::FileHeader.StartTime, smoothed)) {
    int32_t smoothedCount = count;
    picks::CopyPicksToEditValues(smoothedCount, smoothed, false);
    // The smoothed picks replace the actual ones only when the loop below is going to read them
    // from there. The move has to follow the copy to the edit list, which still needs smoothed;
    // with fewer picks the actual ones stay unsmoothed.
    if (manyPicks) sets.ActLineGraph = std::move(smoothed);
  } else {
    picks::CopyPicksToEditValues(count, sets.ActLineGraph, false);
  }
  // The edit list is only a thinned copy of many picks; the shifts take every pick then.
  state.FromPicks = manyPicks;
  if (!manyPicks) return true;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  for (int32_t i = 0; i < picks::ValidPickCount(count, sets.ActLineGraph); ++i) {
    const picks::LineGraphValueRecord& pick = sets.ActLineGraph.LineGraphValues[static_cast<size_t>(i)];
    // Trace numbers start at 1: with ProfileStart 0 and an increment of 0.5, a pick at distance 10
    // is 20 increments along and belongs to trace 21. The limit on the next line keeps the added 1
    // from overflowing.
    const int32_t trace = shell::RoundHalfEven((pick.Distance - header.ProfileStart) / header.TraceIncrement);
    state.PickTraces.push_back(std::min(trace, INT32_MAX - 1) + 1);
    state.PickTimes.push_back(static_cast<float>(pick.Time));
  }
  return true;
}

bool SetUpCorrectPickedPhase(TraceRun& run) {
  auto state = std::make_unique<PickedPhaseState>();
  // On failure the run keeps no step state and the sample count is left as it was.
  if (!LoadPhasePicks(*state)) return false;
  PrepareEditList(run);
  state->EmptyList = shell::EditValues.Count == 0;
  const int32_t latest = state->EmptyList ? 0 : SampleOfTime(run.MaxEditValue);
  const int32_t earliest = state->EmptyList ? 0 : SampleOfTime(run.MinEditValue);
  switch (CurrentPickedPhaseMode()) {
    case PickedPhaseMode::Flatten:
    case PickedPhaseMode::Highpass:
      run.BaseShift = latest;
      // Traces move later by up to latest - earliest samples, so the output grows by that much.
      // With picks at samples 20 to 50, 1000 input samples need 1030, and the end of the trace
      // with the earliest pick still fits.
      SetOutputSampleCount(int64_t{latest} - earliest);
      break;
    case PickedPhaseMode::MovePositive:
      run.BaseShift = latest;
      // In this mode each trace moves later by its own pick, at most by latest, so that is the
      // room added.
      SetOutputSampleCount(latest);
      break;
    case PickedPhaseMode::MoveToTimeZero:
      run.BaseShift = latest;
      break;
    default:
      break;
  }
  run.StepState = std::move(state);
  return true;
}

TraceAction CorrectPickedPhase(TraceRun& run) {
  const auto& state = static_cast<PickedPhaseState&>(*run.StepState);
  const PickedPhaseMode mode = CurrentPickedPhaseMode();
  const bool allowNegative = mode != PickedPhaseMode::Flatten;
  int32_t p = 0;
  if (state.FromPicks) {
    // The size less one leaves out the filler at index 0, in keeping with picks that count from 1.
    InterpolatePointValue(run, state.PickTraces, state.PickTimes, static_cast<int32_t>(state.PickTraces.size()) - 1,
                          allowNegative, p);
  } else {
    InterpolateEditValue(run, allowNegative, p);
  }
  // For flattening and highpass a pick at sample 20 with a BaseShift of 50 gives -30, so what lay
  // at 20 comes out at 50, level with the latest pick. The sums are done in 64 bits, so neither
  // the difference nor the negation below can overflow.
  int64_t offset = int64_t{p} - run.BaseShift;
  if (mode == PickedPhaseMode::MovePositive) offset = -int64_t{p};
  if (mode == PickedPhaseMode::MoveToTimeZero) offset = int64_t{run.BaseShift} - p;
  for (int32_t s = 1; s <= shell::FileHeader.NumberOfSamples; ++s) run.Out[s] = InputSampleAt(s + offset);
  return WriteCorrectedTrace(run, shell::Traces.TraceHeader.TimeDelay);
}

// Flattening and highpass put the latest pick at the target time; the edit list
// is left empty.
void FinishCorrectPickedPhase(TraceRun& run) {
  const auto& state = static_cast<PickedPhaseState&>(*run.StepState);
  const PickedPhaseMode mode = CurrentPickedPhaseMode();
  if ((mode == PickedPhaseMode::Flatten || mode == PickedPhaseMode::Highpass) && !state.EmptyList) {
    // The aligned picks lie at the latest pick time, so with a latest pick of 25 and a target of
    // 10 StartTime falls by 15 and they read 10.
    shell::FileHeader.StartTime -= run.MaxEditValue - Step().FloatParams[PickedPhaseParams::TargetTime];
  }
  if (mode == PickedPhaseMode::MoveToTimeZero) shell::FileHeader.StartTime = 0;
  // The list still holds times from before the traces moved, which no longer fit the output.
  shell::EditValues.Count = 0;
}

// --- "muting" --------------------------------------------------------------------------------

// cos^2(k pi / (2 T)): 1 at the kept edge, 0 after T samples.
float MuteTaper(int32_t k, int32_t t) {
  // For t = 10 the factor is 1 at k = 0, 0.5 at k = 5 and 0 at k = 10. t must not be 0, as that
  // would divide by zero; the callers' range tests leave no sample for the taper when it is 0.
  const double c = std::cos(k * std::numbers::pi / (2.0 * t));
  return static_cast<float>(c * c);
}

bool SetUpMuting(TraceRun& run) {
  PrepareEditList(run, true);
  return true;
}

TraceAction Muting(TraceRun& run) {
  int32_t p = 0;
  InterpolateEditValue(run, false, p);
  const float dt = shell::FileHeader.TimeIncrement;
  // Both widths become whole samples and a negative setting counts as 0. With a window of 0 the
  // first test in the loop holds for each sample, so nothing is muted.
  const int32_t taper = std::max(0, shell::RoundHalfEven(Step().FloatParams[MutingParams::TaperWindow] / dt));
  const int32_t window = std::max(0, shell::RoundHalfEven(Step().FloatParams[MutingParams::MutingWindow] / dt));
  const bool below = Step().IntParams[MutingParams::Mode] == 1;
  const FilterArray& in = InputSamples();
  for (int32_t s = 1; s <= InputSampleCount(); ++s) {
    float factor = 0;
    if (below) {
      // With p = 100, a taper of 10 and a window of 50, samples up to 100 are kept, 101 to 110
      // fade to 0, 111 to 149 are zero and from 150 on the trace is kept again. The kept range is
      // tested first, so a taper longer than the window ends where the window does.
      if (s <= p || s >= int64_t{p} + window) {
        factor = 1;
      } else if (s <= int64_t{p} + taper) {
        factor = MuteTaper(s - p, taper);
      }
    } else {
      // The mirror image: for the same numbers samples from 100 on and up to 50 are kept, 90 to 99
      // rise from 0 towards 1, and 51 to 89 are zero.
      if (s >= p || s <= int64_t{p} - window) {
        factor = 1;
      } else if (s >= int64_t{p} - taper) {
        factor = MuteTaper(p - s, taper);
      }
    }
    run.Out[s] = in[s] * factor;
  }
  return WriteCorrectedTrace(run, shell::Traces.TraceHeader.TimeDelay);
}

// --- "correct for 2 layers" ------------------------------------------------------------------

// The time of the layer boundary above the minimum time is converted from the upper layer's
// velocity to the lower one's; the trace moves by the difference.
bool SetUpTwoLayers(TraceRun& run) {
  PrepareEditList(run);
  return true;
}

TraceAction CorrectForTwoLayers(TraceRun& run) {
  const shell::ProcessingStep& step = Step();
  int32_t sample = 0;
  // The interpolated time itself is used here, not the sample number, so the shift is rounded only
  // once, at the end.
  const float boundary = InterpolateEditValue(run, false, sample);
  const float below = boundary - step.FloatParams[TwoLayersParams::MinimumTime];
  // A factor of 0 or less is replaced by 1, since it is divided by below. It cancels out between
  // path and lowerTime and affects only the value of path in between.
  const float factor = run.Options.Units.VelocityTimeFactor > 0 ? run.Options.Units.VelocityTimeFactor : 1.0F;
  const float path = below * step.FloatParams[TwoLayersParams::UpperVelocity] / factor;
  const float lowerVelocity = step.FloatParams[TwoLayersParams::LowerVelocity];
  // With a boundary 20 above the minimum time and velocities of 0.1 over 0.08, path gives 25 in
  // the lower layer. The difference of -5 at an increment of 0.5 is a shift of -10, which moves
  // the trace ten samples later. A lower velocity of 0 or less gives 0 and avoids the division.
  const float lowerTime = lowerVelocity > 0 ? path / (lowerVelocity / factor) : 0.0F;
  const float dt = shell::FileHeader.TimeIncrement;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  // A shift of the full sample count already leaves only zeros, so the clamp loses nothing. An
  // increment of 0 or less means no shift.
  const int32_t shift = dt > 0 ? std::clamp(shell::RoundHalfEven((below - lowerTime) / dt), -samples, samples) : 0;
  for (int32_t s = 1; s <= samples; ++s) {
    const int64_t source = int64_t{s} + shift;
    run.Out[s] = source >= 1 && source <= samples ? InputSamples()[source] : 0.0F;
  }
  return WriteCorrectedTrace(run, shell::Traces.TraceHeader.TimeDelay);
}

// --- "surgical muting" ----------------------------------------------------------------------

enum SurgicalMute : int32_t { InsideMute = 0, TopMute = 1, BottomMute = 2, AroundMute = 3, OutsideMute = 4 };

// Factor of a window of half-width w around `centre` with tapers of t samples at its edges:
// 1 outside the window, the taper in its upper and lower t samples, 0 in its middle.
// `lowerFirst` makes the lower taper win where the two taper zones overlap.
float AroundWindowFactor(int32_t s, int32_t centre, int32_t w, int32_t t, bool lowerFirst) {
  const int32_t top = centre + w;
  const int32_t bottom = centre - w;
  if (s < bottom || s > top) return 1;
  // With centre 100, w = 20 and t = 5, the factor is 1 at 80, falls through 84, is 0 from 85 to
  // 115 and rises again from 116 to 1 at 120. The two zones overlap only when t is larger than w;
  // with t = 25 that is 96 to 104.
  const bool inUpper = s > top - t;
  const bool inLower = s < bottom + t;
  if (inLower && (lowerFirst || !inUpper)) return MuteTaper(s - bottom, t);
  if (inUpper) return MuteTaper(top - s, t);
  return 0;
}

TraceAction SurgicalMuting(TraceRun& run) {
  const shell::ProcessingStep& step = Step();
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const float dt = header.TimeIncrement;
  const int32_t taper = std::max(0, shell::RoundHalfEven(step.FloatParams[MutingParams::TaperWindow] / dt));
  const int32_t window = std::max(0, shell::RoundHalfEven(step.FloatParams[MutingParams::MutingWindow] / dt));
  const int32_t mode = step.IntParams[MutingParams::Mode];
  const bool shifted = mode == AroundMute || mode == InsideMute;
  float v1 = step.FloatParams[MutingParams::FirstVelocity] * run.Options.Units.VelocityToProfileUnits;
  float v2 = step.FloatParams[MutingParams::SecondVelocity] * run.Options.Units.VelocityToProfileUnits;
  // The lower velocity gives the later time, so after the swap p1 belongs to the later edge and p2
  // to the earlier one.
  if (shifted && v1 > v2) std::swap(v1, v2);
  const shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  // The limits follow the distance between shot and receiver of this trace, so they differ from
  // trace to trace: at distance 10, velocities of 0.1 and 0.2 give times of 100 and 50.
  const double x = std::hypot(trace.ShotX - trace.RecX, trace.ShotY - trace.RecY);
  // A velocity of 0 or less puts its limit at time 0 instead of dividing by it.
  const double t1 = v1 > 0 ? x / v1 : 0.0;
  const double t2 = v2 > 0 ? x / v2 : 0.0;
  int32_t p1 = shell::RoundHalfEven((t1 - header.StartTime) / dt) + (shifted ? window : 0);
  const int32_t p2 = shell::RoundHalfEven((t2 - header.StartTime) / dt);
  // This keeps p2 <= p1, which the ranges below rely on. It applies to each mode, so TopMute and
  // BottomMute follow the later of the two times.
  p1 = std::max(p1, p2);
  const FilterArray& in = InputSamples();
  for (int32_t s = 1; s <= InputSampleCount(); ++s) {
    float factor = 0;
    switch (mode) {
      case TopMute:
        if (s <= p1 - window || s >= p1) factor = 1;
        else if (s >= p1 - taper) factor = MuteTaper(p1 - s, taper);
        break;
      case BottomMute:
        if (s <= p1 || s >= p1 + window) factor = 1;
        else if (s <= p1 + taper) factor = MuteTaper(s - p1, taper);
        break;
      case InsideMute:
        // With p2 = 100, p1 = 220 and a taper of 10, samples 101 to 110 fade out, 111 to 209 are
        // zero and 210 to 219 fade in. Equal limits keep the whole trace. Where the tapers meet,
        // the one at p1 is tested first and wins.
        if (s <= p2 || s >= p1) factor = 1;
        else if (taper > 0 && s >= p1 - taper) factor = MuteTaper(p1 - s, taper);
        else if (taper > 0 && s <= p2 + taper) factor = MuteTaper(s - p2, taper);
        break;
      case OutsideMute:
        // The reverse of InsideMute: the samples from p2 to p1 are kept, the tapers lie outside
        // them, and beyond the tapers the factor stays 0.
        if (s >= p2 && s <= p1) factor = 1;
        else if (taper > 0 && s > p1 && s <= p1 + taper) factor = MuteTaper(s - p1, taper);
        else if (taper > 0 && s < p2 && s >= p2 - taper) factor = MuteTaper(p2 - s, taper);
        break;
      case AroundMute: {
        const bool inFirstTaper = taper > 0 && (s > p1 + window - taper || s < p1 - window + taper) &&
                                  s >= p1 - window && s <= p1 + window;
        factor = taper > 0 || (s < p1 - window || s > p1 + window) ? AroundWindowFactor(s, p1, window, taper, false) : 0;
        const bool outsideSecond = s < p2 - window || s > p2 + window;
        // The two window factors multiply, so a sample is kept in full only when it is at full
        // weight in both, and a zero in either mutes it. inFirstTaper only picks which taper of
        // the second window wins where its own two overlap.
        factor *= taper > 0 || outsideSecond ? AroundWindowFactor(s, p2, window, taper, inFirstTaper) : 0;
        break;
      }
      default:
        factor = 1;
    }
    run.Out[s] = in[s] * factor;
  }
  // WriteCorrectedTrace has not counted this trace yet, hence the 1. With a range of 10 to 20,
  // traces 9 and 21 get their input samples copied back over the muted ones; they are still
  // written, so the trace count does not change.
  const int32_t traceNo = run.OutputTraceCount + 1;
  if (step.IntParams[TraceRangeParams::Limited] == 1 &&
      (traceNo < step.IntParams[TraceRangeParams::First] || traceNo > step.IntParams[TraceRangeParams::Last])) {
    std::copy(in.begin() + 1, in.begin() + 1 + InputSampleCount(), run.Out.begin() + 1);
  }
  return WriteCorrectedTrace(run, trace.TimeDelay);
}

// The two maximum-phase entries share all functions but the set-up, and the Wrap flag stored there
// is what tells them apart in the loop. Functions left out at the end of an entry take the
// defaults of LoopStep.
const std::array<LoopStep, 10> TimeCorrectionSteps{{
    {"surgical muting", nullptr, SurgicalMuting},
    {"correct for 2 layers", SetUpTwoLayers, CorrectForTwoLayers},
    {"static correction", SetUpStaticCorrection, StaticCorrection},
    {"move starttime", SetUpMoveStartTime, MoveStartTime},
    {"dynamic correction", nullptr, DynamicCorrection},
    {"time cut", SetUpTimeCut, TimeCut},
    {"correct max. phase", SetUpCorrectMaxPhase, CorrectMaxPhase, FinishCorrectMaxPhase, WarnOfPolarityChanges},
    {"corr.max.phase/wrap", SetUpCorrectMaxPhaseWrap, CorrectMaxPhase, FinishCorrectMaxPhase, WarnOfPolarityChanges},
    {"muting", SetUpMuting, Muting},
    {"correct picked phase", SetUpCorrectPickedPhase, CorrectPickedPhase, FinishCorrectPickedPhase},
}};

}  // namespace

// The span only refers to the table, which lives as long as the program, so callers may keep it.
std::span<const LoopStep> TimeCorrectionLoopSteps() { return TimeCorrectionSteps; }

}  // namespace processing
