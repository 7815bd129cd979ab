#pragma once
// The trace-header table window: the trace headers of the primary profile as an editable grid
// (distance, shot and receiver coordinates, time delay, and for the new trace formats gain and
// acquisition time), saved back into the data file, written to and read from DST shot geometry
// files, interpolated between two cells and charted column by column. Its "fileheader
// coordinates" group keeps the file header of a single-shot profile in step with the table; in
// crosshole mode a group edits the timing values of the header. Its callers create it when they
// need it.
#include <QDialog>
#include <string>
#include <vector>

#include "io/forms/IoFormsState.h"
#include "io/headertables/TableFileHeaderCoordinates.h"
#include "io/headertables/TraceHeaderTable.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableView;
class QTableWidget;

namespace platform {
class RadioGroup;
}

namespace io {

class TraceHeaderTabellaModel;

class TTraceHeaderTabellaForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTraceHeaderTabellaForm(QWidget* parent = nullptr);
  ~TTraceHeaderTabellaForm() override;

  // --- The grid and its state ---
  QTableView* StringGrid1;
  headers::TraceHeaderTable Table;
  bool TabellaChanged = false;
  bool ReceiversAllZero = false;
  bool TabellaHeaderEditsChanged = false;
  bool TabellaInterpolatePending = false;
  int32_t InterpolateFirstColumn = 0, InterpolateFirstRow = 0;
  // The cell last clicked with the right mouse button.
  int32_t TabellaColumn = 1, TabellaRow = 1;
  // The values of TabellaColumn for the chart, trace i at index i - 1.
  std::vector<double> TabellaColumnValues;

  // --- Buttons ---
  QFrame* ControlPanel;
  QPushButton* SaveButton;
  QPushButton* ReloadButton;
  QPushButton* CloseButton;
  QPushButton* SaveOnAsciiFile;
  QPushButton* LoadFromAsciiFile;
  QPushButton* Interpolate;
  QCheckBox* InterpolateAllCoordinates;
  QPushButton* ActualizeFileHeader;
  QPushButton* ActualizeFromFileheader;

  // --- "fileheader coordinates" ---
  QGroupBox* FileHeaderCoordinatesGroup;
  QLabel* DataTypeLabel;
  QLineEdit* ShotPosEdit;
  QLineEdit* ShotOffsEdit;
  QLineEdit* RecStartEdit;
  QLineEdit* RecEndEdit;
  QLineEdit* RecOffsetEdit;
  QLabel* RecStartLabel;
  QLabel* RecEndLabel;
  QLabel* RecOffsetLabel;
  QCheckBox* NonEquidistantSpread;
  QCheckBox* UpdateOnlyShotCoordinates;

  // --- crosshole timing ---
  QGroupBox* CrossholeGroup;
  QLineEdit* NominalFrequencyEdit;
  QPushButton* GetNominalFrequency;
  QComboBox* TimeDimBox;
  QLineEdit* StartTimeEdit;
  QLineEdit* TimeIncrementEdit;
  QLineEdit* TraceIncEdit;
  QLabel* TraceNumberLabel;
  QLabel* SampleNumberLabel;

  // --- "edit single column" ---
  QFrame* Edit2Colums;
  QLabel* Edit2ColumsCaption;
  QPushButton* ViewColumn;
  QCheckBox* SmoothShotCoordinates;
  QPushButton* Close2Colums;
  QPushButton* ReadFromFile2Colums;
  QPushButton* AddConstantValue;
  QPushButton* MultiplyByValue;
  QPushButton* TakeOverForAll;
  QPushButton* ReverseOrder;

  // --- Geometry tools ---
  QGroupBox* CheckGroupBox;
  QPushButton* CheckRecCoordinates;
  QSpinBox* CheckFactorEdit;
  QPushButton* SmoothReceiverCoordinates;
  QPushButton* SmoothReceiverZCoordinates;
  QSpinBox* SmoothReceiverCoordinatesEdit;
  QPushButton* ExchangeXandYCoordinates;
  QPushButton* ExchangeYandZCoordinates;
  QPushButton* ExchangeSourceReceiver;
  QPushButton* CopyReceiverToSource;
  QPushButton* CorrectForLateralOffset;
  QPushButton* ProjectOnXCoord;
  QPushButton* UpdateDistancies;
  QCheckBox* UseZCoordinates;
  QPushButton* CheckSortingByTimes;
  QPushButton* ViewGeometry;
  QCheckBox* ViewGeometryWithinGPSMap;
  QPushButton* Crosshole_ApplyBoreholeDeviations;
  QPushButton* Borehole_3DView;
  QGroupBox* TopographyGroup;
  QPushButton* TopographyXZValues;
  QCheckBox* TopographyShot;
  QCheckBox* TopographyReceiver;
  QCheckBox* TopographyUseXCoordinates;
  QCheckBox* ApplyXZTopography;
  QCheckBox* GetDistanceAlongTopography;
  // The rows found by the receiver-coordinate check, shown while the question is asked.
  QListWidget* ListBox1;
  QPushButton* ExitListBox1;

