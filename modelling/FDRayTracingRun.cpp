/*
 * Computes travel times on a node grid by expanding rings from a start node, and turns them into
 * picks, rays or a table of least times. One object holds the state of a run: the grid with
 * slowness S and times T, and a node list whose entry 0 is the current start and whose other
 * entries are reflector points or receivers. A direct or exploding-reflector run solves once, a
 * reflection twice, with the first solution seeding the second. The steps reuse S, T and the node
 * list for different contents, so their order matters.
 */
#include "modelling/FDRayTracingRun.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "modelling/CalculatedRayFiles.h"
#include "modelling/CellTravelTimeSolver.h"
#include "modelling/ExpandingSquareSolver.h"
#include "modelling/RayFiles.h"
#include "modelling/SlownessGrid.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// The velocity data file of the prestack migration's runs.
std::string RayRunVelocityFilePath() { return platform::JoinPath(shell::Globals.ProjectDir, "VELOC0001.DAT"); }

// Chosen at the first homogenising and kept for the second leg.
enum class RayRunReflectorSide { Unchosen, Below, Above };

class FDRayTracingRun {
 public:
  FDRayTracingRun(TRayTracingRecord& record, const FDRayTracingCall& call, bool& error)
      : r_(record), call_(call), error_(error) {}
  // Runs on each way out of Run, so the caller gets its table back, and the record its output
  // scale, even after a refusal.
  ~FDRayTracingRun() {
    if (callerTimes_) std::swap(grid_.T, *callerTimes_);
    r_.OutputScale = rememberedScale_;
  }
  FDRayTracingRun(const FDRayTracingRun&) = delete;
  FDRayTracingRun& operator=(const FDRayTracingRun&) = delete;

  void Run();

 private:
  bool FilesWritten() const { return call_.Type != TableRayRun && call_.Type != VelocityFileRayRun; }
  bool TypeUsesCallerTable() const { return call_.Type != RasterRayRun; }
  void ChooseOutputFiles();
  bool FirstPass();
  bool SecondLeg();
  void StoreResults();
  bool Place(bool withSource);
  bool AllocateGrid();
  bool LoadSlowness();
  void HomogeniseBeyondReflector();
  void SeedFromReflector();
  void ShiftTravelTimes();
  void AccumulateWavefrontTimes();
  void Solve(int32_t startRing);
  void ResizeRays();
  void TraceRaysOfNodes();
  CalculatedRunResults Results() const {
    return {r_, grid_, nodes_, rays_, call_.ReflectionNumber, call_.ProfileNumber, call_.SecondCoordinate};
  }
  float& Time(GridNode node) { return grid_.TimeAt(node); }

  TRayTracingRecord& r_;
  // Held by reference, so the caller's structure must outlive the run.
  const FDRayTracingCall& call_;
  bool& error_;
  int32_t nxn_ = 0;
  int32_t nzn_ = 0;
  TravelTimeGrid grid_;
  GridTable* callerTimes_ = nullptr;  // swapped into grid_.T for the run
  // Replaced during a reflection: reflector points at first, receivers after the second placement.
  std::vector<GridNode> nodes_;
  RayPaths ownRays_;
  RayPaths* rays_ = nullptr;
  // The true source, put back into nodes_[0] after the second leg has started from a reflector
  // point.
  GridNode rememberedSource_;
  int32_t rememberedScale_ = 1;
  // True while nodes_ holds reflector points; cleared before the receivers are placed, because
  // Place passes it on.
  bool reflectionMode_ = false;
  bool explodingReflector_ = false;
  RayRunReflectorSide side_ = RayRunReflectorSide::Unchosen;
  // The earliest first-leg time, taken off the seeds and added again after the second solve.
  double tmin_ = 0;
  std::string pickFile_;
  std::string rayFile_;
};

void FDRayTracingRun::Run() {
  error_ = false;
  rememberedScale_ = std::max(1, r_.OutputScale);
  r_.OutputScale = rememberedScale_;
  nxn_ = r_.NX + 1;
  nzn_ = r_.NZ + 1;
  if (nxn_ > MaxRayRunXNodes || nzn_ > MaxRayRunZNodes) {
    const bool inX = nxn_ > MaxRayRunXNodes;
    platform::ShowError("max. number of " + std::to_string(inX ? nxn_ : nzn_) + " points in " +
                        (inX ? "x" : "z") + "-direction reached - please decrease increment or modelsize");
    return;
  }
  // Must come before FirstPass, which depends on the reflection flags and the output scale set
  // here.
  ChooseOutputFiles();
  if (!FirstPass()) return;
  if (reflectionMode_ && !SecondLeg()) return;
  // The wavefront inversion ends here, without the picks and rays that StoreResults handles.
  if (r_.TracingType == WavefrontInversionTracing) {
    AccumulateWavefrontTimes();
    return;
  }
  StoreResults();
}

