// The hyperbola panel of the velocity adaptation: the kind buttons, the parameter marked for
// step changes by keys, wheel and track bar, the velocity and thickness typed in core mode, and
// the reset, load and save of the adaptation table with its core and velocity files.
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QSignalBlocker>
#include <QStyle>
#include <cmath>

#include "analysis/AnalysisState.h"
#include "analysis/forms/ControlEventFilter.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/MarkedEdits.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/steps/VelocityFile2D.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"
#include "velocity/AdaptationFiles.h"
#include "velocity/AdaptationParameterChange.h"
#include "velocity/AdaptationTable.h"
#include "velocity/CoreData.h"
#include "velocity/CoreLayerEdits.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// The primary profile's upper-case name without folder and extension.
std::string PrimaryName() {
  // Slot 1 holds the primary profile, so a path ending in "/line1.dat" gives "LINE1".
  std::string name = shell::ExtractFileNameUpper(shell::FileHeader.DataFileNames[1]);
  shell::RemoveFileExtension(name);
  return name;
}

}  // namespace

// Wires the panel's controls to the handlers below. The edits report through textEdited, which Qt
// emits for typing and not for setText, whereas the track bar's valueChanged also fires for
// setValue; code that moves the bar without meaning a parameter change therefore has to block its
// signals, as HypEdit1Enter does.
void TDataAnalysis::ConnectHyperbolaPanel() {
  // All kind buttons share one handler that tells them apart by pointer. The lambda holds a copy
  // of the pointer, so it stays right after the loop variable has moved on.
  for (QToolButton* kind : {DiffractionAdaptation, ReflectionAdaptation, LineAdaptation, Line2PointsAdaptation,
                            CoreAdaptation, InterceptAdaptation, VSPAdaptation}) {
    connect(kind, &QToolButton::clicked, this, [this, kind] { DiffractionAdaptationClick(kind); });
  }
  // The filter returns false so that the edit still receives its focus event. The cast to
  // QLineEdit holds because the loop below installs the filter on line edits alone; a control of
  // another type needs its own filter.
  hypEditFocusFilter_ = new ControlEventFilter(this, [this](QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) HypEdit1Enter(static_cast<QLineEdit*>(watched));
    return false;
  });
  for (QLineEdit* edit : {HypEdit1, HypEdit2, HypEdit3, HypEdit4, HypEdit6}) edit->installEventFilter(hypEditFocusFilter_);
  connect(HypEdit1, &QLineEdit::textEdited, this, [this] { HypEdit1Change(); });
  connect(HypEdit4, &QLineEdit::textEdited, this, [this] { HypEdit4Change(); });
  connect(VelocityAdaptationTrackBar, &QSlider::valueChanged, this, [this] { VelocityAdaptationTrackBarChange(); });
  connect(ResetAdaptation, &QToolButton::clicked, this, [this] { ResetAdaptationClick(); });
  connect(LoadAdaptation, &QToolButton::clicked, this, [this] { LoadAdaptationClick(); });
  connect(SaveAdaptation, &QToolButton::clicked, this, [this] { SaveAdaptationClick(); });
  connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
}

// FormKeyPress passes on each character while SpeedVelAdaptation is down, and anything but the two
// step keys is ignored here. HyperbolaChangePercent is a percentage: a value of 5 gives a step of
// 0.05, so '<' passes -0.05 and '>' passes 0.05.
void TDataAnalysis::AdaptationKeyPress(char key) {
  if (!SpeedVelAdaptation->isChecked() || (key != '<' && key != '>')) return;
  const float step = 0.01F * velocity::HyperbolaParameters.HyperbolaChangePercent;
  ChangeAdaptationParameter(key == '<' ? -step : step);
}

// The focus moves only when there is a marked parameter for the bar to change. The mark is
// separate from the keyboard focus: it is set when an edit is entered, and moving the focus to the
// bar does not take it away here.
void TDataAnalysis::FocusAdaptationTrackBar() {
  if (AdaptationEditMarked() && SpeedVelAdaptation->isChecked() && VelocityAdaptationTrackBarActive->isChecked()) {
    VelocityAdaptationTrackBar->setFocus();
  }
}

// Any drag window other than 2 counts as window 1, so the result is a usable window number even
// before a drag.
int32_t TDataAnalysis::ActiveAnalysisWindow() const { return Mouse.DragWindow == 2 ? 2 : 1; }

