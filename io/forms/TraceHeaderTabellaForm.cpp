/*
 * Runs the life of an editable trace-coordinate grid, from loading a data file to the save
 * question on closing. Table holds the values, model_ presents them to StringGrid1, and typed text
 * comes back through StringGrid1SetEditText, which raises TabellaChanged. Showing the window loads
 * the primary file and picks the tool groups that suit the profile; leaving it passes through
 * done(), which offers to save while that flag is up. Table rows count from 1 and view rows from
 * 0, so code taking a row from a Qt index adds 1. TabellaMode 1 ties the gain column to the gains
 * of the 2D display.
 */
#include "io/forms/TraceHeaderTabellaForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "headers/IoState.h"
#include "headers/imports/GeometryFileImport.h"
#include "io/forms/SingleChartForm.h"
#include "io/forms/TraceHeaderTabellaControls.h"
#include "io/forms/TraceHeaderTabellaModel.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/WindowPlacement.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace io {

namespace {

using tabella::NamedButton;
using tabella::PrimaryDataFile;

}  // namespace

// Builds the widgets first and connects them afterwards, because the widget pointers have no
// initial value and connect needs real objects. Table is a member, so it already exists when the
// model receives it.
TTraceHeaderTabellaForm::TTraceHeaderTabellaForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TraceHeaderTabellaForm"));
  setWindowTitle(QStringLiteral("edit trace header coordinates"));
  model_ = new TraceHeaderTabellaModel(
      Table, [this](int32_t column, int32_t row, const std::string& text) { StringGrid1SetEditText(column, row, text); },
      this);
  StringGrid1 = new QTableView(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setModel(model_);
  StringGrid1->verticalHeader()->hide();
  // Row height and column width follow the font of the grid, so both scale with the user's font
  // size.
  StringGrid1->verticalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().height() + 6);
  // Room for 12 significant digits with sign and point.
  StringGrid1->horizontalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().horizontalAdvance("-0000.00000000") + 10);
  StringGrid1->setMinimumHeight(StringGrid1->verticalHeader()->defaultSectionSize() * 8);
  // Mouse presses in a table view arrive at its viewport, not at the view itself, so the filter
  // has to sit there for eventFilter to see them.
  StringGrid1->viewport()->installEventFilter(this);
  // The selection model comes into being with setModel, so this connection must follow it. A later
  // setModel would bring a new selection model and leave this connection behind.
  connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // The first view row 0 is table row 1. The current cell also changes with the arrow
            // keys, so keyboard moves count as selections too.
            if (current.isValid()) StringGrid1SelectCell(current.column(), current.row() + 1);
          });

  ControlPanel = new QFrame(this);
  ControlPanel->setObjectName(QStringLiteral("ControlPanel"));
  // Without the background fill the panel would not paint the Window colour set in its palette
  // below.
  ControlPanel->setAutoFillBackground(true);
  QPalette aqua = ControlPanel->palette();
  aqua.setColor(QPalette::Window, QColor(0, 255, 255));
  ControlPanel->setPalette(aqua);
  auto* panel = new QHBoxLayout(ControlPanel);
  SaveButton = NamedButton("save changes", ControlPanel, "SaveButton");
  ReloadButton = NamedButton("reload from file", ControlPanel, "ReloadButton");
  SaveOnAsciiFile = NamedButton("save on AsciiFile", ControlPanel, "SaveOnAsciiFile");
  LoadFromAsciiFile = NamedButton("load from AsciiFile", ControlPanel, "LoadFromAsciiFile");
  Interpolate = NamedButton("interpolate", ControlPanel, "Interpolate");
  Interpolate->setCheckable(true);
  InterpolateAllCoordinates = new QCheckBox(QStringLiteral("interpolate all"), ControlPanel);
  ActualizeFileHeader = NamedButton("update fileheader", ControlPanel, "ActualizeFileHeader");
  ActualizeFromFileheader = NamedButton("update from fileheader", ControlPanel, "ActualizeFromFileheader");
  CloseButton = NamedButton("close", ControlPanel, "CloseButton");
  auto* buttons = new QGridLayout;
  buttons->addWidget(SaveButton, 0, 0);
  buttons->addWidget(ReloadButton, 1, 0);
  buttons->addWidget(SaveOnAsciiFile, 2, 0);
  buttons->addWidget(LoadFromAsciiFile, 3, 0);
  buttons->addWidget(Interpolate, 0, 1);
  buttons->addWidget(InterpolateAllCoordinates, 1, 1);
  buttons->addWidget(ActualizeFileHeader, 2, 1);
  buttons->addWidget(ActualizeFromFileheader, 3, 1);
  ActualizeFileHeader->hide();
  ActualizeFromFileheader->hide();
  CoordinateTransformation = NamedButton("coordinate transformation", ControlPanel, "CoordinateTransformation");
  CoordinateTransformation->setCheckable(true);
  buttons->addWidget(CoordinateTransformation, 4, 0, 1, 2);
  buttons->setRowStretch(5, 1);
  FileHeaderCoordinatesGroup = BuildFileHeaderCoordinatesGroup();
  CrossholeGroup = BuildCrossholeGroup();
  CoordinateTransformationGroup = BuildCoordinateTransformationGroup();
  panel->addLayout(buttons);
  panel->addWidget(FileHeaderCoordinatesGroup, 0, Qt::AlignTop);
  panel->addWidget(CrossholeGroup, 0, Qt::AlignTop);
  panel->addStretch(1);
  panel->addWidget(CloseButton, 0, Qt::AlignBottom);

  Edit2Colums = BuildEdit2Colums();

  auto* tools = new QHBoxLayout;
  CheckGroupBox = BuildCheckGroupBox();
  TopographyGroup = BuildTopographyGroup();
  tools->addWidget(CheckGroupBox, 0, Qt::AlignTop);
  tools->addWidget(TopographyGroup, 0, Qt::AlignTop);
  tools->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid1, 1);
  layout->addLayout(tools);
  layout->addWidget(CoordinateTransformationGroup);
  layout->addWidget(ControlPanel);
  // The list and its close button belong to no layout, so code that shows them must also place
  // them.
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->hide();
  ExitListBox1 = NamedButton("close", this, "ExitListBox1");
  ExitListBox1->hide();

  connect(SaveButton, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::SaveButtonClick);
  connect(ReloadButton, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::ReloadButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::CloseButtonClick);
  connect(SaveOnAsciiFile, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::SaveOnAsciiFileClick);
  connect(LoadFromAsciiFile, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::LoadFromAsciiFileClick);
  connect(Interpolate, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::InterpolateClick);
  connect(ActualizeFileHeader, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::ActualizeFileHeaderClick);
  connect(ActualizeFromFileheader, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::ActualizeFromFileheaderClick);
  ConnectGeometryTools();
  ConnectCoordinateTransformation();
  Table.Reset(9);
  // Needs model_ and StringGrid1, since the titles are set by refreshing the whole grid.
  SetTabellaTitles();
}

