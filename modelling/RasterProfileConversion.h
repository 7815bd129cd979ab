#pragma once
// Conversions between the model rasters and profiles: a raster file shown as a profile (one
// trace per raster column), and a velocity profile turned into the ray tracer's raster.
#include <cstdint>
#include <string>

namespace modelling {

// Writes the raster `rasterFile` (full path with extension; its parameters from the .FDR of the
// same name) as the profile `dataFile` in data format 3 with its header: NX + 1 traces, times
// (NY + 1) with `threeD` (the ensemble number counting the y slices from 1), of NZ + 1 samples,
// traces and samples at DeltaX from XMin and ZMin. In a seismic model (ModelData's type 10 and
// above) a value within 0.001 of 1, the air, becomes 0. `mode` 1 names the values by the model
// type of FDParameters and MarkedParameterColumn, any other mode "values". The zero level and
// plot scale follow the smallest non-zero and the largest sample. On success DataFileNames[7]
// names the profile. A parameter file or raster that cannot be opened ("error during opening
// inputfile " + name), a raster that ends early or holds no number ("error during reading
// rasterfile " + name) or counts beyond the profile limits are reported and leave the profile
// as it was. Called by the modelling window's "DoRaster" and "show additional rasterfile".
bool ConvertRasterFileToProfile(const std::string& rasterFile, const std::string& dataFile, int32_t mode,
                                bool threeD);

// Writes the velocity profile `velocityFile` (a profile pair whose traces are x positions and
// whose samples are velocities down the depths) as the ray tracer's raster <MODEL>/dummy.fdp
// (F12.4, ten values a line, one column per trace), its layer raster dummy.fdi of layer 1
// everywhere and dummy.FDR with the profile's bounds, DeltaX the trace increment, SourceType -1
// and ModelType 0; `rasterName` becomes the path of dummy.fdp. A profile whose sample increment
// differs from its trace increment is first resampled to square cells of the trace increment
// (sample at or before each depth), so that the depths keep their scale. False, with the
// message of the failed read or write, when nothing was converted. Called by the ray-tracing
// run on a velocity profile (not built yet); the tests reach it directly.
bool ConvertVelocityFileToRaster(const std::string& velocityFile, std::string& rasterName);

}  // namespace modelling
