// The handlers of the project file-header table.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "headers/IoState.h"
#include "io/forms/ProjectFileHeaders.h"
#include "io/headertables/HeadersState.h"
#include "io/headertables/ProjectHeaderSave.h"
#include "io/headertables/ProjectMarkerRelocation.h"
#include "io/headertables/ProjectTableFile.h"
#include "io/headertables/ProjectTablePrint.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"

namespace io {

using platform::FromWin1252;
using platform::ToWin1252;
namespace {

std::string Text(const QLineEdit* edit) { return ToWin1252(edit->text()); }
// Reads the visible text, which in an editable box may differ from the selected item.
std::string Text(const QComboBox* box) { return ToWin1252(box->currentText()); }

// An exact comparison: any other text, typed or left from the start, counts as processed data.
bool RawData(const QComboBox* filepath) { return filepath->currentText() == QStringLiteral("rawdata"); }

// The extension of a file filter without its point, upper case.
std::string FilterExtension(const std::string& filter) {
  const size_t dot = filter.rfind('.');
  return dot == std::string::npos ? std::string() : shell::UpperCaseText(filter.substr(dot + 1));
}

}  // namespace

// Appends to the names the constructor has already put in, so their indexes stay unchanged. A
// second call would add both entries again.
void TProjectFileHeadersForm::FormCreate() {
  UTMConversion->addItems({QStringLiteral("Swiss CH1903+_LV95"), QStringLiteral("Swiss CH1903+_LV03")});
}

// Empties the shared import list, so a file choice left there by another window is gone once this
// one opens. The entries are blanked in place and the list keeps its size.
void TProjectFileHeadersForm::FormShow() {
  ImportConversionState& c = ImportConversion;
  std::fill(c.ImportFileList.begin(), c.ImportFileList.end(), std::string());
  c.ImportFileCount = 0;
  UTMLatitudeCoordinate->SetItemIndex(ImportSettings.LatLongStoreCode);
  GPSLatitudeCoordinate->SetItemIndex(ImportSettings.LatLongStoreCode);
  headers::SetTableTitles(Table, false);
  // Reads Table, and RefreshGrid copies Table to the screen, so both come after the titles are
  // set.
  SetTimeDimensionEnabled();
  RefreshGrid();
}

void TProjectFileHeadersForm::FormActivate() {
  // The window takes the size its controls ask for, within the screen.
  const QRect area = screen() != nullptr ? screen()->availableGeometry() : QRect(0, 0, 1366, 768);
  adjustSize();
  // The height is at least 600 but gives way to the screen: with 768 available, a hint of 500
  // gives 600 and a hint of 900 gives 728.
  resize(std::min(sizeHint().width(), area.width() - 16), std::min(std::max(sizeHint().height(), 600),
                                                                     area.height() - 40));
  FileFilterEdit->setText(FromWin1252(headers::MultiFileChoice.MultiFileFilter));
  FixEndCoordinate->setEnabled(FixTraceIncrement->isChecked());
  // Uses the size set above, so it must follow the resize. In a window of 800 by 640 the list lies
  // at 100, 40 with 400 by 320, and the button's top edge at 200, halfway down the list.
  ListBox1->setGeometry(width() / 8, height() / 16, width() / 2, height() / 2);
  ExitListBox1->adjustSize();
  ExitListBox1->move(ListBox1->x() + (ListBox1->width() - ExitListBox1->width()) / 2,
                     ListBox1->y() + ListBox1->height() / 2);
  // Called directly because the index has not changed since the signal was connected, so nothing
  // else has run it yet.
  UpdateTraceHeadersChange();
}

void TProjectFileHeadersForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog gets further show events, for instance when it is hidden and shown again. Running
  // FormShow then would drop the chosen files, so the setup is done once per form.
  if (activated_) return;
  activated_ = true;
  FormShow();
  FormActivate();
}

// QDialog sends accept, reject and close of a visible dialog through here, so FormClose runs for
// the close button, the Escape key and the window frame alike. It runs before the base class hides
// the dialog and ends its modal loop.
void TProjectFileHeadersForm::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TProjectFileHeadersForm::FormClose() { shell::ReadListedFileHeader(1); }

void TProjectFileHeadersForm::CloseButtonClick() { close(); }

void TProjectFileHeadersForm::FileFilterEditChange() { headers::MultiFileChoice.MultiFileFilter = Text(FileFilterEdit); }

