#pragma once
// The geometry and processing dialog of the quick-2D edition: the geometry of a freshly loaded
// line (start, end, trace increment, time unit, shot position, start time, lateral offset), the
// display's amplitude scale, the nominal frequency and the fixed filter set. "apply" writes the
// geometry into the line's header, runs the ticked filters as one flow, shows the result in the
// 2D window and keeps geometry and filters in the line's parameter file
// (<project>/procdata/<line>.par), which the next load of the line offers again; a project
// processing file can impose one filter choice on every line. Created at the edition's
// start-up, shown modally by the 2D window after a quick load and by its "edit file header".
#include <QDialog>
#include <optional>
#include <string>

#include "analysis/QuickFilterSet.h"
#include "analysis/QuickLineMeasurement.h"
#include "analysis/forms/AnalysisFormsState.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace platform {
class RadioGroup;
}

namespace analysis {

class TSonvexw2DQuickGeometry_Processing : public QDialog {
  Q_OBJECT

 public:
  explicit TSonvexw2DQuickGeometry_Processing(QWidget* owner = nullptr);
  ~TSonvexw2DQuickGeometry_Processing() override;

  // "Geometry/Plotoptions"
  QGroupBox* GeometryGroup;
  QLineEdit* StartEdit;
  QLineEdit* EndEdit;
  QLineEdit* TraceIncEdit;
  QComboBox* TimeDimBox;
  QLineEdit* ShotPosEdit;
  QLineEdit* StartTimeEdit;
  QLineEdit* LatOffsetEdit;
  QLineEdit* PlotscaleEdit;
  QFrame* SpinButton1;
  QToolButton* SpinButton1Up;
  QToolButton* SpinButton1Down;
  QToolButton* Options1SpeedButton;
  QPushButton* ResetGeom;
  QPushButton* ShowTraceHeaderTabella;

  // "filter settings": the panels top to bottom, their switches and parameters.
  QGroupBox* FilterGroup;
  QVBoxLayout* FilterPanels;
  QFrame* DCShiftPanel;
  QCheckBox* SubtractDCShift;
  QLineEdit* SubtractDCShiftEdit1;
  QCheckBox* StackTraces;
  QLineEdit* StackTracesEdit1;
  QFrame* StaticCorrectionPanel;
  QCheckBox* StaticCorrection;
  platform::RadioGroup* StaticCorrectionGroup;
  QCheckBox* StaticCorrectionUseMean;
  QFrame* MaxPhasePanel;
  QLineEdit* StaticCorrectionStartTimeEdit;
  QLineEdit* StaticCorrectionEndTimeEdit;
  platform::RadioGroup* StaticCorrectionPolarity;
  QToolButton* SpeedPickDown;
  QToolButton* SpeedPickUp;
  QFrame* DewowPanel;
  QCheckBox* SubtractMean;
  QLineEdit* SubtractMeanEdit1;
  QCheckBox* TimeCut;
  QLineEdit* TimeCutEdit;
  QCheckBox* Compress;
  QLineEdit* CompressEdit1;
  QLineEdit* CompressEdit2;
  QCheckBox* GainFunction;
  QLineEdit* GainFunctionEdit1;
  QLineEdit* GainFunctionEdit2;
  QLineEdit* GainFunctionEdit3;
  QLineEdit* GainFunctionEdit4;
  QCheckBox* Bandpassbutterworth;
  QLineEdit* BandpassbutterworthEdit1;
  QLineEdit* BandpassbutterworthEdit2;
  QCheckBox* BackgroundRemoval;
  QCheckBox* RunAverage;
  QLineEdit* RunAverageEdit1;
  QCheckBox* SubAverage;
  QLineEdit* SubAverageEdit1;
  QCheckBox* FKMigration;
  QLineEdit* FKMigrationEdit1;
  QCheckBox* CorrectTopography;
  QLineEdit* CorrectTopographyEdit1;
  QCheckBox* XFlipProfile;
  QCheckBox* ExtractDataPart;
  QLineEdit* ExtractDataPartEdit1;
  QLineEdit* ExtractDataPartEdit2;
  QCheckBox* ExtractDataUpdateCoordinates;

