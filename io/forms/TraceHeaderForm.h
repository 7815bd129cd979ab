#pragma once
// Trace header dialog: shows the header of one trace of a data file at a time and starts the
// whole-file trace-header updates, the projections and the ensemble numbering. In view mode the
// values come from the file; in edit mode (opened from the CMP panel's "edit single traces"
// button) the distance and the shot, receiver and midpoint coordinates of single traces are
// edited in the CMP geometry arrays. One instance exists from start-up on; it stays hidden until
// it is shown, and its option controls show and set io::TraceHeaderDialog.
#include <QPointer>
#include <QWidget>
#include <string>

#include "io/forms/IoFormsState.h"
#include "io/headertables/TraceHeaderUpdateDispatch.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform {
class RadioGroup;
}

namespace io {

class TTraceHeaderForm : public QWidget {
  Q_OBJECT

 public:
  explicit TTraceHeaderForm(QWidget* parent = nullptr);

  // --- "coordinates" ---
  QGroupBox* Coordinates;
  QSpinBox* TraceNumberSpinEdit;
  QLineEdit* DistanceEdit;
  QLineEdit* ShotXEdit;
  QLineEdit* ShotYEdit;
  QLineEdit* RecXEdit;
  QLineEdit* RecYEdit;
  QLineEdit* CMPXEdit;
  QLineEdit* CMPYEdit;
  QLineEdit* RecZEdit;
  QLineEdit* ShotZEdit;
  QLineEdit* EnsembleNoEdit;
  QLineEdit* RecordNoEdit;
  QLineEdit* TimeCollectEdit;
  QLabel* TimeCollectHours;
  QLineEdit* TimeDelayEdit;
  QLineEdit* ScanDirectionEdit;

  // --- "ControlPanel" ---
  QGroupBox* ControlPanel;
  QPushButton* ApplyButton;
  QPushButton* CloseButton;
  QPushButton* SaveOnAscii;  // the trace-header ASCII export

  // --- "Update" ---
  QGroupBox* Actualize;
  QComboBox* TypeEdit;
  QPushButton* ActualizeButton;
  QPushButton* ProjectYToXZ;
  QPushButton* ProjectZToXY;
  QPushButton* Button1;  // "EnsembleNo", never shown
  QFrame* CirclePanel;
  QLabel* RadiusLabel;
  QLineEdit* RadiusEdit;
  QLabel* XMidLabel;
  QLineEdit* XMidEdit;
  QLabel* YmidLabel;
  QLineEdit* YMidEdit;
  QFrame* UTMPanel;
  QLabel* UTMActZone;
  platform::RadioGroup* UTMConversionZone;
  platform::RadioGroup* UTMConversionDegree;
  QComboBox* UTMComboBox;
  platform::RadioGroup* UTMLatitudeCoordinate;
  platform::RadioGroup* NationalConversionBox;
  QFrame* CalculateDistanciesPanel;
  QLineEdit* StartDistanceEdit;
  QCheckBox* CalculateDistanciesUseZCoordinate;
  QFrame* Interpolation0DataPanel;
  QCheckBox* IgnoreTimeCollect;
  QCheckBox* AsciiInterpolUseDistancies;
  QFrame* TopographyPanel;
  QCheckBox* TopographyShot;
  QCheckBox* TopographyReceiver;
  QCheckBox* TopographyUseXReceiverCoordinates;
  QCheckBox* ApplyXZTopography;
  QGroupBox* GPSTraceDelayBox;
  QSpinBox* GPSTraceDelay;
  QCheckBox* NoDegreeConversion;
  QCheckBox* ConsiderBlankGPSLines;
  QFrame* GPSTimesPanel;
  platform::RadioGroup* GPSTimesFormat;
  QCheckBox* GPSTimesLinearInterpolation;
  QCheckBox* GPSTimesCheckAccelerations;
  QCheckBox* GPSTimesCheckUseLineParts;
  QCheckBox* CheckDeviation;
  QFrame* CorrectOffsetPanel;
  QLabel* CorrectOffsetLabel;
  QLineEdit* CorrectOffsetEdit;
  QLabel* CorrectLatOffsetLabel;
  QLineEdit* CorrectLatOffsetEdit;
  QLabel* CorrectOffsetSmoothTracesLabel;
  QSpinBox* CorrectOffsetSmoothTraces;
  platform::RadioGroup* CorrectOffsetSmoothDirection;
  QCheckBox* CorrectOffsetReadFromFile;
  QFrame* CorrectLatency;
  QCheckBox* CorrectLatencyCheck;
  QLineEdit* CorrectLatencyEdit;

