#pragma once
// The sequence runner: replays the processing flow Sequence.SequenceList, entries
// 1..Sequence.SequenceStepCount, over the primary profile (DataFileNames[1]) through the two
// step runners. By default the entries work as a chain on the scratch pairs DUMMYDAT.DAT /
// DUMMYDAT.PAR (odd entries) and DUMMYDA2.DAT / DUMMYDA2.PAR (even entries) of the project
// folder, which the outermost flow removes when it ends, and only the result of the whole chain
// gets the output name; with the sequence window's options (SequenceOptions) every entry writes
// its own labelled output (Intermediate) or works on the original input (Single).
#include <cstdint>
#include <functional>
#include <string>

#include "processing/control/FilterStepRunner.h"
#include "processing/control/TraceRun.h"

namespace processing {

struct SequenceRunOptions {
  // Number of the current file and number of files of a run over several profiles.
  int32_t FileIndex = 1;
  int32_t FileCount = 1;
  // The report of a run over several profiles: receives the marker lines of "markerinterpol"
  // entries, each padded to ReportLineWidth and ended with CR LF. None: no report.
  std::function<void(const std::string& line)> ReportLine;
  int32_t ReportLineWidth = 0;
  // Name of the program's main form; "Snv3DScanForm" (the 3D scan edition) switches the
  // sequence window's options off.
  std::string MainFormName;
  // The options and previews the two step runners get.
  FilterRunOptions Filter;
  TraceRunOptions Trace;
  // With "plot data": draw the input before the run and each entry's output
  // (Globals.OutputFileName) after it into the sequence window; false when the profile
  // cannot be drawn. None draws nothing.
  std::function<bool()> PlotInput;
  std::function<bool()> PlotOutput;
};

// The caller sets SequenceList, SequenceStepCount and SequenceEditCurveFiles and clears
// `failed`; `cancel` is the global cancel flag as a rule. With `buildName` the output names are
// built from the processing label first, else the caller has set Globals.OutputFileName and
// FileHeader.OutputHeaderFileName. `keepLabel`: the first entry that would get a new label keeps
// the current output names; cleared after every entry. A set `failed` or `cancel` stops the
// flow; only a flow that ran to its end without either is put under the final name. On return
// DataFileNames[1], HeaderFileName4, the input's header globals and the processing label are as
// at the start; the output names name the final output (or the last entry's output with Single
// or Intermediate).
void RunProcessingSequence(bool& keepLabel, bool& failed, bool& cancel, bool buildName, SequenceRunOptions& options);

}  // namespace processing
