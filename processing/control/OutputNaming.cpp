/*
 * Derives the output names from the primary input and the processing label, and keeps input and
 * output apart. The label set by TakeTypedProcessingLabel goes through TwoDigitLabel into the
 * names that BuildOutputFileName stores in the shell's globals, so a changed label shows in them
 * only after BuildOutputFileName has run again.
 */
#include "processing/control/OutputNaming.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace processing {

namespace {

constexpr std::array<std::string_view, 3> FormsWritingIntoTheProjectFolder{
    "Prestack_migration_form", "FK_Filter_Form", "crosscorrelation_form"};

bool WritesIntoTheProjectFolder(std::string_view mainFormName) {
  if (shell::Globals.CrossholeMode) return true;
  // The comparison is exact, including case; the empty default name matches no form.
  for (const std::string_view name : FormsWritingIntoTheProjectFolder) {
    if (mainFormName == name) return true;
  }
  return false;
}

}  // namespace

std::string TwoDigitLabel(int32_t label) {
  std::string text = std::to_string(label);
  while (text.size() < 2) text.insert(0, "0");
  // Cuts rather than wraps: 123 gives "12", the same text as label 12.
  return text.substr(0, 2);
}

void BuildOutputFileName(std::string_view mainFormName) {
  const std::string fileName = platform::FileNameOfPath(shell::FileHeader.DataFileNames[1]);
  // Without a dot, find gives npos and substr keeps the whole name.
  OutputNaming.DataBaseName = shell::UpperCaseText(fileName.substr(0, fileName.find('.')));
  const std::string& project = shell::Globals.ProjectDir;
  const std::string folder = WritesIntoTheProjectFolder(mainFormName)
                                 ? project
                                 : shell::ProjectSubfolder(project, "PROCDATA");
  const std::string name = OutputNaming.DataBaseName + "." + TwoDigitLabel(Sequence.ProcessingLabel);
  shell::Globals.OutputFileName = platform::JoinPath(folder, name + "T");
  shell::FileHeader.OutputHeaderFileName = platform::JoinPath(folder, name + "R");
}

bool InputIsOutput(const std::string& input, const std::string& output) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(input, output, error);
  // The error-code overload does not throw. When the files cannot be compared, the plain text
  // decides, and there a different spelling of one path counts as different.
  if (!error) return same;
  return input == output;
}

void ReloadOriginalInputFile() {
  if (OutputNaming.SavedInputFileName.empty()) return;
  // The name goes in first, because ReadListedFileHeader is only told the slot number.
  shell::FileHeader.DataFileNames[1] = OutputNaming.SavedInputFileName;
  shell::ReadListedFileHeader(1);
}

bool TakeTypedProcessingLabel(const std::string& text) {
  if (text.empty()) return true;
  int32_t label = 0;
  if (!shell::TextToInteger(text, label)) {
    Sequence.ProcessingLabel = 0;
    return false;
  }
  // A typed 120 becomes 99 and -4 becomes 0.
  Sequence.ProcessingLabel = std::clamp(label, 0, 99);
  return true;
}

}  // namespace processing
