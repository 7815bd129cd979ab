#pragma once
// Filter processing window: the user chooses one step of the filter family, sets its parameters
// while the previews show its effect on one trace of the primary profile, and starts it. The
// window serves six groups of steps, one at a time, chosen by the first set filter flag of
// ProcessingWindowGroups when it is activated. One instance exists from start-up on; it stays
// hidden until its openers show it.
//
// Every step is a radio button whose caption is the step's name. Its handler makes the step the
// current step (StepGlobals.CurrentStep): called with the sequence window as Sender it replays a
// stored step (the stored parameters kept), with any other Sender it is the user's selection
// (parameters cleared, the step's defaults written).
#include <QWidget>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "processing/control/TraceFilterDispatch.h"
#include "processing/forms/ProcessingFormsState.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace platform {
class ImageControl;
class RadioGroup;
}

namespace processing {

struct FilterStepSpec;

class TOneDProcessing : public QWidget {
  Q_OBJECT

 public:
  explicit TOneDProcessing(QWidget* parent = nullptr);

  // --- Step groups (one shown, by mode) --------------------------------------------------------
  QGroupBox* FilterSettings;
  QGroupBox* DeclippingSettings;
  QGroupBox* HilbertSettings;
  QGroupBox* TwoDFilterSettings;
  QGroupBox* MigrationSettings;
  QGroupBox* SignalShapingSettings;
  QRadioButton* meanfilter;

  // --- Parameters ----------------------------------------------------------------------------
  QGroupBox* GroupBox1;               // "Filter parameter"
  std::array<QLabel*, 5> FilterLabels{};               // Filter1Label..Filter4Label (index 0 unused)
  std::array<QLineEdit*, 5> FilterEdits{};             // Filter1Edit..Filter4Edit
  std::array<QToolButton*, 5> SpinUpButtons{};         // SpinButton1..4, up
  std::array<QToolButton*, 5> SpinDownButtons{};       // SpinButton1..4, down
  QCheckBox* ApplyFilterParameterChange;               // "Apply on example trace"
  QGroupBox* DistanceRangeGroupBox;                    // "distance range"
  QSpinBox* DistanceRangeFirstTrace;
  QSpinBox* DistanceRangeLastTrace;
  QCheckBox* DistanceRangeComplete;                    // "all traces"
  platform::RadioGroup* RadioGroup1;                   // the shared option group, above GroupBox1

