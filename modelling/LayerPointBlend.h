#pragma once
// The physical parameters a new boundary point takes from the old points of its layer.
#include <cstdint>

#include "modelling/ModelRecord.h"

namespace modelling {

// Par and Grad of `point` from the old points of `layer` in `before` nearest on the left and
// on the right of its X: those of the one point when only one exists, else each value weighted
// by distance, (dR / (dL + dR)) left + (dL / (dL + dR)) right. Unchanged when the layer has no
// point.
void BlendNeighbourParameters(const TModelRecord& before, int32_t layer, TLayerPoint& point);

}  // namespace modelling
