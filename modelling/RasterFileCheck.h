#pragma once
// The check of a model's raster files before a finite-difference, tomography or ray run: each
// raster the run reads must exist and have exactly the size its raster parameters demand.
#include <cstdint>
#include <string>

#include "modelling/FDParameters.h"

namespace modelling {

// The size in bytes of one raster text file of (nx + 1) columns of nz + 1 values of
// `valueWidth` characters, ten a line, lines ending CR LF, for one y slice.
int64_t RasterFileSize(int32_t nx, int32_t nz, int32_t valueWidth);

// Checks the rasters <project>/MODEL/<modelName> + ".FDP", ".FDS", ".FDD", ".FDQ", ".FDI" that
// a run of `fd` reads (the .FDI of a network ray tomography is that of the final model), the
// first by the length of its first line setting RasterValueWidth (12 when it is a multiple of
// 12, else 8). The sizes are those of NX and NZ of `fd` times the y slices of a 3D ray run
// (RayParameters.NY + 1) or a 3D FD run (fd.NY + 1); an SH model (type 12) needs its .FDP but
// not of a size. The first missing or mis-sized file is reported and ends the check. False
// then. Called by the finite-difference, tomography and ray starts.
bool CheckFDRasterFiles(const std::string& modelName, const TFDParameterRecord& fd);

}  // namespace modelling
