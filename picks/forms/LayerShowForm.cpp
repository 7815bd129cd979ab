// The layer-show dialog: its controls, their arrangement by mode and the handlers of the
// distance, file-name, file-choice and per-layer velocity controls.
#include "picks/forms/LayerShowForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "pickfiles/PickState.h"
#include "picks/LayerReportDevice.h"
#include "picks/forms/PickFormsState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/FileRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace picks {
namespace {

// PickFileChoiceClick cuts a longer selection down to this many files: with 620 chosen, the first
// 500 are kept and the rest are dropped without a message.
constexpr int kMaxPickFiles = 500;
constexpr char kPickFilter[] = "pick data (*.PCK,*.TRV)|*.PCK;*.TRV";

// Program strings are Windows-1252 and Qt strings are Unicode. The two overloads convert in
// opposite directions and the argument type picks the direction, so text that crosses between a
// control and the shared state goes through one of them.
QString Text(const std::string& text) { return platform::FromWin1252(text); }
std::string Text(const QString& text) { return platform::ToWin1252(text); }

// Setting the text emits textChanged. For the distance edits that would start a read of the whole
// group, so callers that fill those edits clear liveEdit_ first.
void ShowNumber(QLineEdit* edit, float value) { edit->setText(Text(shell::FormatGeneral(value, 7))); }

// The edit's number into `value`; an empty text or a sign keeps it, a text that is not a number
// is reported and keeps it.
void ReadNumber(const QLineEdit* edit, float& value) {
  // The conversion writes into `value` directly, so callers pass the stored number itself or a
  // copy preloaded with it. After a refused text they simply carry on with the number they had.
  const std::string text = Text(edit->text().trimmed());
  if (!shell::TextToSingle(text, value)) platform::ShowError("'" + text + "' is not a valid floating point value");
}

QGroupBox* NamedGroup(QWidget* parent, const char* title, const char* name) {
  auto* group = new QGroupBox(QString::fromUtf8(title), parent);
  group->setObjectName(QString::fromUtf8(name));
  return group;
}

QCheckBox* NamedBox(QWidget* parent, const char* caption, const char* name) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromUtf8(name));
  return box;
}

QPushButton* NamedButton(QWidget* parent, const char* caption, const char* name) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(name));
  // Inside a QDialog, push buttons are auto-default, and Enter in a line edit would press one of
  // them. Switching this off keeps Enter in the file name or a number from starting a run or
  // opening a file choice.
  button->setAutoDefault(false);
  return button;
}

QLineEdit* NamedEdit(QWidget* parent, const char* name, int width = 80) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromUtf8(name));
  edit->setMaximumWidth(width);
  return edit;
}

platform::RadioGroup* NamedRadioGroup(QWidget* parent, const char* caption, const char* name, const QStringList& items,
                            int columns = 1) {
  auto* group = new platform::RadioGroup(QString::fromUtf8(caption), parent);
  group->setObjectName(QString::fromUtf8(name));
  group->SetItems(items);
  group->SetColumns(columns);
  // Selects the first item so that ItemIndex() has a defined value before the user touches the
  // group. A caller that wants another start value sets it afterwards, as AmplitudeOutput does
  // with index 3.
  group->SetItemIndex(0);
  return group;
}

void Colour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // Group boxes paint their background with the Window role and list widgets with the Base role.
  // Setting both lets one helper serve both kinds; the automatic fill is needed because a child
  // widget otherwise leaves its background to the parent.
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::Base, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetShown(std::initializer_list<QWidget*> widgets, bool shown) {
  // A child shown here still appears on screen only while its parent is visible. Showing a box
  // inside a hidden group therefore has no visible effect until the group itself is shown.
  for (QWidget* widget : widgets) widget->setVisible(shown);
}

// The name without folder and extension, upper-cased.
std::string UpperBaseName(const std::string& path) {
  // For example, "line7.dat" becomes "LINE7". The extension is removed from the bare name, after
  // the folder is gone.
  std::string name = shell::ExtractFileNameUpper(path);
  shell::RemoveFileExtension(name);
  return name;
}

}  // namespace

TLayerShowForm::TLayerShowForm(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("LayerShowForm"));
  setWindowTitle(QStringLiteral("layer show"));
  setModal(true);
  // The Build functions create the group boxes that the column layouts below place, so they have
  // to run before the layouts are filled.
  BuildControlPanel();
  BuildDistanceGroup();
  BuildCreateGroup();
  BuildVelocityGroups();
  BuildReportGroups();
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(4, 4, 4, 4);
  auto* left = new QVBoxLayout;
  for (QWidget* group : std::initializer_list<QWidget*>{ControlPanel, DistanceGroupBox, CorrectGroupBox})
    left->addWidget(group);
  left->addStretch();
  auto* middle = new QVBoxLayout;
  for (QWidget* group : std::initializer_list<QWidget*>{CreateGroupBox1, ReportGroupBox1, VelGroupBox1, VelGroupBox2,
                                                        LayerVelocityGroupBox})
    middle->addWidget(group);
  middle->addStretch();
  columns->addLayout(left);
  columns->addLayout(middle);
  columns->addWidget(ReportOutput, 0, Qt::AlignTop);
  // The list and its close button are left out of the layouts on purpose: PlaceListBox lays them
  // over the whole dialog. Both start hidden, and ExitListBox1Click returns them to that state.
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  Colour(ListBox1, QColor(0, 255, 255));
  ListBox1->hide();
  ExitListBox1 = NamedButton(this, "close", "ExitListBox1");
  ExitListBox1->hide();
  // Connected last, when all controls exist. Setting ranges and values while building emits change
  // signals too: LayerShowColorEdit moves from 0 to 1 when its range is set, and its handler would
  // then use LayerVelocity before that group is created.
  ConnectHandlers();
}