void FDRayTracingRun::ChooseOutputFiles() {
  reflectionMode_ = call_.ReflectionNumber >= 1;
  explodingReflector_ = reflectionMode_ && call_.OutputKind == ExplodingReflectorOutput;
  pickFile_ = CalculatedPickFilePath(r_.OutputName, call_.ReflectionNumber);
  if (!reflectionMode_) {
    rayFile_ = RayFilePath(r_.OutputName);
    return;
  }
  // An exploding reflector has a single solve, whose rays go straight to the file of leg 2.
  rayFile_ = ReflectionLegFilePath(explodingReflector_ ? 2 : 1);
  // Applies to the first placement only: a scale of 5 becomes 2, and 1 stays 1. The remembered
  // scale returns before the receivers are placed.
  r_.OutputScale = r_.SmoothRays ? 1 : std::max(1, r_.OutputScale / 2);
}

// Placement, slowness and the field from the source (for an exploding reflector from every
// reflector point at once, doubled afterwards).
bool FDRayTracingRun::FirstPass() {
  // A copy, because placement and seeding rewrite the list while the call stays constant.
  nodes_ = call_.Nodes;
  if (call_.Type == RasterRayRun) {
    if (!Place(true)) return false;
  } else if (nodes_.empty()) {
    error_ = true;
    return false;
  }
  rememberedSource_ = nodes_[0];
  // In table runs AllocateGrid swaps the caller's slowness into T, from where LoadSlowness copies
  // it to S, so the two cannot change places.
  if (!AllocateGrid() || !LoadSlowness()) {
    error_ = true;
    return false;
  }
  if (reflectionMode_ && call_.Type != TableRayRun && call_.Type != TableRayRunWithFiles) HomogeniseBeyondReflector();
  // T may be reset only now, since in table runs it held the slowness until it was copied.
  FillTravelTimes(grid_);
  if (explodingReflector_) {
    // Reads the reflector points from nodes_, so it must come before Place(false) puts the
    // receivers there.
    SeedFromReflector();
    reflectionMode_ = false;
    r_.OutputScale = rememberedScale_;
    if (!Place(false)) return false;
    ResizeRays();
  }
  Solve(2);
  if (explodingReflector_) ShiftTravelTimes();
  return true;
}

// The first legs' rays, then the field from the reflector points, started at their first-leg
// times, to the receivers.
bool FDRayTracingRun::SecondLeg() {
  if (r_.CalcRays) {
    // The first-leg rays have to be traced now: seeding overwrites both the slowness in S and the
    // times in T.
    TraceRaysOfNodes();
    if (FilesWritten()) WriteRayFile(Results(), rayFile_);
  }
  rayFile_ = ReflectionLegFilePath(2);
  SeedFromReflector();
  reflectionMode_ = false;
  r_.OutputScale = rememberedScale_;
  // S holds first-leg times after seeding, so the slowness is loaded afresh for the second solve.
  const bool reloaded = call_.Type == VelocityFileRayRun
                            ? LoadSlownessFromVelocityFile(grid_, RayRunVelocityFilePath(), r_.ModelType)
                            : LoadSlownessRaster(grid_, VelocityRasterPath(r_.ModelName, r_.ModelType), r_.ModelType);
  if (!reloaded) {
    error_ = true;
    return false;
  }
  // Needs the reflector points, which the placement below replaces with receivers.
  HomogeniseBeyondReflector();
  if (!Place(false)) return false;
  ResizeRays();
  Solve(1);
  ShiftTravelTimes();
  nodes_[0] = rememberedSource_;
  return true;
}