void TProjectFileHeadersForm::RefreshGrid() {
  // Set before the row count changes, because removing rows can already move the current cell and
  // send a signal.
  refreshing_ = true;
  StringGrid1->setRowCount(Table.RowCount());
  for (int32_t row = 0; row < Table.RowCount(); ++row) {
    for (int32_t column = 0; column < headers::ProjectTableColumns; ++column) {
      // New rows have no items, so missing ones are created; existing ones are reused. The grid
      // takes row before column, Table.Cell column before row.
      QTableWidgetItem* item = StringGrid1->item(row, column);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        StringGrid1->setItem(row, column, item);
      }
      item->setText(FromWin1252(Table.Cell(column, row)));
      // Row 0 holds the titles, so it is locked against editing and drawn in the button colour.
      if (row == 0) {
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setBackground(palette().button());
      }
    }
  }
  refreshing_ = false;
}

void TProjectFileHeadersForm::TakeCellEdit(int32_t row, int32_t column) {
  const QTableWidgetItem* item = StringGrid1->item(row, column);
  // Titles are refused here as well as by the item flags, since a title cell also reports changes
  // to its text or look.
  if (item == nullptr || row == 0) return;
  StringGrid1SetEditText(column, row, ToWin1252(item->text()));
}

// The time unit can be set only while the table holds no time slices. RefreshGrid does not call
// this, so whatever loads Table anew has to.
void TProjectFileHeadersForm::SetTimeDimensionEnabled() {
  const bool enabled = !Table.TimeSlices();
  TimeDim->setEnabled(enabled);
  TimeDimBox->setEnabled(enabled);
}

void TProjectFileHeadersForm::ShowFirstFileUnits(const headers::FirstFileUnits& units) {
  SetTimeDimensionEnabled();
  // With no file loaded there is no first file, and the texts in the boxes stay as they were.
  if (ImportConversion.ImportFileCount < 1) return;
  DistDimBox->setEditText(FromWin1252(units.DistanceDimension));
  TimeDimBox->setEditText(FromWin1252(units.TimeDimension));
  // The number is used as an item index: 4 shows "timeslice". An index outside the list gives an
  // empty text.
  DataTypeBox->setEditText(DataTypeBox->itemText(units.DataType));
  ColorBarSign->setText(FromWin1252(units.ValueDimension));
  // A header without a zone leaves the zone already entered in place.
  if (!units.UtmZone.empty()) UtmToDegreeZoneCombo->setEditText(FromWin1252(units.UtmZone));
}

void TProjectFileHeadersForm::LoadDataClick() {
  // A reference to the shared filter, so a replacement made below stays in force after this load.
  std::string& filter = headers::MultiFileChoice.MultiFileFilter;
  platform::FileDialogRequest request;
  request.multiSelect = true;
  const std::string project = shell::Globals.ProjectDir;
  if (RawData(Filepath)) {
    if (filter.empty() || FilterExtension(filter) != "DAT") filter = "*.dat";
    request.folder = shell::ProjectSubfolder(project, "ROHDATA");
    request.filter = "rohdata(*.dat)|" + filter;
  } else {
    // For processed data the last letter decides, so "*.01t" passes and "*.txt2" is replaced.
    if (filter.empty() || (filter.back() != 't' && filter.back() != 'T')) filter = "*.??t";
    request.folder = shell::ProjectSubfolder(project, "PROCDATA");
    request.filter = "procdata - filter |" + filter;
  }
  FileFilterEdit->setText(FromWin1252(filter));  // the edit shows the filter in use
  // Reset before the dialog opens. If the user cancels, the count stays 0 and the code below still
  // runs, so the load works with no files and ShowFirstFileUnits leaves the unit boxes alone.
  ImportConversion.ImportFileCount = 0;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (!chosen.empty()) headers::StoreChosenFiles(chosen);
  // With nothing chosen, the folder offered in the dialog takes the place of the first file's
  // folder.
  headers::MultiFileChoice.MultiFileDir =
      platform::FolderOfPath(chosen.empty() ? request.folder + "/" : chosen.front()) + "/";
  // The load is evaluated first, so SetTimeDimensionEnabled inside ShowFirstFileUnits already sees
  // the new Table.
  ShowFirstFileUnits(headers::LoadHeadersIntoTable(Table));
  RefreshGrid();
}

void TProjectFileHeadersForm::LoadASCIIButtonClick() {
  platform::FileDialogRequest request;
  request.folder = headers::ProjectAsciiFolder();
  request.filter = "file table|*.TAB";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  // Unlike LoadDataClick, cancelling here leaves the table as it was.
  if (chosen.empty()) return;
  headers::LoadTableFile(Table, chosen.front(), RawData(Filepath));
  SetTimeDimensionEnabled();
  RefreshGrid();
}