void TLayerShowForm::BuildControlPanel() {
  ControlPanel = NamedGroup(this, "control panel", "ControlPanel");
  FileNameEdit = NamedEdit(ControlPanel, "FileNameEdit", 220);
  FileNameExistLabel = new QLabel(ControlPanel);
  FileNameExistLabel->setObjectName(QStringLiteral("FileNameExistLabel"));
  // Reserves the width of the longest text the label shows, plus a small margin. The label is
  // empty most of the time, and without this the panel would change its width whenever the message
  // comes and goes.
  FileNameExistLabel->setMinimumWidth(FileNameExistLabel->fontMetrics().horizontalAdvance(QStringLiteral("file already exists")) + 4);
  AutomaticName = NamedBox(ControlPanel, "automatic name", "AutomaticName");
  StartButton = NamedButton(ControlPanel, "start", "StartButton");
  CloseButton = NamedButton(ControlPanel, "close", "CloseButton");
  BatchStart = NamedButton(ControlPanel, "batch create", "BatchStart");
  BatchStartSeveralLines = NamedBox(ControlPanel, "for several lines", "BatchStartSeveralLines");
  SeparatorGroupBox = NamedRadioGroup(ControlPanel, "Separator", "SeparatorGroupBox", {"Tab", "Blank", "Comma"}, 3);
  auto* grid = new QGridLayout(ControlPanel);
  grid->addWidget(new QLabel(QStringLiteral("file name:"), ControlPanel), 0, 0);
  grid->addWidget(FileNameEdit, 0, 1, 1, 2);
  grid->addWidget(FileNameExistLabel, 1, 1, 1, 2);
  grid->addWidget(AutomaticName, 1, 0);
  grid->addWidget(StartButton, 2, 0);
  grid->addWidget(CloseButton, 2, 1);
  grid->addWidget(BatchStart, 3, 0);
  grid->addWidget(BatchStartSeveralLines, 3, 1, 1, 2);
  grid->addWidget(SeparatorGroupBox, 4, 0, 1, 3);
}

void TLayerShowForm::BuildDistanceGroup() {
  DistanceGroupBox = NamedGroup(this, "distance parameters", "DistanceGroupBox");
  StartPosEdit = NamedEdit(DistanceGroupBox, "StartPosEdit");
  EndPosEdit = NamedEdit(DistanceGroupBox, "EndPosEdit");
  // Increment and average sit in a frame of their own so that the summary report can hide these
  // two and leave the start and end positions visible.
  DistanceGroupPanel = new QFrame(DistanceGroupBox);
  DistanceGroupPanel->setObjectName(QStringLiteral("DistanceGroupPanel"));
  IncrementEdit = NamedEdit(DistanceGroupPanel, "IncrementEdit");
  AverageLabel = new QLabel(QStringLiteral("average:"), DistanceGroupPanel);
  AverageEdit = NamedEdit(DistanceGroupPanel, "AverageEdit");
  auto* panel = new QGridLayout(DistanceGroupPanel);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(new QLabel(QStringLiteral("increment:"), DistanceGroupPanel), 0, 0);
  panel->addWidget(IncrementEdit, 0, 1);
  panel->addWidget(AverageLabel, 1, 0);
  panel->addWidget(AverageEdit, 1, 1);
  auto* grid = new QGridLayout(DistanceGroupBox);
  grid->addWidget(new QLabel(QStringLiteral("start:"), DistanceGroupBox), 0, 0);
  grid->addWidget(StartPosEdit, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("end:"), DistanceGroupBox), 1, 0);
  grid->addWidget(EndPosEdit, 1, 1);
  grid->addWidget(DistanceGroupPanel, 2, 0, 1, 2);
}

void TLayerShowForm::BuildCreateGroup() {
  CreateGroupBox1 = NamedGroup(this, "input ", "CreateGroupBox1");
  // Handlers use the position of the chosen item: 0 and 1 need no velocity file, 2 does.
  // FormActivate replaces this list in the quick 2D mode, so the same index then stands for
  // another choice. Reordering the items means changing ShowDistanceParameters as well.
  VelocityChoice = NamedRadioGroup(CreateGroupBox1, "", "VelocityChoice",
                         {"mean single vel.", "layer single vel.", "velocity file", "mean pick velocities"}, 2);
  InterpolateLayer = NamedBox(CreateGroupBox1, "interpolate layer", "InterpolateLayer");
  InterpolateLayerBetweenComments = NamedBox(CreateGroupBox1, "< comments >", "InterpolateLayerBetweenComments");
  // Matches the unticked InterpolateLayer box. From here on InterpolateLayerClick keeps the two in
  // step.
  InterpolateLayerBetweenComments->setEnabled(false);
  PickFileChoice = NamedButton(CreateGroupBox1, "pick files", "PickFileChoice");
  PickFilesListBox = new QListWidget(CreateGroupBox1);
  PickFilesListBox->setObjectName(QStringLiteral("PickFilesListBox"));
  PickFilesListBox->setMaximumHeight(90);
  VelocityFileChoice = NamedButton(CreateGroupBox1, "velocity file", "VelocityFileChoice");
  VelocityFileLabel = new QLabel(CreateGroupBox1);
  auto* grid = new QGridLayout(CreateGroupBox1);
  grid->addWidget(VelocityChoice, 0, 0, 1, 2);
  grid->addWidget(InterpolateLayer, 1, 0);
  grid->addWidget(InterpolateLayerBetweenComments, 1, 1);
  grid->addWidget(PickFileChoice, 2, 0);
  grid->addWidget(PickFilesListBox, 2, 1);
  grid->addWidget(VelocityFileChoice, 3, 0);
  grid->addWidget(VelocityFileLabel, 3, 1);
}

