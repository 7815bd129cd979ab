// The 3D scan window's controls, their layout and colours, and the connection of its handlers.
#include "threed/forms/Snv3DScanForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "headers/IoState.h"
#include "platform/qt/RadioGroup.h"

namespace threed {

namespace {

// The largest count of scans or traces the spin edits take.
constexpr int kMostScansOrTraces = 2048;

template <typename T>
T* ScanNamed(T* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

QCheckBox* ScanCheck(QWidget* parent, const char* name, const char* caption, bool checked = false) {
  auto* box = ScanNamed(new QCheckBox(QString::fromLatin1(caption), parent), name);
  // setChecked does not emit clicked, the signal ConnectHandlers uses, so presetting a box or
  // setting it later from code does not run its handler.
  box->setChecked(checked);
  return box;
}

QLineEdit* ScanEdit(QWidget* parent, const char* name, const char* text = "") {
  auto* edit = ScanNamed(new QLineEdit(QString::fromLatin1(text), parent), name);
  // The width is measured in the edit's own font: room for 7 to 10 zeros plus 12 pixels. It bounds
  // what is seen, not the length of the text, and nothing here checks that a number is typed.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
  return edit;
}

QSpinBox* ScanSpin(QWidget* parent, const char* name, int maximum, int value) {
  auto* spin = ScanNamed(new QSpinBox(parent), name);
  // The range comes before the value because a spin box forces its value into the range in force,
  // which is 0 to 99 until it is set.
  spin->setRange(0, maximum);
  spin->setValue(value);
  return spin;
}

platform::RadioGroup* ScanRadio(QWidget* parent, const char* name, const char* caption, const QStringList& items,
                                int columns, int index) {
  auto* group = ScanNamed(new platform::RadioGroup(QString::fromLatin1(caption), parent), name);
  // The items have to stand before the index is set, since the index picks one of them, counted
  // from 0.
  group->SetItems(items);
  group->SetColumns(columns);
  group->SetItemIndex(index);
  return group;
}

QToolButton* ScanArrow(QWidget* parent, const char* name, Qt::ArrowType arrow) {
  auto* button = ScanNamed(new QToolButton(parent), name);
  button->setArrowType(arrow);
  button->setAutoRaise(true);
  return button;
}

// A panel of the processing box: a frame whose controls stand in one grid.
QWidget* ScanPanel(QWidget* parent, const char* name, QGridLayout*& grid) {
  auto* panel = ScanNamed(new QWidget(parent), name);
  // The grid is handed back through the reference, so a caller that reuses one variable for
  // several panels has to add a panel's controls before it creates the next panel.
  grid = new QGridLayout(panel);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setVerticalSpacing(2);
  return panel;
}

QLabel* ScanLabel(QWidget* parent, const char* caption) { return new QLabel(QString::fromLatin1(caption), parent); }

}  // namespace

// The order of the calls matters: ConnectHandlers needs the controls that CreateControls makes,
// and FormCreate runs when both are done. Qt::Window makes this a window of its own even with a
// parent.
TSnv3DScanForm::TSnv3DScanForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("Snv3DScanForm"));
  setWindowTitle(QStringLiteral("Sonvex 3D-GPR_Scan"));
  CreateControls();
  ConnectHandlers();
  FormCreate();
  // The rd6 import reaches this window through a global hook that holds the bare this pointer.
  // There is one hook, so a window created later takes it over.
  io::ImportHandOver.ShowRd6ScanGrid = [this](bool alongY, int32_t tracesPerLine, int32_t lines, float increment) {
    TakeRd6ScanGrid(alongY, tracesPerLine, lines, increment);
  };
}

// Without this the hook would keep a pointer to a destroyed window, and the next call through it
// would run on freed memory.
TSnv3DScanForm::~TSnv3DScanForm() { io::ImportHandOver.ShowRd6ScanGrid = nullptr; }

