// The line map's box "ExtractFrom3DDataBox": the shot and receiver coordinates of the traces of
// the 3D-file in slot 1 in a grid, and the 2D-file written from those that lie on one line.
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "maps/LineExtraction2D.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace maps {
namespace {

// Shows the trace coordinates of the file in slot 1 in a grid and writes the traces near one line
// as a 2D-file. Loading fills the grid as text, and generating reads the numbers back from those
// cells, so what the grid holds decides the choice and not the file. Row 0 carries the titles and
// trace n stands in row n, an order that both steps rely on. The line position and the permitted
// deviation come from extractionValues_, which TakeExtractionEdit keeps up to date. The file in
// slot 1 must still be the loaded one when the 2D-file is generated, because the chosen traces are
// then taken from it.
constexpr int kGridColumns = 8;

void SetCell(QTableWidget& grid, int row, int column, const std::string& text) {
  // The grid takes ownership of the new item and deletes the one that was in the cell before.
  grid.setItem(row, column, new QTableWidgetItem(platform::FromWin1252(text)));
}

// An empty cell or a text that is no number counts as 0, so a damaged cell does not stop the
// generation but moves that coordinate to 0.
double CellValue(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  const std::optional<double> value = item != nullptr ? shell::TextToFloat(platform::ToWin1252(item->text())) : std::nullopt;
  return value.value_or(0);
}

}  // namespace

QWidget* TIntChoiceForm::BuildExtractionBox() {
  auto* box = new QGroupBox(QStringLiteral("ExtractFrom3DDataBox"), this);
  box->setObjectName(QStringLiteral("ExtractFrom3DDataBox"));
  box->setAutoFillBackground(true);
  ExtractFrom3DDataBox = box;
  const auto edit = [box](const char* name, const char* text) {
    auto* e = new QLineEdit(QString::fromLatin1(text), box);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  ExtractFrom3DDataLatPos = edit("ExtractFrom3DDataLatPos", "0");
  ExtractFrom3DDataFileName = edit("ExtractFrom3DDataFileName", "");
  ExtractFrom3DDataLatDev = edit("ExtractFrom3DDataLatDev", "0");
  StringGrid1 = new QTableWidget(1, kGridColumns, box);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  // Both headers are hidden because the titles are written as ordinary cells in row 0.
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->horizontalHeader()->setDefaultSectionSize(StringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("-1234567.12")));
  StringGrid1->setMinimumHeight(StringGrid1->verticalHeader()->defaultSectionSize() * 6);
  // Four columns' width is given to eight columns; the others are reached by scrolling.
  StringGrid1->setFixedWidth(StringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("-1234567.12")) * 4);
  ExtractFrom3DDataProfileOrientation = new platform::RadioGroup(QStringLiteral("2D-line orientation"), box);
  ExtractFrom3DDataProfileOrientation->setObjectName(QStringLiteral("ExtractFrom3DDataProfileOrientation"));
  ExtractFrom3DDataProfileOrientation->SetItems({QStringLiteral("x-direction"), QStringLiteral("y-direction")});
  ExtractFrom3DDataProfileOrientation->SetItemIndex(0);
  const auto button = [box](const char* caption, const char* name) {
    auto* b = new QPushButton(QString::fromLatin1(caption), box);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  ExtractFrom3DDataLoad = button("load 3D-data", "ExtractFrom3DDataLoad");
  ExtractFrom3DDataGenerate = button("generate 2D-file", "ExtractFrom3DDataGenerate");
  ExtractFrom3DDataClose = button("close", "ExtractFrom3DDataClose");
  auto* grid = new QGridLayout(box);
  const char* captions[] = {"lateral position", "2D-filename", "max. deviation"};
  QLineEdit* edits[] = {ExtractFrom3DDataLatPos, ExtractFrom3DDataFileName, ExtractFrom3DDataLatDev};
  for (int k = 0; k < 3; ++k) {
    grid->addWidget(new QLabel(QString::fromLatin1(captions[k]), box), k, 0);
    grid->addWidget(edits[k], k, 1);
  }
  grid->addWidget(ExtractFrom3DDataProfileOrientation, 0, 2, 3, 1);
  grid->addWidget(StringGrid1, 3, 0, 1, 3);
  grid->addWidget(ExtractFrom3DDataLoad, 4, 0);
  grid->addWidget(ExtractFrom3DDataGenerate, 4, 1);
  grid->addWidget(ExtractFrom3DDataClose, 4, 2);
  // Just the two numbers are taken when editing ends; the file name is read directly when the
  // 2D-file is generated.
  for (QLineEdit* e : {ExtractFrom3DDataLatPos, ExtractFrom3DDataLatDev}) {
    connect(e, &QLineEdit::editingFinished, this, [this, e] { TakeExtractionEdit(e); });
  }
  connect(ExtractFrom3DDataLoad, &QPushButton::clicked, this, [this] { ExtractFrom3DDataLoadClick(); });
  connect(ExtractFrom3DDataGenerate, &QPushButton::clicked, this, [this] { ExtractFrom3DDataGenerateClick(); });
  connect(ExtractFrom3DDataClose, &QPushButton::clicked, this, [this] { ExtractFrom3DDataCloseClick(); });
  box->hide();
  return box;
}

