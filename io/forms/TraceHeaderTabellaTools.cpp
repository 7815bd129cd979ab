// The geometry tools of the trace-header table window: the receiver-coordinate check, the
// smoothings, exchanges of axes and roles, the lateral offset, the projection on x, distances,
// topography and borehole deviations, the acquisition-time order and the single-column tools.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>
#include <optional>

#include "headers/IoState.h"
#include "headers/TraceHeaderInterpolation.h"
#include "headers/imports/BoreholeImport.h"
#include "headers/imports/FileHeaderCoordinates.h"
#include "headers/imports/TopographyImport.h"
#include "io/forms/TraceHeaderTabellaControls.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "io/forms/TraceHeaderTabellaModel.h"
#include "io/headertables/ProfileFlip.h"
#include "io/headertables/TableColumnTools.h"
#include "io/headertables/TableGeometryTools.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace io {

namespace {

using tabella::BusyCursor;
using tabella::NamedButton;
using tabella::PrimaryDataFile;

QCheckBox* NamedCheckBox(const char* caption, QWidget* parent, const char* name) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// A number typed into a text question; none when cancelled or not a number (then said so).
std::optional<double> AskNumber(const char* prompt, const char* value) {
  // Carries the suggested value into the question and the typed answer back out.
  std::string text = value;
  if (!platform::AskText("value", prompt, text)) return std::nullopt;
  // A cancelled question and an unreadable answer both reach the caller as an empty optional, so
  // callers need a single test before touching the table.
  const std::optional<double> number = shell::TextToFloat(text);
  if (!number) platform::ShowError("'" + text + "' is not a valid floating point value");
  return number;
}

// The chosen file of an open dialog, none when cancelled.
std::optional<std::string> ChooseOneFile(const std::string& title, const std::string& folder, const char* filter) {
  platform::FileDialogRequest request;
  request.title = title;
  request.folder = folder;
  request.filter = filter;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // An empty list is how a cancelled dialog shows up here; without this test front() would be
  // undefined.
  if (chosen.empty()) return std::nullopt;
  return chosen.front();
}

}  // namespace