// Arranges three columns: data format, acquisition type and counts on the left, the processing
// panels in the middle, import settings and the control box on the right. The controls end up as
// children of the central widget, so Qt deletes them with the window and the destructor need not.
void TSnv3DScanForm::CreateControls() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(6, 6, 6, 6);

  auto* left = new QVBoxLayout;
  // A format is known by its position: rd3 is 0, rd6 is 7 and segy-prism is 11. One inserted in
  // between would shift those behind it, so code that compares the index has to change with the
  // list.
  DataFormatRadioGroup = ScanRadio(central, "DataFormatRadioGroup", "data format",
                                   {"rd3 (Mala)", "hdr (Utsi)", "dt1 (PulseEkko)", "dzt (GSSI)", "dt (IDS)", "seg2 (SG2)",
                                    "segy (SGY, SEG)", "rd6 (Mala)", "dt (IDS fixed array)", "GEOSCAN32",
                                    "iprb (Impulse Radar)", "segy-prism"},
                                   2, 0);
  DataAcquisitionType = ScanRadio(central, "DataAcquisitionType", "DataAcquisitionType",
                                  {"only parallel x-scans", "only parallel y-scans", "parallel x-and parallel y-scans",
                                   "parallel x-scans with 2 diff. polarizations",
                                   "parallel y-scans with 2 diff. polarizations"},
                                  1, 0);
  left->addWidget(DataFormatRadioGroup);
  left->addWidget(DataAcquisitionType);
  // The Create methods return boxes without a parent; they become children of central when their
  // column is added to columns. The stretch at the end keeps the boxes at the top when the window
  // is taller than they need.
  left->addWidget(CreateScansAndTraces());
  left->addStretch(1);
  columns->addLayout(left);

  auto* middle = new QVBoxLayout;
  middle->addWidget(CreateProcessingPanels());
  middle->addStretch(1);
  columns->addLayout(middle);

  auto* right = new QVBoxLayout;
  right->addWidget(CreateImportPanel());
  right->addWidget(CreateControlBox());
  right->addStretch(1);
  columns->addLayout(right);
}

