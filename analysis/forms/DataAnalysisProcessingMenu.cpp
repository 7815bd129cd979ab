// The Processing menu of the 2D data analysis window: it processes nothing itself; each item
// tells the filter window or the trace-processing window which group of steps to offer and
// shows it (only one of the two is open at a time), or shows the sequence window. "RunNet"
// starts the wave-modelling program.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "analysis/forms/DataAnalysis.h"
#include "platform/ExternalProgram.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {

namespace {

using GroupFlag = bool processing::ProcessingWindowGroupFlags::*;

// The groups are held as pointers to bool members, so one loop can set or clear them all. A new
// filter group flag has to be added here too, otherwise it stays set when another filter group is
// chosen.
constexpr GroupFlag kFilterGroupFlags[] = {
    &processing::ProcessingWindowGroupFlags::FilterGroup1D,     &processing::ProcessingWindowGroupFlags::FilterGroupDeclip,
    &processing::ProcessingWindowGroupFlags::FilterGroupHilbert, &processing::ProcessingWindowGroupFlags::FilterGroup2D,
    &processing::ProcessingWindowGroupFlags::FilterGroupMigration, &processing::ProcessingWindowGroupFlags::FilterGroupDecon};
// The trace window's counterpart of the list above. The two lists share no flag, so choosing a
// filter group leaves the trace groups as they were, and the reverse.
constexpr GroupFlag kTraceGroupFlags[] = {
    &processing::ProcessingWindowGroupFlags::TraceGroupInterpolation, &processing::ProcessingWindowGroupFlags::TraceGroupEdit,
    &processing::ProcessingWindowGroupFlags::TraceGroupGain, &processing::ProcessingWindowGroupFlags::TraceGroupStatic,
    &processing::ProcessingWindowGroupFlags::TraceGroupFK};

// Sets `chosen` and clears the other flags of `group`.
template <size_t N>
void SetOnlyProcessingGroup(const GroupFlag (&group)[N], GroupFlag chosen) {
  // Each flag receives the result of its comparison with the chosen one. With the trace list and
  // TraceGroupGain, the gain flag becomes true and interpolation, edit, static and FK become
  // false. A chosen flag that is not in the list would leave the whole group false.
  for (const GroupFlag flag : group) processing::ProcessingWindowGroups.*flag = flag == chosen;
}

// A processing window's caption from its menu item: the item's text without the accelerator.
QString ProcessingCaptionOf(const QAction* item) {
  QString caption = item->text();
  // Removes the first ampersand alone: "&1D-Filter" becomes "1D-Filter". "Deconvolution/shaping"
  // has none, so indexOf gives -1 and the text is returned unchanged.
  const qsizetype accelerator = caption.indexOf(QLatin1Char('&'));
  if (accelerator >= 0) caption.remove(accelerator, 1);
  return caption;
}

// show() does nothing for a window that is visible already, so raise() is needed to bring it above
// the others and activateWindow() to request the keyboard focus.
void ShowProcessingWindowInFront(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

// Checks a processing window's "SequenceProc." box, which runs its click handler; nothing when
// it is checked already.
void CheckSequenceProcessingBox(QWidget* window) {
  // The box is looked up by its object name, which lets the same function serve both processing
  // windows. The name must match the one set on the box, otherwise nothing is found and the call
  // has no effect.
  auto* box = window->findChild<QCheckBox*>(QStringLiteral("SequenceProcessingCheck"));
  // click() toggles the box, so without the isChecked() test a second call would switch sequence
  // processing off again. setChecked() would not do instead, because it does not emit the clicked
  // signal.
  if (box != nullptr && !box->isChecked()) box->click();
}

// Unchecks a box of the plot options dialog, when it exists, without running its handler.
void UncheckPlotOptionsBox(QCheckBox* plot::TPlotOptions::*box) {
  if (plot::PlotOptions == nullptr) return;
  QCheckBox* widget = plot::PlotOptions->*box;
  // The blocker holds back the box's signals until the function returns. The callers change the
  // stored option themselves and reload once afterwards.
  const QSignalBlocker blocker(widget);
  widget->setChecked(false);
}

}  // namespace

void TDataAnalysis::BuildProcessingMenu() {
  Processing1 = menuBar()->addMenu(QStringLiteral("&Processing"));
  const auto item = [this](const char* caption, void (TDataAnalysis::*handler)(QObject*)) {
    QAction* action = Processing1->addAction(QString::fromLatin1(caption));
    // The action is handed on as the sender. With the window as context object, the connection
    // ends when the window is destroyed.
    connect(action, &QAction::triggered, this, [this, action, handler] { (this->*handler)(action); });
    return action;
  };
  N1DFilter1 = item("&1D-Filter", &TDataAnalysis::N1DFilter1Click);
  Gain1 = item("&Gain", &TDataAnalysis::Gain1Click);
  StaticCorrectionmuting1 = item("&StaticCorrection/muting", &TDataAnalysis::StaticCorrectionmuting1Click);
  DeclippingArithmetic = item("&Declipping/arithmetic functions", &TDataAnalysis::DeclippingArithmeticClick);
  Deconvolution1 = item("Deconvolution/shaping", &TDataAnalysis::Deconvolution1Click);
  HilbertSpectralAnalysis =
      item("&Complex traceanalysis/spectral analysis", &TDataAnalysis::HilbertSpectralAnalysisClick);
  traceinterpolation1 = item("&Trace Interpolation/Resorting", &TDataAnalysis::traceinterpolation1Click);
  EditTraces = item("&Edit traces/traceranges", &TDataAnalysis::EditTracesClick);
  N2DFilter1 = item("&2D-Filter", &TDataAnalysis::N2DFilter1Click);
  Migration1 = item("&Migration/time-depth conversion", &TDataAnalysis::Migration1Click);
  FKfilter1 = item("&FK-analysis/data-fusion", &TDataAnalysis::FKfilter1Click);
  SequenceProcessing1 = item("Sequence &Processing", &TDataAnalysis::SequenceProcessing1Click);
  RunNet = item("RunNet", &TDataAnalysis::RunNetClick);
}

// Gate for every item of this menu. It tells the user itself why processing is refused, so a
// caller just returns on false.
bool TDataAnalysis::ProcessingWindowsAvailable() const {
  // The handlers use these window pointers without testing them again, which makes this check
  // their precondition.
  const bool exist = processing::OneDProcessing != nullptr && processing::TraceInterpolationProcessing != nullptr &&
                     processing::SequenceProcessing != nullptr;
  if (exist && plot::PlotHost.MainFormName != "Snv3DScanForm") return true;
  platform::ShowInformation("processing is not available in the 3D scan edition");
  return false;
}

void TDataAnalysis::BringSequenceWindowForward() {
  QWidget* sequence = processing::SequenceProcessing;
  // A hidden sequence window stays hidden; one that the user has open is kept in view when the
  // processing windows change.
  if (sequence != nullptr && sequence->isVisible()) ShowProcessingWindowInFront(sequence);
}

// Common path of the six filter items. The group flag, the emptied step name and the caption are
// all set before the window is shown, because its activation works for the group chosen at that
// moment.
void TDataAnalysis::OpenFilterWindowGroup(QAction* item, GroupFlag groupFlag) {
  if (!ProcessingWindowsAvailable()) return;
  SetOnlyProcessingGroup(kFilterGroupFlags, groupFlag);
  shell::StepGlobals.CurrentStep.StepName = "";
  processing::OneDProcessing->setWindowTitle(ProcessingCaptionOf(item));
  // Showing a hidden window activates it; one shown already is activated anew for its group.
  const bool shownAlready = processing::OneDProcessing->isVisible();
  // Decides which window ends up in front. For these two items the filter window is raised last.
  // For the other four the trace window is closed and a visible sequence window raised after it,
  // so the sequence window comes out on top.
  const bool closeFirst = item == N1DFilter1 || item == Deconvolution1;
  if (closeFirst) {
    processing::TraceInterpolationProcessing->close();
    BringSequenceWindowForward();
  }
  ShowProcessingWindowInFront(processing::OneDProcessing);
  // The visibility was read before the show call above. Read after it, it would be true every
  // time, and a window just opened would be activated twice.
  if (shownAlready) processing::OneDProcessing->FormActivate(item);
  if (!closeFirst) {
    processing::TraceInterpolationProcessing->close();
    BringSequenceWindowForward();
  }
}

void TDataAnalysis::N1DFilter1Click(QObject*) {
  // Done before the availability check inside the next call, so the box is cleared even when the
  // item is then refused.
  if (SpeedVelAdaptation->isChecked()) VelocityAdaptationTrackBarActive->setChecked(false);
  OpenFilterWindowGroup(N1DFilter1, &processing::ProcessingWindowGroupFlags::FilterGroup1D);
}

void TDataAnalysis::DeclippingArithmeticClick(QObject*) {
  OpenFilterWindowGroup(DeclippingArithmetic, &processing::ProcessingWindowGroupFlags::FilterGroupDeclip);
}

void TDataAnalysis::Deconvolution1Click(QObject*) {
  if (SpeedVelAdaptation->isChecked()) VelocityAdaptationTrackBarActive->setChecked(false);
  OpenFilterWindowGroup(Deconvolution1, &processing::ProcessingWindowGroupFlags::FilterGroupDecon);
}

void TDataAnalysis::HilbertSpectralAnalysisClick(QObject*) {
  OpenFilterWindowGroup(HilbertSpectralAnalysis, &processing::ProcessingWindowGroupFlags::FilterGroupHilbert);
}

void TDataAnalysis::N2DFilter1Click(QObject*) {
  OpenFilterWindowGroup(N2DFilter1, &processing::ProcessingWindowGroupFlags::FilterGroup2D);
}

void TDataAnalysis::Migration1Click(QObject*) {
  OpenFilterWindowGroup(Migration1, &processing::ProcessingWindowGroupFlags::FilterGroupMigration);
}

// Brings the plot options into a state the trace steps can work with. A rotated display is refused
// when refuseRotated is set, and that is the sole case returning false. Otherwise a conflicting
// option is reported, switched off and the profile reloaded, and the step goes ahead.
bool TDataAnalysis::PrepareTraceProcessingOptions(bool refuseRotated, const char* headerDistanceMessage, bool fk) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (refuseRotated && g.Rotate90Degree) {
    platform::ShowInformation("edit possibilities at present not supported with Rotate90Degree display");
    return false;
  }
  // Without a message both the header distance check and the FK check are skipped.
  if (headerDistanceMessage == nullptr) return true;
  if (g.TraceHeaderDistances) {
    platform::ShowInformation(headerDistanceMessage);
    // The option is held in three places: the plot globals, the dialog's control record and the
    // dialog's box, if the dialog exists. All are changed together so that they agree, and before
    // the reload, so that it runs with the new value.
    g.TraceHeaderDistances = false;
    plot::PlotOptionDialogControls.TraceHeaderDist.Checked = false;
    UncheckPlotOptionsBox(&plot::TPlotOptions::TraceHeaderDist);
    LoadDataClick(Reset1);
  } else if (fk && g.Rotate90Degree) {
    platform::ShowInformation("fk filter only available with plotoption Rotate90Degree deactivated");
    g.Rotate90Degree = false;
    plot::PlotOptionControls.Rotate90Degree.Checked = false;
    UncheckPlotOptionsBox(&plot::TPlotOptions::Rotate90Degree);
    LoadDataClick(Reset1);
  }
  return true;
}

