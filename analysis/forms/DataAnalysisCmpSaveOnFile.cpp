// "save on file" of the 2D window's CMP panel: the ensembles shown again and saved as a
// processed profile <name>.00t with its header <name>.00r in the project's PROCDATA folder.
#include <QToolButton>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/ProfilePairCopy.h"
#include "analysis/forms/DataAnalysis.h"
#include "io/export/DataExportRun.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace analysis {

void TDataAnalysis::SaveCMPOnFileClick() {
  ShowCMPClick(SaveCMPOnFile);
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // A show that failed left the source profile in window 1: there is nothing to save.
  if (!AnalysisWindow.CMPDisplayActive || h.DataFileNames[1] == CMPPanel.CMPDataFileName) return;
  std::string name;
  if (!platform::AskText("outpufile filename", "enter the filename for the outputfile", name) || name.empty()) {
    return;
  }
  // The profile goes into PROCDATA: a name with a folder would put it elsewhere.
  if (!io::IsPlainFileNamePart(name)) {
    platform::ShowError("the file name must be a name without folder: " + name);
    return;
  }
  shell::RemoveFileExtension(name);
  const float shownIncrement = h.TraceIncrement;
  // A CMP ensemble's offsets change by twice the receiver step.
  h.TraceIncrement = CMPPanel.CMPEntryTraceIncrement * (CMPSortingGroup->ItemIndex() == 0 ? 2.0F : 1.0F);
  const std::string base = shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA") + "/" + name;
  CopyProfilePair(h.DataFileNames[1], base + ".00t", base + ".00r");
  h.TraceIncrement = shownIncrement;
}

}  // namespace analysis
