// The travel-time window's editing controls: Panel2 with the set/remove group and "remove
// whole shot", the assign panel of the assign mode, the move panel of the change mode and the
// combine panel of the combine mode with its layer-1 options.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <initializer_list>

#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/qt/RadioGroup.h"

namespace modelling {
namespace {

// The parent owns the box. The initial check mark is set before a signal is connected, so building
// the panel runs no click handler.
QCheckBox* NewTravelTimeBox(QWidget* parent, const char* name, const char* caption, bool checked) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

QPushButton* NewTravelTimePanelButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QSpinBox* NewMoveShotEdit(QWidget* parent, const char* name) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // A spin box ranges from 0 to 99 by default and would cut larger shot numbers; negative numbers
  // are allowed too.
  edit->setRange(-1000000, 1000000);
  edit->setKeyboardTracking(false);  // taken when left, not at every key
  return edit;
}

// Giving the panel to the constructor installs the layout on it. Without margins the nested panels
// line up with the controls beside them.
QHBoxLayout* TravelTimePanelRow(QWidget* panel) {
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  return row;
}

}  // namespace

// Builds the whole edit row once. The panels of the single modes start hidden and take no room in
// the row until they are shown. Qt deletes the controls together with their parents, so the
// members are plain pointers.
QWidget* TTravelTimeAnalysisForm::CreateEditPanel(QWidget* parent) {
  Panel2 = new QWidget(parent);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  QHBoxLayout* row = TravelTimePanelRow(Panel2);
  SetRemoveGroup = new platform::RadioGroup(QString(), Panel2);
  SetRemoveGroup->setObjectName(QStringLiteral("SetRemoveGroup"));
  SetRemoveGroup->SetItems({QStringLiteral("set"), QStringLiteral("remove")});
  SetRemoveGroup->SetColumns(2);
  // Item 0 is "set", or "move" in the change mode, and item 1 is "remove". The mouse code tests
  // for index 0, so the order of the items matters and not their captions.
  SetRemoveGroup->SetItemIndex(0);
  // Room for the caption "move" that the change mode gives the first item.
  SetRemoveGroup->SetItemText(0, QStringLiteral("move"));
  // Measured while the longer caption is in place, so the group does not grow and push its
  // neighbours aside when the mode changes.
  SetRemoveGroup->setMinimumWidth(SetRemoveGroup->sizeHint().width());
  SetRemoveGroup->SetItemText(0, QStringLiteral("set"));
  // Not connected here: its state is read at the moment of a press in the assign and change modes.
  RemoveCompleteShot = NewTravelTimeBox(Panel2, "RemoveCompleteShot", "remove whole shot", false);
  row->addWidget(SetRemoveGroup);
  row->addWidget(RemoveCompleteShot);

  AssignPanel = new QWidget(Panel2);
  AssignPanel->setObjectName(QStringLiteral("AssignPanel"));
  // The boxes above the buttons.
  auto* assign = new QGridLayout(AssignPanel);
  assign->setContentsMargins(0, 0, 0, 0);
  assign->setVerticalSpacing(2);
  // Both directions start ticked.
  ForwardTimes = NewTravelTimeBox(AssignPanel, "ForwardTimes", "forward", true);
  ReverseTimes = NewTravelTimeBox(AssignPanel, "ReverseTimes", "reverse", true);
  // Besides the user, the mouse code ticks this box for the length of a search, with signals
  // blocked, so a handler on it would not notice that.
  KeepLastShotBox = NewTravelTimeBox(AssignPanel, "KeepLastShotBox", "keep last shot", false);
  KeepAssignedPickBox = NewTravelTimeBox(AssignPanel, "KeepAssignedPickBox", "keep assigned picks", false);
  AutoInterpolation = NewTravelTimeBox(AssignPanel, "AutoInterpolation", "autom.interpolation", false);
  AssignInterpolate = NewTravelTimePanelButton(AssignPanel, "AssignInterpolate", "interpolate");
  AssignAllTheRest = NewTravelTimePanelButton(AssignPanel, "AssignAllTheRest", "all unassigned");
  AssignChangeLayerNumber = NewTravelTimePanelButton(AssignPanel, "AssignChangeLayerNumber", "change layer nr.");
  AssignReset = NewTravelTimePanelButton(AssignPanel, "AssignReset", "reset");
  // A check box among the buttons: it stands next to "reset" in the second row.
  AssignResetAll = NewTravelTimeBox(AssignPanel, "AssignResetAll", "all", true);
  int column = 0;
  // The typed list turns the pointers into QWidget*, which the loop variable and addWidget take.
  // The order of the list is the order of the columns, 0 to 4.
  for (QWidget* box : std::initializer_list<QWidget*>{ForwardTimes, ReverseTimes, KeepLastShotBox, KeepAssignedPickBox,
                                                      AutoInterpolation}) {
    assign->addWidget(box, 0, column++);
  }
  // Starts again at the left, so the buttons stand in the same columns as the boxes: "interpolate"
  // under "forward", "all" under "autom.interpolation".
  column = 0;
  // Here the list has to name its type, as buttons and a check box are mixed and a plain brace
  // list would have no common type.
  for (QWidget* button : std::initializer_list<QWidget*>{AssignInterpolate, AssignAllTheRest, AssignChangeLayerNumber,
                                                         AssignReset, AssignResetAll}) {
    assign->addWidget(button, 1, column++);
  }
  AssignPanel->hide();
  row->addWidget(AssignPanel);

  MovePanel = new QWidget(Panel2);
  MovePanel->setObjectName(QStringLiteral("MovePanel"));
  QHBoxLayout* move = TravelTimePanelRow(MovePanel);
  MoveStartShot = NewMoveShotEdit(MovePanel, "MoveStartShot");
  MoveEndShot = NewMoveShotEdit(MovePanel, "MoveEndShot");
  // Starts with the last accepted text, the one TypedMoveValue puts back after a refused entry, so
  // the edit has a valid number to return to from the beginning.
  MoveEdit = new QLineEdit(AcceptedMoveText, MovePanel);
  MoveEdit->setObjectName(QStringLiteral("MoveEdit"));
  MoveEdit->setMaximumWidth(60);
  MoveEdit->setToolTip(QStringLiteral("time added to every pick of the shots"));
  MoveShots = NewTravelTimePanelButton(MovePanel, "MoveShots", "move all traveltimes");
  // The labels have no member, since nothing changes them later; MovePanel owns them.
  move->addWidget(new QLabel(QStringLiteral("shots"), MovePanel));
  move->addWidget(MoveStartShot);
  move->addWidget(new QLabel(QStringLiteral("to"), MovePanel));
  move->addWidget(MoveEndShot);
  move->addWidget(MoveEdit);
  move->addWidget(MoveShots);
  MovePanel->hide();
  row->addWidget(MovePanel);
  // Adds its two panels to this same row, so it has to run before the stretch below closes it.
  CreateCombinePanels(Panel2, *row);
  // The stretch takes the spare width at the right end. The controls stay packed to the left
  // whichever panel is visible.
  row->addStretch(1);

  // The clicked signal comes from the user's clicks and not from setChecked, so code may change
  // the box without starting the handler.
  connect(AutoInterpolation, &QCheckBox::clicked, this, [this] { AutoInterpolationClick(); });
  connect(AssignInterpolate, &QPushButton::clicked, this, [this] { AssignInterpolateClick(); });
  connect(AssignAllTheRest, &QPushButton::clicked, this, [this] { AssignAllTheRestClick(); });
  connect(AssignChangeLayerNumber, &QPushButton::clicked, this, [this] { AssignChangeLayerNumberClick(); });
  connect(AssignReset, &QPushButton::clicked, this, [this] { AssignResetClick(); });
  connect(MoveShots, &QPushButton::clicked, this, [this] { MoveShotsClick(); });
  // The time shift is taken when its edit is left; a text that is no number is refused.
  connect(MoveEdit, &QLineEdit::editingFinished, this, [this] { TypedMoveValue(); });
  return Panel2;
}

