#pragma once
// The inputs of the 3D tomography: the start and class rasters (y slice by y slice) and the
// travel-time data lines, one ray a line: time, data class, source x y z, receiver x y z. The
// files are those of the 2D tomography (TomographyInputs.h).
#include <string>

#include "modelling/Tomography3DRun.h"
#include "modelling/TomographyInputs.h"

namespace modelling {

// StartSlowness, Slowness and ChangeLimit of every node from the two rasters. A start value that
// is 0 or no number is shown as "wrong velocity value found in rasterfile - please check model"
// and gives false.
bool ReadTomography3DRasters(Tomography3DRun& run, const TomographyInputFiles& files);

// One data line as a ray: its variance from the data class (a class outside the list: class 1),
// x reduced by TomographyDataXOffset, source and receiver in grid coordinates. False for a bad
// line, with `errorText` "blank line found" (an empty line or eight zeros), "traveltime <= 0"
// (a time below 0), "source outside model", "receiver outside model", or empty when the line
// does not hold eight numbers.
bool ParseTomography3DLine(const Tomography3DRun& run, const std::string& line, Tomography3DRay& ray,
                           std::string& errorText);

}  // namespace modelling
