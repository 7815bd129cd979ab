// The save-picks form: its controls with their state at creation, the format list that shows
// the option groups of each format, and the hooks it installs while it exists.
#include "picks/forms/PickSaveForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/numeric/Utm.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// The tick is set before any handler is connected, so building the form triggers none of them. The
// parent owns the box, as with the other helpers here.
QCheckBox* Box(QWidget* parent, const char* caption, bool ticked = false) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setChecked(ticked);
  return box;
}

QSpinBox* Spin(QWidget* parent, int low, int high, int value) {
  auto* spin = new QSpinBox(parent);
  // The range has to come first: a new spin box accepts 0 to 99 and clamps, so a start value of
  // 9999 would end up as 99 if it were set before the range.
  spin->setRange(low, high);
  spin->setValue(value);
  return spin;
}

QLineEdit* Edit(QWidget* parent, const char* text = "") {
  auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
  edit->setMaximumWidth(90);
  return edit;
}

// The items go in before the index that refers to them. An index of -1, used by the two latitude
// groups, stands for no choice yet; FormShow supplies it later.
platform::RadioGroup* Radios(QWidget* parent, const char* caption, const QStringList& items, int chosen = 0) {
  auto* group = new platform::RadioGroup(QString::fromUtf8(caption), parent);
  group->SetItems(items);
  group->SetItemIndex(chosen);
  return group;
}

// The object name is separate from the caption, so groups with an empty caption can still be found
// by name.
QGroupBox* Group(QWidget* parent, const char* name, const char* caption) {
  auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
  group->setObjectName(QString::fromUtf8(name));
  return group;
}

// Captioned rows of controls: "caption control" pairs and lone controls, left to right.
void Rows(QGroupBox* group, std::initializer_list<std::initializer_list<QWidget*>> rows) {
  auto* column = new QVBoxLayout(group);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(2);
  for (const auto& controls : rows) {
    // Created without a parent; addLayout below hands the row over to the column, and the column
    // already belongs to the group.
    auto* row = new QHBoxLayout;
    for (QWidget* control : controls) row->addWidget(control);
    // The stretch takes up the spare width, so the controls of a row stay together at the left.
    row->addStretch();
    column->addLayout(row);
  }
}

QLabel* Label(QWidget* parent, const char* text) { return new QLabel(QString::fromUtf8(text), parent); }

// Which option groups each item of FormatGroup shows.
enum Shown : unsigned {
  // One bit per group, so that a format can combine several with | and FormatGroupClick can test
  // each with a mask.
  kSonvex = 1 << 0,
  kAscii = 1 << 1,
  kFree = 1 << 2,
  kSeparator = 1 << 3,
  kKml = 1 << 4,
  kKmlDepth = 1 << 5,
  kColumns = 1 << 6,
  kTomoSeveral = 1 << 7,
  kTomoGroup = 1 << 8,
  kOutputPath = 1 << 9,
  kDxf = 1 << 10,
  kGv = 1 << 11,
  kGvMig = 1 << 12,
  kBackup = 1 << 13,
};
// Indexed by the item number of FormatGroup, so the order must match the captions in
// BuildFormatGroups, and a new format needs an entry in both. Item 7, for example, holds kAscii,
// kColumns and kOutputPath: 2 + 64 + 512 = 578.
constexpr unsigned kShownByFormat[] = {
    kSonvex | kBackup,            kAscii | kFree | kSeparator,  kKml | kKmlDepth,
    kColumns | kAscii,            kTomoSeveral,                 kTomoSeveral,
    kTomoGroup,                   kAscii | kColumns | kOutputPath, kDxf | kKmlDepth,
    kGv,                          kGvMig | kOutputPath};

}  // namespace

