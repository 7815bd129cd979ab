/*
 * Creates the widgets of the project file-header window, lays them out in group boxes and ties
 * their signals to the form's handlers. The constructor runs in a fixed order: the Build methods
 * fill the widget members, the grid and the hidden list follow, then ConnectHandlers uses those
 * pointers and FormCreate completes the choices. From then on an edit goes from the grid through a
 * lambda into Table, and RefreshGrid carries Table back to the grid. The flag refreshing_ cuts
 * that loop while the grid is being filled. Several combo boxes are read by index, so the order of
 * their items matters.
 */
#include "io/forms/ProjectFileHeaders.h"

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
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "io/forms/IoFormsState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptionsHosts.h"

namespace io {

using platform::FromWin1252;
using platform::ToWin1252;
namespace {

// The designed widths of the 16 columns.
constexpr std::array<int, headers::ProjectTableColumns> ColumnWidths = {100, 28, 30, 58, 60, 61, 61, 62,
                                                                         31,  55, 56, 53, 48, 47, 46, 34};

// Changes the Window role in a copy of the group's own palette, so the other colour roles stay as
// they are.
void Colour(QGroupBox* group, const QColor& colour) {
  QPalette palette = group->palette();
  palette.setColor(QPalette::Window, colour);
  group->setPalette(palette);
  // A child widget does not paint its Window colour by itself; without this the palette change
  // would not show as a filled background.
  group->setAutoFillBackground(true);
}

// An editable combo box whose text need not be one of its items. Readers should therefore take
// currentText, because the index does not follow free text.
QComboBox* Combo(QWidget* parent, const QStringList& items, const QString& text) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->addItems(items);
  // Adding items to an empty box selects the first one and shows it. Setting the text afterwards
  // replaces that, so an empty `text` leaves the edit blank although items exist.
  box->setEditText(text);
  return box;
}

// The tick is set before ConnectHandlers runs, so a box that starts ticked does not call its
// toggled handler. Any state that depends on it has to be set up separately, as FormActivate does
// for FixEndCoordinate.
QCheckBox* Check(QWidget* parent, const char* caption, bool on = false) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setChecked(on);
  return box;
}

QSpinBox* Spin(QWidget* parent, int minimum, int maximum, int value) {
  auto* spin = new QSpinBox(parent);
  // The range goes first because setValue clamps to the range in force, which for a new spin box
  // is 0 to 99.
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  return spin;
}

// Builds 120 names, north before south for each zone: utm01n, utm01s, utm02n and so on up to
// utm60s. The number is padded to two digits with a zero.
QStringList UtmZones() {
  QStringList zones;
  for (int zone = 1; zone <= 60; ++zone) {
    const QString number = QStringLiteral("%1").arg(zone, 2, 10, QLatin1Char('0'));
    zones << QStringLiteral("utm") + number + QLatin1Char('n') << QStringLiteral("utm") + number + QLatin1Char('s');
  }
  return zones;
}

// The first `count` names of a list.
QStringList ChoiceItems(std::span<const std::string_view> names, size_t count) {
  QStringList items;
  // The count is cut to the length of the list because span::first must not be asked for more
  // elements than there are. The names are Windows-1252 text and are converted for Qt.
  for (const std::string_view name : names.first(std::min(count, names.size()))) items << FromWin1252(name);
  return items;
}

}  // namespace

