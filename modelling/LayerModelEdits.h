#pragma once
// Edits of the layer model as a whole: tying layer 1 to the model top, removing what lies
// outside the model bounds, and ordering the layers by their mean depth. They refresh the model
// table window through ModellingHandOver.
#include <cstdint>

#include "modelling/ModelRecord.h"

namespace modelling {

// Unless the "topography" box is checked: sorts the layers' points ascending, gives an empty
// layer 1 two points, sets every depth of layer 1 to `top`, its first X to xMin and its last X
// to xMax; with openTable then opens the model table window and refreshes its point grid.
void SetFirstLayerToModelTop(TModelRecord& model, float xMin, float xMax, float top, bool openTable);

// Moves points lying less than 0.001 outside a bound onto it, deletes the points still outside
// (changed := true when one was deleted, and the table is refreshed), and closes the gaps of
// empty layers: the layers with points keep their order and are numbered from 1, the rest are
// cleared.
void RemovePointsOutsideModel(TModelRecord& model, bool& changed, float xMin, float xMax, float zMin, float zMax);

// The layers that have points keep their order and take the numbers 1, 2, ... without gaps; the
// records behind them are cleared.
void CloseLayerGaps(TModelRecord& model);

// Orders the layers with points by the mean depth of their points (from layer 1 when the model's
// Topography is set, else from layer 2); empty layers stay where they are. Run by the modelling
// window's "sort->depths" button.
void SortLayersByMeanDepth(TModelRecord& model);

}  // namespace modelling
