// The controls of the quick-2D geometry and processing dialog: the geometry group and the file
// information on the left, the filter panels beside them, the control panel below.
#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "platform/Canvas.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"

namespace analysis {
namespace {

// Gives a group box its own background by changing a copy of its palette and setting that on the
// box.
void ColourGroup(QGroupBox* group, platform::Color color) {
  QPalette palette = group->palette();
  palette.setColor(QPalette::Window, platform::ToQColor(color));
  group->setPalette(palette);
  // A child widget does not paint its Window colour by itself; without this call the new palette
  // entry would not show as a background.
  group->setAutoFillBackground(true);
}

// Makes an edit with a fixed width and a start text. The parent owns it; for the filter edits
// FilterPanel later makes the panel the parent.
QLineEdit* NumberEdit(QWidget* parent, const char* name, const char* text, int width = 64) {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(width);
  return edit;
}

// The caption is read as UTF-8, so it may hold characters beyond ASCII, while the object name is
// taken as Latin-1.
QCheckBox* FilterSwitch(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// One filter panel: its switch, then each parameter edit behind its label.
QFrame* FilterPanel(QWidget* parent, QCheckBox* filterSwitch,
                    std::initializer_list<std::pair<const char*, QLineEdit*>> parameters) {
  auto* panel = new QFrame(parent);
  panel->setFrameShape(QFrame::StyledPanel);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(4, 1, 4, 1);
  // Switch and edits were created on the group. With the panel as parent they move, hide and are
  // destroyed together with it, which SpeedPickClick relies on when it moves a panel as one piece.
  filterSwitch->setParent(panel);
  // Keeps the caption whole when the row gets narrow.
  filterSwitch->setMinimumWidth(filterSwitch->sizeHint().width());
  row->addWidget(filterSwitch);
  // The stretch pushes the parameters to the right end of the row, so the switches line up on the
  // left whatever the number of edits.
  row->addStretch(1);
  for (const auto& [label, edit] : parameters) {
    // An empty label text adds the edit without a label in front.
    if (*label != '\0') row->addWidget(new QLabel(QString::fromUtf8(label), panel));
    edit->setParent(panel);
    row->addWidget(edit);
  }
  return panel;
}

}  // namespace

// Builds the four groups, lays them out, connects the handlers and sizes the window, in that
// order: the layouts and ConnectControls need existing controls, and FitToScreen needs the
// finished layout to know the size.
TSonvexw2DQuickGeometry_Processing::TSonvexw2DQuickGeometry_Processing(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Sonvex2DQuick_Geometry_Processing"));
  setObjectName(QStringLiteral("Sonvexw2DQuickGeometry_Processing"));
  CreateGeometryGroup();
  CreateFilterGroup();
  CreateFileInformationGroup();
  CreateControlPanel();
  auto* left = new QVBoxLayout;
  left->addWidget(GeometryGroup);
  left->addWidget(FileInformationGroup);
  // Takes up the spare height, so the geometry and file groups stay together at the top beside the
  // taller filter column.
  left->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addLayout(left);
  top->addWidget(FilterGroup, 1);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(4, 4, 2, 2);
  // The stretch factor gives extra height to the upper part; the control panel keeps the height it
  // needs.
  whole->addLayout(top, 1);
  whole->addWidget(ControlPanel);
  ConnectControls();
  FitToScreen();
  projectProcessingFile_.clear();
}

// Clears the global pointer so that code testing it for null does not reach a destroyed dialog.
// The comparison leaves the pointer alone when it refers to another instance.
TSonvexw2DQuickGeometry_Processing::~TSonvexw2DQuickGeometry_Processing() {
  if (Sonvexw2DQuickGeometry_Processing == this) Sonvexw2DQuickGeometry_Processing = nullptr;
}

void TSonvexw2DQuickGeometry_Processing::CreateGeometryGroup() {
  GeometryGroup = new QGroupBox(QStringLiteral("Geometry/Plotoptions"), this);
  ColourGroup(GeometryGroup, platform::clGradientInactiveCaption);
  auto* grid = new QGridLayout(GeometryGroup);
  StartEdit = NumberEdit(GeometryGroup, "StartEdit", "", 90);
  EndEdit = NumberEdit(GeometryGroup, "EndEdit", "", 90);
  TraceIncEdit = NumberEdit(GeometryGroup, "TraceIncEdit", "", 90);
  TimeDimBox = new QComboBox(GeometryGroup);
  TimeDimBox->setObjectName(QStringLiteral("TimeDimBox"));
  // The unit text itself is what the apply works with: it is converted to Windows-1252 and
  // compared with "ns", "ms" and the byte B5 followed by "s". A changed spelling here would miss
  // those comparisons. The micro sign is not ASCII, hence fromUtf8.
  TimeDimBox->addItems({QStringLiteral("ns"), QString::fromUtf8("µs"), QStringLiteral("ms")});
  ShotPosEdit = NumberEdit(GeometryGroup, "ShotPosEdit", "", 90);
  StartTimeEdit = NumberEdit(GeometryGroup, "StartTimeEdit", "0", 90);
  LatOffsetEdit = NumberEdit(GeometryGroup, "LatOffsetEdit", "", 90);
  PlotscaleEdit = NumberEdit(GeometryGroup, "PlotscaleEdit", "", 90);
  // A frame with two stacked arrow buttons serves as the spin control of the plot scale.
  SpinButton1 = new QFrame(GeometryGroup);
  SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
  auto* spin = new QVBoxLayout(SpinButton1);
  spin->setContentsMargins(0, 0, 0, 0);
  spin->setSpacing(0);
  SpinButton1Up = new QToolButton(SpinButton1);
  SpinButton1Up->setArrowType(Qt::UpArrow);
  SpinButton1Down = new QToolButton(SpinButton1);
  SpinButton1Down->setArrowType(Qt::DownArrow);
  // Two arrows of 11 pixels without spacing make 22 pixels, so that the pair fits beside a single
  // edit.
  for (QToolButton* arrow : {SpinButton1Up, SpinButton1Down}) {
    arrow->setFixedSize(18, 11);
    spin->addWidget(arrow);
  }
  Options1SpeedButton = new QToolButton(GeometryGroup);
  Options1SpeedButton->setObjectName(QStringLiteral("Options1SpeedButton"));
  Options1SpeedButton->setText(QStringLiteral("options"));
  ResetGeom = new QPushButton(QStringLiteral("reset geometry"), GeometryGroup);
  ShowTraceHeaderTabella = new QPushButton(QStringLiteral("trace coordinates"), GeometryGroup);

  // The order of this table is the order of the rows on screen. The plot scale has to stay last,
  // because the arrows and the options button are placed by counting back from the end.
  const std::pair<const char*, QWidget*> rows[] = {
      {"start:", StartEdit},         {"end:", EndEdit},           {"trace-incr.:", TraceIncEdit},
      {"time unit:", TimeDimBox},    {"shot pos.:", ShotPosEdit}, {"start time:", StartTimeEdit},
      {"lat. offset", LatOffsetEdit}, {"plotscale:", PlotscaleEdit}};
  int row = 0;
  for (const auto& [label, control] : rows) {
    grid->addWidget(new QLabel(QString::fromLatin1(label), GeometryGroup), row, 0);
    grid->addWidget(control, row, 1);
    ++row;
  }
  // After the eight rows `row` is 8, so row - 1 = 7 is the plot scale's row, with the arrows in
  // column 2 and the options button in column 3. The two wide buttons follow in rows 8 and 9
  // across both columns.
  grid->addWidget(SpinButton1, row - 1, 2);
  grid->addWidget(Options1SpeedButton, row - 1, 3);
  grid->addWidget(ResetGeom, row, 0, 1, 2);
  grid->addWidget(ShowTraceHeaderTabella, row + 1, 0, 1, 2);
}

// Makes the switch, the edits and the panel of each filter, then stacks the panels. Switches and
// edits are members because the filter set is read from and written to them; most panels stay
// local, since the group owns them and no later code needs them.
void TSonvexw2DQuickGeometry_Processing::CreateFilterGroup() {
  FilterGroup = new QGroupBox(QStringLiteral("filter settings"), this);
  ColourGroup(FilterGroup, platform::clMoneyGreen);
  // Kept as a member because SpeedPickClick moves a panel within it and DewowBeforeStatic reads
  // positions from it.
  FilterPanels = new QVBoxLayout(FilterGroup);
  FilterPanels->setSpacing(1);
  QWidget* g = FilterGroup;

  SubtractDCShift = FilterSwitch(g, "SubtractDCShift", "subtract-DC-shift");
  SubtractDCShiftEdit1 = NumberEdit(g, "SubtractDCShiftEdit1", "");
  DCShiftPanel = FilterPanel(g, SubtractDCShift, {{"window:", SubtractDCShiftEdit1}});
  StackTraces = FilterSwitch(g, "StackTraces", "stack traces");
  StackTracesEdit1 = NumberEdit(g, "StackTracesEdit1", "1");
  QFrame* stackPanel = FilterPanel(g, StackTraces, {{"traces:", StackTracesEdit1}});

  // The static correction: its mode, "use mean", the max.phase window and polarity, and the
  // arrows that move the panel across the dewow panel.
  StaticCorrection = FilterSwitch(g, "StaticCorrection", "static correction");
  StaticCorrectionPanel = FilterPanel(g, StaticCorrection, {});
  // The cast holds because FilterPanel gives its panels a QHBoxLayout; it has to change if that
  // layout does.
  auto* staticRow = static_cast<QHBoxLayout*>(StaticCorrectionPanel->layout());
  StaticCorrectionGroup = new platform::RadioGroup(QString(), StaticCorrectionPanel);
  StaticCorrectionGroup->setObjectName(QStringLiteral("StaticCorrectionGroup"));
  // The index of these items is cast to QuickStaticMode and back, so a new or moved item needs the
  // same change in the enum.
  StaticCorrectionGroup->SetItems({QStringLiteral("read starttime"), QStringLiteral("first arrival"),
                                   QStringLiteral("max.phase")});
  StaticCorrectionGroup->SetColumns(3);
  StaticCorrectionGroup->SetItemIndex(0);
  StaticCorrectionUseMean = new QCheckBox(QStringLiteral("use mean"), StaticCorrectionPanel);
  // The max.phase settings have a frame of their own, so that one setVisible shows or hides the
  // window and the polarity together.
  MaxPhasePanel = new QFrame(StaticCorrectionPanel);
  MaxPhasePanel->setObjectName(QStringLiteral("MaxPhasePanel"));
  auto* maxPhase = new QHBoxLayout(MaxPhasePanel);
  maxPhase->setContentsMargins(0, 0, 0, 0);
  StaticCorrectionStartTimeEdit = NumberEdit(MaxPhasePanel, "StaticCorrectionStartTimeEdit", "0", 48);
  StaticCorrectionEndTimeEdit = NumberEdit(MaxPhasePanel, "StaticCorrectionEndTimeEdit", "0", 48);
  StaticCorrectionPolarity = new platform::RadioGroup(QString(), MaxPhasePanel);
  StaticCorrectionPolarity->setObjectName(QStringLiteral("StaticCorrectionPolarity"));
  // The order counts: ReadQuickFilterSet takes item 1 as negative polarity.
  StaticCorrectionPolarity->SetItems({QStringLiteral("pos."), QStringLiteral("neg.")});
  StaticCorrectionPolarity->SetColumns(2);
  StaticCorrectionPolarity->SetItemIndex(0);
  maxPhase->addWidget(new QLabel(QStringLiteral("start:"), MaxPhasePanel));
  maxPhase->addWidget(StaticCorrectionStartTimeEdit);
  maxPhase->addWidget(new QLabel(QStringLiteral("end:"), MaxPhasePanel));
  maxPhase->addWidget(StaticCorrectionEndTimeEdit);
  maxPhase->addWidget(StaticCorrectionPolarity);
  // Fits the start index 0, "read starttime"; the handler of the mode group shows the frame when
  // max.phase is picked.
  MaxPhasePanel->setVisible(false);
  // The down arrow starts visible and the up arrow hidden, as the static correction is first
  // placed above the dewow. SpeedPickClick swaps them with each move.
  SpeedPickDown = new QToolButton(StaticCorrectionPanel);
  SpeedPickDown->setObjectName(QStringLiteral("SpeedPickDown"));
  SpeedPickDown->setArrowType(Qt::DownArrow);
  SpeedPickDown->setToolTip(QStringLiteral("dewow before the static correction"));
  SpeedPickUp = new QToolButton(StaticCorrectionPanel);
  SpeedPickUp->setObjectName(QStringLiteral("SpeedPickUp"));
  SpeedPickUp->setArrowType(Qt::UpArrow);
  SpeedPickUp->setToolTip(QStringLiteral("static correction before dewow"));
  SpeedPickUp->setVisible(false);
  // The list's type is spelled out because the controls are of different classes, from which no
  // common pointer type would be deduced.
  for (QWidget* control : std::initializer_list<QWidget*>{StaticCorrectionGroup, StaticCorrectionUseMean,
                                                          MaxPhasePanel, SpeedPickDown, SpeedPickUp}) {
    staticRow->addWidget(control);
  }

  SubtractMean = FilterSwitch(g, "SubtractMean", "subtract-mean(dewow)");
  // Starts empty, as do the two bandpass edits: these are the values ShowQuickFilterSet fills in
  // when its frequencyParameters flag is set.
  SubtractMeanEdit1 = NumberEdit(g, "SubtractMeanEdit1", "");
  DewowPanel = FilterPanel(g, SubtractMean, {{"window:", SubtractMeanEdit1}});
  TimeCut = FilterSwitch(g, "TimeCut", "time cut");
  TimeCutEdit = NumberEdit(g, "TimeCutEdit", "0");
  QFrame* timeCutPanel = FilterPanel(g, TimeCut, {{"max range [ns]:", TimeCutEdit}});
  Compress = FilterSwitch(g, "Compress", "compress");
  CompressEdit1 = NumberEdit(g, "CompressEdit1", "1", 48);
  CompressEdit2 = NumberEdit(g, "CompressEdit2", "1", 48);
  QFrame* compressPanel = FilterPanel(g, Compress, {{"x:", CompressEdit1}, {"y:", CompressEdit2}});
  GainFunction = FilterSwitch(g, "GainFunction", "gain function");
  GainFunctionEdit1 = NumberEdit(g, "GainFunctionEdit1", "0", 48);
  GainFunctionEdit2 = NumberEdit(g, "GainFunctionEdit2", "0", 48);
  GainFunctionEdit3 = NumberEdit(g, "GainFunctionEdit3", "0", 48);
  // A little wider than the other gain edits, to hold the five digits of its start value.
  GainFunctionEdit4 = NumberEdit(g, "GainFunctionEdit4", "10000", 56);
  QFrame* gainPanel = FilterPanel(g, GainFunction,
                                  {{"start:", GainFunctionEdit1},
                                   {"linear gain [1/pulsewidth]", GainFunctionEdit2},
                                   {"exp.damping [db/m]", GainFunctionEdit3},
                                   {"max. gain", GainFunctionEdit4}});
  Bandpassbutterworth = FilterSwitch(g, "Bandpassbutterworth", "bandpassbutterworth");
  BandpassbutterworthEdit1 = NumberEdit(g, "BandpassbutterworthEdit1", "");
  BandpassbutterworthEdit2 = NumberEdit(g, "BandpassbutterworthEdit2", "");
  QFrame* bandpassPanel = FilterPanel(
      g, Bandpassbutterworth, {{"low:", BandpassbutterworthEdit1}, {"high:", BandpassbutterworthEdit2}});
  BackgroundRemoval = FilterSwitch(g, "BackgroundRemoval", "background removal");
  QFrame* backgroundPanel = FilterPanel(g, BackgroundRemoval, {});
  RunAverage = FilterSwitch(g, "RunAverage", "running average");
  RunAverageEdit1 = NumberEdit(g, "RunAverageEdit1", "1");
  QFrame* runAveragePanel = FilterPanel(g, RunAverage, {{"traces:", RunAverageEdit1}});
  SubAverage = FilterSwitch(g, "SubAverage", "subtracting average");
  SubAverageEdit1 = NumberEdit(g, "SubAverageEdit1", "1");
  QFrame* subAveragePanel = FilterPanel(g, SubAverage, {{"traces:", SubAverageEdit1}});
  FKMigration = FilterSwitch(g, "FKMigration", "fk migration (Stolt)");
  FKMigrationEdit1 = NumberEdit(g, "FKMigrationEdit1", "");
  QFrame* fkPanel = FilterPanel(g, FKMigration, {{"velocity [m/ns]:", FKMigrationEdit1}});
  CorrectTopography = FilterSwitch(g, "CorrectTopography", "correct topography");
  CorrectTopographyEdit1 = NumberEdit(g, "CorrectTopographyEdit1", "");
  QFrame* topographyPanel = FilterPanel(g, CorrectTopography, {{"velocity [m/ns]:", CorrectTopographyEdit1}});
  XFlipProfile = FilterSwitch(g, "XFlipProfile", "XFlipProfile");
  QFrame* flipPanel = FilterPanel(g, XFlipProfile, {});
  ExtractDataPart = FilterSwitch(g, "ExtractDataPart", "extract datapart");
  ExtractDataPartEdit1 = NumberEdit(g, "ExtractDataPartEdit1", "1", 56);
  ExtractDataPartEdit2 = NumberEdit(g, "ExtractDataPartEdit2", "", 56);
  QFrame* extractPanel =
      FilterPanel(g, ExtractDataPart, {{"1.tracenr.", ExtractDataPartEdit1}, {"2.tracenr.", ExtractDataPartEdit2}});
  // A switch and not a number, so it cannot go through FilterPanel's parameter list and is
  // appended to the finished row, behind the two trace numbers.
  ExtractDataUpdateCoordinates = new QCheckBox(QStringLiteral("update start coordinate"), extractPanel);
  extractPanel->layout()->addWidget(ExtractDataUpdateCoordinates);

  // The order from top to bottom. The static correction and the dewow stand next to each other,
  // which lets a single step by the arrows swap them; a panel put between them would end up on the
  // other side of that step.
  for (QFrame* panel : {DCShiftPanel, stackPanel, StaticCorrectionPanel, DewowPanel, timeCutPanel, compressPanel,
                        gainPanel, bandpassPanel, backgroundPanel, runAveragePanel, subAveragePanel, fkPanel,
                        topographyPanel, flipPanel, extractPanel}) {
    FilterPanels->addWidget(panel);
  }
  // Comes after the panels, so it fills the space below them without shifting their indexes.
  FilterPanels->addStretch(1);
}

// Builds the labels with their captions alone; the details of a line are not known yet while the
// dialog is being constructed.
void TSonvexw2DQuickGeometry_Processing::CreateFileInformationGroup() {
  FileInformationGroup = new QGroupBox(QStringLiteral("file information"), this);
  auto* column = new QVBoxLayout(FileInformationGroup);
  FileName = new QLabel(QStringLiteral("file name: "), FileInformationGroup);
  TraceNumber = new QLabel(QStringLiteral("trace number: "), FileInformationGroup);
  SampleNumber = new QLabel(QStringLiteral("sample number: "), FileInformationGroup);
  NominalFrequencyEdit = NumberEdit(FileInformationGroup, "NominalFrequencyEdit", "", 90);
  auto* frequency = new QHBoxLayout;
  frequency->addWidget(new QLabel(QStringLiteral("nominal frequency: "), FileInformationGroup));
  frequency->addWidget(NominalFrequencyEdit);
  frequency->addStretch(1);
  // Starts ticked, so the query is on unless the user turns it off. The warnings box below starts
  // unticked.
  GeometryFileCheck = new QCheckBox(QStringLiteral("show query if geometry file exists"), FileInformationGroup);
  GeometryFileCheck->setChecked(true);
  ShowWarningMessage = new QCheckBox(QStringLiteral("show warning messages"), FileInformationGroup);
  for (QLabel* label : {FileName, TraceNumber, SampleNumber}) column->addWidget(label);
  column->addLayout(frequency);
  column->addWidget(GeometryFileCheck);
  column->addWidget(ShowWarningMessage);
}

void TSonvexw2DQuickGeometry_Processing::CreateControlPanel() {
  ControlPanel = new QGroupBox(QStringLiteral("ControlPanel"), this);
  ColourGroup(ControlPanel, platform::clAqua);
  auto* row = new QHBoxLayout(ControlPanel);
  CloseButton = new QPushButton(QStringLiteral("apply/close"), ControlPanel);
  ApplyButton = new QPushButton(QStringLiteral("apply"), ControlPanel);
  ResetProc = new QPushButton(QStringLiteral("reset processing"), ControlPanel);
  SaveProc = new QPushButton(QStringLiteral("save act.processing"), ControlPanel);
  ProjectProcessing = new QCheckBox(QStringLiteral("project processing"), ControlPanel);
  ProjectProcessingLabel = new QLabel(ControlPanel);
  // Hidden until project processing is ticked, as there is no file to name before that;
  // ProjectProcessingClick shows and hides it.
  ProjectProcessingLabel->setVisible(false);
  WorkingDirectory = new platform::RadioGroup(QStringLiteral("working directory:"), ControlPanel);
  WorkingDirectory->setObjectName(QStringLiteral("WorkingDirectory"));
  // WorkingDirectoryClick goes by the index: 0 takes the program's folder, 1 the import folder.
  WorkingDirectory->SetItems({QStringLiteral("program directory"), QStringLiteral("data directory")});
  WorkingDirectory->SetColumns(2);
  // Set before ConnectControls runs, so choosing the first item here cannot reach the handler and
  // change the project folder.
  WorkingDirectory->SetItemIndex(0);
  for (QWidget* control : std::initializer_list<QWidget*>{CloseButton, ApplyButton, ResetProc, SaveProc,
                                                          ProjectProcessing, ProjectProcessingLabel}) {
    row->addWidget(control);
  }
  row->addWidget(WorkingDirectory, 1);
}

// Sizes the window from its layout, so it has to run after the constructor has filled it.
void TSonvexw2DQuickGeometry_Processing::FitToScreen() {
  // As small as the controls allow, in the middle of the screen.
  adjustSize();
  // screen() may give null; the window then keeps its adjusted size and the place the system gives
  // it.
  if (const QScreen* shown = screen()) {
    const QRect area = shown->availableGeometry();
    // Cuts the size to the free area of the screen: a dialog 1200 high on an area 1040 high
    // becomes 1040 high.
    resize(std::min(width(), area.width()), std::min(height(), area.height()));
    // Needs the final size, hence after the resize. For an area of 1920 x 1040 at the origin and a
    // dialog of 1000 x 800 the centres are (959, 519) and (499, 399), which puts the corner at
    // (460, 120).
    move(area.center() - rect().center());
  }
}

}  // namespace analysis