void TLayerShowForm::BuildVelocityGroups() {
  LayerVelocityGroupBox = NamedGroup(this, "velocity box / layer", "LayerVelocityGroupBox");
  LayerShowColorEdit = new QSpinBox(LayerVelocityGroupBox);
  LayerShowColorEdit->setObjectName(QStringLiteral("LayerShowColorEdit"));
  // The value of this box is used directly as the index into LayerVelocities and
  // LayerVelocityTypes, with layers counted from 1. The range is what keeps that index valid,
  // since the handlers do not check it again.
  LayerShowColorEdit->setRange(1, LayerShowLayers);
  // The position of an item is the number stored per layer in LayerVelocityTypes: 0 manual, 1
  // amplitude calibration, 2 multioffset picks, 3 core data or 1D models, 4 pick velocities. A new
  // item belongs at the end, and LayerShowColorEditChange must then accept its number.
  LayerVelocity = NamedRadioGroup(LayerVelocityGroupBox, "layer velocity determination", "LayerVelocity",
                        {"manual", "amplitude calibration", "multioffset picks", "core data/1D-models",
                         "pick velocities"},
                        2);
  LayerVelocityEdit = NamedEdit(LayerVelocityGroupBox, "LayerVelocityEdit");
  LayerVelocitySetAll = NamedButton(LayerVelocityGroupBox, "set all layer velocities", "LayerVelocitySetAll");
  LayerVelocityTakeOverAll = NamedButton(LayerVelocityGroupBox, "apply on all layers", "LayerVelocityTakeOverAll");
  UseConstructionChanges = NamedBox(LayerVelocityGroupBox, "use construction change", "UseConstructionChanges");
  VelocityType = NamedRadioGroup(LayerVelocityGroupBox, "velocity type", "VelocityType", {"layer velocities", "mean velocities"}, 2);
  auto* grid = new QGridLayout(LayerVelocityGroupBox);
  grid->addWidget(new QLabel(QStringLiteral("layer:"), LayerVelocityGroupBox), 0, 0);
  grid->addWidget(LayerShowColorEdit, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("velocity:"), LayerVelocityGroupBox), 0, 2);
  grid->addWidget(LayerVelocityEdit, 0, 3);
  grid->addWidget(LayerVelocity, 1, 0, 1, 4);
  grid->addWidget(LayerVelocitySetAll, 2, 0, 1, 2);
  grid->addWidget(LayerVelocityTakeOverAll, 2, 2, 1, 2);
  grid->addWidget(UseConstructionChanges, 3, 0, 1, 4);
  grid->addWidget(VelocityType, 4, 0, 1, 4);

  VelGroupBox1 = NamedGroup(this, "amplitude calibration input", "VelGroupBox1");
  ReferenceChoice = NamedRadioGroup(VelGroupBox1, "", "ReferenceChoice", {"manual", "reference picks"}, 2);
  ReferenceFileChoice = NamedButton(VelGroupBox1, "ref.pick file", "ReferenceFileChoice");
  ReferenceFileLabel = new QLabel(VelGroupBox1);
  ReferenceAmplitudeLabel = new QLabel(QStringLiteral("reference amplitude:"), VelGroupBox1);
  ReferenceAmplitudeEdit = NamedEdit(VelGroupBox1, "ReferenceAmplitudeEdit");
  auto* reference = new QGridLayout(VelGroupBox1);
  reference->addWidget(ReferenceChoice, 0, 0, 1, 2);
  reference->addWidget(ReferenceFileChoice, 1, 0);
  reference->addWidget(ReferenceFileLabel, 1, 1);
  reference->addWidget(ReferenceAmplitudeLabel, 2, 0);
  reference->addWidget(ReferenceAmplitudeEdit, 2, 1);

  CorrectGroupBox = NamedGroup(this, "correction for amplitude calibration", "CorrectGroupBox");
  CorrectGainCurve = NamedBox(CorrectGroupBox, "correct gain curve", "CorrectGainCurve");
  CorrectTransmissionLoss = NamedBox(CorrectGroupBox, "correct transmission loss", "CorrectTransmissionLoss");
  CorrectSpreading = NamedBox(CorrectGroupBox, "correct geom.spreading", "CorrectSpreading");
  auto* corrections = new QVBoxLayout(CorrectGroupBox);
  for (QWidget* box : std::initializer_list<QWidget*>{CorrectGainCurve, CorrectTransmissionLoss, CorrectSpreading})
    corrections->addWidget(box);

  VelGroupBox2 = NamedGroup(this, "", "VelGroupBox2");
  PickfileChoice1 = NamedButton(VelGroupBox2, "pick files", "PickfileChoice1");
  PickFilesListBox1 = new QListWidget(VelGroupBox2);
  PickFilesListBox1->setObjectName(QStringLiteral("PickFilesListBox1"));
  PickFilesListBox1->setMaximumHeight(90);
  PickCorrectDip = NamedBox(VelGroupBox2, "correct dip", "PickCorrectDip");
  PickCorrectDipCalculateSize = new QSpinBox(VelGroupBox2);
  PickCorrectDipCalculateSize->setObjectName(QStringLiteral("PickCorrectDipCalculateSize"));
  PickCorrectDipCalculateSize->setRange(1, 1000);
  PickCorrectDipCalculateSize->setValue(5);
  PickCorrectDipUseMaxVelocity = NamedBox(VelGroupBox2, "use max. velocity", "PickCorrectDipUseMaxVelocity");
  auto* picks = new QGridLayout(VelGroupBox2);
  picks->addWidget(PickfileChoice1, 0, 0);
  picks->addWidget(PickFilesListBox1, 0, 1, 1, 2);
  picks->addWidget(PickCorrectDip, 1, 0);
  picks->addWidget(new QLabel(QStringLiteral("slope size"), VelGroupBox2), 1, 1);
  picks->addWidget(PickCorrectDipCalculateSize, 1, 2);
  picks->addWidget(PickCorrectDipUseMaxVelocity, 2, 0, 1, 3);
}

