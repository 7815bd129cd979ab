#pragma once
// The reflector of one layer boundary on the ray grid, as the ray panel's reflection runs hand
// it to the finite-difference ray tracer: the top node of the layer in every raster column.
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/RayTracingRecord.h"
#include "modelling/TravelTimeGrid.h"

namespace modelling {

inline constexpr std::size_t MaxReflectorNodes = 50000;

// Entry 0 left for the source, then per column c (1-based) of <MODEL>/<rasterName>.FDI (NX + 1
// columns of NZ + 1 indices) the first row r (1-based, from the top) whose layer index is
// `layer`, as the node (c, r); a column without that layer adds nothing. Reading stops where
// the file ends; at most MaxReflectorNodes nodes.
std::vector<GridNode> BuildReflectorNodes(const TRayTracingRecord& record, int32_t layer, const std::string& rasterName);

}  // namespace modelling
