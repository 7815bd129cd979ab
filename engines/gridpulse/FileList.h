#pragma once
// The file list FDEM.DAT in the working directory: twelve paths, one a line (the parameter
// file, five rasters, six outputs); further lines are not read. "\" and "/" both separate
// folders.
#include <cstddef>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

inline constexpr std::size_t PathLength = 256;
inline constexpr const char* FileListName = "FDEM.DAT";

// Reads FDEM.DAT into FDRPath, RasterPathP .. RasterPathI and OutputPath[1..6]. A missing
// file, fewer than twelve lines or a path longer than 256 characters ends the run.
void ReadFileList(FDRunState& state);

}  // namespace gridpulse