  // --- Option boxes of single steps -------------------------------------------------------------
  QGroupBox* BandpassfrequencyPanel;
  platform::RadioGroup* BandpassfrequencyRadioGroup;  // "type"
  QSpinBox* BandpassfrequencyOrder;                   // "order"
  QCheckBox* BandpassfrequencyExpandTime;             // "zero padding"
  QGroupBox* CrosscorrelationGroupBox;                // "Crosscorrelation"
  QCheckBox* CrosscorrelationKeepCorTrace;            // "keep ref.trace"
  QCheckBox* CrosscorrelationWorkInFrequencyDomain;   // "work in frequ.dom."
  platform::RadioGroup* ResamplingGroupBox;           // "working range"
  platform::RadioGroup* SpectrumSpikesGroupBox;       // "calculation type"
  QLabel* TraceSpectrumResamplingLabel;               // "frequency resampling: "
  QSpinBox* TraceSpectrumResampling;
  QCheckBox* MovSpectrumEachTrace;                    // "apply on each trace separately"
  platform::RadioGroup* RandomNoiseGroupBox;          // "noise type"
  QGroupBox* TextureAttributeGroupBox;                // "texture attribute"
  platform::RadioGroup* TextureAttributeRadioGroup;
  QCheckBox* TextureAttributeHorizontal;
  QCheckBox* TextureAttributeVertical;
  QCheckBox* TextureAttribute45Degree;
  QCheckBox* TextureAttribute135Degree;
  QLabel* Label6;                                     // "desired", over Image6
  QPushButton* LoadShapingWavelets;                   // "load wavelets"
  // 2D filters.
  QGroupBox* TaperGroupBox;                           // "taper width in samples"
  QSpinBox* StartTaperWidthValue;                     // "for start"
  QSpinBox* EndTaperWidthValue;                       // "for end"
  QGroupBox* CompressGroupBox;                        // "compress"
  platform::RadioGroup* CompressRadioGroup;
  platform::RadioGroup* DilationErosionFilterSize;    // "filter size"
  // Migrations, time-depth conversion and semblance.
  QGroupBox* KirchhoffmigrationBox;                   // "migration"
  QCheckBox* KirchhoffMigrationAdaptSummationWidth;   // "adapt width "
  QLabel* KirchhoffMigrationAdaptMaxAngleLabel;       // "max.angle(°)  ->time"
  QSpinBox* KirchhoffMigrationAdaptMaxAngleEdit;
  QLabel* KirchhoffMigrationAdaptMaxAngleTravelTime;
  platform::RadioGroup* MigrationDataType1;           // "data subdivision"
  QGroupBox* TimeDepthConversionGroupBox;             // "time depth conv."
  platform::RadioGroup* TimeDepthConversionRadioBox;
  platform::RadioGroup* Migration3DFKGroupBox;
  QGroupBox* SemblanceGroupBox;
  platform::RadioGroup* SemblanceBox1;
  QCheckBox* SemblanceBox2;                           // "norm to 1"
  QGroupBox* TopographicMigrationGroupBox;            // "topogr.migration"
  platform::RadioGroup* TopographicMigrationGroupBox1;  // "based on"
  platform::RadioGroup* TopographicMigrationGroupBox2;  // "use coordinates from"
  QGroupBox* PrestackMigrationBox;                    // "prestack migration"
  platform::RadioGroup* PrestackMigrationTraveltimes;
  platform::RadioGroup* PrestackMigrationType;
  platform::RadioGroup* PrestackMigrationOffset;
  QCheckBox* PrestackMigrationKirchhoff;
  QCheckBox* PrestackMigrationSmooth;
  QCheckBox* PreStackMigrationSemblance;
  QGroupBox* PrestackMigrationAngles;                 // "migration width"
  QCheckBox* PrestackMigrationAdaptSummationWidth;    // "adapt width "
  QLabel* PrestackMigrationAdaptMaxAngleLabel;        // "max.angle(°)  ->time"
  QSpinBox* PrestackMigrationAdaptMaxAngleEdit;
  platform::RadioGroup* PrestackMigrationTopography;
  // Deconvolution and shaping.
  QGroupBox* DekoGroupBox;                            // "deconvolution"
  platform::RadioGroup* DekoRadioGroup;
  QCheckBox* DekoCheckBox1;                           // "filter spectrum"
  QCheckBox* DekoCheckBox2;                           // "mean autocorr."
  QSpinBox* DekoRuns;                                 // "runs: "
  QGroupBox* SpectralWhiteningGroupBox;               // "spectral whitening"
  platform::RadioGroup* SpectralWhiteningRadioGroup;

  // --- Previews --------------------------------------------------------------------------------
  QGroupBox* TraceGroupBox;
  std::array<platform::ImageControl*, 7> Images{};  // Image1..Image6 (index 0 unused)
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* FilterTraceLabel;
  QLabel* TraceNumberLabel;
  QLineEdit* TraceNumberSpinEdit;
  QListWidget* ShowCoordinates;
  QSpinBox* UpDown1;  // zoom of the frequency axis
  QSpinBox* UpDown2;  // zoom of the time axis
  QSpinBox* UpDown4;  // first sample of the trace previews
  QSpinBox* UpDown5;  // first point of the spectrum previews
  QToolButton* SaveReferenceTrace;
  // The processing labels used already for the primary profile, shown while the label is edited.
  QListWidget* ProcLabelsMemo;

  // --- Control panel ---------------------------------------------------------------------------
  QWidget* ControlPanel;
  QLabel* Label5;
  QLineEdit* ProcessingLabelSpinEdit;
  QPushButton* Start;
  QPushButton* Exit;
  QCheckBox* SequenceProcessingCheck;
  QCheckBox* CloseAfterProcessing;
  QPushButton* BatchStart;

  // The help context of the shown group (0 before the first activation with a flag set).
  int32_t HelpContext = 0;

  // --- Life cycle ------------------------------------------------------------------------------
  void FormCreate();
  void FormShow();
  // Every activation; with the 2D window as Sender the trace clicked there
  // (ProcessingWindowPoint.ReferenceTraceNumber) becomes the example trace of the previews.
  void FormActivate(QObject* Sender);
  void ExitClick();
  void SequenceProcessingCheckClick();
  void StartClick();

