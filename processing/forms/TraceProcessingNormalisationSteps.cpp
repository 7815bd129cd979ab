// The gain steps of the trace-processing window's normalisation and stripe panels: the
// time-dependent deconvolution, the distance decay, the divergence compensation, the stripe
// compensation of multi-antenna data, the normalisation of profiles and 3D-files and the trace
// normalisation, with their option controls.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/DataAnalysisWindowAccess.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/TraceProcessingStepTail.h"
#include "processing/forms/YGainManual.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// The integer slots of "timedependent decon.": noise in 1/10000, "zero phase", "limit to 1
// per." and the window ("cos", "sqrt(cos)", "cos-plateau"); of "div. compensation" ("*t" or
// "*sqrt(t)") and of "compensate stripes" (the sample range).
struct TimeDeconSlots {
  // Unscoped enums inside a struct keep the slot names qualified, yet convert to an index of
  // IntParams without a cast. Slot 1 is the noise here but the kind or the first sample in the two
  // structs below, so a slot has a meaning only together with the step that filled it.
  enum : size_t { Noise = 1, ZeroPhase = 2, LimitToOnePeriod = 3, Window = 4 };
};
struct DivergenceSlots {
  // Holds the item index of DivergenceCompensationChoice: 0 for "*t", 1 for "*sqrt(t)".
  enum : size_t { Kind = 1 };
};
struct StripeSlots {
  // Both ends count from 1 and the last one is included: a fresh step stores 1 and NumberOfSamples
  // for the whole trace.
  enum : size_t { FirstSample = 1, LastSample = 2 };
};
// Equals the text the noise edit starts with. In the unit of its label, 10 means 10/10000 = 0.001.
constexpr int32_t kNoiseOfBadText = 10;

// The gain steps show no gain curve under the reference trace.
void HideGainCurvePreview(TTraceInterpolationProcessing& w) {
  // Callers run this after FinishStepPanel, so the two hides override whatever visibility the
  // panel left. RemoveStripesClick doesn't use it, because that step keeps Images[9] on show and
  // hides the label alone.
  w.Images[9]->hide();
  w.FilterTraceLabel->hide();
}

}  // namespace

