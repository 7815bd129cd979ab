/*
 * Shifts the traces of a profile in time so that they all start from one reference elevation. The
 * elevations, from the trace headers or the topography file, first yield the reference and the
 * range of two-way times, which fixes how many samples are added; the correction pass then derives
 * a shift per trace against that range. When projecting, that pass reads the projected copy and
 * writes a scratch pair, from which the projection finishes. File names, sample count and step
 * parameters travel through shell globals, so the names and parameters changed for the run are put
 * back before it returns.
 */
#include "processing/steps/Correct3DTopography.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Prompter.h"
#include "plot/Units.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/TopographyIndex.h"
#include "processing/steps/TopographyProjection.h"
#include "processing/steps/TopographySurface.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

using P = Topography3DParams;

// The elevations the shifts are measured against, as two-way times.
struct ReferenceTimes {
  double Reference = 0;  // elevation
  // Two-way time of the reference elevation, 2 * Reference / v.
  double Max = 0;
  // Two-way time of the lowest elevations found; Max - Min decides the number of added samples.
  double Min = 0;
};

// From the shot and receiver elevations of the input's trace headers.
bool HeaderReference(const shell::ProcessingStep& step, double v, ReferenceTimes& times) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::RecordFile input;
  if (!shell::OpenTraceFile(input, h.DataFileNames[1])) return false;
  auto samples = std::make_unique<shell::SampleArray>();
  double maxShot = -1e20, minShot = 1e20, maxRec = -1e20, minRec = 1e20;
  for (int32_t t = 1; t <= h.NumberOfTraces; ++t) {
    if (!shell::ReadTrace(input, *samples, 0)) {
      platform::ShowError("error during reading file " + h.DataFileNames[1]);
      return false;
    }
    const shell::TTraceHeader& header = shell::Traces.TraceHeader;
    maxShot = std::max(maxShot, header.ShotZ), minShot = std::min(minShot, header.ShotZ);
    maxRec = std::max(maxRec, header.RecZ), minRec = std::min(minRec, header.RecZ);
  }
  // Without a manual reference this is the mean of the highest shot and the highest receiver,
  // which may belong to different traces: 102 and 100 give 101.
  times.Reference = step.IntParams[P::ManualReference] == 1 ? step.FloatParams[P::ZReference] : (maxShot + maxRec) * 0.5;
  times.Max = 2 * times.Reference / v;
  // Shot and receiver elevations are added instead of one being doubled, because each covers one
  // leg of the two-way path.
  times.Min = (minShot + minRec) / v;
  return true;
}

// From the topography file's points, x and y less the step's reference point.
bool FileReference(const shell::ProcessingStep& step, double v, std::vector<SurfacePoint>& points, ReferenceTimes& times) {
  TopographyFileLayout layout;
  layout.TwoNumberLines = true;
  // An empty file passes here and leaves points empty; the caller refuses it when it works out the
  // added samples.
  layout.EmptyIsError = false;
  if (!ReadTopographyPoints(TopographyFileName, layout, points)) return false;
  double zMax = -1e20, zMin = 1e20;
  for (SurfacePoint& p : points) {
    p.X -= step.FloatParams[P::XReference];
    p.Y -= step.FloatParams[P::YReference];
    zMax = std::max(zMax, p.Z), zMin = std::min(zMin, p.Z);
  }
  // Only the upper bound is replaced. Min still comes from the points, so a manual reference at or
  // below the lowest point gives Max <= Min, which the caller refuses.
  if (step.IntParams[P::ManualReference] == 1) zMax = step.FloatParams[P::ZReference];
  times.Reference = zMax;
  times.Max = 2 * zMax / v;
  times.Min = 2 * zMin / v;
  return true;
}

int32_t Rounded(double x) { return shell::RoundHalfEven(std::clamp(x, -1e9, 1e9)); }