  // --- Steps -----------------------------------------------------------------------------------
  // The handler of the step button `button` (the step-selection pattern with the step's own
  // uses, texts, defaults, options and previews); Sender as the button's click handler gets it.
  void StepClick(QRadioButton* button, QObject* Sender);
  // "shaping": both wavelets loaded first; refused (the button unchecked, the current step kept)
  // when the desired wavelet and the data together reach 65500 samples or a wavelet cannot be
  // read.
  void shapingClick(QObject* Sender);
  // Unchecks every step button when no step is current.
  void ResetAllFilterChecked();
  // Parameter rows 1..4 enabled and marked used (ParamUsed) by the step.
  void UseParameterRows(bool use1, bool use2, bool use3, bool use4);
  void EnableParameterEdits(bool use1, bool use2, bool use3, bool use4);
  void RestoreParameterEdits(QObject* Sender, bool use1, bool use2, bool use3, bool use4);
  void RestoreDistanceRange();
  void FinishParameterPanel();
  void ShowStepPanel();
  void UpdateFilterPreview();
  void ResetPreviewScales();

  // --- Parameter rows, trace number, label ----------------------------------------------------
  void Filter1EditEnter(int32_t k);
  // The edit is left: its typed text is taken.
  void Filter1EditExit(int32_t k);
  void SpinButton1UpClick(int32_t k);
  void SpinButton1DownClick(int32_t k);
  void TraceNumberSpinEditChange();
  void ProcessingLabelSpinEditChange();
  void DistanceRangeCompleteClick();
  void DistanceRangeFirstTraceChange();
  void DistanceRangeLastTraceChange();
  void UpdateDistanceRangeVisibility();
  void Image3MouseDown(int32_t X, int32_t Y);

  // --- Option controls ---------------------------------------------------------------------------
  void RadioGroup1Click();
  void BandpassfrequencyRadioGroupClick();
  void BandpassfrequencyOrderChange();
  void BandpassfrequencyExpandTimeClick();
  void CrosscorrelationKeepCorTraceClick();
  void CrosscorrelationWorkInFrequencyDomainClick();
  void ResamplingGroupBoxClick();
  void SpectrumSpikesGroupBoxClick();
  void TraceSpectrumResamplingChange();
  void MovSpectrumEachTraceClick();
  void RandomNoiseGroupBoxClick();
  void TextureAttributeRadioGroupClick();
  void TextureAttributeDirectionClick(int32_t slot);
  void StartTaperWidthValueChange();
  void EndTaperWidthValueChange();
  void CompressRadioGroupClick();
  void DilationErosionFilterSizeClick();
  void KirchhoffMigrationAdaptSummationWidthClick();
  // Stores the angle and shows the travel time of the summation width at that angle.
  void KirchhoffMigrationAdaptMaxAngleEditChange();
  void MigrationDataType1Click();
  void TimeDepthConversionRadioBoxClick();
  void Migration3DFKGroupBoxClick();
  void SemblanceBox1Click();
  void SemblanceBox2Click();
  void TopographicMigrationGroupBox1Click();
  void TopographicMigrationGroupBox2Click();
  void PrestackMigrationTraveltimesClick();
  void PrestackMigrationTypeClick();
  void PrestackMigrationOffsetClick();
  void PrestackMigrationTopographyClick();
  // "Kirchhoff", "smooth", "semblance": bits 0, 1, 2 of IntParams[5].
  void PrestackMigrationBoxBitClick(QCheckBox* box, int32_t bit);
  void PrestackMigrationAdaptSummationWidthClick();
  void PrestackMigrationAdaptMaxAngleEditChange();
  void DekoRadioGroupClick();
  void DekoCheckBox1Click();
  void DekoCheckBox2Click();
  void DekoRunsChange();
  void SpectralWhiteningRadioGroupClick();

  // --- Labels, wavelets, reference trace, batch ------------------------------------------------
  void ProcessingLabelSpinEditEnter();
  void ProcessingLabelSpinEditExit();
  void ProcessingLabelSpinEditClick();
  // Loads the first trace of a chosen profile into wavelet slot 2 (isInput) or 1, resampled to
  // the input's sample interval, and draws it into preview `window` (5 or 6). False, after its
  // message, when the chosen file cannot be read; a cancelled choice changes nothing.
  bool LoadWaveletTrace(int32_t window, bool isInput);
  void LoadShapingWaveletsClick();
  void SaveReferenceTraceClick();
  void BatchStartClick();

  // --- Preview controls ------------------------------------------------------------------------
  void UpDown1Click();
  void UpDown2Click();
  void UpDown4Click();
  void UpDown5Click();
  void Image1MouseMove(QObject* Sender, int32_t X, int32_t Y);