// The panels are created as children of the box but get their place on screen in the loop at the
// end; reordering that loop reorders the panels without touching their creation.
QWidget* TSnv3DScanForm::CreateProcessingPanels() {
  ProcessingBox = ScanNamed(new QGroupBox(QStringLiteral("processing box")), "ProcessingBox");
  processingLayout_ = new QVBoxLayout(ProcessingBox);
  processingLayout_->setContentsMargins(4, 4, 4, 4);
  processingLayout_->setSpacing(2);
  QGridLayout* grid = nullptr;

  Panel1 = ScanPanel(ProcessingBox, "Panel1", grid);
  // This box starts checked, as does AddXYScansByEnvelope, while AddXYScansByXOR starts clear.
  // They are plain check boxes, so Qt does not make them exclude one another.
  ProcessXYScansIndependently =
      ScanCheck(Panel1, "ProcessXYScansIndependently", "process x- and y-scans independently", true);
  AddXYScansByXOR = ScanCheck(Panel1, "AddXYScansByXOR", "add x-y-scans by choosing the max. abs. value");
  AddXYScansByEnvelope =
      ScanCheck(Panel1, "AddXYScansByEnvelope", "build c-scans from the x-y-scans choosing the envelope", true);
  FlipEverySecondScan = ScanCheck(Panel1, "FlipEverySecondScan", "flip every 2. scan");
  // The range 0 to 2 matches the three flip modes listed in the tool tip, and 1 is preset. A
  // further mode would need a larger maximum here.
  FlipEverySecondScanEdit = ScanSpin(Panel1, "FlipEverySecondScanEdit", 2, 1);
  FlipEverySecondScanEdit->setToolTip(
      QStringLiteral("'enter the flip mode - 0: flip every scan - 1: flip every 2. ensemble starting at 2 - 2: flip "
                     "every 2. ensemble starting at 1'"));
  CompressInTimeDirection = ScanCheck(Panel1, "CompressInTimeDirection", "compress in time direction");
  CompressInTimeDirectionEdit = ScanEdit(Panel1, "CompressInTimeDirectionEdit", "1");
  CompressInScanDirection = ScanCheck(Panel1, "CompressInScanDirection", "compress in scan direction");
  CompressInScanDirectionEdit = ScanEdit(Panel1, "CompressInScanDirectionEdit", "1");
  SubtractDCShift = ScanCheck(Panel1, "SubtractDCShift", "subtract-DC-shift");
  // The grid has three columns: the check box, the word "factor" and the number. Options with a
  // long caption and no number span the three.
  grid->addWidget(ProcessXYScansIndependently, 0, 0, 1, 3);
  grid->addWidget(AddXYScansByXOR, 1, 0, 1, 3);
  grid->addWidget(AddXYScansByEnvelope, 2, 0, 1, 3);
  grid->addWidget(FlipEverySecondScan, 3, 0);
  grid->addWidget(FlipEverySecondScanEdit, 3, 2);
  grid->addWidget(CompressInTimeDirection, 4, 0);
  grid->addWidget(ScanLabel(Panel1, "factor"), 4, 1);
  grid->addWidget(CompressInTimeDirectionEdit, 4, 2);
  grid->addWidget(CompressInScanDirection, 5, 0);
  grid->addWidget(ScanLabel(Panel1, "factor"), 5, 1);
  grid->addWidget(CompressInScanDirectionEdit, 5, 2);
  grid->addWidget(SubtractDCShift, 6, 0, 1, 3);

  StaticCorrectionBox = ScanPanel(ProcessingBox, "StaticCorrectionBox", grid);
  StaticCorrection = ScanCheck(StaticCorrectionBox, "StaticCorrection", "static correction");
  StaticCorrectionGroup =
      ScanRadio(StaticCorrectionBox, "StaticCorrectionGroup", "", {"read starttime", "automatic"}, 2, 0);
  StaticCorrectionUseMean = ScanCheck(StaticCorrectionBox, "StaticCorrectionUseMean", "use mean", true);
  SpeedCorrectionUp = ScanArrow(StaticCorrectionBox, "SpeedCorrectionUp", Qt::UpArrow);
  SpeedCorrectionDown = ScanArrow(StaticCorrectionBox, "SpeedCorrectionDown", Qt::DownArrow);
  // The pair starts with the up arrow hidden; Qt leaves a hidden widget out of the grid, so it
  // takes no room while the down arrow is shown.
  SpeedCorrectionUp->setVisible(false);
  grid->addWidget(StaticCorrection, 0, 0);
  grid->addWidget(StaticCorrectionUseMean, 0, 1);
  grid->addWidget(SpeedCorrectionUp, 0, 2);
  grid->addWidget(SpeedCorrectionDown, 0, 3);
  grid->addWidget(StaticCorrectionGroup, 1, 0, 1, 4);

  DewowBox = ScanPanel(ProcessingBox, "DewowBox", grid);
  Dewow = ScanCheck(DewowBox, "Dewow", "subtract-mean(dewow)");
  grid->addWidget(Dewow, 0, 0);

  TimeCutBox = ScanPanel(ProcessingBox, "TimeCutBox", grid);
  TimeCut = ScanCheck(TimeCutBox, "TimeCut", "time cut");
  TimeCutEdit = ScanEdit(TimeCutBox, "TimeCutEdit", "0");
  grid->addWidget(TimeCut, 0, 0);
  grid->addWidget(ScanLabel(TimeCutBox, "max range [ns]:"), 0, 1);
  grid->addWidget(TimeCutEdit, 0, 2);

  BackgroundBox = ScanPanel(ProcessingBox, "BackgroundBox", grid);
  BackgroundRemoval = ScanCheck(BackgroundBox, "BackgroundRemoval", "background removal");
  BackgroundGroup = ScanRadio(BackgroundBox, "BackgroundGroup", "", {"all", "scanparts"}, 2, 0);
  grid->addWidget(BackgroundRemoval, 0, 0);
  grid->addWidget(BackgroundGroup, 0, 1);

  bandpassgroupbox = ScanPanel(ProcessingBox, "bandpassgroupbox", grid);
  Bandpassbutterworth = ScanCheck(bandpassgroupbox, "Bandpassbutterworth", "bandpassbutterworth");
  BandpassbutterworthEdit1 = ScanEdit(bandpassgroupbox, "BandpassbutterworthEdit1");
  BandpassbutterworthEdit2 = ScanEdit(bandpassgroupbox, "BandpassbutterworthEdit2");
  grid->addWidget(Bandpassbutterworth, 0, 0, 1, 2);
  grid->addWidget(ScanLabel(bandpassgroupbox, "lower cutoff [MHZ]"), 1, 0);
  grid->addWidget(BandpassbutterworthEdit1, 1, 1);
  grid->addWidget(ScanLabel(bandpassgroupbox, "upper cutoff [MHZ]"), 2, 0);
  grid->addWidget(BandpassbutterworthEdit2, 2, 1);

  SubAverageBox = ScanPanel(ProcessingBox, "SubAverageBox", grid);
  SubAverage = ScanCheck(SubAverageBox, "SubAverage", "subtracting average");
  SubAverageEdit1 = ScanEdit(SubAverageBox, "SubAverageEdit1", "0");
  grid->addWidget(SubAverage, 0, 0);
  grid->addWidget(ScanLabel(SubAverageBox, "average traces"), 0, 1);
  grid->addWidget(SubAverageEdit1, 0, 2);

  MigrationGroup = ScanPanel(ProcessingBox, "MigrationGroup", grid);
  Migration = ScanCheck(MigrationGroup, "Migration", "migration");
  // Position 1, "3D", is preset; 0 is "2D" and 2 is "Kirchhoff".
  MigrationRadioGroup = ScanRadio(MigrationGroup, "MigrationRadioGroup", "", {"2D", "3D", "Kirchhoff"}, 3, 1);
  MigrationXYCuts = ScanCheck(MigrationGroup, "MigrationXYCuts", "no migration for xy-cuts");
  SpeedPickUp = ScanArrow(MigrationGroup, "SpeedPickUp", Qt::UpArrow);
  SpeedPickDown = ScanArrow(MigrationGroup, "SpeedPickDown", Qt::DownArrow);
  SpeedPickUp->setVisible(false);
  grid->addWidget(Migration, 0, 0);
  grid->addWidget(MigrationXYCuts, 0, 1);
  grid->addWidget(SpeedPickUp, 0, 2);
  grid->addWidget(SpeedPickDown, 0, 3);
  grid->addWidget(MigrationRadioGroup, 1, 0, 1, 4);

  GainBox = ScanPanel(ProcessingBox, "GainBox", grid);
  Gain = ScanCheck(GainBox, "Gain", "gain function");
  // The numbers in the edit names do not follow the form: GainFunctionEdit2 is the linear gain,
  // GainFunctionEdit1 the start time and GainFunctionEdit4 the maximum gain, preset to 10000,
  // while the damping has a name of its own. Go by the labels below when reading them.
  GainFunctionEdit2 = ScanEdit(GainBox, "GainFunctionEdit2", "0");
  GainDampingEdit = ScanEdit(GainBox, "GainDampingEdit", "0");
  GainFunctionEdit1 = ScanEdit(GainBox, "GainFunctionEdit1", "0");
  GainFunctionEdit4 = ScanEdit(GainBox, "GainFunctionEdit4", "10000");
  grid->addWidget(Gain, 0, 0, 1, 4);
  grid->addWidget(ScanLabel(GainBox, "linear gain [1/pulsewidth]"), 1, 0);
  grid->addWidget(GainFunctionEdit2, 1, 1);
  grid->addWidget(ScanLabel(GainBox, "exp.damping [db/m]"), 1, 2);
  grid->addWidget(GainDampingEdit, 1, 3);
  grid->addWidget(ScanLabel(GainBox, "start time"), 2, 0);
  grid->addWidget(GainFunctionEdit1, 2, 1);
  grid->addWidget(ScanLabel(GainBox, "max. gain"), 2, 2);
  grid->addWidget(GainFunctionEdit4, 2, 3);

  for (QWidget* panel : {Panel1, StaticCorrectionBox, DewowBox, TimeCutBox, BackgroundBox, bandpassgroupbox,
                         SubAverageBox, MigrationGroup, GainBox}) {
    processingLayout_->addWidget(panel);
  }
  return ProcessingBox;
}

