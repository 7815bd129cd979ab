/*
 * Collects the report in memory and puts it on disk in one piece when Close is called. Header
 * lines and the runner's lines alike go through AddLine, which gives them their fixed width.
 * AddHeader reads the flow, file names, label and options from the shared state at the moment of
 * the call, so these must be set before it.
 */
#include "processing/control/SequenceReport.h"

#include <algorithm>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceBatchFiles.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace processing {

void SequenceReport::AddLine(std::string text) {
  // The line end goes first so that it does not count towards the width: a finished 82-byte record
  // passed in shrinks to 80 characters and is padded back to 82 bytes.
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) text.resize(text.size() - 2);
  if (text.size() > static_cast<std::size_t>(SequenceReportLineWidth)) text.resize(SequenceReportLineWidth);
  bool tooLong = false;
  shell::PadLineAndAppendCrLf(text, SequenceReportLineWidth, tooLong);
  content_ += text;
}

void SequenceReport::AddHeader() {
  const SequenceWindowOptionState& options = SequenceOptions;
  const bool separateOutputs = options.SingleProcessing || options.IntermediateProcessing;
  // When both options are set, the run is reported as intermediate.
  if (!separateOutputs) {
    AddLine("sequence-processing - report to ");
  } else if (options.IntermediateProcessing) {
    AddLine("intermediate sequence-processing - report to ");
  } else {
    AddLine("single-processing - report to ");
  }
  AddLine(path_);
  AddLine("");
  AddLine("Processing-flow: ");
  // The clamp keeps the loop inside the list's entries 1 to 40 whatever the stored count is.
  const int32_t steps = std::clamp(Sequence.SequenceStepCount, 0, shell::MaxProcessingSteps);
  for (int32_t i = 1; i <= steps; ++i) {
    const shell::ProcessingStepRecord& entry = Sequence.SequenceList[static_cast<std::size_t>(i)];
    std::string line = entry.StepName.Str();
    for (std::size_t k = 1; k <= 4; ++k) {
      if (entry.ParamUsed[k] != 0) line += " / " + shell::FormatGeneral(entry.FloatParams[k], 7);
    }
    AddLine(line);
  }
  AddLine("");
  AddLine("for the following files: ");
  for (const std::string& name : Sequence.ChosenFileNames) AddLine(name);
  AddLine("");
  int32_t label = Sequence.ProcessingLabel;
  std::string labels = "labels: " + TwoDigitLabel(label);
  // With separate outputs each further step gets the next label, held at 99: label 97 and four
  // steps list 97, 98, 99, 99. Otherwise the run has the one label.
  if (separateOutputs) {
    for (int32_t i = 2; i <= steps; ++i) {
      label = std::min(label + 1, 99);
      labels += " " + TwoDigitLabel(label);
    }
  }
  AddLine(labels);
  AddLine("");
}

bool SequenceReport::Close() {
  // The content is kept after a failure, so Close can be tried again.
  if (platform::WriteFileAtomically(path_, content_) == 0) return true;
  platform::ShowError("error during writing file " + path_);
  return false;
}

std::vector<std::string> ReadSequenceReportLines(const std::string& path) {
  std::vector<std::string> lines;
  // The result can be ignored because a failed read leaves the list empty; the user gets no
  // message.
  ReadTextFileLines(path, lines);
  return lines;
}

}  // namespace processing
