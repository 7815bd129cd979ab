#include "processing/steps/PrestackMigration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/ParallelParts.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/KirchhoffVelocities.h"
#include "processing/steps/PrestackCurvedRays.h"
#include "processing/steps/PrestackCurvedTimes.h"
#include "processing/steps/PrestackGeometry.h"
#include "processing/steps/PrestackSums.h"
#include "processing/steps/PrestackVelocities.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/StepMemoryCheck.h"
#include "processing/steps/TopographySurface.h"
#include "processing/steps/VelocityRaster.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/WholeFileScans.h"
#include "shell/text/NumberFormat.h"
#include "signal/FrequencyFilters.h"

namespace processing {
namespace {

using P = PrestackMigrationParams;

// Columns summed together on the cores before their traces are written with the progress
// points of every second column: enough parts between two waits for the cores to share.
constexpr int32_t kColumnsPerStep = 8;
// Samples of a column summed as one part: the part's travel times stay in a core's cache, and
// its set-up (travel times, weights) is shared by enough samples.
constexpr int32_t kSamplesPerPart = 128;
// Traces read and prepared together when the input is too large to be held.
constexpr int32_t kTracesPerChunk = 1024;
// The most columns of a grid.
constexpr int64_t kMaxColumns = 3000000;

// The options of a run, the grid and the input traces as the sums take them.
struct PrestackRun {
  PrestackAxis Axis;
  PrestackRules Rules;
  PrestackVelocitySource Velocity;
  VelocityRaster Raster;
  int32_t Columns = 0;
  bool ConstantOffset = false;
  int32_t TransformLength = 1;
  std::vector<float> Heights;
  std::vector<float> Dips;
  double LowestSurface = 0;  // of the topography points
  double HighestSurface = 0;
  std::vector<shell::TTraceHeader> Headers;  // of input traces 1..n at index n - 1
  PrestackLine Line;
  std::vector<int32_t> SurfaceColumns;  // the columns shots and receivers stand on
  std::vector<PrestackInput> Inputs;    // one per input trace
  // The input samples, InputSamples + 2 a trace (0 before and after), held or of one chunk.
  std::vector<float> Samples;
  bool Held = true;
  // Along curved rays: the sources the inputs' slots name and the travel-time tables.
  bool Curved = false;
  CurvedRaySources Sources;
  PrestackTravelTimes Tables;
};

size_t TraceStride(const PrestackRun& r) { return static_cast<size_t>(r.Axis.InputSamples) + 2; }

// The raster of "rasterfile mean" and "rasterfile layer" against the input; false after a refusal.
bool CheckRaster(StepRun& run, VelocityRaster& raster) {
  if (!ReadRasterCoveringInput(run, raster)) return false;
  if (shell::StepGlobals.CurrentStep.IntParams[P::VelocityModel] == RasterLayerSource && raster.StartValue != 0) {
    platform::ShowWarning("calculation of vrms velocities from velocity file may lead to errors because zmin <> 0");
  }
  if (!(raster.TimeDimension == shell::FileHeader.TimeDimension) && !(raster.TimeDimension == "METER")) {
    run.Refuse(
        "timedimension of the velocity rasterfile wrong - must be equal to the timedimension of the original "
        "profile or equal meter");
    return false;
  }
  return true;
}

// The smoothing window, the velocity source and the output axis; false after a refusal.
bool SetUpAxis(StepRun& run, PrestackRun& r) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const int32_t boxes = step.IntParams[P::Boxes];
  r.Rules.Kirchhoff = (boxes & P::KirchhoffBox) != 0;
  const bool smooth = (boxes & P::SmoothBox) != 0;
  r.Rules.Semblance = (boxes & P::SemblanceBox) != 0;
  int32_t window = 0;
  if (smooth || r.Rules.Semblance) {
    float frequency = header.NominalFrequency;
    float maxAmplitude = 0;
    float meanAmplitude = 0;
    int32_t period = 0;
    shell::EstimateFrequencyFromZeroCrossings(header.DataFileNames[1], frequency, maxAmplitude, meanAmplitude, period);
    header.NominalFrequency = frequency;
    window = smooth ? shell::RoundHalfEven(1.5 * period) : 0;
  }
  const bool twoD = step.IntParams[P::TravelTimes] == P::TwoDVelocity;
  r.Curved = step.IntParams[P::TravelTimes] == P::CurvedRayFast || step.IntParams[P::TravelTimes] == P::CurvedRaySlow;
  const int32_t source = step.IntParams[P::VelocityModel];
  if (twoD && (source == RasterMeanSource || source == RasterLayerSource) && !CheckRaster(run, r.Raster)) return false;