// Expects the caller to have set the group flags and the step name and to have closed the filter
// window. The sequence window, if visible, is raised last and lies in front.
void TDataAnalysis::ShowTraceProcessingWindow(QAction* item) {
  processing::TraceInterpolationProcessing->setWindowTitle(ProcessingCaptionOf(item));
  const bool shownAlready = processing::TraceInterpolationProcessing->isVisible();
  ShowProcessingWindowInFront(processing::TraceInterpolationProcessing);
  if (shownAlready) processing::TraceInterpolationProcessing->FormActivate(processing::TraceInterpolationProcessing);
  BringSequenceWindowForward();
}

void TDataAnalysis::Gain1Click(QObject*) {
  if (!ProcessingWindowsAvailable()) return;
  processing::OneDProcessing->close();
  shell::StepGlobals.CurrentStep.StepName = "";
  SetOnlyProcessingGroup(kTraceGroupFlags, &processing::ProcessingWindowGroupFlags::TraceGroupGain);
  ShowTraceProcessingWindow(Gain1);
}

void TDataAnalysis::StaticCorrectionmuting1Click(QObject*) {
  if (!ProcessingWindowsAvailable()) return;
  // The result can be ignored: with refuseRotated false the function returns true on every path.
  PrepareTraceProcessingOptions(
      false, "static correction filters only available with plotoption TraceHeaderDistancies deactivated", false);
  processing::OneDProcessing->close();
  shell::StepGlobals.CurrentStep.StepName = "";
  SetOnlyProcessingGroup(kTraceGroupFlags, &processing::ProcessingWindowGroupFlags::TraceGroupStatic);
  ShowTraceProcessingWindow(StaticCorrectionmuting1);
}

