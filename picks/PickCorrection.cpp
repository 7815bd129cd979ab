#include "picks/PickCorrection.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "pickfiles/PickState.h"
#include "picks/PhaseSearch.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/state/ShellState.h"
#include "signal/Correlation.h"
#include "signal/TraceScans.h"

namespace picks {
namespace {

using shell::FileHeader;
using shell::Traces;

float SampleAt(int32_t sample) { return Traces.TraceBuffer[static_cast<size_t>(sample)]; }

// The open profile of one correction: reads traces into Traces and stops the run, with a
// message, at the first trace that cannot be read.
class TraceSource {
 public:
  explicit TraceSource(const std::string& name) : name_(name) { open_ = shell::OpenTraceFileQuietly(file_, name); }
  ~TraceSource() {
    file_.Close();
    file_.ClearIoResult();
  }
  bool IsOpen() const { return open_; }
  bool Stopped() const { return stopped_; }

  bool Read(int32_t trace) {
    if (stopped_) return false;
    if (trace >= 1 && trace <= FileHeader.NumberOfTraces) {
      shell::SeekRecord64(file_, trace - 1);
      if (shell::ReadTrace(file_, Traces.TraceBuffer, FileHeader.NumberOfSamples)) return true;
    }
    platform::ShowError("error during reading trace " + std::to_string(trace) + " of " + name_);
    stopped_ = true;
    return false;
  }

