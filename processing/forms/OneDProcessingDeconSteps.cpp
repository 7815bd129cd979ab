// The filter window's deconvolution and signal-shaping steps: what each handler settles, the
// deconvolution and whitening options, and "shaping" with its two wavelets.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <string>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/FilterWindowControls.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/OneDProcessingStepTable.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using namespace filterstepspec;
using StepRecord = shell::ProcessingStep;

// Longest trace of the shaping filter's work: the desired wavelet and the data together stay below.
constexpr int32_t kMaxShapingSamples = 65500;

// By default the reference trace is taken from the whole profile, in time and in distance. The
// user narrows the window to the part that contains the wavelet.
void ExtractWaveletDefaults(StepRecord& s) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  s.FloatParams[ExtractWaveletParams::StartTime] = static_cast<float>(h.StartTime);
  s.FloatParams[ExtractWaveletParams::EndTime] = LastSampleTime();
  s.FloatParams[ExtractWaveletParams::StartDistance] = static_cast<float>(h.ProfileStart);
  s.FloatParams[ExtractWaveletParams::EndDistance] = LastTraceDistance();
}
// A scaling of 1 leaves the filtered amplitudes as they are. The two frequencies are not settled
// here.
void WhiteningDefaults(StepRecord& s) { s.FloatParams[SpectralWhiteningParams::Scaling] = 1; }
// Serves differentiation and integration alike, as both have the degree in row 1 and the
// normalisation in row 2. The 0 means that the amplitudes are normalised.
void FirstDegreeNormalised(StepRecord& s) {
  s.FloatParams[1] = 1;
  s.FloatParams[2] = 0;
}

constexpr auto kAutocorrelationStart = InTime("enter the start time for the calculation of the autocorrelation in ");
constexpr auto kAutocorrelationEnd = InTime("enter the end time for the calculation of the autocorrelation in ");
constexpr auto kFilterLength = InTime("enter the filter length in ");
// The sense is reversed against a usual switch: 0 turns the normalisation on and 1 turns it off.
constexpr auto kNormalisation = Text("norm.(0-yes,1-no)");
constexpr auto kNormalisationHint = Text("enter 0 if a normalization of the amplitudes is wanted and 1 if not");
// This promise is kept by Image3MouseDown, which puts a clicked frequency into the row last
// entered. A step using this text must be in the list of frequency steps there.
constexpr const char* kWhiteningClick = " or click in the original spectrum";

// Has the same layout as the table of the 2D-filter steps, and the names again serve as keys for
// the comparisons below. Both deconvolution entries and "shaping" name no function for defaults;
// shapingClick computes its own, because they depend on the loaded wavelet. The entries for
// "shaping" and "extract wavelet" differ from the deconvolutions in showing the last preview.
const std::array<FilterStepSpec, 7> kDeconvolutionSpecs{{
    {"deconvolution", Uses(true, true, true, true),
     Rows(Text("autocorr.start"), Text("autocorr.end"), Text("filter length"), Text("noise (perc.)")),
     Rows(kAutocorrelationStart, kAutocorrelationEnd, kFilterLength, Text("enter the percentage of white noise to be added")),
     nullptr, K, K, H, "performs a spiking deconvolution using levinson algorithm"},
    {"deconvolution/shap.", Uses(true, true, true, true),
     Rows(Text("autocorr.start"), Text("autocorr.end"), Text("filter length"), Text("lag")),
     Rows(kAutocorrelationStart, kAutocorrelationEnd, kFilterLength, InTime("enter the length of the lag in ")), nullptr,
     K, K, H, "performs different deconvolution and shaping algorithms"},
    // The third edit keeps the hint it had.
    {"shaping", Uses(true, true, true, false),
     Rows(InTime("filter length [", "]"), InTime("time shift [", "]"), Text("scaling factor"), Text("")),
     Rows(kFilterLength, InTime("enter the wanted timeshift after having performed the shaping filter in ")), nullptr, K,
     K, S, "applies a shaping filter"},
    {"extract wavelet", Uses(true, true, true, true),
     Rows(Text("start ref.time"), Text("end ref.time"), Text("start ref.distance"), Text("end ref.distance")),
     Rows(InTime("enter the start reference time for creating the reference trace in "),
          InTime("enter the end reference time for creating the reference trace in "),
          InDistance("enter the start reference distance for creating the reference trace in "),
          InDistance("enter the end reference distance for creating the reference trace in ")),
     ExtractWaveletDefaults, K, K, S, "allows to extract a wavelt from the profile"},
    {"spectral whitening", Uses(true, true, true, false),
     Rows(Text("start frequency"), Text("end frequency"), Text("scaling value")),
     Rows(InFrequency("enter the start frequency of the frequency range for which whitening shall be done in ",
                      kWhiteningClick),
          InFrequency("enter the end frequency of the frequency range for which whitening shall be done in ",
                      kWhiteningClick),
          Text("enter a scaling value the filtered data are multiplied with")),
     WhiteningDefaults, S, S, H, "a spectral whitening is performed in order to flatten the spectrum of each trace"},
    {"differentiation", Uses(true, true, false, false), Rows(Text("degree of differ."), kNormalisation),
     Rows(Text("enter the degree of differentiation, 1-1.derivative, 2-2.derivative,...."), kNormalisationHint),
     FirstDegreeNormalised, K, K, PreviewState::HideCaption, "the 1.derivate in time is calculated for each trace"},
    {"integration", Uses(true, true, false, false), Rows(Text("degree of integrat."), kNormalisation),
     Rows(Text("enter the degree of integration, 1-single integration, 2-double,...."), kNormalisationHint),
     FirstDegreeNormalised, K, K, PreviewState::HideCaption, "each trace is integrated in time"},
}};