  // --- "coordinate transformation" ---
  QPushButton* CoordinateTransformation;
  QGroupBox* CoordinateTransformationGroup;
  platform::RadioGroup* TransformationRadioGroup1;
  QFrame* UTMPanel;
  platform::RadioGroup* UTMConversionZone;
  QComboBox* UTMComboBox;
  platform::RadioGroup* UTMLatitudeCoordinate;
  platform::RadioGroup* UTMConversionDegree;
  QLabel* UTMActZone;
  QGroupBox* ProjectiveTransformationGroup;
  QTableWidget* ProjectiveTransformationStringGrid;
  QPushButton* ProjectiveTransformationLoadPoints;
  QCheckBox* ProjectiveTransformationSeveralFiles;
  QPushButton* StartCoordinateTransformation;

  // --- The table ---
  void SetTabellaTitles();
  // Writes Traces.TraceHeader into row `row` (row 1 for row <= 0); `fromAnalysisWindow`: the 2D
  // window shows a trace it changed, so the table holds unsaved edits.
  void TraceHeaderTabellaSetTextForOneRow(bool fromAnalysisWindow, int32_t row);
  void LoadTabellaFromDataFile(const std::string& dataFile);
  void RewriteDataFileFromTabella(const std::string& dataFile, bool& failed);
  // A cell of the grid (table numbering); the value the chart and the tools write.
  void SetCellValue(int32_t column, int32_t row, double value);

  // --- Handlers ---
  void FormShow();
  void FormActivate();
  // The close question and the shot-position check; never refuses.
  void FormCloseQuery();
  void FormClose();
  void SaveButtonClick();
  void ReloadButtonClick();
  void CloseButtonClick();
  void SaveOnAsciiFileClick();
  void LoadFromAsciiFileClick();
  void StringGrid1SetEditText(int32_t column, int32_t row, const std::string& text);
  void StringGrid1SelectCell(int32_t column, int32_t row);
  void StringGrid1MouseDown(Qt::MouseButton button, const QPoint& position);
  void Close2ColumsClick();
  void InterpolateClick();
  void ViewColumnClick();

  // --- File-header coordinates ---
  void ShowFileHeaderCoordinates();
  bool ReadFileHeaderCoordinates();
  void ShotPosEditChange();
  void ActualizeFromFileheaderClick();
  void ActualizeFileHeaderClick();
  bool CheckShotPositionOnClose();
  void NonEquidistantSpreadClick();
  void UpdateOnlyShotCoordinatesClick();
  void GetNominalFrequencyClick();
  void NominalFrequencyEditChange();
  void TimeDimBoxChange();
  void StartTimeEditChange();
  void TimeIncrementEditChange();
  void TraceIncEditChange();

  // --- Geometry tools ---
  void CheckRecCoordinatesClick();
  void SmoothReceiverCoordinatesClick();
  void SmoothReceiverZCoordinatesClick();
  void ExchangeXandYCoordinatesClick();
  void ExchangeYandZCoordinatesClick();
  void ExchangeSourceReceiverClick();
  void CopyReceiverToSourceClick();
  void CorrectForLateralOffsetClick();
  void ProjectOnXCoordClick();
  void UpdateDistanciesClick();
  void TopographyXZValuesClick();
  void ApplyXZTopographyClick();
  void GetDistanceAlongTopographyClick();
  void Crosshole_ApplyBoreholeDeviationsClick();
  void CheckSortingByTimesClick();
  // "view rec. geometry ": while down, the geometry of the table (edits included) on the line map,
  // or on the web map with "use GPS Map"; up, the map closes.
  void ViewGeometryClick();
  // "3D-view of boreholes": the shot and receiver positions of the profile in the 3D cube window.
  void Borehole_3DViewClick();
  void ExitListBox1Click();
  void ReadFromFile2ColumsClick();
  void AddConstantValueClick();
  void MultiplyByValueClick();
  void TakeOverForAllClick();
  void ReverseOrderClick();

  // --- Coordinate transformation ---
  void CoordinateTransformationClick();
  void TransformationRadioGroup1Click();
  void UTMConversionZoneClick();
  void UTMLatitudeCoordinateClick();
  void ProjectiveTransformationLoadPointsClick();
  void StartCoordinateTransformationClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QGroupBox* BuildFileHeaderCoordinatesGroup();
  QGroupBox* BuildCrossholeGroup();
  QFrame* BuildEdit2Colums();
  void AddColumnTools(QFrame* frame);
  QGroupBox* BuildCheckGroupBox();
  QGroupBox* BuildTopographyGroup();
  QGroupBox* BuildCoordinateTransformationGroup();
  void ConnectGeometryTools();
  void ConnectCoordinateTransformation();
  // The grid after a tool changed some of its values.
  void TableEdited();
  // The grid from the primary file again, the gains taken from the file.
  void ReloadTabellaFromFile();
  // Saves the grid into the primary file; false when that failed.
  bool SaveTabella();
  // Applies the chosen transformation to the table of `dataFile` (shown in the grid); with
  // `writeBack` a projective result is written into that file at once.
  bool TransformTableCoordinates(const std::string& dataFile, bool writeBack);
  void FillCrossholeEdits();
  void RefreshGrid();
  void FitToContents();

  TraceHeaderTabellaModel* model_;
  bool closing_ = false;
};

}  // namespace io
