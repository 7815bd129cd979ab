#pragma once
// The layer model as a comma-separated table ("csv tabella") sampled at equally spaced x
// positions: for every layer boundary its depth (and, with the altitude axis, its altitude) and
// the first parameter of the layer below it, in fixed-point fields of PickPlaces characters with
// PickDecimalPlaces decimals and a point as decimal separator, lines ending CR LF.
#include <cstdint>
#include <string>

#include "modelling/ModelRecord.h"

namespace modelling {

// Writes the table of layers 1..`layers` as `path` (atomically, row by row) at x = XMin + (k - 1)
// * increment, k = 1..trunc((XMax - XMin) / increment) + 1 (increment > 0). Header "position
// ,depth surface[,altitude surface],velocity layer 1" and for i = 2..layers ",depth layer
// i-1[,altitude layer i-1],velocity layer i". A position on a point takes its values, one between
// two points their blend by distance, one beyond a boundary's points 0. With the model's
// altitude flag a depth is written below the first boundary at the position (a boundary that
// does not reach it: 0) and is followed by AltitudeReference - depth (0 where the boundary does
// not reach). False, with the file as it was, when it cannot be created or written.
bool WriteModelCsvTable(const TModelRecord& model, float increment, int32_t layers, const std::string& path);

}  // namespace modelling