 private:
  std::string name_;
  platform::RecordFile file_;
  bool open_ = false;
  bool stopped_ = false;
};

// The second profile of the cross-correlation mode, open, with the dominant period of the
// profile being corrected in samples.
struct CrossCorrelationFile {
  platform::RecordFile file;
  int32_t periodSamples = 0;
  ~CrossCorrelationFile() {
    file.Close();
    file.ClearIoResult();
  }
};

// Asks for the second profile and checks that it has the shape of `dataFileName`'s; false, the
// header of `dataFileName` back in the globals where it was replaced, when the user cancels or
// the shapes differ.
bool OpenCrossCorrelationFile(const std::string& dataFileName, CrossCorrelationFile& cross) {
  platform::FileDialogRequest request;
  request.filter = "crosscorrelation datafile (*.??t)|*.??t";
  request.folder = shell::Globals.ProjectDir;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return false;
  shell::SaveFileHeaderGlobals();
  FileHeader.HeaderFileName4 = shell::HeaderFileNameFor(chosen.front());
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3);
  const shell::InputHeaderGlobals& data = shell::InputHeader;
  if (FileHeader.HeaderReadError || FileHeader.NumberOfSamples != data.InputNumberOfSamples ||
      FileHeader.NumberOfTraces != data.InputNumberOfTraces || FileHeader.TimeIncrement != data.InputTimeIncrement) {
    shell::ReadDataFileHeader(dataFileName);
    platform::ShowError(
        "sample and tracenumber must be identical for the crosscorrelation file and for the actual datafile - please "
        "check");
    return false;
  }
  if (!shell::OpenTraceFileQuietly(cross.file, chosen.front())) return false;
  float maxAmplitude = 0;
  float meanAmplitude = 0;
  shell::EstimateFrequencyFromZeroCrossings(dataFileName, FileHeader.NominalFrequency, maxAmplitude, meanAmplitude,
                                            cross.periodSamples);
  return true;
}

// The sample of the data trace in Traces that best matches, by cross-correlation, the window
// of the same trace of the second profile that starts ten samples before the pick and lasts
// two periods.
int32_t CrossCorrelatedSample(const LineGraphValueRecord& pick, int32_t sample, CrossCorrelationFile& cross) {
  const int32_t n = FileHeader.NumberOfSamples;
  const int32_t period = cross.periodSamples;
  if (period < 1) return sample;  // a trace without zero crossings
  // Sample arrays of 256 KiB each: kept off the stack.
  const auto trace = std::make_unique<shell::SampleArray>(Traces.TraceBuffer);
  const auto reference = std::make_unique<shell::SampleArray>();
  const auto correlation = std::make_unique<shell::SampleArray>();
  const float windowStart = static_cast<float>(pick.Time - 10.0 * FileHeader.TimeIncrement);
  const float windowEnd = windowStart + static_cast<float>(2.0 * period * FileHeader.TimeIncrement);
  const int32_t windowSample = SampleOfTime(windowStart);
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "crosscorrelation";
  step.FloatParams[1] = windowStart;
  step.FloatParams[2] = windowEnd;
  step.FloatParams[3] = static_cast<float>(pick.TraceNumber);
  int32_t length = 0;
  float meanAbs = 0;
  processing::BuildReferenceTrace(*reference, cross.file, n, length, meanAbs, nullptr, true);
  processing::CorrelateWithReference(*reference, *trace, *correlation, n, length, 1.0F, true);
  Traces.TraceBuffer = *trace;
  // Correlation sample k compares reference sample 1 with trace sample k + 1: k = windowSample
  // - 1 is no shift.
  const int32_t from = std::max(windowSample - period, 1);
  const int32_t to = std::min(from + 3 * period, n);
  int32_t best = from;
  for (int32_t k = from + 1; k <= to; ++k) {
    if ((*correlation)[static_cast<size_t>(k)] > (*correlation)[static_cast<size_t>(best)]) best = k;
  }
  return std::clamp(sample + best - (windowSample - 1), 1, n);
}

// The times of picks around `index` within first..last, compared with their median: the
// median, or the pick's own time where it lies within value1 of it or follows a steady trend.
double SmoothedTime(const TotalLineGraphRecord& picks, int32_t index, int32_t first, int32_t last, float maxDifference,
                    float averagingDistance) {
  const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(index - 1)];
  const double ratio = FileHeader.TraceIncrement != 0 ? std::nearbyint(averagingDistance / FileHeader.TraceIncrement) : 0;
  const int32_t half = std::fabs(ratio) < 65536 ? static_cast<int32_t>(ratio) / 2 : 32767;
  std::vector<float> times(1, 0.0F);  // 1-based
  for (int32_t k = std::max(index - half, first); k <= std::min(index + half, last); ++k) {
    times.push_back(static_cast<float>(picks.LineGraphValues[static_cast<size_t>(k - 1)].Time));
  }
  const auto listed = static_cast<int32_t>(times.size()) - 1;
  int32_t trend = 0;
  for (int32_t k = 2; k <= listed; ++k) {
    if (times[static_cast<size_t>(k)] > times[static_cast<size_t>(k - 1)]) ++trend;
    if (times[static_cast<size_t>(k)] < times[static_cast<size_t>(k - 1)]) --trend;
  }
  const bool tendency = AutoPickParameters.CheckForUpDownTendency != 0 && (trend < -half || trend > half);
  const double median = shell::WindowMedianOrMean(times, 1, listed, 1);
  const double difference = std::fabs(pick.Time - median);
  if (difference <= maxDifference || (tendency && difference <= 4.0 * maxDifference)) return pick.Time;
  return median;
}

// PhaseControl: the strongest sample of the pick's polarity, at least 30 % of its amplitude,
// in a window one window length before the pick.
void MoveToEarlierPhase(LineGraphValueRecord& pick, float windowTime) {
  if (!(FileHeader.TimeIncrement > 0)) return;
  const double ratio = std::nearbyint(windowTime / FileHeader.TimeIncrement) + 1;
  if (!(std::fabs(ratio) < 65536)) return;
  const auto window = static_cast<int32_t>(ratio);
  const int32_t sample = SampleOfTime(pick.Time);
  float largest = 0;
  const int32_t centre = sample - window;
  for (int32_t l = std::max(centre - window / 2, 1); l <= std::min(centre + window / 2, sample); ++l) {
    const float value = SampleAt(l);
    if (PolarityOf(value) == PolarityOf(pick.Amplitude) && std::fabs(value) >= 0.3F * std::fabs(pick.Amplitude) &&
        std::fabs(value) > largest) {
      pick.Amplitude = value;
      pick.Time = TimeOfSample(l);
      largest = std::fabs(value);
    }
  }
}

