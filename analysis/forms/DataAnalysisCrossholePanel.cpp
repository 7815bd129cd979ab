// The crosshole panel of the 2D data analysis window: its controls, its place left of the
// display windows, the switch between the full panel and the small strip, and the grid of the
// field files with their shot depths.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/GeneralNumberFormat.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// Width of the full panel and of the strip left while it is small.
constexpr int kCrossholeFullWidth = 280;
// The strip still holds the Crosshole_smallSize box, the only control left there to bring the full
// panel back.
constexpr int kCrossholeSmallWidth = 20;
// Gap between the panel's box and the section images.
constexpr int kCrossholeImageGap = 6;
// Taken away while the panel is small and put back by Crosshole_smallSizeClick.
const QString kCrossholeFullCaption = QStringLiteral("      Crosshole_filehandling");

// The parent owns the new edit, as with the buttons and check boxes below, so nothing here needs
// deleting.
QLineEdit* CrossholeEdit(QWidget* parent, const char* name, const char* text) {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

QPushButton* CrossholeButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QCheckBox* CrossholeCheck(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// A label and its edit side by side in columns `column`, `column + 1` of `grid`.
void AddCrossholeLabelled(QGridLayout* grid, int row, int column, const char* label, QWidget* edit) {
  // The label gets the same parent as its edit, so the edit must have been created with one.
  grid->addWidget(new QLabel(QString::fromLatin1(label), edit->parentWidget()), row, column);
  grid->addWidget(edit, row, column + 1);
}

// Constructing the layout with a parent installs it on that widget, so call this once per widget.
QGridLayout* CrossholeGrid(QWidget* parent) {
  auto* grid = new QGridLayout(parent);
  grid->setContentsMargins(3, 3, 3, 3);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(1);
  return grid;
}

}  // namespace

// Creates the panel's widgets, fills the grid with blank rows and connects the signals last, so
// that setting start values cannot trigger a handler. The panel is left hidden, and centralWidget
// must exist beforehand.
void TDataAnalysis::BuildCrossholePanel() {
  // The frame belongs to no layout of the central widget; PlaceCrossholePanel sets its position
  // and size by hand.
  Crosshole_filehandling = new QFrame(centralWidget());
  Crosshole_filehandling->setObjectName(QStringLiteral("Crosshole_filehandling"));
  // The box and the control panel take the strip's whole width.
  auto* strip = new QVBoxLayout(Crosshole_filehandling);
  strip->setContentsMargins(0, 1, 0, 1);
  strip->setSpacing(1);
  Crosshole_filehandlingCaption = new QLabel(kCrossholeFullCaption, Crosshole_filehandling);
  Crosshole_smallSize = CrossholeCheck(Crosshole_filehandling, "Crosshole_smallSize", "");
  // Checked means full size, which agrees with the width given at the end of this method.
  Crosshole_smallSize->setChecked(true);
  Crosshole_smallSize->setToolTip(QStringLiteral("if deactivated the crosshole_filehandling menu will be invisible"));
  auto* head = new QHBoxLayout();
  head->setContentsMargins(2, 0, 0, 0);
  head->addWidget(Crosshole_smallSize);
  // The stretch hands the spare width to the caption and keeps the check box at the left edge.
  head->addWidget(Crosshole_filehandlingCaption, 1);
  strip->addLayout(head);

  // The field files, their depths, the filters and the generation.
  Crosshole_Sorting = new QGroupBox(QStringLiteral("crosshole sorting_filtering"), Crosshole_filehandling);
  Crosshole_Sorting->setObjectName(QStringLiteral("Crosshole_Sorting"));
  QWidget* s = Crosshole_Sorting;
  QGridLayout* grid = CrossholeGrid(s);
  // Counts the layout rows. Where two items share a row, the first uses row and only the last one
  // uses row++.
  int row = 0;
  Crosshole_LoadOriginalFiles = CrossholeButton(s, "Crosshole_LoadOriginalFiles", "load original files");
  // The layout has four columns, label, edit, label, edit, so a span of 4 fills the whole width.
  grid->addWidget(Crosshole_LoadOriginalFiles, row++, 0, 1, 4);
  Crosshole_StringGrid1 = new QTableWidget(s);
  Crosshole_StringGrid1->setObjectName(QStringLiteral("Crosshole_StringGrid1"));
  Crosshole_StringGrid1->verticalHeader()->hide();
  Crosshole_StringGrid1->horizontalHeader()->hide();
  // Must precede ResetCrossholeGrid, since QTableWidget does not accept items in a column that
  // does not exist. Column 0 holds the name, column 1 the depth.
  Crosshole_StringGrid1->setColumnCount(2);
  Crosshole_StringGrid1->setColumnWidth(0, 83);
  Crosshole_StringGrid1->setColumnWidth(1, 42);
  Crosshole_StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // The hidden header still governs the row height. With a font 15 pixels high a row takes 19
  // pixels, and the minimum height below becomes 76, four rows.
  Crosshole_StringGrid1->verticalHeader()->setDefaultSectionSize(Crosshole_StringGrid1->fontMetrics().height() + 4);
  Crosshole_StringGrid1->setMinimumHeight(4 * (Crosshole_StringGrid1->fontMetrics().height() + 4));
  grid->setRowStretch(row, 1);  // the list takes the height left
  grid->addWidget(Crosshole_StringGrid1, row++, 0, 1, 4);
  ShareFloatingTableHandlers(Crosshole_StringGrid1);

  // With these start values, generating depths begins at 0 and steps by 1.
  Crosshole_ShotPos_edit = CrossholeEdit(s, "Crosshole_ShotPos_edit", "0");
  Crosshole_ShotIncrement_edit = CrossholeEdit(s, "Crosshole_ShotIncrement_edit", "1");
  AddCrossholeLabelled(grid, row, 0, "start z-pos.:", Crosshole_ShotPos_edit);
  AddCrossholeLabelled(grid, row++, 2, "increment:", Crosshole_ShotIncrement_edit);
  CrossHole_GenerateDepths = CrossholeButton(s, "CrossHole_GenerateDepths", "generate depths");
  CrossHole_SortByDepths = CrossholeButton(s, "CrossHole_SortByDepths", "sort by depths");
  grid->addWidget(CrossHole_GenerateDepths, row, 0, 1, 2);
  grid->addWidget(CrossHole_SortByDepths, row++, 2, 1, 2);
  Crosshole_HoleOffset_edit = CrossholeEdit(s, "Crosshole_HoleOffset_edit", "0");
  StartTimeEdit = CrossholeEdit(s, "StartTimeEdit", "0");
  AddCrossholeLabelled(grid, row, 0, "offset:", Crosshole_HoleOffset_edit);
  AddCrossholeLabelled(grid, row++, 2, "start time:", StartTimeEdit);
  Crosshole_Excitation = new platform::RadioGroup(QStringLiteral("source excitation"), s);
  Crosshole_Excitation->setObjectName(QStringLiteral("Crosshole_Excitation"));
  Crosshole_Excitation->SetItems({QStringLiteral("plus"), QStringLiteral("minus"), QStringLiteral("p-wave")});
  Crosshole_Excitation->SetColumns(3);
  Crosshole_Excitation->SetItemIndex(0);
  grid->addWidget(Crosshole_Excitation, row++, 0, 1, 4);

  Crosshole_dewow = CrossholeCheck(s, "Crosshole_dewow", "subtract-mean");
  crosshole_dewow_edit1 = CrossholeEdit(s, "crosshole_dewow_edit1", "");
  grid->addWidget(Crosshole_dewow, row, 0, 1, 2);
  AddCrossholeLabelled(grid, row++, 2, "time window", crosshole_dewow_edit1);
  crosshole_Bandpassbutterworth = CrossholeCheck(s, "crosshole_Bandpassbutterworth", "bandpass");
  grid->addWidget(crosshole_Bandpassbutterworth, row++, 0, 1, 2);
  crosshole_BandpassbutterworthEdit1 = CrossholeEdit(s, "crosshole_BandpassbutterworthEdit1", "");
  crosshole_BandpassbutterworthEdit2 = CrossholeEdit(s, "crosshole_BandpassbutterworthEdit2", "");
  AddCrossholeLabelled(grid, row, 0, "lower cutoff", crosshole_BandpassbutterworthEdit1);
  AddCrossholeLabelled(grid, row++, 2, "upper cutoff", crosshole_BandpassbutterworthEdit2);
  Crosshole_muting = CrossholeCheck(s, "Crosshole_muting", "muting first samples");
  crosshole_muting_edit1 = CrossholeEdit(s, "crosshole_muting_edit1", "");
  grid->addWidget(Crosshole_muting, row, 0, 1, 2);
  AddCrossholeLabelled(grid, row++, 2, "time window", crosshole_muting_edit1);

  CrossHole_SonvexFilenanme_Edit = CrossholeEdit(s, "CrossHole_SonvexFilenanme_Edit", "");
  grid->addWidget(new QLabel(QStringLiteral("filename:"), s), row, 0);
  // Here the edit spans the three columns right of its label, so AddCrossholeLabelled, which gives
  // an edit one column, does not fit.
  grid->addWidget(CrossHole_SonvexFilenanme_Edit, row++, 1, 1, 3);
  CrossHole_ApplyBoreholeDeviations = CrossholeCheck(s, "CrossHole_ApplyBoreholeDeviations", "apply borehole deviations");
  grid->addWidget(CrossHole_ApplyBoreholeDeviations, row++, 0, 1, 4);
  CrossHole_GenerateSonvexwFiles = CrossholeButton(s, "CrossHole_GenerateSonvexwFiles", "generate depth files");
  grid->addWidget(CrossHole_GenerateSonvexwFiles, row++, 0, 1, 4);
  // The stretch of 1, against none for the control panel, lets this box absorb height changes,
  // which its list then takes up.
  strip->addWidget(Crosshole_Sorting, 1);

  // Loading and viewing the depth files, the working folder and what the last run wrote.
  Crosshole_ControlPanel = new QFrame(Crosshole_filehandling);
  Crosshole_ControlPanel->setObjectName(QStringLiteral("Crosshole_ControlPanel"));
  QWidget* c = Crosshole_ControlPanel;
  QGridLayout* controls = CrossholeGrid(c);
  Crosshole_3DView = new QToolButton(c);
  Crosshole_3DView->setObjectName(QStringLiteral("Crosshole_3DView"));
  Crosshole_3DView->setText(QStringLiteral("3D-view of boreholes"));
  // Being checkable, the button itself records whether the geometry view is wanted; the click
  // handler and CubeWindowClosed both rely on that state.
  Crosshole_3DView->setCheckable(true);
  CrossHole_LoadSonvexwFiles = CrossholeButton(c, "CrossHole_LoadSonvexwFiles", "load depth files");
  CrossHole_ViewTraceHeader = CrossholeButton(c, "CrossHole_ViewTraceHeader", "edit geometry");
  controls->addWidget(CrossHole_LoadSonvexwFiles, 0, 0);
  controls->addWidget(CrossHole_ViewTraceHeader, 0, 1);
  controls->addWidget(Crosshole_3DView, 1, 0, 1, 2);
  WorkingDirectory = new platform::RadioGroup(QStringLiteral("working directory"), c);
  WorkingDirectory->setObjectName(QStringLiteral("WorkingDirectory"));
  WorkingDirectory->SetItems({QStringLiteral("program directory"), QStringLiteral("data directory")});
  WorkingDirectory->SetColumns(2);
  // The data directory is preselected. As the signal is not connected yet, this cannot run
  // WorkingDirectoryClick, and the project folder stays as it is until a load or a click.
  WorkingDirectory->SetItemIndex(1);
  controls->addWidget(WorkingDirectory, 2, 0, 1, 2);
  Memo1 = new QPlainTextEdit(c);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  // With a font 15 pixels high the memo is kept between 38 and 68 pixels.
  Memo1->setMinimumHeight(2 * Memo1->fontMetrics().height() + 8);
  Memo1->setMaximumHeight(4 * Memo1->fontMetrics().height() + 8);  // the list takes the height left
  controls->addWidget(Memo1, 3, 0, 1, 2);
  strip->addWidget(Crosshole_ControlPanel);

  // Needs the table and its two columns from above.
  ResetCrossholeGrid();
  // Only the width is final here; PlaceCrossholePanel replaces the height once the panel is shown.
  Crosshole_filehandling->resize(kCrossholeFullWidth, Crosshole_filehandling->sizeHint().height());
  Crosshole_filehandling->hide();

  connect(Crosshole_LoadOriginalFiles, &QPushButton::clicked, this, [this] { Crosshole_LoadOriginalFilesClick(); });
  connect(CrossHole_GenerateDepths, &QPushButton::clicked, this, [this] { CrossHole_GenerateDepthsClick(); });
  connect(CrossHole_SortByDepths, &QPushButton::clicked, this, [this] { CrossHole_SortByDepthsClick(); });
  connect(CrossHole_GenerateSonvexwFiles, &QPushButton::clicked, this, [this] { CrossHole_GenerateSonvexwFilesClick(); });
  connect(WorkingDirectory, &platform::RadioGroup::Clicked, this, [this] { WorkingDirectoryClick(); });
  // Uses clicked, which setChecked does not emit, so only the user's own clicks resize the panel.
  connect(Crosshole_smallSize, &QCheckBox::clicked, this, [this] { Crosshole_smallSizeClick(); });
  connect(CrossHole_ViewTraceHeader, &QPushButton::clicked, this, [this] { CrossHole_ViewTraceHeaderClick(); });
  connect(Crosshole_3DView, &QToolButton::clicked, this, [this] { Crosshole_3DViewClick(); });
  // The handler is shared, so the button is passed along to tell it where the click came from.
  connect(CrossHole_LoadSonvexwFiles, &QPushButton::clicked, this, [this] { SpeedButton8Click(CrossHole_LoadSonvexwFiles); });
}

// Fits the panel between the lower edge of Panel1 and the bottom of the central widget. Its result
// depends on the current sizes, so it has to be called again after they change.
void TDataAnalysis::PlaceCrossholePanel() {
  // isHidden reports an explicit hide, not a parent that is still invisible, so the panel can be
  // placed before the main window is shown.
  if (Crosshole_filehandling->isHidden()) return;
  const int top = Panel1->y() + Panel1->height();
  const int width = Crosshole_smallSize->isChecked() ? kCrossholeFullWidth : kCrossholeSmallWidth;
  // With Panel1 at y 0 and 40 high in a central widget of 700, the panel starts at 40 and is 660
  // high. The lower bound of 0 covers a window shorter than Panel1.
  Crosshole_filehandling->setGeometry(0, top, width, std::max(0, centralWidget()->height() - top));
  // Without a layout to keep them apart, sibling widgets could cover the panel.
  Crosshole_filehandling->raise();
}

// Switches between full panel and strip, then passes the new width on to the section images. The
// panel must have its final width before the margins are computed, and the margins must be set
// before the boxes are generated and the display is reset.
void TDataAnalysis::Crosshole_smallSizeClick() {
  InfoLabels[1]->clear();
  const bool full = Crosshole_smallSize->isChecked();
  // Both boxes go, but the head row with the check box stays.
  Crosshole_Sorting->setVisible(full);
  Crosshole_ControlPanel->setVisible(full);
  Crosshole_filehandlingCaption->setText(full ? kCrossholeFullCaption : QString());
  // Sets the width directly because PlaceCrossholePanel returns early for a hidden panel, while
  // the margin below reads the width in either case.
  Crosshole_filehandling->resize(full ? kCrossholeFullWidth : kCrossholeSmallWidth, Crosshole_filehandling->height());
  PlaceCrossholePanel();
  // The box follows the panel's width, and the images start right of it.
  AnalysisWindowState& w = AnalysisWindow;
  w.FrameMarginLeft = Crosshole_filehandling->width() + kCrossholeImageGap;
  // width() is that of the whole analysis window. At 1200 with a right margin of 10, the full
  // panel gives 1200 - 286 - 10 = 904 and the strip 1200 - 26 - 10 = 1164.
  w.WindowAreaWidth = width() - w.FrameMarginLeft - w.FrameMarginRight;
  GenerateBoxSizes(true, Crosshole_smallSize);
  Reset1Click(Crosshole_smallSize);
}

// Brings the grid back to a heading row and nine blank rows. It leaves EnsembleFileList and
// EnsembleFileCount alone, so a caller that changes the files has to update those itself.
void TDataAnalysis::ResetCrossholeGrid() {
  QTableWidget* grid = Crosshole_StringGrid1;
  // Shrinking drops the surplus rows with their items, for instance rows 10 to 20 after a load of
  // 20 files.
  grid->setRowCount(10);
  const auto cell = [grid](int row, int column, const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    // The headings are ordinary cells of row 0, since the real headers are hidden; they are locked
    // so the user cannot overwrite them. File i therefore stands in row i.
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // The table owns its items and deletes the one it replaces, so filling a cell again does not
    // leak.
    grid->setItem(row, column, item);
  };
  cell(0, 0, QStringLiteral("filename"), false);
  cell(0, 1, QStringLiteral("pos."), false);
  for (int row = 1; row < 10; ++row) {
    cell(row, 0, QStringLiteral(" "), true);
    cell(row, 1, QStringLiteral(" "), true);
  }
}

// Writes file i, counted from 1, into row i: the name from the list and the depth from the current
// ShotPosition, which the caller must set first. ReadCrossholeGridRow is the way back.
void TDataAnalysis::ShowCrossholeGridRow(int32_t i) {
  QTableWidget* grid = Crosshole_StringGrid1;
  // Row 0 is the heading, so file 10 needs 11 rows and enlarges the fresh grid of ten.
  if (i >= grid->rowCount()) grid->setRowCount(i + 1);
  const std::vector<std::string>& list = AnalysisWindow.EnsembleFileList;
  // An index past the end of the list shows an empty name instead of reading outside the vector.
  const std::string name = static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : std::string();
  // A new item is editable by default, so the user can correct the name or the depth in place.
  grid->setItem(i, 0, new QTableWidgetItem(platform::FromWin1252(name)));
  grid->setItem(i, 1, new QTableWidgetItem(
                          platform::FromWin1252(plot::FloatToTextGeneral(shell::FileHeader.ShotPosition, 10))));
}

// Copies row i into the list and ShotPosition, overwriting the stored name even when the cell is
// blank.
void TDataAnalysis::ReadCrossholeGridRow(int32_t i) {
  QTableWidget* grid = Crosshole_StringGrid1;
  if (i >= grid->rowCount()) grid->setRowCount(i + 1);
  const auto text = [grid, i](int column) {
    const QTableWidgetItem* item = grid->item(i, column);
    // A row just added has no items yet, so a missing item counts as empty text.
    return item != nullptr ? platform::ToWin1252(item->text()) : std::string();
  };
  std::vector<std::string>& list = AnalysisWindow.EnsembleFileList;
  // Entry i must exist before it is assigned: for i = 12 the list grows to 13 entries. It is not
  // shortened here.
  if (list.size() <= static_cast<size_t>(i)) list.resize(static_cast<size_t>(i) + 1);
  // The cut comes after the conversion to Windows-1252, where a character takes one byte, so the
  // limit cannot split a character.
  list[static_cast<size_t>(i)] = text(0).substr(0, EnsembleFileNameLength);
  float depth = shell::FileHeader.ShotPosition;
  // Text that does not parse as a number leaves ShotPosition as it was, so the value of the row
  // read before carries over.
  if (shell::TextToSingle(text(1), depth)) shell::FileHeader.ShotPosition = depth;
}

// Returns the depths with file i at index i and entry 0 unused. On the way it also updates the
// names in EnsembleFileList, and it leaves ShotPosition at the last depth.
std::vector<float> TDataAnalysis::ReadCrossholeGridDepths() {
  const int32_t n = AnalysisWindow.EnsembleFileCount;
  // A count of 0 or below still yields one entry, and the loop then does not run.
  std::vector<float> depths(static_cast<size_t>(std::max(n, 0)) + 1, 0.0F);
  shell::FileHeader.ShotPosition = 0;  // an empty first depth cell reads as 0
  for (int32_t i = 1; i <= n; ++i) {
    ReadCrossholeGridRow(i);
    // Must follow the read of the same row. Cells 1.5, unreadable, 3 give the depths 1.5, 1.5, 3,
    // as the middle row keeps the value before it.
    depths[static_cast<size_t>(i)] = shell::FileHeader.ShotPosition;
  }
  return depths;
}

}  // namespace analysis
