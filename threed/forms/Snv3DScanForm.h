#pragma once
// 3D scan window: everything needed to build one 3D data set from parallel GPR scans recorded
// as separate files: their data format, the acquisition type, the numbers of scans and traces,
// the import options, the processing box and the working directory and name of the result. It
// keeps its settings in Snv3DScan.fil of the parameter folder, and its analyse buttons import a
// file choice and count its scans. The main window of Sonvex3DScan (created at start-up); in the
// main program created on first use of "Scan 3D", owned by the main window and shown again by
// later launches.
#include <QMainWindow>
#include <string>
#include <vector>

#include "platform/YesNoCancelPrompter.h"
#include "threed/ScanFileGeometry.h"
#include "threed/ScanFileSplitting.h"
#include "threed/ScanProcessingFlow.h"
#include "threed/ScanSettingsFile.h"
#include "threed/forms/ThreeDFormsState.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QVBoxLayout;

namespace platform {
class RadioGroup;
}

namespace threed {

class TSnv3DScanForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSnv3DScanForm(QWidget* parent = nullptr);
  ~TSnv3DScanForm() override;

  // --- Window, settings file and control rules ---------------------------------------------
  void FormCreate();
  void FormShow();
  void FormClose();
  void DataFormatRadioGroupClick();
  // The control rules; also OnClick of ProcessXYScansIndependently.
  void DataAcquisitionTypeClick();
  void DifferentLineIncrementClick();
  void FlipEverySecondScanClick();
  void MalaReadBaselineClick();
  void DistanceDimensionGroupBoxClick();
  void WorkingDirectoryClick();
  void FileNameEditChange();
  void SpeedCorrectionUpClick();
  void SpeedCorrectionDownClick();
  void SpeedPickUpClick();
  void SpeedPickDownClick();
  void Load3DFileClick();
  void AboutButtonClick();
  void BitBtn1Click();
  void Exit3DScanClick();

  // Edit texts into the settings variables; false, after the message, when an edit holds text
  // that is no number (its variable keeps its value and the edit shows it again).
  bool ReadScanEdits();
  // Settings variables into the edits.
  void ShowScanValues();
  void ReadScanSettingsFile();
  void WriteScanSettingsFile();

  // --- Import of the scan files --------------------------------------------------------------
  // Converts the chosen scan files into one original 3D-file; with Sender MigrationXYCuts the
  // previous choice is used without the file dialog. Called by the analyse buttons and the
  // build of the 3D data set.
  void ImportScanFiles(QObject* Sender, bool& Cancel);
  // Lists the IMPORT.REP of the working directory in the list box window.
  void ShowImportReport();
  // OnClick of both analyse buttons: imports a file choice and proposes its numbers of scans
  // and traces per scan.
  void AnalyseXScansClick(QObject* Sender);
  // What the conversion of a MALA RD6 grid tells the window while it reads grid line `lines`:
  // its scans of the direction, their traces, the acquisition type of that direction and, at
  // the first line, the scan increment.
  void TakeRd6ScanGrid(bool alongY, int32_t tracesPerLine, int32_t lines, float lineIncrement);

  // --- Build of the 3D data set ---------------------------------------------------------------
  // OnClick of Start3DScan: import, checks, analysis, processing and combination, then the
  // hand-off to the 3D data interpretation window. With Sender MigrationXYCuts the inner run of
  // "no migration for xy-cuts", which reuses the outer run's file choice and answers and hands
  // nothing on.
  void Start3DScanClick(QObject* Sender);
  // The original 3D-file into the x- and y-scan files of regular scans.
  void Analyse3DFile(QObject* Sender, bool& Cancel);
  // The current x- and y-scan files into the final 3D-file (and its envelope file).
  void Generate3DFile(bool& Cancel);

  // --- Controls ------------------------------------------------------------------------------
  platform::RadioGroup* DataFormatRadioGroup;
  platform::RadioGroup* DataAcquisitionType;

  QGroupBox* ProcessingBox;
  QWidget* Panel1;
  QCheckBox* ProcessXYScansIndependently;
  QCheckBox* AddXYScansByXOR;
  QCheckBox* AddXYScansByEnvelope;
  QCheckBox* FlipEverySecondScan;
  QSpinBox* FlipEverySecondScanEdit;
  QCheckBox* CompressInTimeDirection;
  QLineEdit* CompressInTimeDirectionEdit;
  QCheckBox* CompressInScanDirection;
  QLineEdit* CompressInScanDirectionEdit;
  QCheckBox* SubtractDCShift;
  QWidget* StaticCorrectionBox;
  QCheckBox* StaticCorrection;
  platform::RadioGroup* StaticCorrectionGroup;
  QCheckBox* StaticCorrectionUseMean;
  QToolButton* SpeedCorrectionUp;
  QToolButton* SpeedCorrectionDown;
  QWidget* DewowBox;
  QCheckBox* Dewow;
  QWidget* TimeCutBox;
  QCheckBox* TimeCut;
  QLineEdit* TimeCutEdit;
  QWidget* BackgroundBox;
  QCheckBox* BackgroundRemoval;
  platform::RadioGroup* BackgroundGroup;
  QWidget* bandpassgroupbox;
  QCheckBox* Bandpassbutterworth;
  QLineEdit* BandpassbutterworthEdit1;
  QLineEdit* BandpassbutterworthEdit2;
  QWidget* SubAverageBox;
  QCheckBox* SubAverage;
  QLineEdit* SubAverageEdit1;
  QWidget* MigrationGroup;
  QCheckBox* Migration;
  platform::RadioGroup* MigrationRadioGroup;
  QCheckBox* MigrationXYCuts;
  QToolButton* SpeedPickUp;
  QToolButton* SpeedPickDown;
  QWidget* GainBox;
  QCheckBox* Gain;
  QLineEdit* GainFunctionEdit2;
  QLineEdit* GainDampingEdit;
  QLineEdit* GainFunctionEdit1;
  QLineEdit* GainFunctionEdit4;