// HypEdit6 is left out on purpose of the list: HypEdit1Enter marks it yellow, not aqua, so it
// never counts as a parameter for step changes.
bool TDataAnalysis::AdaptationEditMarked() const {
  for (const QLineEdit* edit : {HypEdit1, HypEdit2, HypEdit3, HypEdit4}) {
    if (platform::EditMarkedAqua(edit)) return true;
  }
  return false;
}

// Brings the panel to a common state first, with all fields enabled and the angle at 90, and then
// takes away what the chosen kind does not use. The order matters: fields disabled for the
// previous kind would otherwise stay disabled. Sender is compared by pointer with the kind
// buttons.
void TDataAnalysis::DiffractionAdaptationClick(QObject* Sender) {
  EditStringGrid1->hide();
  HypLabel2->setEnabled(true);
  HypEdit2->setEnabled(true);
  // Index 0 means that no core and no layer is selected; HypEdit4Change writes into a core only
  // when both numbers are above 0.
  velocity::CoreTable.SelectedCore = velocity::CoreTable.SelectedCoreLayer = 0;
  HypLabel4->setText(QStringLiteral("angle(0-90)"));
  HypEdit4->setToolTip(QStringLiteral("enter the angle in degrees of the target"));
  velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  // The state and the edit get the same number so that they agree. Core mode replaces both with 0
  // further down, because there the field carries a layer thickness.
  h.HyperbolaAngle = 90;
  {
    const QSignalBlocker quiet(HypEdit4);
    HypEdit4->setText(platform::FromWin1252(plot::FloatToTextGeneral(h.HyperbolaAngle, 7)));
  }
  for (QWidget* control : std::initializer_list<QWidget*>{HypEdit3, HypLabel3, HypEdit4, HypLabel4}) {
    control->setEnabled(true);
  }
  // Makes the buttons exclusive by hand: a second click on the active kind leaves it down instead
  // of releasing it. setChecked does not emit clicked, so this handler is not entered again. A
  // Sender that is no QToolButton casts to null and releases all kinds.
  QToolButton* chosen = qobject_cast<QToolButton*>(Sender);
  for (QToolButton* kind : {DiffractionAdaptation, ReflectionAdaptation, LineAdaptation, Line2PointsAdaptation,
                            CoreAdaptation, InterceptAdaptation, VSPAdaptation}) {
    kind->setChecked(kind == chosen);
  }
  if (Sender == LineAdaptation || Sender == Line2PointsAdaptation) {
    HypEdit3->setEnabled(false);
    HypEdit4->setEnabled(false);
  } else if (Sender == InterceptAdaptation || Sender == VSPAdaptation) {
    for (QWidget* control : std::initializer_list<QWidget*>{HypEdit3, HypEdit4, HypLabel3, HypLabel4}) {
      control->setEnabled(false);
    }
    if (Sender == InterceptAdaptation) SetButtonClick();
    ResetEditString1ForInterceptTime(Sender);
  } else if (Sender == CoreAdaptation) {
    for (QWidget* control : std::initializer_list<QWidget*>{HypEdit2, HypEdit3, HypLabel2, HypLabel3}) {
      control->setEnabled(false);
    }
    // In core mode HyperbolaAngle and HypEdit4 hold the thickness of the layer, which
    // HypEdit4Change copies into the core, so the 90 degrees set above must not remain.
    h.HyperbolaAngle = 0;
    {
      const QSignalBlocker quiet(HypEdit4);
      HypEdit4->setText(QStringLiteral("0"));
    }
    HypLabel4->setText(QStringLiteral("thickness"));
    HypEdit4->setToolTip(QStringLiteral("enter the thicknesses of the core layer"));
    if (Coredata1->isChecked()) {
      // Only windows 1 and 2 can show cores here: a slot count of 4 still gives n = 1 and 2, a
      // count of 1 gives window 1 alone. Slots without a file are skipped, as there is no header
      // to read.
      for (int32_t n = 1; n <= std::min(plot::PlotGlobals.DataSlotCount, 2); ++n) {
        if (shell::FileHeader.DataFileNames[static_cast<size_t>(n)].empty()) continue;
        shell::ReadListedFileHeader(n);
        PlotCoresOfWindow(n, false);
      }
      // The loop may end with the header of the second profile current; the primary one is read
      // again before the cores are converted into the adaptation table.
      shell::ReadListedFileHeader(1);
      velocity::ConvertCoreDataToAdaptations(CoreColumns());
    }
  }
  // These two depend on the new kind, so they come after the buttons have been set.
  CoreAdaptationChangeAll->setEnabled(CoreAdaptation->isChecked());
  UseSRDistance->setEnabled(DiffractionAdaptation->isChecked());
}