TTraceHeaderTabellaForm::~TTraceHeaderTabellaForm() {
  // FormClose defers the deletion, so a newer window may already be registered when this runs. The
  // comparison keeps an old window from clearing the pointer to the new one.
  if (TraceHeaderTabellaForm == this) TraceHeaderTabellaForm = nullptr;
}

QFrame* TTraceHeaderTabellaForm::BuildEdit2Colums() {
  // A child of the window, not of the grid, so that the panel shows whole over a short grid.
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("Edit2Colums"));
  frame->setFrameShape(QFrame::Panel);
  frame->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(frame);
  Edit2ColumsCaption = new QLabel(frame);
  ViewColumn = NamedButton("view graph", frame, "ViewColumn");
  ViewColumn->setCheckable(true);
  SmoothShotCoordinates = new QCheckBox(QStringLiteral("smooth shot coord."), frame);
  Close2Colums = NamedButton("close", frame, "Close2Colums");
  layout->addWidget(Edit2ColumsCaption);
  layout->addWidget(ViewColumn);
  AddColumnTools(frame);
  layout->addWidget(SmoothShotCoordinates);
  layout->addWidget(Close2Colums);
  connect(ViewColumn, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::ViewColumnClick);
  connect(Close2Colums, &QPushButton::clicked, this, &TTraceHeaderTabellaForm::Close2ColumsClick);
  // Stays hidden until a right click on a cell places and shows it in StringGrid1MouseDown.
  frame->hide();
  return frame;
}