void TDataAnalysis::traceinterpolation1Click(QObject*) {
  if (!ProcessingWindowsAvailable()) return;
  // Runs before anything is closed or changed, so a refusal leaves the open windows, group flags
  // and step name as they were.
  if (!PrepareTraceProcessingOptions(
          true, "traceinterpolation filters only available with plotoption TraceHeaderDistancies deactivated", false)) {
    return;
  }
  processing::OneDProcessing->close();
  shell::StepGlobals.CurrentStep.StepName = "";
  // Interpolation comes first among the trace groups, so the three others may stay set.
  processing::ProcessingWindowGroups.TraceGroupInterpolation = true;
  processing::ProcessingWindowGroups.TraceGroupEdit = false;
  ShowTraceProcessingWindow(traceinterpolation1);
}

void TDataAnalysis::EditTracesClick(QObject*) {
  if (!ProcessingWindowsAvailable()) return;
  if (!PrepareTraceProcessingOptions(
          true, "edit traces filters only available with plotoption TraceHeaderDistancies deactivated", false)) {
    return;
  }
  processing::OneDProcessing->close();
  shell::StepGlobals.CurrentStep.StepName = "";
  processing::ProcessingWindowGroups.TraceGroupEdit = true;
  // The interpolation flag has to be cleared because that group comes first and would be taken
  // instead of editing. The gain, static and FK flags keep their values.
  processing::ProcessingWindowGroups.TraceGroupInterpolation = false;
  ShowTraceProcessingWindow(EditTraces);
}