QWidget* TSnv3DScanForm::CreateScansAndTraces() {
  ScansAndTracesBox = ScanNamed(new QGroupBox(QStringLiteral("number of scans and traces")), "ScansAndTracesBox");
  auto* box = new QVBoxLayout(ScansAndTracesBox);
  box->setContentsMargins(4, 4, 4, 4);
  QGridLayout* grid = nullptr;

  XSCansPanel = ScanPanel(ScansAndTracesBox, "XSCansPanel", grid);
  TracesXScanLabel = ScanLabel(XSCansPanel, "traces per x-scan");
  // The presets of the two panels describe one crossed grid: 35 traces in each of 88 x-scans and
  // 88 traces in each of 35 y-scans. The traces of one direction equal the scans of the other, so
  // a changed preset calls for changing its partner. The four counts are capped at 2048.
  TracesXScanEdit = ScanSpin(XSCansPanel, "TracesXScanEdit", kMostScansOrTraces, 35);
  NumberXScanLabel = ScanLabel(XSCansPanel, "number of x-scans");
  NumberXScanEdit = ScanSpin(XSCansPanel, "NumberXScanEdit", kMostScansOrTraces, 88);
  AnalyseXScans = ScanNamed(new QPushButton(QStringLiteral("analyse x-scans"), XSCansPanel), "AnalyseXScans");
  AnalyseXCuts3DFile = ScanCheck(XSCansPanel, "AnalyseXCuts3DFile", "original 3D");
  grid->addWidget(TracesXScanLabel, 0, 0);
  grid->addWidget(TracesXScanEdit, 0, 1);
  grid->addWidget(AnalyseXScans, 0, 2);
  grid->addWidget(NumberXScanLabel, 1, 0);
  grid->addWidget(NumberXScanEdit, 1, 1);
  grid->addWidget(AnalyseXCuts3DFile, 1, 2);

  YSCansPanel = ScanPanel(ScansAndTracesBox, "YSCansPanel", grid);
  TracesYScanLabel = ScanLabel(YSCansPanel, "traces per y-scan");
  TracesYScanEdit = ScanSpin(YSCansPanel, "TracesYScanEdit", kMostScansOrTraces, 88);
  NumberYScanLabel = ScanLabel(YSCansPanel, "number of y-scans");
  NumberYScanEdit = ScanSpin(YSCansPanel, "NumberYScanEdit", kMostScansOrTraces, 35);
  AnalyseYScans = ScanNamed(new QPushButton(QStringLiteral("analyse y-scans"), YSCansPanel), "AnalyseYScans");
  AnalyseYCuts3DFile = ScanCheck(YSCansPanel, "AnalyseYCuts3DFile", "original 3D");
  grid->addWidget(TracesYScanLabel, 0, 0);
  grid->addWidget(TracesYScanEdit, 0, 1);
  grid->addWidget(AnalyseYScans, 0, 2);
  grid->addWidget(NumberYScanLabel, 1, 0);
  grid->addWidget(NumberYScanEdit, 1, 1);
  grid->addWidget(AnalyseYCuts3DFile, 1, 2);

  ScanIncrementPanel = ScanPanel(ScansAndTracesBox, "ScanIncrementPanel", grid);
  LineIncrementLabel = ScanLabel(ScanIncrementPanel, "scan increment");
  LineIncrementEdit = ScanEdit(ScanIncrementPanel, "LineIncrementEdit");
  DifferentLineIncrement =
      ScanCheck(ScanIncrementPanel, "DifferentLineIncrement", "interpolate scan to trace increment");
  Do3DTraceInterpolation =
      ScanCheck(ScanIncrementPanel, "Do3DTraceInterpolation", "do interpolation if traces per scan differs", true);
  grid->addWidget(LineIncrementLabel, 0, 0);
  grid->addWidget(LineIncrementEdit, 0, 1);
  grid->addWidget(DifferentLineIncrement, 1, 0, 1, 2);
  grid->addWidget(Do3DTraceInterpolation, 2, 0, 1, 2);

  for (QWidget* panel : {XSCansPanel, YSCansPanel, ScanIncrementPanel}) box->addWidget(panel);
  return ScansAndTracesBox;
}

