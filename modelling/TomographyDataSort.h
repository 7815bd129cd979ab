#pragma once
// The sort of the tomography's travel-time data file into shots, which the curved-ray passes of
// the 2D tomography need (called by the run when it traces curved rays).
#include <cstdint>
#include <string>

#include "modelling/TomographyInputs.h"
#include "modelling/TomographyRun.h"

namespace modelling {

inline constexpr int32_t MaxTomographyShots = 50000;

// Sorts the first `lineCount` lines of `dataFile` by source x, then source second coordinate
// (y with `secondCoordinate` 0, z with 1), then receiver x, all as grid node numbers, and
// rewrites the file with the line texts unchanged; the new file replaces the old one only when
// it is complete. The sorted lines become files.DataLines; run.ShotStart[s] (1-based) is the
// first line of shot s and run.ShotCount the number of shots. False after "error during reading
// tomography datafile - please check" or "error during sorting tomography datafile - file must
// not be read only - please check"; a file of fewer lines gives "error during reading
// tomography data", stays unsorted and holds no shot.
bool SortTravelTimeFile(TomographyRun& run, TomographyInputFiles& files, const std::string& dataFile,
                        int32_t lineCount, int32_t secondCoordinate);

}  // namespace modelling
