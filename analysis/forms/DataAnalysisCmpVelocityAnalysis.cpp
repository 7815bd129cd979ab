// "veloc.analysis" of the 2D window's CMP panel: the chosen ensembles of the source profile
// written as ensemble files and the CMP velocity analysis window opened on them. The button
// stays down while the analysis is open; the window releases it when it closes.
#include <QCheckBox>
#include <QToolButton>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/CmpEnsembleList.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "velocity/EnsembleFiles.h"

namespace analysis {
namespace {

constexpr velocity::EnsembleKind kAnalysisEnsembleKinds[] = {velocity::EnsembleKind::Cmp, velocity::EnsembleKind::Shot,
                                                             velocity::EnsembleKind::Receiver,
                                                             velocity::EnsembleKind::Offset};

}  // namespace

void TDataAnalysis::CMPVelocityAnalysisClick() {
  if (CMPVelocityAnalysis->isChecked() && !OpenCMPVelocityAnalysis()) CMPVelocityAnalysis->setChecked(false);
  if (EnableCMPVelocityAnalysisMenu) EnableCMPVelocityAnalysisMenu(!CMPVelocityAnalysis->isChecked());
}

bool TDataAnalysis::OpenCMPVelocityAnalysis() {
  const int sorting = CMPSortingGroup->ItemIndex();
  if ((sorting == 0 || sorting == 2) &&
      !platform::AskYesNo("it may happen that the distance axis is not correct if double distancies within the CMP "
                          "or receiver ensemble occur - please consider that for your velocity analyis")) {
    return false;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string shown = h.DataFileNames[1];
  RestoreCMPSourceProfile();
  const bool written = WriteCMPEnsembleFiles(sorting);
  // The files come from the source profile; window 1 goes on showing and reading what it showed.
  h.DataFileNames[1] = shown;
  shell::ReadListedFileHeader(1);
  return written && ShowCMPVelocityAnalysis && ShowCMPVelocityAnalysis(CMPVelocityAnalysis);
}

bool TDataAnalysis::WriteCMPEnsembleFiles(int sorting) {
  shell::ReadListedFileHeader(1);
  if (shell::FileHeader.HeaderReadError || !CMPConvertTextToInput()) return false;
  const CMPPanelState& c = CMPPanel;
  const velocity::EnsembleFileRequest request{
      .Kind = sorting >= 0 && sorting <= 3 ? kAnalysisEnsembleKinds[sorting] : velocity::EnsembleKind::Cmp,
      .First = c.MinEnsemble,
      .Last = c.MaxEnsemble,
      .Increment = c.DeltaEnsemble,
      .UseEnsembleList = CMPVelocityUseEnsembleList->isChecked(),
      .CheckedEnsembles = ChecksByEnsembleNumber(CMPEnsembleItemChecks())};
  bool cancelled = true;
  velocity::WriteEnsembleFilesForVelocityAnalysis(request, cancelled);
  return !cancelled;
}

}  // namespace analysis
