#pragma once
// What both step runners do alike: the refusals before a run, the progress of the trace loop
// and the output file of a run.
#include <cstdint>
#include <functional>
#include <string_view>

#include "processing/TraceFilters.h"

namespace processing {

// "inputfile name = output file name - please change processing label" and Cancel set when
// DataFileNames[1] and Globals.OutputFileName are one file. True when refused.
bool RefuseInputAsOutput(bool& cancel);

// The steps that a file routine of the processing steps library carries out are refused with
// a message until that library has them; `failed` is set.
void RefuseStepWithoutRoutine(std::string_view stepName, bool& failed);

// HeaderFileName := the project's PROCDATA/PROCESS.PAR, the runners' primary header name.
void UseProcessHeaderName();

// Progress of a trace loop over `traces` input traces: every 50th trace the text "process trace
// no: " + index + " of " + traces, the preview of the current trace, the progress bar and the
// pending window messages (a click on Cancel among them).
class TraceLoopProgress {
 public:
  TraceLoopProgress(int32_t traces, std::function<void(const FilterArray&)> drawPreview);
  ~TraceLoopProgress();
  void AfterTrace(int32_t index, const FilterArray& trace);

 private:
  int32_t traces_;
  int32_t position_ = 0;
  std::function<void(const FilterArray&)> drawPreview_;
};

}  // namespace processing
