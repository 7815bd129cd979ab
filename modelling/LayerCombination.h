#pragma once
// "combine layers" of the modelling window: the points of several layer boundaries merged into
// one layer record, then the gaps in the layer numbering closed.
#include <cstdint>
#include <vector>

#include "modelling/ModelRecord.h"

namespace modelling {

// The first of `numbers` names the target layer; the points of every further listed layer in
// 1..500 are appended behind the target's, in list order, and that layer is cleared. Before,
// every listed layer is thinned with ReduceLayerPoints by the smallest factor n from
// total div 250 + 1 on that leaves the target at most 250 points (total: the points of the
// listed layers). Numbers outside 1..500 among the further ones are passed over. Afterwards the
// gaps are closed (CloseLayerGaps), also with no numbers at all. A first number outside 1..500,
// or the target listed again, is refused with a message and changes nothing: false.
bool CombineModelLayers(TModelRecord& model, const std::vector<int32_t>& numbers);

}  // namespace modelling