  const float f = KirchhoffVelocityFactor();
  const bool timeMigration = step.IntParams[P::Type] == P::TimeMigration;
  const float maxDepth = step.FloatParams[P::MaxDepth];
  float stretch = 1;
  if (!timeMigration) {
    // The depth axis runs from 0 to the maximum depth.
    if (!(maxDepth > 0)) {
      run.Refuse("max.depth <= 0");
      return false;
    }
    const double v = f * step.FloatParams[P::Velocity];
    const double reached = v > 0 ? header.TimeRange * 0.5 * v : 0;
    if (reached > 0 && maxDepth > 0) {
      window = shell::RoundHalfEven(window * reached / maxDepth);
      stretch = static_cast<float>(maxDepth / reached);
    }
    header.TimeRange = maxDepth;
    header.StartTime = 0;
    if (header.NumberOfSamples > 1) header.TimeIncrement = maxDepth / static_cast<float>(header.NumberOfSamples - 1);
  }
  r.Rules.Window = std::max(window, 0);
  r.Rules.Stretch = stretch;
  r.Axis = {.Samples = header.NumberOfSamples,
            .Start = header.StartTime,
            .Increment = header.TimeIncrement,
            .InputSamples = shell::InputHeader.InputNumberOfSamples,
            .InputStart = shell::InputHeader.InputStartTime,
            .InputIncrement = shell::InputHeader.InputTimeIncrement,
            .TimeMigration = timeMigration};
  r.Velocity = {.Constant = !twoD,
                .Velocity = step.FloatParams[P::Velocity],
                .Source = source,
                .Factor = f,
                .PermittivityUnits = header.TimeDimension == "ns" || header.TimeDimension == "ps"};
  r.Rules.OffsetRestriction = step.IntParams[P::OffsetRestriction];
  r.Rules.MinOffset = step.FloatParams[P::MinOffset];
  r.Rules.MaxOffset = step.FloatParams[P::MaxOffset];
  r.Rules.AdaptWidth = step.IntParams[P::AdaptWidth] == 1;
  r.Rules.MaxAngle = step.IntParams[P::MaxAngle] * std::numbers::pi / 180;
  r.ConstantOffset = header.DataType == 0;
  r.TransformLength = shell::NextPowerOfTwo(r.Axis.InputSamples);
  return true;
}

// Differentiates the samples of a trace for the Kirchhoff weights, each trace on its own so that
// the cores may prepare several at once.
void PrepareTrace(const PrestackRun& r, float* samples) {
  if (!r.Rules.Kirchhoff) return;
  thread_local std::unique_ptr<FilterArray> buffer = std::make_unique<FilterArray>();
  const int32_t n = r.Axis.InputSamples;
  std::copy(samples + 1, samples + n + 1, buffer->begin() + 1);
  std::fill(buffer->begin() + n + 1, buffer->begin() + std::max(n, r.TransformLength) + 1, 0.0F);
  SpectralIntegrateDifferentiate(*buffer, r.TransformLength, 2, 0);
  std::copy(buffer->begin() + 1, buffer->begin() + n + 1, samples + 1);
}

// Reads input traces first..last (1-based) into the sample block from slot `slot` on, their
// headers kept with `keepHeaders`, and prepares them; false when a trace cannot be read.
bool ReadTraces(StepRun& run, PrestackRun& r, int32_t first, int32_t last, bool keepHeaders) {
  const size_t stride = TraceStride(r);
  const int32_t n = r.Axis.InputSamples;
  auto buffer = std::make_unique<FilterArray>();
  for (int32_t j = first; j <= last; ++j) {
    if (!run.Read(*buffer)) return false;
    if (keepHeaders) r.Headers.push_back(shell::Traces.TraceHeader);
    float* samples = r.Samples.data() + static_cast<size_t>(j - first) * stride;
    samples[0] = 0;
    std::copy(buffer->begin() + 1, buffer->begin() + n + 1, samples + 1);
    samples[n + 1] = 0;
  }
  platform::RunParallelParts(last - first + 1, [&](int t) { PrepareTrace(r, r.Samples.data() + t * stride); });
  return true;
}

// The first pass: every header, and the samples too when they fit in memory.
bool ReadInput(StepRun& run, PrestackRun& r, uint64_t heldInputBytes) {
  const int32_t traces = shell::InputHeader.InputNumberOfTraces;
  const uint64_t bytes = static_cast<uint64_t>(std::max(traces, 0)) * TraceStride(r) * sizeof(float);
  const uint64_t limit = heldInputBytes != 0 ? heldInputBytes : CurrentMemorySizes().AvailableBytes / 2;
  r.Held = limit == 0 || bytes <= limit;
  r.Headers.reserve(static_cast<size_t>(std::max(traces, 0)));
  if (r.Held) {
    r.Samples.assign(static_cast<size_t>(std::max(traces, 0)) * TraceStride(r), 0.0F);
    return ReadTraces(run, r, 1, traces, true);
  }
  r.Samples.assign(static_cast<size_t>(kTracesPerChunk) * TraceStride(r), 0.0F);
  for (int32_t first = 1; first <= traces; first += kTracesPerChunk) {
    if (!ReadTraces(run, r, first, std::min(first + kTracesPerChunk - 1, traces), true)) return false;
  }
  return true;
}

// The trace increment of a crosshole section: the input's unless another number is entered.
double AskCrossholeTraceIncrement() {
  const double input = shell::InputHeader.InputTraceIncrement;
  std::string text = shell::FormatGeneral(input, 7);
  double entered = 0;
  if (!platform::AskText("trace increment",
                         "enter the traceincrement in x-direction of the migrated section (shots and receivers are "
                         "located along y(z) coordinates)",
                         text) ||
      !shell::TextToDouble(text, entered)) {
    return input;
  }
  return entered;
}

// The grid column of the borehole at x.
int32_t BoreholeColumn(const PrestackRun& r, double x) {
  return std::clamp(shell::RoundHalfEven((x - r.Rules.X0) / r.Rules.Dx) + 1, 1, r.Columns);
}

// The shot and receiver sources of the curved-ray tables: surface columns, or depth rows of a
// borehole, numbered from the smallest coordinate; every trace's slots are its sources - 1.
void SetUpCurvedRaySources(PrestackRun& r, std::span<const int32_t> shotColumn, std::span<const int32_t> receiverColumn) {
  r.Sources.FirstShot = r.Line.MinShot;
  r.Sources.FirstReceiver = r.Line.MinReceiver;
  const auto mark = [](std::vector<char>& used, int32_t source) {
    if (used.size() < static_cast<size_t>(source)) used.resize(static_cast<size_t>(source), 0);
    used[static_cast<size_t>(source - 1)] = 1;
  };
  for (size_t j = 0; j < r.Inputs.size(); ++j) {
    r.Inputs[j].ShotSlot = shotColumn[j] - 1;
    r.Inputs[j].ReceiverSlot = receiverColumn[j] - 1;
    mark(r.Sources.Shots, shotColumn[j]);
    mark(r.Sources.Receivers, receiverColumn[j]);
  }
}

// The geometry, the grid of columns and the shot and receiver columns of every trace; false
// after a refusal.
bool SetUpGrid(PrestackRun& r) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const PrestackLineInput lineInput{.ConstantOffset = r.ConstantOffset,
                                    .ProfileStart = header.ProfileStart,
                                    .TraceIncrement = shell::InputHeader.InputTraceIncrement,
                                    .SRDistance = header.SRDistance,
                                    .Topography = step.IntParams[P::Topography]};
  if (!IdentifyPrestackLine(r.Headers, lineInput, r.Line)) return false;
  const bool crosshole = r.Line.ShotLine && r.Line.ReceiverLine;
  const bool slow = step.IntParams[P::TravelTimes] == P::CurvedRaySlow;
  // "curved ray fast" traces from the surface only: a shot borehole needs the slow tables too.
  if ((crosshole || (r.Line.ShotLine && r.Curved)) && !slow) {
    platform::ShowError("the calculation of traveltimes must be based on curved ray slow for this shot/receiver geometry");
    return false;
  }
  double dx = shell::InputHeader.InputTraceIncrement;
  if (crosshole) {
    dx = AskCrossholeTraceIncrement();
    r.Rules.Window = 0;
    step.IntParams[P::Topography] = 0;
  }
  const double span = (r.Line.MaxX - r.Line.MinX) / dx;
  if (!(dx > 0) || !(span < kMaxColumns)) {
    platform::ShowError("no grid of migrated traces with the trace increment " + std::to_string(dx));
    return false;
  }
  r.Columns = shell::RoundHalfEven(span) + 1;
  header.TraceIncrement = static_cast<float>(dx);
  header.ProfileStart = r.Line.MinX;
  header.NumberOfTraces = r.Columns;
  header.ProfileEnd = r.Line.MinX + (r.Columns - 1) * dx;
  r.Rules.X0 = r.Line.MinX;
  r.Rules.Dx = dx;
  r.Velocity.Dx = dx;