// Creates and lays out the geometry controls but connects nothing; ConnectGeometryTools does that
// and needs these pointers to be set already.
QGroupBox* TTraceHeaderTabellaForm::BuildCheckGroupBox() {
  auto* group = new QGroupBox(QStringLiteral("geometry"), this);
  group->setObjectName(QStringLiteral("CheckGroupBox"));
  group->setAutoFillBackground(true);
  QPalette moneyGreen = group->palette();
  moneyGreen.setColor(QPalette::Window, QColor(192, 220, 192));
  group->setPalette(moneyGreen);
  auto* grid = new QGridLayout(group);
  CheckRecCoordinates = NamedButton("check rec.coordinates", group, "CheckRecCoordinates");
  CheckFactorEdit = new QSpinBox(group);
  CheckFactorEdit->setObjectName(QStringLiteral("CheckFactorEdit"));
  CheckFactorEdit->setRange(1, 100);
  CheckFactorEdit->setValue(2);
  SmoothReceiverCoordinates = NamedButton("smooth rec. xy-coord.", group, "SmoothReceiverCoordinates");
  SmoothReceiverZCoordinates = NamedButton("smooth rec. z-coord.", group, "SmoothReceiverZCoordinates");
  SmoothReceiverCoordinatesEdit = new QSpinBox(group);
  SmoothReceiverCoordinatesEdit->setObjectName(QStringLiteral("SmoothReceiverCoordinatesEdit"));
  // The user enters a window in traces; both smoothing handlers turn it into a half width through
  // SmoothingHalfWidth before use.
  SmoothReceiverCoordinatesEdit->setRange(1, 9999);
  SmoothReceiverCoordinatesEdit->setValue(5);
  ExchangeXandYCoordinates = NamedButton("x <-> y", group, "ExchangeXandYCoordinates");
  ExchangeYandZCoordinates = NamedButton("y <-> z", group, "ExchangeYandZCoordinates");
  ExchangeSourceReceiver = NamedButton("source <-> rec.", group, "ExchangeSourceReceiver");
  CopyReceiverToSource = NamedButton("rec. -> source ", group, "CopyReceiverToSource");
  CorrectForLateralOffset = NamedButton("correct lat.offset", group, "CorrectForLateralOffset");
  ProjectOnXCoord = NamedButton("project on x", group, "ProjectOnXCoord");
  UpdateDistancies = NamedButton("update distancies", group, "UpdateDistancies");
  UseZCoordinates = NamedCheckBox("use z-coordinates", group, "UseZCoordinates");
  CheckSortingByTimes = NamedButton("check time sorting", group, "CheckSortingByTimes");
  ViewGeometry = NamedButton("view rec. geometry ", group, "ViewGeometry");
  ViewGeometryWithinGPSMap = NamedCheckBox("use GPS Map", group, "ViewGeometryWithinGPSMap");
  Crosshole_ApplyBoreholeDeviations =
      NamedButton("apply borehole deviations", group, "Crosshole_ApplyBoreholeDeviations");
  Borehole_3DView = NamedButton("3D-view of boreholes", group, "Borehole_3DView");
  // These two buttons act as switches: their click handlers read isChecked() to decide between
  // opening and closing the view.
  ViewGeometry->setCheckable(true);
  Borehole_3DView->setCheckable(true);
  auto* factor = new QHBoxLayout;
  factor->addWidget(new QLabel(QStringLiteral("factor f.check: "), group));
  factor->addWidget(CheckFactorEdit);
  auto* window = new QHBoxLayout;
  window->addWidget(new QLabel(QStringLiteral("smoothing traces: "), group));
  window->addWidget(SmoothReceiverCoordinatesEdit);
  grid->addWidget(CheckRecCoordinates, 0, 0);
  grid->addLayout(factor, 1, 0);
  grid->addWidget(SmoothReceiverCoordinates, 0, 1);
  grid->addWidget(SmoothReceiverZCoordinates, 1, 1);
  grid->addLayout(window, 2, 1);
  grid->addWidget(ExchangeXandYCoordinates, 0, 2);
  grid->addWidget(ExchangeYandZCoordinates, 1, 2);
  grid->addWidget(ExchangeSourceReceiver, 2, 2);
  grid->addWidget(CopyReceiverToSource, 0, 3);
  grid->addWidget(CorrectForLateralOffset, 1, 3);
  grid->addWidget(ProjectOnXCoord, 2, 3);
  grid->addWidget(UpdateDistancies, 0, 4);
  grid->addWidget(UseZCoordinates, 1, 4);
  grid->addWidget(CheckSortingByTimes, 2, 4);
  grid->addWidget(ViewGeometry, 0, 5);
  grid->addWidget(ViewGeometryWithinGPSMap, 1, 5);
  grid->addWidget(Crosshole_ApplyBoreholeDeviations, 2, 0);
  grid->addWidget(Borehole_3DView, 2, 5);
  return group;
}

// The check boxes here are plain options that TopographyXZValuesClick reads when its button is
// pressed. The last two exclude each other, which their click handlers enforce.
QGroupBox* TTraceHeaderTabellaForm::BuildTopographyGroup() {
  auto* group = new QGroupBox(QStringLiteral("topography"), this);
  group->setObjectName(QStringLiteral("TopographyGroup"));
  auto* grid = new QGridLayout(group);
  TopographyXZValues = NamedButton("topography (x,z values)", group, "TopographyXZValues");
  TopographyShot = NamedCheckBox("update shot z-pos.", group, "TopographyShot");
  TopographyReceiver = NamedCheckBox("update receiver z-pos.", group, "TopographyReceiver");
  TopographyUseXCoordinates = NamedCheckBox("use x-traceheadercoord.", group, "TopographyUseXCoordinates");
  ApplyXZTopography = NamedCheckBox("apply x-z topography", group, "ApplyXZTopography");
  GetDistanceAlongTopography = NamedCheckBox("get distance along topography", group, "GetDistanceAlongTopography");
  TopographyShot->setChecked(true);
  TopographyReceiver->setChecked(true);
  grid->addWidget(TopographyXZValues, 0, 0);
  grid->addWidget(TopographyShot, 1, 0);
  grid->addWidget(TopographyReceiver, 2, 0);
  grid->addWidget(TopographyUseXCoordinates, 0, 1);
  grid->addWidget(ApplyXZTopography, 1, 1);
  grid->addWidget(GetDistanceAlongTopography, 2, 1);
  return group;
}