// Puts the three mutually exclusive edit modes into "set". setChecked emits no clicked signal, so
// handlers tied to a user's click do not run.
void TDataAnalysis::SetButtonClick() {
  SetButton->setChecked(true);
  RemoveButton->setChecked(false);
  ChangeButton->setChecked(false);
}

// The mark chosen here decides what '<', '>' and the track bar change later. Aqua stands for a
// steppable parameter, yellow for HypEdit6, which has no steps.
void TDataAnalysis::HypEdit1Enter(QLineEdit* entered) {
  platform::MarkOneEdit({HypEdit1, HypEdit2, HypEdit3, HypEdit4, HypEdit6}, entered,
                         entered == HypEdit6 ? platform::kMarkedEditYellow : platform::kMarkedEditAqua);
  // The bar goes to its middle, for example 50 of 100, to leave room in both directions for the
  // newly marked parameter. With the signal blocked this move is not taken for a change of the
  // parameter.
  if (entered != HypEdit6) {
    const QSignalBlocker quiet(VelocityAdaptationTrackBar);
    VelocityAdaptationTrackBar->setValue(VelocityAdaptationTrackBar->maximum() / 2);
  }
}

// Leaves the header of the given window's profile current. A caller that goes on with the primary
// profile must read header 1 again, as ResetAdaptationClick does.
void TDataAnalysis::RedrawCoresAndTable(int32_t window) {
  shell::ReadListedFileHeader(window);
  PlotCoresOfWindow(window, false);
  velocity::ConvertCoreDataToAdaptations(CoreColumns());
}

// Draws at the cursor position kept in Mouse, so a key, the track bar or a typed value can redraw
// the curve without any mouse movement.
void TDataAnalysis::RedrawActiveAdaptation() {
  const MouseState& m = Mouse;
  DrawActiveAdaptation(ActiveAnalysisWindow(), static_cast<float>(m.AdaptationCursorDistance),
                       static_cast<float>(m.AdaptationCursorTime));
  UpdateAndPlotAdaptations({.Window = ActiveAnalysisWindow()});
}

// Common end of the key and track bar paths; fraction is signed, 0.05 being five percent up. The
// state is changed first, then shown in the edits, read back from them, and finally drawn. The
// parameter changed is the one whose edit is marked aqua.
void TDataAnalysis::ChangeAdaptationParameter(float fraction) {
  velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  const velocity::AdaptationParameter marked =
      velocity::MarkedAdaptationParameter(platform::EditMarkedAqua(HypEdit1), platform::EditMarkedAqua(HypEdit2),
                                          platform::EditMarkedAqua(HypEdit3), platform::EditMarkedAqua(HypEdit4));
  velocity::ChangeAdaptationParameter(h, marked, fraction, LineAdaptation->isChecked());
  {
    // The values go into the edits without the typed-value handlers: the redraw follows here.
    const QSignalBlocker quiet1(HypEdit1);
    const QSignalBlocker quiet4(HypEdit4);
    HypEnableOrDisablePlotOptions();
  }
  // Reads the edits back into the state, as after typing. It must follow the update of the edits
  // above, or the old texts would undo the step.
  HypConvertTextToInput();
  // The window's picture is put back before drawing, so that the curve of the previous value does
  // not stay beside the new one.
  RestoreFromWorkCopy(ActiveAnalysisWindow());
  if (CoreAdaptation->isChecked()) {
    // In core mode a step redraws only for the velocity in HypEdit1. It passes false where
    // HypEdit1Change passes the state of CoreAdaptationChangeAll, and the return skips the curve
    // drawing, which belongs to the other kinds.
    if (platform::EditMarkedAqua(HypEdit1) && velocity::SetCoreLayerVelocity(h.HyperbolaVelocity, false)) {
      shell::ReadListedFileHeader(1);
      RedrawCoresAndTable(ActiveAnalysisWindow());
    }
    return;
  }
  RedrawActiveAdaptation();
}

// Turns a movement of the bar into a relative change against the last position seen. That position
// lives in CMPPanel, and last is a reference to it, so the fraction has to be computed before the
// new position is stored.
void TDataAnalysis::VelocityAdaptationTrackBarChange() {
  int32_t& last = CMPPanel.VelocityTrackBarPosition;
  const int32_t position = VelocityAdaptationTrackBar->value();
  if (!SpeedVelAdaptation->isChecked() || position == last) return;
  const float fraction =
      velocity::TrackBarChangeFraction(position, last, velocity::HyperbolaParameters.HyperbolaChangePercent);
  last = position;
  ChangeAdaptationParameter(fraction);
}