// The correction pass: every trace shifted by its elevation, `added` samples more than the
// input's (fewer where the 65500 samples of a trace end).
void CorrectTraces(StepRun& run, const TopographyChoice& choice, bool headerCoordinates, double v,
                   const ReferenceTimes& times, int32_t added) {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const bool onlyProject = step.IntParams[P::OnlyProject] == 1;
  const bool depths = step.IntParams[P::Depths] == 1;
  const int32_t inSamples = shell::InputHeader.InputNumberOfSamples;
  const int32_t outSamples = shell::FileHeader.NumberOfSamples;
  const double dt = shell::FileHeader.TimeIncrement;
  auto in = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  TracePositionWalk walk(headerCoordinates);
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  for (int32_t i = 1; i <= traces; ++i) {
    if (!run.Read(*in)) return;
    // A copy, so that the new elevations below go to the output without changing the global
    // header.
    shell::TTraceHeader header = shell::Traces.TraceHeader;
    const TracePositions at = walk.Next(i, header);
    float z = 0;
    if (choice.HeaderElevations) {
      z = static_cast<float>(header.RecZ + header.ShotZ);
    } else {
      // Index must be set whenever the elevations don't come from the headers. A shot and receiver
      // at the same place need one interpolation, counted twice.
      const float shotZ = choice.Index->Interpolate(at.ShotX, at.ShotY, choice.SquaredDistances);
      const bool together = at.ShotX == at.RecX && at.ShotY == at.RecY;
      z = shotZ + (together ? shotZ : choice.Index->Interpolate(at.RecX, at.RecY, choice.SquaredDistances));
    }
    // z is the sum of two elevations, so dividing by v already gives a two-way time.
    const double t = z / v;
    int32_t shift = 0;
    if (!onlyProject) {
      // With Max 20, Min 10 and dt 0.5, 20 samples are added. A trace with t = 14 gets shift 8, or
      // 12 with Depths. Has to follow the reading of z, since the next line overwrites the header
      // elevations it may come from.
      shift = Rounded((depths ? times.Max - t : t - times.Min) / dt);
      header.ShotZ = header.RecZ = times.Reference;
    }
    for (int32_t j = 1; j <= outSamples; ++j) {
      // Output sample j takes input sample k. In the example above (shift 8, added 20) k = j - 12,
      // so 12 zeros precede input sample 1. A shift larger than added drops the first input
      // samples instead.
      const int64_t k = int64_t{j} + shift - added;
      (*out)[static_cast<size_t>(j)] = k >= 1 && k <= inSamples ? (*in)[static_cast<size_t>(k)] : 0.0F;
    }
    run.Write(*out, header, header.TraceNumber);
    if (i % StepProgress::kTracesPerStep == 0 || run.Stopped()) {
      run.Progress().Line("processing trace", i);
      run.Progress().Step();
      if (run.Stopped()) return;
    }
  }
}

}  // namespace