// Fills boxes that already exist: BuildStepOptionBoxes creates the group boxes and
// NormalizeProfilesChoice with its spin boxes, so it must run first. Here the layouts, item lists
// and connections are added.
void TTraceInterpolationProcessing::BuildNormalisationStepBoxes() {
  TimeDecoGroupBox->setTitle(QStringLiteral("time-dep. decon."));
  auto* deco = new QGridLayout(TimeDecoGroupBox);
  TimeDecoNoiseEdit = new QLineEdit(QStringLiteral("10"), TimeDecoGroupBox);
  TimeDecoNoiseEdit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 10);
  TimeDecoZeroPhase = new QCheckBox(QStringLiteral("zero phase"), TimeDecoGroupBox);
  TimeDecoLimit = new QCheckBox(QStringLiteral("limit to 1 per."), TimeDecoGroupBox);
  TimeDecoWindowGroup = new platform::RadioGroup(QStringLiteral("window"), TimeDecoGroupBox);
  // The position in this list is what the step stores in its window slot, 0 to 2. Reordering the
  // items would change the meaning of steps already stored.
  TimeDecoWindowGroup->SetItems({QStringLiteral("cos"), QStringLiteral("sqrt(cos)"), QStringLiteral("cos-plateau")});
  TimeDecoWindowGroup->SetItemIndex(0);
  deco->addWidget(new QLabel(QStringLiteral("noise(1/10000)"), TimeDecoGroupBox), 0, 0);
  deco->addWidget(TimeDecoNoiseEdit, 0, 1);
  deco->addWidget(TimeDecoZeroPhase, 1, 0, 1, 2);
  deco->addWidget(TimeDecoLimit, 2, 0, 1, 2);
  deco->addWidget(TimeDecoWindowGroup, 3, 0, 1, 2);
  // textEdited reports typing but not setText, so the replay in TimeDepDecoClick and the
  // correction in TimeDecoNoiseEditChange can write the field without calling the handler again.
  connect(TimeDecoNoiseEdit, &QLineEdit::textEdited, this, &TTraceInterpolationProcessing::TimeDecoNoiseEditChange);
  connect(TimeDecoWindowGroup, &platform::RadioGroup::Clicked, this,
          &TTraceInterpolationProcessing::TimeDecoWindowGroupClick);

  auto* divergence = new QVBoxLayout(DivergenceCompensationRadioGroup);
  DivergenceCompensationChoice = new platform::RadioGroup(QString(), DivergenceCompensationRadioGroup);
  DivergenceCompensationChoice->SetItems({QStringLiteral("*t"), QStringLiteral("*sqrt(t)")});
  DivergenceCompensationChoice->SetColumns(2);
  DivergenceCompensationChoice->SetItemIndex(0);
  divergence->addWidget(DivergenceCompensationChoice);
  connect(DivergenceCompensationChoice, &platform::RadioGroup::Clicked, this,
          [this] { CurrentTraceStep().IntParams[DivergenceSlots::Kind] = DivergenceCompensationChoice->ItemIndex(); });

  RemoveStripesGroupBox->setTitle(QStringLiteral("stripes"));
  auto* stripes = new QGridLayout(RemoveStripesGroupBox);
  RemoveStripesPattern = new platform::RadioGroup(QStringLiteral("pattern"), RemoveStripesGroupBox);
  // The order defines the stored stripe code, which is the position plus 1: "12121212..." is 1 and
  // "12344321..." is 7. New patterns belong at the end if stored codes are to keep their meaning.
  RemoveStripesPattern->SetItems({QStringLiteral("12121212..."), QStringLiteral("12211221..."),
                                  QStringLiteral("22112211..."), QStringLiteral("21122111..."),
                                  QStringLiteral("11221112..."), QStringLiteral("12341234..."),
                                  QStringLiteral("12344321...")});
  RemoveStripesPattern->SetColumns(2);
  RemoveStripesPattern->SetItemIndex(0);
  RemoveStripesDirection = new platform::RadioGroup(QStringLiteral("direction"), RemoveStripesGroupBox);
  RemoveStripesDirection->SetItems({QStringLiteral("x-direction"), QStringLiteral("y-direction")});
  RemoveStripesDirection->SetItemIndex(0);
  RemoveStripesFirstSample = new QSpinBox(RemoveStripesGroupBox);
  RemoveStripesLastSample = new QSpinBox(RemoveStripesGroupBox);
  auto* samples = new QGroupBox(QStringLiteral("samples (y) range"), RemoveStripesGroupBox);
  auto* range = new QGridLayout(samples);
  range->addWidget(new QLabel(QStringLiteral("first:"), samples), 0, 0);
  range->addWidget(RemoveStripesFirstSample, 0, 1);
  range->addWidget(new QLabel(QStringLiteral("last:"), samples), 1, 0);
  range->addWidget(RemoveStripesLastSample, 1, 1);
  for (QSpinBox* spin : {RemoveStripesFirstSample, RemoveStripesLastSample}) {
    // The range comes before the connection. A new spin box stands at 0, so the minimum of 1 moves
    // its value and emits valueChanged; connected earlier, that would write the sample slots of
    // the current step while the window is still being built.
    spin->setRange(1, 65500);
    connect(spin, &QSpinBox::valueChanged, this, &TTraceInterpolationProcessing::RemoveStripesFirstSampleChange);
  }
  stripes->addWidget(RemoveStripesPattern, 0, 0, 2, 1);
  stripes->addWidget(RemoveStripesDirection, 0, 1);
  stripes->addWidget(samples, 1, 1);
  // One handler serves both groups, since pattern and direction are packed into a single number.
  for (platform::RadioGroup* group : {RemoveStripesPattern, RemoveStripesDirection}) {
    connect(group, &platform::RadioGroup::Clicked, this, &TTraceInterpolationProcessing::RemoveStripesPatternClick);
  }
  connect(ApplyOnOriginalData, &QCheckBox::clicked, this, &TTraceInterpolationProcessing::ApplyOnOriginalDataClick);

  auto* normalize = new QVBoxLayout(TraceNormalizeGroupBox);
  TraceNormalizeRestrictRange = new QCheckBox(QStringLiteral("restrict to +-1"), TraceNormalizeGroupBox);
  normalize->addWidget(TraceNormalizeRestrictRange);
  // The tick box passes itself as the sender, so ticking it runs the same path as choosing the
  // step, including the update of the reference trace.
  connect(TraceNormalizeRestrictRange, &QCheckBox::clicked, this,
          [this] { TraceNormalizeClick(TraceNormalizeRestrictRange); });

  // Index 0 is the constant factor and index 1 the curve; ChooseNormalisationStep tests for 0, so
  // the order matters.
  NormalizeProfilesChoice->SetItems(
      {QStringLiteral("constant normalizing factor"), QStringLiteral("time-dependent normalizing curve")});
  SetItemQuietly(NormalizeProfilesChoice, 0);
  connect(NormalizeProfilesChoice, &platform::RadioGroup::Clicked, this,
          &TTraceInterpolationProcessing::NormalizeProfilesRadioBoxClick);
  // The lambdas look up the current step at each change instead of holding one, so a value goes to
  // the step that is current at that moment. The spin boxes got their range earlier, in
  // BuildStepOptionBoxes, so that change of value was not recorded here.
  connect(NormalizeStartTrace, &QSpinBox::valueChanged, this,
          [](int value) { CurrentTraceStep().IntParams[NormalizeParams::FirstTrace] = value; });
  connect(NormalizeEndTrace, &QSpinBox::valueChanged, this,
          [](int value) { CurrentTraceStep().IntParams[NormalizeParams::LastTrace] = value; });
}

