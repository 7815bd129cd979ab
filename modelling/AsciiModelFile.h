#pragma once
// The layer model as a plain text file (*.MOD): one line per layer point, layers 1..500 in
// order and the points of a layer in order, each line the layer number and X, Z, Par[1..3],
// Grad[1..3] of the point. It is the exchange form with other programs and with the layer-show
// exports of the data windows, which load it to fill it into a velocity profile.
#include <cstdint>
#include <string>

#include "modelling/ModelRecord.h"

namespace modelling {

// The lines of every layer point of `model`: the layer number, two blanks, then the values in
// general format with up to 7 significant digits and "." separated by one blank; CR LF ends.
std::string AsciiModelText(const TModelRecord& model);

// What a read took from the file.
struct AsciiModelReadResult {
  bool Opened = false;
  int32_t PointsRead = 0;
  // Layers that had more point lines than a layer holds (their first 250 were kept).
  int32_t TruncatedLayers = 0;
};

// Replaces the layers of `model` by the points of the text file `fileName`: cleared first (with
// the undo copy), then one point per line whose first value is a layer number 1..500 (other
// lines are skipped); values may be split by blanks, tabs, commas or semicolons and missing or
// bad ones are 0. The points of a layer stand on consecutive lines: each new group of a layer
// starts its points at 1 again. Of an electromagnetic model (type below 5) a first parameter
// <= 0.3 is a velocity in m/ns and becomes the permittivity. Points are sorted by x and double x
// removed. The model bounds become the points' extent (depth widened by a tenth downward) when
// the model has no x range yet, else are widened to include it. A file that cannot be read
// shows "error during assigning ASCII-model file " + name (the model stays cleared); a layer
// with more than 250 point lines keeps its first 250 and the read warns once.
AsciiModelReadResult ReadAsciiModelFile(const std::string& fileName, TModelRecord& model);

}  // namespace modelling