// The order matters: the build methods create the controls, ArrangeGroups puts them into the
// layout, the hooks and handlers are attached, and only then does the first FormatGroupClick run,
// which touches controls of nearly every group and the layout itself.
TPickSave::TPickSave(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("PickSave"));
  setWindowTitle(QStringLiteral("save picks"));
  BuildFormatGroups();
  BuildSonvexAndAsciiGroups();
  BuildFreeFormatGroup();
  BuildKmlGroups();
  BuildDxfAndTomographyGroups();
  BuildGvGroups();
  BuildControlPanel();
  ArrangeGroups();
  PickSaveGlobals& shared = PickSaveShared;
  // These shared G+V values start afresh with each new form. FormShow copies the amplitude class
  // and the reference amplitude into their edits.
  shared.GVAmplitudeClass = 9;
  shared.GVReferenceAmplitude = 2048;
  shared.GVAngles.fill(0);
  // Matches the OldFormat box, which starts unticked; from here on its toggled signal keeps the
  // two in step.
  PickSets.PickSaveOldFormat = false;
  // The hook lets other code put a name into this form. It holds the form's address, so it must
  // not outlive the form; the destructor clears it.
  PickSets.ShowPickFileName = [this](const std::string& name) {
    FileNameEdit->setText(platform::FromWin1252(name));
  };
  PickTexts.FreeAsciiFormatLoaded = [this] { ShowFreeAsciiColumns(); };
  connect(OldFormat, &QCheckBox::toggled, this, [](bool on) { PickSets.PickSaveOldFormat = on; });
  // Restored before the connection below, so that showing the stored setting does not write it
  // back. Only the value 1 counts as on.
  CloseAfterSaving->setChecked(PickSettings.PickSaveClose == 1);
  connect(CloseAfterSaving, &QCheckBox::toggled, this, [](bool on) { PickSettings.PickSaveClose = on ? 1 : 0; });
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
  connect(FormatGroup, &platform::RadioGroup::Clicked, this, [this] { FormatGroupClick(); });
  // The panel with the automatic-save formats follows its tick directly; BuildControlPanel hides
  // it at first to match the unticked box.
  connect(AutoSaveCheck, &QCheckBox::toggled, AutoSavePanel, &QWidget::setVisible);
  ConnectHandlers();
  ShowFreeAsciiColumns();
  // Item 0 was chosen while the group was being built, before its handler was connected, so the
  // matching option groups have to be shown by an explicit call.
  FormatGroupClick();
}

// Clears both hooks that captured this form, since a later call would reach a destroyed object,
// and takes back the old-format flag, which has no box behind it any more. The child widgets are
// deleted by QWidget.
TPickSave::~TPickSave() {
  PickSets.ShowPickFileName = nullptr;
  PickSets.PickSaveOldFormat = false;
  PickTexts.FreeAsciiFormatLoaded = nullptr;
}

void TPickSave::BuildFormatGroups() {
  // The positions in this list are used as plain numbers by FormatGroupClick, TargetFileName,
  // EnablePickSaveOptions, ExitListBox1Click and closeEvent. Inserting or moving an entry shifts
  // all of them.
  FormatGroup = Radios(this, "FormatGroup",
                       {"Sonvex Win", "ASCII-free format", "ASCII kml file", "ASCII-colums", "ASCII-2D tomography",
                        "ASCII-3D tomography", "GeoTomCG", "ASCII-pick difference", "DXF", "G+V", "G+V Migration"});
  FormatGroup->setObjectName(QStringLiteral("FormatGroup"));
  Crosshole_FormatGroup = Radios(this, "FormatGroup", {"ASCII-3D tomography", "Sonvex Win"});
  // Both lists carry the same caption, so the object name is what tells them apart.
  Crosshole_FormatGroup->setObjectName(QStringLiteral("Crosshole_FormatGroup"));
  const bool crosshole = shell::Globals.CrossholeMode;
  // Both lists are always built but just one is visible; FormShow repeats the choice with the mode
  // valid at that time.
  FormatGroup->setVisible(!crosshole);
  Crosshole_FormatGroup->setVisible(crosshole);
}

