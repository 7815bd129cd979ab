/*
 * Scans the layer-index raster column by column and collects the topmost node of the wanted layer
 * in each. If the file cannot be found or opened, the result still holds its reserved entry 0, so
 * a size of 1 means no reflector.
 */
#include "modelling/ReflectorNodes.h"

#include <algorithm>
#include <cstddef>

#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileText.h"

namespace modelling {

std::vector<GridNode> BuildReflectorNodes(const TRayTracingRecord& record, int32_t layer, const std::string& rasterName) {
  std::vector<GridNode> nodes(1);
  std::string indexPath;
  if (!ModelFolderFile(rasterName, ".FDI", indexPath)) return nodes;
  RasterColumnReader indices;
  if (!indices.Open(ExistingCompanionFile(indexPath), RasterValueWidth)) return nodes;
  std::vector<float> column(static_cast<std::size_t>(std::max(record.NZ + 1, 0)));
  for (int32_t c = 1; c <= record.NX + 1; ++c) {
    if (!indices.ReadColumn(column)) break;
    const auto top = std::find_if(column.begin(), column.end(),
                                  [layer](float index) { return static_cast<int32_t>(index) == layer; });
    if (top == column.end()) continue;
    // The size includes entry 0, so this stops once MaxReflectorNodes real nodes are stored.
    if (nodes.size() > MaxReflectorNodes) break;
    nodes.push_back({c, static_cast<int32_t>(top - column.begin()) + 1});
  }
  return nodes;
}

}  // namespace modelling
