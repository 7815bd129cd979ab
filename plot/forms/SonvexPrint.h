#pragma once
// Print dialog. One instance exists from start-up on; the windows that print show it modally
// and then read PrintConfirmed and the print options (PlotState.h). Its controls show the
// options; the check boxes without a global of their own are read by the print routines.
#include <QDialog>
#include <string>

#include "plot/forms/PlotFormsState.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace plot {

class TSonvexPrint : public QDialog {
  Q_OBJECT

 public:
  explicit TSonvexPrint(QWidget* parent = nullptr);

  // --- Controls --------------------------------------------------------------------------------
  QGroupBox* PrintOptions1;
  QCheckBox* AutomaticCenter;
  QCheckBox* XScaleOutput;
  QCheckBox* YScaleOutput;
  QCheckBox* PageBlocking;
  QCheckBox* PrintLandscape;
  QCheckBox* PrintUseActualScroll;
  QGroupBox* PrinterSize;
  QLabel* XLength;
  QLabel* YLength;
  QLabel* UpperBorder;
  QLabel* LeftBorder;
  QLabel* PageBlockingLabel;
  QLineEdit* XAxisEdit;
  QLineEdit* YAxisEdit;
  QLineEdit* UpperBorderEdit;
  QLineEdit* LeftBorderEdit;
  QLineEdit* PageBlockingEdit;
  QPushButton* GetTotalPrintSize;
  QLabel* TotalPrintSizeXY;
  QGroupBox* FontSettings;
  QPushButton* TextFontButton;
  QPushButton* NumberFontButton;
  QPushButton* SymbolFontButton;
  QCheckBox* ControlFontsize;
  QGroupBox* PrintOptions2;
  QCheckBox* PrintComment;
  QCheckBox* PrintFrame;
  QCheckBox* FastPrint;
  QCheckBox* PrintFileName;
  QCheckBox* PrintGeneralComment;
  QCheckBox* PrintSeveralFiles;
  QLineEdit* GeneralCommentEdit;
  QCheckBox* PrintHeaderBoxes;
  QCheckBox* UseFileNameForPrinterTitle;
  QGroupBox* ControlPanel;
  QToolButton* HelpButton;
  QPushButton* PrintButton;
  QPushButton* CancelPrintButton;
  QPushButton* PreviewButton;
  QPushButton* PrinterSetup;
  QGroupBox* LayerShowGroupBox;
  QCheckBox* PrintLine;
  QCheckBox* PrintLayerShow;
  QGroupBox* PrintSettings;
  QLabel* MaxScansPerPartitionLabel;
  QLineEdit* MaxScansPerPartitionEdit;
  QLabel* BitmapSizeLabel;
  QSpinBox* BitmapSizeEdit;

  // --- Handlers --------------------------------------------------------------------------------
  void FormActivate();
  void FormClose();
  // The option boxes that change what the dialog shows: store, the box's global, show.
  void OptionBoxClick(QCheckBox* box);
  void PageBlockingClick();
  void PrintUseActualScrollClick();
  void PrintFrameClick();
  void PrintFileNameClick();
  void PrintLandscapeClick();
  void BitmapSizeEditChange();
  void TextFontButtonClick();
  void NumberFontButtonClick();
  void SymbolFontButtonClick();
  void GetTotalPrintSizeClick();
  void PreviewButtonClick();
  void PrinterSetupClick();
  void HelpButtonClick();
  void CancelPrintButtonClick();
  // PRINT; `fromPreview` when the preview's print button runs it (no header-box file is asked
  // for then, and the header-box switch stays).
  void PrintButtonClick(bool fromPreview = false);

  // Controls to the print options; false after the message of an edit that holds no number
  // (the options read before it keep their new values).
  bool StoreOptions();
  // The print options to the controls, with the enabling that depends on them.
  void ShowOptions();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ConnectHandlers();
  bool ReadCentimetres(QLineEdit* edit, float& value);
};

}  // namespace plot