// The three Sonvex edits start empty and are filled by FormShow from the current pick header. The
// column boxes start unticked, and their dependencies are kept by the handlers connected in
// ConnectHandlers.
void TPickSave::BuildSonvexAndAsciiGroups() {
  SonvexGroupBox = Group(this, "SonvexGroupBox", "SonvexWin/SonvexDos");
  GlobalCodeEdit = Edit(SonvexGroupBox);
  LayerNumberEdit = Edit(SonvexGroupBox);
  MeanVelocityEdit = Edit(SonvexGroupBox);
  // Starts ticked; FormShow unticks and disables it for pick source 1.
  CheckForShotReceiversPositions = Box(SonvexGroupBox, "check source/receivers positions", true);
  SaveOnlyPicksWithActualCode = Box(SonvexGroupBox, "save only picks with actual code");
  OldFormat = Box(SonvexGroupBox, "old format (up to ver. 7.5)");
  Rows(SonvexGroupBox, {{Label(SonvexGroupBox, "global code:"), GlobalCodeEdit},
                        {Label(SonvexGroupBox, "layer number:"), LayerNumberEdit},
                        {Label(SonvexGroupBox, "mean (layer) velocity:"), MeanVelocityEdit},
                        {CheckForShotReceiversPositions},
                        {SaveOnlyPicksWithActualCode},
                        {OldFormat}});

  AsciiPanel = Group(this, "AsciiPanel", "");
  VelocityEdit = Edit(AsciiPanel);
  NThPickEdit = Spin(AsciiPanel, 1, 999, 1);
  ExportSeveralPickFiles = Box(AsciiPanel, "export several exist.picks into 1 ASCII-file");
  // A child of the form and not of AsciiPanel, because it is shown separately: the free format (1)
  // has both, while the column format (3) and the pick difference (7) show the panel without a
  // separator choice.
  SeparatorGroupBox = Radios(this, "Separator", {"Tab", "Blank", "Comma"});
  SeparatorGroupBox->setObjectName(QStringLiteral("SeparatorGroupBox"));
  SeparatorGroupBox->SetColumns(3);
  // These two captions are kept as members because they change later: FormShow writes the velocity
  // unit into the first, and EnablePickSaveOptions disables the second together with its spin box.
  VelocityLabel = Label(AsciiPanel, "velocity:");
  NthPick = Label(AsciiPanel, "n. pick: ");
  Rows(AsciiPanel, {{VelocityLabel, VelocityEdit, NthPick, NThPickEdit},
                    {ExportSeveralPickFiles}});

  ColumsGroupBox = Group(this, "ColumsGroupBox", "");
  CheckDepths = Box(ColumsGroupBox, "depths");
  CheckAmplitudes = Box(ColumsGroupBox, "amplitudes");
  CheckXYZReccoordinates = Box(ColumsGroupBox, "xyz-rec.coordinates");
  CheckTimes = Box(ColumsGroupBox, "acquisition times");
  CheckPickCodes = Box(ColumsGroupBox, "pick codes");
  CheckDataFileName = Box(ColumsGroupBox, "original datafilename");
  CheckXYZShotReccoordinates = Box(ColumsGroupBox, "xyz-shot/rec.coord.");
  CheckAngles = Box(ColumsGroupBox, "angles");
  CheckTraceNumber = Box(ColumsGroupBox, "trace number");
  CheckSampleNumber = Box(ColumsGroupBox, "sample number");
  ExchangeDirAndConst = Box(ColumsGroupBox, "profileconst. - > 1.column");
  UsePickVelocitiesAsciiColums = Box(ColumsGroupBox, "use pick velocities");
  AddMeridianStripes = Box(ColumsGroupBox, "add meridian stripe");
  AddMeridianStripesValue = Spin(ColumsGroupBox, 1, 119, 3);
  Rows(ColumsGroupBox, {{CheckDepths, CheckAmplitudes, CheckPickCodes},
                        {CheckXYZReccoordinates, CheckXYZShotReccoordinates},
                        {CheckTimes, CheckAngles},
                        {CheckDataFileName},
                        {CheckTraceNumber, CheckSampleNumber},
                        {ExchangeDirAndConst},
                        {UsePickVelocitiesAsciiColums},
                        {AddMeridianStripes, AddMeridianStripesValue}});
}

