// The option boxes of the filter window's single steps and the shared option group, built
// hidden; the panel set-up shows those of the checked step.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/qt/RadioGroup.h"
#include "processing/forms/FilterWindowControls.h"
#include "processing/forms/OneDProcessing.h"

namespace processing {

// Creates the widgets with their start values first, then hides the outer ones, and connects
// signals last, so nothing set here reaches a step's parameters. The boxes are children of the
// window and the controls inside a box are children of that box, so Qt deletes them with their
// parent. A box added here also belongs in the hide list below and in the one in ShowStepPanel.
void TOneDProcessing::BuildOptionBoxes() {
  RadioGroup1 = new platform::RadioGroup(QString(), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));

  BandpassfrequencyPanel = new QGroupBox(this);
  BandpassfrequencyPanel->setObjectName(QStringLiteral("BandpassfrequencyPanel"));
  BandpassfrequencyRadioGroup = NewFilterRadioGroup(
      "type", {QStringLiteral("cos-taper"), QStringLiteral("cos**2-taper"), QStringLiteral("butterworth"),
               QStringLiteral("high/low butter.")},
      2, BandpassfrequencyPanel);
  BandpassfrequencyOrder = new QSpinBox(BandpassfrequencyPanel);
  // The range lifts the spin box from Qt's default of 0 to 1, and the next line sets 2. Both emit
  // valueChanged, which has no listener yet.
  BandpassfrequencyOrder->setRange(1, 20);
  BandpassfrequencyOrder->setValue(2);
  BandpassfrequencyOrder->setEnabled(false);
  BandpassfrequencyExpandTime = NewFilterCheckBox("zero padding", BandpassfrequencyPanel);
  auto* bandpass = new QGridLayout(BandpassfrequencyPanel);
  // The type group spans both rows of column 0, so the order and the zero padding tick stack to
  // its right.
  bandpass->addWidget(BandpassfrequencyRadioGroup, 0, 0, 2, 1);
  bandpass->addWidget(new QLabel(QStringLiteral("order"), BandpassfrequencyPanel), 0, 1);
  bandpass->addWidget(BandpassfrequencyOrder, 0, 2);
  bandpass->addWidget(BandpassfrequencyExpandTime, 1, 1, 1, 2);

  CrosscorrelationGroupBox = new QGroupBox(QStringLiteral("Crosscorrelation"), this);
  CrosscorrelationKeepCorTrace = NewFilterCheckBox("keep ref.trace", CrosscorrelationGroupBox);
  CrosscorrelationWorkInFrequencyDomain = NewFilterCheckBox("work in frequ.dom.", CrosscorrelationGroupBox);
  auto* correlation = new QHBoxLayout(CrosscorrelationGroupBox);
  correlation->addWidget(CrosscorrelationKeepCorTrace);
  correlation->addWidget(CrosscorrelationWorkInFrequencyDomain);

  // The item position is what gets stored as the working range. Position 1, "frequency", is the
  // value that makes ShowStepPanel and ResamplingGroupBoxClick snap the sample interval, so the
  // order of the items must stay.
  ResamplingGroupBox = NewFilterRadioGroup("working range", {QStringLiteral("time"), QStringLiteral("frequency")}, 2, this);
  SpectrumSpikesGroupBox = NewFilterRadioGroup(
      "calculation type", {QStringLiteral("normalization"), QStringLiteral("no normalizat.")}, 2, this);
  // Label and spin box sit directly on the window, not in a group box, so each has to be shown and
  // hidden by itself. Three steps share them: both trace spectra and the moving window spectrum.
  TraceSpectrumResamplingLabel = new QLabel(QStringLiteral("frequency resampling: "), this);
  TraceSpectrumResampling = new QSpinBox(this);
  TraceSpectrumResampling->setRange(1, 64);
  TraceSpectrumResampling->setToolTip(
      QStringLiteral("enter a factor for the resampling of the resulting frequency axis"));
  MovSpectrumEachTrace = NewFilterCheckBox("apply on each trace separately", this);
  RandomNoiseGroupBox = NewFilterRadioGroup("noise type",
                                       {QStringLiteral("white"), QStringLiteral("normal"),
                                        QStringLiteral("exponential"), QStringLiteral("self-similar")},
                                       2, this);

