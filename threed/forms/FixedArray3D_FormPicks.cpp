// The fixed-array window's picking: the pick mode and its panel, the pick-mode choice, undo,
// loading and saving picks and secondary picks, the edit commands and the code colours.
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/AnalysisState.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickInterpolation.h"
#include "pickfiles/PickMarks.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickState.h"
#include "picks/PickSetSteps.h"
#include "picks/forms/PickAutoSave.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtCanvas.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/CubeTypedNumbers.h"
#include "velocity/VelocityState.h"

namespace threed {
using fixedarray::CopyWholePicture;
using fixedarray::SlotIndex;

namespace {

// The parent given to Qt owns the button, so nobody has to delete it.
QPushButton* PickCommand(const char* name, const char* text, QWidget* parent) {
  auto* b = new QPushButton(QString::fromLatin1(text), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

QToolButton* ArrowButton(const char* name, Qt::ArrowType arrow, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setArrowType(arrow);
  return b;
}

// Pairs of label and pattern. Their position, counted from 1, is the filter index that
// PickFormatOfFilter translates and ChoosePickFiles tests, so a new pair in the middle would
// change the format of those behind it.
constexpr const char* kPickFilter =
    "pick data (*.PCK,*.TRV)|*.PCK;*.TRV|ASCII-2Colums (*.*)|*.*|Tomo-coordinates (*.*)|*.TOM|ASCII-free format "
    "(*.PCK)|*.PCK|ASCII-colums (*.PCK)|*.PCK|ASCII-pick diff. (*.PCK)|*.PCK";

// The reader format of a load dialog's filter index: 4 the free format (8), 5 columns (6),
// 6 pick differences (7); 1..3 stay.
int32_t PickFormatOfFilter(int32_t filterIndex) {
  switch (filterIndex) {
    case 4: return 8;
    case 5: return 6;
    case 6: return 7;
    default: return filterIndex;
  }
}

// The files the load dialog chooses, in LINEDATA (ASCII for the text filters last used).
std::vector<std::string> ChoosePickFiles(int32_t& filterIndex) {
  // Kept for the run of the program and shared by the loading of picks and of secondary picks.
  static int32_t lastFilter = 1;
  platform::FileDialogRequest dialog;
  // The start folder follows the filter of the previous dialog, as the new choice is not known
  // yet: filter 1 opens LINEDATA, 2 to 6 open ASCII.
  const bool ascii = lastFilter >= 2 && lastFilter <= 6;
  dialog.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, ascii ? "ASCII" : "LINEDATA") + "/";
  dialog.filter = kPickFilter;
  dialog.filterIndex = lastFilter;
  dialog.multiSelect = true;
  filterIndex = lastFilter;
  std::vector<std::string> files = platform::ChooseOpenFilesWithFilter(dialog, filterIndex);
  // Remembered even when no file was chosen.
  lastFilter = filterIndex;
  return files;
}

}  // namespace

// Builds the pick panel once, hidden and disabled; SpeedPickClick shows it. Most signals are
// connected later in ConnectPickAndAdaptationHandlers, so the values set here start no handler.
QWidget* TFixedArray3D_Form::BuildPickPanel(QWidget* parent) {
  PickPanel = new QWidget(parent);
  PickPanel->setObjectName(QStringLiteral("PickPanel"));
  auto* grid = new QGridLayout(PickPanel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  ManualPick = new QRadioButton(QStringLiteral("&manual pick"), PickPanel);
  ContinuousPick = new QRadioButton(QStringLiteral("&continuous pick"), PickPanel);
  PhaseFollower = new QRadioButton(QStringLiteral("phase &follower"), PickPanel);
  DifferencePick = new QRadioButton(QStringLiteral("difference pick"), PickPanel);
  // A group of their own keeps the four modes exclusive among themselves, whatever other radio
  // buttons there are.
  auto* modes = new QButtonGroup(PickPanel);
  int row = 0;
  for (QRadioButton* b : {ManualPick, ContinuousPick, PhaseFollower, DifferencePick}) {
    modes->addButton(b);
    // Two buttons to a row, each two columns wide: the third one (row = 2) lands in grid row 1,
    // column 0, the fourth in row 1, column 2.
    grid->addWidget(b, row / 2, row % 2 * 2, 1, 2);
    ++row;
  }
  ManualPick->setChecked(true);
  PhaseFollowerActive = new QToolButton(PickPanel);
  PhaseFollowerActive->setObjectName(QStringLiteral("PhaseFollowerActive"));
  PhaseFollowerActive->setText(QStringLiteral("stop"));
  PhaseFollowerActive->setCheckable(true);
  // Disabled means that no follower is running; the code tests this state and not the checked one.
  PhaseFollowerActive->setEnabled(false);
  grid->addWidget(PhaseFollowerActive, 2, 1);
  AutoStop = new QCheckBox(QStringLiteral("autostop"), PickPanel);
  AutoStart = new QCheckBox(QStringLiteral("autostart"), PickPanel);
  LastPickStop = new QCheckBox(QStringLiteral("last pick stop"), PickPanel);
  grid->addWidget(AutoStop, 10, 0);
  grid->addWidget(AutoStart, 10, 1);
  grid->addWidget(LastPickStop, 10, 2, 1, 2);

  LoadPick = PickCommand("LoadPick", "load", PickPanel);
  SavePick = PickCommand("SavePick", "save", PickPanel);
  ResetPick = PickCommand("ResetPick", "reset", PickPanel);
  SortPicksButton = PickCommand("SortPicksButton", "sort", PickPanel);
  XFlipPicks = PickCommand("XFlipPicks", "x-flip", PickPanel);
  RemoveDoublePicksButton = PickCommand("RemoveDoublePicksButton", "control", PickPanel);
  PickInterpolate = PickCommand("PickInterpolate", "interpolate", PickPanel);
  UndoPicksButton = PickCommand("UndoPicksButton", "undo", PickPanel);
  LoadSecPicks = new QToolButton(PickPanel);
  LoadSecPicks->setObjectName(QStringLiteral("LoadSecPicks"));
  LoadSecPicks->setText(QStringLiteral("sec.picks"));
  // LoadSecPicksClick reads the pressed state: down loads a secondary set, up leaves it empty.
  LoadSecPicks->setCheckable(true);
  int column = 0;
  for (QWidget* w : {static_cast<QWidget*>(LoadPick), static_cast<QWidget*>(SavePick),
                     static_cast<QWidget*>(ResetPick), static_cast<QWidget*>(SortPicksButton)}) {
    grid->addWidget(w, 3, column++);
  }
  column = 0;
  for (QWidget* w : {static_cast<QWidget*>(XFlipPicks), static_cast<QWidget*>(RemoveDoublePicksButton),
                     static_cast<QWidget*>(PickInterpolate), static_cast<QWidget*>(UndoPicksButton)}) {
    grid->addWidget(w, 4, column++);
  }
  grid->addWidget(LoadSecPicks, 2, 0);
  CheckUndoPicks = new QCheckBox(QStringLiteral("undo"), PickPanel);
  AllUpDown = new QCheckBox(QStringLiteral("all"), PickPanel);
  SpeedPickUp = ArrowButton("SpeedPickUp", Qt::UpArrow, PickPanel);
  SpeedPickDown = ArrowButton("SpeedPickDown", Qt::DownArrow, PickPanel);
  SpeedPickLeft = ArrowButton("SpeedPickLeft", Qt::LeftArrow, PickPanel);
  SpeedPickRight = ArrowButton("SpeedPickRight", Qt::RightArrow, PickPanel);
  SpeedPickChangeValue = new QSpinBox(PickPanel);
  SpeedPickChangeValue->setRange(1, 1000);
  SpeedPickChangeValue->setKeyboardTracking(false);
  auto* arrows = new QHBoxLayout();
  for (QWidget* w : {static_cast<QWidget*>(SpeedPickUp), static_cast<QWidget*>(SpeedPickDown),
                     static_cast<QWidget*>(SpeedPickLeft), static_cast<QWidget*>(SpeedPickRight),
                     static_cast<QWidget*>(SpeedPickChangeValue), static_cast<QWidget*>(AllUpDown)}) {
    arrows->addWidget(w);
  }
  grid->addLayout(arrows, 5, 0, 1, 4);
  grid->addWidget(CheckUndoPicks, 6, 0);
  PickCodeEdit = new QSpinBox(PickPanel);
  PickCodeEdit->setRange(-100000, 100000);
  // Without keyboard tracking, typing 123 reports one change at the end. Otherwise the codes 1 and
  // 12 would each recolour and redraw the picks on the way.
  PickCodeEdit->setKeyboardTracking(false);
  grid->addWidget(PickCodeEdit, 6, 1);
  PickUseCodeBox = new QCheckBox(QStringLiteral("use code"), PickPanel);
  grid->addWidget(PickUseCodeBox, 6, 2, 1, 2);
  PickUseLayerShowColorsBox = new QCheckBox(QStringLiteral("use layershow-col."), PickPanel);
  grid->addWidget(PickUseLayerShowColorsBox, 7, 0, 1, 2);
  PickColorPanel = new QToolButton(PickPanel);
  PickColorPanel->setObjectName(QStringLiteral("PickColorPanel"));
  PickColorPanel->setText(QStringLiteral("color"));
  PickColorPanel->setAutoFillBackground(true);
  grid->addWidget(PickColorPanel, 7, 2);
  IncreasePickCode = new QCheckBox(QStringLiteral("code auto-increase"), PickPanel);
  grid->addWidget(IncreasePickCode, 8, 0, 1, 2);
  PickUse3DPicks = new QCheckBox(QStringLiteral("3D-picks"), PickPanel);
  grid->addWidget(PickUse3DPicks, 8, 2, 1, 2);
  AutoPick = new QCheckBox(QStringLiteral("auto pick"), PickPanel);
  grid->addWidget(AutoPick, 11, 0, 1, 2);
  NthPickEdit = new QLineEdit(PickPanel);
  PickDiffEdit = new QLineEdit(PickPanel);
  for (QLineEdit* edit : {NthPickEdit, PickDiffEdit}) edit->setMaximumWidth(50);
  grid->addWidget(new QLabel(QStringLiteral("n.trace:"), PickPanel), 9, 0);
  grid->addWidget(NthPickEdit, 9, 1);
  grid->addWidget(new QLabel(QStringLiteral("max.diff."), PickPanel), 9, 2);
  grid->addWidget(PickDiffEdit, 9, 3);
  // Comes after PickColorPanel was created, because the correction controls connect to it. They
  // take rows 12 and 13, the display options 14 and 15.
  BuildPickCorrectionControls(grid, 12);
  BuildPickDisplayOptions(grid, 14);
  PickPanel->hide();
  PickPanel->setEnabled(false);
  return PickPanel;
}

// Needs the panels to be built, since it connects their controls. Most check boxes and buttons
// hang on clicked, which setChecked does not emit, so code can set them without running a handler.
// The sliders and spin boxes hang on valueChanged, which also fires when code sets a new value.
void TFixedArray3D_Form::ConnectPickAndAdaptationHandlers() {
  connect(SpeedPick, &QToolButton::clicked, this, [this] { SpeedPickClick(SpeedPick); });
  connect(Pick1, &QAction::triggered, this, [this] { SpeedPickClick(Pick1); });
  for (QRadioButton* b : {ManualPick, ContinuousPick, PhaseFollower, DifferencePick}) {
    connect(b, &QRadioButton::clicked, this, [this, b] { ManualPickClick(b); });
  }
  connect(SetButton, &QRadioButton::clicked, this, [this] { SetButtonClick(); });
  connect(ResetPick, &QPushButton::clicked, this, [this] { ResetPickClick(); });
  connect(LoadPick, &QPushButton::clicked, this, [this] { LoadPickClick(); });
  connect(SavePick, &QPushButton::clicked, this, [this] { SavePickClick(); });
  connect(LoadSecPicks, &QToolButton::clicked, this, [this] { LoadSecPicksClick(); });
  connect(UndoPicksButton, &QPushButton::clicked, this, [this] { UndoPicksButtonClick(); });
  connect(CheckUndoPicks, &QCheckBox::clicked, this, [this] { CheckUndoPicksClick(); });
  for (QToolButton* b : {SpeedPickUp, SpeedPickDown, SpeedPickLeft, SpeedPickRight}) {
    connect(b, &QToolButton::clicked, this, [this, b] { SpeedPickUpClick(b); });
  }
  connect(PickInterpolate, &QPushButton::clicked, this, [this] { PickInterpolateClick(); });
  connect(SortPicksButton, &QPushButton::clicked, this, [this] { SortPicksButtonClick(); });
  connect(RemoveDoublePicksButton, &QPushButton::clicked, this, [this] { RemoveDoublePicksButtonClick(); });
  connect(XFlipPicks, &QPushButton::clicked, this, [this] { XFlipPicksClick(); });
  // PickAt depends on this reaction to setValue: raising the code there updates ActPickCode and
  // the colour before the pick is edited.
  connect(PickCodeEdit, &QSpinBox::valueChanged, this, [this] { PickCodeEditChange(); });
  connect(PickUseCodeBox, &QCheckBox::clicked, this, [this] { PickUseCodeBoxClick(); });
  connect(PickUseLayerShowColorsBox, &QCheckBox::clicked, this, [this] { PickUseLayerShowColorsBoxClick(); });
  connect(PhaseFollowerActive, &QToolButton::clicked, this, [this] { PhaseFollowerActiveClick(); });
  connect(PickUse3DPicks, &QCheckBox::clicked, this, [this] { PickUse3DPicksClick(); });
  connect(AutoPick, &QCheckBox::clicked, this, [this] { AutoPickClick(); });
  for (QLineEdit* edit : {NthPickEdit, PickDiffEdit}) {
    connect(edit, &QLineEdit::editingFinished, this, [this] { PickControlsToSettings(); });
  }

  connect(SpeedVelAdaptation, &QToolButton::clicked, this, [this] { SpeedVelAdaptationClick(SpeedVelAdaptation); });
  connect(Velocityadaptation1, &QAction::triggered, this, [this] { SpeedVelAdaptationClick(Velocityadaptation1); });
  connect(ResetAdaptation, &QToolButton::clicked, this, [this] { ResetAdaptationClick(); });
  connect(LoadAdaptation, &QToolButton::clicked, this, [this] { LoadAdaptationClick(); });
  connect(SaveAdaptation, &QToolButton::clicked, this, [this] { SaveAdaptationClick(); });
  connect(VelocityFile2DButton, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
  connect(VelocityAdaptationTrackBar, &QSlider::valueChanged, this, [this] { VelocityAdaptationTrackBarChange(); });
  for (QLineEdit* edit : {HypEdit1, HypEdit2, HypEdit3, HypEdit4, HypEdit6, HypEdit7}) {
    if (edit != HypEdit7) edit->installEventFilter(this);
    connect(edit, &QLineEdit::editingFinished, this, [this] { AdaptationControlsToSettings(); });
  }
  for (QToolButton* b : {DiffractionAdaptation, LineAdaptation, Line2PointsAdaptation, CoreAdaptation}) {
    connect(b, &QToolButton::clicked, this, [this] { AdaptationKindClick(); });
  }
}

// --- Pick mode ------------------------------------------------------------------------------------

void TFixedArray3D_Form::SpeedPickClick(QObject* Sender) {
  // Qt has already toggled the tool button when it was clicked itself. Coming from the menu
  // action, the button has to be toggled by hand; from then on it is the one source of the state,
  // and the action follows it.
  if (Sender == Pick1) SpeedPick->setChecked(!SpeedPick->isChecked());
  const bool on = SpeedPick->isChecked();
  Pick1->setChecked(on);
  if (on) {
    picks::PickSetGlobals& p = picks::PickSets;
    if (p.ActPickVelocity <= 0) p.ActPickVelocity = plot::PlotGlobals.DepthAxisVelocity;
    OfferReceiverGeometryUpdate();
    // Pick mode and velocity adaptation exclude each other, so entering the one switches off the
    // other's button, menu entry and panel.
    SpeedVelAdaptation->setChecked(false);
    Velocityadaptation1->setChecked(false);
    HyperbelPanel->hide();
    HyperbelPanel->setEnabled(false);
    AlignAnalysisWindowPickOptions();
  }
  PickPanel->setVisible(on);
  PickPanel->setEnabled(on);
  // This panel serves both modes and must stay visible while either is on.
  Panel10->setVisible(on || SpeedVelAdaptation->isChecked());
  ViewCrossLines->setChecked(true);
  if (on) {
    WorkingInfo->clear();
    InitFixedArrayPickSettings();
    Amplitudes1->setChecked(true);
  } else {
    // The order matters: the save dialog's data are handed over first, then saving is offered, and
    // only then are the picks cleared. Clearing earlier would leave nothing to save.
    HandPicksToSaveForm();
    picks::OfferAutomaticPickSave(this);
    ClearActualPicks();
  }
  ReplotFixedArray(true, false, true);
}

// Puts the pick settings to their start values whenever the mode is entered: code 0, every trace,
// a difference of 5, and the velocity of the depth axis. Values typed in an earlier pick session
// are not carried over.
void TFixedArray3D_Form::InitFixedArrayPickSettings() {
  picks::PickSetGlobals& p = picks::PickSets;
  p.ActPickVelocity = plot::PlotGlobals.DepthAxisVelocity;
  p.ActPickCode = 0;
  p.NthPick = 1;
  p.PickDifference = 5;
  PhaseFollowerActive->setChecked(false);
  PhaseFollowerActive->setEnabled(false);
  for (QCheckBox* box : {AutoStop, AutoStart, LastPickStop}) box->setEnabled(PhaseFollower->isChecked());
  PickUseCodeBox->setChecked(shell::GlobalSettings.PickUseCode);
  PickUseLayerShowColorsBox->setChecked(shell::GlobalSettings.PickUseLayerShowColors);
  {
    // Blocked because setValue would run PickCodeEditChange and redraw the picks in the middle of
    // the set-up. ActPickCode was set to 0 above, so nothing is missed.
    const QSignalBlocker quiet(PickCodeEdit);
    PickCodeEdit->setValue(0);
  }
  PickSettingsToControls();
  // Must follow the setting of ActPickCode, which may decide the colour.
  ApplyPickPanelColour();
}

// The counterpart of PickControlsToSettings. It also ties the undo button to its check box, and
// that is why CheckUndoPicksClick calls it.
void TFixedArray3D_Form::PickSettingsToControls() {
  const picks::PickSetGlobals& p = picks::PickSets;
  NthPickEdit->setText(QString::number(p.NthPick));
  PickDiffEdit->setText(QString::number(p.PickDifference));
  // Seven digits suit the float that is stored: 0.1 is shown as 0.1 and not with the rounding tail
  // it gets as a double.
  PickVelEdit->setText(QString::number(p.ActPickVelocity, 'g', 7));
  UndoPicksButton->setEnabled(CheckUndoPicks->isChecked());
}

// Brings the typed numbers into the shared settings and writes them back as they were understood.
// Callers use it as a gate: false means that an entry was refused and the action should not go on.
bool TFixedArray3D_Form::PickControlsToSettings() {
  picks::PickSetGlobals& p = picks::PickSets;
  double nth = p.NthPick;
  double difference = p.PickDifference;
  // The checks stop at the first refusal. Trace step and difference are stored after all three
  // have passed, so a refused entry leaves these two as they were.
  if (!TakeTypedReal(*NthPickEdit, nth) || !TakeTypedReal(*PickDiffEdit, difference) || !PickVelEditChange()) {
    return false;
  }
  // Rounded and limited: 2.6 becomes 3, a step of 0 becomes 1, and a difference of -4 becomes 0.
  p.NthPick = std::max(1, static_cast<int32_t>(std::nearbyint(nth)));
  p.PickDifference = std::max(0, static_cast<int32_t>(std::nearbyint(difference)));
  PickSettingsToControls();
  return true;
}

// One handler for the four mode buttons. It first puts back what a former mode has disabled, then
// applies the special needs of the new one, so each branch states just its differences.
void TFixedArray3D_Form::ManualPickClick(QObject* Sender) {
  RemoveDoublePicksButton->setEnabled(true);
  RemoveButton->setEnabled(true);
  for (QCheckBox* box : {AutoStop, AutoStart, LastPickStop}) box->setEnabled(false);
  picks::PickSetGlobals& p = picks::PickSets;
  if (Sender == ContinuousPick) {
    ContinuousPick->setChecked(true);
    // A stroke runs along the traces, so the set is put in trace order before the first one
    // starts.
    picks::SortPicksByTraceNumber(0, p.ActLineGraphPointCount, p.ActLineGraph);
  } else if (Sender == PhaseFollower) {
    PhaseFollower->setChecked(true);
    WorkingInfo->setText(
        QStringLiteral("mark the wanted phase by the left mouse key - stop phase follower using escape key"));
    for (QCheckBox* box : {AutoStop, AutoStart, LastPickStop}) box->setEnabled(true);
  } else if (Sender == DifferencePick) {
    DifferencePick->setChecked(true);
    if (platform::AskYesNo(
            "you want to perform a difference picking? - all picks will be reset and no sorting will be done")) {
      // The user has just agreed to the reset, so the question in ResetPickClick is skipped this
      // once and switched on again right after.
      AskBeforePickReset = false;
      ResetPickClick();
      AskBeforePickReset = true;
      RemoveButton->setChecked(false);
      // Difference picks come in pairs, the reference first and then the investigation pick.
      // Removing single picks would break the pairs, and so would "control", which sorts the set;
      // both are therefore locked until another mode is chosen.
      RemoveButton->setEnabled(false);
      RemoveDoublePicksButton->setEnabled(false);
      WorkingInfo->setText(QStringLiteral("pick first the reference pick and then the investigation pick"));
    }
  } else {
    ManualPick->setChecked(true);
  }
  p.DifferencePick = DifferencePick->isChecked();
  // A change of mode ends a follower that is still running.
  StopPhaseFollower();
}

void TFixedArray3D_Form::SetButtonClick() {
  // Qt ignores the unchecking of the checked button in an exclusive group. Checking Set first
  // therefore gives the same result whether or not the three buttons are grouped.
  SetButton->setChecked(true);
  RemoveButton->setChecked(false);
  ChangeButton->setChecked(false);
}

// Count and values are cleared together, because other code takes its loop limits from the count.
// The header of the set stays. No question is asked here; that is left to ResetPickClick.
void TFixedArray3D_Form::ClearActualPicks() {
  picks::PickSetGlobals& p = picks::PickSets;
  p.ActLineGraphPointCount = 0;
  p.ActLineGraph.LineGraphValues.clear();
}

void TFixedArray3D_Form::ResetPickClick() {
  // ManualPickClick turns the question off for its own call.
  if (AskBeforePickReset && !platform::AskYesNo("you want to reset all picks ?")) return;
  ClearActualPicks();
  StopPhaseFollower();
  SetButtonClick();
  ReplotFixedArray(true, false, true);
}

void TFixedArray3D_Form::CheckUndoPicksClick() { PickSettingsToControls(); }

// Returns to the set as it was before the last mouse press in pick mode with "undo" ticked.
// Commands such as sorting, moving or resetting save no state of their own, so their effects since
// that press are taken back as well. A second undo gives the same set again.
void TFixedArray3D_Form::UndoPicksButtonClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  p.ActLineGraph.LineGraphValues = UndoPicks;
  p.ActLineGraphPointCount = UndoPickCount;
  ReplotFixedArray(true, false, true);
}

// The member is what PickTarget passes on as the pick colour; the button merely shows it. Thus
// this call alone does not recolour the image, and callers redraw the picks where that is needed.
void TFixedArray3D_Form::ShowPickPanelColour(platform::Color colour) {
  pickPanelColour_ = colour;
  QPalette palette = PickColorPanel->palette();
  palette.setColor(QPalette::Button, platform::ToQColor(colour));
  PickColorPanel->setPalette(palette);
}

// The colour of the current code applies only with both options on; in the other three cases it is
// the general pick colour. It has to run again after a change of the code or of either option.
void TFixedArray3D_Form::ApplyPickPanelColour() {
  const shell::GlobalSettingsState& s = shell::GlobalSettings;
  if (s.PickUseCode && s.PickUseLayerShowColors) {
    ShowPickPanelColour(shell::LayerShow.LayerShowColors[static_cast<size_t>(
        picks::LayerShowColorIndexOfCode(picks::PickSets.ActPickCode))]);
  } else {
    ShowPickPanelColour(s.PicksColor);
  }
}

void TFixedArray3D_Form::PickCodeEditChange() {
  // Code, colour, drawing: each step uses the one before it, as the drawing takes the colour that
  // ApplyPickPanelColour has just set.
  picks::PickSets.ActPickCode = PickCodeEdit->value();
  ApplyPickPanelColour();
  PlotFixedArrayPicks();
}

void TFixedArray3D_Form::PickUseCodeBoxClick() {
  shell::GlobalSettings.PickUseCode = PickUseCodeBox->isChecked();
  // The code itself is unchanged, but its colour may now come from another place, so the same
  // steps are run again.
  PickCodeEditChange();
}

void TFixedArray3D_Form::PickUseLayerShowColorsBoxClick() {
  shell::GlobalSettings.PickUseLayerShowColors = PickUseLayerShowColorsBox->isChecked();
  PickCodeEditChange();
  const FixedArrayAnalysisPickHooks& analysis = FixedArrayAnalysisPicks;
  // The hook may be empty, in which case no other window has to follow.
  if (analysis.ShowUseLayerShowColors) analysis.ShowUseLayerShowColors(PickUseLayerShowColorsBox->isChecked());
}

void TFixedArray3D_Form::PickUse3DPicksClick() { PlotFixedArrayPicks(); }

// --- Pick files -------------------------------------------------------------------------------

void TFixedArray3D_Form::LoadPickClick() {
  int32_t filterIndex = 1;
  const std::vector<std::string> files = ChoosePickFiles(filterIndex);
  // A cancelled dialog leaves the present picks as they are.
  if (files.empty()) return;
  // In crosshole mode the format is 3 whatever filter was chosen.
  const int32_t format = shell::Globals.CrossholeMode ? 3 : PickFormatOfFilter(filterIndex);
  picks::PickSetGlobals& p = picks::PickSets;
  bool first = true;
  for (std::string name : files) {
    bool failed = false;
    // The first file starts the count anew and the others add to it, so one selection of several
    // files forms a single set.
    picks::LoadPickFile(p.ActLineGraphPointCount, p.ActLineGraph, failed, name,
                        {.ResetCount = first, .Format = format});
    first = false;
    p.ActLineGraph.LineGraphHeader.PickColor = static_cast<int32_t>(pickPanelColour_);
    if (PickUseLayerShowColorsBox->isChecked()) {
      // With codes in use the first pick of the set speaks for all, otherwise the layer number in
      // the header does. Only the last two digits of a code count: 205 gives 5.
      const int32_t code = PickUseCodeBox->isChecked() && p.ActLineGraphPointCount > 0
                               ? p.ActLineGraph.LineGraphValues[0].Code % 100
                               : static_cast<int32_t>(p.ActLineGraph.LineGraphHeader.LayerNumber);
      // Keeps the index between 1 and 100: code 200 leaves a remainder of 0 and takes entry 100,
      // as does a negative one.
      ShowPickPanelColour(shell::LayerShow.LayerShowColors[static_cast<size_t>(code < 1 || code > 100 ? 100 : code)]);
    }
    StopPhaseFollower();
    // A file that failed is not sorted in, but the loop goes on with the remaining files.
    if (!failed) picks::SortPicksByTraceNumber(0, p.ActLineGraphPointCount, p.ActLineGraph);
  }
  PlotFixedArrayPicks();
  DrawCrossLines();
}

// Gives the save dialog what it needs of this window: colour, source, the y of the lines and a way
// to redraw. The y values are copied, so this has to be called again before each use, as
// SavePickClick and the end of the pick mode do. The Draw hook captures this and is emptied in the
// destructor.
picks::TPickSave& TFixedArray3D_Form::HandPicksToSaveForm() {
  picks::PickSaveShared.ActPickColor = static_cast<int32_t>(pickPanelColour_);
  picks::PickSaveShared.PickSaveSource = 10;
  picks::FixedArrayPickSaveHooks& hooks = picks::FixedArrayPickSave;
  const FixedArrayState& a = FixedArray;
  // Entry 0 is a filler, so that a profile number, which starts at 1, can be used directly as the
  // index.
  hooks.LineY.assign(1, 0.0F);
  for (int32_t j = 1; j <= a.LineCount; ++j) hooks.LineY.push_back(static_cast<float>(a.LineY[SlotIndex(j)]));
  // The arguments are ignored: the redraw takes the picks from the shared set.
  hooks.Draw = [this](int32_t&, picks::TotalLineGraphRecord&, int32_t, int32_t, bool) {
    PlotFixedArrayPicks();
    DrawCrossLines();
  };
  return picks::EnsurePickSave(this);
}

void TFixedArray3D_Form::SavePickClick() {
  picks::TPickSave& form = HandPicksToSaveForm();
  if (PickUse3DPicks->isChecked()) form.CheckForShotReceiversPositions->setChecked(false);
  form.show();
  form.raise();
}

void TFixedArray3D_Form::LoadSecPicksClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  // Cleared in each case, so releasing the button removes the secondary picks, and cancelling the
  // dialog also leaves none.
  p.SecLineGraphPointCount = 0;
  p.SecLineGraph.LineGraphValues.clear();
  if (LoadSecPicks->isChecked()) {
    int32_t filterIndex = 1;
    const std::vector<std::string> files = ChoosePickFiles(filterIndex);
    bool first = true;
    bool failed = false;
    for (std::string name : files) {
      // Index of the first pick this file adds, needed below to find its picks again.
      const int32_t before = first ? 0 : p.SecLineGraphPointCount;
      picks::LoadPickFile(p.SecLineGraphPointCount, p.SecLineGraph, failed, name,
                          {.ResetCount = first, .Format = PickFormatOfFilter(filterIndex)});
      first = false;
      if (failed || shell::GlobalSettings.PickUseCode) continue;
      // Without codes in use a file's picks are told apart by its layer number.
      const int32_t code = p.SecLineGraph.LineGraphHeader.LayerNumber - 1;
      // Starting at before spares the files loaded earlier: after 40 picks from the first file, a
      // second one with 25 gets its code at the indices 40 to 64.
      for (int32_t i = before; i < picks::ValidPickCount(p.SecLineGraphPointCount, p.SecLineGraph); ++i) {
        p.SecLineGraph.LineGraphValues[static_cast<size_t>(i)].Code = code;
      }
    }
    // Sorted once at the end. Sorting inside the loop would mix the files, and the index ranges
    // used above would no longer mark the picks of one file.
    if (!failed) picks::SortPicksByTraceNumber(0, p.SecLineGraphPointCount, p.SecLineGraph);
  }
  SpeedButton10Click();
}

// --- Edit commands -----------------------------------------------------------------------------

void TFixedArray3D_Form::SpeedPickUpClick(QObject* Sender) {
  shell::ReadListedFileHeader(10);
  using picks::PickMoveDirection;
  // Up has no test of its own; it is the answer for any sender that is none of the other three.
  const PickMoveDirection direction = Sender == SpeedPickDown   ? PickMoveDirection::Down
                                      : Sender == SpeedPickLeft  ? PickMoveDirection::Left
                                      : Sender == SpeedPickRight ? PickMoveDirection::Right
                                                                 : PickMoveDirection::Up;
  // The step comes from the spin box, 1 to 1000, and "all" widens the move. On false the drawing
  // is left as it is.
  if (!picks::MoveActualPicks(direction, SpeedPickChangeValue->value(), AllUpDown->isChecked())) return;
  PlotFixedArrayPicks();
  DrawCrossLines();
}

// Fills in picks between existing ones; in manual mode a right click on a profile can start it
// too. It needs two picks and valid typed numbers, and it checks both before the wait cursor is
// set, so an early return leaves no override cursor behind.
void TFixedArray3D_Form::PickInterpolateClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  if (p.ActLineGraphPointCount < 2 || !PickControlsToSettings()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string file = shell::FileHeader.DataFileNames[10];
  // The "all" box, which stands beside the arrow buttons, also chooses the kind of interpolation
  // here.
  if (AllUpDown->isChecked()) {
    picks::InterpolateTrailingGaps(file, 10, p.ActLineGraphPointCount, p.ActLineGraph, {});
  } else {
    // The range is the last two picks of the set: with 12 picks it goes from 11 to 12. What counts
    // is their place in the set, so sorting beforehand changes which two are joined.
    picks::InterpolatePicks(file, 10, p.ActLineGraphPointCount - 1, p.ActLineGraphPointCount, p.ActLineGraphPointCount,
                            p.ActLineGraph, true, p.NthPick);
  }
  // Puts the header of the primary line back in place for the drawing that follows.
  shell::ReadListedFileHeader(10);
  QApplication::restoreOverrideCursor();
  PlotFixedArrayPicks();
  DrawCrossLines();
}

void TFixedArray3D_Form::SortPicksButtonClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  // With codes in use the picks of one code stay together and are in trace order within it;
  // otherwise the trace number alone decides.
  if (shell::GlobalSettings.PickUseCode) {
    picks::SortPicksByCodeAndTrace(1, p.ActLineGraphPointCount, p.ActLineGraph);
  } else {
    picks::SortPicksByTraceNumber(1, p.ActLineGraphPointCount, p.ActLineGraph);
  }
}

void TFixedArray3D_Form::RemoveDoublePicksButtonClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  // The set is put in trace order before the search, so picks of the same trace lie next to each
  // other. The new order remains afterwards.
  picks::SortPicksByTraceNumber(0, p.ActLineGraphPointCount, p.ActLineGraph);
  picks::RemoveDoublePicks(p.ActLineGraphPointCount, p.ActLineGraph, false, 0, shell::GlobalSettings.PickUseCode,
                           p.ActPickCode);
  PlotFixedArrayPicks();
  DrawCrossLines();
}

void TFixedArray3D_Form::XFlipPicksClick() {
  picks::PickSetGlobals& p = picks::PickSets;
  // XFlipPicks is given no file and no profile range, so the primary line's header has to be the
  // current one when it runs.
  shell::ReadListedFileHeader(10);
  picks::XFlipPicks(p.ActLineGraphPointCount, p.ActLineGraph);
  PlotFixedArrayPicks();
  DrawCrossLines();
}

}  // namespace threed