// The two panels are siblings under the same parent, so each can be shown or hidden without the
// other. The caller passes its row by reference, and the panels are added to it in the order they
// are built.
void TTravelTimeAnalysisForm::CreateCombinePanels(QWidget* parent, QHBoxLayout& row) {
  CombinePanel = new QWidget(parent);
  CombinePanel->setObjectName(QStringLiteral("CombinePanel"));
  QHBoxLayout* combine = TravelTimePanelRow(CombinePanel);
  AutoManualCombine = new platform::RadioGroup(QString(), CombinePanel);
  AutoManualCombine->setObjectName(QStringLiteral("AutoManualCombine"));
  AutoManualCombine->SetItems({QStringLiteral("auto combine"), QStringLiteral("manual combine")});
  AutoManualCombine->SetColumns(2);
  // Starts with "auto combine". Picks can be dragged in the combine mode once the second item is
  // chosen, as the mouse press asks for manual combining.
  AutoManualCombine->SetItemIndex(0);
  // Fixes the width at what both captions need, so a crowded row does not cut them.
  AutoManualCombine->setMinimumWidth(AutoManualCombine->sizeHint().width());
  GenerateCombinePicks = NewTravelTimePanelButton(CombinePanel, "GenerateCombinePicks", "generate");
  GetAllCombinePicks = NewTravelTimePanelButton(CombinePanel, "GetAllCombinePicks", "get all");
  BalanceCombinePicks = NewTravelTimePanelButton(CombinePanel, "BalanceCombinePicks", "balance");
  MedianFitCheck = NewTravelTimeBox(CombinePanel, "MedianFitCheck", "median fit", false);
  ShowOriginalData = NewTravelTimeBox(CombinePanel, "ShowOriginalData", "show original", false);
  SaveCombineButton = NewTravelTimePanelButton(CombinePanel, "SaveCombineButton", "save");
  LoadCombineButton = NewTravelTimePanelButton(CombinePanel, "LoadCombineButton", "load");
  // The order on screen is that of this list and not of creation: "median fit" stands before
  // "balance". The Tab key follows the order of creation unless it is set otherwise.
  for (QWidget* control : std::initializer_list<QWidget*>{AutoManualCombine, GenerateCombinePicks, GetAllCombinePicks,
                                                          MedianFitCheck, BalanceCombinePicks, ShowOriginalData,
                                                          SaveCombineButton, LoadCombineButton}) {
    combine->addWidget(control);
  }
  CombinePanel->hide();
  row.addWidget(CombinePanel);

  // Holds the layer-1 options apart from the general combine controls, so that they can stay
  // hidden while those are in use.
  CombinePanelLayer1 = new QWidget(parent);
  CombinePanelLayer1->setObjectName(QStringLiteral("CombinePanelLayer1"));
  QHBoxLayout* layer1 = TravelTimePanelRow(CombinePanelLayer1);
  TopographyBox = NewTravelTimeBox(CombinePanelLayer1, "TopographyBox", "topography", false);
  AltitudeBox = NewTravelTimeBox(CombinePanelLayer1, "AltitudeBox", "altitude", false);
  // A free text field starting at "0"; unlike the spin box below it also accepts text that is no
  // number.
  AltitudeReferenceEdit = new QLineEdit(QStringLiteral("0"), CombinePanelLayer1);
  AltitudeReferenceEdit->setObjectName(QStringLiteral("AltitudeReferenceEdit"));
  AltitudeReferenceEdit->setMaximumWidth(60);
  MeanTopographyBox = NewTravelTimeBox(CombinePanelLayer1, "MeanTopographyBox", "average topography", false);
  // Made by the helper of the shot edits, so it takes whole numbers from -1000000 to 1000000,
  // starts at 0 and reports a typed value once the field is left.
  MeanTopographyValue = NewMoveShotEdit(CombinePanelLayer1, "MeanTopographyValue");
  SmoothInversion = NewTravelTimeBox(CombinePanelLayer1, "SmoothInversion", "smooth inversion", false);
  OneVelocityPerShot = NewTravelTimeBox(CombinePanelLayer1, "OneVelocityPerShot", "1 velocity/shot", false);
  for (QWidget* control : std::initializer_list<QWidget*>{TopographyBox, AltitudeBox, AltitudeReferenceEdit,
                                                          MeanTopographyBox, MeanTopographyValue, SmoothInversion,
                                                          OneVelocityPerShot}) {
    layer1->addWidget(control);
  }
  // Hidden like the other mode panels, so the edit row opens with just the set/remove group and
  // "remove whole shot".
  CombinePanelLayer1->hide();
  row.addWidget(CombinePanelLayer1);

  // Connected after the first item was chosen above, so that choice does not reach the handler
  // while the panels are still being built.
  connect(AutoManualCombine, &platform::RadioGroup::Clicked, this, [this] { AutoManualCombineClick(); });
  connect(GenerateCombinePicks, &QPushButton::clicked, this, [this] { GenerateCombinePicksClick(); });
  connect(GetAllCombinePicks, &QPushButton::clicked, this, [this] { GetAllCombinePicksClick(); });
  connect(BalanceCombinePicks, &QPushButton::clicked, this, [this] { BalanceCombinePicksClick(); });
  // Changes no picks, so a redraw is enough and no snapshot is taken.
  connect(ShowOriginalData, &QCheckBox::clicked, this, [this] { ReplotTravelTimes(); });
  connect(SaveCombineButton, &QPushButton::clicked, this, [this] { SaveCombineButtonClick(); });
  connect(LoadCombineButton, &QPushButton::clicked, this, [this] { LoadCombineButtonClick(); });
  // Of the layer-1 options this one alone gets a click handler here.
  connect(TopographyBox, &QCheckBox::clicked, this, [this] { TopographyBoxClick(); });
}

}  // namespace modelling