  // "file information"
  QGroupBox* FileInformationGroup;
  QLabel* FileName;
  QLabel* TraceNumber;
  QLabel* SampleNumber;
  QLineEdit* NominalFrequencyEdit;
  QCheckBox* GeometryFileCheck;
  QCheckBox* ShowWarningMessage;

  // "ControlPanel"
  QGroupBox* ControlPanel;
  QPushButton* CloseButton;
  QPushButton* ApplyButton;
  QPushButton* ResetProc;
  QPushButton* SaveProc;
  QCheckBox* ProjectProcessing;
  QLabel* ProjectProcessingLabel;
  platform::RadioGroup* WorkingDirectory;

  // Runs whenever the dialog becomes active, and again after "apply", "project processing" and
  // the plot-scale steps: measures the line and fills the information; for a line the quick
  // load has just converted (QuickLoadPending) also resets the filters, takes the geometry and
  // offers the line's parameter file or imposes the project processing file.
  void FormActivate();
  // "reset processing" (processing) and "reset geometry" (geometry).
  void ResetGeometryAndProcessing(bool processing, bool geometry);
  // Writes the geometry into the line's header, runs the ticked filters on the line and writes
  // the parameter file (or the project processing file). False when an entry was no number:
  // nothing is written then.
  bool ApplyGeometryAndProcessing();
  // "apply/close" and "apply": the increment check, the apply and the 2D window's replot; "apply"
  // activates the dialog again, "apply/close" closes it.
  void CloseButtonClick(QObject* Sender);
  void SpinButton1Click(bool up);
  void Options1SpeedButtonClick();
  void ShowTraceHeaderTabellaClick();
  void WorkingDirectoryClick();
  void ProjectProcessingClick();
  void SaveProcClick();
  // The arrow buttons of the static-correction panel: up puts it above the dewow panel, down
  // below it.
  void SpeedPickClick(bool up);

  // The change handlers of the edits, run when an edit is left.
  void TraceIncEditChange();
  void StartEditChange();
  void EndEditChange();
  void ShotPosEditChange();
  void StartTimeEditChange();
  void LatOffsetEditChange();
  void NominalFrequencyEditChange();
  void PlotscaleEditChange();

  // The filter set as the controls show it (false, after the conversion message, at the first
  // parameter of a ticked filter that is no number), and the controls set from a filter set.
  bool ReadQuickFilterSet(QuickFilterSet& set);
  // With `frequencyParameters` false the dewow and band-pass edits keep their texts.
  void ShowQuickFilterSet(const QuickFilterSet& set, bool frequencyParameters = true);
  bool DewowBeforeStatic() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The line's geometry as the quick load left it (or its parameter file gave it); "reset
  // geometry" and the project processing take it back.
  struct LoadedGeometryValues {
    float ProfileStart = 0;
    float ProfileEnd = 0;
    float TraceIncrement = 0;
    float ShotPosition = 0;
    float TimeIncrement = 0;
    float NominalFrequency = 0;
    float ProfileConstantStart = 0;
    float ProfileConstantEnd = 0;
    std::string TimeDimension;
  };

  void CreateGeometryGroup();
  void CreateFilterGroup();
  void CreateFileInformationGroup();
  void CreateControlPanel();
  void ConnectControls();
  void FitToScreen();

  void TakeLoadedGeometry(bool withTimeIncrement);
  void TakeTracePositions();
  void ChooseParameterFile();
  void ShowGeometry();
  void ShowPlotScale();
  void ShowWorkingDirectory();
  void ResetFilterSet();
  // The name of the quick-loaded line: the file name of the instrument file the import
  // converted, "_ch" and the channel appended for one channel of several.
  static std::string QuickLineName();
  std::string LineParameterFileName() const;
  // The number an edit shows, or none after the conversion message.
  static std::optional<float> EditValue(const QLineEdit& edit);
  // The number of an edit left by the user: none, without a message, for the half-typed texts
  // `ignored` lists ("" and often "-"), and after the conversion message for any other text
  // that is no number, whose edit then shows `kept` again.
  static std::optional<float> ChangedValue(QLineEdit& edit, bool ignoreMinus, double kept);

  bool dialogReady_ = false;
  std::string projectProcessingFile_;
  LoadedGeometryValues loadedGeometry_;
  QuickLineMeasurement measurement_;
  QuickFilterSet filterSet_;
};

}  // namespace analysis