// Buffers 1 to `last` zeroed (samples 1..65500), allocated first where missing.
void ClearWaveletBuffers(size_t last) {
  ShapingWaveletBuffers& wavelets = Wavelets;
  wavelets.EnsureAllocated();
  // Buffer 0 is never touched. The caller must pass a `last` below the number of buffers, since
  // the index is not checked.
  for (size_t k = 1; k <= last; ++k) {
    std::fill(wavelets.ShapingWavelets[k].begin() + 1, wavelets.ShapingWavelets[k].end(), 0.0);
  }
}

}  // namespace

// A view of a table with static storage, so it can be kept without copying.
std::span<const FilterStepSpec> DeconvolutionStepSpecs() { return kDeconvolutionSpecs; }

// Must run before the other deconvolution methods, which use these controls unchecked. Values are
// set before the signals are connected, so building does not write into a step.
void TOneDProcessing::BuildDeconvolutionBoxes() {
  DekoGroupBox = new QGroupBox(QStringLiteral("deconvolution"), this);
  // The order of the items fixes the stored mode, which is the index plus 1: "any signal", the
  // third item, has index 2 and is stored as 3. Inserting an item in the middle would shift the
  // modes of stored steps.
  DekoRadioGroup = NewFilterRadioGroup("",
                                  {QStringLiteral("0 lag spike"), QStringLiteral("spiking"), QStringLiteral("any signal"),
                                   QStringLiteral("zero phase"), QStringLiteral("min. phase"), QStringLiteral("predictive")},
                                  3, DekoGroupBox);
  DekoCheckBox1 = NewFilterCheckBox("filter spectrum", DekoGroupBox);
  DekoCheckBox2 = NewFilterCheckBox("mean autocorr.", DekoGroupBox);
  DekoRuns = NewFilterSpinBox(1, 100, 1, DekoGroupBox);
  auto* deko = new QGridLayout(DekoGroupBox);
  // The radio group spans all four columns, with the ticks and the number of runs in a row beneath
  // it.
  deko->addWidget(DekoRadioGroup, 0, 0, 1, 4);
  deko->addWidget(DekoCheckBox1, 1, 0);
  deko->addWidget(DekoCheckBox2, 1, 1);
  deko->addWidget(new QLabel(QStringLiteral("runs: "), DekoGroupBox), 1, 2);
  deko->addWidget(DekoRuns, 1, 3);

  SpectralWhiteningGroupBox = new QGroupBox(QStringLiteral("spectral whitening"), this);
  SpectralWhiteningRadioGroup = NewFilterRadioGroup(
      "", {QStringLiteral("add derivatives"), QStringLiteral("norm frequ.bands")}, 2, SpectralWhiteningGroupBox);
  (new QHBoxLayout(SpectralWhiteningGroupBox))->addWidget(SpectralWhiteningRadioGroup);
  // Registered and hidden like the other option boxes, until ShowDeconvolutionBoxes finds their
  // step checked.
  for (QWidget* box : std::initializer_list<QWidget*>{DekoGroupBox, SpectralWhiteningGroupBox}) {
    box->hide();
    stepOptionBoxes_.push_back(box);
  }
  using platform::RadioGroup;
  connect(DekoRadioGroup, &RadioGroup::Clicked, this, [this] { DekoRadioGroupClick(); });
  // A check box emits clicked only for the user's action and not for setChecked, whereas
  // valueChanged of the spin box below also reports changes made by code.
  connect(DekoCheckBox1, &QCheckBox::clicked, this, [this] { DekoCheckBox1Click(); });
  connect(DekoCheckBox2, &QCheckBox::clicked, this, [this] { DekoCheckBox2Click(); });
  connect(DekoRuns, &QSpinBox::valueChanged, this, [this] { DekoRunsChange(); });
  connect(SpectralWhiteningRadioGroup, &RadioGroup::Clicked, this, [this] { SpectralWhiteningRadioGroupClick(); });
}

