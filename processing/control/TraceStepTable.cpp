/*
 * Sorts step names into those carried out by a routine of their own and those run trace by trace
 * from a LoopStep table. RunTraceProcessingStep asks both lookups and reports a name that neither
 * knows as not handled. Names must match exactly, case and punctuation included.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "processing/control/TraceLoopSteps.h"
#include "processing/control/TraceStepRunner.h"

namespace processing {

namespace {

// The steps a file routine of their own carries out.
constexpr std::array<std::string_view, 25> TraceRoutineSteps{
    "XFlipProfile",        "XFlip-3DFile",         "resort-traceheader",   "resort-group",
    "split file",          "Yo-Yo section",        "VSP corridor stack",   "XY-Exchange",
    "suppress multiples",  "combine files f.CMP",  "correct 3Dtopography", "merge files",
    "merge in timedir.",   "make equidist.traces", "fk filter",            "fk filter-lineparts",
    "fk filter-sequence",  "fk spectrum",          "dispersion curve",     "data fusion",
    "2D-Walsh spectrum",   "fk-antenna char.",     "3D-project/reconstr.", "2D-Walsh filter",
    "speckle filter"};

}  // namespace

bool IsTraceRoutineStep(std::string_view name) {
  return std::find(TraceRoutineSteps.begin(), TraceRoutineSteps.end(), name) != TraceRoutineSteps.end();
}

const LoopStep* FindLoopStep(std::string_view name) {
  // The groups are searched in this order and the first match wins.
  for (const std::span<const LoopStep> group :
       {TraceEditingLoopSteps(), TraceRangeLoopSteps(), TraceInterpolationLoopSteps(), ThreeDFileShiftLoopSteps(), GainLoopSteps(), TimeCorrectionLoopSteps(),
        SecondProfileLoopSteps()}) {
    for (const LoopStep& step : group) {
      // The loop variable is a reference, so this address is that of the table entry itself and
      // outlasts the loop; a copy would leave the runner a dangling pointer.
      if (step.Name == name) return &step;
    }
  }
  return nullptr;
}

}  // namespace processing
