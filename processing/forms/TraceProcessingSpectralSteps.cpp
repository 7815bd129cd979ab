// The spectral steps of the trace-processing window's f-k group: the antenna characteristic, the
// 3D projection and reconstruction, the 2D-Walsh spectrum and filter, the speckle filter, the
// dispersion curve and the fusion of dual-frequency data. A replay shows the stored parameters;
// the user's click writes the defaults. Each clears the edit values for a trace-range choice.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "processing/forms/TraceProcessingStepTail.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/WholeFileScans.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// Each click handler here opens its step with BeginStep, which tells a replay from a user's click,
// then fills either the controls from the step or the step from defaults and controls, captions
// the parameter rows and ends in FinishFKStep. The shared state is the current trace step:
// FloatParams 1 to 4 belong to the four edit rows, and IntParams hold the choices of the boxes
// built in BuildSpectralStepBoxes. That builder has to run before a click handler that reads or
// sets these controls. Between clicks, the connected boxes write their changes straight into
// whichever step is current.
std::string VelocityUnitText() { return shell::FileHeader.VelocityDimension.Str(); }

// Builds a radio group with its first item selected. The index is set here, before a caller can
// connect a handler, so building the panel does not write into the current step.
platform::RadioGroup* NewSpectralChoice(QWidget* parent, const char* caption, const QStringList& items, int columns) {
  auto* group = new platform::RadioGroup(QString::fromLatin1(caption), parent);
  group->SetItems(items);
  group->SetColumns(columns);
  group->SetItemIndex(0);
  return group;
}

// A box whose click stores 1 (ticked) or 0 into IntParams[slot].
QCheckBox* NewSpectralParameterBox(QWidget* parent, const char* caption, size_t slot, QLayout* layout) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  layout->addWidget(box);
  // The slot number is captured by value, but the step is looked up at each click, so the tick
  // goes into the step that is current then. QCheckBox emits clicked for the user's action and not
  // for setChecked, so a replay can set the box without writing to the step.
  QObject::connect(box, &QCheckBox::clicked, box, [box, slot] { CurrentTraceStep().IntParams[slot] = TickValue(box); });
  return box;
}

// The Walsh steps: the analysed window, the whole profile on the user's click.
void BeginWalshStep(TTraceInterpolationProcessing& w, const char* name, QObject* Sender) {
  // Four rows are in use, the same number that the loop below gives captions.
  const bool replay = BeginStep(w, name, Sender, {true, true, true, true});
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Slot 0 is a filler, so that slot and row numbers agree. A profile of 200 traces with 512
  // samples gives {0, 1, 200, 1, 512}: traces 1 to 200 in rows 1 and 2, samples 1 to 512 in rows 3
  // and 4. A replay skips this and keeps the stored window.
  if (!replay) CurrentTraceStep().FloatParams = {0, 1, static_cast<float>(h.NumberOfTraces), 1, static_cast<float>(h.NumberOfSamples)};
  const char* rows[] = {"first trace", "last trace", "first sample", "last sample"};
  for (int row = 1; row <= 4; ++row) {
    // The array counts from 0 and the rows from 1. The caption also goes into the hint, so row 3
    // reads "enter the first sample for calculating the Walsh-spectrum".
    const std::string caption = rows[row - 1];
    SetParameterTexts(w, row, caption, "enter the " + caption + " for calculating the Walsh-spectrum");
  }
}

}  // namespace