void TTraceHeaderTabellaForm::SetTabellaTitles() { RefreshGrid(); }

// Puts every column back to the default width after the model refresh, so the widths also fit a
// table whose column count has changed. Widths dragged by the user are lost here.
void TTraceHeaderTabellaForm::RefreshGrid() {
  model_->Refresh();
  for (int c = 0; c < Table.ColumnCount(); ++c) {
    StringGrid1->setColumnWidth(c, StringGrid1->horizontalHeader()->defaultSectionSize());
  }
}

void TTraceHeaderTabellaForm::TraceHeaderTabellaSetTextForOneRow(bool fromAnalysisWindow, int32_t row) {
  const int32_t target = std::max(row, 1);
  // A row past the last trace is ignored: with 48 traces, row 49 changes nothing. An empty table
  // returns here too, because target is at least 1.
  if (target > Table.TraceCount()) return;
  Table.SetRowFromHeader(target, shell::Traces.TraceHeader);
  model_->CellsChanged();
  // The flag is only raised, never lowered, so a call with false keeps earlier unsaved edits
  // marked.
  if (fromAnalysisWindow) TabellaChanged = true;
}

void TTraceHeaderTabellaForm::LoadTabellaFromDataFile(const std::string& dataFile) {
  // The span looks into the display's gain vector without copying it, so that vector must not be
  // resized while the load runs. In other modes the loader gets an empty span.
  const std::span<const float> gains =
      TabellaMode == 1 ? std::span<const float>(plot::DisplayProcessing.TraceGainTable) : std::span<const float>();
  headers::LoadTraceHeaderTable(Table, {dataFile, !shell::Globals.Quick2DMode, gains}, ReceiversAllZero);
  // Must follow the load, which fills the table anew, and precede the refresh, so that the grid
  // shows the interval column as the check box asks.
  if (NonEquidistantSpread->isChecked()) Table.SetReceiverIntervalColumn(true);
  RefreshGrid();
}

void TTraceHeaderTabellaForm::RewriteDataFileFromTabella(const std::string& dataFile, bool& failed) {
  if (TabellaMode == 1) shell::ReadListedFileHeader(1);
  headers::RewriteDataFileFromTable(Table, dataFile, failed);
}

// Repaints the grid but does not raise TabellaChanged itself, unlike an edit typed into a cell.
void TTraceHeaderTabellaForm::SetCellValue(int32_t column, int32_t row, double value) {
  Table.SetValue(column, row, value);
  model_->CellsChanged();
}

