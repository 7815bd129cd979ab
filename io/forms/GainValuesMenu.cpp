/*
 * Shows the gain curve of the header globals in a table of nine rows and takes it back on request.
 * Each showing fills the table afresh from the globals, and typing changes nothing but the cells
 * until END reads them, so leaving by CANCEL or Escape needs no undoing. Reading goes straight
 * into the shared header values, without writing a file.
 */
#include "io/forms/GainValuesMenu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace io {

namespace {

// One title row and eight points.
constexpr int kGainRows = 9;

// A cell that was never filled has no item and counts as empty text.
std::string GainCellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item == nullptr ? std::string() : platform::ToWin1252(item->text());
}

void SetGainCell(QTableWidget* grid, int row, int column, const QString& text) {
  QTableWidgetItem* item = grid->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    // The table takes ownership of the item, so it is not deleted here.
    grid->setItem(row, column, item);
  }
  item->setText(text);
}

}  // namespace

TGainValuesMenu::TGainValuesMenu(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("GainValuesMenu"));
  setWindowTitle(QStringLiteral("GainValues"));
  StringGrid1 = new QTableWidget(kGainRows, 3, this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->horizontalHeader()->setDefaultSectionSize(60);
  StringGrid1->verticalHeader()->setDefaultSectionSize(24);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room for the titles, "time(ns)" and "gain (db)", and all nine rows.
  const int titleWidth = StringGrid1->fontMetrics().horizontalAdvance(QStringLiteral("gain (db)")) + 12;
  for (int column = 1; column <= 2; ++column) StringGrid1->setColumnWidth(column, std::max(60, titleWidth));
  const int frame = 2 * StringGrid1->frameWidth();
  // With the scroll bars off, a row outside this fixed size could not be reached. The height is 9
  // * 24 = 216 pixels plus the frame; the width counts column 1 twice because column 2 is equally
  // wide.
  StringGrid1->setFixedSize(StringGrid1->columnWidth(0) + 2 * StringGrid1->columnWidth(1) + frame,
                            kGainRows * 24 + frame);
  EndGainValues = new QPushButton(QStringLiteral("END"), this);
  EndGainValues->setObjectName(QStringLiteral("EndGainValues"));
  CancelGainValues = new QPushButton(QStringLiteral("CANCEL"), this);
  CancelGainValues->setObjectName(QStringLiteral("CancelGainValues"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(EndGainValues);
  buttons->addWidget(CancelGainValues);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(EndGainValues, &QPushButton::clicked, this, [this] { EndGainValuesClick(); });
  connect(CancelGainValues, &QPushButton::clicked, this, [this] { CancelGainValuesClick(); });
}

void TGainValuesMenu::FillGainTable() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  SetGainCell(StringGrid1, 0, 1, QStringLiteral("time(") + platform::FromWin1252(h.TimeDimension.Str()) + ")");
  SetGainCell(StringGrid1, 0, 2, QStringLiteral("gain (db)"));
  for (int r = 1; r <= shell::NumberOfGainPoints; ++r) {
    SetGainCell(StringGrid1, r, 0, QString::number(r));
    // GainCurve holds the times at 1 to 8 and the gains at 9 to 16, so point 3 has its time at
    // index 3 and its gain at 11.
    SetGainCell(StringGrid1, r, 1, QString::fromStdString(shell::FormatGeneral(h.GainCurve[static_cast<size_t>(r)], 7)));
    SetGainCell(StringGrid1, r, 2,
                QString::fromStdString(shell::FormatGeneral(h.GainCurve[static_cast<size_t>(r + 8)], 7)));
  }
}

void TGainValuesMenu::ReadGainTable() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  for (int r = 1; r <= shell::NumberOfGainPoints; ++r) {
    const std::string time = GainCellText(StringGrid1, r, 1);
    const std::string gain = GainCellText(StringGrid1, r, 2);
    // A row with an empty cell is passed over: its old point stays in GainCurve, and the row does
    // not raise GainCount.
    if (time.empty() || gain.empty()) continue;
    float& t = h.GainCurve[static_cast<size_t>(r)];
    float& g = h.GainCurve[static_cast<size_t>(r + 8)];
    // A cell that is no number keeps its point; a time that is no number keeps the gain too.
    if (shell::TextToSingle(time, t)) shell::TextToSingle(gain, g);
    // Rows run upwards, so the last non-zero one wins. With 0/0 in row 1, 100/6 in row 2 and the
    // rest 0/0, GainCount becomes 2, and the zero point in row 1 still belongs to the curve.
    if (t != 0 || g != 0) h.GainCount = r;
  }
}

void TGainValuesMenu::FormShow() { FillGainTable(); }

void TGainValuesMenu::EndGainValuesClick() {
  ReadGainTable();
  accept();
}

void TGainValuesMenu::CancelGainValuesClick() { reject(); }

void TGainValuesMenu::FormKeyPress(int key) {
  if (key == Qt::Key_Escape) reject();
}

void TGainValuesMenu::showEvent(QShowEvent* event) {
  // The table is refilled at every showing, which discards cells typed before a cancel.
  QDialog::showEvent(event);
  FormShow();
}

void TGainValuesMenu::keyPressEvent(QKeyEvent* event) {
  // Escape is handled here and not passed on, so the dialog is rejected once; other keys keep
  // their QDialog behaviour.
  if (event->key() == Qt::Key_Escape) {
    FormKeyPress(Qt::Key_Escape);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace io