TProjectFileHeadersForm::TProjectFileHeadersForm(QWidget* parent) : QDialog(parent) {
  // The global pointer is set before any widget exists, so code reached through it during
  // construction would find members that are not yet filled.
  ProjectFileHeadersForm = this;
  setWindowTitle(QStringLiteral("Edit several FileHeaders"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  auto* top = new QHBoxLayout;
  top->setSpacing(4);
  auto* first = new QVBoxLayout;
  first->addWidget(BuildFileChoiceBox());
  first->addWidget(BuildControlPanel());
  first->addStretch();
  top->addLayout(first);
  auto* second = new QVBoxLayout;
  // The group boxes are created with the form as parent, so Qt deletes them with it; the layouts
  // only place them.
  second->addWidget(BuildUpdateGroupBox());
  second->addWidget(BuildMarkerRelocateBox());
  second->addStretch();
  top->addLayout(second);
  top->addWidget(BuildUpdateTraceHeadersBox(), 0, Qt::AlignTop);
  top->addStretch();
  layout->addLayout(top);

  // The grid shows Table cell for cell, with the column titles in row 0. Both built-in headers are
  // hidden for that reason.
  StringGrid1 = new QTableWidget(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setColumnCount(headers::ProjectTableColumns);
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
  // ColumnWidths is sized by ProjectTableColumns, so a wider table still compiles with too few
  // widths listed, and the columns left out would get width 0.
  for (int c = 0; c < headers::ProjectTableColumns; ++c) StringGrid1->setColumnWidth(c, ColumnWidths[static_cast<size_t>(c)]);
  layout->addWidget(StringGrid1, 1);

  // The list and its close button belong to no layout; FormActivate places them over the other
  // controls. They are hidden here because child widgets would otherwise appear together with the
  // dialog, and MarkerRelocateClick shows them when there are names to report.
  ListBox1 = new QListWidget(this);
  ListBox1->hide();
  ExitListBox1 = new QPushButton(QStringLiteral("close"), this);
  ExitListBox1->hide();

  // All widget members must be filled by now, since connect reads the pointers. The calls below
  // also need finished controls: the registration takes Options1SpeedButton and FormCreate adds to
  // UTMConversion.
  ConnectHandlers();
  plot::RegisterPlotOptionsSender(plot::HostNoReplot, this, Options1SpeedButton);
  FormCreate();
}

TProjectFileHeadersForm::~TProjectFileHeadersForm() {
  // Clears the global pointer only if it still means this form. If a second form has been created
  // meanwhile, the pointer belongs to that one and stays.
  if (ProjectFileHeadersForm == this) ProjectFileHeadersForm = nullptr;
}

// Fills the members for choosing files and returns the box for the constructor to place. The same
// pattern holds for the other Build methods.
QGroupBox* TProjectFileHeadersForm::BuildFileChoiceBox() {
  FileChoiceBox = new QGroupBox(QStringLiteral("file choice"), this);
  auto* grid = new QGridLayout(FileChoiceBox);
  grid->setContentsMargins(4, 4, 4, 4);
  FileFilterEdit = new QLineEdit(FileChoiceBox);
  FileFilterEdit->setToolTip(QStringLiteral("file filter"));
  // The box starts with the text "Filepath", which is neither of its items. LoadDataClick compares
  // the text with "rawdata", so until that is picked the processed files are offered.
  Filepath = Combo(FileChoiceBox, {QStringLiteral("rawdata"), QStringLiteral("procdata")}, QStringLiteral("Filepath"));
  LoadData = new QPushButton(QStringLiteral("OpenFiles"), FileChoiceBox);
  LoadASCIIButton = new QPushButton(QStringLiteral("LoadTable"), FileChoiceBox);
  SaveASCIITable = new QPushButton(QStringLiteral("SaveTable"), FileChoiceBox);
  grid->addWidget(new QLabel(QStringLiteral("filter:"), FileChoiceBox), 0, 0);
  grid->addWidget(FileFilterEdit, 0, 1);
  grid->addWidget(Filepath, 1, 0, 1, 2);
  grid->addWidget(LoadData, 2, 0, 1, 2);
  grid->addWidget(LoadASCIIButton, 3, 0);
  grid->addWidget(SaveASCIITable, 3, 1);
  Colour(FileChoiceBox, QColor(0xB9, 0xD1, 0xEA));
  return FileChoiceBox;
}

QGroupBox* TProjectFileHeadersForm::BuildControlPanel() {
  ControlPanel = new QGroupBox(QString(), this);
  auto* grid = new QGridLayout(ControlPanel);
  grid->setContentsMargins(4, 4, 4, 4);
  UpdateButton = new QPushButton(QStringLiteral("update table"), ControlPanel);
  SaveButton = new QToolButton(ControlPanel);
  SaveButton->setText(QStringLiteral("save"));
  // As a checkable button it stays pressed while the question and the save run; SaveButtonClick
  // releases it at the end, whatever the answer was.
  SaveButton->setCheckable(true);
  SaveButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  SaveButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  PrintButton = new QPushButton(QStringLiteral("print"), ControlPanel);
  CloseButton = new QPushButton(QStringLiteral("close"), ControlPanel);
  Interpolate = new QToolButton(ControlPanel);
  Interpolate->setText(QStringLiteral("interpolate"));
  // The pressed state is the interpolation mode itself: StringGrid1SelectCell does nothing while
  // the button is up, and releases it after the second point.
  Interpolate->setCheckable(true);
  Interpolate->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  Interpolate->setToolTip(QStringLiteral("interpolate linearly between two cells of one column"));
  Options1SpeedButton = new QToolButton(ControlPanel);
  Options1SpeedButton->setText(QStringLiteral("options"));
  Options1SpeedButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  Options1SpeedButton->setToolTip(QStringLiteral("plot options"));
  grid->addWidget(UpdateButton, 0, 0);
  grid->addWidget(SaveButton, 0, 1);
  grid->addWidget(Interpolate, 1, 0);
  grid->addWidget(PrintButton, 1, 1);
  grid->addWidget(Options1SpeedButton, 2, 0);
  grid->addWidget(CloseButton, 2, 1);
  Colour(ControlPanel, QColor(0x00, 0xFF, 0xFF));
  return ControlPanel;
}

QGroupBox* TProjectFileHeadersForm::BuildUpdateGroupBox() {
  UpdateGroupBox = new QGroupBox(QStringLiteral("header options"), this);
  auto* grid = new QGridLayout(UpdateGroupBox);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setVerticalSpacing(1);
  UpdatePlotSettings = Check(UpdateGroupBox, "update plot settings");
  UpdateAxisNames = Check(UpdateGroupBox, "update axis names");
  // Starts ticked, and FixEndCoordinate can be used only while it is ticked. FormActivate sets
  // that up for the first time, FixTraceIncrementClick after each change.
  FixTraceIncrement = Check(UpdateGroupBox, "fix traceincrement", true);
  FixEndCoordinate = Check(UpdateGroupBox, "fix endcoordinate");
  UpdateDistanceDimension = Check(UpdateGroupBox, "distance dim.");
  DistDimBox = Combo(UpdateGroupBox, {"MM", "CM", "METER", "INCH", "FOOT", "TRACENR."}, QString());
  UpdateTimeDimension = Check(UpdateGroupBox, "time dim.");
  TimeDim = new QLabel(QStringLiteral("unit:"), UpdateGroupBox);
  // The byte B5 is the micro sign in Windows-1252, so it has to pass through FromWin1252 to become
  // the right character.
  TimeDimBox = Combo(UpdateGroupBox, {QStringLiteral("ns"), FromWin1252("\xB5s"), QStringLiteral("ms"), QStringLiteral("distance-dim.")}, QString());
  UpdateDataType = Check(UpdateGroupBox, "data type");
  // The position of an item is the data type number, counted from 0: "const.offset" is 0 and
  // "timeslice" is 4. ShowFirstFileUnits turns the number into text and SaveButtonClick turns the
  // text back into the number, so items must not be reordered or have others inserted between
  // them.
  DataTypeBox = Combo(UpdateGroupBox,
                      {"const.offset", "single shot", "several shots", "3D-const.offset", "timeslice",
                       "single shot/borehole", "single shot/VSP", "single shot/borehole xyz"},
                      QString());
  UpdateValueDimension = Check(UpdateGroupBox, "value dim.");
  ColorBarSign = new QLineEdit(UpdateGroupBox);
  // This option has no zone field of its own; the save takes the zone from UtmToDegreeZoneCombo in
  // the trace-header box.
  UpdateUtmZone = Check(UpdateGroupBox, "utm zone");
  ParameterFileOldFormat = Check(UpdateGroupBox, "old header format");
  // Although it stands among the header options, this tick is handed on by UpdateOptions with the
  // trace-header updates.
  InsertMarkers = Check(UpdateGroupBox, "insert markers");
  grid->addWidget(UpdatePlotSettings, 0, 0, 1, 2);
  grid->addWidget(UpdateAxisNames, 1, 0, 1, 2);
  grid->addWidget(FixTraceIncrement, 2, 0, 1, 2);
  grid->addWidget(FixEndCoordinate, 3, 0, 1, 2);
  grid->addWidget(UpdateDistanceDimension, 4, 0);
  grid->addWidget(DistDimBox, 4, 1);
  grid->addWidget(UpdateTimeDimension, 5, 0);
  auto* time = new QHBoxLayout;
  time->addWidget(TimeDim);
  time->addWidget(TimeDimBox, 1);
  grid->addLayout(time, 5, 1);
  grid->addWidget(UpdateDataType, 6, 0);
  grid->addWidget(DataTypeBox, 6, 1);
  grid->addWidget(UpdateValueDimension, 7, 0);
  grid->addWidget(ColorBarSign, 7, 1);
  grid->addWidget(UpdateUtmZone, 8, 0);
  grid->addWidget(ParameterFileOldFormat, 9, 0, 1, 2);
  grid->addWidget(InsertMarkers, 10, 0, 1, 2);
  Colour(UpdateGroupBox, QColor(0xC0, 0xDC, 0xC0));
  return UpdateGroupBox;
}

// Builds the controls that UpdateOptions later collects. Handlers change some of them while the
// window is open, so the states set here are just the starting point.
QGroupBox* TProjectFileHeadersForm::BuildUpdateTraceHeadersBox() {
  UpdateTraceHeadersBox = new QGroupBox(QStringLiteral("update traceheaders"), this);
  QWidget* box = UpdateTraceHeadersBox;
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setVerticalSpacing(1);
  UpdateTraceHeaders = new QComboBox(box);
  // The index of the chosen name is passed on as the kind of update, so the order of
  // ProjectUpdateNames must match what the update code expects.
  UpdateTraceHeaders->addItems(ChoiceItems(headers::ProjectUpdateNames, headers::ProjectUpdateNames.size()));
  UpdateTraceHeaders->setCurrentIndex(0);
  UTMConversion = new QComboBox(box);
  // Takes at most the first five names; FormCreate appends two more behind them. UpdateOptions
  // passes the index, so both places together define the numbering.
  UTMConversion->addItems(ChoiceItems(headers::ProjectConversionNames, 5));
  UtmToDegreeZoneLabel = new QLabel(QStringLiteral("zone:"), box);
  // The box shows the word "zone" until a zone is picked or typed, or ShowFirstFileUnits enters
  // that of the first loaded file.
  UtmToDegreeZoneCombo = Combo(box, UtmZones(), QStringLiteral("zone"));
  UTMLatitudeCoordinate = new platform::RadioGroup(QStringLiteral("latitude"), box);
  UTMLatitudeCoordinate->SetItems({QStringLiteral("x-coord"), QStringLiteral("y-coord")});
  UTMLatitudeCoordinate->SetColumns(2);
  GPSLatitudeCoordinate = new platform::RadioGroup(QStringLiteral("1.orig.coord"), box);
  GPSLatitudeCoordinate->SetItems({QStringLiteral("x-coord"), QStringLiteral("y-coord")});
  GPSLatitudeCoordinate->SetColumns(2);
  NoDegreeConversion = Check(box, "NMEA-string no degree");
  ConsiderBlankGPSLines = Check(box, "consider blank lines");
  GPSReadFromoneSingleFile = Check(box, "read from one file");
  AsciiInterpolUseDistancies = Check(box, "distancies instead of tracenos");
  OffsetOnXPostition = Check(box, "offset -> x");
  CorrectForOffset = Check(box, "correct for offset ");
  UpdateCorrectOffsetLabel = new QLabel(QStringLiteral("offset:"), box);
  UpdateCorrectOffsetEdit = new QLineEdit(QStringLiteral("0"), box);
  UpdateCorrectLatOffsetLabel = new QLabel(QStringLiteral("lat. offset:"), box);
  UpdateCorrectLatOffsetEdit = new QLineEdit(QStringLiteral("0"), box);
  UpdateCorrectReadFromAsciiFile = Check(box, "offsets from file");
  UpdateCorrectReadFromFileHeader = Check(box, "offsets from header");
  UpdateCorrectOffsetSmoothLabel = new QLabel(QStringLiteral("smooth:"), box);
  UpdateCorrectOffsetSmooth = Spin(box, 1, 1000, 10);
  UpdateCorrectOffsetSmoothDirection = new QComboBox(box);
  // The index is what UpdateOptions passes on: 0 for back, 1 for middle, 2 for forward. The box
  // starts at middle.
  UpdateCorrectOffsetSmoothDirection->addItems({"back", "middle", "forward"});
  UpdateCorrectOffsetSmoothDirection->setCurrentIndex(1);
  CorrectLatencyCheck = Check(box, "latency [s]:");
  CorrectLatency = new QLineEdit(QStringLiteral("0"), box);
  // Matches CorrectLatencyCheck, which starts unticked. No signal is connected yet that could
  // bring the two into step.
  CorrectLatency->setEnabled(false);
  SmoothXYCoordinates = Check(box, "smooth xy-coord.");
  SmoothZCoordinates = Check(box, "smooth z-coord.");
  SmoothCoordinatesEdit = Spin(box, 0, 1000, 4);
  CalculateDistancies = Check(box, "calculate distancies");
  // The four topography choices have their own widget and grid inside the box. Without margins
  // they line up with the rows above, and the whole panel fills one row across the four columns.
  TopographyPanel = new QWidget(box);
  auto* topography = new QGridLayout(TopographyPanel);
  topography->setContentsMargins(0, 0, 0, 0);
  TopographyShot = Check(TopographyPanel, "shot", true);
  TopographyReceiver = Check(TopographyPanel, "receiver", true);
  TopographyUseXReceiverCoordinates = Check(TopographyPanel, "use x-coord.", true);
  ApplyXZTopography = Check(TopographyPanel, "apply xz");
  topography->addWidget(TopographyShot, 0, 0);
  topography->addWidget(TopographyReceiver, 0, 1);
  topography->addWidget(TopographyUseXReceiverCoordinates, 1, 0);
  topography->addWidget(ApplyXZTopography, 1, 1);
  for (QLineEdit* edit : {UpdateCorrectOffsetEdit, UpdateCorrectLatOffsetEdit, CorrectLatency}) {
    edit->setMaximumWidth(70);
  }

  grid->addWidget(UpdateTraceHeaders, 0, 0, 1, 2);
  grid->addWidget(UTMConversion, 0, 2, 1, 2);
  grid->addWidget(UtmToDegreeZoneLabel, 1, 2);
  grid->addWidget(UtmToDegreeZoneCombo, 1, 3);
  // This group spans rows 1 and 2 on the left, while the zone label and combo take row 1 on the
  // right and GPSLatitudeCoordinate row 2. Moving one of them means checking the spans of the
  // others, as a grid lets widgets overlap without a warning.
  grid->addWidget(UTMLatitudeCoordinate, 1, 0, 2, 2);
  grid->addWidget(GPSLatitudeCoordinate, 2, 2, 1, 2);
  grid->addWidget(NoDegreeConversion, 3, 0, 1, 2);
  grid->addWidget(ConsiderBlankGPSLines, 3, 2, 1, 2);
  grid->addWidget(GPSReadFromoneSingleFile, 4, 0, 1, 2);
  grid->addWidget(AsciiInterpolUseDistancies, 4, 2, 1, 2);
  grid->addWidget(OffsetOnXPostition, 5, 0, 1, 2);
  grid->addWidget(CorrectForOffset, 5, 2, 1, 2);
  grid->addWidget(UpdateCorrectOffsetLabel, 6, 0);
  grid->addWidget(UpdateCorrectOffsetEdit, 6, 1);
  grid->addWidget(UpdateCorrectLatOffsetLabel, 6, 2);
  grid->addWidget(UpdateCorrectLatOffsetEdit, 6, 3);
  grid->addWidget(UpdateCorrectReadFromAsciiFile, 7, 0, 1, 2);
  grid->addWidget(UpdateCorrectReadFromFileHeader, 7, 2, 1, 2);
  grid->addWidget(UpdateCorrectOffsetSmoothLabel, 8, 0);
  grid->addWidget(UpdateCorrectOffsetSmooth, 8, 1);
  grid->addWidget(UpdateCorrectOffsetSmoothDirection, 8, 2, 1, 2);
  grid->addWidget(CorrectLatencyCheck, 9, 0);
  grid->addWidget(CorrectLatency, 9, 1);
  grid->addWidget(CalculateDistancies, 9, 2, 1, 2);
  grid->addWidget(SmoothXYCoordinates, 10, 0);
  // Spans columns 1 and 2 so that the spin box shared by both smoothing choices fits into column
  // 3.
  grid->addWidget(SmoothZCoordinates, 10, 1, 1, 2);
  grid->addWidget(SmoothCoordinatesEdit, 10, 3);
  grid->addWidget(TopographyPanel, 11, 0, 1, 4);
  Colour(UpdateTraceHeadersBox, QColor(0xD7, 0xE4, 0xF2));
  return UpdateTraceHeadersBox;
}

// Position and number stay plain text here; MarkerRelocateClick hands both on as strings without
// checking them.
QGroupBox* TProjectFileHeadersForm::BuildMarkerRelocateBox() {
  MarkerRelocateBox = new QGroupBox(QStringLiteral("MarkerRelocate/Dimensions"), this);
  auto* grid = new QGridLayout(MarkerRelocateBox);
  grid->setContentsMargins(4, 4, 4, 4);
  MarkerRelocateEdit = new QLineEdit(QStringLiteral("0"), MarkerRelocateBox);
  MarkerRelocateNumber = new QLineEdit(QStringLiteral("1"), MarkerRelocateBox);
  CommentMarker = Check(MarkerRelocateBox, "comment marker");
  MarkerRelocate = new QPushButton(QStringLiteral("MarkerRelocate"), MarkerRelocateBox);
  grid->addWidget(new QLabel(QStringLiteral("position"), MarkerRelocateBox), 0, 0);
  grid->addWidget(MarkerRelocateEdit, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("number"), MarkerRelocateBox), 1, 0);
  grid->addWidget(MarkerRelocateNumber, 1, 1);
  grid->addWidget(CommentMarker, 2, 0, 1, 2);
  grid->addWidget(MarkerRelocate, 3, 0, 1, 2);
  return MarkerRelocateBox;
}

// The choice of signal decides whether a change made by code also runs the handler. Here clicked
// answers the user alone, whereas toggled, textChanged and currentIndexChanged also answer calls
// such as setChecked, setText and setCurrentIndex.
void TProjectFileHeadersForm::ConnectHandlers() {
  connect(CloseButton, &QPushButton::clicked, this, &TProjectFileHeadersForm::CloseButtonClick);
  // Runs for setText as well, so when FormActivate or LoadDataClick shows the shared filter, the
  // same text is written back to it.
  connect(FileFilterEdit, &QLineEdit::textChanged, this, &TProjectFileHeadersForm::FileFilterEditChange);
  connect(LoadData, &QPushButton::clicked, this, &TProjectFileHeadersForm::LoadDataClick);
  connect(LoadASCIIButton, &QPushButton::clicked, this, &TProjectFileHeadersForm::LoadASCIIButtonClick);
  connect(SaveASCIITable, &QPushButton::clicked, this, &TProjectFileHeadersForm::SaveASCIITableClick);
  connect(UpdateButton, &QPushButton::clicked, this, &TProjectFileHeadersForm::UpdateButtonClick);
  // With clicked, the setChecked(false) at the end of SaveButtonClick does not start a second
  // save.
  connect(SaveButton, &QToolButton::clicked, this, &TProjectFileHeadersForm::SaveButtonClick);
  connect(PrintButton, &QPushButton::clicked, this, &TProjectFileHeadersForm::PrintButtonClick);
  connect(Options1SpeedButton, &QToolButton::clicked, this, &TProjectFileHeadersForm::Options1SpeedButtonClick);
  connect(FixTraceIncrement, &QCheckBox::toggled, this, &TProjectFileHeadersForm::FixTraceIncrementClick);
  connect(Interpolate, &QToolButton::clicked, this, &TProjectFileHeadersForm::InterpolateClick);
  connect(ExitListBox1, &QPushButton::clicked, this, &TProjectFileHeadersForm::ExitListBox1Click);
  connect(MarkerRelocate, &QPushButton::clicked, this, &TProjectFileHeadersForm::MarkerRelocateClick);
  connect(UpdateTraceHeaders, &QComboBox::currentIndexChanged, this,
          &TProjectFileHeadersForm::UpdateTraceHeadersChange);
  connect(CorrectForOffset, &QCheckBox::toggled, this, &TProjectFileHeadersForm::CorrectForOffsetClick);
  connect(CorrectLatencyCheck, &QCheckBox::toggled, this, &TProjectFileHeadersForm::CorrectLatencyCheckClick);
  // With toggled, the handler also runs when SaveButtonClick takes this tick away after a save.
  connect(UpdateCorrectReadFromAsciiFile, &QCheckBox::toggled, this,
          &TProjectFileHeadersForm::UpdateCorrectReadFromAsciiFileClick);
  connect(UpdateCorrectReadFromFileHeader, &QCheckBox::toggled, this,
          &TProjectFileHeadersForm::UpdateCorrectReadFromFileHeaderClick);
  connect(UTMConversion, &QComboBox::currentIndexChanged, this, &TProjectFileHeadersForm::UTMConversionChange);
  connect(UTMLatitudeCoordinate, &platform::RadioGroup::Clicked, this,
          &TProjectFileHeadersForm::UTMLatitudeCoordinateClick);
  // Qt gives row before column, the handler takes column before row: the cell in row 3, column 5
  // becomes StringGrid1SelectCell(5, 3). A negative row or column means that there is no current
  // cell.
  connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    if (!refreshing_ && row >= 0 && column >= 0) StringGrid1SelectCell(column, row);
  });
  // The signal also comes for each setText in RefreshGrid. Without the flag, filling the grid
  // would send every cell back into Table as if the user had typed it.
  connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int row, int column) {
    if (!refreshing_) TakeCellEdit(row, column);
  });
}

}  // namespace io
