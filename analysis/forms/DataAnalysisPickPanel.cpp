// The pick panel's controls beyond single picks: the file tools, operations on the whole actual
// set, codes and colours, velocities, the additional options, the 3D-pick options and the cursor
// menu of the window.
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/RadioGroup.h"
#include "signal/ProcessingState.h"

namespace analysis {
namespace {

// The new button belongs to its parent widget. With toggle set it keeps an on/off state that other
// handlers read through isChecked; without it, it only reports clicks.
QToolButton* PanelButton(QWidget* parent, const char* name, const char* caption, const char* hint,
                         bool toggle = false) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(toggle);
  return button;
}

QCheckBox* PanelBox(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setToolTip(QString::fromLatin1(hint));
  return box;
}

// The edit has no validator, so it accepts any text; whether that is a number shows only when a
// handler reads it.
QLineEdit* PanelEdit(QWidget* parent, const char* name, const char* hint) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setToolTip(QString::fromLatin1(hint));
  edit->setMaximumWidth(60);
  return edit;
}

// The row is created without a parent. The caller has to pass it to addLayout or setLayout, which
// take ownership and place the controls. The stretch at the end keeps the controls together on the
// left when the panel is wider than they are.
QHBoxLayout* Row(std::initializer_list<QWidget*> controls) {
  auto* row = new QHBoxLayout;
  row->setSpacing(3);
  for (QWidget* control : controls) row->addWidget(control);
  row->addStretch();
  return row;
}

}  // namespace