void TTraceHeaderTabellaForm::AddColumnTools(QFrame* frame) {
  ReadFromFile2Colums = NamedButton("read from file", frame, "ReadFromFile2Colums");
  AddConstantValue = NamedButton("add const.value", frame, "AddConstantValue");
  MultiplyByValue = NamedButton("multiply by value", frame, "MultiplyByValue");
  TakeOverForAll = NamedButton("take over for all", frame, "TakeOverForAll");
  ReverseOrder = NamedButton("reverse order", frame, "ReverseOrder");
  // The cast is not checked at run time, so the frame must already own a QVBoxLayout when it is
  // passed in. The buttons are appended below whatever that layout holds.
  auto* layout = static_cast<QVBoxLayout*>(frame->layout());
  for (QPushButton* button : {ReadFromFile2Colums, AddConstantValue, MultiplyByValue, TakeOverForAll, ReverseOrder}) {
    layout->addWidget(button);
  }
}

// Must run after the controls have been built, because the table below copies the button pointers
// as they are at this moment. A button created later would not be connected.
void TTraceHeaderTabellaForm::ConnectGeometryTools() {
  using F = TTraceHeaderTabellaForm;
  // A new parameterless tool needs just one more pair here. The member pointer type fixes the
  // signature, and Qt drops the checked flag that clicked() carries.
  const std::pair<QPushButton*, void (F::*)()> handlers[] = {
      {CheckRecCoordinates, &F::CheckRecCoordinatesClick},
      {SmoothReceiverCoordinates, &F::SmoothReceiverCoordinatesClick},
      {SmoothReceiverZCoordinates, &F::SmoothReceiverZCoordinatesClick},
      {ExchangeXandYCoordinates, &F::ExchangeXandYCoordinatesClick},
      {ExchangeYandZCoordinates, &F::ExchangeYandZCoordinatesClick},
      {ExchangeSourceReceiver, &F::ExchangeSourceReceiverClick},
      {CopyReceiverToSource, &F::CopyReceiverToSourceClick},
      {CorrectForLateralOffset, &F::CorrectForLateralOffsetClick},
      {ProjectOnXCoord, &F::ProjectOnXCoordClick},
      {UpdateDistancies, &F::UpdateDistanciesClick},
      {TopographyXZValues, &F::TopographyXZValuesClick},
      {Crosshole_ApplyBoreholeDeviations, &F::Crosshole_ApplyBoreholeDeviationsClick},
      {CheckSortingByTimes, &F::CheckSortingByTimesClick},
      {ExitListBox1, &F::ExitListBox1Click},
      {ReadFromFile2Colums, &F::ReadFromFile2ColumsClick},
      {AddConstantValue, &F::AddConstantValueClick},
      {MultiplyByValue, &F::MultiplyByValueClick},
      {TakeOverForAll, &F::TakeOverForAllClick},
      {ReverseOrder, &F::ReverseOrderClick},
  };
  for (const auto& [button, handler] : handlers) connect(button, &QPushButton::clicked, this, handler);
  // clicked() is emitted for user clicks and not for setChecked(), so when one of these two
  // handlers clears the other box, the other handler is not set off in turn.
  connect(ApplyXZTopography, &QCheckBox::clicked, this, &F::ApplyXZTopographyClick);
  connect(GetDistanceAlongTopography, &QCheckBox::clicked, this, &F::GetDistanceAlongTopographyClick);
  connect(ViewGeometry, &QPushButton::clicked, this, &F::ViewGeometryClick);
  connect(Borehole_3DView, &QPushButton::clicked, this, &F::Borehole_3DViewClick);
}

