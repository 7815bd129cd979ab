/*
 * Turns positions into 1-based nodes of the ray grid, writing the source to entry 0 of the list
 * and the receivers from entry 1 on. Control enters at PlaceSourceAndReceivers, which places the
 * source first and then takes one of three ways: the caller's receivers kept, one shot's picks, or
 * the receiver line. Source and line nodes go through the interface rule and then the topography
 * rule before the grid check, while pick nodes are checked as recorded. The first position outside
 * the grid ends the run with a message, by which time the list may already be resized and partly
 * filled.
 */
#include "modelling/SourceReceiverPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"

namespace modelling {
namespace {

// Halves go to the even integer: offset 25 with h 10 gives 2.5, so 2 and node 3, while offset 35
// gives 4 and node 5. The largest int32 is held instead of letting the + 1 overflow, and the grid
// check can then refuse it.
int32_t PlacementNodeIndex(double offset, double h) {
  const int32_t k = shell::RoundHalfEven(offset / h);
  return k >= std::numeric_limits<int32_t>::max() - 1 ? std::numeric_limits<int32_t>::max() : k + 1;
}

// The 0 for a column outside the table reads as no interface in one rule and as a surface above
// row 1 in the other.
int32_t PlacementColumnValue(std::span<const int32_t> table, int32_t x) {
  return x >= 0 && static_cast<std::size_t>(x) < table.size() ? table[static_cast<std::size_t>(x)] : 0;
}

bool InsideRayGrid(GridNode node, int32_t nxn, int32_t nzn) {
  return node.X >= 1 && node.X <= nxn && node.Z >= 1 && node.Z <= nzn;
}

// The interface rule (with Interfaces set) and then the topography rule for a node.
GridNode OnInterfaceBelowTopography(GridNode node, bool interfaces, std::span<const int32_t> interfaceRows,
                                    std::span<const int32_t> topography, int32_t nxn) {
  // A column outside the grid passes unchanged, so that the caller's grid check refuses it.
  if (node.X < 1 || node.X > nxn) return node;
  const int32_t row = PlacementColumnValue(interfaceRows, node.X);
  if (interfaces && row > 0) node.Z = row + 1;
  // This runs after the interface rule because an interface row can lie above the surface: row 5
  // gives Z 6, and surface 7 then moves it down to Z 8.
  const int32_t surface = PlacementColumnValue(topography, node.X);
  if (node.Z < surface + 1) node.Z = surface + 1;
  return node;
}

std::string TooManyReceiversText(const char* advice) {
  return "max. number of " + std::to_string(MaxRunNodes) + " receivers reached - please decrease " + advice;
}

bool PlacePickReceivers(const TRayTracingRecord& record, int32_t nxn, int32_t nzn, const PickReceivers& receivers,
                        std::vector<GridNode>& nodes) {
  // One entry a pick plus the source: picks 11 to 20 give 11. The 64-bit difference cannot
  // overflow, and an empty range gives 1.
  const int64_t n = static_cast<int64_t>(receivers.LastPick) - receivers.FirstPick + 2;
  if (n > MaxRunNodes) {
    platform::ShowError(TooManyReceiversText("number of picks per shot"));
    return false;
  }
  const int32_t available =
      receivers.Picks ? static_cast<int32_t>(receivers.Picks->LineGraphValues.size()) : 0;
  nodes.resize(static_cast<std::size_t>(std::max<int64_t>(n, 1)));
  for (int32_t k = 1; k < n; ++k) {
    const int32_t pick = receivers.FirstPick + k - 1;
    GridNode node{0, 0};
    // A pick number outside the list leaves node (0, 0), which the grid check below refuses.
    if (pick >= 1 && pick <= available) {
      const picks::LineGraphValueRecord& entry = receivers.Picks->LineGraphValues[static_cast<std::size_t>(pick - 1)];
      node = NodeOfPosition(record, entry.ReceiverX, receivers.PickDepthField == 1 ? entry.ReceiverZ : entry.ReceiverY);
    }
    if (!InsideRayGrid(node, nxn, nzn)) {
      platform::ShowError("xz-location of a data traveltime(s) outside model range");
      return false;
    }
    nodes[static_cast<std::size_t>(k)] = node;
  }
  return true;
}

bool PlaceLineReceivers(const TRayTracingRecord& record, int32_t nxn, int32_t nzn, const PlacementColumns& columns,
                        std::vector<GridNode>& nodes) {
  const ReceiverLine line = UsedReceiverLine(record);
  const double h = record.DeltaX;
  const double dx = line.XEnd - line.XStart;
  const double dz = line.ZEnd - line.ZStart;
  // The used line never has a falling x, so dx needs no absolute value here.
  const bool alongX = dx >= std::fabs(dz);
  const double steps = (alongX ? dx : std::fabs(dz)) / h;
  // Written as a negation so that NaN is refused too, before the rounding to an integer.
  if (!(steps <= MaxRunNodes)) {
    platform::ShowError(TooManyReceiversText("increment or receiver line"));
    return false;
  }
  // Steps + 1 receivers and the source: length 100 with h 5 gives 20 steps, 21 receivers and n =
  // 22. Rounding can put the last receiver up to half a step before or past the line's end.
  const int32_t n = shell::RoundHalfEven(steps) + 2;
  if (n > MaxRunNodes) {
    platform::ShowError(TooManyReceiversText("increment or receiver line"));
    return false;
  }
  double xStep = h;
  // With dx 0 this branch counts only for a line of one point, which gets a single receiver.
  double zStep = dx == 0 ? 0 : h * dz / dx;
  if (!alongX) {
    // The longer axis moves by exactly h and the other in proportion: dx 30, dz -60 and h 10 give
    // steps of 5 in x and -10 in z.
    zStep = std::copysign(h, dz);
    xStep = h * dx / std::fabs(dz);
  }
  nodes.resize(static_cast<std::size_t>(n));
  for (int32_t k = 1; k < n; ++k) {
    GridNode node = NodeOfPosition(record, line.XStart + (k - 1) * xStep, line.ZStart + (k - 1) * zStep);
    node = OnInterfaceBelowTopography(node, record.Interfaces, columns.ReceiverInterfaceRows, columns.TopographyIndex,
                                      nxn);
    if (!InsideRayGrid(node, nxn, nzn)) {
      platform::ShowError("receiver outside model - please check");
      return false;
    }
    nodes[static_cast<std::size_t>(k)] = node;
  }
  return true;
}

}  // namespace

GridNode NodeOfPosition(const TRayTracingRecord& record, double x, double z) {
  return {PlacementNodeIndex(x - record.XMin, record.DeltaX), PlacementNodeIndex(z - record.ZMin, record.DeltaX)};
}

ReceiverLine UsedReceiverLine(const TRayTracingRecord& record) {
  ReceiverLine line{record.RecXStart, record.RecZStart, record.RecXEnd, record.RecZEnd};
  if (line.XStart > line.XEnd || (line.XStart == line.XEnd && line.ZStart > line.ZEnd)) {
    std::swap(line.XStart, line.XEnd);
    std::swap(line.ZStart, line.ZEnd);
  }
  return line;
}

bool PlaceSourceAndReceivers(const TRayTracingRecord& record, int32_t nxn, int32_t nzn, const PlacementColumns& columns,
                             bool withSource, bool reflectionMode, const PickReceivers* pickReceivers,
                             std::vector<GridNode>& nodes) {
  // Entry 0 must exist before the source is written; the later resizes keep it.
  if (nodes.empty()) nodes.resize(1);
  if (withSource) {
    const GridNode source =
        OnInterfaceBelowTopography(NodeOfPosition(record, record.SourceX, record.SourceZ), record.Interfaces,
                                   columns.SourceInterfaceRows, columns.TopographyIndex, nxn);
    if (!InsideRayGrid(source, nxn, nzn)) {
      platform::ShowError("source outside model - please check");
      return false;
    }
    nodes[0] = source;
  }
  if (reflectionMode) return true;
  if (pickReceivers) return PlacePickReceivers(record, nxn, nzn, *pickReceivers, nodes);
  return PlaceLineReceivers(record, nxn, nzn, columns, nodes);
}

}  // namespace modelling