QWidget* TSnv3DScanForm::CreateImportPanel() {
  // Options of single formats, such as the Mala baseline and the old IDS format, stand beside
  // settings not tied to one, such as velocity and frequency. They are created regardless of the
  // chosen format, so their pointers can be used whatever format is selected.
  ImportPanel = ScanNamed(new QGroupBox, "ImportPanel");
  auto* grid = new QGridLayout(ImportPanel);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setVerticalSpacing(2);
  MalaReadBaseline = ScanCheck(ImportPanel, "MalaReadBaseline", "read baseline");
  MalaReadBaselineValue = ScanEdit(ImportPanel, "MalaReadBaselineValue", "0");
  IDSOldFormat = ScanCheck(ImportPanel, "IDSOldFormat", "old IDS-format");
  // The captions pair x-scans with y-cuts and y-scans with x-cuts, so the X in this name stands
  // for the scan direction, not for the cut.
  FlipSortingXScans = ScanCheck(ImportPanel, "FlipSortingXScans", "flip sorting x-scans (y-cuts)");
  FlipSortingYScans = ScanCheck(ImportPanel, "FlipSortingYScans", "flip sorting y-scans (x-cuts)");
  // Kept in a member, unlike the label of the frequency, so other methods can reach its text,
  // which names the unit m/ns.
  VelocityLabel = ScanLabel(ImportPanel, "velocity [m/ns]:");
  VelocityEdit = ScanEdit(ImportPanel, "VelocityEdit");
  FrequencyEdit = ScanEdit(ImportPanel, "FrequencyEdit");
  DistanceDimensionGroupBox =
      ScanRadio(ImportPanel, "DistanceDimensionGroupBox", "distance dimension", {"METER", "FOOT"}, 2, 0);
  InputScalingEdit = ScanEdit(ImportPanel, "InputScalingEdit", "1");
  grid->addWidget(MalaReadBaseline, 0, 0);
  grid->addWidget(MalaReadBaselineValue, 0, 1);
  grid->addWidget(IDSOldFormat, 1, 0, 1, 2);
  grid->addWidget(FlipSortingXScans, 2, 0, 1, 2);
  grid->addWidget(FlipSortingYScans, 3, 0, 1, 2);
  grid->addWidget(VelocityLabel, 4, 0);
  grid->addWidget(VelocityEdit, 4, 1);
  grid->addWidget(ScanLabel(ImportPanel, "frequency [MHZ]"), 5, 0);
  grid->addWidget(FrequencyEdit, 5, 1);
  grid->addWidget(DistanceDimensionGroupBox, 6, 0, 1, 2);
  grid->addWidget(ScanLabel(ImportPanel, "datavalue scaling:"), 7, 0);
  grid->addWidget(InputScalingEdit, 7, 1);
  return ImportPanel;
}