// Closing step of the tools that change values in memory: it marks the table as unsaved and makes
// the grid redraw. It announces changed cells, not a changed number of rows or columns.
void TTraceHeaderTabellaForm::TableEdited() {
  TabellaChanged = true;
  model_->CellsChanged();
}

// Replaces the table with the content of the primary data file. TabellaMode is set to 0 for the
// duration of the load and then put back, so the mode the user works in survives. Handlers that
// let a routine change the file call this afterwards and then clear TabellaChanged, since table
// and file agree again.
void TTraceHeaderTabellaForm::ReloadTabellaFromFile() {
  const int32_t mode = TabellaMode;
  TabellaMode = 0;
  LoadTabellaFromDataFile(PrimaryDataFile());
  TabellaMode = mode;
}

// Writes the table into the primary data file and turns the failure flag round, so true means
// written. Tools that work on the file call this first, so that edits made in the grid take part
// in their calculation.
bool TTraceHeaderTabellaForm::SaveTabella() {
  bool failed = false;
  RewriteDataFileFromTabella(PrimaryDataFile(), failed);
  return !failed;
}

// Searches for outlying receiver coordinates, lists their trace numbers over the window and offers
// a repair. Single outliers are interpolated in memory; if a long breakout is among them, the
// repair goes through the data file instead. Nothing found means no list and no question.
void TTraceHeaderTabellaForm::CheckRecCoordinatesClick() {
  headers::ReceiverBreakouts found;
  {
    // The inner scope ends the busy cursor before the list and the questions appear.
    const BusyCursor busy;
    found = headers::FindReceiverBreakouts(Table, CheckFactorEdit->value());
  }
  if (found.Rows.empty()) return;
  ListBox1->clear();
  ListBox1->addItem(QString::number(found.Rows.size()) + QStringLiteral(" wrong coordinates found for tracenumber: "));
  for (const int32_t row : found.Rows) ListBox1->addItem(QString::number(row));
  // In a window of 1600 by 800 pixels the list starts at (100, 50) and measures 800 by 400.
  ListBox1->setGeometry(width() / 16, height() / 16, width() / 2, height() / 2);
  ExitListBox1->adjustSize();
  // move() places the top left corner, so half the button's own size is taken off to centre it on
  // the list. adjustSize() has to come first, as it determines that size.
  ExitListBox1->move(ListBox1->geometry().center() - ExitListBox1->rect().center());
  ListBox1->show();
  ListBox1->raise();
  ExitListBox1->show();
  // Raised after the list; in the opposite order the list would cover its own close button.
  ExitListBox1->raise();
  if (found.LongBreakout) {
    if (platform::AskYesNo("do you wish to interpolate and save the found coordinates")) {
      // Zero marks the rows as gaps for the interpolation that follows.
      headers::ZeroBreakoutRows(Table, found.Rows);
      TableEdited();
      const BusyCursor busy;
      // The interpolation below works on the data file and not on the table, so the zeroed rows
      // have to be in the file first. If saving fails, nothing is interpolated and the table stays
      // marked as changed.
      if (SaveTabella()) {
        // The zeroed traces are gaps even where they keep an acquisition time.
        const bool ignoreTimes = TraceHeaderDialog.IgnoreTimeCollect;
        // Shared dialog state, changed for this one call and put back right after it, so the
        // user's own setting is kept.
        TraceHeaderDialog.IgnoreTimeCollect = true;
        bool failed = false;
        InterpolateTraceHeaderCoordinates(PrimaryDataFile(), false, true, false, failed, 0);
        TraceHeaderDialog.IgnoreTimeCollect = ignoreTimes;
        // Fetches the interpolated coordinates from the file into the grid.
        ReloadTabellaFromFile();
        TabellaChanged = false;
      }
    }
  } else if (platform::AskYesNo("do you wish to interpolate the found coordinates")) {
    // This repair stays in the table; the file is untouched until the table is saved.
    headers::InterpolateSingleBreakouts(Table, found.Rows);
    TableEdited();
  }
  // Reached after either answer, so the list is gone whether or not the repair was accepted.
  ExitListBox1Click();
}