void TLayerShowForm::BuildReportGroups() {
  ReportGroupBox1 = NamedGroup(this, "report input", "ReportGroupBox1");
  ReportCodeEdit = NamedEdit(ReportGroupBox1, "ReportCodeEdit", 200);
  ReportLayerEdit = NamedEdit(ReportGroupBox1, "ReportLayerEdit", 200);
  ReportComment = new QPlainTextEdit(ReportGroupBox1);
  ReportComment->setObjectName(QStringLiteral("ReportComment"));
  ReportComment->setMaximumHeight(80);
  // The comment field appears only while the "comments" box is ticked; the report mode and
  // ReportCommentsClick decide that.
  ReportComment->hide();
  auto* input = new QGridLayout(ReportGroupBox1);
  input->addWidget(new QLabel(QStringLiteral("report code:"), ReportGroupBox1), 0, 0);
  input->addWidget(ReportCodeEdit, 0, 1);
  input->addWidget(new QLabel(QStringLiteral("layers:"), ReportGroupBox1), 1, 0);
  input->addWidget(ReportLayerEdit, 1, 1);
  input->addWidget(ReportComment, 2, 0, 1, 2);

  ReportOutput = NamedGroup(this, "report output", "ReportOutput");
  ReportThickness = NamedBox(ReportOutput, "thicknesses", "ReportThickness");
  ReportAmplitudes = NamedBox(ReportOutput, "amplitudes", "ReportAmplitudes");
  ReportVelocity = NamedBox(ReportOutput, "velocities", "ReportVelocity");
  ReportTravelTimes = NamedBox(ReportOutput, "traveltimes", "ReportTravelTimes");
  AmplitudeOutput = NamedRadioGroup(ReportOutput, "amplitude-norm.", "AmplitudeOutput", {"low", "mean", "high", "unnorm."}, 4);
  // Starts with "unnorm." instead of the first item that NamedRadioGroup selects.
  AmplitudeOutput->SetItemIndex(3);
  CheckForAmplitudes = NamedBox(ReportOutput, "check amplitudes", "CheckForAmplitudes");
  ReportCoreData = NamedBox(ReportOutput, "core data", "ReportCoreData");
  ReverseChainage = NamedBox(ReportOutput, "reverse chainage", "ReverseChainage");
  ReportMarkerComments = NamedBox(ReportOutput, "marker comments", "ReportMarkerComments");
  SummaryConstructionData = NamedBox(ReportOutput, "summary comment data", "SummaryConstructionData");
  ReportConstructionData = NamedBox(ReportOutput, "only construction data", "ReportConstructionData");
  ReportComments = NamedBox(ReportOutput, "comments", "ReportComments");
  QualityControl = NamedBox(ReportOutput, "quality control", "QualityControl");
  ReportStatisticSummary = NamedBox(ReportOutput, "statistic summary", "ReportStatisticSummary");
  SummaryConstructionRezero = NamedBox(ReportOutput, "rezero at comment", "SummaryConstructionRezero");
  DepthThicknessInMM = NamedBox(ReportOutput, "mm-output for depths", "DepthThicknessInMM");
  XYZCoordinates = NamedBox(ReportOutput, "xyz-coordinates", "XYZCoordinates");
  ReportLayerCodes = NamedBox(ReportOutput, "layer codes", "ReportLayerCodes");
  SummaryConstructionCalculateThicknesses =
      NamedBox(ReportOutput, "calculate thicknesses from average depths", "SummaryConstructionCalculateThicknesses");
  SummaryConstructionCheckForSingleValues =
      NamedBox(ReportOutput, "check single values", "SummaryConstructionCheckForSingleValues");
  SummaryAverageBox = NamedRadioGroup(ReportOutput, "summary over", "SummaryAverageBox", {"aver", "med", "mode"}, 3);
  TotalDigitNumberEdit = new QSpinBox(ReportOutput);
  TotalDigitNumberEdit->setObjectName(QStringLiteral("TotalDigitNumberEdit"));
  TotalDigitNumberEdit->setRange(1, 40);
  TotalDigitNumberEdit->setValue(9);
  DecimalPointNumberEdit = new QSpinBox(ReportOutput);
  DecimalPointNumberEdit->setObjectName(QStringLiteral("DecimalPointNumberEdit"));
  DecimalPointNumberEdit->setRange(0, 20);
  DecimalPointNumberEdit->setValue(3);
  SaveLayerShowReportSettings = new QToolButton(ReportOutput);
  SaveLayerShowReportSettings->setObjectName(QStringLiteral("SaveLayerShowReportSettings"));
  SaveLayerShowReportSettings->setText(QStringLiteral("save settings"));
  SaveLayerShowReportSettings->setCheckable(true);
  GetLayerShowReportSettings = new QToolButton(ReportOutput);
  GetLayerShowReportSettings->setObjectName(QStringLiteral("GetLayerShowReportSettings"));
  GetLayerShowReportSettings->setText(QStringLiteral("load settings"));
  GetLayerShowReportSettings->setCheckable(true);
  // These three options and the averaging choice belong to the summary of comment data, whose box
  // starts unticked. SummaryConstructionDataClick enables the boxes and shows the choice.
  for (QCheckBox* box : {SummaryConstructionCalculateThicknesses, SummaryConstructionRezero,
                         SummaryConstructionCheckForSingleValues})
    box->setEnabled(false);
  SummaryAverageBox->hide();
  auto* grid = new QGridLayout(ReportOutput);
  int row = 0;
  // Places two controls side by side and moves on to the next row; a null second control leaves
  // its cell empty. The wide rows in between advance the same counter through row++, so rows
  // appear in the order of the statements and one can be inserted without renumbering.
  const auto pair = [&](QWidget* a, QWidget* b) {
    grid->addWidget(a, row, 0);
    if (b != nullptr) grid->addWidget(b, row, 1);
    ++row;
  };
  pair(ReportThickness, ReportVelocity);
  pair(ReportAmplitudes, ReportTravelTimes);
  grid->addWidget(AmplitudeOutput, row++, 0, 1, 2);
  pair(CheckForAmplitudes, ReportCoreData);
  pair(ReverseChainage, ReportMarkerComments);
  pair(SummaryConstructionData, ReportConstructionData);
  pair(ReportComments, QualityControl);
  pair(ReportStatisticSummary, SummaryConstructionRezero);
  pair(DepthThicknessInMM, XYZCoordinates);
  pair(ReportLayerCodes, SummaryConstructionCheckForSingleValues);
  grid->addWidget(SummaryConstructionCalculateThicknesses, row++, 0, 1, 2);
  grid->addWidget(SummaryAverageBox, row++, 0, 1, 2);
  auto* digits = new QHBoxLayout;
  digits->addWidget(new QLabel(QStringLiteral("number of digits: "), ReportOutput));
  digits->addWidget(TotalDigitNumberEdit);
  digits->addWidget(new QLabel(QStringLiteral("decimal places: "), ReportOutput));
  digits->addWidget(DecimalPointNumberEdit);
  digits->addStretch();
  grid->addLayout(digits, row++, 0, 1, 2);
  pair(SaveLayerShowReportSettings, GetLayerShowReportSettings);
}