// The earliest (mode 2) or strongest (mode 3) phase extremum of the pick's trace and its
// PickCorrectTraces neighbours on each side, followed from trace to trace.
void CorrectOnNeighbourTraces(LineGraphValueRecord& pick, int32_t mode, int32_t sampleRange, TraceSource& source) {
  const int32_t trace = pick.TraceNumber;
  if (!source.Read(trace)) return;
  int32_t sample = SampleOfTime(pick.Time);
  float amplitude = SampleAt(sample);
  int32_t polarity = PolarityOf(amplitude);
  double time = pick.Time;
  FindPhaseExtremum(true, amplitude, time, polarity, sample, sampleRange, Traces.TraceBuffer);
  PlacePickOnTrace(pick, trace);
  const int32_t ownSample = sample;
  const int32_t side = std::max(shell::GlobalSettings.PickCorrectTraces, 0);
  for (int32_t k = 1; k <= 2 * side; ++k) {
    const int32_t neighbour = k <= side ? trace - k : trace + (k - side);
    if (k == side + 1) sample = ownSample;
    if (neighbour < 1 || neighbour > FileHeader.NumberOfTraces) continue;
    if (!source.Read(neighbour)) return;
    float neighbourAmplitude = SampleAt(std::clamp<int32_t>(sample, 1, FileHeader.NumberOfSamples));
    double neighbourTime = time;
    FindPhaseExtremum(true, neighbourAmplitude, neighbourTime, polarity, sample, sampleRange, Traces.TraceBuffer);
    const bool better = mode == CorrectToEarliestPhase ? neighbourTime < time
                                                        : std::fabs(neighbourAmplitude) > std::fabs(amplitude);
    if (!better) continue;
    time = neighbourTime;
    amplitude = neighbourAmplitude;
    pick.TraceNumber = neighbour;
    PlacePickOnTrace(pick, neighbour);
  }
  pick.Time = time;
  pick.Amplitude = amplitude;
}

// The first trace of the profile whose source and receiver lie within PickCorrXYCoordBin
// percent of the trace increment of the pick's; 0 when none does or a trace cannot be read.
int32_t TraceWithPickPositions(const LineGraphValueRecord& pick, TraceSource& source) {
  const double tolerance = shell::GlobalSettings.PickCorrXYCoordBin * 0.01 * FileHeader.TraceIncrement;
  for (int32_t t = 1; t <= FileHeader.NumberOfTraces; ++t) {
    if (!source.Read(t)) return 0;
    const shell::TTraceRecord& header = Traces.TraceHeader;
    const double offset = std::fabs(pick.SourceX - header.ShotX) + std::fabs(pick.SourceY - header.ShotY) +
                          std::fabs(pick.ReceiverX - header.RecX) + std::fabs(pick.ReceiverY - header.RecY);
    if (offset <= tolerance) return t;
  }
  return 0;
}

// One new pick ten samples after the start on every trace that carries a marker.
void AddPicksAtMarkers(int32_t window, int32_t& count, TotalLineGraphRecord& picks, int32_t actCode,
                       TraceSource& source) {
  for (int32_t u = 1; u <= FileHeader.NumberOfTraces && count < MaxPicksPerSet; ++u) {
    if (!source.Read(u)) return;
    if (Traces.TraceHeader.Marker == 0) continue;
    LineGraphValueRecord pick;
    pick.Time = FileHeader.StartTime + 10.0 * FileHeader.TimeIncrement;
    pick.Amplitude = SampleAt(SampleOfTime(pick.Time));
    PlacePickOnTrace(pick, u);
    pick.TraceNumber = u;
    pick.Code = actCode;
    pick.Velocity = PickSets.ActPickVelocity;
    pick.ProfileNumber = ProfileNumberOfWindow(window);
    AppendPick(count, picks, pick);
  }
}