void TTraceHeaderTabellaForm::FormShow() {
  TabellaChanged = false;
  LoadTabellaFromDataFile(PrimaryDataFile());
  FileHeaderCoordinatesGroup->hide();
  CrossholeGroup->hide();
  CheckGroupBox->show();
  TabellaHeaderEditsChanged = false;
  UpdateOnlyShotCoordinates->setChecked(UpdateOnlyShotCoordinatesChoice);
  UTMLatitudeCoordinate->SetItemIndex(ImportSettings.LatLongStoreCode);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Crosshole mode is tested first and so wins over the single-shot case. With neither, the window
  // keeps the geometry tools and shows no header group.
  if (shell::Globals.CrossholeMode) {
    CrossholeGroup->show();
    ActualizeFromFileheader->hide();
    ActualizeFileHeader->hide();
    for (QWidget* hidden : std::initializer_list<QWidget*>{TopographyGroup, CheckSortingByTimes, ViewGeometry,
                                                           ProjectOnXCoord, UpdateDistancies}) {
      hidden->hide();
    }
    FillCrossholeEdits();
    TabellaHeaderEditsChanged = true;
  } else if (TabellaMode == 0 && headers::IsSingleShotType(h.DataType)) {
    FileHeaderCoordinatesGroup->show();
    CheckGroupBox->hide();
    ShowFileHeaderCoordinates();
    // Set after the edits are filled, so whatever the filling did to the flag is overwritten. The
    // crosshole branch does the same with true.
    TabellaHeaderEditsChanged = false;
  }
  if (TabellaMode == 1) {
    ActualizeFileHeader->hide();
    ActualizeFromFileheader->hide();
    SaveOnAsciiFile->hide();
  }
  // Comes last because the groups shown or hidden above change the size the layout asks for.
  FitToContents();
}

void TTraceHeaderTabellaForm::FitToContents() {
  // The grid shows every column; the window stays on the screen.
  int tableWidth = StringGrid1->frameWidth() * 2 + StringGrid1->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < Table.ColumnCount(); ++c) tableWidth += StringGrid1->columnWidth(c);
  StringGrid1->setMinimumWidth(tableWidth);
  const QRect screen = this->screen() != nullptr ? this->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
  // Makes the layout take in the new minimum width of the grid before sizeHint is read.
  layout()->activate();
  const QSize wanted = sizeHint().expandedTo(QSize(0, 600));
  // On a screen area of 1366 by 768 the requested size is at most 1346 by 708. The height starts
  // from at least 600 and is cut only by the screen limit.
  resize(std::min(wanted.width(), screen.width() - 20), std::min(wanted.height(), screen.height() - 60));
  if (isVisible()) platform::KeepWindowOnScreen(*this, false);
}

void TTraceHeaderTabellaForm::FormActivate() {
  setWindowTitle(QStringLiteral("edit trace header coordinates for ") + platform::FromWin1252(PrimaryDataFile()));
}

void TTraceHeaderTabellaForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Arms done() again, so that a window shown a second time asks its closing questions again.
  closing_ = false;
  FormShow();
  FormActivate();
}

void TTraceHeaderTabellaForm::FormCloseQuery() {
  if (TabellaMode == 1) shell::ReadListedFileHeader(1);
  // The question appears only with unsaved edits. Whatever the answer, closing goes on, and after
  // a no the edits are dropped.
  if (TabellaChanged && platform::AskYesNo("changes have not been saved yet - do you wish to save the changes?")) {
    bool failed = false;
    RewriteDataFileFromTabella(PrimaryDataFile(), failed);
  }
  TabellaChanged = false;
  if (CheckShotPositionOnClose()) {
    platform::ShowInformation(
        "shotposition in fileheader and traceheader not equal - filheader actualized from traceheader");
  }
  // The callback is optional, so it is tested before the call.
  if (TraceHeaderTable2DWindow.UntickTraceGainMenu) TraceHeaderTable2DWindow.UntickTraceGainMenu();
}

void TTraceHeaderTabellaForm::FormClose() {
  if (SingleChartForm != nullptr && SingleChartForm->isVisible()) SingleChartForm->close();
  ViewColumn->setChecked(false);
  // A window that is not modal deletes itself, while a modal one is left to its caller. The
  // deletion waits for the event loop because done() is still running on this object and has yet
  // to call QDialog::done.
  if (!isModal()) deleteLater();
}

