/*
 * Turns the switches of a QuickFilterSet into step records at the end of the global processing
 * sequence, and reads such records back into switches. BuildQuickFlow fills names, menu codes and
 * parameter slots through QuickFlowWriter and takes times and distances from the global file
 * header, so the line's header has to be loaded first. RestoreQuickFilterSet recognises steps by
 * name alone and reads the slots the build fills, which ties the two together: a name or slot
 * changed in one needs the same change in the other. ResetQuickFilterSet touches only the set
 * passed in.
 */
#include "analysis/QuickFilterSet.h"

#include <string_view>
#include <utility>

#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"

namespace analysis {
namespace {

using processing::BackgroundRemovalParams;
using processing::BandpassParams;
using processing::ButterworthParams;
using processing::CompressExpandParams;
using processing::FkMigrationParams;
using processing::MaxPhaseParams;
using processing::RunningAverageParams;
using processing::TimeCutParams;
using processing::Topography3DParams;
using processing::WindowFilterParams;

// The parameters of the quick flow's steps that have no names of their own among the step
// parameters: "subtract-DC-shift" (its time window), "stack traces" (traces and time window),
// "gain function" (start, linear gain, damping, maximum), "extract" (the new start distance).
struct QuickStepSlots {
  // The enum is unscoped so that its names index FloatParams without a cast. Build and restore
  // both go through it, which keeps their slots equal.
  enum : std::size_t { First = 1, Second = 2, Third = 3, Fourth = 4 };
};

// The flow being built: records appended behind SequenceStepCount, each cleared first.
class QuickFlowWriter {
 public:
  // The count is raised first because entries are numbered from 1: with three records present the
  // new one is entry 4. The reference points into the global list, so after ExchangeLastTwo it
  // names the same entry but another step. A fully ticked set adds 16 records, and the list needs
  // that much room behind the count.
  shell::ProcessingStepRecord& Append(std::string_view name, int16_t menuCode) {
    processing::SequenceGlobals& sequence = processing::Sequence;
    ++sequence.SequenceStepCount;
    shell::ProcessingStepRecord& step = Entry(sequence.SequenceStepCount);
    shell::ClearProcessingStep(step);
    step.StepName = name;
    step.MenuCode = menuCode;
    return step;
  }
  // The last record off again, its name emptied.
  void RemoveLast() {
    // The name has to be emptied while the count still points at the record. It matters to a
    // reader that goes by names and not by the count, the way RestoreQuickFilterSet walks a
    // history.
    processing::SequenceGlobals& sequence = processing::Sequence;
    Entry(sequence.SequenceStepCount).StepName.Clear();
    --sequence.SequenceStepCount;
  }
  // The last two records change places.
  void ExchangeLastTwo() {
    // Needs at least two records. Whole records are swapped, so parameters and menu codes move
    // along with the names.
    const int32_t count = processing::Sequence.SequenceStepCount;
    std::swap(Entry(count - 1), Entry(count));
  }

 private:
  static shell::ProcessingStepRecord& Entry(int32_t index) {
    return processing::Sequence.SequenceList[static_cast<std::size_t>(index)];
  }
};

constexpr int16_t kFilter = shell::FilterWindowMenuCode;
constexpr int16_t kTrace = shell::TraceProcessingMenuCode;

// Writes nothing for ReadStartTime, where the "move starttime" record that BuildQuickFlow appends
// later is the whole correction. The other two modes get both records.
void AppendStaticCorrection(QuickFlowWriter& flow, const QuickFilterSet& set, float maxAbsAmplitude) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!set.StaticCorrection || set.StaticMode == QuickStaticMode::ReadStartTime) return;
  shell::ProcessingStepRecord& step = flow.Append("correct max. phase", kTrace);
  step.IntParams[MaxPhaseParams::CorrectTime] = 2;
  // RestoreQuickFilterSet compares this slot with exactly 2, so any other nonzero value would come
  // back as off.
  step.IntParams[MaxPhaseParams::UseMean] = set.StaticUseMean ? 2 : 0;
  step.IntParams[MaxPhaseParams::ZeroCrossing] = 1;
  step.FloatParams[MaxPhaseParams::TargetTime] = h.TimeIncrement;
  if (set.StaticMode == QuickStaticMode::FirstArrival) {
    // Polarity 0: the first onset, found above a tenth of the largest amplitude near 1.5
    // periods of the nominal frequency.
    step.IntParams[MaxPhaseParams::Polarity] = 0;
    // With polarity 0 this slot carries an amplitude and not a time: a largest amplitude of 20000
    // gives a threshold of 2000.
    step.FloatParams[MaxPhaseParams::WindowStart] = 0.1F * maxAbsAmplitude;
    step.FloatParams[MaxPhaseParams::WindowEnd] = 1.5F * h.NominalFrequency;
  } else {
    step.IntParams[MaxPhaseParams::Polarity] = set.StaticNegative ? -1 : 1;
    step.FloatParams[MaxPhaseParams::WindowStart] = set.StaticStartTime;
    step.FloatParams[MaxPhaseParams::WindowEnd] = set.StaticEndTime;
    step.FloatParams[MaxPhaseParams::MedianTraces] = 0;
  }
}