void TLayerShowForm::ConnectHandlers() {
  // Buttons and check boxes are connected through clicked, which Qt emits for user actions but not
  // for setChecked. Code that changes a box itself, such as FormActivate unticking ReportComments,
  // must therefore also bring the dependent controls up to date.
  connect(StartButton, &QPushButton::clicked, this, [this] { StartButtonClick(); });
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
  connect(BatchStart, &QPushButton::clicked, this, [this] { BatchStartClick(); });
  connect(ExitListBox1, &QPushButton::clicked, this, [this] { ExitListBox1Click(); });
  connect(FileNameEdit, &QLineEdit::textChanged, this, [this] { FileNameEditChange(); });
  connect(AutomaticName, &QCheckBox::clicked, this, [this] { AutomaticNameClick(); });
  connect(PickFileChoice, &QPushButton::clicked, this, [this] { PickFileChoiceClick(PickFileChoice); });
  connect(PickfileChoice1, &QPushButton::clicked, this, [this] { PickFileChoiceClick(PickfileChoice1); });
  connect(VelocityFileChoice, &QPushButton::clicked, this, [this] { VelocityFileChoiceClick(); });
  connect(ReferenceFileChoice, &QPushButton::clicked, this, [this] { ReferenceFileChoiceClick(); });
  connect(VelocityChoice, &platform::RadioGroup::Clicked, this, [this] { VelocityChoiceClick(); });
  // Both choices share one handler because ShowDistanceParameters refreshes the controls that
  // depend on either of them.
  connect(ReferenceChoice, &platform::RadioGroup::Clicked, this, [this] { VelocityChoiceClick(); });
  connect(InterpolateLayer, &QCheckBox::clicked, this, [this] { InterpolateLayerClick(); });
  connect(IncrementEdit, &QLineEdit::textChanged, this, [this] { IncrementEditChange(); });
  connect(AverageEdit, &QLineEdit::textChanged, this, [this] { AverageEditChange(); });
  // Start, end, increment and average all lead to the same read, which takes over the four fields
  // together.
  connect(StartPosEdit, &QLineEdit::textChanged, this, [this] { IncrementEditChange(); });
  connect(EndPosEdit, &QLineEdit::textChanged, this, [this] { IncrementEditChange(); });
  connect(ReportComments, &QCheckBox::clicked, this, [this] { ReportCommentsClick(); });
  connect(SummaryConstructionData, &QCheckBox::clicked, this, [this] { SummaryConstructionDataClick(); });
  connect(ReportConstructionData, &QCheckBox::clicked, this, [this] { ReportConstructionDataClick(); });
  connect(LayerShowColorEdit, &QSpinBox::valueChanged, this, [this] { LayerShowColorEditChange(); });
  connect(LayerVelocity, &platform::RadioGroup::Clicked, this, [this] { LayerVelocityClick(); });
  // textEdited reports typing only, unlike textChanged. When LayerShowColorEditChange shows
  // another layer's velocity, the rounded text is thus not written back over the stored number.
  connect(LayerVelocityEdit, &QLineEdit::textEdited, this, [this] { LayerVelocityEditChange(); });
  connect(LayerVelocitySetAll, &QPushButton::clicked, this, [this] { LayerVelocitySetAllClick(); });
  connect(LayerVelocityTakeOverAll, &QPushButton::clicked, this, [this] { LayerVelocityTakeOverAllClick(); });
  connect(SaveLayerShowReportSettings, &QToolButton::clicked, this, [this] { SaveLayerShowReportSettingsClick(); });
  connect(GetLayerShowReportSettings, &QToolButton::clicked, this, [this] { GetLayerShowReportSettingsClick(); });
  // A line edit has no click signal, so a change of selection stands in for it. The focus test
  // suppresses the hint when the program changes the text, for instance when FormActivate fills in
  // the layer list while another control has the focus.
  connect(ReportLayerEdit, &QLineEdit::selectionChanged, this, [this] {
    if (ReportLayerEdit->hasFocus()) ReportLayerEditClick();
  });
}

LayerShowMode TLayerShowForm::Mode() const {
  const LayerShowHandOverHooks& hooks = LayerShowHandOver;
  // The caller decides through the hook what the dialog is opened for. Without a hook the mode is
  // None: FormActivate then does no mode-specific setup, and FileNameEditChange has no target file
  // to look for.
  return hooks.Mode ? hooks.Mode() : LayerShowMode::None;
}

void TLayerShowForm::showEvent(QShowEvent* event) {
  // FormShow may put the automatic name into the edit, and FormActivate reads that edit for the
  // base name and the check for an existing file, so this order matters. Both run before the base
  // class handles the event, so the dialog appears already arranged for its mode.
  FormShow();
  FormActivate();
  QDialog::showEvent(event);
}

void TLayerShowForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QDialog::closeEvent(event);
}

void TLayerShowForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The overlay list is outside the layouts and has to be fitted by hand after each change of
  // size.
  PlaceListBox();
}

void TLayerShowForm::PlaceListBox() {
  // Covers the whole client area with the list and centres the button on it: with a dialog 600
  // wide and a button 80 wide, the button starts at x = 260. adjustSize comes first because the
  // centring uses the button's final size.
  ListBox1->setGeometry(rect());
  ExitListBox1->adjustSize();
  ExitListBox1->move((width() - ExitListBox1->width()) / 2, (height() - ExitListBox1->height()) / 2);
  // The button is raised after the list; in the other order the list would cover it and could not
  // be closed with it.
  ListBox1->raise();
  ExitListBox1->raise();
}

void TLayerShowForm::FormShow() {
  // With "automatic name" unticked, the name from the last use stays in the edit. Otherwise it is
  // taken from the import name in quick 2D mode, if that hook is set, and from the first data file
  // in the other cases.
  if (AutomaticName->isChecked()) {
    if (shell::Globals.Quick2DMode && LayerShowHandOver.ImportBaseName) {
      std::string name = LayerShowHandOver.ImportBaseName();
      shell::RemoveFileExtension(name);
      FileNameEdit->setText(Text(name));
    } else {
      FileNameEdit->setText(Text(UpperBaseName(shell::FileHeader.DataFileNames[1])));
    }
  }
  const QColor inactiveCaption(215, 228, 242);
  const QColor moneyGreen(192, 220, 192);
  for (QWidget* group : std::initializer_list<QWidget*>{DistanceGroupBox, VelGroupBox1, VelGroupBox2})
    Colour(group, inactiveCaption);
  Colour(ControlPanel, QColor(0, 255, 255));
  Colour(ReportOutput, moneyGreen);
  Colour(LayerVelocityGroupBox, moneyGreen);
}