void TIntChoiceForm::ShowExtractFrom3DDataClick() { ExtractFrom3DDataBox->show(); }

void TIntChoiceForm::ExtractFrom3DDataCloseClick() { ExtractFrom3DDataBox->hide(); }

void TIntChoiceForm::TakeExtractionEdit(QLineEdit* edit) {
  // Index 0 of extractionValues_ is the lateral position and index 1 the greatest deviation; the
  // generation reads them in this order.
  const int k = edit == ExtractFrom3DDataLatPos ? 0 : 1;
  const std::string text = platform::ToWin1252(edit->text());
  double value = extractionValues_[k];
  if (!shell::TextToDouble(text, value)) platform::ShowError("'" + text + "' is not a valid floating point value");
  extractionValues_[k] = value;
  // The box is rewritten from the stored number, so the text shown and the value used do not drift
  // apart by more than the rounding of the display.
  edit->setText(platform::FromWin1252(shell::FormatGeneral(value, 7)));
}

void TIntChoiceForm::ExtractFrom3DDataLoadClick() {
  const std::optional<std::vector<TraceCoordinates>> traces = ReadTraceCoordinates(shell::FileHeader.DataFileNames[1]);
  // If no coordinates could be read, the grid keeps its former content.
  if (!traces) return;
  QTableWidget& grid = *StringGrid1;
  // The grid is hidden while it is filled, which spares repainting for each cell of a large file.
  grid.hide();
  grid.clearContents();
  // One row more than there are traces, for the titles: 100 traces need 101 rows, with trace 1 in
  // row 1 and trace 100 in row 100.
  grid.setRowCount(static_cast<int>(traces->size()) + 1);
  const char* titles[] = {"trace", "shot-x", "shot-y", "shot-z", "rec.-x", "rec.-y", "rec.-z", " "};
  for (int column = 0; column < kGridColumns; ++column) SetCell(grid, 0, column, titles[column]);
  for (std::size_t i = 0; i < traces->size(); ++i) {
    const TraceCoordinates& t = (*traces)[i];
    const int row = static_cast<int>(i) + 1;
    SetCell(grid, row, 0, std::to_string(row));
    const double values[] = {t.ShotX, t.ShotY, t.ShotZ, t.RecX, t.RecY, t.RecZ};
    // These texts are read back for the choice of the traces, so they carry more digits than the 7
    // of the input boxes. A coordinate such as 4567890.123 needs 10 digits to survive the way
    // through the grid.
    for (int column = 1; column <= 6; ++column) SetCell(grid, row, column, shell::FormatGeneral(values[column - 1], 12));
    SetCell(grid, row, 7, " ");
  }
  grid.show();
}

void TIntChoiceForm::ExtractFrom3DDataGenerateClick() {
  // The coordinates as the grid shows them.
  std::vector<TraceCoordinates> traces;
  // Starting at 1 skips the titles, so element i of the vector belongs to row i + 1. Before the
  // first load the grid has just one row and the vector stays empty.
  for (int row = 1; row < StringGrid1->rowCount(); ++row) {
    traces.push_back({CellValue(*StringGrid1, row, 1), CellValue(*StringGrid1, row, 2), CellValue(*StringGrid1, row, 3),
                      CellValue(*StringGrid1, row, 4), CellValue(*StringGrid1, row, 5), CellValue(*StringGrid1, row, 6)});
  }
  const std::string input = shell::FileHeader.DataFileNames[1];
  const std::optional<ExtractionOutput> output =
      ExtractionOutputFor(shell::Globals.ProjectDir + "/ROHDATA", platform::ToWin1252(ExtractFrom3DDataFileName->text()),
                          input);
  // Without usable output names the generation ends here, before the traces are searched.
  if (!output) return;
  const LineOrientation orientation =
      ExtractFrom3DDataProfileOrientation->ItemIndex() == 1 ? LineOrientation::AlongY : LineOrientation::AlongX;
  const std::vector<int32_t> chosen = TracesOnLine(traces, orientation, static_cast<float>(extractionValues_[0]),
                                                   static_cast<float>(extractionValues_[1]));
  // An empty choice ends here, ahead of the overwrite question, so existing files stay untouched.
  if (chosen.empty()) {
    platform::ShowError("no traces found on the 2D-line - no 2D-file written");
    return;
  }
  // One existing file of the pair is enough for the question; if neither exists, it is not asked
  // and writing starts at once.
  if ((platform::FileExists(output->DataFile) || platform::FileExists(output->HeaderFile)) &&
      !platform::AskYesNo("output file(s) already exists - overwrite?")) {
    return;
  }
  WriteLineFrom3DFile(input, chosen, *output);
}

}  // namespace maps