// Builds two separate groups because the depth output also serves the DXF format: item 2 shows
// both, item 8 only the second.
void TPickSave::BuildKmlGroups() {
  KMLGroupBox = Group(this, "KMLGroupBox", "");
  KMLLatitudeCoordinate = Radios(KMLGroupBox, "latitude", {"x-coord", "y-coord"}, -1);
  KMLUtmToDegreeConversion = Box(KMLGroupBox, "UtmToDegree");
  KLMIconSize = Spin(KMLGroupBox, 1, 10, 5);
  KMLUtmToDegreeZoneCombo = new QComboBox(KMLGroupBox);
  for (const std::string& zone : shell::UtmZoneNames()) KMLUtmToDegreeZoneCombo->addItem(QString::fromStdString(zone));
  // The box must be editable before the edit text can be set. "zone" then replaces the first zone
  // name, which Qt would otherwise display, and stays as a prompt until a zone is chosen or typed.
  KMLUtmToDegreeZoneCombo->setEditable(true);
  KMLUtmToDegreeZoneCombo->setEditText(QStringLiteral("zone"));
  KMLMinMaxMedValue = Box(KMLGroupBox, "min./max values");
  auto* waypoints = Group(KMLGroupBox, "ShowDistanciesGroupBox", "show distancies");
  KMLCoordinateWaypoints = Radios(waypoints, "", {"no", "distancies", "traceno's"});
  KMLViewPicksWithCoordinates = Box(waypoints, "view picks", true);
  // Fits the initial "no" of the waypoint choice; KMLCoordinateWaypointsClick enables it for the
  // other two entries.
  KMLViewPicksWithCoordinates->setEnabled(false);
  KMLNthKMLPickEdit = Spin(waypoints, 1, 1000, 1);
  KMLNthKMLPickLabel = Label(waypoints, "n. KML pick: ");
  KMLCoordinateWaypointsStyle = Radios(waypoints, "style", {"pushbins", "only value"});
  KMLWaypointsDecimalPlaces = Spin(waypoints, 0, 10, 0);
  Rows(waypoints, {{KMLCoordinateWaypoints, KMLCoordinateWaypointsStyle},
                   {KMLViewPicksWithCoordinates, KMLNthKMLPickLabel, KMLNthKMLPickEdit},
                   {Label(waypoints, "decimal places"), KMLWaypointsDecimalPlaces}});
  // A plain edit, unlike the spin boxes around it, so neither the range nor the form of the number
  // is enforced while typing.
  KMLNthPick = Edit(KMLGroupBox, "1");
  Rows(KMLGroupBox, {{KMLLatitudeCoordinate, KMLUtmToDegreeConversion, KMLUtmToDegreeZoneCombo},
                     {Label(KMLGroupBox, "icon size"), KLMIconSize, KMLMinMaxMedValue},
                     {Label(KMLGroupBox, "n. pick: "), KMLNthPick},
                     {waypoints}});

  KMLDepthGroupBox = Group(this, "KMLDepthGroupBox", "depth output");
  // Starts at "depths" (1). The elevation controls below are brought into line by KMLDepthsClick
  // when FormatGroupClick shows the group.
  KMLDepths = Radios(KMLDepthGroupBox, "", {"times", "depths", "elevations"}, 1);
  // Left empty on purpose for FormShow, which enters the plot's velocity only into an empty edit.
  KMLVelocity = Edit(KMLDepthGroupBox);
  KLMVelocityLabel = Label(KMLDepthGroupBox, "velocity:");
  KMLElevationReferenceLabel = Label(KMLDepthGroupBox, "overall ref.level");
  UsePickVelocitiesAsciiKml = Box(KMLDepthGroupBox, "use pick velocities");
  KMLElevationReferenceEdit = Edit(KMLDepthGroupBox, "0");
  KMLUseTraceHeaderElevations = Box(KMLDepthGroupBox, "apply individual pick elevations", true);
  Rows(KMLDepthGroupBox, {{KMLDepths},
                          {KLMVelocityLabel, KMLVelocity},
                          {UsePickVelocitiesAsciiKml},
                          {KMLElevationReferenceLabel, KMLElevationReferenceEdit},
                          {KMLUseTraceHeaderElevations}});
}