// Qt leads accept, reject and the closing of a visible dialog through here, so the questions need
// only this one place. closing_ stops a second call, for example during an open message box, from
// asking again; it then goes straight to QDialog::done.
void TTraceHeaderTabellaForm::done(int result) {
  if (!closing_ && isVisible()) {
    closing_ = true;
    FormCloseQuery();
    FormClose();
  }
  QDialog::done(result);
}

void TTraceHeaderTabellaForm::SaveButtonClick() {
  bool failed = false;
  RewriteDataFileFromTabella(PrimaryDataFile(), failed);
  TabellaChanged = false;
}

void TTraceHeaderTabellaForm::ReloadButtonClick() {
  if (!platform::AskYesNo(
          "do you wish to reload the coordinates from the traceheaders? - actual coordinates will be lost")) {
    return;
  }
  ReloadTabellaFromFile();
  // An open chart holds its own values and would not follow the grid, so it is drawn again.
  if (ViewColumn->isChecked() && SingleChartForm != nullptr) SingleChartForm->ShowSingleChart(TabellaColumnValues, true);
  TabellaChanged = false;
}

// Ends in done() by way of the dialog's close event, so the save question is asked here as well.
void TTraceHeaderTabellaForm::CloseButtonClick() { close(); }

void TTraceHeaderTabellaForm::SaveOnAsciiFileClick() {
  platform::FileDialogRequest request;
  request.title = "save on AsciiFile";
  request.folder = shell::Globals.ProjectDir + "/ASCII/";
  request.filter = "shot geometry files (*.DST)|*.DST";
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!chosen) return;
  std::string name = *chosen;
  shell::RemoveFileExtension(name);
  // Writes the table as it stands, unsaved edits included. TabellaChanged stays as it is, since
  // the data file itself has not been written.
  headers::WriteShotGeometryFile(Table, name + ".dst");
}

void TTraceHeaderTabellaForm::LoadFromAsciiFileClick() {
  if (!platform::AskYesNo("do you wish to load the coordinates from dst-file? - actual coordinates will be lost")) {
    return;
  }
  platform::FileDialogRequest request;
  request.title = "load from AsciiFile";
  request.folder = shell::Globals.ProjectDir + "/ASCII/";
  request.filter = "shot geometry files (*.DST)|*.DST";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  bool failed = false;
  // The import goes into the data file, not into the grid, which is then filled from that file.
  // Reloading therefore cannot bring back the former coordinates. Only the first chosen file is
  // used.
  headerimport::UpdateTraceHeadersFromGeometryFile(failed, PrimaryDataFile(), chosen.front(), true, false);
  ReloadTabellaFromFile();
}

void TTraceHeaderTabellaForm::StringGrid1SetEditText(int32_t column, int32_t row, const std::string& text) {
  // The receiver interval in row 1 is held at 0: typing 2.5 there stores 0, while in row 2 it
  // stores 2.5.
  Table.SetCellText(column, row, column == headers::ColumnRecInterval && row == 1 ? "0" : text);
  TabellaChanged = true;
  // Typing into the cell that is already current causes no selection change, so an edit may also
  // set the starting cell of an interpolation.
  if (Interpolate->isChecked() && TabellaInterpolatePending) {
    InterpolateFirstColumn = column;
    InterpolateFirstRow = row;
    TabellaInterpolatePending = false;
  }
  if (TabellaMode == 1 && column == headers::ColumnGain) {
    std::vector<float>& gains = plot::DisplayProcessing.TraceGainTable;
    if (row >= 1 && static_cast<size_t>(row) <= gains.size()) {
      // Trace 5 goes to index 4. The value is read back from the table instead of parsed from the
      // text, so display and grid use the same number.
      gains[static_cast<size_t>(row - 1)] = static_cast<float>(Table.Value(column, row));
    }
    if (TraceHeaderTable2DWindow.Replot2DWindow) TraceHeaderTable2DWindow.Replot2DWindow();
  }
}