  // --- "Create(3D)Ensembles" ---
  QGroupBox* Create3DEnsembles;
  QLabel* Create3DTracesLabel;
  QSpinBox* Create3DTraces;
  QPushButton* Create3DButton;
  platform::RadioGroup* Create3DEnsemblesRadioGroup;

  // The routines the updates end in (tests watch them through their own table).
  headers::TraceHeaderUpdateRoutines Routines = headers::ProgramUpdateRoutines();

  // --- Routines of the dialog ---
  // Copies trace `traceNumber` into Traces.TraceHeader: from the CMP geometry arrays in edit
  // mode, else from the file.
  void LoadDialogTrace(const std::string& fileName, int32_t traceNumber, int32_t editable);
  // Shows the trace number, the update parameters, the option controls of the chosen type and
  // the values of Traces.TraceHeader.
  void RefreshTraceHeaderView();
  // Takes the edits into P1..P3, the start distance and Traces.TraceHeader (and in edit mode
  // into the CMP geometry arrays); stops at the first edit that is not a number, with its
  // message.
  void ApplyTraceHeaderEdits();

  // --- Handlers ---
  // `sender`: the control that opened the dialog; the CMP panel's "edit single traces" button
  // (object name "ShowSingleTrace") gives edit mode, every other sender view mode.
  void FormShow(QObject* sender);
  void FormActivate();
  void FormClose();
  void FormKeyPress(int key);
  void TraceNumberSpinEditChange();
  void TypeEditChange();
  void DistanceEditKeyUp();
  void ApplyButtonClick();
  void CloseButtonClick();
  // Opens the trace-header ASCII export dialog, owned by the 2D data analysis window.
  void SaveOnAsciiClick();
  void UTMLatitudeCoordinateClick();
  void UTMConversionZoneClick();
  void GPSTimesFormatClick();
  void GPSTimesLinearInterpolationClick();
  void ConsiderBlankGPSLinesClick();
  void CorrectLatencyCheckClick();
  void CorrectOffsetReadFromFileClick();
  void ActualizeButtonClick();
  // `sender` ProjectYToXZ projects y onto the xz-plane, any other z onto the xy-plane.
  void ProjectYToXZClick(QObject* sender);
  // `sender` the 2D window's "3-comp" button (object name "Speed3Comp") numbers components
  // and ensembles of three-component recordings, any other the chosen mode.
  void Create3DButtonClick(QObject* sender);
  void Create3DEnsemblesRadioGroupClick();
  void Button1Click();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildCoordinates();
  void BuildActualize();
  QFrame* BuildCirclePanel();
  QFrame* BuildUTMPanel();
  QFrame* BuildGPSTimesPanel();
  QFrame* BuildCorrectOffsetPanel();
  void BuildCreate3DEnsembles();
  void ConnectOptionControls();
  // The option values of io::TraceHeaderDialog into their controls.
  void ShowOptionValues();
  void ShowOptionControls(const std::string& type);
  void ShowTraceValues();
  // Re-reads the distances and shows the trace named in the spin edit.
  void RefreshAfterUpdate();
  void ShowTraceHeaderTable();

  // The "edit single traces" button that opened the dialog in edit mode.
  QPointer<QAbstractButton> editSender_;
  bool refreshing_ = false;
};

// The 2D data analysis window's trace header menu item: shows the dialog in view mode for
// `dataFile` (creating it owned by `owner` when it does not exist), "no file loaded" without one.
void ShowTraceHeaderDialog(const std::string& dataFile, QWidget* owner, QObject* sender);

}  // namespace io
