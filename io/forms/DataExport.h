#pragma once
// The data export window: writes chosen profiles of the project in one of the output formats,
// lists its progress and, on request, writes a text report. Its controls show and set the export
// state (io::ExportSettings, ExportOptions, ExportControls; the picture export's pick choice in
// plot::PlotHost), which the writers read; the run itself is io::RunDataExport. The 2D data
// analysis window creates it, shows it modally and frees it.
#include <QDialog>
#include <cstdint>

#include "io/export/DataExportRun.h"
#include "io/forms/IoFormsState.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class RadioGroup;
}

namespace io {

class TDataExportForm : public QDialog {
  Q_OBJECT

 public:
  explicit TDataExportForm(QWidget* parent = nullptr);
  ~TDataExportForm() override;

  // --- Progress list along the left edge ----------------------------------------------------
  QListWidget* ListBox1;

  // --- Control panel ---------------------------------------------------------------------------
  QGroupBox* ControlPanel;
  QLabel* OutputFormatLabel;
  QComboBox* OutputFormatBox;
  QLabel* FilePathLabel;
  QComboBox* Filepath;  // 0 "rawdata", 1 "procdata"
  QLabel* FileFilterLabel;
  QLineEdit* FileFilterEdit;
  QLabel* FileAdditionLabel;
  QLineEdit* FileAdditionEdit;
  QCheckBox* ManualOutputName;
  QCheckBox* GenerateExportReport;
  QPushButton* StartButton;
  QPushButton* CloseButton;

  // --- Format panel: the options of the chosen format --------------------------------------
  QGroupBox* FormatPanel;
  QLabel* ScalingFactorLabel;
  QLineEdit* ScalingFactorEdit;
  QLabel* InputScaling;
  QLineEdit* InputScalingEdit;
  QGroupBox* SegyGroupBox;
  QCheckBox* SEGY_Ibm_format;
  QCheckBox* TimeIncrementInPs;
  QCheckBox* StorePickValues;
  QCheckBox* Segy_LoadOriginalHeader;
  QGroupBox* PulseEkkoGroupBox;
  QCheckBox* EkkoProjectFormat;
  platform::RadioGroup* AsciiColums;
  QGroupBox* ASCII3ColumsGroupBox;
  QCheckBox* Ascii3DcolumsHeaderLineCheck;
  QLineEdit* Ascii3DcolumsHeader;
  QGroupBox* AsciiGeosoft;
  QLabel* ThresholdLabel;
  QLineEdit* ThresholdEdit;
  QLabel* XScaleLabel;
  QLineEdit* XScaleEdit;
  QLabel* YScaleLabel;
  QLineEdit* YScaleEdit;
  platform::RadioGroup* ASCIIGrdSorting;
  QGroupBox* AsciiOutput;
  platform::RadioGroup* DepthOutput;
  QLabel* AltitudeReferenceLabel;
  QLineEdit* AltitudeReferenceEdit;
  QLabel* VelocityLabel;
  QGroupBox* BitmapInput;
  platform::RadioGroup* BitmapFormatGroup;
  QCheckBox* AutoSize;
  QLabel* XSizeLabel;
  QLineEdit* XSizeEdit;
  QLabel* YSizeLabel;
  QLineEdit* YSizeEdit;
  QCheckBox* ScaleRelationship;
  QCheckBox* ShowFileName;
  QCheckBox* ShowPicksBox;
  QCheckBox* AutoInterpolation;
  QCheckBox* TFWFile;
  QLabel* XSizeInCm;

  // The writers of a run (tests replace them).
  ExportWriterSet Writers = DefaultExportWriters();

  // --- Handlers ---------------------------------------------------------------------------------
  void FormCreate();
  void FormActivate();
  void FormShow();
  void OutputFormatBoxChange();
  void FileFilterEditChange();
  void AutoSizeClick();
  void ScaleRelationshipClick();
  void XSizeEditChange();
  void ManualOutputNameClick();
  void CloseButtonClick();
  void StartButtonClick();

  // --- Methods ------------------------------------------------------------------------------------
  void ShowBitmapWidthInCm();
  void UpdateFormatPanel();
  void ReadExportOptions();

 protected:
  void showEvent(QShowEvent* event) override;
  // Every way of closing ends in CloseButtonClick, which gives the header globals back.
  void done(int result) override;

 private:
  void BuildControls();
  void LayOutControls();
  void ConnectControls();
  // Shows ExportRun.ListLines in ListBox1.
  void ShowExportListLines();
  // The data files of a run from the open dialog (and the picture export's pick files);
  // false when the run ends here.
  bool ChooseExportFiles(DataExportRequest& request);

  bool FormCreating = false;
};

}  // namespace io
