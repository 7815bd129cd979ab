/*
 * Walks the velocity raster and the layer-index raster in step, one column at a time, and records
 * per column the nodes for topography, source and receivers. The depth type texts are first turned
 * into rules, which are then applied to each node from the top row down. A node left at 0 means
 * that the entered depth applies.
 */
#include "modelling/InterfaceNodes.h"

#include <algorithm>
#include <cstddef>

#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileText.h"
#include "modelling/SlownessGrid.h"

namespace modelling {
namespace {

// How one node list takes its nodes from the depth type of the ray panel.
struct InterfaceDepthRule {
  bool Topography = false;  // "topog."
  int32_t Layer = 0;        // "<n>.layer": the layer index n, else 0
};

InterfaceDepthRule DepthRuleOf(const std::string& depthType) {
  InterfaceDepthRule rule;
  rule.Topography = depthType == "topog.";
  // "3.layer" gives 3, while "1.layer" or "6.layer" matches no rule and leaves the layer at 0.
  if (depthType.size() == 7 && depthType.compare(1, 6, ".layer") == 0 && depthType[0] >= '2' && depthType[0] <= '5') {
    rule.Layer = depthType[0] - '0';
  }
  return rule;
}

void MarkInterfaceNode(const InterfaceDepthRule& rule, float parameter, int32_t layerIndex, int32_t k, bool& layerFound,
                       int32_t& node) {
  // The node is overwritten at every air value, so the deepest one decides: parameters 0, 0, 4, 5
  // end with k = 1 and node 2. The layer rule below works the other way and keeps its first match.
  if (rule.Topography && parameter <= 0) node = k + 1;
  if (rule.Layer > 0 && !layerFound && layerIndex == rule.Layer) {
    node = k;
    layerFound = true;
  }
}

}  // namespace

void ReadInterfaceNodes(InterfaceNodes& nodes, const TRayTracingRecord& record, const std::string& sourceZType,
                        const std::string& receiverZType, bool skipFiles) {
  for (std::vector<int32_t>* table : {&nodes.TopographyNodes, &nodes.SourceNodes, &nodes.ReceiverNodes}) {
    // Clearing comes before the early returns, so a run without usable rasters finds zeros and not
    // the nodes of an earlier run.
    table->assign(MaxInterfaceColumns + 1, 0);
  }
  if (skipFiles || !record.Interfaces) return;
  std::string indexPath;
  const std::string parameterPath = VelocityRasterPath(record.ModelName, record.ModelType);
  if (parameterPath.empty() || !ModelFolderFile(record.ModelName, ".FDI", indexPath)) return;
  RasterColumnReader parameters;
  RasterColumnReader indices;
  if (!parameters.Open(parameterPath, RasterValueWidth) ||
      !indices.Open(ExistingCompanionFile(indexPath), RasterValueWidth)) {
    return;
  }
  const InterfaceDepthRule sourceRule = DepthRuleOf(sourceZType);
  const InterfaceDepthRule receiverRule = DepthRuleOf(receiverZType);
  const int32_t columns = std::min(record.NX + 1, MaxInterfaceColumns);
  std::vector<float> p(static_cast<std::size_t>(std::max(record.NZ + 1, 0)));
  std::vector<float> n(p.size());
  for (int32_t c = 1; c <= columns; ++c) {
    // Both readers advance together so that parameter and layer index belong to the same column.
    // If either fails, finished columns keep their nodes and the remaining ones stay 0.
    if (!parameters.ReadColumn(p) || !indices.ReadColumn(n)) return;
    // The flags start anew in each column, since every column has its own first node of the layer.
    bool sourceLayerFound = false;
    bool receiverLayerFound = false;
    const auto column = static_cast<std::size_t>(c);
    for (int32_t k = 0; k < static_cast<int32_t>(p.size()); ++k) {
      const float parameter = p[static_cast<std::size_t>(k)];
      const auto layerIndex = static_cast<int32_t>(n[static_cast<std::size_t>(k)]);
      if (parameter <= 0) nodes.TopographyNodes[column] = k + 1;
      MarkInterfaceNode(sourceRule, parameter, layerIndex, k, sourceLayerFound, nodes.SourceNodes[column]);
      MarkInterfaceNode(receiverRule, parameter, layerIndex, k, receiverLayerFound, nodes.ReceiverNodes[column]);
    }
  }
}

}  // namespace modelling
