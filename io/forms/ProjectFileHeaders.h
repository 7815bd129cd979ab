#pragma once
// The project file-header table: the file headers of up to 5000 profiles of the project as one
// editable table, filled from the chosen files or a table file, interpolated column by column,
// saved to a table file, printed, relocated by a marker, and written back into every header with
// the trace-header updates chosen in the window. Modal; its callers create and free it.
#include <QDialog>
#include <string>

#include "io/headertables/ProjectHeaderTable.h"
#include "io/headertables/ProjectTraceHeaderUpdates.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class QWidget;

namespace platform {
class RadioGroup;
}

namespace io {

class TProjectFileHeadersForm : public QDialog {
  Q_OBJECT

 public:
  explicit TProjectFileHeadersForm(QWidget* parent = nullptr);
  ~TProjectFileHeadersForm() override;

  // --- The table ---
  QTableWidget* StringGrid1;
  headers::ProjectHeaderTable Table;
  // The interpolation: pending while the first point is awaited.
  bool InterpolatePending = false;
  bool InterpolateFirstTaken = false;
  double InterpolateFirstValue = 0;
  int32_t InterpolateColumn = 0, InterpolateRow = 0;

  // --- File choice and commands ---
  QGroupBox* FileChoiceBox;
  QLineEdit* FileFilterEdit;
  QComboBox* Filepath;
  QPushButton* LoadData;
  QPushButton* LoadASCIIButton;
  QPushButton* SaveASCIITable;
  QGroupBox* ControlPanel;
  QPushButton* UpdateButton;
  QToolButton* SaveButton;
  QPushButton* PrintButton;
  QPushButton* CloseButton;
  QToolButton* Interpolate;
  QToolButton* Options1SpeedButton;

  // --- Header options ---
  QGroupBox* UpdateGroupBox;
  QCheckBox* UpdatePlotSettings;
  QCheckBox* UpdateAxisNames;
  QCheckBox* FixTraceIncrement;
  QCheckBox* FixEndCoordinate;
  QCheckBox* UpdateDistanceDimension;
  QComboBox* DistDimBox;
  QCheckBox* UpdateTimeDimension;
  QLabel* TimeDim;
  QComboBox* TimeDimBox;
  QCheckBox* UpdateDataType;
  QComboBox* DataTypeBox;
  QCheckBox* UpdateValueDimension;
  QLineEdit* ColorBarSign;
  QCheckBox* UpdateUtmZone;
  QCheckBox* ParameterFileOldFormat;
  QCheckBox* InsertMarkers;

  // --- Trace-header updates ---
  QGroupBox* UpdateTraceHeadersBox;
  QComboBox* UpdateTraceHeaders;
  QComboBox* UTMConversion;
  QLabel* UtmToDegreeZoneLabel;
  QComboBox* UtmToDegreeZoneCombo;
  platform::RadioGroup* UTMLatitudeCoordinate;
  platform::RadioGroup* GPSLatitudeCoordinate;
  QCheckBox* NoDegreeConversion;
  QCheckBox* ConsiderBlankGPSLines;
  QCheckBox* GPSReadFromoneSingleFile;
  QCheckBox* AsciiInterpolUseDistancies;
  QCheckBox* OffsetOnXPostition;
  QCheckBox* CorrectForOffset;
  QLabel* UpdateCorrectOffsetLabel;
  QLineEdit* UpdateCorrectOffsetEdit;
  QLabel* UpdateCorrectLatOffsetLabel;
  QLineEdit* UpdateCorrectLatOffsetEdit;
  QCheckBox* UpdateCorrectReadFromAsciiFile;
  QCheckBox* UpdateCorrectReadFromFileHeader;
  QLabel* UpdateCorrectOffsetSmoothLabel;
  QSpinBox* UpdateCorrectOffsetSmooth;
  QComboBox* UpdateCorrectOffsetSmoothDirection;
  QCheckBox* CorrectLatencyCheck;
  QLineEdit* CorrectLatency;
  QCheckBox* SmoothXYCoordinates;
  QCheckBox* SmoothZCoordinates;
  QSpinBox* SmoothCoordinatesEdit;
  QCheckBox* CalculateDistancies;
  QWidget* TopographyPanel;
  QCheckBox* TopographyShot;
  QCheckBox* TopographyReceiver;
  QCheckBox* TopographyUseXReceiverCoordinates;
  QCheckBox* ApplyXZTopography;

  // --- Marker relocation ---
  QGroupBox* MarkerRelocateBox;
  QLineEdit* MarkerRelocateEdit;
  QLineEdit* MarkerRelocateNumber;
  QCheckBox* CommentMarker;
  QPushButton* MarkerRelocate;
  QListWidget* ListBox1;
  QPushButton* ExitListBox1;

  // --- Handlers ---
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormClose();
  void CloseButtonClick();
  void FileFilterEditChange();
  void LoadDataClick();
  void LoadASCIIButtonClick();
  void SaveASCIITableClick();
  void UpdateButtonClick();
  void SaveButtonClick();
  void PrintButtonClick();
  void Options1SpeedButtonClick();
  void FixTraceIncrementClick();
  void InterpolateClick();
  void StringGrid1SelectCell(int32_t column, int32_t row);
  void StringGrid1SetEditText(int32_t column, int32_t row, const std::string& text);
  void ExitListBox1Click();
  void MarkerRelocateClick();
  void UpdateTraceHeadersChange();
  void CorrectForOffsetClick();
  void CorrectLatencyCheckClick();
  void UpdateCorrectReadFromAsciiFileClick();
  void UpdateCorrectReadFromFileHeaderClick();
  void UTMConversionChange();
  void UTMLatitudeCoordinateClick();

  // The grid from Table again.
  void RefreshGrid();
  // The update options of the controls.
  headers::ProjectUpdateOptions UpdateOptions() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  QGroupBox* BuildFileChoiceBox();
  QGroupBox* BuildControlPanel();
  QGroupBox* BuildUpdateGroupBox();
  QGroupBox* BuildUpdateTraceHeadersBox();
  QGroupBox* BuildMarkerRelocateBox();
  void ConnectHandlers();
  // The titles follow the data types; the unit boxes show those of the first file.
  void ShowFirstFileUnits(const headers::FirstFileUnits& units);
  void SetTimeDimensionEnabled();
  // Takes the text of an edited cell into Table.
  void TakeCellEdit(int32_t row, int32_t column);

  bool refreshing_ = false;
  bool activated_ = false;
};

}  // namespace io