// Only "deconvolution/shap." has the large option box; plain "deconvolution" gets along with its
// four rows.
void TOneDProcessing::ShowDeconvolutionBoxes() {
  DekoGroupBox->setVisible(StepChecked("deconvolution/shap."));
  SpectralWhiteningGroupBox->setVisible(StepChecked("spectral whitening"));
}

// Puts the stored options into the controls. For "deconvolution/shap." it then reads them back, so
// the record ends up with exactly what the controls accepted.
void TOneDProcessing::RestoreDeconvolutionOptions(const std::string& name) {
  const shell::ProcessingStep& step = Step();
  if (name == "deconvolution/shap.") {
    // Undoes the offset of 1 between mode and item, so mode 3 selects index 2.
    SetFilterItem(DekoRadioGroup, step.IntParams[DeconvolutionShapingParams::Mode] - 1);
    SetFilterTick(DekoCheckBox1, step.IntParams[DeconvolutionShapingParams::FilterSpectrum]);
    SetFilterTick(DekoCheckBox2, step.IntParams[DeconvolutionShapingParams::MeanAutocorrelation]);
    SetFilterValue(DekoRuns, step.IntParams[DeconvolutionShapingParams::Runs]);
    // Both paths store what the controls show.
    ReadDeconvolutionOptions(name);
  } else if (name == "spectral whitening") {
    SetFilterItem(SpectralWhiteningRadioGroup, step.IntParams[SpectralWhiteningParams::FrequencyBands]);
  }
}

// Stores the state of the controls in the current step, both for a newly chosen step and as the
// last part of restoring "deconvolution/shap.".
void TOneDProcessing::ReadDeconvolutionOptions(const std::string& name) {
  shell::ProcessingStep& step = Step();
  if (name == "deconvolution/shap.") {
    // A wavelet left from an earlier step must not act in this one. As the restore path ends here
    // too, the buffer is emptied on both ways.
    ClearWaveletBuffers(1);
    step.IntParams[DeconvolutionShapingParams::Mode] = DekoRadioGroup->ItemIndex() + 1;
    step.IntParams[DeconvolutionShapingParams::FilterSpectrum] = FilterTickValue(DekoCheckBox1);
    step.IntParams[DeconvolutionShapingParams::MeanAutocorrelation] = FilterTickValue(DekoCheckBox2);
    step.IntParams[DeconvolutionShapingParams::Runs] = DekoRuns->value();
  } else if (name == "spectral whitening") {
    step.IntParams[SpectralWhiteningParams::FrequencyBands] = SpectralWhiteningRadioGroup->ItemIndex();
  }
}

// Other steps need no closing action, so their names pass without effect.
void TOneDProcessing::FinishDeconvolutionStep(const std::string& name) {
  // The stored type acts as if chosen: "any signal" asks for its desired wavelet.
  if (name == "deconvolution/shap.") DekoRadioGroupClick();
}