void FDRayTracingRun::StoreResults() {
  // A failed pick file sets the error, but the rays are still traced and written.
  if (FilesWritten() && !WriteCalculatedPicks(Results(), pickFile_)) error_ = true;
  if (!r_.CalcRays) return;
  TraceRaysOfNodes();
  if (r_.SmoothRays && call_.ReflectionNumber == 0) SmoothRayPaths(*rays_);
  if (!FilesWritten()) return;
  WriteRayFile(Results(), rayFile_);
  // The first leg's rays were written in SecondLeg and the second leg's just above. For output
  // name LINE and reflection 2 the joined file is named from LINER2.
  if (call_.ReflectionNumber != 0 && !explodingReflector_) {
    rayFile_ = RayFilePath(r_.OutputName + "R" + std::to_string(call_.ReflectionNumber));
    JoinReflectionRays(rayFile_);
  }
}

bool FDRayTracingRun::Place(bool withSource) {
  if (PlaceSourceAndReceivers(r_, nxn_, nzn_, call_.Columns, withSource, reflectionMode_, call_.Picks, nodes_)) {
    return true;
  }
  error_ = true;
  return false;
}

bool FDRayTracingRun::AllocateGrid() {
  grid_.NXn = nxn_;
  grid_.NZn = nzn_;
  grid_.h = r_.DeltaX;
  // The two extra rows and columns form a border around nodes 1 .. NXn and 1 .. NZn: NX = 100
  // gives 101 nodes and 103 rows.
  const auto rows = static_cast<std::size_t>(nxn_ + 2);
  const auto columns = static_cast<std::size_t>(nzn_ + 2);
  grid_.S.Assign(rows, columns, 0.0F);
  if (!TypeUsesCallerTable()) {
    grid_.T.Assign(rows, columns, UnsetTravelTime);
  } else {
    GridTable* table = call_.TravelTimes;
    if (!table || table->Rows() != rows || table->Columns() != columns) return false;
    // Set only once the table has passed the size check, so the destructor swaps back just what
    // was swapped here. Until then the caller's table does not hold its own values.
    callerTimes_ = table;
    std::swap(grid_.T, *callerTimes_);
  }
  ResizeRays();
  return true;
}

bool FDRayTracingRun::LoadSlowness() {
  switch (call_.Type) {
    case RasterRayRun:
      return LoadSlownessRaster(grid_, VelocityRasterPath(r_.ModelName, r_.ModelType), r_.ModelType);
    case VelocityFileRayRun:
      return LoadSlownessFromVelocityFile(grid_, RayRunVelocityFilePath(), r_.ModelType);
    case TableRayRun:
    case TableRayRunWithFiles:
      CopySlownessFromTable(grid_, grid_.T);
      return true;
    default:
      return false;
  }
}

// The rows are sized by nodes_, so this must be repeated after each new placement. Lengths are
// requested just for rows that the caller supplied.
void FDRayTracingRun::ResizeRays() {
  if (!r_.CalcRays) return;
  const bool callerRows = call_.Rays && (call_.Type == TableRayRun || call_.Type == TableRayRunWithFiles);
  rays_ = callerRows ? call_.Rays : &ownRays_;
  const bool lengths = callerRows;
  *rays_ = AllocateRayPaths(static_cast<int32_t>(nodes_.size()), nxn_, nzn_, lengths);
}

void FDRayTracingRun::TraceRaysOfNodes() {
  if (r_.ExactRays) {
    TraceExactRays(grid_, nodes_, *rays_);
  } else {
    TraceRays(grid_, nodes_, *rays_);
  }
}

// The ring number is raised before use, so startRing 2 expands ring 3 first and startRing 1 begins
// with ring 2. The loop ends when the solver reports that a ring was not processed.
void FDRayTracingRun::Solve(int32_t startRing) {
  const GridNode source = nodes_[0];
  if (r_.Podvin) {
    CellTravelTimeSolver solver(grid_, r_.SpareInteger, r_.Iterations);
    solver.InitCellSquare(source);
    solver.SetRing(startRing);
    do {
      solver.SetRing(solver.Ring() + 1);
      solver.ExpandCellRing(source);
    } while (solver.RingProcessed());
  } else {
    ExpandingSquareSolver solver(grid_, r_.SpareInteger);
    solver.InitExpandingSquare(source);
    solver.SetRing(startRing);
    do {
      solver.SetRing(solver.Ring() + 1);
      solver.ExpandSquareRing(source);
    } while (solver.RingProcessed());
  }
}