// Modes 0-7 on one pick.
void CorrectOnePick(LineGraphValueRecord& pick, int32_t mode, int32_t sampleRange, TraceSource& source,
                    CrossCorrelationFile& cross) {
  int32_t sample = SampleOfTime(pick.Time);
  switch (mode) {
    case CorrectToEarliestPhase:
    case CorrectToStrongestPhase:
      CorrectOnNeighbourTraces(pick, mode, sampleRange, source);
      return;
    case CorrectForHeaderElevations: {
      double reference = 0;
      double velocity = 0;
      if (!PickSets.HeaderElevationStatics || !PickSets.HeaderElevationStatics(reference, velocity)) return;
      if (!source.Read(pick.TraceNumber) || !(velocity > 0)) return;
      const shell::TTraceRecord& header = Traces.TraceHeader;
      pick.Time = pick.Time + ((reference - header.RecZ) + (reference - header.ShotZ)) / velocity;
      return;
    }
    case SetPickVelocities:
      pick.Velocity = PickSets.ActPickVelocity;
      return;
    default:
      break;
  }
  if (!source.Read(pick.TraceNumber)) return;
  float amplitude = SampleAt(sample);
  int32_t polarity = PolarityOf(amplitude);
  double time = pick.Time;
  switch (mode) {
    case CorrectToMaximum:
      FindPhaseExtremum(true, amplitude, time, polarity, sample, sampleRange, Traces.TraceBuffer);
      break;
    case CorrectToZero:
      FindZeroCrossingTime(amplitude, time, polarity, sample, Traces.TraceBuffer);
      break;
    case CorrectByCrossCorrelation:
      sample = CrossCorrelatedSample(pick, sample, cross);
      time = TimeOfSample(sample);
      amplitude = SampleAt(sample);
      break;
    default:  // RefreshAmplitudes
      break;
  }
  pick.Time = time;
  pick.Amplitude = amplitude;
}

}  // namespace

void CorrectPicks(const std::string& dataFileName, const PickCorrectionRequest& request, int32_t& count,
                  TotalLineGraphRecord& picks, const PickDrawer& draw) {
  const int32_t mode = request.Mode;
  if (!request.HeaderLoaded && !shell::ReadDataFileHeader(dataFileName)) return;
  CrossCorrelationFile cross;
  if (mode == CorrectByCrossCorrelation && !OpenCrossCorrelationFile(dataFileName, cross)) return;
  count = ValidPickCount(count, picks);
  int32_t first = std::max(request.First, 1);
  int32_t last = std::min(request.Last, count);
  if (last < first) first = last;

  if (mode == CreatePicksAtMarkers) {
    if (count >= MaxPicksPerSet) return;
    TraceSource source(dataFileName);
    if (!source.IsOpen()) return;
    AddPicksAtMarkers(request.Window, count, picks, request.ActCode, source);
  } else {
    if (count < 1) return;
    TraceSource source(dataFileName);
    if (!source.IsOpen()) return;
    for (int32_t j = first; j <= last && !source.Stopped(); ++j) {
      LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(j - 1)];
      switch (mode) {
        case RefreshCoordinates:
          if (source.Read(pick.TraceNumber)) PlacePickOnTrace(pick, pick.TraceNumber);
          break;
        case FindTraceByCoordinates: {
          const int32_t trace = TraceWithPickPositions(pick, source);
          if (trace > 0) {
            pick.TraceNumber = trace;
            PlacePickOnTrace(pick, trace);
          } else if (!source.Stopped()) {
            DeletePick(count, picks, j);
            --j;
            --last;
          }
          break;
        }
        case SmoothTimes:
          if (request.MaxTimeDifference > 0)
            pick.Time = SmoothedTime(picks, j, first, last, request.MaxTimeDifference, request.SmoothingDistance);
          break;
        case PhaseControl:
          if (source.Read(pick.TraceNumber)) MoveToEarlierPhase(pick, request.PhaseWindow);
          break;
        default:
          if (mode < CorrectToMaximum || mode > CorrectByCrossCorrelation) break;
          if (request.UseCode && pick.Code != request.ActCode) break;
          CorrectOnePick(pick, mode, request.SampleRange, source, cross);
          break;
      }
    }
  }
  DrawPicks(draw, count, picks, first, last, request.RedrawAll);
}

}  // namespace picks
