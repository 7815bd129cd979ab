// The f-k and Walsh spectrum of the trace-processing window's polygon filters: "generate
// fk-spectrum" makes the spectrum of the profile the 2D window's primary file (phase 2), the
// polygon is built on it, and closing the window brings the profile back.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/Progress.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/StepRoutines.h"
#include "processing/control/StepRunSupport.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/forms/DataAnalysisWindowAccess.h"
#include "processing/forms/FKPolygons.h"
#include "processing/forms/ProcessingRunUnits.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

using Input = FkFilterParams::InputKind;

// Takes a polygon filter through two phases: in the first its button stands for the plain profile,
// in the second the spectrum is on display and the polygon can be built. GenerateSpectrumClick
// saves the profile's name, runs the current step under a spectrum's name and, on success, puts
// the result into DataFileNames[1]; ReturnFromSpectrum undoes this. In phase 2 the step's
// FloatParams 1 to 4 carry fan velocities, which BuildVelocityFanPolygon turns into grid points.
// TraceProcessingDialog keeps the step name, flags and last velocities between these calls. For
// the sequence window, stored options are shown without a run.
const char* const kPhase2Property = "polygonPhase2";

}  // namespace

// The dynamic property is the state that IsPolygonPhase2 reads; the colours just display it. They
// are taken from the window's palette, not the button's, so going back to phase 1 restores the
// normal text colour after the button's own palette was changed.
void TTraceInterpolationProcessing::SetPolygonPhase2(QRadioButton* button, bool phase2) {
  button->setProperty(kPhase2Property, phase2);
  QPalette colours = button->palette();
  colours.setColor(QPalette::ButtonText, phase2 ? palette().color(QPalette::HighlightedText)
                                                : palette().color(QPalette::ButtonText));
  colours.setColor(QPalette::WindowText, phase2 ? palette().color(QPalette::HighlightedText)
                                                : palette().color(QPalette::WindowText));
  button->setPalette(colours);
}

bool TTraceInterpolationProcessing::IsPolygonPhase2(const QRadioButton* button) const {
  // A button whose property was never set yields an invalid QVariant, which converts to false, so
  // it counts as phase 1. An unticked button is not in phase 2 either, whatever its property says.
  return button->isChecked() && button->property(kPhase2Property).toBool();
}

// Returns null when no polygon filter is ticked, so callers have to test the result.
QRadioButton* TTraceInterpolationProcessing::CheckedPolygonFilter() const {
  for (QRadioButton* button : PolygonFilters) {
    if (button->isChecked()) return button;
  }
  return nullptr;
}

void TTraceInterpolationProcessing::ReturnFromSpectrum() {
  // Clears the mark on each button, not just the ticked one, as the selection may have changed
  // since the spectrum was made.
  for (QRadioButton* button : PolygonFilters) SetPolygonPhase2(button, false);
  ReloadOriginalInputFile();
  ResetDataAnalysisWindow(this);
}

void TTraceInterpolationProcessing::SetVelocityParameterLabels() {
  const std::string unit = shell::FileHeader.VelocityDimension.Str();
  // Index 0 is a filler, so that labels, edits and FloatParams share the numbers 1 to 4. The
  // bracket is closed after the unit is added: with "m/ns" the first label reads "1.neg.
  // vel.[m/ns]".
  const std::array<const char*, 5> labels = {"", "1.neg. vel.[", "2.neg. vel.[", "1.pos. vel.[", "2.pos. vel.["};
  const std::array<const char*, 5> hints = {"", "enter the first negative velocity for generating the fk-fan filter",
                                            "enter the second negative velocity for generating the fk-fan filter",
                                            "enter the first positive velocity for generating the fk-fan filter",
                                            "enter the second positive velocity for generating the fk-fan filter"};
  for (size_t i = 1; i <= 4; ++i) {
    FilterLabels[i]->setText(platform::FromWin1252(labels[i] + unit + "]"));
    FilterEdits[i]->setToolTip(QString::fromLatin1(hints[i]));
  }
}