void TDataAnalysis::FKfilter1Click(QObject*) {
  if (!ProcessingWindowsAvailable()) return;
  PrepareTraceProcessingOptions(false, "fk filter only available with plotoption TraceHeaderDistancies deactivated",
                                true);
  processing::OneDProcessing->close();
  shell::StepGlobals.CurrentStep.StepName = "";
  SetOnlyProcessingGroup(kTraceGroupFlags, &processing::ProcessingWindowGroupFlags::TraceGroupFK);
  // "fk filter" is chosen in phase 1, its panel set up as by the user's click.
  processing::TTraceInterpolationProcessing& window = *processing::TraceInterpolationProcessing;
  // The earlier choice is reset first, then the step name and button are set, so that the reset
  // comes before the new selection.
  window.ResetAllFilterChecked();
  shell::StepGlobals.CurrentStep.StepName = "fk filter";
  // The text must match a step button of the window, since the result is used directly.
  QRadioButton* fkFilter = window.StepButton("fk filter");
  fkFilter->setChecked(true);
  window.SetPolygonPhase2(fkFilter, false);
  // setChecked() does not emit clicked, so the click handler is called explicitly.
  window.FKFilterClick(FKfilter1);
  ShowTraceProcessingWindow(FKfilter1);
}

void TDataAnalysis::SequenceProcessing1Click(QObject*) {
  if (!ProcessingWindowsAvailable()) return;
  // When both windows count as shown, the filter window is taken. With neither, the sequence
  // window is opened on its own below.
  QWidget* open = FilterWindowShown()            ? static_cast<QWidget*>(processing::OneDProcessing)
                  : TraceProcessingWindowShown() ? static_cast<QWidget*>(processing::TraceInterpolationProcessing)
                                                 : nullptr;
  if (open != nullptr) {
    processing::SequenceProcessing->show();
    CheckSequenceProcessingBox(open);
    // Raised last, so the processing window stays in front of the sequence window just shown.
    ShowProcessingWindowInFront(open);
    return;
  }
  // Clears the filter groups alone; the trace group flags keep their last values.
  for (const GroupFlag flag : kFilterGroupFlags) processing::ProcessingWindowGroups.*flag = false;
  shell::StepGlobals.CurrentStep.StepName = "";
  processing::TraceInterpolationProcessing->close();
  processing::OneDProcessing->close();
  ShowProcessingWindowInFront(processing::SequenceProcessing);
}

void TDataAnalysis::RunNetClick(QObject*) {
  if (!ProcessingWindowsAvailable()) return;
  const shell::GlobalState& globals = shell::Globals;
  const platform::ProgramCommand command{platform::JoinPath(globals.ExecutableDir, "gridpulse"), {}, globals.ProgramDir};
  // The program runs in the background and this window does not wait for it. The message therefore
  // covers a failed start, not an error while the program runs.
  if (!platform::StartProgramInBackground(command).Started()) {
    platform::ShowError("error during starting program " + command.program);
  }
}

}  // namespace analysis
