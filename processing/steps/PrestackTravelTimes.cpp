#include "processing/steps/PrestackTravelTimes.h"

#include <algorithm>
#include <cstddef>

#include "modelling/FDRayTracingRun.h"
#include "modelling/TravelTimeGrid.h"
#include "platform/FileSystem.h"
#include "platform/ParallelParts.h"
#include "platform/UniqueFile.h"

namespace processing {
namespace {

// Sources traced side by side between two progress points: enough for every core, few enough
// for Cancel to be heard soon.
int32_t SourcesPerPass() { return std::max(2, 4 * platform::ParallelWidth()); }

// How the tracer runs for one source and which of its field rows make the table rows.
struct SourcePlan {
  modelling::GridNode Node;
  // The grid is cut at every table row F from FirstRow on and traced again, table row F being
  // field row F; otherwise one run over the whole grid gives rows FirstRow..Rows.
  bool CutPerRow = false;
  int32_t FirstRow = 1;
  // Table row 1 is the field row of the column's surface.
  bool FromSurface = false;
};

// The first-arrival times from `source` over the grid's first `depth` node rows into `field`
// ([x][z] with guards); false when the tracer refuses the run.
bool TraceFromNode(const CurvedRayGrid& g, const modelling::TravelTimeGrid& slowness, modelling::GridNode source,
                   int32_t depth, modelling::GridTable& field) {
  const auto rows = static_cast<size_t>(g.Columns) + 2;
  field.Assign(rows, static_cast<size_t>(depth) + 2, 0.0F);
  for (size_t x = 1; x + 1 < rows; ++x) std::copy_n(slowness.S[x] + 1, depth, field[x] + 1);
  modelling::TRayTracingRecord record;
  record.XMin = g.X0;
  record.XMax = g.X0 + (g.Columns - 1) * g.Dx;
  record.ZMax = (depth - 1) * g.Dx;
  record.DeltaX = g.Dx;
  record.NX = g.Columns - 1;
  record.NZ = depth - 1;
  record.ModelType = g.ModelType;
  record.TracingType = modelling::FDVidaleTracing;
  record.Discretization = 1;
  record.SpareInteger = 1;  // the wavefront fit radius
  record.Iterations = 1;
  record.StarSize = 1;
  modelling::FDRayTracingCall call;
  call.Type = modelling::TableRayRun;
  call.TravelTimes = &field;
  call.Nodes = {source};
  bool error = false;
  modelling::CalcFDRayTracing(record, call, error);
  return !error;
}

// A field time as a table entry: 0 where no time arrived.
float TableTime(float t) { return t >= modelling::UnsetTravelTime ? 0.0F : t; }

// The table of one source: [column - 1][row - 1]; false when the tracer refused a run.
bool TraceSource(const CurvedRayGrid& g, const modelling::TravelTimeGrid& slowness, const SourcePlan& plan,
                 std::vector<float>& table) {
  const auto rows = static_cast<size_t>(g.Rows);
  table.assign(static_cast<size_t>(g.Columns) * rows, 0.0F);
  // The tracer's field of this thread, kept from run to run.
  thread_local modelling::GridTable field;
  if (!plan.CutPerRow) {
    const int32_t depth = g.Rows + g.ExtraRows;
    if (!TraceFromNode(g, slowness, plan.Node, depth, field)) return false;
    for (int32_t c = 1; c <= g.Columns; ++c) {
      const int32_t shift = plan.FromSurface ? g.SurfaceRows[static_cast<size_t>(c)] - 1 : 0;
      for (int32_t row = plan.FirstRow; row <= g.Rows && row + shift <= depth; ++row) {
        table[static_cast<size_t>(c - 1) * rows + static_cast<size_t>(row - 1)] =
            TableTime(field[static_cast<size_t>(c)][static_cast<size_t>(row + shift)]);
      }
    }
    return true;
  }
  // A grid cut above the source cannot hold it: those rows stay 0.
  for (int32_t f = std::max(plan.FirstRow, plan.Node.Z); f <= g.Rows; ++f) {
    if (!TraceFromNode(g, slowness, plan.Node, f, field)) return false;
    for (int32_t c = 1; c <= g.Columns; ++c) {
      table[static_cast<size_t>(c - 1) * rows + static_cast<size_t>(f - 1)] =
          TableTime(field[static_cast<size_t>(c)][static_cast<size_t>(f)]);
    }
  }
  return true;
}

// Traces sources 1..count of `planOf` in passes on the cores, stores each with `store` in their
// order and reports every second source; false when a run, a store or the progress stops it.
bool TraceSources(const CurvedRayGrid& g, const modelling::TravelTimeGrid& slowness, int32_t count,
                  const std::function<SourcePlan(int32_t)>& planOf,
                  const std::function<bool(int32_t, const std::vector<float>&)>& store, const char* text,
                  const TracingProgress& progress) {
  const int32_t pass = SourcesPerPass();
  std::vector<std::vector<float>> tables(static_cast<size_t>(pass));
  std::vector<char> traced(static_cast<size_t>(pass));
  for (int32_t first = 1; first <= count; first += pass) {
    const int32_t n = std::min(pass, count - first + 1);
    platform::RunParallelParts(n, [&](int part) {
      traced[static_cast<size_t>(part)] =
          TraceSource(g, slowness, planOf(first + part), tables[static_cast<size_t>(part)]) ? 1 : 0;
    });
    for (int32_t part = 0; part < n; ++part) {
      const int32_t s = first + part;
      if (traced[static_cast<size_t>(part)] == 0 || !store(s, tables[static_cast<size_t>(part)])) return false;
      if (s % 2 == 0 && !progress(text, s, count)) return false;
    }
  }
  return true;
}

}  // namespace

uint64_t CurvedRayGrid::TableBytes() const {
  const auto columns = static_cast<uint64_t>(Columns) + 1;
  return columns * (static_cast<uint64_t>(Rows) + 1) * 4 * columns * 2;
}

bool PrestackTravelTimes::Build(const CurvedRayGrid& grid, const modelling::TravelTimeGrid& slowness,
                                const std::string& scratchFolder, const TracingProgress& progress) {
  Release();
  grid_ = grid;
  if (!scratchFolder.empty()) {
    int io = 0;
    path_ = platform::CreateUniqueFile(scratchFolder, "DUMMYFILE", ".TIM", io);
    if (path_.empty() || !file_.Open(path_, platform::OpenMode::ReadWrite, int64_t{grid.Rows} * 4)) {
      Release();
      return false;
    }
  } else {
    const size_t record = static_cast<size_t>(grid.Columns) * static_cast<size_t>(grid.Rows);
    shots_.assign(record * static_cast<size_t>(grid.ShotSources()), 0.0F);
    receivers_.assign(record * static_cast<size_t>(grid.ReceiverSources()), 0.0F);
  }
  if (!TraceShots(slowness, progress) || !TraceReceivers(slowness, progress)) {
    Release();
    return false;
  }
  return true;
}

bool PrestackTravelTimes::TraceShots(const modelling::TravelTimeGrid& slowness, const TracingProgress& progress) {
  const CurvedRayGrid& g = grid_;
  const auto store = [this](int32_t s, const std::vector<float>& t) { return Store(false, s, t); };
  if (g.ShotLine) {
    return TraceSources(
        g, slowness, g.Rows,
        [&g](int32_t w) {
          return SourcePlan{.Node = {g.ShotColumn, w}, .CutPerRow = !g.ReceiverLine, .FirstRow = g.ReceiverLine ? 1 : w};
        },
        store, "performing shot raytracing for trace", progress);
  }
  return TraceSources(
      g, slowness, g.Columns,
      [&g](int32_t i) {
        if (g.Slow) return SourcePlan{.Node = {i, 1}, .CutPerRow = true};
        return SourcePlan{.Node = {i, g.SurfaceRows[static_cast<size_t>(i)]}, .FromSurface = true};
      },
      store, "performing raytracing for trace", progress);
}

bool PrestackTravelTimes::TraceReceivers(const modelling::TravelTimeGrid& slowness, const TracingProgress& progress) {
  const CurvedRayGrid& g = grid_;
  if (!g.ReceiverLine) return true;
  return TraceSources(
      g, slowness, g.Rows,
      [&g](int32_t j) {
        if (!g.Slow) {
          const int32_t surface = g.SurfaceRows[static_cast<size_t>(g.ReceiverColumn)];
          return SourcePlan{.Node = {g.ReceiverColumn, surface + j - 1}, .FromSurface = true};
        }
        return SourcePlan{.Node = {g.ReceiverColumn, j}, .CutPerRow = !g.ShotLine, .FirstRow = g.ShotLine ? 1 : j};
      },
      [this](int32_t s, const std::vector<float>& t) { return Store(true, s, t); },
      "performing receiver raytracing for trace", progress);
}

bool PrestackTravelTimes::Store(bool receivers, int32_t s, const std::vector<float>& columns) {
  const auto record = static_cast<int64_t>(s - 1) * grid_.Columns;
  if (InFile()) {
    // The receiver block follows the shot block, each record addressed within its own block.
    const int64_t base = receivers ? int64_t{grid_.ShotSources()} * grid_.Columns : 0;
    return file_.Seek(base + record) && file_.Write(columns.data(), grid_.Columns);
  }
  std::vector<float>& table = receivers ? receivers_ : shots_;
  std::copy(columns.begin(), columns.end(), table.begin() + record * grid_.Rows);
  return true;
}

bool PrestackTravelTimes::ShotTimes(int32_t w, int32_t s, std::vector<float>& rows) { return Times(false, w, s, rows); }

bool PrestackTravelTimes::ReceiverTimes(int32_t w, int32_t s, std::vector<float>& rows) {
  return Times(true, w, s, rows);
}

bool PrestackTravelTimes::Times(bool receivers, int32_t w, int32_t s, std::vector<float>& rows) {
  rows.assign(static_cast<size_t>(grid_.Rows) + 1, 0.0F);
  const int64_t record = static_cast<int64_t>(s - 1) * grid_.Columns + (w - 1);
  if (InFile()) {
    const int64_t base = receivers ? int64_t{grid_.ShotSources()} * grid_.Columns : 0;
    return file_.Seek(base + record) && file_.Read(rows.data() + 1);
  }
  const std::vector<float>& table = receivers ? receivers_ : shots_;
  std::copy_n(table.begin() + record * grid_.Rows, grid_.Rows, rows.begin() + 1);
  return true;
}

void PrestackTravelTimes::Release() {
  shots_ = {};
  receivers_ = {};
  if (file_.IsOpen()) {
    file_.Close();
    file_.ClearIoResult();
  }
  if (!path_.empty()) platform::DeleteFile(path_);
  path_.clear();
}

}  // namespace processing