// Traces, start and end time of "running average" and "subtracting average".
void SetAverageWindow(shell::ProcessingStepRecord& step, float traces, float startTime, float endTime) {
  step.FloatParams[RunningAverageParams::Width] = traces;
  step.FloatParams[RunningAverageParams::StartTime] = startTime;
  step.FloatParams[RunningAverageParams::EndTime] = endTime;
}

}  // namespace

// The order of the blocks below is the order of the flow, so moving one changes the processing.
// All times and distances are worked out from the header as it stands now, before any of the steps
// has run.
void BuildQuickFlow(const QuickFilterSet& set, float maxAbsAmplitude, const TopographyFileQuestion& askTopographyFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const float t0 = static_cast<float>(h.StartTime);
  const float x0 = static_cast<float>(h.ProfileStart);
  const float dx = h.TraceIncrement;
  // The time of the last sample, hence one increment less than the sample count: 512 samples at
  // 0.2 from time 0 end at 511 * 0.2 = 102.2.
  const float lastTime = t0 + static_cast<float>(h.NumberOfSamples - 1) * h.TimeIncrement;
  QuickFlowWriter flow;

  if (set.XFlipProfile) flow.Append("XFlipProfile", kTrace);
  if (set.SubtractDCShift) {
    shell::ProcessingStepRecord& step = flow.Append("subtract-DC-shift", kFilter);
    step.FloatParams[QuickStepSlots::First] = t0;
    // The slot holds an absolute end time: a start of -5 and a window of 50 give 45, and
    // RestoreQuickFilterSet subtracts the start time again to get back 50.
    step.FloatParams[QuickStepSlots::Second] = t0 + set.DCShiftWindow;
  }
  if (set.StackTraces) {
    shell::ProcessingStepRecord& step = flow.Append("stack traces", kFilter);
    step.FloatParams[QuickStepSlots::First] = set.StackTraceCount;
    step.FloatParams[QuickStepSlots::Second] = t0;
    step.FloatParams[QuickStepSlots::Third] = lastTime;
  }
  AppendStaticCorrection(flow, set, maxAbsAmplitude);
  if (set.SubtractMean) {
    flow.Append("subtract-mean(dewow)", kFilter).FloatParams[WindowFilterParams::WindowLength] = set.DewowWindow;
    // Dewow has just been appended directly behind the static correction, so the exchange meets
    // exactly these two; a step appended between them would break that. The mode test is needed
    // because with ReadStartTime no static record exists yet, and the exchange would move dewow
    // before an unrelated entry.
    if (set.StaticCorrection && set.StaticMode == QuickStaticMode::FirstArrival && set.DewowBeforeStatic) {
      flow.ExchangeLastTwo();
    }
  }
  if (set.TimeCut) flow.Append("time cut", kTrace).FloatParams[TimeCutParams::TimeRange] = set.TimeCutRange;
  if (set.Compress) {
    shell::ProcessingStepRecord& step = flow.Append("compress", kFilter);
    step.FloatParams[CompressExpandParams::XFactor] = set.CompressX;
    step.FloatParams[CompressExpandParams::YFactor] = set.CompressY;
    step.FloatParams[3] = 1.0F;
    step.FloatParams[4] = 1.0F;
  }
  if (set.GainFunction) {
    shell::ProcessingStepRecord& step = flow.Append("gain function", kTrace);
    step.FloatParams[QuickStepSlots::First] = set.GainStartTime;
    step.FloatParams[QuickStepSlots::Second] = set.GainLinear;
    step.FloatParams[QuickStepSlots::Third] = set.GainDamping;
    step.FloatParams[QuickStepSlots::Fourth] = set.GainMaximum;
  }
  if (set.Bandpass) {
    // A Butterworth band-pass of order 2 between the two plateau corners.
    shell::ProcessingStepRecord& step = flow.Append("bandpassfrequency", kFilter);
    step.IntParams[BandpassParams::FilterType] = 2;
    step.IntParams[BandpassParams::Order] = 2;
    step.FloatParams[BandpassParams::LowerPlateau] = set.BandpassLower;
    step.FloatParams[BandpassParams::UpperPlateau] = set.BandpassUpper;
  }
  if (set.StaticCorrection) flow.Append("move starttime", kTrace);
  if (set.BackgroundRemoval) {
    shell::ProcessingStepRecord& step = flow.Append("background removal", kFilter);
    step.IntParams[BackgroundRemovalParams::RangeChoice] = BackgroundRemovalParams::WholeLine;
    step.FloatParams[BackgroundRemovalParams::StartTime] = t0;
    step.FloatParams[BackgroundRemovalParams::EndTime] = lastTime;
    step.FloatParams[BackgroundRemovalParams::StartDistance] = x0;
    // The last trace lies one increment less than the trace count from the start: 201 traces at
    // 0.05 from 10 end at 20.
    step.FloatParams[BackgroundRemovalParams::EndDistance] = x0 + static_cast<float>(h.NumberOfTraces - 1) * dx;
  }
  if (set.RunAverage) SetAverageWindow(flow.Append("running average", kFilter), set.RunAverageTraces, t0, lastTime);
  if (set.SubAverage) SetAverageWindow(flow.Append("subtracting average", kFilter), set.SubAverageTraces, t0, lastTime);
  if (set.ExtractDataPart) {
    shell::ProcessingStepRecord& step = flow.Append("extract_2D", kTrace);
    // The trace range travels outside the record, in entry 1 of this global table: the first trace
    // as the trace number, the last one as its float value. The table must keep that entry until
    // the step has read it.
    shell::EditPointTable& range = shell::EditValues;
    range.Count = 1;
    range.TraceNumbers[1] = set.ExtractFirstTrace;
    range.Values[1] = static_cast<float>(set.ExtractLastTrace);
    if (set.ExtractUpdateCoordinates) {
      // Trace 1 lies at x0, hence the minus one: first trace 101 with an increment of 0.05 and x0
      // = 2 gives 7.
      const float start = static_cast<float>(set.ExtractFirstTrace - 1) * dx + x0;
      step.FloatParams[QuickStepSlots::First] = start;
      // The header changes already while the flow is built, not when the step runs. XStart is only
      // raised; a new start at or below it leaves it alone.
      if (start > h.XStart) h.XStart = start;
    }
  }
  if (set.FKMigration) {
    shell::ProcessingStepRecord& step = flow.Append("fk migration (Stolt)", kFilter);
    step.IntParams[FkMigrationParams::LineParts] = 1;
    step.FloatParams[FkMigrationParams::Scaling] = 1.0F;
    step.FloatParams[FkMigrationParams::Velocity] = set.FKVelocity;
    step.FloatParams[FkMigrationParams::StartTime] = 0;
    step.FloatParams[FkMigrationParams::EndTime] = h.TimeRange;
  }
  if (set.CorrectTopography) {
    flow.Append("correct 3Dtopography", kTrace).FloatParams[Topography3DParams::Velocity] = set.TopographyVelocity;
    // The question comes after the record was appended, so an empty answer has to take the record
    // off again. An empty function object is treated like a cancel, since calling it would throw.
    // The file name set by an earlier build stays in place in both cases.
    const std::string file = askTopographyFile ? askTopographyFile() : std::string();
    if (file.empty()) {
      flow.RemoveLast();
    } else {
      processing::TopographyFileName = file;
    }
  }
}