void TTraceHeaderTabellaForm::ExitListBox1Click() {
  ListBox1->hide();
  ExitListBox1->hide();
}

// Smooths x and y of the receivers as a pair, and those of the shots too when the shot box is
// checked. A table too short for the window is left before any column is touched, so it is not
// marked as changed either.
void TTraceHeaderTabellaForm::SmoothReceiverCoordinatesClick() {
  const BusyCursor busy;
  const int32_t h = headers::SmoothingHalfWidth(SmoothReceiverCoordinatesEdit->value());
  if (!headers::TableFitsSmoothingWindow(Table.TraceCount(), h)) return;
  headers::SmoothColumnPair(Table, headers::ColumnRecX, headers::ColumnRecY, h);
  if (SmoothShotCoordinates->isChecked()) headers::SmoothColumnPair(Table, headers::ColumnShotX, headers::ColumnShotY, h);
  TableEdited();
}

// Same window and same length test as the xy smoothing, but z is treated as a column on its own.
void TTraceHeaderTabellaForm::SmoothReceiverZCoordinatesClick() {
  const BusyCursor busy;
  const int32_t h = headers::SmoothingHalfWidth(SmoothReceiverCoordinatesEdit->value());
  if (!headers::TableFitsSmoothingWindow(Table.TraceCount(), h)) return;
  headers::SmoothZColumn(Table, headers::ColumnRecZ, h);
  if (SmoothShotCoordinates->isChecked()) headers::SmoothZColumn(Table, headers::ColumnShotZ, h);
  TableEdited();
}

// Shots and receivers are exchanged together, so both stay in the same axis convention.
void TTraceHeaderTabellaForm::ExchangeXandYCoordinatesClick() {
  headers::ExchangeColumns(Table, headers::ColumnShotX, headers::ColumnShotY);
  headers::ExchangeColumns(Table, headers::ColumnRecX, headers::ColumnRecY);
  TableEdited();
}

void TTraceHeaderTabellaForm::ExchangeYandZCoordinatesClick() {
  headers::ExchangeColumns(Table, headers::ColumnShotY, headers::ColumnShotZ);
  headers::ExchangeColumns(Table, headers::ColumnRecY, headers::ColumnRecZ);
  TableEdited();
}

void TTraceHeaderTabellaForm::ExchangeSourceReceiverClick() {
  // Relies on x, y and z being neighbouring columns in the same order for shot and receiver: c = 2
  // has to reach shot z and receiver z. Reordering the column constants would pair the wrong
  // columns without a compile error.
  for (int32_t c = 0; c < 3; ++c) headers::ExchangeColumns(Table, headers::ColumnShotX + c, headers::ColumnRecX + c);
  TableEdited();
}

void TTraceHeaderTabellaForm::CopyReceiverToSourceClick() {
  // The source column comes first and the target second. The same neighbouring x, y, z order is
  // assumed as in the exchange of source and receiver.
  for (int32_t c = 0; c < 3; ++c) headers::CopyColumn(Table, headers::ColumnRecX + c, headers::ColumnShotX + c);
  TableEdited();
}

void TTraceHeaderTabellaForm::CorrectForLateralOffsetClick() {
  headers::CorrectLateralOffset(Table);
  TableEdited();
}

