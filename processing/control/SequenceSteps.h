#pragma once
// Which steps a processing flow may hold, and the per-entry files of the sequence list.
#include <string_view>

namespace processing {

// True for the steps a flow cannot replay (exact, case-sensitive names): the multi-file steps
// always, the second-profile steps and "suppress multiples" only when `strict` (the sequence
// window's checks; the batch starts of the step windows pass false).
bool CheckStepExcludedFromSequence(std::string_view stepName, bool strict);

// Empties the 40 entries of Sequence.SequenceEditCurveFiles.
void ClearSequenceEditCurveFiles();

}  // namespace processing
