#pragma once
// Gain values dialog: the gain curve of the header globals (up to eight points of time and gain
// in dB) in a table. Its owner, the file header dialog, shows it modally; END takes the table
// into GainCurve and GainCount, CANCEL and Escape leave them as they were.
#include <QDialog>

class QPushButton;
class QTableWidget;

namespace io {

class TGainValuesMenu : public QDialog {
  Q_OBJECT

 public:
  explicit TGainValuesMenu(QWidget* parent = nullptr);

  QTableWidget* StringGrid1;  // row 0 the titles, rows 1..8 the points: number, time, gain
  QPushButton* EndGainValues;
  QPushButton* CancelGainValues;

  // The points of GainCurve into the table, the time column titled with TimeDimension.
  void FillGainTable();
  // Rows whose time and gain cells are both filled into GainCurve (a cell that is no number
  // keeps its point; a time that is no number keeps the gain too); GainCount := the last such
  // row with a time or gain other than 0, unchanged when there is none.
  void ReadGainTable();

  void FormShow();
  void EndGainValuesClick();
  void CancelGainValuesClick();
  void FormKeyPress(int key);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace io