  const size_t traces = r.Headers.size();
  std::vector<int32_t> shotColumn(traces);
  std::vector<int32_t> receiverColumn(traces);
  for (size_t j = 0; j < traces; ++j) {
    const PrestackTracePosition& t = r.Line.Traces[j + 1];
    shotColumn[j] = shell::RoundHalfEven((t.Shot - r.Line.MinShot) / dx) + 1;
    receiverColumn[j] = shell::RoundHalfEven((t.Receiver - r.Line.MinReceiver) / dx) + 1;
    r.SurfaceColumns.push_back(shotColumn[j]);
    r.SurfaceColumns.push_back(receiverColumn[j]);
  }
  std::sort(r.SurfaceColumns.begin(), r.SurfaceColumns.end());
  r.SurfaceColumns.erase(std::unique(r.SurfaceColumns.begin(), r.SurfaceColumns.end()), r.SurfaceColumns.end());
  const auto slotOf = [&](int32_t c) {
    return static_cast<int32_t>(std::lower_bound(r.SurfaceColumns.begin(), r.SurfaceColumns.end(), c) -
                                r.SurfaceColumns.begin());
  };
  r.Inputs.resize(traces);
  for (size_t j = 0; j < traces; ++j) {
    PrestackInput& in = r.Inputs[j];
    in.ShotSlot = slotOf(shotColumn[j]);
    in.ReceiverSlot = slotOf(receiverColumn[j]);
    in.ShotX = r.Line.MinShot + (shotColumn[j] - 1) * dx;
    in.ReceiverX = r.Line.MinReceiver + (receiverColumn[j] - 1) * dx;
    const double offset = std::abs(in.ReceiverX - in.ShotX);
    in.OffsetAccepted = (offset >= r.Rules.MinOffset && offset <= r.Rules.MaxOffset) ||
                        r.Rules.OffsetRestriction == P::SurfaceOffsets;
  }
  if (r.Curved) SetUpCurvedRaySources(r, shotColumn, receiverColumn);
  return true;
}

