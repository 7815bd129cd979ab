#pragma once
// The header of a raster profile: a profile in data format 3 with one trace per raster column
// (of every y slice) whose samples are the nodes' values down the column. The rasteriser's
// data-file output and the conversion of a raster file into a profile describe their profiles
// through these routines.
#include <cstdint>
#include <string>

#include "modelling/FDParameters.h"

namespace modelling {

// The value unit of a raster profile of parameter column `column` (0..2, the table window's
// MarkedParameterColumn): "epsilon", "mue", "sigma (S/m)" for the electromagnetic model types
// (below 5), else "vp (<unit>/s)", "vs (<unit>/s)" and "density (g/cm³)".
std::string RasterValueDimension(int32_t modelType, int32_t column);

// The header globals of a raster profile of `fd`: `traces` traces of NZ + 1 samples at
// `sampleIncrement` from ZMin, traces at DeltaX from XMin, y range YMin..YMax, data format 3,
// direction "X", distance and depth axis texts in DistanceDimension, point mode, input scaling 1,
// and `valueDimension`; the header names become `dataName` with its last three characters
// replaced by "PAR".
void SetRasterProfileHeader(const TFDParameterRecord& fd, int32_t traces, float sampleIncrement,
                            const std::string& valueDimension, const std::string& dataName);

// The smallest non-zero and the largest sample of a raster profile.
struct RasterSampleRange {
  bool Seen = false;
  float Min = 0, Max = 0;
  void Add(float v);
};

// Zero level and plot scale of the header globals from the samples' range: the middle of the
// range and 4096 / (max - min), or 0 and 1 for a range without extent.
void SetRasterPlotScale(const RasterSampleRange& range);

}  // namespace modelling