// Visits every entry and does not stop at an empty name, which matches no branch. When a name
// occurs twice the later record wins: time cuts of 80 and then 60 leave 60. Names must match
// exactly, case and spaces included.
void RestoreQuickFilterSet(const shell::ProcessingFlow& history, double startTime, int32_t traceCount,
                           QuickFilterSet& set) {
  for (std::size_t i = 1; i <= shell::MaxProcessingSteps; ++i) {
    const shell::ProcessingStepRecord& step = history[i];
    const std::string_view name = step.StepName.View();
    const auto value = [&step](std::size_t slot) { return static_cast<float>(step.FloatParams[slot]); };
    if (name == "subtract-DC-shift") {
      set.SubtractDCShift = true;
      set.DCShiftWindow = value(QuickStepSlots::Second) - static_cast<float>(startTime);
    } else if (name == "correct max. phase") {
      set.StaticCorrection = true;
      const int32_t polarity = step.IntParams[MaxPhaseParams::Polarity];
      // Only 1 and -1 stand for the max.phase mode; the build writes 0 for the first arrival. With
      // 0 the polarity switch StaticNegative keeps its value.
      set.StaticMode = polarity == 1 || polarity == -1 ? QuickStaticMode::MaxPhase : QuickStaticMode::FirstArrival;
      if (polarity == -1) set.StaticNegative = true;
      if (polarity == 1) set.StaticNegative = false;
      set.StaticUseMean = step.IntParams[MaxPhaseParams::UseMean] == 2;
      set.StaticStartTime = value(MaxPhaseParams::WindowStart);
      set.StaticEndTime = value(MaxPhaseParams::WindowEnd);
    } else if (name == "move starttime") {
      // The build writes this record in every static mode, so by itself it does not tell the mode.
      // ReadStartTime is concluded only when no correction is on yet; otherwise the mode taken
      // from an earlier "correct max. phase" record, or already in the set, would be lost.
      if (!set.StaticCorrection) {
        set.StaticCorrection = true;
        set.StaticMode = QuickStaticMode::ReadStartTime;
      }
    } else if (name == "subtract-mean(dewow)") {
      set.SubtractMean = true;
      set.DewowWindow = value(WindowFilterParams::WindowLength);
    } else if (name == "time cut") {
      set.TimeCut = true;
      set.TimeCutRange = value(TimeCutParams::TimeRange);
    } else if (name == "compress") {
      set.Compress = true;
      set.CompressX = value(CompressExpandParams::XFactor);
      set.CompressY = value(CompressExpandParams::YFactor);
    } else if (name == "bandpassbutterworth") {
      // BuildQuickFlow writes "bandpassfrequency" instead; this name is read through slot names of
      // its own, so the two cannot share a branch.
      set.Bandpass = true;
      set.BandpassLower = value(ButterworthParams::LowerCutoff);
      set.BandpassUpper = value(ButterworthParams::UpperCutoff);
    } else if (name == "bandpassfrequency") {
      set.Bandpass = true;
      set.BandpassLower = value(BandpassParams::LowerPlateau);
      set.BandpassUpper = value(BandpassParams::UpperPlateau);
    } else if (name == "background removal") {
      // Only the switch is taken over, because the build derives the window from the whole line
      // each time.
      set.BackgroundRemoval = true;
    } else if (name == "XFlipProfile") {
      set.XFlipProfile = true;
    } else if (name == "stack traces") {
      set.StackTraces = true;
      set.StackTraceCount = value(QuickStepSlots::First);
    } else if (name == "running average") {
      set.RunAverage = true;
      set.RunAverageTraces = value(RunningAverageParams::Width);
    } else if (name == "subtracting average") {
      set.SubAverage = true;
      set.SubAverageTraces = value(RunningAverageParams::Width);
    } else if (name == "fk migration (Stolt)") {
      set.FKMigration = true;
      set.FKVelocity = value(FkMigrationParams::Velocity);
    } else if (name == "correct 3Dtopography") {
      set.CorrectTopography = true;
      set.TopographyVelocity = value(Topography3DParams::Velocity);
    } else if (name == "gain function") {
      set.GainFunction = true;
      set.GainStartTime = value(QuickStepSlots::First);
      set.GainLinear = value(QuickStepSlots::Second);
      set.GainDamping = value(QuickStepSlots::Third);
      set.GainMaximum = value(QuickStepSlots::Fourth);
    } else if (name == "extract" || name == "extract_2D") {
      // The history keeps no trace range: the whole line is offered.
      set.ExtractDataPart = true;
      set.ExtractFirstTrace = 1;
      set.ExtractLastTrace = traceCount;
    }
  }
}