  TextureAttributeGroupBox = new QGroupBox(QStringLiteral("texture attribute"), this);
  TextureAttributeRadioGroup = NewFilterRadioGroup(
      "", {QStringLiteral("uniformity"), QStringLiteral("entropy"), QStringLiteral("local homogeneity"),
           QStringLiteral("local dissimilarity")},
      2, TextureAttributeGroupBox);
  TextureAttributeHorizontal = NewFilterCheckBox("horizontal", TextureAttributeGroupBox);
  // setChecked does not emit clicked, so this start value gets into the step only when
  // ReadStepOptions copies the ticks.
  TextureAttributeHorizontal->setChecked(true);
  TextureAttributeVertical = NewFilterCheckBox("vertical", TextureAttributeGroupBox);
  TextureAttribute45Degree = NewFilterCheckBox("45 degree", TextureAttributeGroupBox);
  TextureAttribute135Degree = NewFilterCheckBox("135 degree", TextureAttributeGroupBox);
  auto* texture = new QGridLayout(TextureAttributeGroupBox);
  texture->addWidget(TextureAttributeRadioGroup, 0, 0, 1, 4);
  texture->addWidget(TextureAttributeHorizontal, 1, 0);
  texture->addWidget(TextureAttributeVertical, 1, 1);
  texture->addWidget(TextureAttribute45Degree, 1, 2);
  texture->addWidget(TextureAttribute135Degree, 1, 3);
  // A child that was never hidden explicitly appears together with its window, hence the hide
  // calls. Only outer widgets are listed, since their contents follow them.
  for (QWidget* box : std::initializer_list<QWidget*>{BandpassfrequencyPanel, CrosscorrelationGroupBox,
                                                      ResamplingGroupBox, SpectrumSpikesGroupBox,
                                                      TraceSpectrumResamplingLabel, TraceSpectrumResampling,
                                                      MovSpectrumEachTrace, RandomNoiseGroupBox,
                                                      TextureAttributeGroupBox, RadioGroup1}) {
    box->hide();
  }
  // Runs after the start values are set, because the spin boxes also report changes made by code.
  ConnectOptionBoxes();
  BuildTwoDFilterBoxes();
  BuildMigrationBoxes();
  BuildDeconvolutionBoxes();
}

// Check boxes are connected through clicked, which setChecked does not emit, whereas the spin
// boxes use valueChanged, which setValue does emit. Restoring a spin box from a stored step can
// therefore run its handler, while ticking a box with setChecked does not.
void TOneDProcessing::ConnectOptionBoxes() {
  using platform::RadioGroup;
  connect(RadioGroup1, &RadioGroup::Clicked, this, [this] { RadioGroup1Click(); });
  connect(BandpassfrequencyRadioGroup, &RadioGroup::Clicked, this, [this] { BandpassfrequencyRadioGroupClick(); });
  connect(BandpassfrequencyOrder, &QSpinBox::valueChanged, this, [this] { BandpassfrequencyOrderChange(); });
  connect(BandpassfrequencyExpandTime, &QCheckBox::clicked, this, [this] { BandpassfrequencyExpandTimeClick(); });
  connect(CrosscorrelationKeepCorTrace, &QCheckBox::clicked, this, [this] { CrosscorrelationKeepCorTraceClick(); });
  connect(CrosscorrelationWorkInFrequencyDomain, &QCheckBox::clicked, this,
          [this] { CrosscorrelationWorkInFrequencyDomainClick(); });
  connect(ResamplingGroupBox, &RadioGroup::Clicked, this, [this] { ResamplingGroupBoxClick(); });
  connect(SpectrumSpikesGroupBox, &RadioGroup::Clicked, this, [this] { SpectrumSpikesGroupBoxClick(); });
  connect(TraceSpectrumResampling, &QSpinBox::valueChanged, this, [this] { TraceSpectrumResamplingChange(); });
  connect(MovSpectrumEachTrace, &QCheckBox::clicked, this, [this] { MovSpectrumEachTraceClick(); });
  connect(RandomNoiseGroupBox, &RadioGroup::Clicked, this, [this] { RandomNoiseGroupBoxClick(); });
  connect(TextureAttributeRadioGroup, &RadioGroup::Clicked, this, [this] { TextureAttributeRadioGroupClick(); });
  // Direction ticks occupy integer parameters 5 to 8 in the order of this list: "45 degree" is
  // third and gets 7. The order must match the array in TextureAttributeDirectionClick and the
  // slots used when reading and restoring.
  int32_t slot = 5;
  for (QCheckBox* box : {TextureAttributeHorizontal, TextureAttributeVertical, TextureAttribute45Degree,
                         TextureAttribute135Degree}) {
    // The slot is captured by value, so each handler keeps its own number after the loop has moved
    // on and ended.
    connect(box, &QCheckBox::clicked, this, [this, slot] { TextureAttributeDirectionClick(slot); });
    ++slot;
  }
}

}  // namespace processing
