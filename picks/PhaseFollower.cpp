/*
 * Carries a phase from one start point to the traces on its right. Each trace is read into the
 * shared shell::Traces, FindPhaseExtremum moves the sample carried over from the trace before onto
 * the extremum there, and on every n-th trace the result goes through EditPickAtPosition. The
 * helpers for markers, ensembles and distances take their values from shell::Traces too, so a
 * trace has to be read before they are asked about it. platform::CancelProcessing is the common
 * stop signal: the loops clear it first, test it on every trace, and FollowPhase sets it itself
 * when a stop control ends the run.
 */
#include "picks/PhaseFollower.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include "pickfiles/PickEntries.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "picks/PhaseSearch.h"
#include "platform/Progress.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"

namespace picks {
namespace {

using shell::FileHeader;
using shell::Traces;

// Trace `trace` of the open profile into Traces; false outside the profile or on a short file.
bool ReadTraceAt(platform::RecordFile& file, int32_t trace) {
  // Traces count from 1, the records of the file from 0, hence the - 1 in the seek. The range test
  // comes first so that no number outside the profile reaches the file.
  if (trace < 1 || trace > FileHeader.NumberOfTraces) return false;
  shell::SeekRecord64(file, trace - 1);
  return shell::ReadTrace(file, Traces.TraceBuffer, FileHeader.NumberOfSamples);
}

// The trace in Traces carries a comment marker that begins with the construction-change text.
bool IsConstructionChange(const std::string& dataFileName) {
  const int32_t marker = Traces.TraceHeader.Marker;
  // Markers up to 100 are no comment markers, so the text lookup is skipped for them.
  return marker > 100 &&
         shell::StartsWithText(shell::CurrentScanServices().CommentMarkerText(marker, dataFileName),
                               shell::GlobalSettings.ConstructionChangeMarker);
}

// The start of a set run: the trace after the nearest ensemble boundary to the left of `trace`
// or the nearest construction change there, else trace 1.
int32_t AutoStartTrace(platform::RecordFile& file, const std::string& dataFileName, int32_t trace,
                       const PhaseFollowerControls& controls) {
  // The traces to the left are compared with the ensemble of the start trace, or with 0 when that
  // trace cannot be read.
  const int32_t ensemble = trace >= 1 && ReadTraceAt(file, trace) ? Traces.TraceHeader.EnsembleNumber : 0;
  platform::CancelProcessing = false;
  for (int32_t u = trace - 1; u >= 1 && !platform::CancelProcessing && controls.PhaseFollowerActive; --u) {
    if (!ReadTraceAt(file, u)) return trace;
    if (Traces.TraceHeader.Marker <= 100) {
      // With the start trace in ensemble 7 and trace 31 the first one to the left in ensemble 6,
      // the run starts at 32.
      if (Traces.TraceHeader.EnsembleNumber != ensemble) return u + 1;
    } else if (IsConstructionChange(dataFileName)) {
      // A construction change is itself the start, not the trace after it. Other comment markers
      // are passed over without comparing the ensemble.
      return u;
    }
  }
  // A search that was stopped keeps the given trace; one that ran through without a boundary gives
  // 1.
  return platform::CancelProcessing || !controls.PhaseFollowerActive ? trace : 1;
}

// With header distances in use the result belongs to the trace last read into Traces, whatever the
// argument says, so `trace` must have been read before. Otherwise the spacing is regular:
// ProfileStart 10 and TraceIncrement 0.5 put trace 5 at 12.
double TraceDistance(int32_t trace) {
  return shell::CurrentScanServices().TraceHeaderDistances()
             ? Traces.TraceHeader.Distance
             : FileHeader.ProfileStart + (trace - 1.0) * FileHeader.TraceIncrement;
}

// How many picks (with useCode only those of the actual code) lie on each trace 1..traces.
std::vector<int32_t> PicksPerTrace(int32_t count, const TotalLineGraphRecord& picks, int32_t traces, bool useCode) {
  // Slot 0 stays unused so that the trace number is the index.
  std::vector<int32_t> perTrace(static_cast<size_t>(std::max(traces, 0)) + 1, 0);
  for (int32_t i = 1; i <= count; ++i) {
    const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(i - 1)];
    const int32_t trace = pick.TraceNumber;
    if (trace >= 1 && trace <= traces && (!useCode || pick.Code == PickSets.ActPickCode)) {
      ++perTrace[static_cast<size_t>(trace)];
    }
  }
  return perTrace;
}

}  // namespace