void TProjectFileHeadersForm::SaveASCIITableClick() { headers::SaveTableFile(Table); }

void TProjectFileHeadersForm::UpdateButtonClick() {
  headers::UpdateTableRows(Table, UpdatePlotSettings->isChecked(), FixTraceIncrement->isChecked(),
                           FixEndCoordinate->isChecked());
  RefreshGrid();
}

// Collects the controls without checking them; zone, offsets and latency go on as text.
headers::ProjectUpdateOptions TProjectFileHeadersForm::UpdateOptions() const {
  headers::ProjectUpdateOptions o;
  o.Update = UpdateTraceHeaders->currentIndex();
  // A disabled box keeps its index, so the enabled state is passed along with it.
  o.UTMConversionEnabled = UTMConversion->isEnabled();
  o.UTMConversion = UTMConversion->currentIndex();
  o.UtmZoneText = Text(UtmToDegreeZoneCombo);
  // A negative index, for no selection, becomes 0, the x-coordinate.
  o.LatitudeChoice = std::max(0, UTMLatitudeCoordinate->ItemIndex());
  o.NoDegreeConversion = NoDegreeConversion->isChecked();
  o.ConsiderBlankGPSLines = ConsiderBlankGPSLines->isChecked();
  o.GPSReadFromoneSingleFile = GPSReadFromoneSingleFile->isChecked();
  o.AsciiInterpolUseDistancies = AsciiInterpolUseDistancies->isChecked();
  o.OffsetOnXPostition = OffsetOnXPostition->isChecked();
  o.CorrectForOffset = CorrectForOffset->isChecked();
  o.OffsetEdit = Text(UpdateCorrectOffsetEdit);
  o.LatOffsetEdit = Text(UpdateCorrectLatOffsetEdit);
  o.OffsetsFromFile = UpdateCorrectReadFromAsciiFile->isChecked();
  o.OffsetsFromHeader = UpdateCorrectReadFromFileHeader->isChecked();
  o.OffsetSmooth = UpdateCorrectOffsetSmooth->value();
  o.OffsetSmoothDirection = UpdateCorrectOffsetSmoothDirection->currentIndex();
  o.CorrectLatencyCheck = CorrectLatencyCheck->isChecked();
  o.CorrectLatency = Text(CorrectLatency);
  o.SmoothXYCoordinates = SmoothXYCoordinates->isChecked();
  o.SmoothZCoordinates = SmoothZCoordinates->isChecked();
  o.SmoothCoordinates = SmoothCoordinatesEdit->value();
  // A tick that remains in a disabled box counts as off.
  o.CalculateDistancies = CalculateDistancies->isEnabled() && CalculateDistancies->isChecked();
  o.InsertMarkers = InsertMarkers->isChecked();
  o.TopographyShot = TopographyShot->isChecked();
  o.TopographyReceiver = TopographyReceiver->isChecked();
  o.TopographyUseXReceiverCoordinates = TopographyUseXReceiverCoordinates->isChecked();
  o.ApplyXZTopography = ApplyXZTopography->isChecked();
  return o;
}