// The surface height and dip of every column a shot, a receiver or an output column stands on;
// false when the topography file cannot be read.
bool SetUpTopography(PrestackRun& r) {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const int32_t kind = step.IntParams[P::Topography];
  if (kind < 1 || kind > 4) return true;
  std::vector<SurfacePoint> filePoints;
  if (kind <= 2 && !ReadTopographyPointsFile(TopographyFileName, kind == 2, filePoints)) return false;
  const std::vector<SurfacePoint>& points = kind <= 2 ? filePoints : r.Line.HeaderTopography;
  const int32_t columns = std::max(r.Columns, r.SurfaceColumns.empty() ? 0 : r.SurfaceColumns.back());
  r.Heights.assign(static_cast<size_t>(columns) + 1, 0.0F);
  r.Dips.assign(static_cast<size_t>(columns) + 1, 0.0F);
  const auto count = static_cast<int32_t>(points.size());
  if (count > 0) {
    const auto lower = [](const SurfacePoint& a, const SurfacePoint& b) { return a.Z < b.Z; };
    const auto [lowest, highest] = std::minmax_element(points.begin(), points.end(), lower);
    r.LowestSurface = lowest->Z;
    r.HighestSurface = highest->Z;
  }
  // Heights from the headers on the input's own traces are taken trace by trace.
  const bool onTraces = kind >= 3 && r.Columns == shell::InputHeader.InputNumberOfTraces;
  for (int32_t c = 1; c <= columns; ++c) {
    const double x = r.Rules.X0 + (c - 1) * r.Rules.Dx;
    if (onTraces && c <= count) {
      r.Heights[static_cast<size_t>(c)] = static_cast<float>(points[static_cast<size_t>(c - 1)].Z);
      if (r.Rules.AdaptWidth && count >= 2) {
        const SurfacePoint& a = points[static_cast<size_t>(c == 1 ? 0 : c - 2)];
        const SurfacePoint& b = points[static_cast<size_t>(c == 1 ? 1 : c - 1)];
        r.Dips[static_cast<size_t>(c)] = static_cast<float>(shell::ArcTanFullCircle(b.Z - a.Z, b.X - a.X));
      }
      continue;
    }
    r.Heights[static_cast<size_t>(c)] = InterpolateTopography(points, x, 0, false);
    if (!r.Rules.AdaptWidth) continue;
    std::array<double, 4> distances{};
    const std::array<int32_t, 4> nearest = NearestQuadrantPoints(points, x, 0, false, distances);
    if (nearest[0] >= 0 && nearest[3] >= 0) {
      const SurfacePoint& right = points[static_cast<size_t>(nearest[0])];
      const SurfacePoint& left = points[static_cast<size_t>(nearest[3])];
      r.Dips[static_cast<size_t>(c)] = static_cast<float>(shell::ArcTanFullCircle(right.Z - left.Z, right.X - left.X));
    }
  }
  r.Rules.Heights = r.Heights;
  r.Rules.Dips = r.Dips;
  return true;
}

