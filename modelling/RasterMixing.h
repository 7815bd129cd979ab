#pragma once
// Two profiles of one geometry merged sample by sample, steered by a layer-number raster.
#include <string>

namespace modelling {

// Writes the profile named by DataFileNames[7] with the header of `fileA` (its header names
// becoming that profile's): down every trace, the samples whose layer number in `layerRaster`
// (one column of NumberOfSamples values per trace, the nearest integer counting) equals that
// of the last sample come from `fileB`, all others from `fileA`; the trace headers are those of
// `fileB`. A profile or raster that cannot be opened or ends early is reported and the output
// is left as it was; nothing happens without an output name. Called by the modelling window's
// "mix rasterfile with with lower layer boundary".
bool MixRasterFileWithLayerBoundaries(const std::string& fileA, const std::string& fileB,
                                      const std::string& layerRaster);

}  // namespace modelling
