#pragma once
// The trace order of a profile reversed in place, for the tools that want a line to run towards
// larger coordinates.
#include <string>

namespace headers {

// Reverses the traces of `dataFile` (the current profile, its header in HeaderFileName4) with the
// reorder step "XFlipProfile", which appends its history entry. False, with the step's message
// shown, when the step refused or failed.
bool FlipProfileInPlace(const std::string& dataFile);

}  // namespace headers