// Fills group boxes that must already exist, since each one is passed as parent and given its
// layout here. The positions of the radio items matter: where an index is stored in the step,
// inserting or moving an item would change the meaning of stored steps.
void TTraceInterpolationProcessing::BuildSpectralStepBoxes() {
  FKAntennaCharactBox->setTitle(QStringLiteral("antenna characteristic"));
  auto* antenna = new QVBoxLayout(FKAntennaCharactBox);
  FKAntennaCharactGroupBox =
      NewSpectralChoice(FKAntennaCharactBox, "",
                {QStringLiteral("show spect."), QStringLiteral("multiply data"), QStringLiteral("divide data")}, 1);
  FKAntennaCheckBox1 = new QCheckBox(QStringLiteral("lin.interpol."), FKAntennaCharactBox);
  antenna->addWidget(FKAntennaCharactGroupBox);
  antenna->addWidget(FKAntennaCheckBox1);

  SpeckleRadioGroup->setTitle(QStringLiteral("speckle filter"));
  auto* speckle = new QVBoxLayout(SpeckleRadioGroup);
  SpeckleChoice = NewSpectralChoice(SpeckleRadioGroup, "",
                            {QStringLiteral("Lee"), QStringLiteral("enhanced Lee"), QStringLiteral("Kuan-Filter"),
                             QStringLiteral("Gamma Map-filter"), QStringLiteral("EPOS-filter"),
                             QStringLiteral("Box-lowpass"), QStringLiteral("cos-filter")},
                            2);
  speckle->addWidget(SpeckleChoice);

  ProjectionFilter3DBox->setTitle(QStringLiteral("3D-projection"));
  auto* projection = new QGridLayout(ProjectionFilter3DBox);
  ProjectionFilter3DCellSize = new QSpinBox(ProjectionFilter3DBox);
  // The range is set before the handler is connected, so it cannot trigger a write to the step. It
  // also limits what a replay can show: a stored 1200 would appear as 1000.
  ProjectionFilter3DCellSize->setRange(0, 1000);
  ProjectionFilter3DCellSize->setToolTip(QStringLiteral("enter the cell size in wavelenghts"));
  auto* cellLabel = new QLabel(QStringLiteral("cell size"), ProjectionFilter3DBox);
  cellLabel->setToolTip(ProjectionFilter3DCellSize->toolTip());
  ProjectionFilter3DGroupBox = NewSpectralChoice(
      ProjectionFilter3DBox, "directions",
      {QStringLiteral("all"), QStringLiteral("x,y"), QStringLiteral("x,time"), QStringLiteral("y,time")}, 2);
  projection->addWidget(cellLabel, 0, 0);
  projection->addWidget(ProjectionFilter3DCellSize, 0, 1);
  projection->addWidget(ProjectionFilter3DGroupBox, 1, 0, 1, 2);
  using PR = ProjectReconstruct3DParams;
  // valueChanged fires for typing, for the arrows and for setValue in code alike. That is why
  // ProjectionFilter3DClick blocks the signal while it shows stored values.
  connect(ProjectionFilter3DCellSize, &QSpinBox::valueChanged, this,
          [](int value) { CurrentTraceStep().IntParams[PR::CellSize] = value; });
  // Stores the position in the item list: 0 for "all", 1 for "x,y", 2 for "x,time" and 3 for
  // "y,time".
  connect(ProjectionFilter3DGroupBox, &platform::RadioGroup::Clicked, this,
          [this] { CurrentTraceStep().IntParams[PR::Directions] = ProjectionFilter3DGroupBox->ItemIndex(); });

  DispersionCurveGroupBox->setTitle(QStringLiteral("dispersion curve"));
  auto* dispersion = new QVBoxLayout(DispersionCurveGroupBox);
  // The slot given here has to be the one FKDispersionCurveClick uses for the same box, otherwise
  // a click and a replay would work on different parameters.
  DispersionCurveSlowness =
      NewSpectralParameterBox(DispersionCurveGroupBox, "slownesses", DispersionCurveParams::Slownesses, dispersion);
  DispersionCurveSquare = NewSpectralParameterBox(DispersionCurveGroupBox, "square", DispersionCurveParams::Square, dispersion);

  DataFusionGroupBox->setTitle(QStringLiteral("data fusion"));
  auto* fusion = new QVBoxLayout(DataFusionGroupBox);
  using DF = DataFusionParams;
  // These four pairs of box and slot appear again in the table of DataFusionClick; a box added
  // here needs its entry there as well.
  DataFusionDCShift = NewSpectralParameterBox(DataFusionGroupBox, "subtract-mean(dewow)", DF::Dewow, fusion);
  DataFusionTimeZero = NewSpectralParameterBox(DataFusionGroupBox, "timezero correction", DF::TimeZero, fusion);
  DataFusionHighFrequencyDamping =
      NewSpectralParameterBox(DataFusionGroupBox, "high frequ.damping", DF::HighFrequencyDamping, fusion);
  DataFusionBandpass = NewSpectralParameterBox(DataFusionGroupBox, "bandpassfiltering", DF::Bandpass, fusion);
}

