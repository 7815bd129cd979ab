/*
 * Matches a step name against two fixed lists, the second consulted only on request, and blanks
 * the file names stored per flow entry.
 */
#include "processing/control/SequenceSteps.h"

#include <algorithm>
#include <array>

#include "processing/control/ProcessingControlState.h"

namespace processing {

namespace {

constexpr std::array<std::string_view, 5> AlwaysExcludedSteps{"combine files f.CMP", "merge files", "attach 3D-files",
                                                              "Yo-Yo section", "split file"};
// These count only for a strict check: "replace" gives true with strict set and false without it.
constexpr std::array<std::string_view, 5> StrictlyExcludedSteps{"replace", "duplicate", "insert profile",
                                                                "mix profile", "suppress multiples"};

}  // namespace

bool CheckStepExcludedFromSequence(std::string_view stepName, bool strict) {
  const auto listed = [stepName](const auto& names) {
    return std::find(names.begin(), names.end(), stepName) != names.end();
  };
  return listed(AlwaysExcludedSteps) || (strict && listed(StrictlyExcludedSteps));
}

void ClearSequenceEditCurveFiles() {
  // Each name is emptied in place, so the list keeps its size.
  for (std::string& name : Sequence.SequenceEditCurveFiles) name.clear();
}

}  // namespace processing