// The travel-time tables of the curved rays on the grid; false after a refusal, a failure or
// Cancel.
bool SetUpCurvedRays(StepRun& run, bool& cancel, PrestackRun& r, uint64_t availableTableBytes) {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const std::vector<PrestackTracePosition>& traces = r.Line.Traces;
  CurvedRaySetUp setUp;
  CurvedRayGrid& grid = setUp.Grid;
  grid.Columns = r.Columns;
  grid.Rows = shell::RoundHalfEven(step.FloatParams[P::MaxDepth] / r.Rules.Dx) + 1;
  grid.X0 = r.Rules.X0;
  grid.Dx = r.Rules.Dx;
  grid.ModelType = r.Velocity.PermittivityUnits ? 5 : 10;
  grid.Slow = step.IntParams[P::TravelTimes] == P::CurvedRaySlow;
  grid.ShotLine = r.Line.ShotLine;
  grid.ReceiverLine = r.Line.ReceiverLine;
  grid.ShotColumn = traces.size() > 1 ? BoreholeColumn(r, traces[1].ShotX) : 1;
  grid.ReceiverColumn = traces.size() > 1 ? BoreholeColumn(r, traces[1].ReceiverX) : 1;
  setUp.VelocitySource = step.IntParams[P::VelocityModel];
  setUp.AvailableBytes = availableTableBytes;
  if (!r.Heights.empty()) {
    setUp.Heights = r.Heights;
    setUp.LowestSurface = r.LowestSurface;
    setUp.HighestSurface = r.HighestSurface;
  }
  return SetUpCurvedRayTables(run, cancel, setUp, r.Tables);
}

