#pragma once
// A tomography result cut to the part of the model that its rays cover.
#include <cstdint>
#include <span>
#include <string>

#include "modelling/TomographyRecord.h"

namespace modelling {

// Sets to 0 every sample of `dataFile` outside the ray-covered area of `coverageFile` (both
// profiles of the geometry the header globals describe). A sample is covered when its coverage
// sample is not 0; further the sample below the top index of a trace whose x (XMin of
// `tomography` + (t - 1) * TraceIncrement) lies in DataXMin..DataXMax of `tomography`, the first
// sample of a trace with top index 0 lying between covered first samples, and, in one pass over
// the inner traces and samples, every hole with covered samples above and below it in its trace
// and left and right of it at its depth (a hole filled earlier counts). In a seismic result a
// kept value of 1 (within 1e-5) above the last sample of a trace with a top index takes the
// value below it. `topIndex` holds one entry per trace from index 1 (entries beyond it count as
// 0). The data file is replaced only when the masked copy is complete; a profile that cannot be
// opened is reported and changes nothing. Called by the tomography panel's "restrict to covered
// area" after a 2D run.
bool RestrictToRayCoveredArea(const std::string& coverageFile, const std::string& dataFile,
                              std::span<const int32_t> topIndex, const TTomographyRecord& tomography);

}  // namespace modelling