// The tomography box serves three formats with different contents: items 4 and 5 show only the
// several-files option, item 6 shows the value choice and the y-on-z option instead.
void TPickSave::BuildDxfAndTomographyGroups() {
  DXFGroupBox = Group(this, "DXFGroupBox", "");
  DXFOutputType = Radios(DXFGroupBox, "", {"point", "line", "circle"});
  DXFUsePickCode = Box(DXFGroupBox, "use pickcode", true);
  DXFUtmConversion = Box(DXFGroupBox, "utm conversion");
  DXFLatitudeCoordinate = Radios(DXFGroupBox, "latitude", {"x-coord", "y-coord"}, -1);
  // Goes with the unticked utm conversion above it; DXFUtmConversionClick enables the choice once
  // that is ticked.
  DXFLatitudeCoordinate->setEnabled(false);
  DXFExchangeXY = Box(DXFGroupBox, "InterchangeXY");
  DXFRadius = Edit(DXFGroupBox, "1");
  DXFNthPick = Edit(DXFGroupBox, "1");
  DXFSeveralPickFiles = Box(DXFGroupBox, "export several exist.picks into 1 DXF--file");
  Rows(DXFGroupBox, {{DXFOutputType, DXFLatitudeCoordinate},
                     {DXFUsePickCode, DXFUtmConversion, DXFExchangeXY},
                     {Label(DXFGroupBox, "radius:"), DXFRadius, Label(DXFGroupBox, "n. pick: "), DXFNthPick},
                     {DXFSeveralPickFiles}});

  TomographyGroupBox = Group(this, "TomographyGroupBox", "");
  TomographyGroup = Radios(TomographyGroupBox, "", {"traveltimes", "amplitudes"});
  TomoUseYAsZCoord = Box(TomographyGroupBox, "store y on z-coord");
  ExportSeveralPickFiles1 = Box(TomographyGroupBox, "export several existing picks into 1 ASCII-file");
  Rows(TomographyGroupBox, {{TomographyGroup, TomoUseYAsZCoord}, {ExportSeveralPickFiles1}});
}

// The edits of the G+V group are created empty and filled at every showing, so values typed there
// do not last until the next one.
void TPickSave::BuildGvGroups() {
  GVGroupBox = Group(this, "GVGroupBox", "");
  GV1ONREdit = Edit(GVGroupBox);
  GV1VelocityEdit = Edit(GVGroupBox);
  GV1RichtungEdit = Edit(GVGroupBox);
  AmplitudeClassEdit = Edit(GVGroupBox);
  ReferenceAmpEdit = Edit(GVGroupBox);
  LuftTriggerung = Box(GVGroupBox, "Lufttriggerung");
  Rows(GVGroupBox, {{Label(GVGroupBox, "ONR:"), GV1ONREdit, Label(GVGroupBox, "v[m/ns]:"), GV1VelocityEdit},
                    {Label(GVGroupBox, "Richt.,Pos."), GV1RichtungEdit},
                    {Label(GVGroupBox, "Amplitudenklasse"), AmplitudeClassEdit},
                    {Label(GVGroupBox, "Referenzampliude"), ReferenceAmpEdit},
                    {LuftTriggerung}});

  GVMigGroupBox = Group(this, "GVMigGroupBox", "GVMigrationGroupBox");
  GV2VelocityEdit = Edit(GVMigGroupBox);
  // Four rows of two columns, without row numbers. FormatGroupClick calls FillGVAngleGrid each
  // time G+V Migration is selected.
  GV2AngleStringGrid = new QTableWidget(4, 2, GVMigGroupBox);
  GV2AngleStringGrid->setObjectName(QStringLiteral("GV2AngleStringGrid"));
  GV2AngleStringGrid->verticalHeader()->hide();
  GV2AngleStringGrid->setMaximumHeight(110);
  GV2LoadAngles = new QPushButton(QStringLiteral("load"), GVMigGroupBox);
  GV2SaveAngles = new QPushButton(QStringLiteral("save"), GVMigGroupBox);
  GV2ResetAngles = new QPushButton(QStringLiteral("reset"), GVMigGroupBox);
  GV2ActualizeAngleColors = new QPushButton(QStringLiteral("mark"), GVMigGroupBox);
  GVProjection = Box(GVMigGroupBox, "projection");
  // The numbers in these names do not follow the layout. The rows below tell their use: 1 is the
  // resolution, 5 the extrapolation, 3 and 4 the lowest and highest code, 2 and 8 the first stop
  // criterion, CheckBox1 and 6 the second.
  SpinEdit1 = Spin(GVMigGroupBox, 1, 10, 1);
  SpinEdit3 = Spin(GVMigGroupBox, 0, 10000, 0);
  SpinEdit4 = Spin(GVMigGroupBox, 0, 9999, 9999);
  SpinEdit5 = Spin(GVMigGroupBox, -2147483647, 2147483647, 0);
  SpinEdit2 = Spin(GVMigGroupBox, 0, 500, 2);
  SpinEdit8 = Spin(GVMigGroupBox, 1, 100, 1);
  CheckBox1 = Box(GVMigGroupBox, "");
  SpinEdit6 = Spin(GVMigGroupBox, 1, 1000, 3);
  GVAllcode = Box(GVMigGroupBox, "all codes");
  GVSwitchAngles = Box(GVMigGroupBox, "switch angles");
  GVUseRotationAroundZ = Box(GVMigGroupBox, "use z-rotation", true);
  GV3DView = Box(GVMigGroupBox, "3DView");
  Rows(GVMigGroupBox,
       {{Label(GVMigGroupBox, "v[m/ns]:"), GV2VelocityEdit, GVProjection},
        {GV2AngleStringGrid},
        {GV2LoadAngles, GV2SaveAngles, GV2ResetAngles, GV2ActualizeAngleColors},
        {Label(GVMigGroupBox, "resolution"), SpinEdit1, Label(GVMigGroupBox, "extrapol.:"), SpinEdit5},
        {Label(GVMigGroupBox, "min.code"), SpinEdit3, Label(GVMigGroupBox, "max.code"), SpinEdit4},
        {Label(GVMigGroupBox, "stop.crit.1"), SpinEdit2, SpinEdit8},
        {Label(GVMigGroupBox, "stop.crit.2"), CheckBox1, SpinEdit6},
        {GVAllcode, GVSwitchAngles, GVUseRotationAroundZ, GV3DView}});
}

