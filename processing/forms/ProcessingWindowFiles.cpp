// The reference-trace file and the batch start shared by the filter and the trace-processing
// window.
#include "processing/forms/ProcessingWindowFiles.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/TextQuery.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceSteps.h"
#include "processing/forms/DataAnalysisWindowAccess.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNaming.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

// Reads the header of `dataFile` into slot 1 with every setting, as a newly chosen profile.
void ReadHeaderOfChosenProfile(const std::string& dataFile) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.DataFileNames[1] = dataFile;
  header.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  header.HeaderFileName4 = header.HeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
}

// The second profile of "insert profile" and "mix profile" beside a batch file: its name without
// the extension, the additional characters, and the extension in capitals.
std::string SecondProfileBeside(const std::string& file, const std::string& characters) {
  const std::size_t dot = file.rfind('.');
  const std::size_t slash = file.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + characters;
  return file.substr(0, dot) + characters + "." + shell::UpperCaseText(file.substr(dot + 1));
}

}  // namespace

void SaveReferenceTraceProfile(const std::function<const FilterArray&()>& currentTrace) {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA");
  request.filter = "reference trace(*.00t)|*.00t";
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!chosen || chosen->empty()) return;
  // A name without an extension gets the dialog's default one.
  std::string name = *chosen;
  if (platform::FileNameOfPath(name).find('.') == std::string::npos) name += ".DAT";
  const FilterArray& trace = currentTrace();
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // The header pairs with the trace file by the file-pair rule (.DAT with .PAR, .00T with .00R).
  header.OutputHeaderFileName = shell::HeaderFileNameFor(name);
  platform::AtomicFileWriter out;
  if (!out.Begin(name, shell::TraceRecordLength())) {
    platform::ShowError("error during writing " + name);
    return;
  }
  bool failed = false;
  shell::WriteTrace(out.File(), trace, shell::Traces.TraceHeader, header.NumberOfSamples, name,
                    shell::TraceRecordLength(), failed);
  if (failed) return;
  if (!out.Commit()) {
    platform::ShowError("error during writing " + name);
    return;
  }
  // The one-trace header; the loaded profile keeps its own trace count.
  const int32_t traces = header.NumberOfTraces;
  header.NumberOfTraces = 1;
  shell::WriteFileHeader(false);
  header.NumberOfTraces = traces;
}

void RunStepOverChosenProfiles(const std::function<void()>& start) {
  std::string characters;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const std::string primary = header.DataFileNames[1];
  const std::string name = shell::StepGlobals.CurrentStep.StepName.Str();
  if (CheckStepExcludedFromSequence(name, false)) {
    platform::ShowError("processing step " + name + " not availabe for batch processing");
    return;
  }
  const bool secondProfile = name == "insert profile" || name == "mix profile";
  if (secondProfile && (!platform::InputQueryText("additional character(s) for the secondary profile to be inserted",
                                                  "enter the additional character(s) for the profile to be inserted",
                                                  characters) ||
                        characters.empty())) {
    return;
  }
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA");
  request.filter = "proc data (*.??T)|*.??T";
  request.multiSelect = true;
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (files.empty()) return;
  for (const std::string& file : files) {
    ReadHeaderOfChosenProfile(file);
    if (secondProfile) {
      SecondProfile.SecondProfileFile = SecondProfileBeside(file, characters);
      SecondProfile.SecondProfileHeaderFile = shell::HeaderFileNameFor(SecondProfile.SecondProfileFile);
    }
    start();
  }
  ReadHeaderOfChosenProfile(primary);
  // The 2D window showed the last chosen profile: it shows the primary profile again.
  ResetDataAnalysisWindow(nullptr);
}

}  // namespace processing