// This step has its own handler because it can be accepted only once two wavelets are loaded. Each
// refusal leaves before the button is checked and the record is written, so the current step
// survives a cancelled or failed load.
void TOneDProcessing::shapingClick(QObject* Sender) {
  QRadioButton* button = StepButton("shaping");
  ShapingWaveletBuffers& wavelets = Wavelets;
  // The number of buffers minus 1 is the last index, so all buffers from 1 on are emptied before
  // anything is loaded.
  ClearWaveletBuffers(wavelets.ShapingWavelets.size() - 1);
  // The order matters: if the first load fails, the second is not attempted and the user is not
  // asked again.
  if (!LoadWaveletTrace(6, false) || !LoadWaveletTrace(5, true)) {
    UncheckKeepingCurrentStep(button);
    return;
  }
  // The sum has to stay below the limit. With 65000 samples per trace a wavelet of 499 samples
  // passes, while one of 500 reaches 65500 and is refused.
  if (wavelets.ShapingWaveletLengths[1] + shell::FileHeader.NumberOfSamples >= kMaxShapingSamples) {
    platform::ShowWarning("max. number of " + std::to_string(kMaxShapingSamples) +
                          " reached - please reduce sample number");
    UncheckKeepingCurrentStep(button);
    return;
  }
  wavelets.ShapingWaveletLengths[3] = wavelets.ShapingWaveletLengths[1];
  // From here on the step is accepted. The button comes before the record, because the current
  // step follows the checked button.
  CheckStepButton(button);
  shell::ProcessingStep& step = Step();
  step.StepName = "shaping";
  // A replayed step keeps its stored parameters; defaults are computed only for a fresh choice.
  // Both ways leave the fourth row unused.
  if (IsReplay(Sender)) {
    RestoreParameterEdits(Sender, true, true, true, false);
  } else {
    EnableParameterEdits(true, true, true, false);
    // The wavelet's length as a time: 200 samples with an increment of 0.5 give 100. It serves as
    // the default for the filter length and for the shift.
    const auto desired = static_cast<float>(wavelets.ShapingWaveletLengths[1] * shell::FileHeader.TimeIncrement);
    step.FloatParams[ShapingParams::FilterLength] = desired;
    step.FloatParams[ShapingParams::Shift] = desired;
    step.FloatParams[ShapingParams::Scaling] = 1;
  }
  // The pointer is used without a check, so the table must keep an entry with exactly this name.
  const FilterStepSpec& spec = *FilterStepSpecOf("shaping");
  SetStepTexts(spec);
  FinishParameterPanel();
  // The previews are arranged before they are drawn, so that the drawing below meets the windows
  // this step shows.
  ShowStepPreviews(spec);
  UpdateFilterPreview();
}

// Called by the user's click and by FinishDeconvolutionStep, so a stored mode takes the same way
// as a chosen one. The mode is recorded first, before any wavelet is requested.
void TOneDProcessing::DekoRadioGroupClick() {
  const int32_t mode = DekoRadioGroup->ItemIndex() + 1;
  Step().IntParams[DeconvolutionShapingParams::Mode] = mode;
  if (mode != DeconvolutionShapingParams::Shaping) return;
  // "any signal" shapes to a desired wavelet, asked for at once and shown as the reference.
  Images[5]->show();
  FilterTraceLabel->show();
  // Without its desired wavelet this mode has nothing to shape to, so the step is given up rather
  // than kept half set.
  if (!LoadWaveletTrace(5, false)) DropStepOfUnreadableWavelet();
}

// Stored through FilterTickValue, the same conversion ReadDeconvolutionOptions uses, so both ways
// write the same numbers.
void TOneDProcessing::DekoCheckBox1Click() {
  Step().IntParams[DeconvolutionShapingParams::FilterSpectrum] = FilterTickValue(DekoCheckBox1);
}

void TOneDProcessing::DekoCheckBox2Click() {
  Step().IntParams[DeconvolutionShapingParams::MeanAutocorrelation] = FilterTickValue(DekoCheckBox2);
}

// The number of runs goes directly into the record; the preview is not redrawn from here.
void TOneDProcessing::DekoRunsChange() { Step().IntParams[DeconvolutionShapingParams::Runs] = DekoRuns->value(); }

void TOneDProcessing::SpectralWhiteningRadioGroupClick() {
  Step().IntParams[SpectralWhiteningParams::FrequencyBands] = SpectralWhiteningRadioGroup->ItemIndex();
  // The choice changes the filtered spectrum, so it is redrawn at once, without asking for the
  // ApplyFilterParameterChange tick.
  UpdateFilterPreview();
}

}  // namespace processing
