#pragma once
// The layer-show dialog ("layer show"): creates a layer show from pick files, writes layer
// reports (also for a batch of layer shows) or writes a layer velocity file, by the layer-show
// button of the 2D window that is down while it is shown. The 2D window creates it on first use
// and shows it modally; what the dialog asks of that window goes through LayerShowHandOver.
#include <QDialog>
#include <string>
#include <vector>

#include "picks/LayerReport.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace platform {
class RadioGroup;
}

namespace picks {

// What the dialog does, by the layer-show button that is down.
enum class LayerShowMode { None, Create, Report, Velocity };

class TLayerShowForm : public QDialog {
  Q_OBJECT

 public:
  explicit TLayerShowForm(QWidget* owner = nullptr);

  QGroupBox* ControlPanel;
  QLineEdit* FileNameEdit;
  QLabel* FileNameExistLabel;
  QCheckBox* AutomaticName;
  QPushButton* StartButton;
  QPushButton* CloseButton;
  QPushButton* BatchStart;
  QCheckBox* BatchStartSeveralLines;
  platform::RadioGroup* SeparatorGroupBox;  // "Tab", "Blank", "Comma"

  QGroupBox* DistanceGroupBox;
  QLineEdit* StartPosEdit;
  QLineEdit* EndPosEdit;
  QFrame* DistanceGroupPanel;
  QLineEdit* IncrementEdit;
  QLabel* AverageLabel;
  QLineEdit* AverageEdit;

  QGroupBox* CreateGroupBox1;
  platform::RadioGroup* VelocityChoice;  // "mean single vel.", "layer single vel.", "velocity file", ...
  QCheckBox* InterpolateLayer;
  QCheckBox* InterpolateLayerBetweenComments;
  QPushButton* PickFileChoice;
  QListWidget* PickFilesListBox;
  QPushButton* VelocityFileChoice;
  QLabel* VelocityFileLabel;

  QGroupBox* LayerVelocityGroupBox;
  QSpinBox* LayerShowColorEdit;           // the layer number
  platform::RadioGroup* LayerVelocity;    // "manual", "amplitude calibration", ...
  QLineEdit* LayerVelocityEdit;
  QPushButton* LayerVelocitySetAll;
  QPushButton* LayerVelocityTakeOverAll;
  QCheckBox* UseConstructionChanges;
  platform::RadioGroup* VelocityType;     // "layer velocities", "mean velocities"

  QGroupBox* VelGroupBox1;
  platform::RadioGroup* ReferenceChoice;  // "manual", "reference picks"
  QPushButton* ReferenceFileChoice;
  QLabel* ReferenceFileLabel;
  QLabel* ReferenceAmplitudeLabel;
  QLineEdit* ReferenceAmplitudeEdit;
  QGroupBox* CorrectGroupBox;
  QCheckBox* CorrectGainCurve;
  QCheckBox* CorrectTransmissionLoss;
  QCheckBox* CorrectSpreading;

  QGroupBox* VelGroupBox2;
  QPushButton* PickfileChoice1;
  QListWidget* PickFilesListBox1;
  QCheckBox* PickCorrectDip;
  QSpinBox* PickCorrectDipCalculateSize;
  QCheckBox* PickCorrectDipUseMaxVelocity;

  QGroupBox* ReportGroupBox1;
  QLineEdit* ReportCodeEdit;
  QLineEdit* ReportLayerEdit;
  QPlainTextEdit* ReportComment;

  QGroupBox* ReportOutput;
  QCheckBox* ReportThickness;
  QCheckBox* ReportAmplitudes;
  QCheckBox* ReportVelocity;
  QCheckBox* ReportTravelTimes;
  platform::RadioGroup* AmplitudeOutput;  // "low", "mean", "high", "unnorm."
  QCheckBox* CheckForAmplitudes;
  QCheckBox* ReportCoreData;
  QCheckBox* ReverseChainage;
  QCheckBox* ReportMarkerComments;
  QCheckBox* SummaryConstructionData;
  QCheckBox* ReportConstructionData;
  QCheckBox* ReportComments;
  QCheckBox* QualityControl;
  QCheckBox* ReportStatisticSummary;
  QCheckBox* SummaryConstructionRezero;
  QCheckBox* DepthThicknessInMM;
  QCheckBox* XYZCoordinates;
  QCheckBox* ReportLayerCodes;
  QCheckBox* SummaryConstructionCalculateThicknesses;
  QCheckBox* SummaryConstructionCheckForSingleValues;
  platform::RadioGroup* SummaryAverageBox;  // "aver", "med", "mode"
  QSpinBox* TotalDigitNumberEdit;
  QSpinBox* DecimalPointNumberEdit;
  QToolButton* SaveLayerShowReportSettings;
  QToolButton* GetLayerShowReportSettings;

  QListWidget* ListBox1;
  QPushButton* ExitListBox1;

  // The mode by the 2D window's layer-show button that is down.
  LayerShowMode Mode() const;

  void FormShow();
  void FormActivate();
  void FormClose();
  void StartButtonClick();
  void BatchStartClick();
  void CloseButtonClick();
  void ExitListBox1Click();
  void FileNameEditChange();
  void AutomaticNameClick();
  void PickFileChoiceClick(QPushButton* button);
  void VelocityFileChoiceClick();
  void ReferenceFileChoiceClick();
  void VelocityChoiceClick();
  void InterpolateLayerClick();
  void IncrementEditChange();
  void AverageEditChange();
  void ReportLayerEditClick();
  void ReportCommentsClick();
  void SummaryConstructionDataClick();
  void ReportConstructionDataClick();
  void LayerShowColorEditChange();
  void LayerVelocityClick();
  void LayerVelocityEditChange();
  void LayerVelocitySetAllClick();
  void LayerVelocityTakeOverAllClick();
  void SaveLayerShowReportSettingsClick();
  void GetLayerShowReportSettingsClick();

  // The distance globals into their edits (the live-edit flag off meanwhile), the average kept
  // within 0..increment, and the file choices enabled by the velocity and reference choices.
  void ShowDistanceParameters();
  // The four distance edits into their globals (an empty text or "-" keeps the value), the
  // average kept within 0..increment.
  void ReadDistanceParameters();

  // The marker-comment table the report reads, filled from the profile of slot 1.
  const std::vector<MarkerComment>& MarkerTable() const { return markerTable_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControlPanel();
  void BuildDistanceGroup();
  void BuildCreateGroup();
  void BuildVelocityGroups();
  void BuildReportGroups();
  void ConnectHandlers();
  void ShowWrittenFile(const std::string& fileName);
  void ReloadMarkerTable(bool onlyConstruction);
  LayerReportRequest ReportRequest() const;
  void RunReport(const std::string& outputName);
  void RunVelocityFile();
  void PlaceListBox();
  // The check boxes of the report settings file, in the order of its lines.
  std::vector<QCheckBox*> SettingsBoxes() const;

  bool liveEdit_ = true;
  std::vector<MarkerComment> markerTable_;
};

// The file of the report settings: "LayerShowReportParameters.txt" in the program folder.
std::string LayerShowReportSettingsFileName();

}  // namespace picks
