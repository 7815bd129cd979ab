#pragma once
// The profile output of the rasteriser: a trace per raster column (of every y slice) whose
// samples are the nodes' values of the parameter chosen in the model table window
// (MarkedParameterColumn), in data format 3, with its header.
#include <string>

#include "modelling/FDParameters.h"
#include "modelling/RasterColumn.h"
#include "modelling/RasterizationSession.h"

namespace modelling {

// First call: the header globals for the profile of `fd` (traces (NX + 1)(NY + 1), samples
// NZ + 1 at DeltaZ from ZMin, point mode, the value unit of the parameter), the header names
// (`name` with its last three characters replaced by "PAR") and the data file begun. False after
// "error during opening file " + name.
bool BeginRasterDataFile(RasterizationSession& s, const std::string& name, const TFDParameterRecord& fd);

// The trace of one column; seismic air values (within 0.001 of 1 for parameters 1 and 2) become
// 0. Tracks the smallest non-zero and the largest sample.
void WriteRasterDataTrace(RasterizationSession& s, const RasterColumn& column, int32_t nodes);

// Last call: the data file put in place and the header written with the traces written, zero
// level and plot scale 4096 / (max - min) over the samples. Sets `error` on a failure.
void FinishRasterDataFile(RasterizationSession& s, bool& error);

}  // namespace modelling