void TTraceInterpolationProcessing::FKAntennaCharactClick(QObject* Sender) {
  const bool replay = BeginStep(*this, "fk-antenna char.", Sender, {true, false, false, false});
  // Just the velocity slot is replaced; the other FloatParams stay as BeginStep left them. The
  // default is the velocity of the plot's depth axis, so the step starts with the value the
  // profile is displayed with.
  if (!replay) CurrentTraceStep().FloatParams[FkAntennaParams::Velocity] = plot::PlotGlobals.DepthAxisVelocity;
  SetParameterTexts(*this, 1, "velocity " + VelocityUnitText(), "enter the velocity in " + VelocityUnitText());
  FinishFKStep(Sender, false);
}

void TTraceInterpolationProcessing::ProjectionFilter3DClick(QObject* Sender) {
  using P = ProjectReconstruct3DParams;
  shell::ProcessingStep& step = CurrentTraceStep();
  const bool replay = BeginStep(*this, "3D-project/reconstr.", Sender, {true, true, true, true});
  if (replay) {
    // The blockers last to the end of this branch. Without the first one, setValue would run the
    // valueChanged handler and write the displayed, range-limited value back over the stored cell
    // size.
    const QSignalBlocker cell(ProjectionFilter3DCellSize);
    const QSignalBlocker directions(ProjectionFilter3DGroupBox);
    ProjectionFilter3DCellSize->setValue(step.IntParams[P::CellSize]);
    ProjectionFilter3DGroupBox->SetItemIndex(step.IntParams[P::Directions]);
  } else {
    // In row order: nominal frequency, velocity and the two threshold factors, 1.5 and 2. The
    // captions below must keep this order, because row n shows slot n.
    step.FloatParams = {0, shell::FileHeader.NominalFrequency, plot::PlotGlobals.DepthAxisVelocity, 1.5F, 2};
    // Unlike the numbers above, cell size and directions are not reset: the new step takes over
    // whatever the controls show at the moment of the click.
    step.IntParams[P::CellSize] = ProjectionFilter3DCellSize->value();
    step.IntParams[P::Directions] = ProjectionFilter3DGroupBox->ItemIndex();
  }
  const std::string f = plot::PlotGlobals.FrequencyDimension.Str();
  SetParameterTexts(*this, 1, "nom.frequ. " + f, "enter the main frequency in " + f);
  SetParameterTexts(*this, 2, "velocity " + VelocityUnitText(), "enter the velocity in " + VelocityUnitText());
  SetParameterTexts(*this, 3, "threshold factor 1",
                    "enter a threshold factor for the global mean of the square of the amplitudes");
  SetParameterTexts(*this, 4, "threshold factor 2", "enter a threshold factor for the global mean of the envelope");
  FinishFKStep(Sender, false);
}

void TTraceInterpolationProcessing::Walsh2DSpectrumClick(QObject* Sender) {
  // Spectrum and filter differ here in the step name alone; window defaults and captions come from
  // the same helper, so a change there affects both.
  BeginWalshStep(*this, "2D-Walsh spectrum", Sender);
  FinishFKStep(Sender, false);
}

void TTraceInterpolationProcessing::Walsh2DFilterClick(QObject* Sender) {
  BeginWalshStep(*this, "2D-Walsh filter", Sender);
  FinishFKStep(Sender, false);
}

void TTraceInterpolationProcessing::SpeckleFilterClick(QObject* Sender) {
  const bool replay = BeginStep(*this, "speckle filter", Sender, {true, true, false, false});
  if (!replay) {
    // Both values are numeric edit rows, so they go into FloatParams, although the cell size is a
    // count of pixels. A replay leaves them as stored.
    CurrentTraceStep().FloatParams[SpeckleParams::CellSize] = 9;
    CurrentTraceStep().FloatParams[SpeckleParams::Strength] = 3;
  }
  SetParameterTexts(*this, 1, "cell size", "enter the cell size in each direction in pixels");
  SetParameterTexts(*this, 2, "filter strength", "enter the filter strength");
  FinishFKStep(Sender, false);
}

