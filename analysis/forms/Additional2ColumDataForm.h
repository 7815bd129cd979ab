#pragma once
// The options of the two-column data of the 2D window: strip or overlay, the strip's height,
// automatic or manual value range, flipped value axis and the columns of a multi-column file.
// Created on first use with the 2D window as owner and shown modally; closing it stores the
// options in TwoColumnData.
#include <QDialog>

#include "analysis/TwoColumnData.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace analysis {

class TDataAnalysis;

class TAdditional2ColumDataForm : public QDialog {
  Q_OBJECT

 public:
  explicit TAdditional2ColumDataForm(TDataAnalysis& owner);
  ~TAdditional2ColumDataForm() override;

  QCheckBox* Add2ColumOverlayBool;
  QLabel* VerticalSizeLabel;
  QSpinBox* Add2ColumVerticalSizeSpinEdit;
  QPushButton* Add2ColumDataShowe;
  QCheckBox* Add2ColumManualScaling;
  QLabel* MinValueLabel;
  QLineEdit* Add2ColumMinValueEdit;
  QLabel* MaxValueLabel;
  QLineEdit* Add2ColumMaxValueEdit;
  QCheckBox* Add2ColumFlipYAxisCheck;
  QCheckBox* MultiColumnBox;
  QLabel* FirstColumnLabel;
  QSpinBox* FirstColumn;
  QLabel* SecondColumnLabel;
  QSpinBox* SecondColumn;

  // The data's value range into the edits, the strip's height and the stored options into the
  // controls.
  void FormShow();
  void Add2ColumVerticalSizeSpinEditChange();
  void Add2ColumManualScalingClick();
  void MultiColumnBoxClick();
  // The strip gets the chosen height, window 1's width and an empty picture; the dialog closes.
  void Add2ColumDataShoweClick();
  // The check boxes and the range edits into TwoColumnData (a text that is not a number is
  // reported and leaves its value).
  void FormClose();

  // The columns of position and value that the drawing reads.
  TwoColumnChoice Columns() const;

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TDataAnalysis& owner_;
};

}  // namespace analysis
