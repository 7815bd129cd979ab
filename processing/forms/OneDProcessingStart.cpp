// Start of the filter window: runs the current step on the primary profile and shows the
// output as the 2D window's second profile.
#include <QCheckBox>

#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotChecks.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/PlotState.h"
#include "processing/control/FilterStepRunner.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRoutines.h"
#include "processing/control/VelocityModelSteps.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/ProcessingRunOutput.h"
#include "processing/forms/ProcessingRunWindowLock.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {
namespace {

// Makes the output of a run the second profile of the 2D window and lets that window reload.
void ShowFilterRunOutput(bool& failed) {
  ProcessingStatus.LogLines.emplace_back("plotting data");
  shell::FileHeaderGlobals& header = shell::FileHeader;
  plot::PlotOptionGlobals& plot = plot::PlotGlobals;
  header.DataFileNames[2] = shell::Globals.OutputFileName;
  plot.ShowSecondLine = true;
  if (header.PlotMode == "Pointmode" && !plot.HorizontalSplit && !plot.VerticalSplit) plot.VerticalSplit = true;
  plot::CheckPlotRange(failed, header.DataFileNames[2], 2);
  if (AnalysisWindowHandOver.ShowProcessingResult) AnalysisWindowHandOver.ShowProcessingResult();
}

// The velocity model of a velocity step chosen in the raw-data folder by its velocity source and
// made ready (the project's 2D velocity file written and shown); false when the dialog was
// cancelled or the model cannot be used, and the step must not run.
bool PrepareVelocityModel() {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  if (!NeedsVelocityModel(step)) return true;
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA");
  request.filter = VelocityModelFileFilter(step.StepName.View(), step.IntParams[VelocityModelParams::ModelKind]);
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  bool ready = !chosen.empty() && !chosen.front().empty();
  // Without the steps library the runner refuses the step itself.
  if (const VelocityFileRoutine prepareVelocities = FindVelocityFileRoutine(); ready && prepareVelocities != nullptr) {
    ready = prepareVelocities(chosen.front(), VelocityFileCaller::FilterWindow);
  }
  shell::ReadListedFileHeader(1);
  return ready;
}

// The topography file of a migration over a topography read from a file: a confirmed choice
// becomes TopographyFileName, a cancelled one keeps the previous name and the run goes on.
void ChooseTopographyFile() {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const int32_t elevations = step.IntParams[KirchhoffParams::Elevations];
  const int32_t prestackTopography = step.IntParams[PrestackMigrationParams::Topography];
  const bool fromFile = (step.StepName == "topography migration" && (elevations == 0 || elevations == 1)) ||
                        (step.StepName == "prestack migration" && (prestackTopography == 1 || prestackTopography == 2));
  if (!fromFile) return;
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = "3D-topography(top*.*)|top*.*";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (!chosen.empty() && !chosen.front().empty()) TopographyFileName = chosen.front();
}

}  // namespace

void TOneDProcessing::StartClick() {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (Step().StepName.View().empty()) {
    platform::ShowError("no processing step choosen");
    return;
  }
  if (header.DataFileNames[1].empty()) {
    platform::ShowError("no primary file loaded");
    return;
  }
  // The run takes the values the edits show.
  if (!TakeParameterEdits()) return;
  {
    const ProcessingRunWindowLock lock(false);
    platform::CancelProcessing = false;
    shell::ReadListedFileHeader(1);
    ChooseTopographyFile();
    if (Step().StepName == "texture attribute" && !plot::PlotGlobals.HeaderOptionsAlways) {
      // The attribute's values need their own plot options, taken from each file's header.
      platform::ShowInformation("plotoptions load from fileheader is set to always each file");
      plot::SetHeaderOptionsFromItem(2);
      plot::PlotOptionDialogControls.LoadFromFileHeader.ItemIndex = 2;
    }
    bool failed = !PrepareVelocityModel();
    bool handled = false;
    FilterRunOptions options;
    options.MainFormName = plot::PlotHost.MainFormName;
    options.Units = CurrentFilterUnits();
    options.DrawPreviewTrace = [this](const FilterArray& trace) {
      float scale = 0;
      PlotTraceInImage(trace, Images[1]->Picture().GetCanvas(), static_cast<float>(shell::FileHeader.StartTime),
                       shell::FileHeader.TimeIncrement, shell::FileHeader.NumberOfSamples, 0, 1, false, true, scale);
      Images[1]->update();
    };
    options.PreviewImages = {&Images[1]->Picture().GetCanvas(), &Images[2]->Picture().GetCanvas(), [this] {
                               Images[1]->update();
                               Images[2]->update();
                             }};
    if (!failed) {
      RunFilterProcessingStep(failed, platform::CancelProcessing, handled, FilterWindow.RescaleOutputPlot, true, true,
                              options);
    }
    // A name the runner does not know, or a step that wrote nothing, leaves no output to show.
    if (handled && !failed && !platform::CancelProcessing && RunLeftOutputPair()) ShowFilterRunOutput(failed);
    header.HeaderFileName = shell::HeaderFileNameFor(header.DataFileNames[1]);
    header.HeaderFileName4 = header.HeaderFileName;
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplayAndRange, 3);
  }
  if (CloseAfterProcessing->isChecked()) ExitClick();
}

}  // namespace processing