void TLayerShowForm::FormActivate() {
  LayerShowGlobals& shows = LayerShows;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  shows.LayerShowSRDistance = 0;
  // Both lists are emptied here, and the mode below refills the one it shows from
  // LayerShowPickFiles. A choice of pick files therefore survives closing and reopening the
  // dialog.
  PickFilesListBox->clear();
  PickFilesListBox1->clear();
  // Called explicitly because textChanged stays silent when the name is the same as before, while
  // the mode, and with it the folder and extension to check, may have changed.
  FileNameEditChange();
  SetShown({AverageLabel, AverageEdit}, false);
  // Undoes what an earlier opening may have left behind: a summary report hides the increment
  // panel, and the other modes need it again.
  SetShown({DistanceGroupBox, DistanceGroupPanel}, true);
  shows.LayerShowStart = static_cast<float>(header.ProfileStart);
  // The position of the last trace, hence one increment less than the number of traces: a start of
  // 10, an increment of 0.5 and 201 traces give 10 + 0.5 * 200 = 110. Start and end are set again
  // at every opening, so a range typed earlier is not kept.
  shows.LayerShowEnd = static_cast<float>(header.ProfileStart + header.TraceIncrement * (header.NumberOfTraces - 1));
  shows.LayerShowSRDistance = header.SRDistance;
  const std::vector<std::string>& pickFiles = shows.LayerShowPickFiles;
  // One dialog object can serve different modes one after the other, so each mode states both what
  // it shows and what it hides and does not rely on the previous arrangement.
  switch (Mode()) {
    case LayerShowMode::Create: {
      if (shell::Globals.Quick2DMode) {
        // Quick 2D mode offers two choices based on picks in place of the four normal ones, so
        // index 0 and 1 have their own meaning here. The button for the velocity file is hidden
        // because neither of them uses such a file.
        VelocityChoice->SetItems({QStringLiteral("mean pick vel."), QStringLiteral("layer pick vel.")});
        VelocityChoice->SetItemIndex(0);
        VelocityFileChoice->hide();
      }
      SetShown({DistanceGroupBox, CreateGroupBox1}, true);
      SetShown({VelGroupBox1, VelGroupBox2, LayerVelocityGroupBox, CorrectGroupBox, ReportOutput, SeparatorGroupBox,
                ReportGroupBox1, BatchStart, BatchStartSeveralLines},
               false);
      shows.ReferenceAmplitude = 0;
      shows.LayerShowIncrement = header.TraceIncrement;
      for (const std::string& file : pickFiles) PickFilesListBox->addItem(Text(shell::ExtractFileNameUpper(file)));
      // FileNameEditChange has stored the name as typed; creating a layer show starts from the
      // same name without its extension.
      std::string base = Text(FileNameEdit->text());
      shell::RemoveFileExtension(base);
      shows.LayerShowBaseName = base;
      ShowDistanceParameters();
      break;
    }
    case LayerShowMode::Report: {
      ReportCoreData->setEnabled(false);  // no core data are shown in the 2D window
      // Repeats what SummaryConstructionDataClick does, because the tick may still be set from an
      // earlier opening and no click occurs now.
      DistanceGroupPanel->setVisible(!SummaryConstructionData->isChecked());
      SetShown({CreateGroupBox1, VelGroupBox1, VelGroupBox2, LayerVelocityGroupBox}, false);
      SetShown({CorrectGroupBox, ReportOutput, SeparatorGroupBox, ReportGroupBox1, BatchStart, BatchStartSeveralLines,
                AverageLabel, AverageEdit},
               true);
      // Indexed by layer number, so element 0 is unused. All entries start as false: without a
      // file-name hook no layer counts as present, and the layer field below ends up empty.
      std::array<bool, LayerShowLayers + 1> present{};
      if (LayerShowHandOver.LayerShowFileName) ReadLayerShowOverview(LayerShowHandOver.LayerShowFileName(), present);
      shows.LayerShowIncrement = shows.Header.Increment;
      // Proposes an average over exactly one increment, which is also the largest value that
      // ShowDistanceParameters lets through.
      shows.LayerShowAverage = shows.Header.Increment;
      if (shell::Globals.Quick2DMode) {
        SetShown({CorrectGroupBox, SummaryConstructionData, ReportConstructionData, ReverseChainage, QualityControl,
                  DepthThicknessInMM, SummaryConstructionRezero, SummaryConstructionCheckForSingleValues,
                  SummaryAverageBox, ReportMarkerComments, BatchStart, BatchStartSeveralLines, AmplitudeOutput,
                  ReportComments},
                 false);
        // The hidden controls are put into a neutral state as well, since hiding alone keeps their
        // values. ReportComments has to be unticked before the lines below, which use it to decide
        // whether the comment field is shown and loaded.
        AmplitudeOutput->SetItemIndex(3);
        ReportComments->setChecked(false);
      }
      ReportComment->setVisible(ReportComments->isChecked());
      if (ReportComments->isChecked()) {
        std::vector<std::string> lines;
        LoadReportComment(lines);
        QStringList text;
        for (const std::string& line : lines) text << Text(line);
        ReportComment->setPlainText(text.join(QLatin1Char('\n')));
      }
      ShowDistanceParameters();
      std::string layers;
      // Builds the proposed layer list from the layers that are present: with layers 1, 3 and 4
      // the text is "1,3,4". The comma is added before an entry and only when something precedes
      // it, so none is left at either end.
      for (int32_t k = 1; k <= LayerShowLayers; ++k) {
        if (!present[static_cast<std::size_t>(k)]) continue;
        if (!layers.empty()) layers += ",";
        layers += std::to_string(k);
      }
      ReportLayerEdit->setText(Text(layers));
      break;
    }
    case LayerShowMode::Velocity:
      CreateGroupBox1->hide();
      SetShown({DistanceGroupBox, VelGroupBox1, VelGroupBox2, LayerVelocityGroupBox, CorrectGroupBox}, true);
      SetShown({ReportOutput, SeparatorGroupBox, ReportGroupBox1, BatchStart, BatchStartSeveralLines}, false);
      shows.LayerShowIncrement = header.TraceIncrement;
      for (const std::string& file : pickFiles) PickFilesListBox1->addItem(Text(shell::ExtractFileNameUpper(file)));
      ShowDistanceParameters();
      // The order is essential. The first call sets the radio group to the type stored for the
      // current layer; the second writes the group's item back as that layer's type and shows the
      // matching input groups. Reversed, the item left over from before would overwrite the stored
      // type.
      LayerShowColorEditChange();
      LayerVelocityClick();
      break;
    case LayerShowMode::None:
      break;
  }
  // The groups just shown or hidden change the space needed. The list is placed explicitly because
  // no resize event follows when the size happens to stay the same.
  adjustSize();
  PlaceListBox();
}