// The panel stays visible for every format, but some of its controls do not: FormatGroupClick
// switches the backup box and the output path, and Crosshole_FormatGroupClick the graph option.
void TPickSave::BuildControlPanel() {
  ControlPanel = new QWidget(this);
  ControlPanel->setObjectName(QStringLiteral("ControlPanel"));
  FileNameLabel = Label(ControlPanel, "filename: ");
  // Not made with Edit, whose maximum width of 90 would conflict with the minimum of 180 needed
  // for file names.
  FileNameEdit = new QLineEdit(ControlPanel);
  FileNameEdit->setMinimumWidth(180);
  AutomaticName = Box(ControlPanel, "automatic name");
  SaveButton = new QPushButton(QStringLiteral("save"), ControlPanel);
  CancelButton = new QPushButton(QStringLiteral("cancel/close"), ControlPanel);
  BackupFile = Box(ControlPanel, "backup file");
  CloseAfterSaving = Box(ControlPanel, "close after save");
  AutoSaveCheck = Box(ControlPanel, "automatic save");
  AutoSavePanel = new QWidget(ControlPanel);
  AutoSaveSonvexWin = Box(AutoSavePanel, "Sonvex Win");
  AutoSaveAsciiColumns = Box(AutoSavePanel, "ASCII-columns");
  auto* autoSave = new QHBoxLayout(AutoSavePanel);
  autoSave->setContentsMargins(0, 0, 0, 0);
  autoSave->addWidget(AutoSaveSonvexWin);
  autoSave->addWidget(AutoSaveAsciiColumns);
  AutoSavePanel->hide();
  ViewGraph = Box(ControlPanel, "view graph");
  ViewGraph->hide();
  // More than a caption: its text is the output folder itself. FormatGroupClick and
  // SetOutputPathClick write it, and TargetFileName reads it back for items 7 and 10.
  GvMigOutputPath = Label(ControlPanel, "outputpath");
  SetOutputPath = new QPushButton(QStringLiteral("path"), ControlPanel);
  auto* rows = new QGridLayout(ControlPanel);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* name = new QHBoxLayout;
  for (QWidget* control : std::initializer_list<QWidget*>{FileNameLabel, FileNameEdit, AutomaticName, SaveButton,
                                                          CancelButton}) {
    name->addWidget(control);
  }
  auto* options = new QHBoxLayout;
  for (QWidget* control : std::initializer_list<QWidget*>{BackupFile, CloseAfterSaving, AutoSaveCheck, AutoSavePanel,
                                                          ViewGraph, GvMigOutputPath, SetOutputPath}) {
    options->addWidget(control);
  }
  options->addStretch();
  rows->addLayout(name, 0, 0);
  rows->addLayout(options, 1, 0);

  // The list and its close button belong to the form, not the panel, and take up a row each below
  // it when shown. ExitListBox1Click empties and hides them again.
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setStyleSheet(QStringLiteral("background-color: aqua"));
  ListBox1->hide();
  ExitListBox1 = new QPushButton(QStringLiteral("close"), this);
  ExitListBox1->hide();
}

