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
#include <memory>
#include <string>
#include <vector>

#include "processing/forms/ProcessingFormsState.h"
#include "signal/TraceFilters.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace platform {
class ImageControl;
class RadioGroup;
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
  // The edit is left: its typed text is taken.
  void Filter1EditExit(int32_t row);
  // The user's text in parameter edit `row`, not taken yet, into FloatParams[row]; false after
  // the message when it is no number (the edit keeps it, and Start refuses it until it is one).
  bool TakeParameterEdit(int32_t row);
  // Every enabled parameter edit's text not taken yet; false after the message of one that is no
  // number.
  bool TakeParameterEdits();
  void ProcessingLabelSpinEditChange();
  void DistanceRangeCompleteClick();
  void DistanceRangeChange();
  void TraceNumberSpinEditChange();
  // The reference-trace edits of the edit-value area and of the control panel.
  void TraceNumberSpinEdit1Change(QSpinBox* edit);
  // Time zoom of the trace previews and frequency zoom of the spectra.
  void UpDown2Click();
  void UpDown1Click();
  // Read-out of the preview image under the mouse.
  void Image1MouseMove(QObject* Sender, int32_t X, int32_t Y);
  // "generate fk-spectrum": the f-k or Walsh spectrum of the profile becomes the primary file.
  void GenerateSpectrumClick(QObject* Sender);
  // Edit tools: second line, markers, grid editing, edit-value files, label list.
  void LoadSecondLineClick();
  void ReadMarkerClick();
  void SkipTracesSpinEditChange();
  void InsertMarkerClick();
  void StringGrid1MouseDown(int row, int column);
  void StringGrid1RowMoved();
  void EditTracesButtonClick();
  void SaveEditValuesClick();
  void LoadEditValuesClick();
  void ProcessingLabelSpinEditEnter();
  void ProcessingLabelSpinEditExit();
  void SequenceProcessingCheckClick();
  void FormShow();
  // The step buttons: the steps with a panel run their handler; any other step refuses with a
  // message.
  void AGCGainClick(QObject* Sender);
  void AGCNormalizeClick();
  void StepButtonClick(QAbstractButton* button);
  // The handler of the step `button` called with `Sender` (the sequence window replays a stored
  // step); false when `button` is not a step button of this window.
  bool RunStepHandler(QAbstractButton* button, QObject* Sender);
  // The f-k steps: the analysed window of the spectrum and, once it is shown, its polygon.
  void FKFilterClick(QObject* Sender);
  void FKSpectrumClick(QObject* Sender);
  void FKFilterLinePartsClick(QObject* Sender);
  void FKSpectrumInputClick();
  void ResetFKPolygonClick();
  void FKSpectrumTaperFEditChange();
  void FkSpectrumTaperkEditChange();
  // Trace-list, 3D-file and VSP steps and their options.
  void Create_3D_EnsemblesClick(QObject* Sender);
  void Shift3DFileClick(QObject* Sender);
  void FileSplitClick(QObject* Sender);
  void YoYoSectionClick(QObject* Sender);
  void FixProfileLengthClick(QObject* Sender);
  void XYExchangeClick(QObject* Sender);
  void CorridorStackClick(QObject* Sender);
  void RemoveZeroTracesClick(QObject* Sender);
  void SwapTracesClick(QObject* Sender);
  void RemoveIdleTracesClick(QObject* Sender);
  void MergeFilesInTimeDirectionClick(QObject* Sender);
  void SuppressMultiplesClick(QObject* Sender);
  void RadioGroup2Click();
  void MergeTimeDirGroupBoxClick();
  // Gain steps of the normalisation and stripe panels and their options.
  void TimeDepDecoClick(QObject* Sender);
  void DistanceDecayClick(QObject* Sender);
  void DivergenceCompensationClick(QObject* Sender);
  void RemoveStripesClick(QObject* Sender);
  void NormalizeProfilesClick(QObject* Sender);
  void Normalize3DFileClick(QObject* Sender);
  void TraceNormalizeClick(QObject* Sender);
  void TimeDecoNoiseEditChange();
  void TimeDecoWindowGroupClick();
  void RemoveStripesPatternClick();
  void RemoveStripesFirstSampleChange();
  void ApplyOnOriginalDataClick();
  void NormalizeProfilesRadioBoxClick();
  // Spectral steps: antenna characteristic, 3D projection, Walsh, speckle, dispersion, fusion.
  void FKAntennaCharactClick(QObject* Sender);
  void ProjectionFilter3DClick(QObject* Sender);
  void Walsh2DSpectrumClick(QObject* Sender);
  void Walsh2DFilterClick(QObject* Sender);
  void SpeckleFilterClick(QObject* Sender);
  void FKDispersionCurveClick(QObject* Sender);
  void DataFusionClick(QObject* Sender);
  // The edit area's preview zoom and shifts, the reference trace as a one-trace profile, and the
  // current step over many profiles.
  void UpDown3Click();
  void UpDown4Click();
  void UpDown5Click();
  void SaveReferenceTraceClick();
  void BatchStartClick();
  // Trace interpolation and resorting steps and their options.
  void markerinterpolClick(QObject* Sender);
  void Traceinterpol3DFileClick(QObject* Sender);
  void XFlip3DFileClick(QObject* Sender);
  void TraceResamplingClick(QObject* Sender);
  void YFlipProfileClick(QObject* Sender);
  void ResortGroupClick(QObject* Sender);
  void XFlipProfileClick(QObject* Sender);
  void ResortFileHeaderClick(QObject* Sender);
  void MakeEquidistantTracesClick(QObject* Sender);
  void MakeEquidistTracesNoInterpolationClick();
  // Trace editing steps, "mix profile" and their options.
  void RemoveTracesClick(QObject* Sender);
  void RemoveFrontBackClick(QObject* Sender);
  void ReverseTracesClick(QObject* Sender);
  void SetToZeroTracesClick(QObject* Sender);
  void InterpolateTracesClick(QObject* Sender);
  void DuplicateTracesClick(QObject* Sender);
  void ExtractTracesClick(QObject* Sender);
  void ReplaceTracesClick(QObject* Sender);
  void InsertProfileClick(QObject* Sender);
  void MixProfileClick(QObject* Sender);
  void CombineProfilesForCMPClick(QObject* Sender);
  void MergeFilesClick(QObject* Sender);
  void InsertZeroTracesClick(QObject* Sender);
  void MoveTracesClick(QObject* Sender);
  void extracttracessamplesClick();
  // Gain steps and their options.
  void EnergyDecayGainClick(QObject* Sender);
  void GainFunctionClick(QObject* Sender);
  void GainscalWindowClick(QObject* Sender);
  void FixWindowValueClick();
  void XGainInputClick(QObject* Sender);
  void YGainInputClick(QObject* Sender);
  void YGainInputDblClick();
  void ApplyGainHeaderClick(QObject* Sender);

  // Static corrections, phase corrections and muting, and their options.
  void StaticCorrectionClick(QObject* Sender);
  void MoveStartTimeClick(QObject* Sender);
  void DynamicCorrectionClick(QObject* Sender);
  void CorrectMaxPhaseClick(QObject* Sender);
  void Correct2LayersClick(QObject* Sender);
  void TimeCutClick(QObject* Sender);
  void PickStaticCorrectionClick(QObject* Sender);
  void mutingClick(QObject* Sender);
  void SurgicalMutingClick(QObject* Sender);
  void CorrectFor3DFileClick(QObject* Sender);
  void ApplyOnAllShotsClick();
  void StaticCorrectionUseAutomaticNameClick();
  void MoveStartTimeGroupBoxClick();
  void PolarityRadioGroupClick();
  void TimeCorrectRadioGroupClick();
  void MeanCorrectRadioGroupClick();
  void CorrectPickPhaseRadioGroupClick();
  void SurgicalMuteGroupBoxClick();
  void Correct3DManualReferenceClick();
  void RadioGroup3Click();
  // The edit-list buttons, the marker settings and the marker files of many profiles.
  void InterpolateGroupsClick();
  void GetZeroTracesButtonClick();
  void LoadPickDataClick();
  void GetFactorsFor3DFileClick();
  void CalcMarkerIncClick();
  void CommentMarkerClick();
  void MarkerExtremaNrChange();
  void MarkerDiffScaleChange();
  void LastTraceMarkerClick();
  void FixEndCoordinateClick();
  void KeepAllDistanceMarkersClick();
  void BatchSaveMarkerFileClick();

  // --- Operations of the step handlers -------------------------------------------------------
  // Step 1 of every step handler: the step's button checked, its caption (cut to 20 characters)
  // the current step's name.
  void ChooseStepButton(const char* stepName);
  // The handler runs as the replay of a stored step.
  static bool IsSequenceReplay(const QObject* Sender);
  // The common end of the trace interpolation and editing handlers: panel, grid and previews.
  void FinishEditingStep(QObject* Sender, bool markerTools, bool gridVisible, bool singleTracesOnly, bool resetGrid);
  // The common end of the gain handlers.
  void FinishGainStep(QObject* Sender, bool gridVisible, bool resetGrid);
  // Captions and hints of the used parameter rows (index 1..4; an empty caption leaves a row).
  void SetStepParameterTexts(const std::array<std::string, 5>& captions, const std::array<std::string, 5>& hints);
  // The energy-decay curve of the primary file in the edit values and the gain-curve preview.
  void ComputeEnergyDecayCurve();
  // "scaled windowgain(x)" with "fix meanvalue" off: the measured mean amplitude as parameter 3.
  void MeasureWindowMean();
  // After a typed or stepped parameter: the energy-decay curve or the measured mean amplitude of
  // the gain steps follows the parameters.
  void FollowGainParameters();
  void ResetAllFilterChecked();
  void EnableParameterEdits(bool use1, bool use2, bool use3, bool use4, bool reset);
  // The replay's set-up: the use flags without touching texts or values; the distance range from
  // the step when the Sender is the sequence window.
  void RestoreParameterEdits(QObject* Sender, bool use1, bool use2, bool use3, bool use4);
  void RestoreDistanceRange();
  void FinishParameterPanel();
  void ShowParameterValues();
  void SetEditTools(bool markerTools, bool gridVisible, bool singleTracesOnly);
  void ShowStepPanel(QObject* Sender);
  void UpdateNormalizeRangeControls();
  // Redraws the previews; error when no primary file is loaded or it cannot be read.
  void UpdateReferenceTrace(bool& error);
  // The pass/stop polygon on the shown spectrum from the four velocities or a kx half plane.
  void BuildVelocityFanPolygon();
  void BuildHalfPlanePolygon();

  // --- Polygon filters ("fk filter", "fk filter-lineparts", "2D-Walsh filter") ---------------
  // Phase 2 (the spectrum is shown) is marked by the highlight colour of the step's button.
  void SetPolygonPhase2(QRadioButton* button, bool phase2);
  bool IsPolygonPhase2(const QRadioButton* button) const;
  // The checked polygon filter, none when another step is checked.
  QRadioButton* CheckedPolygonFilter() const;

  // --- Edit-value grid -----------------------------------------------------------------------
  void ResetEditGrid(bool clear);
  void SetEditToStringGrid();
  void ReadEditGrid(QObject* Sender);
  void UpdateCumulativeMarkers();
  // "markerinterpol": the marker increment typed into edit 2 goes into every row of the grid.
  void FillMarkerIncrements(const QString& increment);
  // The point the 2D window handed over (ProcessingWindowPoint) added to the grid and the table,
  // or with "Remove" the entry of the nearest trace removed; only for the steps that take
  // clicked points.
  bool TakesClickedPoints() const;
  void TakeClickedPoint();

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
  std::array<QRadioButton*, 3> PolygonFilters{};  // "fk filter", "fk filter-lineparts", "2D-Walsh filter"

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

  // The option boxes of single steps; what each holds comes with its step's panel.
  QGroupBox* CorrectMaxPhaseGroupBox = nullptr;
  QGroupBox* MoveStartTimeGroupBox = nullptr;
  QGroupBox* ScaledWindowGainGroupBox = nullptr;
  QGroupBox* TraceNormalizeGroupBox = nullptr;
  QGroupBox* DispersionCurveGroupBox = nullptr;
  QGroupBox* DataFusionGroupBox = nullptr;
  QGroupBox* MixProfileWorkingRange = nullptr;
  QGroupBox* DivergenceCompensationRadioGroup = nullptr;
  QGroupBox* TimeDecoGroupBox = nullptr;
  QGroupBox* FKAntennaCharactBox = nullptr;
  QGroupBox* SpeckleRadioGroup = nullptr;
  QGroupBox* PickStaticCorrectionBox = nullptr;
  QGroupBox* ProjectionFilter3DBox = nullptr;
  QGroupBox* CorrectionGroupBox = nullptr;
  QGroupBox* MutingGroupBox = nullptr;
  QGroupBox* SurgicalMuteGroupBox = nullptr;
  QGroupBox* RemoveStripesGroupBox = nullptr;
  QGroupBox* SuppressMultiplesGroupBox = nullptr;
  QGroupBox* MakeEquidistTracesGroupBox = nullptr;
  QGroupBox* TraceIncrResamplingGroupBox = nullptr;
  QGroupBox* CorridorStackGroupBox = nullptr;
  QGroupBox* ResortTraceHeaderBox = nullptr;
  QGroupBox* CMPCombineButtonBox = nullptr;
  QGroupBox* MixProfileGroupBox = nullptr;
  QGroupBox* MergeProfileGroupBox = nullptr;
  platform::RadioGroup* MergeTimeDirGroupBox = nullptr;  // item 1 "manual choice"
  // "correct 3Dtopography": its radio groups and the box of its options.
  platform::RadioGroup* RadioGroup1 = nullptr;  // "fileheader co.", "traceheader"
  platform::RadioGroup* RadioGroup2 = nullptr;  // "create 3D-ensembles"
  platform::RadioGroup* RadioGroup3 = nullptr;  // "ASCII-file", "z-tracecoord."
  platform::RadioGroup* RadioGroup4 = nullptr;  // "lin.interpol.", "sqr.interpol."
  QGroupBox* Correct3DFileGroupBox = nullptr;
  platform::RadioGroup* Correct3DFileGroupBox1 = nullptr;  // "based on"
  QCheckBox* Correct3DFileProjectXAxis = nullptr;           // "project on x- or y-axis"
  QCheckBox* Correct3DFileMakeEquidistant = nullptr;        // "make equidistant"
  QCheckBox* Correct3DFilePureProjection = nullptr;         // "only project-no correct"
  QCheckBox* Correct3DManualReference = nullptr;            // "manual z-reference"
  // "normalize profiles", "normalize 3D-file", "scaled windowgain(x)".
  QGroupBox* NormalizeProfilesGroupBox = nullptr;
  platform::RadioGroup* NormalizeProfilesChoice = nullptr;
  QCheckBox* NormalizeProfilesAllTraces = nullptr;  // "all traces"
  QSpinBox* NormalizeStartTrace = nullptr;
  QSpinBox* NormalizeEndTrace = nullptr;
  QLabel* NormalizeStartLabel = nullptr;
  QLabel* NormalizeEndLabel = nullptr;
  // "markerinterpol".
  QFrame* MarkerInterpolPanel = nullptr;
  QCheckBox* MarkerInterpolIgnoreTraceNumbers = nullptr;  // "ignore tracenr."
  QCheckBox* MarkerInterpolViewOnly = nullptr;            // "view only"
  QCheckBox* MarkerInterpolUpdatePicks = nullptr;         // "update actual picks"
  QPushButton* BatchSaveMarkerFile = nullptr;             // "batch save"
  QPushButton* CalcMarkerInc = nullptr;
  QCheckBox* FixEndCoordinate = nullptr;
  QCheckBox* CommentMarker = nullptr;  // "comment marker"
  // Single controls of several steps.
  QPushButton* ApplyOnAllShots = nullptr;
  QPushButton* InterpolateGroups = nullptr;
  QPushButton* GetZeroTracesButton = nullptr;
  QPushButton* GetFactorsFor3DFile = nullptr;
  QCheckBox* UseLineParts = nullptr;
  QCheckBox* ShiftProfileStartCoordinate = nullptr;
  QCheckBox* extracttracessamples = nullptr;
  QCheckBox* KeepMarkers = nullptr;
  QPushButton* LoadPickData = nullptr;
  QFrame* SingleOptionsPanel = nullptr;  // holds the single controls above
  // f-k phase 1: the spectrum button; phase 2: the polygon's options.
  QGroupBox* FKFilterBox1 = nullptr;
  QPushButton* GenerateSpectrum = nullptr;  // "generate fk-spectrum"
  QGroupBox* FKSpectrumGroupBox1 = nullptr;
  QFrame* FKFilterPanel1 = nullptr;  // pass/reject choice, taper shape and taper widths
  QPushButton* ResetFKPolygon = nullptr;  // "reset"
  platform::RadioGroup* FKSpectrumFilterRange = nullptr;
  platform::RadioGroup* FKSpectrumTaper = nullptr;
  platform::RadioGroup* FKSpectrumInput = nullptr;
  QSpinBox* FKTaperWidthF = nullptr;  // "taper width (f):"
  QSpinBox* FKTaperWidthK = nullptr;  // "taper width (k):"

  QFrame* ControlPanel = nullptr;
  QSpinBox* ProcessingLabelSpinEdit = nullptr;
  QPushButton* Start = nullptr;
  QPushButton* Exit = nullptr;
  QCheckBox* SequenceProcessingCheck = nullptr;
  QCheckBox* CloseAfterProcessing = nullptr;
  QListWidget* ProcLabelsMemo = nullptr;  // labels already used for the primary profile
  QSpinBox* TraceNumberSpinEdit2 = nullptr;

  QGroupBox* TraceGroupBox = nullptr;  // reference trace and its previews
  QSpinBox* TraceNumberSpinEdit = nullptr;
  QLabel* FilterTraceLabel = nullptr;  // "reference trace" over Image9
  QSpinBox* UpDown2 = nullptr;  // zoom of the time axis
  QSpinBox* UpDown1 = nullptr;  // zoom of the frequency axis
  QListWidget* ShowCoordinates1 = nullptr;  // read-out of the reference-trace area
  // Preview images 5..9 of the reference-trace area and 1..4 of the edit-value area.
  std::array<platform::ImageControl*, 10> Images{};

  QGroupBox* EditTraceGroupBox = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QListWidget* ShowCoordinates = nullptr;  // read-out of the edit-value area
  QSpinBox* TraceNumberSpinEdit1 = nullptr;
  QFrame* LoadSavePanel = nullptr;
  QPushButton* LoadEditValues = nullptr;  // "load"
  QPushButton* SaveEditValues = nullptr;  // "save"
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
  QFrame* EditSecondProfileButtonBox = nullptr;
  QFrame* EditSpinTracesBox = nullptr;
  // The second line of the steps that combine two profiles.
  QGroupBox* SecondLineGroupBox = nullptr;
  QPushButton* LoadSecondLine = nullptr;  // "Load"
  QLabel* SecondFileNameLabel = nullptr;
  QRadioButton* AttachSecondProfile = nullptr;    // "Attach at end"
  QCheckBox* TrueDistanceSecondLine = nullptr;    // "use coordinates"
  // The options of the static-correction, phase and muting steps.
  QRadioButton* MoveToNegative = nullptr;       // "move to negative times"
  QRadioButton* MovetoNegativeShift = nullptr;  // "move to negative times/shift"
  QRadioButton* MoveToPositive = nullptr;       // "move to positive times"
  QCheckBox* StaticCorrectionUseAutomaticName = nullptr;  // "use automatic filename"
  QCheckBox* StaticCorrectionUpdateTraceDelay = nullptr;  // "update tracedelays"
  platform::RadioGroup* MoveStartTimeChoice = nullptr;    // "fileheader", "manual input"
  platform::RadioGroup* PolarityRadioGroup = nullptr;     // "pos.", "neg.", "first onset"
  platform::RadioGroup* TimeCorrectRadioGroup = nullptr;  // "no", "auto", "manual"
  platform::RadioGroup* MeanCorrectRadioGroup = nullptr;  // "no", "yes", "lineparts"
  QCheckBox* ZeroCrossingCheckBox = nullptr;              // "zero cross."
  platform::RadioGroup* CorrectPickPhaseRadioGroup = nullptr;  // "flatten", "lowpass", "highpass", "move pos."
  QRadioButton* MuteAbove = nullptr;  // "mute data above muting curve"
  QRadioButton* MuteBelow = nullptr;  // "mute data below muting curve"
  platform::RadioGroup* SurgicalMuteChoice = nullptr;  // "Inside mute" .. "Outside mute"
  // The marker settings of the marker reading.
  QLabel* SkipTracesLabel = nullptr;
  QLabel* MarkerExtremaNrLabel = nullptr;
  QLineEdit* MarkerExtremaNr = nullptr;  // "extrema"
  QLabel* MarkerDiffScaleLabel = nullptr;
  QLineEdit* MarkerDiffScale = nullptr;  // "scale"
  QCheckBox* FirstTraceMarker = nullptr;        // "first trace fix"
  QCheckBox* LastTraceMarker = nullptr;         // "last trace fix"
  QCheckBox* KeepAllDistanceMarkers = nullptr;  // "keep all dist.markers"
  // "VSP corridor stack" and "suppress multiples".
  platform::RadioGroup* CorridorStackRadioGroup = nullptr;  // "stack", "only correction"
  QCheckBox* CorridorStackMuteAbove = nullptr;               // "no muting"
  QSpinBox* CorridorStackDuplicatedTraces = nullptr;         // "nr.of duplicated traces"
  QCheckBox* CorridorStackUseSameFilenameForVelocityFile = nullptr;
  QCheckBox* CorridorStackUpgoingFilter = nullptr;  // "only fk-filtered upgoing waves"
  QCheckBox* SuppressMultiplePrimaryPhase = nullptr;  // "primary phase"
  // "timedependent decon.", "div. compensation", "compensate stripes", "trace normalize".
  QLineEdit* TimeDecoNoiseEdit = nullptr;  // "noise(1/10000)"
  QCheckBox* TimeDecoZeroPhase = nullptr;
  QCheckBox* TimeDecoLimit = nullptr;
  platform::RadioGroup* TimeDecoWindowGroup = nullptr;  // "cos", "sqrt(cos)", "cos-plateau"
  platform::RadioGroup* DivergenceCompensationChoice = nullptr;  // "*t", "*sqrt(t)"
  platform::RadioGroup* RemoveStripesPattern = nullptr;
  platform::RadioGroup* RemoveStripesDirection = nullptr;  // "x-direction", "y-direction"
  QSpinBox* RemoveStripesFirstSample = nullptr;
  QSpinBox* RemoveStripesLastSample = nullptr;
  QCheckBox* TraceNormalizeRestrictRange = nullptr;  // "restrict to +-1"
  // The spectral steps.
  platform::RadioGroup* FKAntennaCharactGroupBox = nullptr;  // "show spect.", "multiply data", "divide data"
  QCheckBox* FKAntennaCheckBox1 = nullptr;                   // "lin.interpol."
  QSpinBox* ProjectionFilter3DCellSize = nullptr;
  platform::RadioGroup* ProjectionFilter3DGroupBox = nullptr;  // "directions"
  platform::RadioGroup* SpeckleChoice = nullptr;               // the filter of "speckle filter"
  QCheckBox* DispersionCurveSlowness = nullptr;
  QCheckBox* DispersionCurveSquare = nullptr;
  QCheckBox* DataFusionDCShift = nullptr;
  QCheckBox* DataFusionTimeZero = nullptr;
  QCheckBox* DataFusionHighFrequencyDamping = nullptr;
  QCheckBox* DataFusionBandpass = nullptr;
  QSpinBox* UpDown3 = nullptr;  // "zoom time axis of the traces"
  QSpinBox* UpDown4 = nullptr;  // "move trace up and downwards"
  QSpinBox* UpDown5 = nullptr;  // "move start position of frequency spectrum"
  QToolButton* SaveReferenceTrace = nullptr;  // "saves actual reference trace"
  QPushButton* BatchStart = nullptr;          // "batch start"
  platform::RadioGroup* MixProfileWorkingRangeChoice = nullptr;  // "time", "frequency"
  // The trace interpolation, resorting and editing steps.
  platform::RadioGroup* TraceIncrResamplingRadioGroup = nullptr;  // "fix profile length", "fix tracenumber"
  QCheckBox* MakeEquidistTracesNoInterpolation = nullptr;         // "no interpolation"
  QCheckBox* MakeEquidistTracesUseTraceDelays = nullptr;          // "use tracedelays"
  platform::RadioGroup* ResortTraceHeaderChoice = nullptr;        // "distancies", "times collected", "ensemble no"
  platform::RadioGroup* CMPCombineChoice = nullptr;               // "single shots", "zero offset lines"
  platform::RadioGroup* MixProfileChoice = nullptr;               // "add" .. "overlay"
  platform::RadioGroup* MergeProfileChoice = nullptr;             // "attach profiles" .. "stack profiles"
  // "scaled windowgain(x)".
  QCheckBox* FixWindowValue = nullptr;  // "fix meanvalue"

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Becoming the active window runs FormActivate.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStepGroups();
  void BuildParameterBox();
  void BuildOptionBoxes();
  void BuildStepOptionBoxes();
  void BuildCorrect3DFileBoxes();
  void BuildFKBoxes();
  void BuildSecondLineBox();
  void BuildSingleOptionControls();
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
  // Back from phase 2: the buttons lose their highlight and the profile replaces the spectrum.
  void ReturnFromSpectrum();
  // The common end of the f-k step handlers: grid shown (reset unless `keepPolygon`), panel,
  // no gain-curve editor.
  void FinishFKStep(QObject* Sender, bool keepPolygon);
  // A taper-width edit's text as the width; an empty text or a lone "-" stores nothing.
  void TakeTaperWidth(const QSpinBox* edit, int32_t& width);
  // Start's reading of the polygon's options into the step.
  void TakePolygonOptions();
  void SetVelocityParameterLabels();
  // "use 3D-data" of the Walsh spectrum: time slice 1 of the 3D-file becomes the primary file
  // (DUMMYDAT in the project folder) with its whole range as the spectrum's window; `failed`
  // set, after its message, when the slice could not be written or read.
  void SwitchToFirstTimeSlice(bool& failed);
  void RenumberGridRows();
  // The option boxes of the static-correction, phase and muting steps, and the marker settings.
  void BuildCorrectionStepBoxes();
  void BuildMarkerSettings(QWidget* panel);
  // The common end of the correction step handlers: edit tools, grid reset when `resetGrid`,
  // panel, no gain-curve editor, previews.
  void FinishCorrectionStep(QObject* Sender, bool gridVisible, bool resetGrid);
  // Start's reading of the "static correction" and "muting" options into the step.
  void TakeCorrectionOptions();
  // "correct max. phase" with "auto": the mean phase time of the primary file into parameter 3.
  void EstimateMeanPhaseTime();
  // The option boxes of the trace-list, gain-normalisation and spectral steps.
  void BuildTraceListStepBoxes();
  void BuildNormalisationStepBoxes();
  void BuildSpectralStepBoxes();
  void BuildPreviewShiftAndBatchControls();
  // The option controls of steps whose handlers stand elsewhere: each stores its option.
  void ConnectOptionsOfOtherSteps();
  // The stripe pattern code of the two stripe groups, stored as parameter 4.
  float StripePatternCode() const;
  // The display's copy of the stripe parameters and its replot while "apply on original data"
  // is ticked and enabled.
  void UpdateStripesOnOriginalData(bool replot);
  // "normalize profiles" and "normalize 3D-file"; `traceRange` for the reference-trace range.
  void ChooseNormalisationStep(const char* name, QObject* Sender, bool traceRange);
  // Start of "VSP corridor stack": the 1D velocity file beside the raw profile or, asked for,
  // another one; false when the choice was cancelled.
  bool TakeCorridorVelocityFile();
  // Start of "timedependent decon.": its noise, its two boxes and its window into the step.
  void TakeTimeDeconOptions();
  // The option boxes of the trace interpolation, editing and gain steps.
  void BuildEditingStepBoxes();

  TraceStepGroup mode_ = TraceStepGroup::None;
  // The gain curve of the gain steps per sample (the dispatcher's second trace).
  std::unique_ptr<FilterArray> gainCurve_ = std::make_unique<FilterArray>();
  bool writingTexts_ = false;  // texts set by the window itself are not user input
};

}  // namespace processing
