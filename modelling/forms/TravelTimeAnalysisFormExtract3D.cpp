// The travel-time window's box "extract from 3D-data": a file of 3D picks read into a grid, and
// the picks of one 2D line taken from it as the window's travel times and saved.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <string>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeFiles.h"
#include "modelling/TravelTimeSets.h"
#include "modelling/TravelTimes3DLine.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// Loads 3D picks into a table and takes from it the picks near one line in x or y direction as the
// window's travel times. The table is the only store between the two steps: loading writes the
// records as cell text and generating parses that text again, so a cell edited in between counts.
// Row 0 holds the titles and records start at row 1, with one column order shared by the functions
// that fill and read the rows. Generating replaces the current travel times after a snapshot and,
// when picks were found, goes on to save them.
constexpr int kPickGridColumns = 8;
constexpr int kPickGridRows = 8;

// Titles, 8 rows and blank cells.
void InitPickGrid(QTableWidget& grid) {
  // clearContents empties the cells but keeps the size. Setting the row count afterwards cuts the
  // table back, so no rows of a longer file loaded earlier remain.
  grid.clearContents();
  grid.setColumnCount(kPickGridColumns);
  grid.setRowCount(kPickGridRows);
  const char* titles[kPickGridColumns] = {"time", "code", "shot-x", "shot-y", "shot-z", "rec.-x", "rec.-y", "rec.-z"};
  // The titles are ordinary cells of row 0, because the table's own headers are hidden. The table
  // takes ownership of the items and deletes them when they are replaced or cleared.
  for (int c = 0; c < kPickGridColumns; ++c) grid.setItem(0, c, new QTableWidgetItem(QString::fromLatin1(titles[c])));
}

void SetPickGridRow(QTableWidget& grid, int row, const Pick3DRow& record) {
  // The table grows only when needed: with 8 rows, records fit into rows 1 to 7, and the eighth
  // record at row 8 raises the count to 9.
  if (row >= grid.rowCount()) grid.setRowCount(row + 1);
  const double values[kPickGridColumns] = {record.Time,      double(record.Code), record.SourceX, record.SourceY,
                                           record.SourceZ,   record.ReceiverX,    record.ReceiverY, record.ReceiverZ};
  for (int c = 0; c < kPickGridColumns; ++c) {
    // The code is written as a whole number, the other values in general format. GetPickGridRow
    // reads this text back, so the format also limits the precision of the generated line.
    const std::string text = c == 1 ? std::to_string(record.Code) : shell::FormatGeneral(values[c], 12);
    grid.setItem(row, c, new QTableWidgetItem(QString::fromStdString(text)));
  }
}

std::string PickGridCell(const QTableWidget& grid, int row, int column) {
  // A cell that was never filled has no item and counts as blank, the same as one holding only
  // spaces.
  const QTableWidgetItem* item = grid.item(row, column);
  return item != nullptr ? platform::ToWin1252(item->text().trimmed()) : std::string();
}

// The record of a grid row; none for a row whose time cell is blank (the rows the grid keeps
// beyond the records read).
std::optional<Pick3DRow> GetPickGridRow(const QTableWidget& grid, int row) {
  if (PickGridCell(grid, row, 0).empty()) return std::nullopt;
  double values[kPickGridColumns] = {};
  // Text that is no number becomes 0 and the row is kept; only a blank time cell drops a row.
  for (int c = 0; c < kPickGridColumns; ++c) values[c] = shell::TextToFloat(PickGridCell(grid, row, c)).value_or(0);
  Pick3DRow record;
  record.Time = values[0];
  // The code passed through a floating-point value, so it is rounded and not cut off: 1.6 gives 2.
  record.Code = static_cast<int32_t>(std::lround(values[1]));
  record.SourceX = values[2];
  record.SourceY = values[3];
  record.SourceZ = values[4];
  record.ReceiverX = values[5];
  record.ReceiverY = values[6];
  record.ReceiverZ = values[7];
  return record;
}

}  // namespace