// Creates the controls, lays them out and connects them last, so that the start values set on the
// way do not run handlers that rely on controls still to be created. The panel, the code spin box
// and the pick mode buttons must exist before the call. It is meant to run once per window, since
// a second call would create and connect everything again.
void TDataAnalysis::BuildPickPanelTools() {
  QFrame* panel = PickPanel;
  // The cast gives null for any other kind of layout, and rows is used below without a test, so
  // the panel must already have a box layout.
  auto* rows = qobject_cast<QBoxLayout*>(panel->layout());
  // A QSpinBox starts with the range 0 to 99 and clamps what setValue passes. Without the wider
  // range a code of 150 read from a pick file would turn into 99, and negative codes into 0.
  PickCodeEdit->setRange(-99999, 99999);
  PickCodeEdit->setSingleStep(25);  // the spin arrows move the code by 25
  // The checked state says whether secondary picks are in use: LoadSecPicksClick and
  // RefreshPickClick both test it.
  LoadSecPicks = PanelButton(panel, "LoadSecPicks", "sec.picks", "load secondary picks for comparison", true);
  RefreshPick = PanelButton(panel, "RefreshPick", "refresh", "reload the last loaded pick files");
  ResetPick = PanelButton(panel, "ResetPick", "reset", "reset all picks");
  SortPicksButton = PanelButton(panel, "SortPicksButton", "sort", "sort the picks");
  RemoveDoublePicksButton = PanelButton(panel, "RemoveDoublePicksButton", "control", "remove double picks");
  PickRemoveNonDoublePicks =
      PanelButton(panel, "PickRemoveNonDoublePicks", "remove non double picks", "keep only pick pairs");
  SpeedPickUp = PanelButton(panel, "SpeedPickUp", "up", "move the picks up");
  SpeedPickDown = PanelButton(panel, "SpeedPickDown", "down", "move the picks down");
  SpeedPickLeft = PanelButton(panel, "SpeedPickLeft", "left", "move the picks left");
  SpeedPickRight = PanelButton(panel, "SpeedPickRight", "right", "move the picks right");
  AllUpDown = PanelBox(panel, "AllUpDown", "all", "the arrow buttons and the interpolation act on all picks");
  SpeedPickChangeValue = new QSpinBox(panel);
  SpeedPickChangeValue->setObjectName(QStringLiteral("SpeedPickChangeValue"));
  // The lower limit of 1 keeps the factor handed to MoveActualPicks from being zero or negative,
  // which leaves the direction to the arrow buttons alone.
  SpeedPickChangeValue->setRange(1, 10000);
  SpeedPickChangeValue->setToolTip(QStringLiteral("step factor of the arrow buttons"));
  CorrectPicks = new QComboBox(panel);
  CorrectPicks->setObjectName(QStringLiteral("CorrectPicks"));
  // PickCorrectButtonClick passes the index of the chosen item on as the correction mode, so the
  // order is part of the meaning: "refresh amplitudes" is mode 6. An item put in between would
  // shift the modes of those after it.
  CorrectPicks->addItems({QStringLiteral("correct to max."), QStringLiteral("correct to zero"),
                          QStringLiteral("corr.max/min.time"), QStringLiteral("corr.max/dist.range"),
                          QStringLiteral("correct for header elevations"), QStringLiteral("set pick velocities"),
                          QStringLiteral("refresh amplitudes"), QStringLiteral("use crosscorrelation file")});
  PickCorrectButton = PanelButton(panel, "PickCorrectButton", "correct", "correct the picks");
  XFlipPicks = PanelButton(panel, "XFlipPicks", "x-flip", "mirror the picks along the profile");
  PickOptions = PanelButton(panel, "PickOptions", "add. options", "additional pick options", true);
  PickUseCodeBox = PanelBox(panel, "PickUseCodeBox", "use code", "use pick codes");
  PickUseLayerShowColorsBox =
      PanelBox(panel, "PickUseLayerShowColorsBox", "use layershow-col.", "picks in the layer-show colours of their codes");
  // Checkable, so it stays pressed while its colour dialog is open; SecPicksColorClick releases it
  // afterwards.
  SecPicksColor = PanelButton(panel, "SecPicksColor", "sec. color", "color of the secondary picks", true);
  NotActivePickColorPanel =
      PanelButton(panel, "NotActivePickColorPanel", "not act. color", "color of the picks of other codes");
  ChangePickCode = PanelButton(panel, "ChangePickCode", "change pick code", "replace the actual code");
  // Matches the use-code box, which starts unchecked; PickUseCodeBoxClick enables the button
  // together with that box.
  ChangePickCode->setEnabled(false);
  PickCodeApplyOnAll = PanelButton(panel, "PickCodeApplyOnAll", "set pick code to all", "actual code to all picks");
  PickCodeApplyOnRange =
      PanelButton(panel, "PickCodeApplyOnRange", "set pick code to range", "actual code to the picks of a range");
  // Both ends are distances along the profile, not trace numbers; PickCodeApplyOnRangeClick
  // converts them.
  MinRangeEdit = PanelEdit(panel, "MinRangeEdit", "start of the distance range");
  MaxRangeEdit = PanelEdit(panel, "MaxRangeEdit", "end of the distance range");
  PickVelocityLayer = PanelBox(panel, "PickVelocityLayer", "layer", "the pick velocities are layer velocities");
  PickAutoLoadSecFiles =
      PanelBox(panel, "PickAutoLoadSecFiles", "sec.files", "the secondary windows load their automatic pick files");
  rows->addLayout(Row({LoadSecPicks, RefreshPick, ResetPick, SortPicksButton, RemoveDoublePicksButton,
                       PickRemoveNonDoublePicks, XFlipPicks, PickOptions, CorrectPicks, PickCorrectButton}));
  rows->addLayout(Row({SpeedPickUp, SpeedPickDown, SpeedPickLeft, SpeedPickRight, AllUpDown, SpeedPickChangeValue,
                       PickUseCodeBox, PickUseLayerShowColorsBox, SecPicksColor, NotActivePickColorPanel,
                       PickVelocityLayer, PickAutoLoadSecFiles}));
  rows->addLayout(Row({ChangePickCode, PickCodeApplyOnAll, PickCodeApplyOnRange, MinRangeEdit, MaxRangeEdit}));

  PickGroupBox = new QGroupBox(panel);
  PickGroupBox->setObjectName(QStringLiteral("PickGroupBox"));
  ShowPickCode = PanelBox(PickGroupBox, "ShowPickCode", "show code", "the code is shown next to each pick");
  PickCodeTransparent =
      PanelBox(PickGroupBox, "PickCodeTransparent", "transparent", "transparent code or difference labels");
  ChangePickPosition = PanelBox(PickGroupBox, "ChangePickPosition", "change position",
                                "changing an existing pick also changes its distance");
  PickAutoCorrect =
      PanelBox(PickGroupBox, "PickAutoCorrect", "auto correct", "each new pick corrected with the correction type");
  PickUse3DResetPicks = PanelBox(PickGroupBox, "PickUse3DResetPicks", "reset 3D picks",
                                 "3D picks cleared when a new file is loaded, except by next/previous");
  SecPicksUseLayerShowColors = PanelBox(PickGroupBox, "SecPicksUseLayerShowColors", "sec. layershow-col.",
                                        "layer-show colours by code for the secondary picks");
  SecPicksPlotOnlyOnSecondaryLines = PanelBox(PickGroupBox, "SecPicksPlotOnlyOnSecondaryLines", "only sec. lines",
                                              "the secondary picks are drawn only on the secondary lines");
  PickCreateMarker = PanelButton(PickGroupBox, "PickCreateMarker", "marker picks", "picks at the marker traces");
  LoadPerpendicularPicks =
      PanelButton(PickGroupBox, "LoadPerpendicularPicks", "load perpendicular picks", "picks of a crossing line");
  CorrectForSecPicks = PanelButton(PickGroupBox, "CorrectForSecPicks", "move based on sec. picks",
                                   "add the secondary pick times to the picks");
  // Given the group box as parent, the layout installs itself there, so the rows added below need
  // no setLayout call.
  auto* options = new QVBoxLayout(PickGroupBox);
  options->setContentsMargins(2, 2, 2, 2);
  options->addLayout(Row({ShowPickCode, PickCodeTransparent, ChangePickPosition, PickAutoCorrect, PickUse3DResetPicks,
                          SecPicksUseLayerShowColors}));
  options->addLayout(Row({SecPicksPlotOnlyOnSecondaryLines, PickCreateMarker, LoadPerpendicularPicks,
                          CorrectForSecPicks}));
  // Hidden to agree with the unchecked options button. PickOptionsClick later copies the button's
  // state to the visibility.
  PickGroupBox->hide();
  rows->addWidget(PickGroupBox);

  PickPanel3D = new QFrame(panel);
  PickPanel3D->setObjectName(QStringLiteral("PickPanel3D"));
  PickUse3DBinCalculation = new platform::RadioGroup(QStringLiteral("bin"), PickPanel3D);
  // The order counts: PickUse3DBinCalculationClick takes index 0 as approximate and index 1 as
  // exact when it chooses which edit to enable.
  PickUse3DBinCalculation->SetItems({QStringLiteral("approximate"), QStringLiteral("exact")});
  PickUse3DBinCalculation->SetColumns(2);
  PickUse3DBinCalculation->SetItemIndex(0);
  PickUse3DPicksBin = PanelEdit(PickPanel3D, "PickUse3DPicksBin", "approximate bin size of the 3D picks");
  PickUse3DPicksBinExact = PanelEdit(PickPanel3D, "PickUse3DPicksBinExact", "exact bin size of the 3D picks");
  // Set by hand to fit index 0, because the group's click handler has not run yet.
  PickUse3DPicksBinExact->setEnabled(false);
  // setText does not emit editingFinished, so these texts only fill the display. The bin variables
  // are handed to PickUse3DPicksBinChange when the user finishes an edit.
  PickUse3DPicksBin->setText(QStringLiteral("1"));
  PickUse3DPicksBinExact->setText(QStringLiteral("1"));
  auto* threeD = Row({PickUse3DBinCalculation, PickUse3DPicksBin, PickUse3DPicksBinExact});
  threeD->setContentsMargins(0, 0, 0, 0);
  PickPanel3D->setLayout(threeD);
  // Stays hidden until PickUse3DPicksClick shows it for a checked 3D-picks box.
  PickPanel3D->hide();
  rows->addWidget(PickPanel3D);
  PickUse3DPicks->setText(QStringLiteral("3D-picks"));

  Cursor1 = menuBar()->addMenu(QStringLiteral("&Cursor"));
  Arrow1 = Cursor1->addAction(QStringLiteral("Arrow"));
  Blackarrow1 = Cursor1->addAction(QStringLiteral("Black arrow"));
  Cross1 = Cursor1->addAction(QStringLiteral("Cross1"));
  LargeCross1 = Cursor1->addAction(QStringLiteral("LargeCross"));
  // The items are not put into an exclusive action group, because Arrow1Click checks the small
  // cross together with the large one. That handler clears and sets the marks itself.
  for (QAction* item : {Arrow1, Blackarrow1, Cross1, LargeCross1}) {
    item->setCheckable(true);
    // The item is captured by value, since the loop variable is gone when the action fires. It
    // serves as the sender by which the shared handler tells the cursors apart.
    connect(item, &QAction::triggered, this, [this, item] { Arrow1Click(item); });
  }
  // triggered is not emitted by setChecked, so this sets the mark without running Arrow1Click.
  Arrow1->setChecked(true);

  // The mode that ManualPickClick returns to when the user declines difference picking. It needs a
  // value before the first click on a mode button.
  CheckedPickMode = ManualPick;
  for (QRadioButton* mode : {ManualPick, ContinuousPick, PhaseFollower, DifferencePick}) {
    // clicked reports only the user's clicks. The handler itself calls setChecked on these
    // buttons, and with toggled it would call itself again.
    connect(mode, &QRadioButton::clicked, this, [this, mode] { ManualPickClick(mode); });
  }
  connect(LoadSecPicks, &QToolButton::clicked, this, [this] { LoadSecPicksClick(); });
  connect(RefreshPick, &QToolButton::clicked, this, [this] { RefreshPickClick(); });
  connect(ResetPick, &QToolButton::clicked, this, [this] { ResetPickClick(); });
  connect(SortPicksButton, &QToolButton::clicked, this, [this] { SortPicksButtonClick(); });
  connect(RemoveDoublePicksButton, &QToolButton::clicked, this, [this] { RemoveDoublePicksButtonClick(); });
  connect(PickRemoveNonDoublePicks, &QToolButton::clicked, this, [this] { PickRemoveNonDoublePicksClick(); });
  for (QToolButton* arrow : {SpeedPickUp, SpeedPickDown, SpeedPickLeft, SpeedPickRight}) {
    // The four arrows share one handler, which finds the direction by comparing the sender with
    // the buttons.
    connect(arrow, &QToolButton::clicked, this, [this, arrow] { SpeedPickUpClick(arrow); });
  }
  connect(PickCorrectButton, &QToolButton::clicked, this, [this] { PickCorrectButtonClick(); });
  connect(PickCreateMarker, &QToolButton::clicked, this, [this] { PickCreateMarkerClick(); });
  connect(LoadPerpendicularPicks, &QToolButton::clicked, this, [this] { LoadPerpendicularPicksClick(); });
  connect(CorrectForSecPicks, &QToolButton::clicked, this, [this] { CorrectForSecPicksClick(); });
  connect(XFlipPicks, &QToolButton::clicked, this, [this] { XFlipPicksClick(); });
  // Unlike clicked, valueChanged also comes from setValue in the program. The load and the steps
  // of 25 rely on this to update the actual code and the colours.
  connect(PickCodeEdit, &QSpinBox::valueChanged, this, [this] { PickCodeEditChange(); });
  // A setChecked call does not reach this handler, so code that sets the box itself, as
  // PickUse3DPicksClick does, has to call the handler too.
  connect(PickUseCodeBox, &QCheckBox::clicked, this, [this] { PickUseCodeBoxClick(); });
  connect(PickUseLayerShowColorsBox, &QCheckBox::clicked, this, [this] { PickUseLayerShowColorsBoxClick(); });
  connect(PickColorPanel, &QToolButton::clicked, this, [this] { PickColorPanelClick(); });
  connect(SecPicksColor, &QToolButton::clicked, this, [this] { SecPicksColorClick(); });
  connect(NotActivePickColorPanel, &QToolButton::clicked, this, [this] { NotActivePickColorPanelClick(); });
  connect(ChangePickCode, &QToolButton::clicked, this, [this] { ChangePickCodeClick(); });
  connect(PickCodeApplyOnAll, &QToolButton::clicked, this, [this] { PickCodeApplyOnAllClick(); });
  connect(PickCodeApplyOnRange, &QToolButton::clicked, this, [this] { PickCodeApplyOnRangeClick(); });
  // textEdited comes only from typing, so a velocity that the program puts into the field is not
  // read back from its text.
  connect(PickVelEdit, &QLineEdit::textEdited, this, [this] { PickVelEditChange(); });
  connect(PickVelocityLayer, &QCheckBox::clicked, this, [this] { PickVelocityLayerClick(); });
  connect(PickUse3DPicks, &QCheckBox::clicked, this, [this] { PickUse3DPicksClick(); });
  // Taken over on return or when the field loses the focus, so a half-typed bin size has no
  // effect. Both edits share the handler, each with its own variable.
  connect(PickUse3DPicksBin, &QLineEdit::editingFinished, this,
          [this] { PickUse3DPicksBinChange(PickUse3DPicksBin, ThreeDPickBin); });
  connect(PickUse3DPicksBinExact, &QLineEdit::editingFinished, this,
          [this] { PickUse3DPicksBinChange(PickUse3DPicksBinExact, ThreeDPickBinExact); });
  connect(PickUse3DBinCalculation, &platform::RadioGroup::Clicked, this, [this] { PickUse3DBinCalculationClick(); });
  connect(PickAutoLoadSecFiles, &QCheckBox::clicked, this, [this] { PickAutoLoadSecFilesClick(); });
  connect(AutoStop, &QCheckBox::clicked, this, [this] { AutoStopClick(); });
  connect(LastPickStop, &QCheckBox::clicked, this, [this] { LastPickStopClick(); });
  connect(PhaseFollowerActive, &QToolButton::clicked, this, [this] { PhaseFollowerActiveClick(); });
  connect(PickOptions, &QToolButton::clicked, this, [this] { PickOptionsClick(); });

  // Only presses the button: setChecked emits no clicked signal, so no file dialog opens and the
  // secondary set is not emptied. The callback holds this window's pointer and must not be called
  // once the window is gone.
  processing::AnalysisWindowHandOver.ShowSecondaryPicks = [this] { LoadSecPicks->setChecked(true); };
}

}  // namespace analysis
