#pragma once
// The results of a constant-offset or CMP series of the modelling window's finite-difference run,
// <project>/ROHDATA/<name>0001<component>.DAT .. <name><Count><component>.DAT, interleaved into
// one profile per component, <name><component>.DAT, by the processing step "combine files
// f.CMP", with the geometry of the series in its header.
#include <string>
#include <vector>

#include "modelling/FDRunPlan.h"

namespace modelling {

// Combines, for each of `components` in order, the series' results into the profile of the
// component and deletes the single results (errors ignored). A component whose combination
// fails is reported by the step and keeps its single results; the user's current processing
// step is kept. False when one failed.
bool CombineFDSeriesResults(const std::string& name, const FDSeries& series,
                            const std::vector<std::string>& components);

}  // namespace modelling
