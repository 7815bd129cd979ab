// The fixed-array window's velocity adaptation: the hyperbola panel, the step changes of the
// marked parameter by keys and track bar, the adaptation clicks (diffractions, lines, two-point
// lines) on the two profile images, the table's reset, load and save and the 2D velocity file
// of the line shown.
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/FilterChoosingPrompter.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/MarkedEdits.h"
#include "plot/AdaptationDisplay.h"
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
#include "threed/ThreeDState.h"
#include "threed/forms/CubeTypedNumbers.h"
#include "velocity/AdaptationFiles.h"
#include "velocity/AdaptationParameterChange.h"
#include "velocity/AdaptationTable.h"
#include "velocity/CoreLayerEdits.h"
#include "velocity/VelocityState.h"

namespace threed {
using fixedarray::CopyWholePicture;

namespace {

// The formatter hands back a byte string in Windows-1252, so it is converted before it reaches a
// Qt widget.
QString AdaptationNumberText(double value) { return platform::FromWin1252(plot::FloatToTextGeneral(value, 7)); }

// Builds a tool button for the panel. The parent owns it, so callers keep a plain pointer and
// never delete it. The object name equals the member name.
QToolButton* KindButton(const char* name, const char* text, const char* hint, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(QString::fromLatin1(text));
  b->setToolTip(QString::fromLatin1(hint));
  return b;
}

// Builds a number edit owned by its parent. The width limit of 70 pixels lets caption and edit
// share one row of the narrow panel.
QLineEdit* ParameterEdit(const char* name, const char* hint, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setToolTip(QString::fromLatin1(hint));
  edit->setMaximumWidth(70);
  return edit;
}

// The trailing slash matters: SpeedButton7Click appends a bare file name directly to this result.
std::string AdaptationFolder() { return shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/"; }

// The line shown, upper-cased, without folder and extension: the core files are named after it.
std::string LineNameOfSlot10() {
  std::string name = shell::ExtractFileNameUpper(shell::FileHeader.DataFileNames[10]);
  shell::RemoveFileExtension(name);
  return name;
}

}  // namespace

// Creates the panel and its controls once, hidden and disabled; SpeedVelAdaptationClick later
// shows and enables it. The layout is a grid of four columns: two rows of buttons, then the
// parameter rows, the track bar and the check boxes. All widgets are children of the panel and go
// away with it.
QWidget* TFixedArray3D_Form::BuildHyperbelPanel(QWidget* parent) {
  HyperbelPanel = new QWidget(parent);
  HyperbelPanel->setObjectName(QStringLiteral("HyperbelPanel"));
  auto* grid = new QGridLayout(HyperbelPanel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  DiffractionAdaptation =
      KindButton("DiffractionAdaptation", "diffr.", "diffraction hyperboales are adapted", HyperbelPanel);
  LineAdaptation = KindButton("LineAdaptation", "line", "the velocities for straight lines for CMP-data are determined",
                              HyperbelPanel);
  Line2PointsAdaptation = KindButton("Line2PointsAdaptation", "2 points",
                                     "a velocity is determined by creating a straight line by two mouse clicks",
                                     HyperbelPanel);
  CoreAdaptation = KindButton(
      "CoreAdaptation", "core",
      "you may interactively adapt the core bars to possible layer boundaries by changing the layer velocities",
      HyperbelPanel);
  // The core kind starts out disabled, as does its companion check box "change all" further down,
  // while the other three kinds can be chosen at once.
  CoreAdaptation->setEnabled(false);
  // A button group is exclusive by default, so checking one kind unchecks the others.
  // ChosenAdaptationKind and the tests on single buttons rely on at most one of the four being
  // down.
  auto* kinds = new QButtonGroup(HyperbelPanel);
  int column = 0;
  for (QToolButton* b : {DiffractionAdaptation, LineAdaptation, Line2PointsAdaptation, CoreAdaptation}) {
    b->setCheckable(true);
    kinds->addButton(b);
    grid->addWidget(b, 0, column++);
  }
  DiffractionAdaptation->setChecked(true);
  ResetAdaptation = KindButton("ResetAdaptation", "reset", "resets all adaptations", HyperbelPanel);
  LoadAdaptation = KindButton("LoadAdaptation", "load", "loads adaptations from file", HyperbelPanel);
  SaveAdaptation = KindButton("SaveAdaptation", "save", "saves adaptations on file", HyperbelPanel);
  VelocityFile2DButton =
      KindButton("VelocityFile2DButton", "2D", "shows the 2D-model based on the actual velocity adaptations",
                 HyperbelPanel);
  // Checkable so that the button can stay pressed while the 2D file is written; SpeedButton7Click
  // sets and clears the state itself.
  VelocityFile2DButton->setCheckable(true);
  column = 0;
  for (QToolButton* b : {ResetAdaptation, LoadAdaptation, SaveAdaptation, VelocityFile2DButton}) {
    grid->addWidget(b, 1, column++);
  }

  // Kept as a member, unlike the other captions, because the velocity unit is filled in between
  // the brackets when the adaptation is switched on.
  HypLabel1 = new QLabel(QStringLiteral("v []"), HyperbelPanel);
  HypEdit1 = ParameterEdit("HypEdit1", "enter the velocity for the adaptation", HyperbelPanel);
  HypEdit2 = ParameterEdit("HypEdit2", "enter the onesided width in traces", HyperbelPanel);
  HypEdit3 = ParameterEdit("HypEdit3", "enter the radius of the target", HyperbelPanel);
  HypEdit4 = ParameterEdit("HypEdit4", "enter the angle in degrees of the target", HyperbelPanel);
  HypEdit6 = ParameterEdit(
      "HypEdit6", "enter the percentage value for interactively changing the actual adaptation parameter",
      HyperbelPanel);
  HypEdit7 = ParameterEdit("HypEdit7", "enter a weighting factor in x-direction for creating the 2D-velocity model",
                           HyperbelPanel);
  const std::pair<QWidget*, QLineEdit*> rows[] = {
      {HypLabel1, HypEdit1},
      {new QLabel(QStringLiteral("width"), HyperbelPanel), HypEdit2},
      {new QLabel(QStringLiteral("radius"), HyperbelPanel), HypEdit3},
      {new QLabel(QStringLiteral("angle(0-90)"), HyperbelPanel), HypEdit4},
      {new QLabel(QStringLiteral("change(%)"), HyperbelPanel), HypEdit6},
      {new QLabel(QStringLiteral("x-weight"), HyperbelPanel), HypEdit7}};
  // Rows 0 and 1 hold the buttons, so the six parameters take rows 2 to 7, each caption over
  // columns 0 and 1 and its edit over columns 2 and 3. The track bar then lands in row 8 and the
  // check boxes in rows 9 and 10.
  int row = 2;
  for (const auto& [caption, edit] : rows) {
    grid->addWidget(caption, row, 0, 1, 2);
    grid->addWidget(edit, row++, 2, 1, 2);
  }
  VelocityAdaptationTrackBar = new QSlider(Qt::Horizontal, HyperbelPanel);
  VelocityAdaptationTrackBar->setObjectName(QStringLiteral("VelocityAdaptationTrackBar"));
  VelocityAdaptationTrackBar->setToolTip(
      QStringLiteral("allows to interactively change the velocity adaptation parameters using the mouse wheel"));
  // With this range the rest position maximum / 2 is 50, which leaves 50 steps of travel in either
  // direction.
  VelocityAdaptationTrackBar->setRange(0, 100);
  grid->addWidget(VelocityAdaptationTrackBar, row++, 0, 1, 4);
  UseSRDistance = new QCheckBox(QStringLiteral("use S/R-dist."), HyperbelPanel);
  ShowAdaptationOnSecondLine = new QCheckBox(QStringLiteral("view on 2. line"), HyperbelPanel);
  CoreAdaptationChangeAll = new QCheckBox(QStringLiteral("change all"), HyperbelPanel);
  CoreAdaptationChangeAll->setEnabled(false);
  grid->addWidget(UseSRDistance, row, 0, 1, 2);
  // The increment sits on the second widget of the pair, so both check boxes share a row and the
  // next one starts a new row.
  grid->addWidget(ShowAdaptationOnSecondLine, row++, 2, 1, 2);
  grid->addWidget(CoreAdaptationChangeAll, row, 0, 1, 2);
  HyperbelPanel->hide();
  HyperbelPanel->setEnabled(false);
  return HyperbelPanel;
}

// Writes the shared hyperbola parameters into the edits, replacing whatever text stands there.
// Typed values that should survive must first be taken over with AdaptationControlsToSettings.
void TFixedArray3D_Form::AdaptationSettingsToControls() {
  const velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  HypEdit1->setText(AdaptationNumberText(h.HyperbolaVelocity));
  HypEdit2->setText(QString::number(h.HyperbolaWidth));
  HypEdit3->setText(AdaptationNumberText(h.HyperbolaRadius));
  HypEdit4->setText(AdaptationNumberText(h.HyperbolaAngle));
  HypEdit6->setText(AdaptationNumberText(h.HyperbolaChangePercent));
  HypEdit7->setText(AdaptationNumberText(h.HyperbolaXWeight));
}

// Takes the typed values into the shared hyperbola parameters and returns false if one of them is
// refused. The chain stops at the first refusal: values before it are already stored, those after
// it keep their old setting. Callers give up their action on false.
bool TFixedArray3D_Form::AdaptationControlsToSettings() {
  velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  // The edits are read as double while the settings are float. The present value goes in as the
  // start value, and the setting is written only after the text was accepted.
  const auto take = [](QLineEdit* edit, float& value) {
    double typed = value;
    if (!TakeTypedReal(*edit, typed)) return false;
    value = static_cast<float>(typed);
    return true;
  };
  // Starting from the stored width means that a refusal in the velocity edit, before the width is
  // read at all, writes the same number back below.
  double width = h.HyperbolaWidth;
  const bool taken = take(HypEdit1, h.HyperbolaVelocity) && TakeTypedReal(*HypEdit2, width) &&
                     take(HypEdit3, h.HyperbolaRadius) && take(HypEdit4, h.HyperbolaAngle) &&
                     take(HypEdit6, h.HyperbolaChangePercent) && take(HypEdit7, h.HyperbolaXWeight);
  // In the default rounding mode halves go to the even neighbour: a typed 12.5 becomes 12 and 13.5
  // becomes 14.
  h.HyperbolaWidth = static_cast<int32_t>(std::nearbyint(width));
  // The width is a whole number of traces: the edit shows it rounded.
  if (taken) HypEdit2->setText(QString::number(h.HyperbolaWidth));
  return taken;
}

// Switches the adaptation mode on or off from either the speed button or the menu item. The
// button's checked state is the one truth; panel, menu item and cross-line setting are derived
// from it. Leaving the mode keeps the table's entry count, entering it sets the count to zero.
void TFixedArray3D_Form::SpeedVelAdaptationClick(QObject* Sender) {
  // A click on the menu item does not touch the button, so the button is flipped here. When the
  // button itself was clicked, Qt has already toggled it.
  if (Sender == Velocityadaptation1) SpeedVelAdaptation->setChecked(!SpeedVelAdaptation->isChecked());
  const bool on = SpeedVelAdaptation->isChecked();
  if (on) {
    {
      // The signal is blocked because centring the bar is not a change by the user; otherwise a
      // slot on the value change could scale the marked parameter.
      const QSignalBlocker quiet(VelocityAdaptationTrackBar);
      VelocityAdaptationTrackBar->setValue(VelocityAdaptationTrackBar->maximum() / 2);
    }
    // The stored position has to follow the bar, as the next change is measured from it.
    AdaptationTrackPosition = VelocityAdaptationTrackBar->value();
    velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
    // For time axes in ns a velocity above 1 is replaced by 0.1: a stored 1500 becomes 0.1, while
    // 0.12 stays as it is.
    if (shell::FileHeader.TimeDimension == "ns" && h.HyperbolaVelocity > 1) h.HyperbolaVelocity = 0.1F;
    AdaptationKindClick();
  }
  HyperbelPanel->setVisible(on);
  HyperbelPanel->setEnabled(on);
  // Panel10 is shared with the pick mode, so leaving the adaptation hides it only if picking is
  // off as well.
  Panel10->setVisible(on || SpeedPick->isChecked());
  ViewCrossLines->setChecked(!on);
  Velocityadaptation1->setChecked(on);
  if (!on) {
    ReplotFixedArray(true, false, false);
    return;
  }
  // At most the first 23 characters of the unit are shown in the caption.
  const std::string unit = shell::FileHeader.VelocityDimension.Str().substr(0, 23);
  HypLabel1->setText(QStringLiteral("v [") + platform::FromWin1252(unit) + QStringLiteral("]"));
  AdaptationSettingsToControls();
  DiffractionAdaptation->setChecked(true);
  WorkingInfo->setText(QStringLiteral(
      "velocity-adaptation - use key \"<\" or \">\" for changing the actual (aqua) parameter - fix the adaptation or "
      "choose the watned core-layer by mouse click"));
  // The count is cleared before the replot, so that the picture is drawn with an empty table.
  velocity::Adaptations.AdaptationCount = 0;
  ReplotFixedArray(true, false, false);
}

// Marks the edit just entered; the aqua mark decides which parameter the keys and the track bar
// change. The percentage edit gets yellow instead, since it sets the size of the steps and is not
// a parameter to be stepped itself.
void TFixedArray3D_Form::HypEdit1Enter(QLineEdit* entered) {
  platform::MarkOneEdit({HypEdit1, HypEdit2, HypEdit3, HypEdit4, HypEdit6}, entered,
                         entered == HypEdit6 ? platform::kMarkedEditYellow : platform::kMarkedEditAqua);
  if (entered == HypEdit6) return;
  // A newly marked parameter starts with the bar in the middle again, so it can be moved both up
  // and down. Signals are blocked so that the centring does not change the parameter.
  const QSignalBlocker quiet(VelocityAdaptationTrackBar);
  VelocityAdaptationTrackBar->setValue(VelocityAdaptationTrackBar->maximum() / 2);
  AdaptationTrackPosition = VelocityAdaptationTrackBar->value();
}

// Changes the parameter whose edit is marked aqua by the fraction c and redraws. The four edits
// tested are velocity, width, radius and angle. In the core kind a change of velocity goes to the
// core layers; in the other kinds the curve at the last clicked point is drawn anew.
void TFixedArray3D_Form::ChangeActiveAdaptationParameter(float c) {
  const velocity::AdaptationParameter marked = velocity::MarkedAdaptationParameter(
      platform::EditMarkedAqua(HypEdit1), platform::EditMarkedAqua(HypEdit2), platform::EditMarkedAqua(HypEdit3),
      platform::EditMarkedAqua(HypEdit4));
  velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  velocity::ChangeAdaptationParameter(h, marked, c, LineAdaptation->isChecked());
  // The round trip through the edits leaves the settings equal to the numbers shown, so what is
  // drawn and stored later matches the panel. The new values must be written out first, or the old
  // text would undo the change.
  AdaptationSettingsToControls();
  AdaptationControlsToSettings();
  const bool core = CoreAdaptation->isChecked();
  // The short circuit matters: the layer velocity is set only in the core kind and only while the
  // velocity edit is the marked one. Changing the width, for example, leaves the layers alone.
  const bool layerChanged = core && platform::EditMarkedAqua(HypEdit1) &&
                            velocity::SetCoreLayerVelocity(h.HyperbolaVelocity, CoreAdaptationChangeAll->isChecked());
  PlotFixedArrayPicks();
  // The bars drawn with the new velocity give the layers' times the table is built from.
  if (layerChanged) velocity::ConvertCoreDataToAdaptations(velocity::CoreTableColumns());
  // Drawn after the picks so that the active curve lies on top of them.
  if (!core) DrawActiveAdaptation();
}

// Turns a movement of the track bar into a relative change. Each call measures from the position
// of the previous call, not from the middle: moving from 50 to 53 and on to 55 gives two changes,
// 50 to 53 and 53 to 55.
void TFixedArray3D_Form::VelocityAdaptationTrackBarChange() {
  const int32_t position = VelocityAdaptationTrackBar->value();
  // Equal positions mean no movement, so nothing is scaled or redrawn.
  if (!SpeedVelAdaptation->isChecked() || position == AdaptationTrackPosition) return;
  // The percentage comes from the stored settings, not from the text of its edit.
  const float percent = velocity::HyperbolaParameters.HyperbolaChangePercent;
  const float c = velocity::TrackBarChangeFraction(position, AdaptationTrackPosition, percent);
  AdaptationTrackPosition = position;
  ChangeActiveAdaptationParameter(c);
}

// Collects scale, visible range, margins and picture bounds of one profile image for drawing
// adaptations. The shared file header is switched to that image's file while the values are read
// and is set back to slot 10 before returning. Callers therefore must not expect another header to
// survive this call.
velocity::AdaptationWindowView TFixedArray3D_Form::AdaptationViewOf(int32_t window) {
  // Entries of the second profile image are stored as window 2.
  const int32_t slot = window == 2 || window == 11 ? 11 : 10;
  const size_t n = fixedarray::SlotIndex(slot);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Header first, then units, then the display settings: the trace increment below is read from
  // the shared header and would otherwise belong to the wrong line.
  shell::ReadListedFileHeader(slot);
  plot::UseUnitsOfDisplaySlot(slot);
  velocity::AdaptationWindowView view = plot::AdaptationDisplaySettings();
  view.XScale = g.XUnitsPerPixel[n];
  view.YScale = g.YUnitsPerPixel[n];
  view.XStart = win_[n].ShownXMin;
  view.YStart = win_[n].ShownYMin;
  view.YEnd = win_[n].ShownYMax;
  view.TraceIncrement = shell::FileHeader.TraceIncrement;
  view.MarginLeft = margins_[n].Left;
  view.MarginTop = margins_[n].Top;
  const platform::QtPicture& image = ImageOfSlot(slot)->Picture();
  view.Bounds = {margins_[n].Left, margins_[n].Top, image.Width(), image.Height()};
  view.UseSRDistance = UseSRDistance->isChecked();
  // The rest of the window works with the header of the first profile image, so it is loaded again
  // even when slot 11 was asked for.
  shell::ReadListedFileHeader(10);
  return view;
}

// Applies one edit to the adaptation table and draws the entries on the profile images. The views
// are fetched through a callback, so each window is drawn with its own scale and margins.
void TFixedArray3D_Form::UpdateAndPlotAdaptations(const velocity::AdaptationEdit& edit) {
  velocity::AdaptationRedraw redraw;
  redraw.Edit = edit;
  redraw.ImageA = &ProfileImage1->Picture();
  // A null picture stands for a second profile that is not shown.
  redraw.ImageB = ShowSecondProfile->isChecked() ? &ProfileImage2->Picture() : nullptr;
  redraw.ViewOf = [this](int32_t window) { return AdaptationViewOf(window); };
  velocity::UpdateAndPlotAdaptations(redraw);
  if (ShowAdaptationOnSecondLine->isChecked() && ShowSecondProfile->isChecked()) {
    // The second pass is for drawing on the second line. Its edit carries the window alone,
    // without kind, position or the add, delete and replace flags, so that the click is not
    // applied twice.
    redraw.Edit = {.Window = edit.Window};
    redraw.View = 2;
    velocity::UpdateAndPlotAdaptations(redraw);
  }
  ProfileImage1->update();
  ProfileImage2->update();
}

// Maps the pressed button to the kind number used by the table and the curve drawing. The two
// arguments passed as false have no button in this panel.
int32_t TFixedArray3D_Form::ChosenAdaptationKind() const {
  return velocity::AdaptationKindOf(DiffractionAdaptation->isChecked(), false, LineAdaptation->isChecked(),
                                    Line2PointsAdaptation->isChecked(), CoreAdaptation->isChecked(), false);
}

// Draws the curve being adapted at the last clicked point with the present parameters. It changes
// the image only and adds nothing to the table. Two-point lines and core bars have no such curve
// and are left out.
void TFixedArray3D_Form::DrawActiveAdaptation() {
  if (!SpeedVelAdaptation->isChecked() || Line2PointsAdaptation->isChecked() || CoreAdaptation->isChecked()) return;
  const velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  const velocity::AdaptationWindowView view = AdaptationViewOf(AdaptationWindow);
  // A slot other than 11 falls back to the first profile image, as in AdaptationViewOf.
  platform::ImageControl* image = ImageOfSlot(AdaptationWindow == 11 ? 11 : 10);
  velocity::DrawAdaptationCurve(image->Picture().GetCanvas(), view,
                                {.Kind = ChosenAdaptationKind(),
                                 .Position = static_cast<float>(AdaptationPointDistance),
                                 .Time = static_cast<float>(AdaptationPointTime),
                                 .Velocity = h.HyperbolaVelocity,
                                 .Angle = h.HyperbolaAngle,
                                 .Radius = h.HyperbolaRadius,
                                 .Width = h.HyperbolaWidth},
                                false);
  image->update();
}

// Bundles a click for the table: the mode buttons give add, delete or replace, the cursor gives
// the end point, and the drag start gives the other end needed by a two-point line. The parameters
// come from the settings, so AdaptationControlsToSettings has to run beforehand.
velocity::AdaptationEdit TFixedArray3D_Form::CheckedAdaptationEdit(int32_t slot,
                                                                   const FixedArrayCursorData& data) const {
  const velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  const size_t n = fixedarray::SlotIndex(slot);
  return {.Kind = ChosenAdaptationKind(),
          .Add = SetButton->isChecked(),
          .Delete = RemoveButton->isChecked(),
          .Replace = ChangeButton->isChecked(),
          .Window = slot,
          .X = static_cast<float>(data.Distance),
          .T = static_cast<float>(data.Time),
          .StartX = static_cast<float>(DragStartDistance),
          .StartT = static_cast<float>(DragStartTime),
          .Velocity = h.HyperbolaVelocity,
          .Angle = h.HyperbolaAngle,
          .Radius = h.HyperbolaRadius,
          .Width = h.HyperbolaWidth,
          .XScale = plot::PlotGlobals.XUnitsPerPixel[n],
          .YScale = plot::PlotGlobals.YUnitsPerPixel[n]};
}

// Handles a click in one of the profile images. A refused number ends it before the point or the
// picture is touched. The clicked point is remembered because later steps by key or track bar
// redraw the curve there.
void TFixedArray3D_Form::AdaptationClick(int32_t slot, const FixedArrayCursorData& data) {
  if (!AdaptationControlsToSettings()) return;
  AdaptationPointDistance = data.Distance;
  AdaptationPointTime = data.Time;
  AdaptationWindow = slot;
  // The image is first put back from its work picture, which removes the curve drawn on top of it.
  // After the table is drawn, the result is copied to the work picture so that the next restore
  // keeps the entries.
  RestoreFromWork(slot);
  UpdateAndPlotAdaptations(CheckedAdaptationEdit(slot, data));
  CopyWholePicture(ImageOfSlot(slot)->Picture(), WorkOfSlot(slot));
}

// Completes a line dragged between two points. The drag is ended before the numbers are checked,
// so a refused number does not leave it active. The start point stays untouched, as the edit built
// below still reads it.
void TFixedArray3D_Form::FinishTwoPointLine(int32_t slot, const FixedArrayCursorData& data) {
  AdaptationWindow = slot;
  DragActive = false;
  DragEndX = DragEndY = 0;
  if (!AdaptationControlsToSettings()) return;
  RestoreFromWork(slot);
  UpdateAndPlotAdaptations(CheckedAdaptationEdit(slot, data));
  CopyWholePicture(ImageOfSlot(slot)->Picture(), WorkOfSlot(slot));
}

// The replot is needed because the emptied table alone leaves the old entries in the picture.
void TFixedArray3D_Form::ResetAdaptationClick() {
  velocity::ResetAdaptations();
  ReplotFixedArray(true, false, false);
}

void TFixedArray3D_Form::LoadAdaptationClick() {
  platform::FileDialogRequest dialog;
  dialog.folder = AdaptationFolder();
  dialog.filter = "adaptations(*.hyp)|*.hyp|ASCII-file(*.txt)|*.txt";
  int filterIndex = 1;
  const std::vector<std::string> files = platform::ChooseOpenFilesWithFilter(dialog, filterIndex);
  // A cancelled dialog leaves table and picture as they were. If several files come back, the
  // first one is loaded.
  if (files.empty() || files.front().empty()) return;
  velocity::HyperbolaParameterState& h = velocity::HyperbolaParameters;
  bool error = false;
  // Filter numbers count from 1, so 2 is the text format. Its loader is also handed the width, in
  // addition to the x-weight that both loaders get.
  if (filterIndex == 2) {
    velocity::LoadAdaptationAsciiFile(files.front(), error, h.HyperbolaXWeight, h.HyperbolaWidth, false);
  } else {
    velocity::LoadAdaptationFile(files.front(), error, h.HyperbolaXWeight, false);
  }
  ReplotFixedArray(true, false, false);
}

void TFixedArray3D_Form::SaveAdaptationClick() {
  // In the core kind the table is rebuilt from the core layers, and the core files named after the
  // line shown are written before the dialog opens. Cancelling the dialog therefore does not hold
  // them back.
  if (CoreAdaptation->isChecked()) {
    velocity::ConvertCoreDataToAdaptations(velocity::CoreTableColumns());
    velocity::SaveCoreAdaptationFiles(CoreDataFileName, LineNameOfSlot10());
  }
  platform::FileDialogRequest dialog;
  dialog.folder = AdaptationFolder();
  dialog.filter = "adaptations(*.hyp)|*.hyp|ASCII-Colums (*.asc)|*.asc";
  int filterIndex = 1;
  const std::optional<std::string> chosen = platform::ChooseSaveFileWithFilter(dialog, filterIndex);
  if (!chosen || chosen->empty()) return;
  bool error = false;
  velocity::SaveAdaptationFile(error, velocity::AdaptationSaveName(*chosen, filterIndex), filterIndex);
}

// Writes the 2D velocity file for the line shown. The button stays pressed during the run and is
// released on each way out. Without a line, with an unsaved core model or with a refused number
// nothing is generated.
void TFixedArray3D_Form::SpeedButton7Click() {
  if (FixedArray.LineCount < 1) {
    VelocityFile2DButton->setChecked(false);
    return;
  }
  const bool core = CoreAdaptation->isChecked();
  if (core && !velocity::CoreModelSaved()) {
    platform::ShowError("the core adaptation must be saved first before creating a 2D-file");
    VelocityFile2DButton->setChecked(false);
    return;
  }
  VelocityFile2DButton->setChecked(true);
  if (!AdaptationControlsToSettings()) {
    VelocityFile2DButton->setChecked(false);
    return;
  }
  // The weight just taken from the edit is copied into the table, which holds its own value.
  velocity::Adaptations.AdaptationTable.XWeight = velocity::HyperbolaParameters.HyperbolaXWeight;
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("", 0);
  // Replaces the earlier log lines with this single one.
  processing::ProcessingStatus.LogLines = {"generate 2D-velocity file"};
  // The form takes no input during the run, so a click cannot change the swapped file name or the
  // table meanwhile.
  setEnabled(false);
  // The writer reads the profile of data file 1: the line shown stands there for the run.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The name is kept so that the entry can be put back after the run. The header is read only
  // after the swap, otherwise it would describe the former file.
  const std::string primary = h.DataFileNames[1];
  h.DataFileNames[1] = h.DataFileNames[10];
  shell::ReadListedFileHeader(1);
  processing::VelocityFileGeneration request;
  request.VelocityFileName = AdaptationFolder() + "VELOC0001.DAT";
  // The models are used only if both conditions hold: the core kind is chosen and the option to
  // save them is on. In the other cases the file is built from the adaptation table.
  request.SourceKind = core && velocity::CoreOptions.SaveVel2DMFiles ? processing::VelocityFromModels
                                                                     : processing::VelocityFromAdaptations;
  processing::Generate2DVelocityFile(request);
  h.DataFileNames[1] = primary;
  // The shared header is returned to the line shown before the form accepts input again.
  shell::ReadListedFileHeader(10);
  setEnabled(true);
  progress.Finish();
  VelocityFile2DButton->setChecked(false);
}

}  // namespace threed