// Runs on each typed character. The kinds and the distance tool tested first do not redraw from a
// typed velocity, so they leave before the state is touched.
void TDataAnalysis::HypEdit1Change() {
  if (Line2PointsAdaptation->isChecked() || InterceptAdaptation->isChecked() || VSPAdaptation->isChecked() ||
      SpeedDistance->isChecked()) {
    return;
  }
  HypConvertTextToInput();
  const velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  // Half-typed input passes through here: on the way to "0.1" the text "0" gives a velocity of 0,
  // which is not drawn. The last picture stays until the value is positive.
  if (h.HyperbolaVelocity <= 0) return;
  const int32_t window = ActiveAnalysisWindow();
  RestoreFromWorkCopy(window);
  if (!CoreAdaptation->isChecked()) {
    RedrawActiveAdaptation();
    return;
  }
  // When no layer took the velocity, the cores need no new drawing and only the table is converted
  // again; otherwise the cores are drawn as well.
  if (!velocity::SetCoreLayerVelocity(h.HyperbolaVelocity, CoreAdaptationChangeAll->isChecked())) {
    velocity::ConvertCoreDataToAdaptations(CoreColumns());
    return;
  }
  RedrawCoresAndTable(window);
}

// Acts only in core mode, where the field is a thickness, and only for a single layer: while
// CoreAdaptationChangeAll is ticked a typed thickness is ignored.
void TDataAnalysis::HypEdit4Change() {
  if (!CoreAdaptation->isChecked() || CoreAdaptationChangeAll->isChecked()) return;
  HypConvertTextToInput();
  const velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  const int32_t window = ActiveAnalysisWindow();
  RestoreFromWorkCopy(window);
  velocity::CoreTableState& cores = velocity::CoreTable;
  // Cores and layers count from 1. Without a selection nothing is written, but the table is still
  // converted below.
  if (cores.SelectedCore > 0 && cores.SelectedCoreLayer > 0) {
    velocity::CoreDataRecord& core = cores.Cores[static_cast<size_t>(cores.SelectedCore)];
    // Velocity and thickness are both taken from the panel, so the layer always matches the two
    // edits. A typed 12.5 arrives as HyperbolaAngle = 12.5 and is stored as the thickness.
    core.Velocity[cores.SelectedCoreLayer] = h.HyperbolaVelocity;
    core.Thickness[cores.SelectedCoreLayer] = h.HyperbolaAngle;
    shell::ReadListedFileHeader(window);
    PlotCoresOfWindow(window, false);
  }
  velocity::ConvertCoreDataToAdaptations(CoreColumns());
}

// The table is emptied before the pictures are restored and plotted, so no old adaptation is drawn
// again. In core mode the cores are not lost: the table is then filled anew from them.
void TDataAnalysis::ResetAdaptationClick() {
  velocity::ResetAdaptations();
  for (int32_t n = 1; n <= 2; ++n) RestoreFromWorkCopy(n);
  UpdateAndPlotAdaptations({.Window = 1});
  if (!CoreAdaptation->isChecked()) return;
  for (int32_t n = 1; n <= (plot::PlotGlobals.DataSlotCount > 1 ? 2 : 1); ++n) {
    if (shell::FileHeader.DataFileNames[static_cast<size_t>(n)].empty()) continue;
    RedrawCoresAndTable(n);
  }
  // RedrawCoresAndTable leaves the header of the last window current, so the primary profile's
  // header is read again.
  shell::ReadListedFileHeader(1);
}

void TDataAnalysis::LoadAdaptationClick() {
  platform::FileDialogRequest dialog;
  dialog.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/";
  dialog.filter = "adaptations(*.hyp)|*.hyp|ASCII-file(*.txt)|*.txt";
  // The index counts the filter's entries from 1 and comes back as the one the user chose: 1 is
  // *.hyp, 2 is *.txt. A new filter entry placed before these would shift the test below.
  int filterIndex = 1;
  const std::vector<std::string> files = platform::ChooseOpenFilesWithFilter(dialog, filterIndex);
  if (files.empty()) return;
  velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  bool error = false;
  if (filterIndex == 2) {
    velocity::LoadAdaptationAsciiFile(files.front(), error, h.HyperbolaXWeight, h.HyperbolaWidth, false);
  } else {
    velocity::LoadAdaptationFile(files.front(), error, h.HyperbolaXWeight, false);
  }
  RestoreFromWorkCopy(2);
  RestoreFromWorkCopy(1);
  UpdateAndPlotAdaptations({.Window = 1});
}

