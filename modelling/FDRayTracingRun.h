#pragma once
// One finite-difference ray-tracing run (CalcFDRayTracing): loads a slowness grid, places a
// source and receivers on its nodes, computes the first-arrival field (expanding squares, or
// the cell-based scheme with "podvin"), optionally traces rays, and stores calculated picks and
// rays. Besides direct arrivals it computes two-leg reflections from a layer boundary (first
// leg source -> reflector points, second leg from the reflector points, started at their
// first-leg times, to the receivers) and exploding reflectors (all reflector points start at
// time 0, two-way times). The modelling window's ray start (type 0), the 2D tomography (types 1
// and 2, slowness and times in the caller's table) and the curved-ray prestack migration
// (type 5, slowness from the project's VELOC0001.DAT) call it; the 2D tomography runs it for
// several shots at once, each with its own record copy, table and rays. It processes no messages
// and cannot be cancelled.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "modelling/RayBackTracing.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/SourceReceiverPlacement.h"
#include "modelling/TravelTimeGrid.h"

namespace modelling {

// Where a run takes its slowness from (FDRayTracingCall::Type).
inline constexpr int32_t RasterRayRun = 0;          // the model's velocity raster; picks and rays written
inline constexpr int32_t TableRayRun = 1;           // slowness in the caller's table; times back, no files
inline constexpr int32_t TableRayRunWithFiles = 2;  // as 1, and picks and rays written
inline constexpr int32_t VelocityFileRayRun = 5;    // <project>/VELOC0001.DAT; times back, no files

// The ray panel's "calculate" item that makes a reflection run an exploding reflector.
inline constexpr int32_t ExplodingReflectorOutput = 3;

// Larger grids are refused: x nodes above MaxRayRunXNodes, z nodes above MaxRayRunZNodes.
inline constexpr int32_t MaxRayRunXNodes = 99999;
inline constexpr int32_t MaxRayRunZNodes = 100000;

// A table of least travel times of the wavefront inversion: nodes x 1 .. NXn, z 1 .. NZn; 0
// where no time arrived yet. The modelling window allocates, clears and reads them.
struct WavefrontTimeTable {
  int32_t NXn = 0;
  int32_t NZn = 0;
  std::vector<float> Times;  // column after column

  void Assign(int32_t nxn, int32_t nzn) {
    NXn = nxn;
    NZn = nzn;
    Times.assign(static_cast<std::size_t>(nxn) * static_cast<std::size_t>(nzn), 0.0F);
  }
  float& At(int32_t x, int32_t z) {
    return Times[static_cast<std::size_t>(x - 1) * static_cast<std::size_t>(NZn) + static_cast<std::size_t>(z - 1)];
  }
  float At(int32_t x, int32_t z) const {
    return Times[static_cast<std::size_t>(x - 1) * static_cast<std::size_t>(NZn) + static_cast<std::size_t>(z - 1)];
  }
};

// What the caller hands to a run beside the ray record.
struct FDRayTracingCall {
  int32_t ProfileNumber = 0;  // written into every calculated pick
  // Per-column topography and interface nodes of the model (type 0), see PlacementColumns.
  PlacementColumns Columns;
  // The wavefront inversion (TracingType 2): every time that reaches a node enters table 1
  // (FirstWavefrontTable) or table 2 shifted by WavefrontTimeShift, where it is smaller than
  // the node's time or the node has none.
  float WavefrontTimeShift = 0;
  bool FirstWavefrontTable = true;
  WavefrontTimeTable* WavefrontTimes1 = nullptr;
  WavefrontTimeTable* WavefrontTimes2 = nullptr;
  int32_t SecondCoordinate = 0;  // calculated picks: depths into the Y (0) or Z fields (1)
  // Types 1, 2 and 5: the caller's travel-time table (NXn + 2 rows of NZn + 2 values; for types
  // 1 and 2 holding the slowness on entry), which holds the times on return.
  GridTable* TravelTimes = nullptr;
  // Types 1, 2 and 5, and the reflector points of a reflection: entry 0 the source, entries 1 ..
  // the receivers (or reflector points), all inside the grid.
  std::vector<GridNode> Nodes;
  // Types 1 and 2: the caller's ray rows (with lengths), refilled for its receivers; otherwise
  // the run keeps its own.
  RayPaths* Rays = nullptr;
  int32_t Type = RasterRayRun;
  int32_t ReflectionNumber = 0;  // 0 direct arrivals; a >= 1 reflection from layer a
  int32_t OutputKind = 0;        // the ray panel's "calculate" item
  // Type 0: receivers at these data picks instead of the receiver line.
  const PickReceivers* Picks = nullptr;
};

// Runs one ray tracing. `error` is set when the input was refused (source or receivers outside
// the grid, too many receivers, a slowness file that cannot be read, a caller's table that does
// not fit the grid) and when the pick file could not be written; a grid that is too large shows
// its message and leaves `error` false. The record's OutputScale is at least 1 afterwards.
void CalcFDRayTracing(TRayTracingRecord& record, const FDRayTracingCall& call, bool& error);

}  // namespace modelling