void TProjectFileHeadersForm::SaveButtonClick() {
  if (platform::AskYesNo("you want to save the file header changes?")) {
    plot::PlotOptionGlobals& p = plot::PlotGlobals;
    const bool xManual = p.XAxisNameManual;
    const bool yManual = p.YAxisNameManual;
    // Without "update axis names" both manual flags are off during the save. They belong to the
    // shared plot options, so their earlier values are kept above and put back afterwards.
    if (!UpdateAxisNames->isChecked()) p.XAxisNameManual = p.YAxisNameManual = false;
    headers::ProjectSaveOptions save;
    save.UpdatePlotSettings = UpdatePlotSettings->isChecked();
    save.FixTraceIncrement = FixTraceIncrement->isChecked();
    save.FixEndCoordinate = FixEndCoordinate->isChecked();
    save.UpdateDistanceDimension = UpdateDistanceDimension->isChecked();
    save.DistanceDimension = Text(DistDimBox);
    save.UpdateTimeDimension = UpdateTimeDimension->isChecked();
    save.TimeDimension = Text(TimeDimBox);
    save.UpdateDataType = UpdateDataType->isChecked();
    // The text must match an item exactly, including case. "several shots" gives 2, while a text
    // not in the list gives -1, which is stored as 0.
    save.DataType = std::max(0, DataTypeBox->findText(DataTypeBox->currentText(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    save.UpdateValueDimension = UpdateValueDimension->isChecked();
    save.ValueDimension = Text(ColorBarSign);
    save.UpdateUtmZone = UpdateUtmZone->isChecked();
    save.UtmZone = Text(UtmToDegreeZoneCombo);
    save.OldFormat = ParameterFileOldFormat->isChecked();
    // A named variable, because SaveProjectHeaders reports back through it and the result is read
    // after the call.
    headers::ProjectUpdateOptions updates = UpdateOptions();
    headers::SaveProjectHeaders(Table, save, updates);
    // A failed offset file switches "offsets from file" off.
    if (!updates.OffsetsFromFile) UpdateCorrectReadFromAsciiFile->setChecked(false);
    p.XAxisNameManual = xManual;
    p.YAxisNameManual = yManual;
    RefreshGrid();
  }
  // Stands outside the question, so the button is released after a "no" as well.
  SaveButton->setChecked(false);
}

void TProjectFileHeadersForm::PrintButtonClick() { headers::PrintProjectTable(Table); }

void TProjectFileHeadersForm::Options1SpeedButtonClick() {
  plot::TPlotOptions* options = plot::PlotOptions;
  if (options == nullptr) return;
  options->show();
  // Takes this form as the sender, the same one the constructor registered with the plot options.
  options->FormShow(this);
}

void TProjectFileHeadersForm::FixTraceIncrementClick() { FixEndCoordinate->setEnabled(FixTraceIncrement->isChecked()); }

// Pressing the button waits for a first point, releasing it drops a point already taken.
void TProjectFileHeadersForm::InterpolateClick() {
  InterpolatePending = Interpolate->isChecked();
  InterpolateFirstTaken = false;
}

// The first selected cell is stored, the second ends the interpolation. With 10 in row 2 and then
// 30 in row 6 of the same column, the call below gets row 2 with 10 and row 6 with 30.
void TProjectFileHeadersForm::StringGrid1SelectCell(int32_t column, int32_t row) {
  if (!Interpolate->isChecked()) return;
  if (InterpolatePending) {
    InterpolateFirstValue = headers::CellNumber(Table.Cell(column, row));
    InterpolateColumn = column;
    InterpolateRow = row;
    InterpolatePending = false;
    InterpolateFirstTaken = true;
    return;
  }
  if (!InterpolateFirstTaken) return;
  if (column == InterpolateColumn) {
    // The prefix is needed: a bare InterpolateColumn would mean the member that holds the first
    // point's column.
    headers::InterpolateColumn(Table, column, InterpolateRow, InterpolateFirstValue, row,
                               headers::CellNumber(Table.Cell(column, row)));
    RefreshGrid();
  } else {
    platform::ShowError("interpolation only allowed within one column");
  }
  // A second point in another column ends the mode too, and the user has to press the button
  // again. setChecked does not send clicked, so the flag is cleared here and not by
  // InterpolateClick.
  InterpolateFirstTaken = false;
  Interpolate->setChecked(false);
}

void TProjectFileHeadersForm::StringGrid1SetEditText(int32_t column, int32_t row, const std::string& text) {
  Table.Cell(column, row) = text;
  // Selecting a cell sends no signal if it was already current when the button was pressed;
  // editing it then makes it the first point. Table is written before, so the new number is the
  // one taken.
  if (Interpolate->isChecked() && InterpolatePending) StringGrid1SelectCell(column, row);
}

void TProjectFileHeadersForm::ExitListBox1Click() {
  ListBox1->clear();
  ListBox1->hide();
  ExitListBox1->hide();
}

// When the relocation returns false, the grid is not redrawn and no list appears.
void TProjectFileHeadersForm::MarkerRelocateClick() {
  std::vector<std::string> notRelocated;
  if (!headers::RelocateTableByMarker(Table, Text(MarkerRelocateEdit), Text(MarkerRelocateNumber),
                                      CommentMarker->isChecked(), FixTraceIncrement->isChecked(),
                                      FixEndCoordinate->isChecked(), notRelocated)) {
    return;
  }
  RefreshGrid();
  if (notRelocated.empty()) return;
  // The heading is added only when the list is closed; if it is still open, the new names go below
  // the earlier ones.
  if (ListBox1->isHidden()) ListBox1->addItem(QStringLiteral("no relocation could be done for the following files"));
  for (const std::string& name : notRelocated) ListBox1->addItem(FromWin1252(name));
  ListBox1->show();
  ListBox1->raise();
  ExitListBox1->show();
  // Raised after the list, because the button lies on top of it and would otherwise be covered.
  ExitListBox1->raise();
}

}  // namespace io