// In core mode the table is first brought up to date from the cores, and the core files are
// written before the dialog opens. Cancelling the dialog therefore skips only the adaptation file,
// not the core files.
void TDataAnalysis::SaveAdaptationClick() {
  if (CoreAdaptation->isChecked()) {
    velocity::ConvertCoreDataToAdaptations(CoreColumns());
    velocity::SaveCoreAdaptationFiles(AnalysisWindow.CoreFileName, PrimaryName());
  }
  platform::FileDialogRequest dialog;
  dialog.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/";
  dialog.filter = "adaptations(*.hyp)|*.hyp|ASCII-Colums (*.asc)|*.asc";
  int filterIndex = 1;
  const std::optional<std::string> chosen = platform::ChooseSaveFileWithFilter(dialog, filterIndex);
  if (!chosen) return;
  const std::string name = velocity::AdaptationSaveName(*chosen, filterIndex);
  bool error = false;
  velocity::SaveAdaptationFile(error, name, filterIndex);
  // The intercept and VSP kinds also describe a layered model, so a 1D velocity file is written
  // next to the adaptation file.
  if (InterceptAdaptation->isChecked() || VSPAdaptation->isChecked()) WriteInterceptVelocityFile(name);
}

// Writes each table entry as a layer of constant velocity, given by two points, one at its top and
// one at its bottom. Each bottom is the next top, so the velocity jumps at the boundary. The
// entries must be in order of depth, as nothing is sorted here.
void TDataAnalysis::WriteInterceptVelocityFile(const std::string& adaptationFile) {
  const velocity::AdaptationState& a = velocity::Adaptations;
  // Each layer takes two places, so at most half of MaxVelocityPoints entries are used; the
  // indices below, which start at 1, then end at 2 * n at most.
  const int32_t n = std::min(a.AdaptationCount, velocity::MaxVelocityPoints / 2);
  velocity::VelocityModel1D model;
  model.Dimension = "METER";
  model.Position = shell::FileHeader.ShotPosition;
  float top = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const velocity::AdaptationPointRecord& e = a.AdaptationTable.Points[i];
    // The last layer gets a bottom of 1.2 times its top instead of its own depth. Entries with
    // depths 2 and 5 and a third one give the pairs 0-2, 2-5 and 5-6. A single layer keeps its own
    // depth, as 1.2 times a top of 0 would leave it without thickness.
    const float bottom = i == n && n > 1 ? 1.2F * top : static_cast<float>(e.Depth);
    model.Depths[2 * i - 1] = top;
    model.Depths[2 * i] = bottom;
    model.Velocities[2 * i - 1] = model.Velocities[2 * i] = e.Velocity;
    top = bottom;
  }
  model.Count = 2 * n - 1;
  // The extension is replaced after the last dot: "A1.hyp" becomes "A1.VEL".
  const std::string name = adaptationFile.substr(0, adaptationFile.find_last_of('.') + 1) + "VEL";
  velocity::Write1DVelocityFile(name, model, plot::GetDistanceUnitPerMeter(), true);
}

// Runs the whole generation inside the click, with the button held down as a sign that it is
// running. Every way out must release the button again.
void TDataAnalysis::SpeedButton7Click() {
  if (CoreAdaptation->isChecked() && !velocity::CoreModelSaved()) {
    platform::ShowError("the core adaptation must be saved first before creating a 2D-file");
    SpeedButton7->setChecked(false);
    return;
  }
  SpeedButton7->setChecked(true);
  // Typed values are taken over first, so that the X weight copied into the table is the one shown
  // in the panel.
  HypConvertTextToInput();
  velocity::Adaptations.AdaptationTable.XWeight = velocity::HyperbolaParameters.HyperbolaXWeight;
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("", 0);
  processing::ProcessingStatus.LogLines = {"generate 2D-velocity file"};
  // The window takes no input during the run, so the table cannot be changed under it. A return
  // added before setEnabled(true) would leave the window locked.
  setEnabled(false);
  processing::VelocityFileGeneration request;
  request.VelocityFileName = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/VELOC0001.DAT";
  // The model files serve as source only when core mode is on and their saving is switched on; in
  // all other cases the adaptation table is used.
  const bool fromModel = CoreAdaptation->isChecked() && velocity::CoreOptions.SaveVel2DMFiles;
  request.SourceKind = fromModel ? processing::VelocityFromModels : processing::VelocityFromAdaptations;
  request.ShowResult = true;
  processing::Generate2DVelocityFile(request);
  setEnabled(true);
  progress.Finish();
  SpeedButton7->setChecked(false);
}

}  // namespace analysis