void TPickSave::ArrangeGroups() {
  auto* top = new QVBoxLayout(this);
  // Ties the window to the layout's size hint: the user cannot resize it, and it grows or shrinks
  // with the groups that are visible.
  top->setSizeConstraint(QLayout::SetFixedSize);
  auto* body = new QHBoxLayout;
  auto* formats = new QVBoxLayout;
  formats->addWidget(FormatGroup);
  formats->addWidget(Crosshole_FormatGroup);
  formats->addStretch();
  body->addLayout(formats);
  auto* options = new QVBoxLayout;
  // The groups share one column. Hidden widgets take no room in a layout, so the visible ones move
  // up to the top.
  for (QWidget* group : std::initializer_list<QWidget*>{SonvexGroupBox, AsciiPanel, SeparatorGroupBox, ColumsGroupBox,
                                                        TomographyGroupBox, KMLGroupBox, DXFGroupBox, GVGroupBox,
                                                        GVMigGroupBox}) {
    options->addWidget(group);
  }
  options->addStretch();
  body->addLayout(options);
  // A column of its own for the groups that accompany another one: the free-format group stands
  // beside the ASCII panel, the depth output beside the KML or DXF group.
  auto* side = new QVBoxLayout;
  side->addWidget(Ascii_FreeFormat_GroupBox);
  side->addWidget(KMLDepthGroupBox);
  side->addStretch();
  body->addLayout(side);
  top->addLayout(body);
  top->addWidget(ControlPanel);
  top->addWidget(ListBox1);
  top->addWidget(ExitListBox1);
}

// Looks up the groups of the chosen item and sets the visibility of each one, on or off, so it
// does not need to know the previous format. Afterwards it refreshes the controls whose state
// depends on the format. FormShow calls it too, outside crosshole mode.
void TPickSave::FormatGroupClick() {
  FileNameEdit->setEnabled(true);
  FileNameLabel->setEnabled(true);
  const int item = FormatGroup->ItemIndex();
  // The pick difference and G+V Migration start from the project's ASCII folder at each call,
  // which replaces a folder chosen earlier with SetOutputPath. This has to precede
  // FileNameEditChange, which reads the path.
  if (item == 7 || item == 10) {
    GvMigOutputPath->setText(platform::FromWin1252(shell::Globals.ProjectDir + "/ASCII/"));
  }
  // No selection (-1) or an item beyond the table gives an empty mask, which hides all the option
  // groups.
  const unsigned shown = item >= 0 && item < static_cast<int>(std::size(kShownByFormat))
                             ? kShownByFormat[static_cast<size_t>(item)]
                             : 0U;
  const auto show = [shown](QWidget* control, unsigned flags) { control->setVisible((shown & flags) != 0); };
  show(SonvexGroupBox, kSonvex);
  show(BackupFile, kBackup);
  show(AsciiPanel, kAscii);
  show(Ascii_FreeFormat_GroupBox, kFree);
  show(SeparatorGroupBox, kSeparator);
  show(KMLGroupBox, kKml);
  show(KMLDepthGroupBox, kKmlDepth);
  show(ColumsGroupBox, kColumns);
  // The box appears if either flag is set, and the lines below choose its contents. Item 4 has
  // kTomoSeveral alone, so the box opens with the several-files option while the value choice
  // stays hidden.
  show(TomographyGroupBox, kTomoSeveral | kTomoGroup);
  show(ExportSeveralPickFiles1, kTomoSeveral);
  show(TomographyGroup, kTomoGroup);
  show(TomoUseYAsZCoord, kTomoGroup);
  show(GvMigOutputPath, kOutputPath);
  show(SetOutputPath, kOutputPath);
  show(DXFGroupBox, kDxf);
  show(GVGroupBox, kGv);
  show(GVMigGroupBox, kGvMig);
  // These two items show the depth group, whose elevation controls may not yet match its current
  // choice.
  if (item == 2 || item == 8) KMLDepthsClick();
  if (item == 10) FillGVAngleGrid();
  FileNameEditChange();
  EnablePickSaveOptions();
  // Applies the pending visibility changes to the layout at once, so that adjustSize works with
  // the new size hint and not with that of the previous format.
  layout()->activate();
  adjustSize();
}

// Creates the form at the first call and hands out the same one while PickForms holds it; owner
// has an effect only when the form is created.
TPickSave& EnsurePickSave(QWidget* owner) {
  if (!PickForms.PickSave) PickForms.PickSave = new TPickSave(owner);
  return *PickForms.PickSave;
}

}  // namespace picks