QWidget* TSnv3DScanForm::CreateControlBox() {
  ControlBox = ScanNamed(new QGroupBox(QStringLiteral("ControlBox")), "ControlBox");
  auto* grid = new QGridLayout(ControlBox);
  grid->setContentsMargins(4, 4, 4, 4);
  WorkingDirectory = ScanRadio(ControlBox, "WorkingDirectory", "working directory",
                               {"program directory", "manual directory"}, 2, 0);
  FileNameEdit = ScanNamed(new QLineEdit(ControlBox), "FileNameEdit");
  FileNameExistLabel = ScanNamed(new QLabel(ControlBox), "FileNameExistLabel");
  // Reserving the width of this message keeps the column from changing its width when the text
  // appears or goes.
  FileNameExistLabel->setMinimumWidth(FileNameExistLabel->fontMetrics().horizontalAdvance(QStringLiteral("file already exists")));
  Start3DScan = ScanNamed(new QPushButton(QStringLiteral("Start3DScan"), ControlBox), "Start3DScan");
  Load3DFile = ScanNamed(new QPushButton(QStringLiteral("load exist.3D-file"), ControlBox), "Load3DFile");
  AboutButton = ScanNamed(new QPushButton(QStringLiteral("about"), ControlBox), "AboutButton");
  Exit3DScan = ScanNamed(new QPushButton(QStringLiteral("exit 3D-Scan"), ControlBox), "Exit3DScan");
  BitBtn1 = ScanNamed(new QPushButton(QStringLiteral("help"), ControlBox), "BitBtn1");
  // The about button is created and connected but hidden, so the help button stands alone in its
  // row.
  AboutButton->setVisible(false);
  grid->addWidget(WorkingDirectory, 0, 0, 1, 2);
  grid->addWidget(ScanLabel(ControlBox, "filename: "), 1, 0);
  grid->addWidget(FileNameEdit, 1, 1);
  grid->addWidget(FileNameExistLabel, 2, 1);
  grid->addWidget(Start3DScan, 3, 0);
  grid->addWidget(Load3DFile, 3, 1);
  grid->addWidget(AboutButton, 4, 0);
  grid->addWidget(BitBtn1, 4, 1);
  grid->addWidget(Exit3DScan, 5, 0, 1, 2);
  return ControlBox;
}