void TTravelTimeAnalysisForm::CreateExtractFrom3DDataBox(QWidget* parent) {
  auto* box = new QGroupBox(QStringLiteral("extract from 3D-data"), parent);
  ExtractFrom3DDataBox = box;
  box->setObjectName(QStringLiteral("ExtractFrom3DDataBox"));
  box->setAutoFillBackground(true);
  const auto button = [box](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), box);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  const auto edit = [box](const char* name, const QString& text) {
    auto* e = new QLineEdit(text, box);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  ExtractFrom3DDataLoad = button("ExtractFrom3DDataLoad", "load 3D-data");
  ExtractFrom3DDataProfileOrientation = new platform::RadioGroup(QStringLiteral("2D-line orientation"), box);
  ExtractFrom3DDataProfileOrientation->setObjectName(QStringLiteral("ExtractFrom3DDataProfileOrientation"));
  ExtractFrom3DDataProfileOrientation->SetItems({QStringLiteral("x-direction"), QStringLiteral("y-direction")});
  // Item 0 is the x-direction; ExtractFrom3DDataGenerateClick compares with item 1 for a line
  // along y.
  ExtractFrom3DDataProfileOrientation->SetItemIndex(0);
  ExtractFrom3DDataLatPos = edit("ExtractFrom3DDataLatPos", QStringLiteral("0"));
  ExtractFrom3DDataLatDev = edit("ExtractFrom3DDataLatDev", QStringLiteral("0"));
  ExtractFrom3DDataFileName = edit("ExtractFrom3DDataFileName", QString());
  ExtractFrom3DDataGenerate = button("ExtractFrom3DDataGenerate", "generate 2D-file");
  ExtractFrom3DDataClose = button("ExtractFrom3DDataClose", "close");
  StringGrid1 = new QTableWidget(box);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->setMinimumSize(640, 200);
  InitPickGrid(*StringGrid1);
  auto* controls = new QVBoxLayout;
  controls->addWidget(ExtractFrom3DDataLoad);
  controls->addWidget(ExtractFrom3DDataProfileOrientation);
  // The order of these pairs is the order on screen, each caption standing above its field.
  for (const auto& [caption, field] : {std::pair{"lateral position", ExtractFrom3DDataLatPos},
                                       std::pair{"max. deviation", ExtractFrom3DDataLatDev},
                                       std::pair{"2D-filename", ExtractFrom3DDataFileName}}) {
    controls->addWidget(new QLabel(QString::fromLatin1(caption), box));
    controls->addWidget(field);
  }
  controls->addWidget(ExtractFrom3DDataGenerate);
  controls->addWidget(ExtractFrom3DDataClose);
  controls->addStretch(1);
  auto* row = new QHBoxLayout(box);
  row->addLayout(controls);
  // The stretch factor gives extra width to the table, while the controls keep to theirs.
  row->addWidget(StringGrid1, 1);
  box->hide();
  connect(ExtractFrom3DDataLoad, &QPushButton::clicked, this, [this] { ExtractFrom3DDataLoadClick(); });
  connect(ExtractFrom3DDataGenerate, &QPushButton::clicked, this, [this] { ExtractFrom3DDataGenerateClick(); });
  // Hides the box directly. Its menu handler only ever shows it and keeps no check mark, so there
  // is no state to bring into line, unlike with the coordinate boxes.
  connect(ExtractFrom3DDataClose, &QPushButton::clicked, box, &QWidget::hide);
}

void TTravelTimeAnalysisForm::extractfrom3Ddata1Click() { ShowBoxOverPicture(*ExtractFrom3DDataBox); }