// Puts the overlay list away, so that the next opening starts with the normal controls and not
// with an old list on top.
void TLayerShowForm::FormClose() { ExitListBox1Click(); }

void TLayerShowForm::CloseButtonClick() { close(); }

void TLayerShowForm::ExitListBox1Click() {
  ListBox1->clear();
  SetShown({ListBox1, ExitListBox1}, false);
}

void TLayerShowForm::ShowDistanceParameters() {
  LayerShowGlobals& shows = LayerShows;
  // Each setText below emits textChanged. With liveEdit_ still set, writing the start would make
  // ReadDistanceParameters read the old texts of end, increment and average back into the shared
  // state before their new values were shown.
  liveEdit_ = false;
  ShowNumber(StartPosEdit, shows.LayerShowStart);
  ShowNumber(EndPosEdit, shows.LayerShowEnd);
  ShowNumber(IncrementEdit, shows.LayerShowIncrement);
  // Keeps the average between 0 and the increment: an increment of 2 turns an average of 5 into 2.
  // The inner max is needed because std::clamp requires its upper bound not to be below the lower
  // one; a negative increment gives the range 0 to 0.
  shows.LayerShowAverage = std::clamp(shows.LayerShowAverage, 0.0F, std::max(shows.LayerShowIncrement, 0.0F));
  ShowNumber(AverageEdit, shows.LayerShowAverage);
  liveEdit_ = true;
  // Index 3, "mean pick velocities", matches neither test and leaves the button as it is.
  const int velocity = VelocityChoice->ItemIndex();
  if (velocity == 2) VelocityFileChoice->setEnabled(true);
  if (velocity == 0 || velocity == 1) VelocityFileChoice->setEnabled(false);
  // The reference amplitude comes either from the edit or from a pick file, so exactly one of the
  // two inputs is enabled at a time.
  const bool manual = ReferenceChoice->ItemIndex() == 0;
  ReferenceFileChoice->setEnabled(!manual);
  ReferenceAmplitudeEdit->setEnabled(manual);
  ReferenceAmplitudeLabel->setEnabled(manual);
  VelocityFileLabel->setText(Text(shows.VelocityFileName));
  ReferenceFileLabel->setText(Text(shows.ReferencePickFileName));
}

void TLayerShowForm::ReadDistanceParameters() {
  LayerShowGlobals& shows = LayerShows;
  // Reads all four fields, whichever one changed. A text that is not a number is reported and the
  // stored value stays; the faulty text also stays in its edit until ShowDistanceParameters next
  // writes the stored numbers.
  ReadNumber(StartPosEdit, shows.LayerShowStart);
  ReadNumber(EndPosEdit, shows.LayerShowEnd);
  ReadNumber(IncrementEdit, shows.LayerShowIncrement);
  ReadNumber(AverageEdit, shows.LayerShowAverage);
  const float clamped = std::clamp(shows.LayerShowAverage, 0.0F, std::max(shows.LayerShowIncrement, 0.0F));
  // The edit is rewritten only when the limit took effect, so that ordinary typing does not
  // reformat the text or move the cursor. liveEdit_ is off meanwhile because the new text would
  // otherwise call this method again from within itself.
  if (clamped != shows.LayerShowAverage) {
    shows.LayerShowAverage = clamped;
    liveEdit_ = false;
    ShowNumber(AverageEdit, clamped);
    liveEdit_ = true;
  }
}

void TLayerShowForm::IncrementEditChange() {
  // Changes made by the program itself are ignored here; see the places that clear liveEdit_.
  if (liveEdit_) ReadDistanceParameters();
}

void TLayerShowForm::AverageEditChange() { IncrementEditChange(); }

void TLayerShowForm::FileNameEditChange() {
  LayerShowGlobals& shows = LayerShows;
  shows.LayerShowBaseName = Text(FileNameEdit->text());
  std::string target;
  // An empty name leaves the target empty, and the label is then cleared without looking for a
  // file.
  if (!shows.LayerShowBaseName.empty()) {
    std::string name = shows.LayerShowBaseName;
    // A typed extension is replaced by the one of the mode: "line7.txt" is checked as
    // LINEDATA/line7.LAY when creating, as ASCII/LINE7.REP for a report and as ASCII/line7.VLA for
    // velocities.
    shell::RemoveFileExtension(name);
    const std::string project = shell::Globals.ProjectDir;
    switch (Mode()) {
      case LayerShowMode::Create: target = platform::JoinPath(project, "LINEDATA/" + name + ".LAY"); break;
      case LayerShowMode::Report:
        // A name that stands for an output device is not a file in the project, so the target
        // stays empty and no "file already exists" appears.
        if (!IsLayerReportDeviceName(name))
          target = platform::JoinPath(project, "ASCII/" + shell::UpperCaseText(name) + ".REP");
        break;
      case LayerShowMode::Velocity: target = platform::JoinPath(project, "ASCII/" + name + ".VLA"); break;
      case LayerShowMode::None: break;
    }
  }
  FileNameExistLabel->setText(!target.empty() && shell::FileCanBeOpened(target) ? QStringLiteral("file already exists")
                                                                                : QString());
}

void TLayerShowForm::AutomaticNameClick() {
  // Unticking leaves the current name in place as a starting point for editing.
  if (!AutomaticName->isChecked()) return;
  if (shell::Globals.Quick2DMode && LayerShowHandOver.ImportBaseName)
    FileNameEdit->setText(Text(UpperBaseName(LayerShowHandOver.ImportBaseName())));
  else
    FileNameEdit->setText(Text(UpperBaseName(shell::FileHeader.DataFileNames[1])));
}

void TLayerShowForm::PickFileChoiceClick(QPushButton* button) {
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "LINEDATA");
  request.filter = kPickFilter;
  request.multiSelect = true;
  std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  // An empty result means nothing was chosen; the earlier selection and its list remain unchanged.
  if (files.empty()) return;
  if (files.size() > static_cast<std::size_t>(kMaxPickFiles)) files.resize(kMaxPickFiles);
  // Both pick-file buttons fill this one shared selection. They differ only in the list box that
  // displays it, and that list shows names without their folders.
  LayerShows.LayerShowPickFiles = files;
  QListWidget* list = button == PickfileChoice1 ? PickFilesListBox1 : PickFilesListBox;
  list->clear();
  for (const std::string& file : files) list->addItem(Text(shell::ExtractFileNameUpper(file)));
}