void ResetQuickFilterSet(QuickFilterSet& set, float nominalFrequency, float timeRange, float velocity,
                         int32_t traceCount) {
  // The test also keeps a frequency of 0 out of the division. For 400 the dewow window becomes
  // 1500 / 400 = 3.75 and the corners 100 and 1600.
  if (nominalFrequency > 0) {
    set.DewowWindow = 1.5F * 1000 / nominalFrequency;
    set.BandpassLower = nominalFrequency / 4;
    set.BandpassUpper = 4 * nominalFrequency;
  }
  set.DCShiftWindow = timeRange;
  set.FKVelocity = velocity;
  set.TopographyVelocity = velocity;
  // The range is preset although the switch goes off below, so that ticking the extraction later
  // starts from the whole line.
  set.ExtractFirstTrace = 1;
  set.ExtractLastTrace = traceCount;
  // The switches go off, the time cut's excepted; every other parameter keeps its value.
  set.StaticCorrection = set.SubtractMean = set.SubtractDCShift = set.Compress = set.Bandpass = false;
  set.BackgroundRemoval = set.StackTraces = set.RunAverage = set.SubAverage = set.FKMigration = false;
  set.CorrectTopography = set.GainFunction = set.XFlipProfile = set.ExtractDataPart = false;
}

}  // namespace analysis