// Projects the profile on the x axis through the data file, turning the profile round first when
// it runs towards smaller coordinates.
void TTraceHeaderTabellaForm::ProjectOnXCoordClick() {
  const int32_t n = Table.TraceCount();
  if (n < 1) return;
  // Adds the drop in receiver x and in receiver y from the first to the last trace. With x from
  // 100 to 40 and y from 10 to 20 this is 60 - 10 = 50, so the profile is flipped; with x from 0
  // to 50 and constant y it is -50 and the order stays. A single trace gives 0 and is not flipped.
  const double towardsStart = (Table.Value(headers::ColumnRecX, 1) - Table.Value(headers::ColumnRecX, n)) +
                              (Table.Value(headers::ColumnRecY, 1) - Table.Value(headers::ColumnRecY, n));
  const std::string dataFile = PrimaryDataFile();
  if (towardsStart > 0) {
    // The flip works on the file, so the table goes there first. If either step fails the handler
    // stops before the projection.
    if (!SaveTabella()) return;
    const BusyCursor busy;
    if (!headers::FlipProfileInPlace(dataFile)) return;
  }
  bool failed = false;
  // The text selects the operation, so it has to stay exactly as UpdateTraceHeaders knows it.
  headerimport::UpdateTraceHeaders(dataFile, "project on x-coord.", failed);
  ReloadTabellaFromFile();
  TabellaChanged = false;
}

// The start position and the choice to use z travel through shared state, because
// UpdateTraceHeaders takes just a file and an operation name. Both must be set before that call. A
// failed save ends the handler, so distances are not computed from coordinates that differ from
// the grid.
void TTraceHeaderTabellaForm::UpdateDistanciesClick() {
  headerimport::DistanceCalculation.DistanceCalcStart = static_cast<float>(shell::FileHeader.ProfileStart);
  TraceHeaderDialog.CalculateDistanciesUseZCoordinate = UseZCoordinates->isChecked();
  if (!SaveTabella()) return;
  bool failed = false;
  headerimport::UpdateTraceHeaders(PrimaryDataFile(), "calculate distancies", failed);
  ReloadTabellaFromFile();
  TabellaChanged = false;
}

void TTraceHeaderTabellaForm::TopographyXZValuesClick() {
  const std::optional<std::string> chosen = ChooseOneFile(
      "topography (x,z values)", shell::Globals.ProjectDir + "/ASCII/", "Topography-data(*.TOP)|*.TOP|all files|*.*");
  if (!chosen) return;
  bool failed = false;
  // The five options are plain bools passed by position: shot z, receiver z, use x coordinates,
  // apply x-z, distance along topography. Swapping two of them would still compile.
  headerimport::UpdateTraceHeadersFromTopography(failed, PrimaryDataFile(), *chosen, TopographyShot->isChecked(),
                                                 TopographyReceiver->isChecked(),
                                                 TopographyUseXCoordinates->isChecked(), ApplyXZTopography->isChecked(),
                                                 GetDistanceAlongTopography->isChecked());
  ReloadTabellaFromFile();
  TabellaChanged = false;
}

// Checking this box clears the distance option, and the other way round in the next handler.
// Unchecking leaves the other alone, so both may be off but not both on after a click.
void TTraceHeaderTabellaForm::ApplyXZTopographyClick() {
  if (ApplyXZTopography->isChecked()) GetDistanceAlongTopography->setChecked(false);
}

void TTraceHeaderTabellaForm::GetDistanceAlongTopographyClick() {
  if (GetDistanceAlongTopography->isChecked()) ApplyXZTopography->setChecked(false);
}

// Applies a pair of deviation files, source hole first and receiver hole second, to the data file
// and reloads the table from it. The file is not corrected until both names are known.
void TTraceHeaderTabellaForm::Crosshole_ApplyBoreholeDeviationsClick() {
  if (TabellaChanged) {
    if (platform::AskYesNo("changes have not been saved yet - do you wish to save the changes? - otherwise these will "
                           "be lost")) {
      SaveTabella();
    }
    TabellaChanged = false;
  }
  const std::optional<std::string> source = ChooseOneFile("choose source borehole file", shell::Globals.ProjectDir,
                                                          "borehole deviation files (*.*)|*.*");
  if (!source) return;
  // The second dialog opens in the folder of the first choice. Cancelling here brings a message,
  // unlike cancelling the first dialog, because one file has already been picked.
  const std::optional<std::string> receiver = ChooseOneFile(
      "choose receiver borehole file", platform::FolderOfPath(*source), "borehole deviation files (*.*)|*.*");
  if (!receiver) {
    platform::ShowError("2 borehole deviation files must be loaded");
    return;
  }
  bool failed = false;
  headerimport::ApplyBoreholeDeviations(failed, PrimaryDataFile(), *source, *receiver);
  ReloadTabellaFromFile();
  TabellaChanged = false;
}

