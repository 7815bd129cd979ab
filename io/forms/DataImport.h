#pragma once
// Data import dialog: the input format, the conversion sequence, the naming of the outputs, the
// header values of the new profiles and the format options. One instance exists from start-up
// on; it stays hidden until it is shown.
//
// The dialog keeps no values of its own: ApplyControls copies its controls into the import and
// header globals (io::ImportSettings, ImportConversion, ImportRun, SeismicImport,
// RadarImportOptions, ImportResult, shell::FileHeader, shell::FileNaming), AdaptWindow fills
// them back and adapts captions, hints, visibility and enabling to the format, data type,
// sequence and naming. Checking a check box in code runs its click handler as a user click
// does, and setting an edit's text runs its change handler; setting a combo box's text runs
// nothing. Every control carries its name as its object name.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "io/forms/IoFormsState.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace platform {
class RadioGroup;
}

namespace io {

class TDataImport : public QWidget {
  Q_OBJECT

 public:
  explicit TDataImport(QWidget* parent = nullptr);

  // --- Input and output format group -------------------------------------------------------
  QGroupBox* FormatSettings;
  QLabel* InputFormatLabel;
  QComboBox* InputFormatBox;
  QLabel* OutputFormatLabel;
  QComboBox* OutputFormatBox;
  QLabel* InputScalingLabel;
  QLineEdit* InputScalingEdit;
  QPushButton* DefaultImportScaling;

  // --- "Fileheader-coordinates" ---------------------------------------------------------------
  QGroupBox* Coordinates;
  QLabel* DistDim;
  QComboBox* DistDimBox;
  QLabel* ProfDir;
  QComboBox* ProfDirBox;
  QLabel* ProfConst;
  QComboBox* ProfConstBox;
  QLabel* XStart;
  QLineEdit* XStartEdit;
  QLabel* XEnd;
  QLineEdit* XEndEdit;
  QLabel* YStart;
  QLineEdit* YStartEdit;
  QLabel* YEnd;
  QLineEdit* YEndEdit;
  QLabel* ZStart;
  QLineEdit* ZStartEdit;
  QLabel* ZEnd;
  QLineEdit* ZEndEdit;
  QLabel* number;
  QLineEdit* NumberEdit;
  QLabel* DataTypeLabel;
  QComboBox* DataTypeBox;

  // --- Time axis and comment group ---------------------------------------------------------
  QGroupBox* HeaderInput;
  QLabel* TimeIncrementLabel;
  QLineEdit* TimeIncrementEdit;
  QLabel* TimeDim;
  QComboBox* TimeDimBox;
  QLabel* SampleNumberLabel;
  QLineEdit* SampleNumberEdit;
  QLabel* TimeRangeLabel;
  QLabel* FileHeaderLabel;
  QLineEdit* FileHeaderEdit;
  QLabel* TraceHeaderLabel;
  QLineEdit* TraceHeaderEdit;
  QLabel* TimeResamplingLabel;
  QSpinBox* TimeResamplingEdit;
  QPlainTextEdit* CommentMemo;

  // --- "ConversionMode" -----------------------------------------------------------------------
  QGroupBox* ConversionMode;
  QLabel* ConvSequLabel;
  QComboBox* ConvSequBox;
  QLabel* LineDistanceLabel;
  QLineEdit* LineDistanceEdit;
  QLabel* MaxTracesLineLabel;
  QLineEdit* MaxTracesLineEdit;
  QLabel* TraceIncrementLabel;
  QLineEdit* TraceIncrementEdit;
  QLabel* TraceNrPer2DLineLabel;
  QLineEdit* TraceNrPer2DLineEdit;
  QCheckBox* Meandering;
  QCheckBox* CheckTraceLength;
  QCheckBox* MoveReceivers;
  QCheckBox* MoveShots;

  // --- Output file naming group -------------------------------------------------------------
  QGroupBox* FilenameSpec;
  QLabel* FileNameSpecLabel;
  QComboBox* FileNameSpecBox;
  QLabel* FileNameLabel;
  QLineEdit* FileNameEdit;
  QLabel* FileNameFactorLabel;
  QLineEdit* FileNameFactorEdit;
  QCheckBox* ReverseDotSearch;

  // --- "ControlOptions": the format options, relabelled per format ------------------------------
  QGroupBox* SpecialInput;
  QCheckBox* ReadMarkerEvent;
  QCheckBox* ReadTraceHeader;
  QCheckBox* ReadTraceInc;
  QCheckBox* ReadStartTimeBoolean;
  QCheckBox* SwapBytesBoolean;
  QCheckBox* ReadCoordinates;
  QCheckBox* ControlFormatBoolean;
  QCheckBox* ReadFileHeader;
  QCheckBox* FixEndCoordinate;
  QCheckBox* TimeIncrementInPs;
  QCheckBox* UseSweepLengthInsteadSampleNumber;
  QCheckBox* ManualSampleNumber;
  QCheckBox* IEEEBoolean;
  QCheckBox* SwapHeader;
  QCheckBox* UnsignedBoolean;
  QCheckBox* Ignore32BitWheelMarker;
  QCheckBox* UseDZXMarkers;
  QLabel* MinMarkerLabel;
  QLineEdit* MinMarkerEdit;
  QLabel* MaxMarkerLabel;
  QLineEdit* MaxMarkerEdit;
  QLabel* SEGYDataFormatLabel;
  QComboBox* SEGYDataFormat;  // items 0..5: sample formats 1, 2, 3, 4, 5 and 8
  platform::RadioGroup* FreeBitGroup;
  QGroupBox* SEGYCoordinates;
  QCheckBox* CoordSecInDegree;
  QCheckBox* IgnoreCoordinateScaler;
  QCheckBox* UnsignedCoordinates;
  QCheckBox* SEGYIgnoreGroupCoord;
  QCheckBox* SEGYProceqTimeStamp;

