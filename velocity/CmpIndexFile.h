#pragma once
// The CMP index file of a data file (its name less the last three characters + "IN1"): the
// shot, receiver, CMP and offset numbers of every trace.
#include <string>

namespace velocity {

// With `redefine` the numbers are built anew from the trace headers and saved. The numbering
// comes with the CMP sorting; until then the call leaves the geometry as it is.
void LoadOrDefineCMPIndexFile(const std::string& dataFileName, bool redefine);

}  // namespace velocity