void TTraceHeaderTabellaForm::CheckSortingByTimesClick() {
  // Held in an optional so that the busy cursor can be ended for the question and started again
  // for the work after it.
  std::optional<BusyCursor> busy;
  busy.emplace();
  // Not every table has the acquisition time column. A column with index k exists only from k + 1
  // columns on, hence the <=.
  if (Table.ColumnCount() <= headers::ColumnTimeCollect) return;
  const int32_t unordered = headers::CountUnorderedTimes(Table);
  if (unordered == 0) return;
  TabellaChanged = true;
  busy.reset();
  if (!platform::AskYesNo(std::to_string(unordered) + " entries not in ascending order - set to 0?")) return;
  busy.emplace();
  headers::ZeroUnorderedTimes(Table);
  TableEdited();
}

void TTraceHeaderTabellaForm::ReadFromFile2ColumsClick() {
  const std::optional<std::string> chosen =
      ChooseOneFile("read from file", shell::Globals.ProjectDir + "/ASCII/", "all files (*.*)|*.*");
  if (!chosen) return;
  std::vector<double> values;
  // A file that cannot be read leaves the column as it was and the table unmarked.
  if (!headers::ReadColumnFile(*chosen, Table.TraceCount(), values)) return;
  headers::SetColumn(Table, TabellaColumn, values);
  Edit2Colums->hide();
  TableEdited();
}

void TTraceHeaderTabellaForm::AddConstantValueClick() {
  const std::optional<double> value = AskNumber("enter constant value for addition", "0");
  if (!value) return;
  headers::AddToColumn(Table, TabellaColumn, *value);
  // Shot z is overwritten with the new receiver z, not raised by the same constant. Adding 2 to a
  // receiver z of 10 gives 12, and a shot z of 7 then becomes 12 as well.
  if (TabellaColumn == headers::ColumnRecZ && SmoothShotCoordinates->isChecked()) {
    headers::CopyColumn(Table, headers::ColumnRecZ, headers::ColumnShotZ);
  }
  TableEdited();
}

void TTraceHeaderTabellaForm::MultiplyByValueClick() {
  const std::optional<double> value = AskNumber("enter constant value for multiplication", "1");
  if (!value) return;
  headers::MultiplyColumn(Table, TabellaColumn, *value);
  // As with the addition, shot z takes the product computed for the receiver: receiver z 10 times
  // 3 gives 30 for both, whatever shot z was before.
  if (TabellaColumn == headers::ColumnRecZ && SmoothShotCoordinates->isChecked()) {
    headers::CopyColumn(Table, headers::ColumnRecZ, headers::ColumnShotZ);
  }
  TableEdited();
}

void TTraceHeaderTabellaForm::TakeOverForAllClick() {
  // The chosen cell is read while the vector is built, before the column is written. With 4 traces
  // and 2.5 in the cell, the column receives four times 2.5.
  headers::SetColumn(Table, TabellaColumn,
                     std::vector<double>(static_cast<size_t>(Table.TraceCount()), Table.Value(TabellaColumn, TabellaRow)));
  TableEdited();
}

// Reverses entries of the chosen column, with the channel text handed to ReverseRows as typed.
// Cancelling the question leaves the table unmarked.
void TTraceHeaderTabellaForm::ReverseOrderClick() {
  std::string channels;
  if (!platform::AskText("channels to be reversed", "enter the channels - e.g 1-12 or 1,2,3,4", channels)) return;
  headers::ReverseRows(Table, TabellaColumn, channels);
  TableEdited();
}

}  // namespace io
