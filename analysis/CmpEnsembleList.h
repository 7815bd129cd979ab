#pragma once
// The ensemble list of the 2D window's CMP panel: one check item per ensemble number of the
// sorting chosen, and its file in the project folder, one byte per item in list order (1 for a
// checked item, 0 for an unchecked one), without header.
#include <cstdint>
#include <string>
#include <vector>

namespace analysis {

// `sortingChoice` is the item of the panel's "sorting" choice: 0 CMP, 1 shot, 2 receiver,
// 3 offset; any other value means no sorting chosen.

// The item text of ensemble `number`: "CMP 7", "shot 7", "receiver 7" or "offset 7".
std::string EnsembleListItemText(int sortingChoice, int32_t number);

// The list file of the sorting chosen: <projectDir>/CMP_Ensemble.list, SHOT_Ensemble.list,
// RECEIVER_Ensemble.list or OFFSET_Ensemble.list; Ensemble.list without a sorting.
std::string EnsembleListFileName(const std::string& projectDir, int sortingChoice);

// Checks of the items for the ensembles first..last, every step-th from the first (a step below
// 1 counts as 1), all others cleared; item i stands for ensemble i + 1.
std::vector<bool> EnsembleRangeChecks(size_t itemCount, int32_t first, int32_t last, int32_t step);

// The item checks by ensemble number, as the extraction and the ensemble files take them:
// ensemble l at index l (index 0 unused).
std::vector<bool> ChecksByEnsembleNumber(const std::vector<bool>& itemChecks);

// Writes `checks` to `fileName` in one piece; false after a failure (reported), the file that
// stood there unchanged.
bool WriteEnsembleListFile(const std::string& fileName, const std::vector<bool>& checks);

// Reads `fileName` into `checks`: item by item, while the file has a byte left it is read, and
// the item is checked when the last byte read is 1, so that the items beyond a short file take
// the state of its last byte. An empty file leaves the checks as they were. False when the file
// cannot be read (reported); the checks are then unchanged.
bool ReadEnsembleListFile(const std::string& fileName, std::vector<bool>& checks);

}  // namespace analysis
