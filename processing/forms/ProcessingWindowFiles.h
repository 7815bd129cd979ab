#pragma once
// The file work that the filter and the trace-processing window share: the reference trace saved
// as a one-trace profile, and the batch start that runs the current step over chosen profiles.
#include <functional>

#include "signal/TraceFilters.h"

namespace processing {

// Asks for the name in the project's PROCDATA folder ("reference trace(*.00t)|*.00t"; a name
// without an extension gets ".DAT"), then writes the trace that `currentTrace` gives (after
// refreshing the previews) with the current trace header, and its header beside it by the
// file-pair rule. The loaded profile keeps its own trace count; a failed write leaves neither
// the trace file nor a header under the chosen name.
void SaveReferenceTraceProfile(const std::function<const FilterArray&()>& currentTrace);

// "batch start": refuses the steps a flow cannot replay ("processing step " + name + " not
// availabe for batch processing"), asks "insert profile" and "mix profile" for the characters of
// their second profile, then makes each chosen profile of PROCDATA the primary one and calls
// `start`; the profile loaded before is read again at the end and shown in the 2D window.
void RunStepOverChosenProfiles(const std::function<void()>& start);

}  // namespace processing