void TTravelTimeAnalysisForm::ExtractFrom3DDataLoadClick() {
  shell::FileHeader.TimeDimension = "ms";
  shell::FileHeader.DistanceDimension = DefaultTravelTimeDistanceUnit();
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "ASCII");
  request.filter = "Tomo-3D-coordinates (*.*)|*.*";
  request.multiSelect = true;
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (files.empty()) return;
  std::string text;
  // A result other than 0 means the file could not be read. The table has not been touched yet and
  // keeps its former rows.
  if (platform::ReadWholeFile(files.front(), text) != 0) {
    platform::ShowError("error during opening 3D-pick file " + files.front());
    return;
  }
  const std::vector<Pick3DRow> rows = ReadPick3DRows(text);
  StringGrid1->hide();
  // Painting is held off while the cells are filled, so a long file does not redraw the table item
  // by item. It must be switched on again before the table is shown.
  StringGrid1->setUpdatesEnabled(false);
  InitPickGrid(*StringGrid1);
  // Shifted by one because of the titles: rows[0] goes into table row 1.
  for (std::size_t r = 0; r < rows.size(); ++r) SetPickGridRow(*StringGrid1, static_cast<int>(r + 1), rows[r]);
  StringGrid1->resizeColumnsToContents();
  StringGrid1->resizeRowsToContents();
  StringGrid1->setUpdatesEnabled(true);
  StringGrid1->show();
}

void TTravelTimeAnalysisForm::ExtractFrom3DDataGenerateClick() {
  // Both numbers are checked before the snapshot, so a typing error leaves the current travel
  // times alone.
  const std::optional<double> position = TypedBoxNumber(*ExtractFrom3DDataLatPos);
  if (!position) return;
  const std::optional<double> deviation = TypedBoxNumber(*ExtractFrom3DDataLatDev);
  if (!deviation) return;
  std::vector<Pick3DRow> rows;
  // Starts below the titles. Blank rows give no record and are passed over, wherever they stand,
  // so a row can be left out by clearing its time cell.
  for (int r = 1; r < StringGrid1->rowCount(); ++r) {
    if (const std::optional<Pick3DRow> record = GetPickGridRow(*StringGrid1, r)) rows.push_back(*record);
  }
  Line2DChoice choice;
  choice.AlongY = ExtractFrom3DDataProfileOrientation->ItemIndex() == 1;
  choice.LateralPosition = static_cast<float>(*position);
  choice.MaxDeviation = static_cast<float>(*deviation);
  // Has to come before the extraction, which writes straight into the window's own pick vector.
  TakeTravelTimeSnapshot();
  TravelTimeSetState& d = TravelTimeData;
  picks::TotalLineGraphRecord& set = d.TravelTimes();
  const bool complete = ExtractLineFrom3DPicks(rows, choice, set.LineGraphValues);
  // The count is held apart from the vector and must be set to match it whenever the vector is
  // refilled.
  d.TravelTimeCount() = static_cast<int32_t>(set.LineGraphValues.size());
  // Units are filled in only where the header has none; those already present stay.
  if (set.LineGraphHeader.DistanceDimension.Empty()) set.LineGraphHeader.DistanceDimension = DefaultTravelTimeDistanceUnit();
  if (set.LineGraphHeader.TimeDimension.Empty()) set.LineGraphHeader.TimeDimension = "ms";
  // With no pick near the line the former travel times are gone all the same. The window is
  // brought up to date with the empty set, and nothing is saved.
  if (d.TravelTimeCount() == 0) {
    platform::ShowInformation("no traveltimes found for this line");
    ComputeTravelTimeExtents(true);
    return;
  }
  // An incomplete result is still used: the first Max2DLineEntries picks are shown and saved after
  // the warning.
  if (!complete) {
    platform::ShowWarning("more than " + std::to_string(Max2DLineEntries) +
                          " traveltimes on this line - the rest is left out");
  }
  ComputeTravelTimeExtents(true);
  // The save handler takes no argument, so the name is put into the window's file name field
  // before it is called.
  FileNameEdit->setText(ExtractFrom3DDataFileName->text());
  savetraveltimes1Click();
}

}  // namespace modelling