void TLayerShowForm::VelocityFileChoiceClick() {
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "ASCII");
  request.filter = "velocity files(*.vla)|*.vla";
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (files.empty()) return;
  // The name is kept in upper case and without its folder, so whoever opens the file has to supply
  // the folder. The same holds for the reference pick file. The refresh that follows updates the
  // label from the stored name.
  LayerShows.VelocityFileName = shell::ExtractFileNameUpper(files.front());
  ShowDistanceParameters();
}

void TLayerShowForm::ReferenceFileChoiceClick() {
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "LINEDATA");
  request.filter = kPickFilter;
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (files.empty()) return;
  LayerShows.ReferencePickFileName = shell::ExtractFileNameUpper(files.front());
  ShowDistanceParameters();
}

void TLayerShowForm::VelocityChoiceClick() { ShowDistanceParameters(); }

void TLayerShowForm::InterpolateLayerClick() {
  InterpolateLayerBetweenComments->setEnabled(InterpolateLayer->isChecked());
}

void TLayerShowForm::ReportLayerEditClick() {
  // The hint concerns only thicknesses: the layers named in this field determine down to which
  // boundary each thickness counts. With thicknesses off there is nothing to explain.
  if (ReportThickness->isChecked())
    platform::ShowInformation(
        "the thicknesses are calculated until the next upper layer boundary specified within this field");
}

void TLayerShowForm::ReportCommentsClick() {
  ReportComment->setVisible(ReportComments->isChecked());
  if (!ReportComments->isChecked()) return;
  std::vector<std::string> lines;
  // The lines are loaded anew each time the box is ticked and replace the text in the field.
  LoadReportComment(lines);
  QStringList text;
  for (const std::string& line : lines) text << Text(line);
  ReportComment->setPlainText(text.join(QLatin1Char('\n')));
}

void TLayerShowForm::SummaryConstructionDataClick() {
  const bool summary = SummaryConstructionData->isChecked();
  DistanceGroupPanel->setVisible(!summary);
  if (!summary) DistanceGroupBox->show();
  // Marker comments and the summary exclude each other. The tick is removed before the box is
  // disabled, because a disabled box keeps its state and would still read as chosen.
  if (summary) ReportMarkerComments->setChecked(false);
  ReportMarkerComments->setEnabled(!summary);
  for (QCheckBox* box : {SummaryConstructionCalculateThicknesses, SummaryConstructionRezero,
                         SummaryConstructionCheckForSingleValues})
    box->setEnabled(summary);
  SummaryAverageBox->setVisible(summary);
}

void TLayerShowForm::ReportConstructionDataClick() {
  if (ReportConstructionData->isChecked()) ReloadMarkerTable(false);
}

void TLayerShowForm::ReloadMarkerTable(bool onlyConstruction) {
  // The table is replaced as a whole and belongs to the current first data file, so it has to be
  // loaded again when that file changes.
  markerTable_ = LoadMarkerCommentTable(shell::FileHeader.DataFileNames[1], onlyConstruction);
}

void TLayerShowForm::LayerShowColorEditChange() {
  const auto n = static_cast<std::size_t>(LayerShowColorEdit->value());
  const int32_t type = LayerShows.LayerVelocityTypes[n];
  // Types 1 to 4 are radio items of the same number; 0 and anything outside that range are
  // displayed as manual. The velocity edit belongs to the manual type, so for the others it is
  // disabled and keeps its previous text.
  const bool manual = type < 1 || type > 4;
  LayerVelocity->SetItemIndex(manual ? 0 : type);
  LayerVelocityEdit->setEnabled(manual);
  if (manual) ShowNumber(LayerVelocityEdit, LayerShows.LayerVelocities[n]);
}

void TLayerShowForm::LayerVelocityClick() {
  const auto n = static_cast<std::size_t>(LayerShowColorEdit->value());
  constexpr int kAmplitudeCalibration = 1;
  // The first layer cannot use amplitude calibration: the choice falls back to manual before the
  // item is read, so the type stored below is 0 and not 1.
  if (n == 1 && LayerVelocity->ItemIndex() == kAmplitudeCalibration) LayerVelocity->SetItemIndex(0);
  const int item = LayerVelocity->ItemIndex();
  // Amplitude calibration works with layer velocities, so choosing it switches the velocity type
  // to that item.
  if (item == kAmplitudeCalibration) VelocityType->SetItemIndex(0);
  LayerShows.LayerVelocityTypes[n] = item;
  LayerVelocityEdit->setEnabled(item == 0);
  VelGroupBox1->setVisible(item == kAmplitudeCalibration);
  // Pick files are an input for types 1, 2 and 4. With manual (0) or core data (3) both input
  // groups are hidden.
  VelGroupBox2->setVisible(item == kAmplitudeCalibration || item == 2 || item == 4);
  // While FormActivate prepares the dialog it is not yet visible and is sized there at the end; a
  // later click has to fit the size itself.
  if (isVisible()) adjustSize();
}

void TLayerShowForm::LayerVelocityEditChange() {
  // Starts from the stored velocity, so an empty or invalid text writes the same number back and
  // the layer keeps its value.
  float value = LayerShows.LayerVelocities[static_cast<std::size_t>(LayerShowColorEdit->value())];
  ReadNumber(LayerVelocityEdit, value);
  LayerShows.LayerVelocities[static_cast<std::size_t>(LayerShowColorEdit->value())] = value;
}

void TLayerShowForm::LayerVelocitySetAllClick() {
  if (!platform::AskYesNo("you want to set all layer velocities to the actual value?")) return;
  float value = LayerShows.LayerVelocities[static_cast<std::size_t>(LayerShowColorEdit->value())];
  // If the edit holds no valid number, the velocity stored for the current layer is the one that
  // goes to all layers. The types are left alone, so a layer with another determination keeps it.
  ReadNumber(LayerVelocityEdit, value);
  LayerShows.LayerVelocities.fill(value);
}

// Copies the way of determination, not the velocity: each layer keeps its own number in
// LayerVelocities. Unlike setting all velocities, this happens without a question.
void TLayerShowForm::LayerVelocityTakeOverAllClick() { LayerShows.LayerVelocityTypes.fill(LayerVelocity->ItemIndex()); }

}  // namespace picks
