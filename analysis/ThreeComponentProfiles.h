#pragma once
// The polarisation profiles of a three-component profile: per ensemble one trace of the
// polarisation angle (degrees) and one of the linearity (percent), written as two new profiles
// beside the raw data.
#include <cstdint>
#include <string>

#include "signal/ThreeCompAnalysisSettings.h"

namespace analysis {

// The names of the two profiles of `dataFile` in `folder`: its upper-case name without folder
// and extension followed by "_ang.dat" and "_lin.dat".
struct ThreeComponentProfileNames {
  std::string Angles;
  std::string Linearities;
};
ThreeComponentProfileNames ThreeComponentProfileNamesFor(const std::string& dataFile, const std::string& folder);

// Whether trace `trace` (1-based) carries its ensemble's profile trace in `plane`: the x trace
// (the first of the ensemble) for "xy" and "xz", the y trace for "yz"; none for "xyz".
bool CarriesProfileTrace(int32_t trace, int32_t plane);

// Writes the angle and linearity profiles of the current profile `dataFile` (the header globals
// are its header) into `folder`, in its data format: for every ensemble the trace of
// CarriesProfileTrace with its trace header, the analysis over `windowLength` time units (see
// processing::Calc3CompAngleAndLinearity), each with a header of a third of the traces, three
// times the trace increment and point mode. The four files are written under scratch names and
// put in place together at the end, so that a failure leaves older profiles of those names as
// they were. Failures are reported: "error <n> during opening inputdatafile <name>", "error
// during opening outputdatafile <name>", the messages of WriteTrace, or "error during writing
// outputdatafile <name>"; false then. The header globals keep the output's values afterwards.
bool SaveThreeComponentProfiles(const std::string& dataFile, const std::string& folder, float& windowLength,
                                bool useOutsidePlane, const processing::ThreeCompAnalysisSettings& settings);

}  // namespace analysis