// The header of output column w.
shell::TTraceHeader ColumnHeader(const PrestackRun& r, const PrestackColumn& column) {
  const auto w = static_cast<size_t>(column.Number);
  if (r.ConstantOffset && w <= r.Headers.size()) return r.Headers[w - 1];
  shell::TTraceHeader h = r.Headers.empty() ? shell::TTraceHeader{} : r.Headers.back();
  h.Distance = h.ShotX = h.RecX = h.CMPX = column.X;
  h.ShotY = h.RecY = h.CMPY = h.ShotZ = h.RecZ = 0;
  return h;
}

// Sums the traces of the sample block (`inputs`) into the columns of a step, on all cores.
void SumColumns(const PrestackRun& r, std::span<const PrestackInput> inputs, std::vector<PrestackColumn>& columns,
                int32_t count) {
  const int32_t partsPerColumn = (r.Axis.Samples + kSamplesPerPart - 1) / kSamplesPerPart;
  platform::RunParallelParts(count * partsPerColumn, [&](int part) {
    PrestackColumn& column = columns[static_cast<size_t>(part / partsPerColumn)];
    const int32_t firstSample = part % partsPerColumn * kSamplesPerPart + 1;
    const KirchhoffSpan samples{.First = firstSample, .Last = std::min(firstSample + kSamplesPerPart - 1, r.Axis.Samples)};
    AddToPrestackColumn(r.Axis, r.Rules, r.SurfaceColumns, inputs, samples, column);
  });
}

// The inputs first..last (1-based) pointing into the sample block from its start.
std::vector<PrestackInput> BlockInputs(const PrestackRun& r, int32_t first, int32_t last) {
  std::vector<PrestackInput> inputs(r.Inputs.begin() + first - 1, r.Inputs.begin() + last);
  for (size_t t = 0; t < inputs.size(); ++t) inputs[t].Samples = r.Samples.data() + t * TraceStride(r);
  return inputs;
}

// The curved-ray times of the first `count` columns: side by side from tables in memory, one
// after the other from the scratch file; false when it cannot be read.
bool FillCurvedColumns(PrestackRun& r, std::vector<PrestackColumn>& columns, int32_t count) {
  const auto fill = [&](int c) {
    return FillCurvedRayTimes(r.Tables, r.Axis, r.Rules, r.Sources, columns[static_cast<size_t>(c)]);
  };
  if (!r.Tables.InFile()) {
    platform::RunParallelParts(count, [&](int c) { fill(c); });
    return true;
  }
  for (int c = 0; c < count; ++c) {
    if (!fill(c)) return false;
  }
  return true;
}