  QGroupBox* ScansAndTracesBox;
  QWidget* XSCansPanel;
  QLabel* TracesXScanLabel;
  QSpinBox* TracesXScanEdit;
  QLabel* NumberXScanLabel;
  QSpinBox* NumberXScanEdit;
  QPushButton* AnalyseXScans;
  QCheckBox* AnalyseXCuts3DFile;
  QWidget* YSCansPanel;
  QLabel* TracesYScanLabel;
  QSpinBox* TracesYScanEdit;
  QLabel* NumberYScanLabel;
  QSpinBox* NumberYScanEdit;
  QPushButton* AnalyseYScans;
  QCheckBox* AnalyseYCuts3DFile;
  QWidget* ScanIncrementPanel;
  QLabel* LineIncrementLabel;
  QLineEdit* LineIncrementEdit;
  QCheckBox* DifferentLineIncrement;
  QCheckBox* Do3DTraceInterpolation;

  QGroupBox* ImportPanel;
  QCheckBox* MalaReadBaseline;
  QLineEdit* MalaReadBaselineValue;
  QCheckBox* IDSOldFormat;
  QCheckBox* FlipSortingXScans;
  QCheckBox* FlipSortingYScans;
  QLabel* VelocityLabel;
  QLineEdit* VelocityEdit;
  QLineEdit* FrequencyEdit;
  platform::RadioGroup* DistanceDimensionGroupBox;
  QLineEdit* InputScalingEdit;

  QGroupBox* ControlBox;
  platform::RadioGroup* WorkingDirectory;
  QLineEdit* FileNameEdit;
  QLabel* FileNameExistLabel;
  QPushButton* Start3DScan;
  QPushButton* Load3DFile;
  QPushButton* AboutButton;
  QPushButton* Exit3DScan;
  QPushButton* BitBtn1;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  QWidget* CreateProcessingPanels();
  QWidget* CreateScansAndTraces();
  QWidget* CreateImportPanel();
  QWidget* CreateControlBox();
  void ConnectHandlers();
  void ColourBoxes();
  // The settings of the controls and variables, and back.
  ScanSettingsValues CollectSettings();
  void ApplySettings(const ScanSettingsValues& values, int32_t linesRead);
  // Moves `panel` to the place just below `below` (or above `above`) in the processing box.
  void MovePanelBelow(QWidget* panel, QWidget* below);
  void MovePanelAbove(QWidget* panel, QWidget* above);
  int32_t PanelTop(QWidget* panel);
  // The format's conversion options into the import's state.
  void ApplyImportFormat();
  // The per-file import of IDS fixed arrays and of MALA data with a baseline; false when the
  // conversion or the baseline reading was cancelled.
  bool ImportScanFilesOneByOne(const std::vector<std::string>& chosen);
  // The header of the combined file gets the profile start (and end) of the per-file import.
  void WriteCombinedScanHeader(double start, const double* end);
  bool MainFormIsScanForm() const;
  // The folder of the original and the final 3D-file, and the original 3D-file.
  std::string RawDataFolder() const;
  std::string OriginalScanFile() const;
  std::string EnvelopeScanFile() const;
  ScanLayout CurrentScanLayout() const;
  // One run of the processing flow in Sequence over DataFileNames[1]; false when it failed or
  // was cancelled.
  bool RunScanSequence(int32_t fileIndex, int32_t fileCount);
  // The scans of scan file `number` (1 x, 2 y) made equally long by the trace interpolation.
  bool ProcessSingleScanFile(const std::string& file, int32_t number);
  // The target trace increment of crossing scans and the question about the map size.
  void CheckMapSizeForScanIncrement(float& targetIncrement);
  ScanFlowInputs ScanFlowInputsFromBoxes(float targetIncrement);
  bool TypedReal(QLineEdit* edit, float& value);
  bool TypedInteger(QLineEdit* edit, int32_t& value);

  QVBoxLayout* processingLayout_ = nullptr;
  // The files chosen last in OpenFileDialog1 (full paths).
  std::vector<std::string> chosenScanFiles_;
  // What the last per-file import found.
  ScanGeometryResult perFileGeometry_;
  // The last import's header reader found no trace increment in the data.
  bool importGaveNoTraceIncrement_ = false;
  // The build: the current scan files, their samples per trace, the largest absolute sample
  // written last, the envelope file wanted and the last answer to the trace-count question.
  std::string originalScanFile_;  // the import's 3D-file, which the final 3D-file replaces
  std::string scanFileX_;
  std::string scanFileY_;
  int32_t samplesX_ = 0;
  int32_t samplesY_ = 0;
  float maxAbsAmplitude_ = 0;
  bool secondFilePresent_ = false;
  platform::YesNoCancel scanAnalyseAnswer_ = platform::YesNoCancel::Yes;
};

}  // namespace threed
