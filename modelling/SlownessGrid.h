#pragma once
// The slowness table of a ray-tracing run, filled from the model's velocity raster, from the
// project's velocity data file (the prestack migration) or from a caller's table (the 2D
// tomography), with the unit rules of the model type: seismic velocities in m/s give times in
// ms, electromagnetic values are relative permittivities (velocities for the radar-velocity type
// when below 1) and give times in ns. Every loader ends with the guard nodes copied from their
// neighbours.
#include <cstdint>
#include <string>

#include "modelling/TravelTimeGrid.h"

namespace modelling {

// The slowness left where a value is 0 or less (air, an empty raster cell).
inline constexpr float NoVelocitySlowness = 100000.0F;

// The slowness of raster or velocity-file value `value` for model type `modelType`;
// lightVelocity is the velocity of light per ns in the model's distance unit.
float SlownessOfModelValue(double value, int32_t modelType, double lightVelocity);

// <MODEL folder>/<modelName>.FDP, or .FDS for model type 12 (SH); empty for a refused name.
std::string VelocityRasterPath(const std::string& modelName, int32_t modelType);

// Reads nodes 1 .. NXn x 1 .. NZn of the raster text file `path` (one column after the other,
// ten values a line, RasterValueWidth characters a value). A file that is missing, ends early or
// holds a field that is no number is refused with a message naming the file and the line; the
// table is then incomplete and must not be used.
bool LoadSlownessRaster(TravelTimeGrid& grid, const std::string& path, int32_t modelType);

// Reads the velocity data file `dataFile` trace by trace (trace x is column x, sample z node z),
// its header through HeaderFileName4. A header that cannot be read, a file that does not open,
// a trace missing or shorter than NZn is refused with a message naming the file (and trace).
bool LoadSlownessFromVelocityFile(TravelTimeGrid& grid, const std::string& dataFile, int32_t modelType);

// S := the values of `table` (same shape as the grid's tables) at nodes 1 .. NXn x 1 .. NZn,
// unconverted, then the guards.
void CopySlownessFromTable(TravelTimeGrid& grid, const GridTable& table);

}  // namespace modelling