// Every column of the grid, written in order; false when the run stops (Cancel, a failure).
bool MigrateColumns(StepRun& run, PrestackRun& r, bool previews) {
  const int32_t traces = static_cast<int32_t>(r.Inputs.size());
  PrestackVelocities velocities(r.Velocity, r.Axis, r.Raster);
  std::vector<PrestackColumn> columns(kColumnsPerStep);
  std::vector<std::vector<float>> columnVelocities(kColumnsPerStep);
  const std::vector<PrestackInput> held = r.Held ? BlockInputs(r, 1, traces) : std::vector<PrestackInput>{};
  auto out = std::make_unique<FilterArray>();
  auto preview = std::make_unique<FilterArray>();
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("", r.Columns);
  run.Progress().SetTotal(r.Columns);
  shell::FileHeaderGlobals& header = shell::FileHeader;
  for (int32_t first = 1; first <= r.Columns; first += kColumnsPerStep) {
    const int32_t count = std::min(kColumnsPerStep, r.Columns - first + 1);
    for (int32_t c = 0; c < count; ++c) {
      PrestackColumn& column = columns[static_cast<size_t>(c)];
      column.Number = first + c;
      column.X = r.Rules.X0 + (column.Number - 1) * r.Rules.Dx;
      if (!velocities.Fill(column.X, columnVelocities[static_cast<size_t>(c)])) {
        run.Fail();
        return false;
      }
      column.Velocities = columnVelocities[static_cast<size_t>(c)].data();
      column.Clear(r.Axis.Samples, r.Rules.Semblance);
    }
    if (r.Curved && !FillCurvedColumns(r, columns, count)) {
      platform::ShowError("error during reading file " + r.Tables.ScratchPath());
      run.Fail();
      return false;
    }
    if (r.Held) {
      SumColumns(r, held, columns, count);
    } else {
      run.Rewind();
      for (int32_t j = 1; j <= traces; j += kTracesPerChunk) {
        const int32_t last = std::min(j + kTracesPerChunk - 1, traces);
        if (!ReadTraces(run, r, j, last, false)) return false;
        SumColumns(r, BlockInputs(r, j, last), columns, count);
      }
    }
    for (int32_t c = 0; c < count; ++c) {
      PrestackColumn& column = columns[static_cast<size_t>(c)];
      FinishPrestackColumn(r.Axis, r.Rules, column);
      std::copy(column.Out.begin() + 1, column.Out.end(), out->begin() + 1);
      header.ProfileEnd = column.X;
      run.Write(*out, ColumnHeader(r, column), column.Number);
      if (column.Number % 2 != 0 && !run.Stopped()) continue;
      run.Progress().Line("processing trace", column.Number);
      if (previews && traces > 0) {
        // The last input trace read beside the column.
        const int32_t lastTrace = r.Held ? traces - 1 : (traces - 1) % kTracesPerChunk;
        const float* shown = r.Samples.data() + static_cast<size_t>(lastTrace) * TraceStride(r);
        std::copy(shown + 1, shown + r.Axis.InputSamples + 1, preview->begin() + 1);
        run.Progress().Previews(*preview, *out);
      }
      progress.SetPosition(column.Number);
      progress.ProcessPendingEvents();
      if (run.Stopped()) return false;
    }
  }
  return true;
}

}  // namespace

void ProcessPrestackMigration(StepRoutineCall& call) { ProcessPrestackMigration(call, 0); }

void ProcessPrestackMigration(StepRoutineCall& call, uint64_t heldInputBytes, uint64_t availableTableBytes) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.TimeIncrement <= 0) return;
  StepRun run(call);
  if (run.RefuseInputAsOutput()) return;
  PrestackRun r;
  if (!SetUpAxis(run, r) || !run.Open()) return;
  if (!ReadInput(run, r, heldInputBytes) || !SetUpGrid(r) || !SetUpTopography(r) ||
      (r.Curved && !SetUpCurvedRays(run, call.Cancel, r, availableTableBytes))) {
    run.Fail();
    run.Finish();
    return;
  }
  if (!MigrateColumns(run, r, call.MainFormName != "Prestack_migration_form")) {
    // A cancelled or failed run leaves no output.
    run.DropOutput();
    run.Finish();
    return;
  }
  if (!r.Axis.TimeMigration) {
    header.TimeDimension = header.DistanceDimension;
    const std::string unit(header.DistanceDimension.View());
    if (plot::PlotGlobals.AxisLanguage == 0) header.YAxisText = "DEPTH[" + unit + "]";
    if (plot::PlotGlobals.AxisLanguage == 1) header.YAxisText = "TIEFE[" + unit + "]";
  }
  if (header.DataType != 0) {
    header.ProfileDirection = "X";
    header.DataType = 0;
    header.YStart = 0;
    header.YEnd = 0;
  }
  shell::SetProfileStartEnd(header.ProfileStart, header.ProfileEnd);
  run.Finish();
}

}  // namespace processing