bool IsPickInsideWindowImage(double distance, double time, const PickEditWindow& target) {
  if (target.Image == nullptr) return true;
  const PickWindowView& view = target.View;
  // The time needed for the way from the shot at the view's velocity is taken off: 10 away at
  // velocity 2 lowers the time by 5. `time` is a copy, so the caller's value stays unreduced.
  if (view.UseReductionVelocity && view.Velocity != 0) time -= std::fabs(distance - view.ShotPosition) / view.Velocity;
  const PickPixel p = PickPixelOf(view, distance, time);
  return p.x >= view.MarginLeft && p.y >= view.MarginTop && p.x <= target.Image->Width() - view.MarginRight &&
         p.y <= target.Image->Height();
}

// The early returns come before the point, count and picks are touched; only nthTrace may have
// been raised by then.
PhaseFollowOutcome FollowPhase(const std::string& dataFileName, const PhaseFollowRequest& request,
                               const PhaseFollowerControls& controls, PhasePoint& point, int32_t& nthTrace,
                               PickEditWindow& target, int32_t& count, TotalLineGraphRecord& picks) {
  PhaseFollowOutcome outcome;
  if (dataFileName.empty()) return outcome;
  double& distance = point.Distance;
  double& time = point.Time;
  int32_t& trace = point.Trace;
  int32_t& sample = point.Sample;
  // A local copy, because FindPhaseExtremum takes the range by non-const reference.
  int32_t sampleRange = request.SampleRange;
  nthTrace = std::max(nthTrace, 1);
  if (!shell::ReadDataFileHeader(dataFileName)) return outcome;
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, dataFileName)) return outcome;
  const int32_t samples = FileHeader.NumberOfSamples;

  if (request.AllowAutoStart && controls.AutoStart && request.Mode == PickEditMode::Set) {
    trace = AutoStartTrace(file, dataFileName, trace, controls);
  }
  count = ValidPickCount(count, picks);
  // Read before this run adds or sorts anything, so LastPickStop refers to the last entry stored
  // at the start. An empty set gives 0, which no trace of the loop equals.
  const int32_t lastPickTrace =
      count > 0 ? static_cast<int32_t>(picks.LineGraphValues[static_cast<size_t>(count - 1)].TraceNumber) : 0;
  // With nthTrace 5 a start at 13 goes back to 10, while a start at 3 stays and is followed by
  // picks on 5, 10 and so on.
  if (trace >= nthTrace) trace -= trace % nthTrace;

  // Sets, changes or removes the pick of `pickTrace` at the point found there. Which traces
  // carry picks is counted once and kept up to date, so that a long run does not search the
  // whole set on every trace.
  float amplitude = 0;
  const bool useCode = shell::GlobalSettings.PickUseCode;
  std::vector<int32_t> picksOnTrace = PicksPerTrace(count, picks, FileHeader.NumberOfTraces, useCode);
  // Distance, time and amplitude are captured by reference and must hold the found point before
  // each call.
  const auto pickAction = [&](int32_t pickTrace) {
    const bool picked = pickTrace >= 1 && pickTrace < std::ssize(picksOnTrace) &&
                        picksOnTrace[static_cast<size_t>(pickTrace)] > 0;
    const bool change = request.Mode == PickEditMode::Change && picked;
    const bool remove = !change && request.Mode == PickEditMode::Remove && picked;
    // Removing on a trace without a pick does nothing, whereas changing on such a trace goes on
    // and sets a new pick.
    if (!change && !remove && request.Mode == PickEditMode::Remove) return;
    PickEditPosition position{.Distance = distance, .Time = time, .Amplitude = amplitude, .Trace = pickTrace};
    const PickEditMode mode = change ? PickEditMode::Change : remove ? PickEditMode::Remove : PickEditMode::Set;
    const int32_t before = count;
    EditPickAtPosition({.Mode = mode, .CmpMode = controls.CMPMode}, dataFileName, position, target, count, picks);
    // A single new pick raises only its own slot, under the trace number stored in the last entry.
    // Any other difference in count, or a change that may move the pick, needs the full recount
    // below.
    const int32_t added =
        count == before + 1 && !remove ? int32_t{picks.LineGraphValues[static_cast<size_t>(count - 1)].TraceNumber} : 0;
    if (added >= 1 && added < std::ssize(picksOnTrace) && !change) {
      ++picksOnTrace[static_cast<size_t>(added)];
    } else if (count != before || (change && target.ChangePickPosition)) {
      picksOnTrace = PicksPerTrace(count, picks, FileHeader.NumberOfTraces, useCode);
    }
  };

  // The marks of the picks are drawn together whenever the window's events go through (and at
  // the end), not one by one.
  const bool collecting = target.CollectNewMarks;
  // The caller's value is put back after the loop, which is therefore left with break and not with
  // return.
  target.CollectNewMarks = true;
  if (ReadTraceAt(file, trace)) {
    distance = TraceDistance(trace);
    sample = std::clamp<int32_t>(sample, 1, std::max<int32_t>(samples, 1));
    // Taken once from the start sample and kept for the whole run; it ties the search on later
    // traces to the same phase.
    int32_t polarity = PolarityOf(Traces.TraceBuffer[static_cast<size_t>(sample)]);
    FindPhaseExtremum(true, amplitude, time, polarity, sample, sampleRange, Traces.TraceBuffer);
    pickAction(trace);
    DrawPendingPicks(target, count, picks);
    SortPicksByTraceNumber(0, count, picks);

    platform::CancelProcessing = false;
    std::optional<int32_t> previousEnsemble;
    int32_t searchSample = sample;  // followed on every trace, returned at the picks
    const int32_t start = trace;
    // Dated one interval back so that the first pace point may already let events through.
    auto eventsLetThrough = std::chrono::steady_clock::now() - controls.EventsInterval;
    for (int32_t t = start + 1; t <= FileHeader.NumberOfTraces && !platform::CancelProcessing &&
                                controls.PhaseFollowerActive;
         ++t) {
      if (!ReadTraceAt(file, t)) break;
      const shell::TTraceRecord& header = Traces.TraceHeader;
      bool stop = false;
      // The first trace after the start is exempt, so a run beginning right at a boundary can get
      // going. It also supplies the first previousEnsemble.
      if (t > start + 1) {
        if (controls.AutoStop && header.Marker > 100) {
          stop = IsConstructionChange(dataFileName);
        } else {
          stop = (controls.AutoStop && previousEnsemble && header.EnsembleNumber != *previousEnsemble) ||
                 (controls.LastPickStop && t == lastPickTrace);
        }
      }
      if (stop) {
        // A stop control is reported as Stopped too; Finished = false tells it from a stop by the
        // user.
        platform::CancelProcessing = true;
        outcome.Finished = false;
        break;
      }
      previousEnsemble = header.EnsembleNumber;
      const double traceDistance = TraceDistance(t);
      // Working copies: the caller's point is updated only on picked traces, so it ends on the
      // last pick even if the phase was followed further.
      double traceTime = time;
      float traceAmplitude = 0;
      FindPhaseExtremum(false, traceAmplitude, traceTime, polarity, searchSample, sampleRange, Traces.TraceBuffer);
      // Tested on skipped traces as well, so a phase that leaves the picture between two picks
      // ends the run.
      if (!IsPickInsideWindowImage(traceDistance, traceTime, target)) break;
      // searchSample has already moved on here. With nthTrace 5 the phase is followed in five
      // small steps instead of one jump.
      if (t % nthTrace != 0) continue;
      distance = traceDistance;
      time = traceTime;
      sample = searchSample;
      amplitude = traceAmplitude;
      pickAction(t);
      trace = t;
      // Pace 2 and nthTrace 5 give a pace point on traces 10, 20, 30.
      if (t % (std::max(request.Pace, 1) * nthTrace) == 0) {
        // Slept before and after the events, so a delay of 50 costs 100 ms at each pace point.
        const auto pause = std::chrono::milliseconds(std::max(controls.PhaseFollowerDelay, 0));
        std::this_thread::sleep_for(pause);
        const auto now = std::chrono::steady_clock::now();
        if (controls.LetEventsThrough && now - eventsLetThrough >= controls.EventsInterval) {
          eventsLetThrough = now;
          DrawPendingPicks(target, count, picks);
          controls.LetEventsThrough();
        }
        std::this_thread::sleep_for(pause);
      }
    }
  }
  // Draws the marks left over since the last event call.
  DrawPendingPicks(target, count, picks);
  target.CollectNewMarks = collecting;
  outcome.Stopped = platform::CancelProcessing;
  file.Close();
  file.ClearIoResult();
  return outcome;
}

}  // namespace picks
