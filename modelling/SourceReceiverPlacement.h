#pragma once
// Source and receivers of a ray-tracing run as nodes of the ray grid: the ray panel's source and
// receiver line, or the receiver positions of one shot's data travel times, optionally on a
// chosen layer interface and never above the topography; positions outside the grid are
// refused with a message.
#include <cstdint>
#include <span>
#include <vector>

#include "modelling/RayTracingRecord.h"
#include "modelling/TravelTimeGrid.h"
#include "pickfiles/PickRecord.h"

namespace modelling {

// Node lists hold the source at entry 0 and at most this many entries in all.
inline constexpr int32_t MaxRunNodes = 50000;

// The node of position (x, z): nint((x - XMin) / h) + 1, nint((z - ZMin) / h) + 1, halves to
// the even integer.
GridNode NodeOfPosition(const TRayTracingRecord& record, double x, double z);

// The receiver line of the record as it is used: a line entered from its end to its start
// (x falling, or z falling on a vertical line) is taken with its ends swapped; the record keeps
// what was entered.
struct ReceiverLine {
  double XStart = 0, ZStart = 0, XEnd = 0, ZEnd = 0;
};
ReceiverLine UsedReceiverLine(const TRayTracingRecord& record);

// Per-column node tables of the caller, indexed by x node (a column beyond a table counts as 0):
// the deepest node above the model surface, and the node row of the interface chosen for the
// source and for the receivers (0: the entered depth).
struct PlacementColumns {
  std::span<const int32_t> TopographyIndex;
  std::span<const int32_t> SourceInterfaceRows;
  std::span<const int32_t> ReceiverInterfaceRows;
};

// Receivers taken from picks FirstPick .. LastPick (1-based) of Picks; the depth is ReceiverY
// (PickDepthField 0) or ReceiverZ (1).
struct PickReceivers {
  const picks::TotalLineGraphRecord* Picks = nullptr;
  int32_t FirstPick = 1;
  int32_t LastPick = 0;
  int32_t PickDepthField = 0;
};

// Fills `nodes` (entry 0 the source, then the receivers). withSource places the source from
// SourceX/SourceZ (on the interface with Interfaces set, never above the topography); without
// it entry 0 stays. reflectionMode keeps the caller's receivers in `nodes`. Otherwise the
// receivers come from `pickReceivers` when given, else from the receiver line (every h along its
// longer axis, on the interface and below the topography). On a refusal shows its message and
// returns false; the run must then not use the lists.
bool PlaceSourceAndReceivers(const TRayTracingRecord& record, int32_t nxn, int32_t nzn, const PlacementColumns& columns,
                             bool withSource, bool reflectionMode, const PickReceivers* pickReceivers,
                             std::vector<GridNode>& nodes);

}  // namespace modelling