// --- "timedependent decon." -----------------------------------------------------------------

void TTraceInterpolationProcessing::TimeDepDecoClick(QObject* Sender) {
  // A reference, so the writes below go straight into the current step.
  shell::ProcessingStep& step = CurrentTraceStep();
  const bool replay = BeginStep(*this, "timedependent decon.", Sender, {true, true, true, true}, StepReset::Never);
  if (replay) {
    // A replay moves the stored slots into the controls; the other branch goes the opposite way
    // and takes the controls as they stand. Neither setText nor setChecked emits the signals of a
    // user's edit.
    SetItemQuietly(TimeDecoWindowGroup, step.IntParams[TimeDeconSlots::Window]);
    TimeDecoNoiseEdit->setText(QString::number(step.IntParams[TimeDeconSlots::Noise]));
    TimeDecoZeroPhase->setChecked(step.IntParams[TimeDeconSlots::ZeroPhase] == 1);
    TimeDecoLimit->setChecked(step.IntParams[TimeDeconSlots::LimitToOnePeriod] == 1);
  } else {
    // Slots 1 to 4 match the parameter rows labelled below: upper cutoff 0, the velocity of the
    // depth axis, static factor 0 and quality factor 30. Slot 0 has no row.
    step.FloatParams = {0, 0, plot::PlotGlobals.DepthAxisVelocity, 0, 30};
    TakeTimeDeconOptions();
    // Slots 3 and 4 hold the limit and the window: no trace range applies to this step.
    step.IntParams[TraceRangeParams::Limited] = 0;
  }
  const std::string v = shell::FileHeader.VelocityDimension.Str();
  SetParameterTexts(*this, 1, "upper cutoff", "enter the upper cutoff frequency in " + plot::PlotGlobals.FrequencyDimension.Str());
  SetParameterTexts(*this, 2, "velocity " + v, "enter the mean velocity in " + v);
  SetParameterTexts(*this, 3, "static factor", "enter the static part of the damping in 1/m");
  SetParameterTexts(*this, 4, "quality factor", "enter the quality factor of the damping");
  FinishStepPanel(*this, Sender, {.hideEditor = true});
  HideGainCurvePreview(*this);
  SyncDialogChoices();
}

// Copies the four controls into the integer slots in one go. Unlike TimeDecoNoiseEditChange it
// leaves the text of the noise field alone, even when that text is no number.
void TTraceInterpolationProcessing::TakeTimeDeconOptions() {
  shell::ProcessingStep& step = CurrentTraceStep();
  bool ok = false;
  const int noise = TimeDecoNoiseEdit->text().trimmed().toInt(&ok);
  // toInt fails on empty text, on letters and on a fraction: "25" stores 25, while "2.5" or an
  // empty field stores 10.
  step.IntParams[TimeDeconSlots::Noise] = ok ? noise : kNoiseOfBadText;
  step.IntParams[TimeDeconSlots::ZeroPhase] = TickValue(TimeDecoZeroPhase);
  step.IntParams[TimeDeconSlots::LimitToOnePeriod] = TickValue(TimeDecoLimit);
  step.IntParams[TimeDeconSlots::Window] = TimeDecoWindowGroup->ItemIndex();
}

