#pragma once
// 2D trace-processing dialog: the user picks one step of the trace-processing family in the step
// group of the mode the Processing menu chose, sets its parameters, watches its effect on a
// reference trace and runs it on the primary profile; the output becomes the 2D window's second
// line. One instance exists from start-up on; it stays hidden until it is shown.
//
// The window's choices that other subsystems read (the "move" and "compensate stripes" steps,
// the file of its open dialog) live in processing::TraceProcessingDialog, which its widgets set.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "processing/forms/ProcessingFormsState.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace platform {
class ImageControl;
}

namespace processing {

// The five step groups, in the order in which the window tests the Processing menu's flags.
enum class TraceStepGroup { None, Interpolation, EditTraces, Gain, StaticCorrection, FKAnalysis };

class TTraceInterpolationProcessing : public QWidget {
  Q_OBJECT

 public:
  explicit TTraceInterpolationProcessing(QWidget* parent = nullptr);
  ~TTraceInterpolationProcessing() override;

  // --- Handlers ------------------------------------------------------------------------------
  void FormActivate(QObject* Sender);
  void FormClose();
  void StartClick();
  void ExitClick();
  void SpinButtonClick(int32_t row, bool up);
  void Filter1EditEnter(int32_t row);
  void Filter1EditChange(int32_t row);
  void ProcessingLabelSpinEditChange();
  void DistanceRangeCompleteClick();
  void DistanceRangeChange();
  void TraceNumberSpinEditChange();
  // The step buttons: "AGC-Gain" has its panel; any other step refuses with a message.
  void AGCGainClick(QObject* Sender);
  void AGCNormalizeClick();
  void StepButtonClick(QAbstractButton* button);

  // --- Operations of the step handlers -------------------------------------------------------
  void ResetAllFilterChecked();
  void EnableParameterEdits(bool use1, bool use2, bool use3, bool use4, bool reset);
  void FinishParameterPanel();
  void ShowParameterValues();
  void SetEditTools(bool markerTools, bool gridVisible, bool singleTracesOnly);
  void ShowStepPanel(QObject* Sender);
  // Redraws the previews; error when no primary file is loaded or it cannot be read.
  void UpdateReferenceTrace(bool& error);

  // --- Edit-value grid -----------------------------------------------------------------------
  void ResetEditGrid(bool clear);
  void SetEditToStringGrid();
  void ReadEditGrid(QObject* Sender);
  void UpdateCumulativeMarkers();

  // The step group that the mode flags select (the first set flag wins).
  static TraceStepGroup ModeFromFlags();
  // The checked step button's caption, empty when none is checked.
  std::string CheckedStepName() const;
  bool IsChecked(const char* stepName) const;
  QRadioButton* StepButton(const std::string& stepName) const;
  TraceStepGroup Mode() const { return mode_; }

  // --- Controls ------------------------------------------------------------------------------
  std::array<QGroupBox*, 6> StepGroups{};  // by TraceStepGroup, [0] unused
  QGroupBox* TraceInterpolationSettings = nullptr;
  QGroupBox* EditTracesSettings = nullptr;
  QGroupBox* GainSettings = nullptr;
  QGroupBox* CorrectionSettings = nullptr;
  QGroupBox* FKFilterSettings = nullptr;
  QButtonGroup* StepButtons = nullptr;
  QRadioButton* AGCGain = nullptr;
  QRadioButton* MoveTraces = nullptr;     // "move"
  QRadioButton* RemoveStripes = nullptr;  // "compensate stripes"

  QGroupBox* GroupBox1 = nullptr;  // "Filter parameter"
  std::array<QLabel*, 5> FilterLabels{};
  std::array<QLineEdit*, 5> FilterEdits{};
  std::array<QToolButton*, 5> SpinUpButtons{};
  std::array<QToolButton*, 5> SpinDownButtons{};
  QSpinBox* FilterChangePercent = nullptr;
  QCheckBox* ApplyFilterParameterChange = nullptr;
  QCheckBox* ApplyOnOriginalData = nullptr;

  QGroupBox* AGCGainGroupBox = nullptr;  // "AGC Gain"
  QCheckBox* AGCNormalize = nullptr;     // "normalize"
  QGroupBox* DistanceRangeGroupBox = nullptr;  // "distance range"
  QSpinBox* DistanceRangeFirstTrace = nullptr;
  QSpinBox* DistanceRangeLastTrace = nullptr;
  QCheckBox* DistanceRangeComplete = nullptr;  // "all traces"
  QGroupBox* TwoDFilterGroupBox = nullptr;     // "2D-filter parameter"
  QCheckBox* TimeSliceCheckBox = nullptr;      // "use 3D-data": the 2D filter on every time slice

  QFrame* ControlPanel = nullptr;
  QSpinBox* ProcessingLabelSpinEdit = nullptr;
  QPushButton* Start = nullptr;
  QPushButton* Exit = nullptr;
  QCheckBox* SequenceProcessingCheck = nullptr;
  QCheckBox* CloseAfterProcessing = nullptr;

  QGroupBox* TraceGroupBox = nullptr;  // reference trace and its previews
  QSpinBox* TraceNumberSpinEdit = nullptr;
  QLabel* FilterTraceLabel = nullptr;  // "reference trace" over Image9
  // Preview images 5..9 of the reference-trace area and 1..4 of the edit-value area.
  std::array<platform::ImageControl*, 10> Images{};

  QGroupBox* EditTraceGroupBox = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QPushButton* ActualizeProfile = nullptr;
  QPushButton* ReadMarker = nullptr;  // "read marker"
  QFrame* RemoveSetPanel = nullptr;
  QRadioButton* RemoveMarker = nullptr;  // "Remove"
  QRadioButton* InsertMarker = nullptr;  // "Insert"
  QRadioButton* ChangeMarker = nullptr;  // "Change"
  QFrame* EditTracesButtonBox = nullptr;
  QRadioButton* EditTracesButton = nullptr;
  QRadioButton* EditTraceRangesButton = nullptr;
  QFrame* SkipTracesPanel = nullptr;
  QSpinBox* SkipTracesSpinEdit = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Becoming the active window runs FormActivate.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStepGroups();
  void BuildParameterBox();
  void BuildOptionBoxes();
  void BuildControlPanel();
  void BuildPreviewArea();
  void BuildEditArea();
  void BuildLayout();
  // Runs the step and shows its output as the second line; false when it failed or was cancelled.
  bool RunStepAndShowOutput();
  void AfterParameterChange();
  void SetEditText(int32_t row, float value);
  // The grid's column 1 holds Values2 for these steps (distance, time or kx).
  bool GridColumn1IsValue2() const;
  void SyncDialogChoices();

  TraceStepGroup mode_ = TraceStepGroup::None;
  bool writingTexts_ = false;  // texts set by the window itself are not user input
};

}  // namespace processing