// The slowness on the far side of the reflector takes that of the node just above each
// reflector point, so that no first arrival comes through the reflector.
void FDRayTracingRun::HomogeniseBeyondReflector() {
  const int32_t n = static_cast<int32_t>(nodes_.size());
  if (n < 2) return;
  if (side_ == RayRunReflectorSide::Unchosen) {
    const int32_t receiverRow = shell::RoundHalfEven((UsedReceiverLine(r_).ZStart - r_.ZMin) / r_.DeltaX);
    side_ = nodes_[1].Z < receiverRow ? RayRunReflectorSide::Above : RayRunReflectorSide::Below;
  }
  // For a point at Z = 20, Below fills rows 19 to the lower border with the value of row 19, and
  // Above fills rows 0 to 18 with it. Points need Z of at least 1, as row Z - 1 is read.
  for (int32_t k = 1; k < n; ++k) {
    const GridNode point = nodes_[static_cast<std::size_t>(k)];
    float* column = grid_.S[static_cast<std::size_t>(point.X)];
    const float v = column[point.Z - 1];
    if (side_ == RayRunReflectorSide::Below) {
      std::fill(column + (point.Z - 1), column + nzn_ + 2, v);
    } else {
      std::fill(column, column + std::max(point.Z - 1, 0), v);
    }
  }
}

void FDRayTracingRun::SeedFromReflector() {
  const int32_t n = static_cast<int32_t>(nodes_.size());
  if (explodingReflector_) {
    // The start node takes the depth of the last reflector point, while the points themselves all
    // start at time 0.
    nodes_[0].Z = nodes_[static_cast<std::size_t>(n - 1)].Z;
    FillTravelTimes(grid_);
    for (int32_t k = 1; k < n; ++k) Time(nodes_[static_cast<std::size_t>(k)]) = 0.0F;
    tmin_ = 0;
    return;
  }
  grid_.S = grid_.T;  // S holds the first-leg times from here on
  GridNode first = n > 1 ? nodes_[1] : nodes_[0];
  tmin_ = grid_.SlownessAt(first);
  for (int32_t k = 2; k < n; ++k) {
    const GridNode point = nodes_[static_cast<std::size_t>(k)];
    // Finds the earliest reflector point, the last one on a tie. First-leg times 40, 35 and 50
    // give tmin_ 35 and seeds 5, 0 and 15; ShiftTravelTimes adds the 35 back after the solve.
    if (grid_.SlownessAt(point) <= tmin_) {
      tmin_ = grid_.SlownessAt(point);
      first = point;
    }
  }
  nodes_[0] = first;
  // Clears T for the second leg; the first-leg times survive in S, which the loop below reads
  // through SlownessAt.
  FillTravelTimes(grid_);
  for (int32_t k = 1; k < n; ++k) {
    const GridNode point = nodes_[static_cast<std::size_t>(k)];
    Time(point) = static_cast<float>(grid_.SlownessAt(point) - tmin_);
  }
}

// Doubles the one-way times of an exploding reflector, or adds tmin_ back for a second leg. The
// whole table is changed, including the border and nodes without a time.
void FDRayTracingRun::ShiftTravelTimes() {
  for (std::size_t x = 0; x < grid_.T.Rows(); ++x) {
    float* row = grid_.T[x];
    for (std::size_t z = 0; z < grid_.T.Columns(); ++z) {
      row[z] = explodingReflector_ ? static_cast<float>(2.0 * row[z]) : static_cast<float>(row[z] + tmin_);
    }
  }
}

void FDRayTracingRun::AccumulateWavefrontTimes() {
  WavefrontTimeTable* table = call_.FirstWavefrontTable ? call_.WavefrontTimes1 : call_.WavefrontTimes2;
  // A missing or too small table is passed over silently, with no error set.
  if (!table || table->NXn < nxn_ || table->NZn < nzn_) return;
  for (int32_t x = 1; x <= nxn_; ++x) {
    for (int32_t z = 1; z <= nzn_; ++z) {
      // The test with >= also catches unset nodes that ShiftTravelTimes has raised.
      const float t = Time({x, z});
      if (t >= UnsetTravelTime) continue;
      const auto v = static_cast<float>(static_cast<double>(t) + call_.WavefrontTimeShift);
      float& kept = table->At(x, z);
      // A kept 0 means no time yet: arrivals of 12, 9 and 15 leave 12, then 9, then still 9.
      if (v < kept || kept == 0) kept = v;
    }
  }
}

}  // namespace

void CalcFDRayTracing(TRayTracingRecord& record, const FDRayTracingCall& call, bool& error) {
  // The temporary object is destroyed at the end of this statement, so the caller's table and
  // scale are back in place before the function returns.
  FDRayTracingRun(record, call, error).Run();
}

}  // namespace modelling