void TTraceInterpolationProcessing::TimeDecoNoiseEditChange() {
  const QString text = TimeDecoNoiseEdit->text().trimmed();
  // Empty text is passed over so that the user can clear the field and type a new number;
  // meanwhile the slot keeps its last value. Putting the fallback in at once would get in the way
  // of the typing.
  if (TimeDecoGroupBox->isHidden() || text.isEmpty() || !ApplyFilterParameterChange->isChecked()) return;
  bool ok = false;
  const int noise = text.toInt(&ok);
  CurrentTraceStep().IntParams[TimeDeconSlots::Noise] = ok ? noise : kNoiseOfBadText;
  // Shows the number that was really stored: after "25x" both the field and the slot hold 10.
  if (!ok) TimeDecoNoiseEdit->setText(QString::number(kNoiseOfBadText));
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::TimeDecoWindowGroupClick() {
  // With ApplyFilterParameterChange unticked the click changes neither the step nor the reference
  // trace. TakeTimeDeconOptions reads the group afresh whenever it runs.
  if (!ApplyFilterParameterChange->isChecked()) return;
  CurrentTraceStep().IntParams[TimeDeconSlots::Window] = TimeDecoWindowGroup->ItemIndex();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

// --- Distance decay, divergence --------------------------------------------------------------

void TTraceInterpolationProcessing::DistanceDecayClick(QObject* Sender) {
  const bool replay = BeginStep(*this, "x-distance decay(db)", Sender, {true, true, false, false});
  // Written after BeginStep, so that nothing BeginStep does to the parameters can replace this
  // start value. A replay keeps the stored distance.
  if (!replay) CurrentTraceStep().FloatParams[DistanceDecayParams::SmallestDistance] = 0.01F;
  SetParameterTexts(*this, 1, "decay [db/" + shell::FileHeader.DistanceDimension.Str() + "]",
                    "enter the value for the decay to be compensated for the shot-receiver distance");
  SetParameterTexts(*this, 2, "0-distance scale", "enter the value for the the distance 0 between shot and receiver");
  FinishStepPanel(*this, Sender, {.hideEditor = true});
  HideGainCurvePreview(*this);
  SyncDialogChoices();
  // Comes last, when the parameters, labels and dialog choices are complete, so the trace is not
  // updated from a half-prepared step.
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::DivergenceCompensationClick(QObject* Sender) {
  shell::ProcessingStep& step = CurrentTraceStep();
  const bool replay = BeginStep(*this, "div. compensation", Sender, {true, false, false, false});
  if (replay) {
    SetItemQuietly(DivergenceCompensationChoice, step.IntParams[DivergenceSlots::Kind]);
  } else {
    // A fresh step takes over the kind the group shows at that moment, which may be left from an
    // earlier use, rather than going back to "*t".
    step.IntParams[DivergenceSlots::Kind] = DivergenceCompensationChoice->ItemIndex();
    // A factor of 1 is neutral: the compensated data keep their scale until the user enters
    // another value in row 1.
    step.FloatParams[1] = 1;
  }
  SetParameterTexts(*this, 1, "scaling value", "enter a multiplication factor for the filtered data");
  FinishStepPanel(*this, Sender, {.hideEditor = true});
  HideGainCurvePreview(*this);
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

// --- "compensate stripes" ------------------------------------------------------------------

float TTraceInterpolationProcessing::StripePatternCode() const {
  // Packs two choices into one float: the size is the pattern, the sign the direction. Item 2
  // ("22112211...") gives 3 in x-direction and -3 in y-direction. Counting from 1 is essential,
  // because a code of 0 could not carry a sign.
  const float code = static_cast<float>(RemoveStripesPattern->ItemIndex() + 1);
  return RemoveStripesDirection->ItemIndex() == 1 ? -code : code;
}

void TTraceInterpolationProcessing::UpdateStripesOnOriginalData(bool replot) {
  // Done before the early return, so the dialog's stripe step follows each change even while the
  // compensation is not applied to the original data.
  TraceProcessingDialog.StripeCompensationStep = CurrentTraceStep();
  // Leaves the preview flag as it was; switching it off when the box is unticked is the job of
  // ApplyOnOriginalDataClick.
  if (!ApplyOnOriginalData->isChecked() || !ApplyOnOriginalData->isEnabled()) return;
  // The flag has to be set before the replot that follows, as the drawing is meant to show the new
  // state.
  plot::PlotGlobals.StripeRemovalPreview = RemoveStripes->isChecked() && ApplyOnOriginalData->isChecked();
  if (replot) ReplotDataAnalysisWindow(this);
}

void TTraceInterpolationProcessing::RemoveStripesClick(QObject* Sender) {
  shell::ProcessingStep& step = CurrentTraceStep();
  const bool replay = BeginStep(*this, "compensate stripes", Sender, {true, true, true, false});
  if (replay) {
    // Undoes StripePatternCode: -3 becomes 3, then item 2, and the sign selects "y-direction"
    // below. Rounding absorbs small deviations of the stored float.
    const auto pattern = static_cast<int32_t>(std::nearbyint(std::fabs(step.FloatParams[4]))) - 1;
    // Keeps a stored code outside 1 to 7 from selecting an item that doesn't exist: 0 gives -1 and
    // ends at item 0, 9 gives 8 and ends at item 6.
    SetItemQuietly(RemoveStripesPattern, std::clamp(pattern, 0, RemoveStripesPattern->Count() - 1));
    SetItemQuietly(RemoveStripesDirection, step.FloatParams[4] < 0 ? 1 : 0);
  } else {
    // Slots 1 to 3 are the factors of antennas 2 to 4, neutral at 1, and slot 4 is the pattern
    // code.
    step.FloatParams = {0, 1, 1, 1, StripePatternCode()};
    step.IntParams[StripeSlots::FirstSample] = 1;
    step.IntParams[StripeSlots::LastSample] = shell::FileHeader.NumberOfSamples;
  }
  // The sample range shows the stored one on a replay, the whole trace on the user's click.
  {
    // Without the blockers the first setValue would call RemoveStripesFirstSampleChange, which
    // stores both spin boxes. For a stored range of 100 to 400 with the last box still at 1, the
    // slot would turn from 400 to 1 before it is shown.
    const QSignalBlocker first(RemoveStripesFirstSample);
    const QSignalBlocker last(RemoveStripesLastSample);
    RemoveStripesFirstSample->setValue(step.IntParams[StripeSlots::FirstSample]);
    RemoveStripesLastSample->setValue(step.IntParams[StripeSlots::LastSample]);
  }
  // Row 1 belongs to antenna 2 and row 3 to antenna 4. Antenna 1 has no row, so its scale is the
  // one the others are adjusted to.
  for (int row = 1; row <= 3; ++row) {
    SetParameterTexts(*this, row, "scaling factor ant." + std::to_string(row + 1),
                      "enter the scaling factor for antenna " + std::to_string(row + 1));
  }
  FinishStepPanel(*this, Sender, {.hideEditor = true});
  Images[9]->show();
  FilterTraceLabel->hide();
  SyncDialogChoices();
  // Hands over the step once its slots are filled; done earlier, the dialog would get the values
  // from before the reset or the replay.
  TraceProcessingDialog.StripeCompensationStep = step;
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::RemoveStripesPatternClick() {
  CurrentTraceStep().FloatParams[4] = StripePatternCode();
  UpdateStripesOnOriginalData(true);
}

void TTraceInterpolationProcessing::RemoveStripesFirstSampleChange() {
  // Serves both spin boxes and stores both ends whichever one moved, so it must not run while only
  // one of them has been loaded.
  CurrentTraceStep().IntParams[StripeSlots::FirstSample] = RemoveStripesFirstSample->value();
  CurrentTraceStep().IntParams[StripeSlots::LastSample] = RemoveStripesLastSample->value();
  UpdateStripesOnOriginalData(true);
}

void TTraceInterpolationProcessing::ApplyOnOriginalDataClick() {
  // Unlike UpdateStripesOnOriginalData this has no early return, so unticking the box reaches the
  // flag and clears it.
  plot::PlotGlobals.StripeRemovalPreview = RemoveStripes->isChecked() && ApplyOnOriginalData->isChecked();
  TraceProcessingDialog.StripeCompensationStep = CurrentTraceStep();
}

// --- Normalisations --------------------------------------------------------------------------

void TTraceInterpolationProcessing::ChooseNormalisationStep(const char* name, QObject* Sender, bool traceRange) {
  using P = NormalizeParams;
  shell::ProcessingStep& step = CurrentTraceStep();
  // A constant factor uses the time window, a curve only its smoothing range.
  const int32_t kind = IsStepReplay(Sender) ? step.IntParams[P::TimeDependent] : NormalizeProfilesChoice->ItemIndex();
  const bool constant = kind == 0;
  const bool replay = BeginStep(*this, name, Sender, {false, true, constant, false}, StepReset::Never);
  if (replay) {
    SetItemQuietly(NormalizeProfilesChoice, step.IntParams[P::TimeDependent]);
    // The tick is the inverse of the slot: 1 means restricted, and any other value counts as all
    // traces.
    if (traceRange) NormalizeProfilesAllTraces->setChecked(step.IntParams[P::RestrictedTraces] != 1);
  } else {
    step.IntParams[P::TimeDependent] = kind;
    if (traceRange) step.IntParams[P::RestrictedTraces] = NormalizeProfilesAllTraces->isChecked() ? 0 : 1;
    step.FloatParams[P::Scaling] = 1;
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    if (constant) {
      // The default window covers the whole trace: a start time of 10 and a time range of 90 give
      // 10 to 100.
      step.FloatParams[P::StartTime] = static_cast<float>(h.StartTime);
      step.FloatParams[P::EndTime] = static_cast<float>(h.StartTime + h.TimeRange);
    } else {
      // Row 2 is the start of the window for a constant factor but the smoothing range for a
      // curve. Starting again at 0 keeps an old start time from being taken as a smoothing range.
      step.FloatParams[P::SmoothingRange] = 0;
    }
    // The step's own button starts with the whole profile as reference; the choice keeps it.
    if (traceRange && Sender != NormalizeProfilesChoice) {
      step.IntParams[P::FirstTrace] = 1;
      step.IntParams[P::LastTrace] = h.NumberOfTraces;
    }
  }
  if (traceRange) {
    const bool restricted = !NormalizeProfilesAllTraces->isChecked();
    // The element type is spelled out because spin boxes and labels are different pointer types,
    // from which the compiler can't deduce a common one.
    for (QWidget* c : std::initializer_list<QWidget*>{NormalizeStartTrace, NormalizeEndTrace, NormalizeStartLabel,
                                                      NormalizeEndLabel}) {
      c->setEnabled(restricted);
    }
    // Loading the spin boxes must not write back to the step: a stored value outside their range,
    // such as 0, would be shown as 1 and then stored as 1. The blockers last to the end of this
    // block.
    const QSignalBlocker first(NormalizeStartTrace);
    const QSignalBlocker last(NormalizeEndTrace);
    NormalizeStartTrace->setValue(step.IntParams[P::FirstTrace]);
    NormalizeEndTrace->setValue(step.IntParams[P::LastTrace]);
  }
  const std::string t = shell::FileHeader.TimeDimension.Str();
  SetParameterTexts(*this, 1, "scaling value", "enter a multiplication factor for the filtered data");
  if (constant) {
    SetParameterTexts(*this, 2, "start window [" + t + "]", "enter the start time for the scaling timewindow");
    SetParameterTexts(*this, 3, "end window [" + t + "]", "enter the end time for the scaling timewindow");
  } else {
    SetParameterTexts(*this, 2, "smooth range [" + t + "]", "enter the smoothing timerange");
  }
  FinishStepPanel(*this, Sender, {.hideEditor = true});
  HideGainCurvePreview(*this);
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

void TTraceInterpolationProcessing::NormalizeProfilesClick(QObject* Sender) {
  ChooseNormalisationStep("normalize profiles", Sender, true);
}

void TTraceInterpolationProcessing::Normalize3DFileClick(QObject* Sender) {
  ChooseNormalisationStep("normalize 3D-file", Sender, false);
}

void TTraceInterpolationProcessing::NormalizeProfilesRadioBoxClick() {
  // Stored before the step is run again, so ChooseNormalisationStep finds the new kind whether it
  // reads the slot or the group.
  CurrentTraceStep().IntParams[NormalizeParams::TimeDependent] = NormalizeProfilesChoice->ItemIndex();
  // Passing the choice as the sender marks a mere change of kind, which keeps the first and last
  // trace. If neither normalisation is checked, the click just stores the kind.
  if (IsChecked("normalize 3D-file")) Normalize3DFileClick(NormalizeProfilesChoice);
  else if (IsChecked("normalize profiles")) NormalizeProfilesClick(NormalizeProfilesChoice);
}

// --- "trace normalize" -----------------------------------------------------------------------

void TTraceInterpolationProcessing::TraceNormalizeClick(QObject* Sender) {
  const bool replay = BeginStep(*this, "trace normalize", Sender, {false, false, false, false});
  int32_t& restrict = CurrentTraceStep().IntParams[TraceNormalizeParams::RestrictToOne];
  // The slot sets the box on a replay and the box sets the slot otherwise. setChecked doesn't emit
  // clicked, so a replay doesn't start this method a second time.
  if (replay) TraceNormalizeRestrictRange->setChecked(restrict == 1);
  else restrict = TickValue(TraceNormalizeRestrictRange);
  FinishStepPanel(*this, Sender, {.hideEditor = true});
  HideGainCurvePreview(*this);
  SyncDialogChoices();
  UpdateReferenceTrace(TraceProcessingDialog.ParameterErrorFlag);
}

}  // namespace processing