void TTraceInterpolationProcessing::FKDispersionCurveClick(QObject* Sender) {
  using P = DispersionCurveParams;
  shell::ProcessingStep& step = CurrentTraceStep();
  const bool replay = BeginStep(*this, "dispersion curve", Sender, {true, true, true, true});
  if (replay) {
    // A stored value other than 1 shows as unticked. setChecked does not emit clicked, so no
    // blocker is needed here.
    DispersionCurveSlowness->setChecked(step.IntParams[P::Slownesses] == 1);
    DispersionCurveSquare->setChecked(step.IntParams[P::Square] == 1);
  } else {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    // Velocities in m/ns for the unit "ns" exactly, in m/s otherwise.
    if (h.TimeDimension.Str() == "ns") step.FloatParams = {0, 0.02F, 0.3F, 0.001F, 0};
    else step.FloatParams = {0, 50, 1000, 10, 0};
    // Without a nominal frequency the default for the maximum frequency would be 0, so it is
    // estimated from the data first. The header's own field is passed in, so the estimate stays
    // there and a later click finds it; the other three results are dropped.
    if (h.NominalFrequency == 0) {
      float maxAmplitude = 0;
      float meanAmplitude = 0;
      int32_t periodSamples = 0;
      shell::EstimateFrequencyFromZeroCrossings(h.DataFileNames[1], h.NominalFrequency, maxAmplitude, meanAmplitude,
                                                periodSamples);
    }
    // Must follow the assignment of the whole FloatParams array, which would overwrite it. A
    // nominal frequency of 100 gives a maximum of 300, in the same unit.
    step.FloatParams[P::MaxFrequency] = 3 * h.NominalFrequency;
    step.IntParams[P::Slownesses] = TickValue(DispersionCurveSlowness);
    step.IntParams[P::Square] = TickValue(DispersionCurveSquare);
  }
  SetParameterTexts(*this, 1, "min. phase velocity", "enter the min phase velocity");
  SetParameterTexts(*this, 2, "max. phase velocity", "enter the max phase velocity");
  SetParameterTexts(*this, 3, "velocity increment", "enter the velocity increment");
  SetParameterTexts(*this, 4, "max. frequency", "enter the max. frequency");
  FinishFKStep(Sender, false);
}

void TTraceInterpolationProcessing::DataFusionClick(QObject* Sender) {
  using P = DataFusionParams;
  shell::ProcessingStep& step = CurrentTraceStep();
  const bool replay = BeginStep(*this, "data fusion", Sender, {true, true, true, true});
  // One table serves both directions, step to box on a replay and box to step on a click, so the
  // two cannot drift apart.
  const std::array<std::pair<QCheckBox*, size_t>, 4> boxes = {{{DataFusionDCShift, P::Dewow},
                                                              {DataFusionTimeZero, P::TimeZero},
                                                              {DataFusionHighFrequencyDamping, P::HighFrequencyDamping},
                                                              {DataFusionBandpass, P::Bandpass}}};
  if (replay) {
    for (const auto& [box, slot] : boxes) box->setChecked(step.IntParams[slot] == 1);
  } else {
    // Defaults are 20 dB damping, a mixing time of 50 percent and 0 for both band limits. The
    // ticks are not reset: the loop below copies the boxes as they stand.
    step.FloatParams = {0, 20, 50, 0, 0};
    for (const auto& [box, slot] : boxes) step.IntParams[slot] = TickValue(box);
  }
  SetParameterTexts(*this, 1, "damping in db",
                    "enter the max.damping factor in db for the low frequency data until mixing time has been reached");
  SetParameterTexts(*this, 2, "mix.time (in % of HF data)",
                    "enter the time in percent from which high and low frequency data are fused without damping of "
                    "the low frequency data");
  SetParameterTexts(*this, 3, "min. frequency", "enter the min. frequency for the bandpassfrequency");
  SetParameterTexts(*this, 4, "max. frequency", "enter the max. frequency for the bandpassfrequency");
  FinishFKStep(Sender, false);
}

}  // namespace processing
