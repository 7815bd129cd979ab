#pragma once
// The per-column nodes on which a ray-tracing run of the modelling window places its source and
// receivers: the first node below the air of every raster column, and the node of the layer
// interface (or of the topography) that the ray panel's depth types "topog.", "2.layer" ..
// "5.layer" choose. Read from the model's velocity and layer-index rasters; shared by the ray,
// network and wavefront runs of the ray panel.
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/RayTracingRecord.h"
#include "modelling/SourceReceiverPlacement.h"

namespace modelling {

inline constexpr int32_t MaxInterfaceColumns = 32000;

// Entries 1 .. MaxInterfaceColumns, one per raster column; node k stands for the depth
// ZMin + k * DeltaX (k = 0 the top row); 0 means the entered depth is used.
struct InterfaceNodes {
  std::vector<int32_t> TopographyNodes = std::vector<int32_t>(MaxInterfaceColumns + 1, 0);
  std::vector<int32_t> SourceNodes = std::vector<int32_t>(MaxInterfaceColumns + 1, 0);
  std::vector<int32_t> ReceiverNodes = std::vector<int32_t>(MaxInterfaceColumns + 1, 0);

  // The tables as a run's placement reads them.
  PlacementColumns Columns() const { return {TopographyNodes, SourceNodes, ReceiverNodes}; }
};

// Clears every entry; then, unless skipFiles is set or the record's Interfaces is off, reads
// <MODEL>/<ModelName>.FDP (.FDS for model type 12) and .FDI column by column (NX + 1 columns of
// NZ + 1 nodes) and marks per column: a parameter <= 0 (air) makes TopographyNodes k + 1, and
// with depth type "topog." also the source's (receivers') node; with "<n>.layer" the first node
// of layer index n becomes the source's (receivers') node k. Reading stops quietly where either
// file ends or cannot be opened.
void ReadInterfaceNodes(InterfaceNodes& nodes, const TRayTracingRecord& record, const std::string& sourceZType,
                        const std::string& receiverZType, bool skipFiles);

}  // namespace modelling