void ProcessCorrect3DTopography(StepRoutineCall& call) {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.TimeIncrement <= 0) return;
  StepRun run(call);
  float f1 = 1;
  float f2 = 1;
  shell::ShortString velocityUnit = h.VelocityDimension;
  plot::GetVelocityUnitAndFactors(f1, f2, velocityUnit, true);
  const double v = static_cast<double>(step.FloatParams[P::Velocity]) * f1;
  // Every time is an elevation divided by v, so this has to come before the reference times.
  if (v <= 0) return run.Refuse("velocity <= 0");
  if (run.RefuseInputAsOutput()) return;

  TopographyChoice choice;
  choice.HeaderCoordinates = step.IntParams[P::Coordinates] == 1;
  choice.HeaderElevations = step.IntParams[P::Source] == P::WithoutFile;
  choice.SquaredDistances = step.IntParams[P::SquaredDistances] == 1;
  ReferenceTimes times;
  std::vector<SurfacePoint> points;
  if (choice.HeaderElevations ? !HeaderReference(step, v, times) : !FileReference(step, v, points, times)) {
    return run.Fail();
  }
  int32_t added = 0;
  // A flat surface, Max equal to Min, is accepted from the headers with nothing added, but refused
  // when it comes from a topography file.
  if (times.Max - times.Min > 0 && (!points.empty() || choice.HeaderElevations)) {
    added = Rounded((times.Max - times.Min) / h.TimeIncrement);
  } else if (!choice.HeaderElevations) {
    return run.Refuse("topography values not correct -please check topography file " + TopographyFileName);
  }
  // With shift 0 as well, CorrectTraces then copies sample j to sample j.
  if (step.IntParams[P::OnlyProject] == 1) added = 0;
  // choice keeps a pointer to this local, so the index must outlive the projection and the
  // correction pass.
  const TopographyIndex index(points);
  choice.Index = &index;

  TopographyProjection projection(choice);
  const bool projecting = step.IntParams[P::Project] == 1 && projection.Check();
  bool headerCoordinates = choice.HeaderCoordinates;
  // A failure here returns before any global file name is changed, so nothing has to be put back.
  if (projecting && !(projection.Project(headerCoordinates) && projection.CreateCorrectedPair())) return run.Fail();

  const int64_t samples = int64_t{shell::InputHeader.InputNumberOfSamples} + added;
  if (samples > shell::MaxNumberOfSamples) {
    platform::ShowWarning("max. number of samples " + std::to_string(shell::MaxNumberOfSamples) + " reached");
  }
  if (static_cast<int32_t>(points.size()) == kMaxSurfacePoints) {
    platform::ShowWarning("max. number of topography values " + std::to_string(kMaxSurfacePoints) + " reached");
  }
  // Sets the output length CorrectTraces uses, while added stays unclamped. With 60000 input
  // samples and 10000 added, 65500 remain and a trace moved down by the full 10000 loses its last
  // 4500.
  h.NumberOfSamples = static_cast<uint16_t>(std::clamp<int64_t>(samples, 0, shell::MaxNumberOfSamples));

  // With the projection the correction reads the projected copy and writes a pair of the run.
  const std::string input = h.DataFileNames[1];
  const std::string output = shell::Globals.OutputFileName;
  const std::string outputHeader = h.OutputHeaderFileName;
  if (projecting) {
    h.DataFileNames[1] = projection.ProjectedData();
    shell::Globals.OutputFileName = projection.Corrected().DataPath();
    h.OutputHeaderFileName = projection.Corrected().HeaderPath();
  }
  const bool opened = run.Open();
  if (opened && projecting) {
    // The log names the step's input and output, not the copies of the run.
    std::vector<std::string>& log = ProcessingStatus.LogLines;
    if (log.size() >= 2) {
      log[log.size() - 2] = "input file: " + input;
      log.back() = "output file: " + output;
    }
  }
  if (opened) CorrectTraces(run, choice, headerCoordinates, v, times, added);
  if (opened && call.Cancel) run.DropOutput();
  // The history records the coordinate source used and the reference elevation.
  const int32_t coordinates = step.IntParams[P::Coordinates];
  const float zReference = step.FloatParams[P::ZReference];
  // Finish has to see these values, so they are set just before it and the user's settings return
  // right after.
  step.IntParams[P::Coordinates] = headerCoordinates ? 1 : 0;
  step.FloatParams[P::ZReference] = static_cast<float>(times.Reference);
  if (opened) run.Finish();
  step.IntParams[P::Coordinates] = coordinates;
  step.FloatParams[P::ZReference] = zReference;
  // Reached after a failed Open too, so the names are restored on that path as well, and before
  // projection.Finish runs.
  h.DataFileNames[1] = input;
  shell::Globals.OutputFileName = output;
  h.OutputHeaderFileName = outputHeader;
  if (!opened || call.Failed || !projecting) return;
  if (!projection.Finish(step.IntParams[P::MakeEquidistant] == 1, call)) call.Failed = true;
}

}  // namespace processing
