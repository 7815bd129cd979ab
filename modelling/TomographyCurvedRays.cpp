#include "modelling/TomographyCurvedRays.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "modelling/TomographyDataSort.h"
#include "modelling/TomographyRays.h"
#include "platform/ParallelParts.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"

namespace modelling {
namespace {

constexpr int32_t CurvedRayProgressRays = 20;
constexpr int32_t CurvedRayProgressShots = 10;
constexpr int32_t CurvedShotsPerThread = 4;

// The lines of shot s (1-based) as first and last line, both 1-based.
std::pair<int32_t, int32_t> CurvedShotLines(const TomographyRun& run, const TomographyInputFiles& files, int32_t s) {
  const int32_t first = run.ShotStart[static_cast<std::size_t>(s)];
  const int32_t last = s < run.ShotCount ? run.ShotStart[static_cast<std::size_t>(s) + 1] - 1
                                         : static_cast<int32_t>(files.DataLines.size());
  return {first, last};
}

CurvedRaySlot CurvedSlotAt(float time, float variance, float gridX, float gridZ) {
  return {time, variance, shell::RoundHalfEven(gridX), shell::RoundHalfEven(gridZ), gridX, gridZ};
}

// Reads the lines of shot s into its slots; the source is that of the last line read. Every line
// passed the first pass's checks, so a line that still fails is left out.
void ReadCurvedShot(TomographyRun& run, TomographyInputFiles& files, const CurvedRayContext& context, int32_t s,
                    CurvedShot& shot) {
  const auto [first, last] = CurvedShotLines(run, files, s);
  shot.Slots.assign(1, CurvedRaySlot{});
  files.NextDataLine = static_cast<std::size_t>(std::max(0, first - 1));
  std::string errorText;
  for (int32_t line = first; line <= last; ++line) {
    if (!ReadTravelTimeLine(run, files, context.SecondCoordinate, errorText)) continue;
    const TomographyRay& ray = run.Ray;
    shot.Slots.push_back(CurvedSlotAt(ray.Time, ray.Variance, ray.Rx, ray.Rz));
    shot.Slots[0] = CurvedSlotAt(0, 0, ray.Sx, ray.Sz);
  }
}

// Traces one shot through the current model; safe to run beside other shots.
void TraceCurvedShot(const TomographyRun& run, const CurvedRayContext& context, CurvedShot& shot, int32_t type) {
  if (shot.Slots.size() < 2) return;  // no line of the shot could be read: no source either
  const auto rows = static_cast<std::size_t>(run.Nx) + 2;
  const auto columns = static_cast<std::size_t>(run.Nz) + 2;
  if (shot.Times.Rows() != rows || shot.Times.Columns() != columns) {
    shot.Times.Assign(rows, columns, 0.0F);
  } else {
    shot.Times.Fill(0.0F);
  }
  for (int32_t i = 1; i <= run.Nx; ++i) {
    float* row = shot.Times[static_cast<std::size_t>(i)];
    for (int32_t k = 1; k <= run.Nz; ++k) row[k] = run.Slowness(i, k);
  }
  TRayTracingRecord record = context.Record;
  FDRayTracingCall call;
  call.ProfileNumber = context.ProfileNumber;
  const std::span<const int32_t> topography(context.TopographyIndex);
  call.Columns = {topography, topography, topography};
  call.WavefrontTimeShift = context.WavefrontTimeShift;
  call.FirstWavefrontTable = context.FirstWavefrontTable;
  call.SecondCoordinate = context.SecondCoordinate;
  call.TravelTimes = &shot.Times;
  call.Nodes.reserve(shot.Slots.size());
  for (const CurvedRaySlot& slot : shot.Slots) call.Nodes.push_back({slot.NodeX, slot.NodeZ});
  call.Rays = &shot.Paths;
  call.Type = type;
  bool error = false;  // the pass goes on with what the tracer returned
  CalcFDRayTracing(record, call, error);
}

// The end correction from the path's cell `p` to an off-node end `end`: half the difference of
// the distances to the end position and to its node is added to the two end entries `a` and `b`.
void CorrectCurvedRayEnd(TomographyRun& run, const CurvedRaySlot& end, int32_t p, int32_t a, int32_t b,
                         double& timeCorrection, double& lengthCorrection) {
  const double tolerance = 0.001 * run.D;
  if (std::fabs(end.GridX - static_cast<float>(end.NodeX)) <= tolerance &&
      std::fabs(end.GridZ - static_cast<float>(end.NodeZ)) <= tolerance) {
    return;
  }
  const TomographySegment cell = run.Segments[static_cast<std::size_t>(p - 1)];
  const double u = std::hypot(cell.X - end.NodeX, cell.Z - end.NodeZ);
  const double v = std::hypot(cell.X - static_cast<double>(end.GridX), cell.Z - static_cast<double>(end.GridZ));
  if (u <= 0 || v <= 0 || cell.X <= 0 || cell.Z <= 0 || !run.InsideGrid(cell.X, cell.Z)) return;
  const double half = (v - u) / 2;
  run.Segments[static_cast<std::size_t>(a - 1)].Length += static_cast<float>(half);
  run.Segments[static_cast<std::size_t>(b - 1)].Length += static_cast<float>(half);
  const double endSlowness = run.InsideGrid(end.NodeX, end.NodeZ) ? run.Slowness(end.NodeX, end.NodeZ) : 0.0F;
  timeCorrection = (v - u) * (run.Slowness(cell.X, cell.Z) + endSlowness) / 2;
  lengthCorrection = v - u;
}

// Residuals and back-projection of every receiver of a traced shot.
void BackProjectCurvedShot(TomographyRun& run, const CurvedShot& shot, bool finalPass,
                           const CurvedPassProgress& progress) {
  const auto receivers = static_cast<int32_t>(shot.Slots.size()) - 1;
  for (int32_t j = 1; j <= receivers; ++j) {
    CurvedRayResidual(run, shot, j);
    if (!finalPass) {
      ++run.RayCounter;
      if (run.RayCounter % CurvedRayProgressRays == 0 && progress) progress(run.RayCounter, 0);
    }
    if (run.Ray.PathLength <= 0) continue;
    if (!finalPass) {
      AddMisfit(run);
      BackProjectResidual(run);
    }
    BackProjectWeight(run);
  }
}

}  // namespace

int32_t CurvedStartIteration(const TTomographyRecord& parameters, int32_t maxIterations) {
  if (parameters.CurvedRay == 0) return 0;
  const int32_t start = parameters.StartCurvedRay;
  return start >= 1 && start <= maxIterations ? start : 1;
}

void SetupCurvedRayParameters(const TTomographyRecord& scaled, TRayTracingRecord& record) {
  record.XMin = scaled.XMin;
  record.XMax = scaled.XMax;
  record.ZMin = scaled.ZMin;
  record.ZMax = scaled.ZMax;
  record.DeltaX = scaled.SpaceIncrement;
  record.NX = scaled.NX;
  record.NZ = scaled.NZ;
  record.OutputName = "dummy_tomo";
  record.ModelName = scaled.StartModelName.Str();
  record.CalcRays = true;
  record.ExactRays = true;
  record.Podvin = true;
  record.TracingType = 1;
}

bool PrepareCurvedRays(TomographyRun& run, TomographyInputFiles& files, CurvedRayContext& context,
                       const std::string& dataFile, int32_t lineCount) {
  if (lineCount > MaxCurvedTomographyRays) {
    platform::ShowError("max ray number restricted to " + std::to_string(MaxCurvedTomographyRays));
    return false;
  }
  if (!SortTravelTimeFile(run, files, dataFile, lineCount, context.SecondCoordinate)) return false;
  SetupCurvedRayParameters(run.Parameters, context.Record);
  return true;
}

void CurvedRayResidual(TomographyRun& run, const CurvedShot& shot, int32_t j) {
  const CurvedRaySlot& receiver = shot.Slots[static_cast<std::size_t>(j)];
  const CurvedRaySlot& source = shot.Slots[0];
  TomographyRay& ray = run.Ray;
  ray.Time = receiver.Time;
  ray.Variance = receiver.Variance;
  ray.CalculatedTime = shot.Times[static_cast<std::size_t>(receiver.NodeX)][static_cast<std::size_t>(receiver.NodeZ)];
  const double r = static_cast<double>(ray.Time) - ray.CalculatedTime;
  TomographyStatistics& st = run.Statistics;
  const auto n = static_cast<std::size_t>(run.Iteration);
  st.ResidualSum[n] += r;
  st.AbsResidualSum[n] += std::fabs(r);
  st.SquaredResidualSum[n] += r * r;
  st.RayCount[n] += 1;

  const auto row = static_cast<std::size_t>(j);
  const RayPaths& paths = shot.Paths;
  const bool traced = row < paths.Points.size() && row < paths.PointLengths.size();
  const double length = row < paths.TotalLengths.size() ? paths.TotalLengths[row] : 0.0F;
  const std::size_t points = traced ? std::min(paths.Points[row].size(), paths.PointLengths[row].size()) : 0;
  const auto limit = static_cast<std::size_t>(run.Nx + run.Nz);
  int32_t count = 0;
  while (static_cast<std::size_t>(count) < std::min(points, limit) &&
         paths.PointLengths[row][static_cast<std::size_t>(count)] > 0) {
    ++count;
  }
  // A path of fewer points still has its first two entries, which the end corrections need.
  count = std::max(count, 2);
  for (int32_t i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    run.Segments[at] = at < points ? TomographySegment{paths.Points[row][at].X, paths.Points[row][at].Z,
                                                       paths.PointLengths[row][at]}
                                   : TomographySegment{};
  }
  run.SegmentCount = count;

  double sourceTime = 0, sourceLength = 0, receiverTime = 0, receiverLength = 0;
  CorrectCurvedRayEnd(run, source, count - 1, count - 1, count, sourceTime, sourceLength);
  CorrectCurvedRayEnd(run, receiver, 2, 2, 1, receiverTime, receiverLength);
  ray.Residual = static_cast<float>(r + sourceTime + receiverTime);
  ray.PathLength = static_cast<float>(length + sourceLength + receiverLength);
  ray.Sx = source.GridX;
  ray.Sz = source.GridZ;
  ray.Rx = receiver.GridX;
  ray.Rz = receiver.GridZ;
}

void SaveStraightMisfits(TomographyRun& run, CurvedRayContext& context) {
  TomographyStatistics& st = run.Statistics;
  const int32_t n = run.Iteration;
  for (int32_t i = 1; i <= n; ++i) context.SavedMisfit[static_cast<std::size_t>(i)] = st.Misfit[static_cast<std::size_t>(i)];
  for (int32_t i = 1; i < n; ++i) st.Misfit[static_cast<std::size_t>(i)] = st.Misfit[static_cast<std::size_t>(n)] + 1;
}

void RestoreStraightMisfits(TomographyRun& run, const CurvedRayContext& context) {
  for (int32_t i = 1; i < context.StartIteration; ++i) {
    run.Statistics.Misfit[static_cast<std::size_t>(i)] = context.SavedMisfit[static_cast<std::size_t>(i)];
  }
}

bool RunCurvedPass(TomographyRun& run, TomographyInputFiles& files, CurvedRayContext& context, bool finalPass,
                   const CurvedPassProgress& progress, int32_t threads) {
  // The tracer shows its refusal of a too large grid, and the final pass writes its files: these
  // are traced on this thread only.
  const bool parallel = run.Nx <= MaxRayRunXNodes && run.Nz <= MaxRayRunZNodes && !finalPass;
  int32_t width = parallel ? std::max(1, platform::ParallelWidth()) : 1;
  if (threads > 0) width = std::min(width, threads);
  // Several shots a thread, so that a thread held up by the system delays a batch less.
  const int32_t batchShots = width > 1 ? CurvedShotsPerThread * width : 1;
  std::vector<CurvedShot> batch(static_cast<std::size_t>(batchShots));
  const auto dataLines = static_cast<int32_t>(files.DataLines.size());
  const int32_t type = finalPass ? TableRayRunWithFiles : TableRayRun;
  for (int32_t s = 1; s <= run.ShotCount;) {
    // A batch of shots is read here, traced side by side and back-projected in shot order; its
    // rays are kept to about those of one pass, so that its paths take no more room than theirs.
    int32_t taken = 0;
    int32_t rays = 0;
    while (s <= run.ShotCount && taken < batchShots && (taken == 0 || rays < MaxCurvedTomographyRays)) {
      CurvedShot& shot = batch[static_cast<std::size_t>(taken)];
      ReadCurvedShot(run, files, context, s, shot);
      const auto receivers = static_cast<int32_t>(shot.Slots.size()) - 1;
      if (receivers == dataLines) {
        platform::ShowError("error - curved ray not allowed if only one shot is present");
        return false;
      }
      rays += receivers;
      ++taken;
      ++s;
    }
    platform::RunParallelParts(taken, [&](int part) {
      TraceCurvedShot(run, context, batch[static_cast<std::size_t>(part)], type);
    });
    for (int32_t b = 0; b < taken; ++b) {
      BackProjectCurvedShot(run, batch[static_cast<std::size_t>(b)], finalPass, progress);
      const int32_t shotNumber = s - taken + b;
      if (finalPass && shotNumber % CurvedRayProgressShots == 0 && progress) progress(0, shotNumber);
    }
  }
  if (!finalPass && progress) progress(run.RayCounter, 0);
  return true;
}

}  // namespace modelling