// clicked and textEdited are not sent when code sets a check box or the file name, so these
// controls can be filled without running their handlers. The spin boxes, and check boxes such as
// Dewow and Migration, get no handler here; their state has to be read from the control when it is
// needed.
void TSnv3DScanForm::ConnectHandlers() {
  connect(DataFormatRadioGroup, &platform::RadioGroup::Clicked, this, [this] { DataFormatRadioGroupClick(); });
  connect(DataAcquisitionType, &platform::RadioGroup::Clicked, this, [this] { DataAcquisitionTypeClick(); });
  // Whether x- and y-scans are processed independently is handled together with the acquisition
  // type, so this click runs the same method.
  connect(ProcessXYScansIndependently, &QCheckBox::clicked, this, [this] { DataAcquisitionTypeClick(); });
  connect(DifferentLineIncrement, &QCheckBox::clicked, this, [this] { DifferentLineIncrementClick(); });
  connect(FlipEverySecondScan, &QCheckBox::clicked, this, [this] { FlipEverySecondScanClick(); });
  connect(MalaReadBaseline, &QCheckBox::clicked, this, [this] { MalaReadBaselineClick(); });
  connect(DistanceDimensionGroupBox, &platform::RadioGroup::Clicked, this,
          [this] { DistanceDimensionGroupBoxClick(); });
  connect(WorkingDirectory, &platform::RadioGroup::Clicked, this, [this] { WorkingDirectoryClick(); });
  connect(FileNameEdit, &QLineEdit::textEdited, this, [this] { FileNameEditChange(); });
  connect(SpeedCorrectionUp, &QToolButton::clicked, this, [this] { SpeedCorrectionUpClick(); });
  connect(SpeedCorrectionDown, &QToolButton::clicked, this, [this] { SpeedCorrectionDownClick(); });
  connect(SpeedPickUp, &QToolButton::clicked, this, [this] { SpeedPickUpClick(); });
  connect(SpeedPickDown, &QToolButton::clicked, this, [this] { SpeedPickDownClick(); });
  connect(Load3DFile, &QPushButton::clicked, this, [this] { Load3DFileClick(); });
  connect(AboutButton, &QPushButton::clicked, this, [this] { AboutButtonClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(Exit3DScan, &QPushButton::clicked, this, [this] { Exit3DScanClick(); });
  connect(Start3DScan, &QPushButton::clicked, this, [this] { Start3DScanClick(Start3DScan); });
  // AnalyseXScansClick serves both analyse buttons, and the argument tells it which one was
  // pressed.
  connect(AnalyseXScans, &QPushButton::clicked, this, [this] { AnalyseXScansClick(AnalyseXScans); });
  connect(AnalyseYScans, &QPushButton::clicked, this, [this] { AnalyseXScansClick(AnalyseYScans); });
  // A typed number is taken when its edit is left.
  for (QLineEdit* edit : {CompressInTimeDirectionEdit, CompressInScanDirectionEdit, TimeCutEdit,
                          BandpassbutterworthEdit1, BandpassbutterworthEdit2, SubAverageEdit1, GainFunctionEdit2,
                          GainDampingEdit, GainFunctionEdit1, GainFunctionEdit4, LineIncrementEdit, VelocityEdit,
                          FrequencyEdit, InputScalingEdit}) {
    // editingFinished comes with Enter or when the focus leaves, not at each key, so a half-typed
    // number is not read. ReadScanEdits is not told which edit it was. A new number edit has to
    // join this list to be taken the same way.
    connect(edit, &QLineEdit::editingFinished, this, [this] { ReadScanEdits(); });
  }
}

void TSnv3DScanForm::ColourBoxes() {
  // Without autoFillBackground a plain child widget does not paint its Window colour and the
  // parent's would show through. The palette is copied, changed and set back because palette()
  // gives a constant reference.
  auto colour = [](QWidget* box, QColor color) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, color);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
  };
  const QColor gradientInactiveCaption(215, 228, 242);
  colour(ScansAndTracesBox, gradientInactiveCaption);
  colour(DataFormatRadioGroup, gradientInactiveCaption);
  colour(ControlBox, QColor(0, 255, 255));
  const QColor moneyGreen(192, 220, 192);
  // The cast gives the braced list one element type: ProcessingBox is a group box and the panels
  // are plain widgets, and the loop cannot deduce a common type by itself.
  for (QWidget* box : {static_cast<QWidget*>(ProcessingBox), Panel1, StaticCorrectionBox, DewowBox, TimeCutBox,
                       BackgroundBox, bandpassgroupbox, SubAverageBox, MigrationGroup, GainBox}) {
    colour(box, moneyGreen);
  }
}

void TSnv3DScanForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A spontaneous show comes from the window system, for instance when a minimised window is
  // restored. FormShow is skipped then, so it does not run again on a window that was merely out
  // of sight; it runs when the program shows the window.
  if (!event->spontaneous()) FormShow();
}

void TSnv3DScanForm::closeEvent(QCloseEvent* event) {
  // FormClose runs first and no result of it is used, so the closing goes on after it. The import
  // hook is released in the destructor, not here, so a closed window that still exists goes on
  // receiving scan grids.
  FormClose();
  QMainWindow::closeEvent(event);
}

}  // namespace threed