void TTraceInterpolationProcessing::GenerateSpectrumClick(QObject* Sender) {
  // A cancel left over from an earlier run would otherwise make the checks below skip this one.
  platform::CancelProcessing = false;
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  TraceProcessingDialogState& dialog = TraceProcessingDialog;
  // The null test matters: while no sequence window exists, a null Sender would equal the null
  // pointer and be taken for a replay.
  if (Sender != nullptr && Sender == SequenceProcessing) {
    // A replay shows the stored polygon's options; no spectrum is computed.
    FKSpectrumGroupBox1->show();
    FKSpectrumFilterRange->SetItemIndex(step.IntParams[FkFilterParams::FilterRange]);
    FKSpectrumTaper->SetItemIndex(step.IntParams[FkFilterParams::Taper]);
    FKSpectrumInput->SetItemIndex(step.IntParams[FkFilterParams::Input]);
    if (FKSpectrumTaper->ItemIndex() != 0) {
      FKTaperWidthF->setValue(step.IntParams[FkFilterParams::TaperWidthF]);
      FKTaperWidthK->setValue(step.IntParams[FkFilterParams::TaperWidthK]);
    }
    const int input = FKSpectrumInput->ItemIndex();
    // Clears velocities the input kind does not use. A velocity range keeps all four, a single
    // velocity or noise suppression keeps slot 4, and the other kinds keep none: {0, -0.2, -0.1,
    // 0.1, 0.2} becomes {0, 0, 0, 0, 0.2} for a single velocity. This has to come before the
    // polygon and the edits are filled from these slots.
    if (input != Input::VelocityRange) {
      for (size_t i = 1; i <= 3; ++i) step.FloatParams[i] = 0;
      if (input != Input::SingleVelocity && input != Input::NoiseSuppression) step.FloatParams[4] = 0;
    }
    SetVelocityParameterLabels();
    FinishParameterPanel();
    BuildVelocityFanPolygon();
    SetPolygonPhase2(PolygonFilters[0], true);
    FKFilterBox1->hide();
    FKFilterSettings->hide();
    ShowParameterValues();
    ControlPanel->hide();
    return;
  }
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("", 0);
  // The window stays disabled during the run. From here on there is no early return: failure and
  // cancel travel in flags, so that the end of the method can enable the window, finish the
  // progress display and restore the step name.
  setEnabled(false);
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::ReadListedFileHeader(1);
  // Must be saved before SwitchToFirstTimeSlice, which puts the slice's file into the same entry.
  OutputNaming.SavedInputFileName = h.DataFileNames[1];
  shell::Globals.OutputFileName = shell::Globals.ProjectDir + "/DUMMYFK.DAT";
  h.OutputHeaderFileName = shell::Globals.ProjectDir + "/DUMMYFK.PAR";
  dialog.SavedStepName = step.StepName.Str();
  // The run goes by the step name, so the filter is renamed for its duration: "2D-Walsh filter"
  // becomes "2D-Walsh spectrum", any other name "fk spectrum". The filter's name is put back at
  // the end.
  step.StepName = dialog.SavedStepName == "2D-Walsh filter" ? "2D-Walsh spectrum" : "fk spectrum";

  TraceRunOptions options;
  options.MainFormName = plot::PlotHost.MainFormName;
  options.Units = CurrentTraceFilterUnits();
  options.TimeSlice = TimeSliceCheckBox->isChecked();
  bool handled = false;
  // A reference to the dialog's flag, so the outcome can still be read there after this method
  // returns.
  bool& failed = dialog.ParameterErrorFlag;
  failed = false;
  if (dialog.SavedStepName == "2D-Walsh filter" && TimeSliceCheckBox->isChecked()) SwitchToFirstTimeSlice(failed);
  if (!failed && !platform::CancelProcessing) {
    RunTraceProcessingStep(failed, platform::CancelProcessing, handled, false, true, options);
  }
  // A generation that fails leaves the profile the primary file, also after a time slice.
  if (!handled || failed || platform::CancelProcessing) h.DataFileNames[1] = OutputNaming.SavedInputFileName;
  if (!failed && !platform::CancelProcessing && handled) {
    progress.SetText("plotting data");
    // The entry is switched before the plot range check and the window reset, so both work with
    // the spectrum.
    h.DataFileNames[1] = shell::Globals.OutputFileName;
    bool rangeFailed = false;
    plot::CheckPlotRange(rangeFailed, h.DataFileNames[1], 1);
    ResetDataAnalysisWindow(this);
    for (QRadioButton* button : PolygonFilters) {
      if (button->isChecked()) {
        SetPolygonPhase2(button, true);
        break;
      }
    }
    SetVelocityParameterLabels();
    FinishParameterPanel();
    dialog.FKSpectrumShown = true;
    // From the second generation on, the last fan velocities are put back and the polygon is
    // rebuilt. For manual input BuildVelocityFanPolygon returns at once, so the grid is read as it
    // stands.
    if (dialog.FKPolygonKept) {
      for (size_t i = 1; i <= 4; ++i) step.FloatParams[i] = dialog.FKPolygonParams[i];
      BuildVelocityFanPolygon();
      if (FKSpectrumInput->ItemIndex() == Input::ManualInput) ReadEditGrid(nullptr);
    } else {
      // On the first generation the slots can still hold other parameters, such as a Walsh window
      // of 1, 200, 1, 512, which would pass for velocities.
      for (size_t i = 1; i <= 4; ++i) step.FloatParams[i] = 0;
      ResetEditGrid(true);
    }
    dialog.FKPolygonKept = true;
  }
  setEnabled(true);
  // Brings the header globals in line with the file now in entry 1: the spectrum after a success,
  // the profile otherwise.
  shell::ReadListedFileHeader(1);
  progress.Finish();
  // Restored before the panel and values are shown, so both calls find the filter as the current
  // step.
  step.StepName = dialog.SavedStepName;
  dialog.SavedStepName.clear();
  ShowStepPanel(this);
  ShowParameterValues();
}