  // --- "update traceheaders/gps coordinates" --------------------------------------------------
  QGroupBox* UpdateTraceHeaderGroupBox;
  QComboBox* UpdateTraceHeaders;
  QComboBox* UTMConversion;
  platform::RadioGroup* GPSLatitudeCoordinate;
  platform::RadioGroup* UTMLatitudeCoordinate;
  QCheckBox* CalculateDistancies;
  QCheckBox* OffsetOnXPostition;
  QCheckBox* UpdateTraceheadersImportDir;
  QCheckBox* NoDegreeConversion;
  QCheckBox* ConsiderBlankGPSLines;
  QCheckBox* CorrectForOffset;
  QCheckBox* GPSReadFromoneSingleFile;
  QCheckBox* UseCorrectOffsetFile;
  QLabel* UpdateCorrectOffsetSmoothLabel;
  QSpinBox* UpdateCorrectOffsetSmooth;
  platform::RadioGroup* UpdateCorrectOffsetSmoothDirection;

  // --- "ControlPanel" -------------------------------------------------------------------------
  QGroupBox* ControlPanel;
  QToolButton* StartConversion;  // stays down while pressed
  QPushButton* EndButton;
  QPushButton* Help;
  QToolButton* Options1SpeedButton;
  QRadioButton* PrimaryFile;
  QRadioButton* SecondaryFile;
  QCheckBox* CheckExistingFilesButton;
  QCheckBox* CheckDataForNANValues;
  QCheckBox* ApplyProcessingFlow;
  QPushButton* HeaderInfo;  // hidden and disabled

  // --- The import report view, hidden until a report is shown ----------------------------------
  QListWidget* ListBox1;
  QPushButton* ExitListBox1;
  QPushButton* SaveListBox1;
  QPlainTextEdit* Memo1;  // hidden

  // --- Routines -------------------------------------------------------------------------------
  // Controls to globals. False when a number edit held a text that is not a number: the error
  // was shown and the steps behind that edit did not run.
  bool ApplyControls();
  // Globals to controls, and the adaptation of the window to the format, data type, sequence
  // and naming.
  void AdaptWindow();
  // The time and sample edits into TimeIncrement and NumberOfSamples, and the time range shown;
  // false (after the error) when an edit held a text that is not a number. While a value is
  // being typed (`typing`) such a text changes nothing and shows no error.
  bool UpdateTimeRangeLabel(bool typing = false);
  // Format-dependent defaults of a newly chosen input format (globals and two check boxes).
  void SetImportFormatDefaults();
  // Shows the import report (IMPORT.REP) in ListBox1 with its two buttons.
  void ShowImportReport();

  // --- Life cycle -----------------------------------------------------------------------------
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormClose();
  // Mouse over the window or one of its groups: ends a command-line import by closing.
  void FormMouseMove();

  // --- Handlers -------------------------------------------------------------------------------
  // The start of a conversion: checks, the choice of the input files, the conversion; or the
  // conversion of the one file named on the command line without dialogs.
  void StartConversionClick();
  // The geometry checks of the start; each failing one shows its error and sets `failed`.
  void CheckProfileGeometrySettings(bool& failed);
  void EndButtonClick();
  void HelpClick();
  void Options1SpeedButtonClick();
  void PrimaryFileClick();
  void ExitListBox1Click();
  void SaveListBox1Click();
  void InputFormatBoxChange();
  void ConvSequBoxChange();
  void FileNameSpecBoxChange();
  void FileNameEditChange();
  void DataTypeBoxChange();
  void DistDimBoxChange();
  void ProfDirBoxChange();
  void ProfConstBoxChange();
  void TimeDimBoxChange();
  void TimeIncrementEditChange();
  void SampleNumberEditChange();
  void DefaultImportScalingClick();
  void ReadTraceIncClick();
  void ReverseDotSearchClick();
  void ReadCoordinatesClick();
  void SwapBytesBooleanClick();
  void ReadFileHeaderClick();
  void ManualSampleNumberClick();
  void IgnoreCoordinateScalerClick();
  void SEGYProceqTimeStampClick();
  void CorrectForOffsetClick();
  void UpdateTraceHeadersChange();
  void GPSLatitudeCoordinateClick();
  void UTMLatitudeCoordinateClick();

  // False while AdaptWindow fills the time and sample edits.
  bool TimeRangeUpdateEnabled = true;
  // Set when the checks before a conversion or the conversion itself failed.
  bool ImportAborted = false;
  // The module windows that are disabled while a conversion started here runs (null for those
  // that do not exist); installed by the program.
  std::function<std::vector<QWidget*>()> ModuleWindows;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void ConnectHandlers();
  void PlaceReportView();
  // Take-and-adapt: ApplyControls, then AdaptWindow.
  void TakeAndAdapt();
  // Start steps.
  bool BuildImportFileList(const std::vector<std::string>& chosen);
  void ConvertInChosenFormat(const std::string& format);
  void ShowTraceHeaderTable();
  void RunDirectConversion(const std::string& file);
  void DisableModuleWindows();
  // The window adapted again and the module windows usable again.
  void FinishImportWindow();
  std::vector<QPointer<QWidget>> disabledWindows_;
  // Adaptation steps.
  void AdaptValues();
  void AdaptDataType();
  void AdaptHeaderFields();
  void AdaptOptionReset();
  void AdaptFormatOptions();
  void AdaptSegyOptions();
  void AdaptConversionSequence();
};

}  // namespace io