// Works in two steps while the interpolate button is down: the first selected cell becomes the
// start, the next one the end. Selecting column 2, row 3 and then row 8 interpolates column 2 with
// rows 3 and 8. The end row may lie above the start and is passed on unchanged.
void TTraceHeaderTabellaForm::StringGrid1SelectCell(int32_t column, int32_t row) {
  if (!Interpolate->isChecked()) return;
  if (TabellaInterpolatePending) {
    InterpolateFirstColumn = column;
    InterpolateFirstRow = row;
    TabellaInterpolatePending = false;
    return;
  }
  // With "interpolate all" ticked the second cell may lie in another column; the call still
  // receives the column of the first.
  if (column != InterpolateFirstColumn && !InterpolateAllCoordinates->isChecked()) {
    platform::ShowError("interpolation only allowed within one column");
  } else {
    headers::InterpolateBetweenCells(Table, InterpolateFirstColumn, InterpolateFirstRow, row,
                                     InterpolateAllCoordinates->isChecked());
    TabellaChanged = true;
    model_->CellsChanged();
  }
  // Releases the button after an error too, so a new attempt starts by pressing it again.
  // setChecked does not emit clicked, so InterpolateClick does not run.
  Interpolate->setChecked(false);
}

void TTraceHeaderTabellaForm::StringGrid1MouseDown(Qt::MouseButton button, const QPoint& position) {
  const QModelIndex index = StringGrid1->indexAt(position);
  // A press with another button, or beside the cells, closes the column panel and keeps the
  // remembered cell.
  if (button != Qt::RightButton || !index.isValid()) {
    Edit2Colums->hide();
    return;
  }
  TabellaColumn = index.column();
  TabellaRow = index.row() + 1;
  Edit2ColumsCaption->setText(QStringLiteral("edit ") + QString::fromLatin1(headers::TableColumnTitle(TabellaColumn)));
  // Fits the panel to the new caption first, because its width and height enter the limits below.
  Edit2Colums->adjustSize();
  const QPoint at = StringGrid1->viewport()->mapTo(this, position);
  // Keeps the panel inside the window: at width 800 with a panel of 150, a click at x 700 puts it
  // at 650. The inner max keeps the upper limit from falling below 0, which std::clamp does not
  // allow.
  Edit2Colums->move(std::clamp(at.x(), 0, std::max(width() - Edit2Colums->width(), 0)),
                    std::clamp(at.y(), 0, std::max(height() - Edit2Colums->height(), 0)));
  Edit2Colums->show();
  Edit2Colums->raise();
}

bool TTraceHeaderTabellaForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    StringGrid1MouseDown(mouse->button(), mouse->position().toPoint());
  }
  // The press is passed on, so the grid still selects the cell after the panel has been handled.
  return QDialog::eventFilter(watched, event);
}

void TTraceHeaderTabellaForm::Close2ColumsClick() { Edit2Colums->hide(); }

// clicked arrives after the button has toggled: pressing it waits for a first cell, and releasing
// it by hand cancels the wait.
void TTraceHeaderTabellaForm::InterpolateClick() { TabellaInterpolatePending = Interpolate->isChecked(); }

void TTraceHeaderTabellaForm::ViewColumnClick() {
  if (!ViewColumn->isChecked()) {
    if (SingleChartForm != nullptr) SingleChartForm->close();
    return;
  }
  // The chart window is created on first use and reused through the shared pointer. Being a child
  // of this form, it is destroyed with it.
  if (SingleChartForm == nullptr) SingleChartForm = new TSingleChartForm(this);
  // Takes a copy of the column last right-clicked, or column 1 before any such click, so later
  // grid edits do not reach the chart by themselves.
  TabellaColumnValues = Table.ColumnValues(TabellaColumn);
  SingleChartForm->show();
  SingleChartForm->FormShow(ViewColumn);
  SingleChartForm->ShowSingleChart(TabellaColumnValues, true);
}

}  // namespace io