  // The step button of a step name, nullptr for a name this window has no button for.
  QRadioButton* StepButton(const std::string& name) const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStepGroups();
  void BuildParameterRows();
  void BuildPreviews();
  void BuildControlPanel();
  void BuildOptionBoxes();
  void ConnectOptionBoxes();
  void FillRadioGroup1();
  void ShowOptionBoxOfStep();
  // The step button that is checked, nullptr when none.
  QRadioButton* CheckedStepButton() const;
  bool StepChecked(const char* name) const;
  // The step-selection pattern around a step's own settings: step name, set-up (replay or
  // user selection), the step's captions and hints, the panel, the previews.
  bool IsReplay(QObject* Sender) const;
  void SetParameterRow(int32_t k, const std::string& caption, const std::string& hint);
  // The user's text in parameter edit k, not taken yet, into FloatParams[k]; false after the
  // message when it is no number (the edit keeps it, and Start refuses it until it is one).
  bool TakeParameterEdit(int32_t k);
  // Every enabled parameter edit's text not taken yet; false after the message of one that is no
  // number.
  bool TakeParameterEdits();
  void StepSpinClick(int32_t k, bool up);
  // The unit factors of the current profile for the per-trace dispatcher.
  static TraceFilterUnits CurrentFilterUnits();

  // The option controls of the checked step back from its IntParams (a replay), before and after
  // the step set-up, and from the controls into IntParams (a user selection).
  void RestoreStepOptionsBefore(const std::string& name);
  void RestoreStepOptionsAfter(const std::string& name, const shell::ProcessingStep& stored);
  void ReadStepOptions(const std::string& name);
  // The same for the 2D-filter, migration and deconvolution groups.
  void RestoreTwoDFilterOptions(const std::string& name);
  void ReadTwoDFilterOptions(const std::string& name);
  void RestoreMigrationOptions(const std::string& name);
  void ReadMigrationOptions(const std::string& name);
  void RestoreDeconvolutionOptions(const std::string& name);
  void ReadDeconvolutionOptions(const std::string& name);
  // The parameters a step uses where its options choose them; the table's otherwise.
  std::array<bool, 5> StepUses(const FilterStepSpec& spec, bool replay);
  // The step's own ends of the pattern: before and after the previews are redrawn.
  void FinishMigrationStep(const std::string& name);
  void FinishDeconvolutionStep(const std::string& name);
  // The option boxes of the checked step of these groups, shown by the panel set-up.
  void ShowTwoDFilterBoxes();
  void ShowMigrationBoxes();
  void ShowDeconvolutionBoxes();
  void BuildTwoDFilterBoxes();
  void BuildMigrationBoxes();
  void BuildDeconvolutionBoxes();
  // The shared option group takes `item` at the next panel set-up (a replay's stored item).
  void ChooseSharedItemAtRebuild(int32_t item) { sharedGroupItem_ = item; }
  // A wavelet or external trace that could not be read: its step is no longer chosen, so that
  // no run takes the buffers of an earlier load.
  void DropStepOfUnreadableWavelet();
  // Unchecks `button` and checks the current step's button again.
  void UncheckKeepingCurrentStep(QRadioButton* button);
  void BandpassfrequencyClick(QObject* Sender);
  // Checks `button` and unchecks the step checked in any other group.
  void CheckStepButton(QRadioButton* button);
  void SetStepTexts(const FilterStepSpec& spec);
  void ShowStepPreviews(const FilterStepSpec& spec);
  // "declipping/max.value": the largest |sample| of the primary profile, scanned once per file.
  float PrimaryFileMaxAmplitude();

  std::map<std::string, QRadioButton*> stepButtons_;
  // The reference trace the last preview built ("crosscorrelation", "background removal", ...).
  std::unique_ptr<FilterArray> referenceTrace_ = std::make_unique<FilterArray>();
  struct MaxAmplitudeOfFile {
    std::string File;
    int64_t Size = -1;
    int64_t Modified = 0;
    float Value = 0;
  } maxAmplitude_;
  std::array<QGroupBox*, 7> groups_{};  // by mode 1..6
  bool showingStepPanel_ = false;
  // The option boxes of the 2D-filter, migration and deconvolution steps, hidden by every panel
  // set-up before it shows those of the checked step.
  std::vector<QWidget*> stepOptionBoxes_;
  int32_t sharedGroupItem_ = -2;  // -2: keep the group's item
};

}  // namespace processing
