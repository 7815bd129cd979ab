// Start and the run of the trace-processing window: the current step over the primary profile,
// its output shown as the 2D window's second line.
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/forms/DataAnalysisWindowAccess.h"
#include "processing/forms/ProcessingRunOutput.h"
#include "processing/forms/ProcessingRunUnits.h"
#include "processing/forms/ProcessingRunWindowLock.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {

namespace {

// Steps whose edit values come from the grid as the user left it.
bool TraceStepReadsEditGrid(std::string_view name) {
  static constexpr std::string_view kSteps[] = {
      "markerinterpol", "split file", "remove", "reverse polarity", "interpolate", "extract", "duplicate", "replace",
      "set to zero", "move", "swap 2 timeblocks", "manual gain (x)", "manual gain (y)", "insert zero traces",
      "static correction", "correct for 2 layers", "muting", "create 3D-ensembles"};
  for (std::string_view s : kSteps) {
    if (s == name) return true;
  }
  return false;
}

}  // namespace

void TTraceInterpolationProcessing::StartClick() {
  plot::PlotGlobals.StripeRemovalPreview = false;
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  if (step.StepName.Empty()) {
    platform::ShowError("no processing step choosen");
    return;
  }
  if (shell::FileHeader.DataFileNames[1].empty()) {
    platform::ShowError("no primary file loaded");
    return;
  }
  // The run takes the values the edits show.
  if (!TakeParameterEdits()) return;
  {
    const ProcessingRunWindowLock lock(false);
    if (TraceStepReadsEditGrid(step.StepName.View())) ReadEditGrid(nullptr);
    if (IsChecked("static correction") || IsChecked("muting")) TakeCorrectionOptions();
    else if (CheckedPolygonFilter() != nullptr) TakePolygonOptions();
    else if (IsChecked("timedependent decon.")) TakeTimeDeconOptions();
    // Without its velocity file the corridor stack does not run.
    if (step.StepName == "VSP corridor stack" && !TakeCorridorVelocityFile()) return;
    RunStepAndShowOutput();
  }
  // A polygon filter is back in phase 1 with an empty polygon.
  if (CheckedPolygonFilter() != nullptr) {
    for (QRadioButton* button : PolygonFilters) SetPolygonPhase2(button, false);
    StepButtonClick(CheckedPolygonFilter());
    shell::EditValues.Count = 0;
  }
  plot::PlotGlobals.StripeRemovalPreview = false;
  ResetDataAnalysisWindow(this);
  if (CloseAfterProcessing->isChecked()) ExitClick();
}

void TTraceInterpolationProcessing::TakePolygonOptions() {
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  TraceProcessingDialog.FKSpectrumShown = false;
  step.IntParams[FkFilterParams::FilterRange] = FKSpectrumFilterRange->ItemIndex();
  step.IntParams[FkFilterParams::Taper] = FKSpectrumTaper->ItemIndex();
  step.IntParams[FkFilterParams::Input] = FKSpectrumInput->ItemIndex();
  step.IntParams[FkFilterParams::TaperWidthF] = FKTaperWidthF->value();
  step.IntParams[FkFilterParams::TaperWidthK] = FKTaperWidthK->value();
  // The Walsh filter over the time slices works on the profile loaded before the spectrum.
  if (IsChecked("2D-Walsh filter") && TimeSliceCheckBox->isChecked()) ReloadOriginalInputFile();
}

bool TTraceInterpolationProcessing::RunStepAndShowOutput() {
  platform::CancelProcessing = false;
  shell::ReadListedFileHeader(1);
  // A gain curve taken from a file names that file in the output header.
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  if (step.StepName == "manual gain (y)" && step.IntParams[1] == 1) {
    shell::FileHeader.SourceFileName = shell::ExtractFileNameUpper(TraceProcessingDialog.OpenFileName);
  }
  TraceRunOptions options;
  options.MainFormName = plot::PlotHost.MainFormName;
  options.Units = CurrentTraceFilterUnits();
  options.TimeSlice = TimeSliceCheckBox->isChecked();
  options.FKAntennaCharactItemIndex = FKAntennaCharactGroupBox->ItemIndex();
  options.FKAntennaChecked = FKAntennaCheckBox1->isChecked();
  options.SpeckleItemIndex = SpeckleChoice->ItemIndex();
  options.TrueDistanceSecondLine = TrueDistanceSecondLine->isChecked();
  options.AttachSecondProfile = AttachSecondProfile->isChecked();
  options.CMPCombineItemIndex = CMPCombineChoice->ItemIndex();
  options.MarkerInterpolUpdatePicks = MarkerInterpolUpdatePicks->isChecked();
  options.OpenPickSave = AnalysisWindowHandOver.OpenPickSave;
  options.ShowSecondaryPicks = AnalysisWindowHandOver.ShowSecondaryPicks;
  platform::ImageControl* preview = Images[1];
  options.DrawPreviewTrace = [preview](const FilterArray& trace) {
    float maxAbs = 0;
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    PlotTraceInImage(trace, preview->Picture().GetCanvas(), static_cast<float>(h.StartTime), h.TimeIncrement,
                     h.NumberOfSamples, 0, 1, false, true, maxAbs);
    preview->update();
  };
  bool& failed = TraceProcessingDialog.ParameterErrorFlag;
  failed = false;
  bool handled = false;
  RunTraceProcessingStep(failed, platform::CancelProcessing, handled, true, true, options);
  // A failed, cancelled or unknown step, or one that wrote nothing, leaves the second line as it
  // was: there is no complete output.
  if (failed || platform::CancelProcessing || !handled || !RunLeftOutputPair()) return false;
  platform::CurrentProgress().SetText("plotting data");
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeader.DataFileNames[2] = shell::Globals.OutputFileName;
  g.ShowSecondLine = true;
  if (shell::FileHeader.PlotMode == "Pointmode" && !g.HorizontalSplit && !g.VerticalSplit) g.VerticalSplit = true;
  bool rangeFailed = false;
  plot::CheckPlotRange(rangeFailed, shell::FileHeader.DataFileNames[2], 2);
  shell::ReadListedFileHeader(1);
  return true;
}

}  // namespace processing
