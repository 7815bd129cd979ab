#pragma once
// A copy of a profile under a new name: its trace file copied sample for sample and the header
// globals written as its header.
#include <string>

namespace analysis {

// Copies the NumberOfTraces traces of `source` (described by the header globals) to `dataTarget`
// and writes the header globals to `headerTarget`. Both files are written under scratch names
// in the folder of `dataTarget` and renamed into place only when both are complete, so that a
// failure leaves whatever stood under the two names as it was. False, with a message, when the
// copy was not made.
bool CopyProfilePair(const std::string& source, const std::string& dataTarget, const std::string& headerTarget);

}  // namespace analysis