// Makes the time slice the input of the coming run. On failure entry 1 may already name the slice;
// the caller then puts the profile's name back.
void TTraceInterpolationProcessing::SwitchToFirstTimeSlice(bool& failed) {
  const StepRoutine writeSlice = FindTimeSliceSectionRoutine();
  if (writeSlice == nullptr) {
    RefuseStepWithoutRoutine(TraceProcessingDialog.SavedStepName, failed);
    return;
  }
  const StepPreviewImages noPreviews;
  StepRoutineCall call{failed, platform::CancelProcessing, false, plot::PlotHost.MainFormName, noPreviews};
  writeSlice(call);
  if (failed || platform::CancelProcessing) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[1] = shell::Globals.ProjectDir + "/DUMMYDAT.DAT";
  shell::ReadListedFileHeader(1);
  if (h.HeaderReadError) {  // the header read has given its message
    failed = true;
    return;
  }
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // The analysed window is set to the whole slice, because limits chosen for the profile need not
  // fit it: a slice of 120 traces with 80 samples gives 1, 120, 1, 80.
  step.FloatParams[1] = 1;
  step.FloatParams[2] = static_cast<float>(h.NumberOfTraces);
  step.FloatParams[3] = 1;
  step.FloatParams[4] = static_cast<float>(h.NumberOfSamples);
  ShowParameterValues();
  // The caller has set the same names before; they are set again so that the spectrum goes to
  // DUMMYFK whatever the slice run and the header read left in these fields.
  shell::Globals.OutputFileName = shell::Globals.ProjectDir + "/DUMMYFK.DAT";
  h.OutputHeaderFileName = shell::Globals.ProjectDir + "/DUMMYFK.PAR";
}

void TTraceInterpolationProcessing::BuildVelocityFanPolygon() {
  TraceProcessingDialogState& dialog = TraceProcessingDialog;
  const int input = FKSpectrumInput->ItemIndex();
  // Without a spectrum there is nothing to draw on, and with manual input the points belong to the
  // user, so the grid must not be reset.
  if (!dialog.FKSpectrumShown || input == Input::ManualInput) return;
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // Copied so that the next GenerateSpectrumClick can restore the velocities after the step's own
  // slots have been used for something else.
  dialog.FKPolygonParams = step.FloatParams;
  ResetEditGrid(true);
  FillVelocityFanPolygon(step.FloatParams, input == Input::SingleVelocity);
  // The order counts: the points are filled in, put into the string grid and then read back
  // through the same ReadEditGrid that takes manual input.
  SetEditToStringGrid();
  ReadEditGrid(nullptr);
}

void TTraceInterpolationProcessing::BuildHalfPlanePolygon() {
  ResetEditGrid(true);
  // NegativeKx selects one half plane and any other input kind the opposite one. No velocities are
  // involved, so FKPolygonParams keeps the last fan.
  FillHalfPlanePolygon(FKSpectrumInput->ItemIndex() == Input::NegativeKx);
  SetEditToStringGrid();
  ReadEditGrid(nullptr);
}

}  // namespace processing
