/*
 * Builds the filter window and links its widgets to the class's handlers. The constructor creates
 * the widgets part by part, lays them out and ends with FormCreate, which resets the shared
 * current step and the panel. A fixed table of six step groups supplies the radio buttons, window
 * titles and help contexts, and its order ties together the group flags, the table entries and the
 * group boxes. Each show runs FormShow and FormActivate, which pick the visible group from the
 * first set flag and redraw the panel and previews. Mouse and focus events that have no suitable
 * signal reach their handlers through the event filter.
 */
#include "processing/forms/OneDProcessing.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <string_view>
#include <vector>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/forms/DataAnalysisWindowAccess.h"
#include "processing/forms/OneDProcessingStepTable.h"
#include "processing/forms/ProcessingRunButtons.h"
#include "processing/forms/SequenceProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// The caption does double duty: it is the text on the button and also the key for stepButtons_ and
// FilterStepSpecOf. Rewording one on screen therefore also changes the name by which the step is
// found.
struct FilterStepButtonSpec {
  const char* Caption;  // the step name
  const char* Name;     // the button's object name
};

// One group of steps: its group box, the help context and caption of the window in its mode,
// and its buttons in form order.
struct FilterStepGroupSpec {
  // Becomes the object name of the group box, not visible text.
  const char* Name;
  const char* Caption;
  // Copied to the window's HelpContext when this group is the one activated.
  int32_t HelpContext;
  const char* ModeCaption;
  // The buttons fill the grid column by column in this order, so moving an entry shifts those
  // after it.
  std::vector<FilterStepButtonSpec> Steps;
};

// The six groups in the order of their flags in ProcessingWindowGroups.
const std::array<FilterStepGroupSpec, 6>& FilterStepGroups() {
  // Built once, on the first call, and kept until the program ends, so callers may hold references
  // into it. Entry i belongs to flag i in FirstSetFilterGroup and to groups_[i + 1]; moving a
  // group here means moving it there and in the member assignments of BuildStepGroups.
  static const std::array<FilterStepGroupSpec, 6> groups{{
      {"FilterSettings", "filter settings", 11100, "1D-Filter",
       {{"meanfilter", "meanfilter"},
        {"medianfilter", "medianfilter"},
        {"bandpassfrequency", "bandpassfrequency"},
        {"bandpassbutterworth", "bandpassbutterworth"},
        {"filter/timedependent", "filtertimedependent"},
        {"notchfilter/frequ.", "notchfilter"},
        {"subtract-mean(dewow)", "SubtractMean"},
        {"subtract-DC-shift", "SubtractDCShift"},
        {"crosscorrelation", "CrossCorrelation"},
        {"resampling", "Resampling"},
        {"walsh bandpass", "WalshFilter"},
        {"autocorrelation", "AutoCorrelation"},
        {"spectrum spikes", "FilterSpectrumSpikes"}}},
      {"DeclippingSettings", "declipping/arithmetic functions", 11400, "Declipping/arithmetic functions",
       {{"declipping/max.value", "DeclippingMaxValue"},
        {"declipping/plateau", "DeclippingPlateau"},
        {"declipping/threshold", "DeclippingThreshold"},
        {"addition", "Addition"},
        {"multiplication", "Multiplication"},
        {"square", "Square"},
        {"root", "Root"},
        {"natural log", "NatLog"},
        {"absolute", "AbsoluteFilter"},
        {"exp x", "XOverY"},
        {"set ampl.range to 0", "SetAmplitudeRangeToZero"},
        {"conv. v to epsilon", "VelocityToEpsilon"},
        {"reciprocal (1/value)", "reciprocal"},
        {"unwrapping", "unwrapping"}}},
      {"HilbertSettings", "complex trace-analysis/spectra", 11500, "Complex traceanalysis/spectral analysis",
       {{"envelope", "Envelope"},
        {"instant.frequency", "InstantFrequency"},
        {"instant.phase/2Pi", "InstantPhase2Pi"},
        {"instant.phase/cont.", "InstantPhaseCont"},
        {"trace-spectrum", "TraceSpectrum"},
        {"mov.window spectrum", "MovingWindowSpectrum"},
        {"rotate 2 components", "Rotate2Components"},
        {"add random noise", "AddRandomNoise"},
        {"trace phase-spectrum", "PhaseSpectrum"},
        {"texture attribute", "TextureAttribute"}}},
      {"TwoDFilterSettings", "2D-Filter settings", 11800, "Sonvexw - 2D filter processing",
       {{"running average", "RunAverage"},
        {"subtracting average", "SubAverage"},
        {"background removal", "BackgroundRemoval"},
        {"compress", "Compress"},
        {"expand", "Expand"},
        {"stack traces", "StackTraces"},
        {"subtract traces", "SubtractTraces"},
        {"median xy-filter", "MedianXYFilter"},
        {"average xy-filter", "AverageXYFilter"},
        {"compress 3D-file", "Compress3D"},
        {"dilation xy-filter", "DilationXYFilter"},
        {"erosion xy-filter", "ErosionXYFilter"},
        {"expand 3D-file", "Expand3D"},
        {"constrain borders", "ConstrainBorders"},
        {"average 3D-filter", "Average3DFilter"}}},
      {"MigrationSettings", "migration/time-depth settings", 12000, "Sonvexw - migration",
       {{"Kirchhoff migration", "KirchhoffMigration"},
        {"fk migration (Stolt)", "FKMigration"},
        {"diffraction stack", "DiffractionStack"},
        {"3D-diffraction stack", "Migration3D"},
        {"3D-Kirchh. migration", "Migration3DKirchhoff"},
        {"FD-migration", "FDMigration"},
        {"Kirchhoff 2D-veloc", "Kirchhoff2DVelMigration"},
        {"timedepth conversion", "TimeDepthConversion"},
        {"diffraction 2D-veloc", "Diffraction2DVelMigration"},
        {"3D-fk migration", "Migration3DFK"},
        {"semblance", "Semblance"},
        {"3D-Kirchh. 2D-vel.", "Migration3DKirchhoffVel"},
        {"topography migration", "TopographicMigration"},
        {"prestack migration", "PreStackMigration"},
        {"3D-semblance", "Semblance3D"}}},
      {"SignalShapingSettings", "signal shaping settings", 11450, "Sonvexw - deconvolution/shaping",
       {{"deconvolution", "deconvolution"},
        {"deconvolution/shap.", "deconvolutionshaping"},
        {"shaping", "shaping"},
        {"extract wavelet", "ExtractWavelet"},
        {"spectral whitening", "SpectralWhitening"},
        {"differentiation", "FirstDerivative"},
        {"integration", "Integration"}}},
  }};
  return groups;
}

// The group of the first set filter flag (1..6), 0 when none is set.
int32_t FirstSetFilterGroup() {
  // Several flags may be set at once; the lowest position wins. With FilterGroupHilbert and
  // FilterGroupMigration both set, the loop stops at i = 2 and returns 3, and the migration flag
  // has no effect.
  const ProcessingWindowGroupFlags& f = ProcessingWindowGroups;
  const std::array<bool, 6> flags{f.FilterGroup1D,      f.FilterGroupDeclip,    f.FilterGroupHilbert,
                                  f.FilterGroup2D,      f.FilterGroupMigration, f.FilterGroupDecon};
  for (size_t i = 0; i < flags.size(); ++i) {
    if (flags[i]) return static_cast<int32_t>(i) + 1;
  }
  // Zero is no group number, which lets FormActivate tell "no flag" from the first group.
  return 0;
}

// The parent owns the label and deletes it. The text is read as Latin-1, one byte per character,
// so UTF-8 literals with special characters would show wrongly.
QLabel* FilterWindowLabel(const char* text, QWidget* parent) { return new QLabel(QString::fromLatin1(text), parent); }

// Size of the trace previews (time downwards) and of the spectrum previews.
constexpr int kTracePreviewWidth = 120;
// In pixels, like the other three; BuildPreviews applies them to both the widget and its picture.
constexpr int kTracePreviewHeight = 230;
constexpr int kSpectrumPreviewWidth = 250;
constexpr int kSpectrumPreviewHeight = 110;

}  // namespace

// The widget pointers in the header have no initial value, so the Build calls must all run before
// the layout code below uses them. A null test on one of them before that point would prove
// nothing.
TOneDProcessing::TOneDProcessing(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OneDProcessing"));
  setWindowTitle(QStringLiteral("OneDProcessing"));
  auto* layout = new QGridLayout(this);
  BuildStepGroups();
  BuildParameterRows();
  BuildPreviews();
  BuildControlPanel();
  BuildOptionBoxes();
  // The six groups share one place; the shared option group and the parameters lie below it,
  // then the option boxes of single steps; the previews to the right.
  auto* left = new QVBoxLayout;
  // A grid cell can hold several widgets, so all six boxes go into cell 0,0 and the window does
  // not jump when another group is shown. The loop starts at 1 because groups_[0] stays null.
  auto* groupPlace = new QGridLayout;
  for (int32_t g = 1; g <= 6; ++g) groupPlace->addWidget(groups_[static_cast<size_t>(g)], 0, 0, Qt::AlignTop);
  left->addLayout(groupPlace);
  left->addWidget(RadioGroup1);
  left->addWidget(GroupBox1);
  left->addWidget(DistanceRangeGroupBox);
  auto* spectrumResampling = new QHBoxLayout;
  spectrumResampling->addWidget(TraceSpectrumResamplingLabel);
  spectrumResampling->addWidget(TraceSpectrumResampling);
  spectrumResampling->addStretch(1);
  left->addLayout(spectrumResampling);
  // The element type is spelled out because the boxes have different classes and the compiler
  // could not deduce a common one.
  for (QWidget* box : std::initializer_list<QWidget*>{BandpassfrequencyPanel, CrosscorrelationGroupBox,
                                                      ResamplingGroupBox, SpectrumSpikesGroupBox,
                                                      MovSpectrumEachTrace, RandomNoiseGroupBox,
                                                      TextureAttributeGroupBox}) {
    left->addWidget(box);
  }
  for (QWidget* box : stepOptionBoxes_) left->addWidget(box);
  left->addStretch(1);
  layout->addLayout(left, 0, 0);
  layout->addWidget(TraceGroupBox, 0, 1);
  // Spans both columns, below the parameters and the previews.
  layout->addWidget(ControlPanel, 1, 0, 1, 2);
  // Comes last because it writes to widgets from several Build calls and fits the window size to
  // the finished layout.
  FormCreate();
}

void TOneDProcessing::BuildStepGroups() {
  // Counts from 1 so that the index in groups_ equals the mode number returned by
  // FirstSetFilterGroup.
  size_t g = 1;
  for (const FilterStepGroupSpec& spec : FilterStepGroups()) {
    auto* box = new QGroupBox(QString::fromLatin1(spec.Caption), this);
    box->setObjectName(QString::fromLatin1(spec.Name));
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    // Three columns for the long groups keep the window within the smallest screen's height.
    const int columns = spec.Steps.size() > 12 ? 3 : 2;
    // Rounds up so that a partly filled last column still gets its place: 13 steps in 3 columns
    // give (13 + 2) / 3 = 5 rows, 7 steps in 2 columns give (7 + 1) / 2 = 4.
    const int rows = (static_cast<int>(spec.Steps.size()) + columns - 1) / columns;
    int i = 0;
    for (const FilterStepButtonSpec& step : spec.Steps) {
      // Qt makes radio buttons exclusive only among siblings of one parent, here one box. Checking
      // a step in one group does not uncheck a step in another.
      auto* button = new QRadioButton(QString::fromLatin1(step.Caption), box);
      button->setObjectName(QString::fromLatin1(step.Name));
      // Goes down a column before starting the next: with 5 rows, i = 7 lands in row 2, column 1,
      // both counted from 0.
      grid->addWidget(button, i % rows, i / rows);
      // Captions have to be unique across all six groups; a repeated one would replace the earlier
      // button in the map, and that button could no longer be found by name.
      stepButtons_[step.Caption] = button;
      ++i;
      // A step without a table entry, or with an entry that has no button hint, simply gets no
      // tooltip.
      if (const FilterStepSpec* stepSpec = FilterStepSpecOf(step.Caption);
          stepSpec != nullptr && stepSpec->ButtonHint != nullptr) {
        button->setToolTip(QString::fromLatin1(stepSpec->ButtonHint));
      }
      // The button passes itself as Sender, which marks a user selection, not a replay. The
      // clicked signal is not sent by setChecked, so code can check a button without running the
      // step's handler.
      connect(button, &QRadioButton::clicked, this, [this, button] { StepClick(button, button); });
    }
    groups_[g++] = box;
  }
  // at() throws when the caption is missing, so renaming this step in the table alone stops the
  // window from being built.
  meanfilter = stepButtons_.at("meanfilter");
  // These named members are further pointers to the same boxes and depend on the table order.
  FilterSettings = groups_[1];
  DeclippingSettings = groups_[2];
  HilbertSettings = groups_[3];
  TwoDFilterSettings = groups_[4];
  MigrationSettings = groups_[5];
  SignalShapingSettings = groups_[6];
}

void TOneDProcessing::BuildParameterRows() {
  GroupBox1 = new QGroupBox(QStringLiteral("Filter parameter"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(GroupBox1);
  grid->setVerticalSpacing(2);
  for (int32_t k = 1; k <= 4; ++k) {
    // Rows are numbered 1 to 4 as in the object names and FloatParams; slot 0 of the arrays stays
    // null, and the grid row is k - 1.
    const auto i = static_cast<size_t>(k);
    FilterLabels[i] = new QLabel(GroupBox1);
    FilterLabels[i]->setObjectName(QStringLiteral("Filter%1Label").arg(k));
    FilterLabels[i]->setMinimumWidth(110);
    FilterEdits[i] = new QLineEdit(GroupBox1);
    FilterEdits[i]->setObjectName(QStringLiteral("Filter%1Edit").arg(k));
    FilterEdits[i]->setFixedWidth(90);
    // Needed for Filter1EditEnter: QLineEdit has no signal for gaining focus, so eventFilter
    // watches for it.
    FilterEdits[i]->installEventFilter(this);
    SpinUpButtons[i] = new QToolButton(GroupBox1);
    SpinUpButtons[i]->setArrowType(Qt::UpArrow);
    SpinDownButtons[i] = new QToolButton(GroupBox1);
    SpinDownButtons[i]->setArrowType(Qt::DownArrow);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    for (QToolButton* b : {SpinUpButtons[i], SpinDownButtons[i]}) {
      b->setFixedSize(16, 11);
      spin->addWidget(b);
    }
    grid->addWidget(FilterLabels[i], k - 1, 0);
    grid->addWidget(FilterEdits[i], k - 1, 1);
    grid->addLayout(spin, k - 1, 2);
    // Sent on Return as well as on loss of focus, so the handler can run while the edit still has
    // the focus. The row number is captured by value because k is gone once the loop ends.
    connect(FilterEdits[i], &QLineEdit::editingFinished, this, [this, k] { Filter1EditExit(k); });
    connect(SpinUpButtons[i], &QToolButton::clicked, this, [this, k] { SpinButton1UpClick(k); });
    connect(SpinDownButtons[i], &QToolButton::clicked, this, [this, k] { SpinButton1DownClick(k); });
  }
  ApplyFilterParameterChange = new QCheckBox(QStringLiteral("Apply on example trace"), GroupBox1);
  ApplyFilterParameterChange->setToolTip(
      QStringLiteral("activate this option if you want to online control the effect of the changed filter parameters"));
  grid->addWidget(ApplyFilterParameterChange, 4, 0, 1, 3);

  DistanceRangeGroupBox = new QGroupBox(QStringLiteral("distance range"), this);
  DistanceRangeGroupBox->setObjectName(QStringLiteral("DistanceRangeGroupBox"));
  auto* range = new QGridLayout(DistanceRangeGroupBox);
  DistanceRangeFirstTrace = new QSpinBox(DistanceRangeGroupBox);
  DistanceRangeLastTrace = new QSpinBox(DistanceRangeGroupBox);
  // A QSpinBox stops at 99 by default, which would clamp higher trace numbers.
  for (QSpinBox* s : {DistanceRangeFirstTrace, DistanceRangeLastTrace}) s->setRange(0, 99999999);
  DistanceRangeComplete = new QCheckBox(QStringLiteral("all traces"), DistanceRangeGroupBox);
  range->addWidget(FilterWindowLabel("1. trace", DistanceRangeGroupBox), 0, 0);
  range->addWidget(DistanceRangeFirstTrace, 0, 1);
  range->addWidget(FilterWindowLabel("last trace", DistanceRangeGroupBox), 1, 0);
  range->addWidget(DistanceRangeLastTrace, 1, 1);
  range->addWidget(DistanceRangeComplete, 2, 0, 1, 2);
  // Unlike clicked, toggled also fires when code changes the box. The setChecked(true) in
  // FormCreate therefore already runs DistanceRangeCompleteClick during construction.
  connect(DistanceRangeComplete, &QCheckBox::toggled, this, [this] { DistanceRangeCompleteClick(); });
  // Both spin boxes also report values set by code, so a handler cannot take a call as proof of
  // user input.
  connect(DistanceRangeFirstTrace, &QSpinBox::valueChanged, this, [this] { DistanceRangeFirstTraceChange(); });
  connect(DistanceRangeLastTrace, &QSpinBox::valueChanged, this, [this] { DistanceRangeLastTraceChange(); });
}

void TOneDProcessing::BuildPreviews() {
  TraceGroupBox = new QGroupBox(this);
  TraceGroupBox->setObjectName(QStringLiteral("TraceGroupBox"));
  auto* grid = new QGridLayout(TraceGroupBox);
  for (int32_t w = 1; w <= 6; ++w) {
    auto* image = new platform::ImageControl(TraceGroupBox);
    image->setObjectName(QStringLiteral("Image%1").arg(w));
    // Previews 3 and 4 show the spectra and are wide and low; 1, 2, 5 and 6 show traces and are
    // narrow and high.
    const bool spectrum = w == 3 || w == 4;
    const int width = spectrum ? kSpectrumPreviewWidth : kTracePreviewWidth;
    const int height = spectrum ? kSpectrumPreviewHeight : kTracePreviewHeight;
    image->setFixedSize(width, height);
    // The picture gets the same pixel size as the widget; change the two together.
    image->Picture().SetSize(width, height);
    // Without tracking, Qt reports mouse moves only while a button is held, and Image1MouseMove
    // would run only during a drag.
    image->setMouseTracking(true);
    image->installEventFilter(this);
    Images[static_cast<size_t>(w)] = image;
  }
  Label1 = FilterWindowLabel("original", TraceGroupBox);
  Label2 = FilterWindowLabel("filtered", TraceGroupBox);
  Label3 = FilterWindowLabel("original spectrum", TraceGroupBox);
  Label4 = FilterWindowLabel("filtered spectrum", TraceGroupBox);
  FilterTraceLabel = FilterWindowLabel("reference trace", TraceGroupBox);
  Label6 = FilterWindowLabel("desired", TraceGroupBox);
  SaveReferenceTrace = new QToolButton(TraceGroupBox);
  SaveReferenceTrace->setText(QStringLiteral("save"));
  SaveReferenceTrace->setToolTip(QStringLiteral("saves actual reference trace"));
  connect(SaveReferenceTrace, &QToolButton::clicked, this, [this] { SaveReferenceTraceClick(); });
  LoadShapingWavelets = new QPushButton(QStringLiteral("load wavelets"), TraceGroupBox);
  connect(LoadShapingWavelets, &QPushButton::clicked, this, [this] { LoadShapingWaveletsClick(); });
  auto* reference = new QHBoxLayout;
  reference->addWidget(FilterTraceLabel);
  reference->addWidget(SaveReferenceTrace);
  auto* traces = new QGridLayout;
  traces->addWidget(Label1, 0, 0);
  traces->addWidget(Label2, 0, 1);
  traces->addLayout(reference, 0, 2);
  traces->addWidget(Label6, 0, 3);
  traces->addWidget(Images[1], 1, 0);
  traces->addWidget(Images[2], 1, 1);
  traces->addWidget(Images[5], 1, 2);
  traces->addWidget(Images[6], 1, 3);
  traces->addWidget(LoadShapingWavelets, 2, 2, 1, 2);
  grid->addLayout(traces, 0, 0, 1, 2);
  grid->addWidget(Label3, 1, 0);
  grid->addWidget(Label4, 1, 1);
  grid->addWidget(Images[3], 2, 0);
  grid->addWidget(Images[4], 2, 1);
  // The used labels lie over the spectra while the processing label is edited.
  ProcLabelsMemo = new QListWidget(TraceGroupBox);
  ProcLabelsMemo->setObjectName(QStringLiteral("ProcLabelsMemo"));
  ProcLabelsMemo->setToolTip(QStringLiteral("list shows all processing labels already used for the actual inputfile"));
  ProcLabelsMemo->setFlow(QListView::LeftToRight);
  ProcLabelsMemo->setWrapping(true);
  // Integer division gives 2 * 250 / 11 = 45 pixels per cell, so about eleven labels fit side by
  // side across the two spectra. The cell height follows the font.
  ProcLabelsMemo->setGridSize(QSize(2 * kSpectrumPreviewWidth / 11, ProcLabelsMemo->fontMetrics().height() + 2));
  ProcLabelsMemo->setStyleSheet(QStringLiteral("QListWidget { background: aqua; }"));
  // Creates all 100 entries empty in advance, so a label can be written into an existing item. At
  // ten or eleven per line they take 10 lines, which fits the height of 11 lines set below.
  for (int32_t i = 0; i < 100; ++i) ProcLabelsMemo->addItem(QString());
  ProcLabelsMemo->setFixedHeight(11 * (ProcLabelsMemo->fontMetrics().height() + 2));
  ProcLabelsMemo->hide();
  // Covers the same grid cells as the spectrum captions and images. It is created after them, and
  // Qt stacks later siblings on top, so it hides them while visible.
  grid->addWidget(ProcLabelsMemo, 1, 0, 2, 2, Qt::AlignTop);

  TraceNumberLabel = FilterWindowLabel("trace number:", TraceGroupBox);
  TraceNumberSpinEdit = new QLineEdit(TraceGroupBox);
  TraceNumberSpinEdit->setFixedWidth(70);
  TraceNumberSpinEdit->setToolTip(QStringLiteral("enter trace number or click in original file"));
  // Fires on each keystroke and on setText, so the handler also meets empty and half-typed
  // numbers.
  connect(TraceNumberSpinEdit, &QLineEdit::textChanged, this, [this] { TraceNumberSpinEditChange(); });
  UpDown2 = new QSpinBox(TraceGroupBox);
  UpDown2->setRange(-100, 100);
  UpDown2->setToolTip(QStringLiteral("zoom time axis of the traces"));
  UpDown1 = new QSpinBox(TraceGroupBox);
  UpDown1->setRange(-100, 100);
  UpDown1->setToolTip(QStringLiteral("zoom frequency axis of the spectrum"));
  UpDown4 = new QSpinBox(TraceGroupBox);
  UpDown4->setToolTip(QStringLiteral("move trace up and downwards"));
  UpDown5 = new QSpinBox(TraceGroupBox);
  UpDown5->setToolTip(QStringLiteral("move start position of frequency spectrum"));
  for (QSpinBox* shift : {UpDown4, UpDown5}) {
    // Starts at 0 because the value is a first sample or first point; the arrows move it by 5, but
    // values in between can be typed.
    shift->setRange(0, 10000);
    shift->setSingleStep(5);
  }
  connect(UpDown1, &QSpinBox::valueChanged, this, [this] { UpDown1Click(); });
  connect(UpDown2, &QSpinBox::valueChanged, this, [this] { UpDown2Click(); });
  connect(UpDown4, &QSpinBox::valueChanged, this, [this] { UpDown4Click(); });
  connect(UpDown5, &QSpinBox::valueChanged, this, [this] { UpDown5Click(); });
  ShowCoordinates = new QListWidget(TraceGroupBox);
  ShowCoordinates->addItems({QStringLiteral("x:"), QStringLiteral("y:")});
  ShowCoordinates->setFixedSize(170, 2 * ShowCoordinates->fontMetrics().height() + 12);
  auto* row = new QHBoxLayout;
  row->addWidget(TraceNumberLabel);
  row->addWidget(TraceNumberSpinEdit);
  row->addWidget(FilterWindowLabel("zoom t:", TraceGroupBox));
  row->addWidget(UpDown2);
  row->addWidget(FilterWindowLabel("zoom f:", TraceGroupBox));
  row->addWidget(UpDown1);
  row->addWidget(FilterWindowLabel("shift t:", TraceGroupBox));
  row->addWidget(UpDown4);
  row->addWidget(FilterWindowLabel("shift f:", TraceGroupBox));
  row->addWidget(UpDown5);
  row->addStretch(1);
  row->addWidget(ShowCoordinates);
  grid->addLayout(row, 3, 0, 1, 2);
}

void TOneDProcessing::BuildControlPanel() {
  ControlPanel = new QWidget(this);
  ControlPanel->setObjectName(QStringLiteral("ControlPanel"));
  auto* row = new QHBoxLayout(ControlPanel);
  Label5 = FilterWindowLabel("ProcessingLabel", ControlPanel);
  ProcessingLabelSpinEdit = new QLineEdit(ControlPanel);
  ProcessingLabelSpinEdit->setFixedWidth(50);
  ProcessingLabelSpinEdit->setToolTip(QStringLiteral("enter processing label (extension number)"));
  // The helper creates these four controls; this method keeps their pointers, places them in the
  // row and connects three of them. CloseAfterProcessing gets no handler here.
  const ProcessingRunButtons buttons = MakeProcessingRunButtons(ControlPanel);
  Start = buttons.Start;
  Exit = buttons.Exit;
  SequenceProcessingCheck = buttons.SequenceProcessingCheck;
  CloseAfterProcessing = buttons.CloseAfterProcessing;
  BatchStart = new QPushButton(QStringLiteral("batch start"), ControlPanel);
  // Brings focus-in, focus-out and mouse presses on the label edit to eventFilter, which calls the
  // Enter, Exit and Click handlers.
  ProcessingLabelSpinEdit->installEventFilter(this);
  for (QWidget* w : std::initializer_list<QWidget*>{Label5, ProcessingLabelSpinEdit, Start, BatchStart, Exit,
                                                    SequenceProcessingCheck, CloseAfterProcessing}) {
    row->addWidget(w);
  }
  row->addStretch(1);
  connect(ProcessingLabelSpinEdit, &QLineEdit::textChanged, this, [this] { ProcessingLabelSpinEditChange(); });
  connect(Start, &QPushButton::clicked, this, [this] { StartClick(); });
  connect(BatchStart, &QPushButton::clicked, this, [this] { BatchStartClick(); });
  connect(Exit, &QPushButton::clicked, this, [this] { ExitClick(); });
  // Uses clicked, so checking the box from code does not show or hide the sequence window.
  connect(SequenceProcessingCheck, &QCheckBox::clicked, this, [this] { SequenceProcessingCheckClick(); });
}

void TOneDProcessing::FormCreate() {
  // A reference to the program-wide current step, not a copy: the lines below clear its name and
  // parameters for all code that reads StepGlobals.
  shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  step.StepName = "";
  Sequence.ProcessingLabel = 0;
  step.IntParams.fill(0);
  step.FloatParams.fill(0);
  // Done after the parameters are cleared, because the toggled signal runs its handler at once.
  DistanceRangeComplete->setChecked(true);
  FilterWindow.ReferenceTraceNumber = 1;
  // With no step chosen no parameter has a meaning, so the rows start disabled and without
  // captions.
  for (int32_t k = 1; k <= 4; ++k) {
    FilterEdits[static_cast<size_t>(k)]->setEnabled(false);
    FilterLabels[static_cast<size_t>(k)]->setEnabled(false);
    FilterLabels[static_cast<size_t>(k)]->clear();
  }
  ShowStepPanel();
  ResetPreviewScales();
  TraceNumberLabel->setToolTip(TraceNumberSpinEdit->toolTip());
  adjustSize();
}

// Qt also sends a show event when a minimised window is restored, so the whole activation can run
// again without an opener. Passing the window itself as Sender keeps the current example trace, as
// only the 2D window supplies a new one.
void TOneDProcessing::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
  FormActivate(this);
}

void TOneDProcessing::FormShow() {
  ResetPreviewScales();
  GroupBox1->setAutoFillBackground(true);
  // The selector names the object, so the colour stays on this box and is not inherited by the
  // edits and labels inside. It depends on the object name set in BuildParameterRows.
  GroupBox1->setStyleSheet(QStringLiteral("QGroupBox#GroupBox1 { background-color: #d7e4f2; }"));
  ControlPanel->setAutoFillBackground(true);
  ControlPanel->setStyleSheet(QStringLiteral("QWidget#ControlPanel { background-color: #c0dcc0; }"));
}

void TOneDProcessing::FormActivate(QObject* Sender) {
  // Runs first so that the panel and preview calls further down work with the header just read.
  shell::ReadListedFileHeader(1);
  if (IsDataAnalysisWindow(Sender)) FilterWindow.ReferenceTraceNumber = ProcessingWindowPoint.ReferenceTraceNumber;
  setWindowTitle(QStringLiteral("Sonvexw - 1D filter processing"));
  // A preview or caption hidden earlier comes back here, so each activation starts from the same
  // display.
  for (QWidget* w : std::initializer_list<QWidget*>{Images[2], Label2, Images[4], Label4, Images[5], FilterTraceLabel}) {
    w->show();
  }
  // With no flag set the block is skipped: the general title stays, while HelpContext and the
  // visible group remain as they were.
  if (const int32_t mode = FirstSetFilterGroup(); mode > 0) {
    // The table counts from 0 and modes from 1: mode 5 reads entry 4, the migration group, and
    // shows groups_[5].
    const FilterStepGroupSpec& spec = FilterStepGroups()[static_cast<size_t>(mode - 1)];
    HelpContext = spec.HelpContext;
    setWindowTitle(QString::fromLatin1(spec.ModeCaption));
    for (int32_t g = 1; g <= 6; ++g) {
      groups_[static_cast<size_t>(g)]->setVisible(g == mode);
      groups_[static_cast<size_t>(g)]->setEnabled(g == mode);
    }
  }
  // The sequence window may not exist yet; when it does, the check box decides whether it is
  // visible.
  if (SequenceProcessing != nullptr) SequenceProcessing->setVisible(SequenceProcessingCheck->isChecked());
  // Has to precede ShowStepPanel, which shows the option boxes of whichever step is checked; the
  // previews are redrawn after both.
  ResetAllFilterChecked();
  ShowStepPanel();
  UpdateFilterPreview();
  shell::StepGlobals.CurrentStep.MenuCode = shell::FilterWindowMenuCode;
}

void TOneDProcessing::ExitClick() {
  // The sequence window is separate, so closing this one would leave it open.
  if (SequenceProcessing != nullptr && SequenceProcessing->isVisible()) SequenceProcessing->close();
  close();
}

void TOneDProcessing::SequenceProcessingCheckClick() {
  // The check box keeps its new state even when there is no window to show, and the next
  // FormActivate applies it.
  if (SequenceProcessing == nullptr) return;
  SequenceProcessing->setVisible(SequenceProcessingCheck->isChecked());
}

// Only observes: each branch calls its handler and the event then goes on to the widget, so
// typing, clicking and focus work as usual.
bool TOneDProcessing::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched == Images[3]) {
    // The cast relies on the event type tested before it. The position is relative to the image
    // widget and rounded to whole pixels.
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    Image3MouseDown(p.x(), p.y());
  } else if (event->type() == QEvent::MouseButtonPress && watched == ProcessingLabelSpinEdit) {
    // A click into the edit while it lacks focus brings both a focus-in and a press, so the Enter
    // and the Click handler both run.
    ProcessingLabelSpinEditClick();
  } else if (event->type() == QEvent::FocusIn && watched == ProcessingLabelSpinEdit) {
    ProcessingLabelSpinEditEnter();
  } else if (event->type() == QEvent::FocusOut && watched == ProcessingLabelSpinEdit) {
    ProcessingLabelSpinEditExit();
  } else if (event->type() == QEvent::MouseMove) {
    // Turns the watched object into one of the six previews; moves over other watched widgets
    // match none and are ignored. The preview is passed on as Sender.
    for (int32_t w = 1; w <= 6; ++w) {
      if (watched != Images[static_cast<size_t>(w)]) continue;
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      Image1MouseMove(watched, p.x(), p.y());
    }
  } else if (event->type() == QEvent::FocusIn) {
    // There is no matching focus-out branch for the parameter edits, because editingFinished
    // already covers leaving them.
    for (int32_t k = 1; k <= 4; ++k) {
      if (watched == FilterEdits[static_cast<size_t>(k)]) Filter1EditEnter(k);
    }
  }
  return QWidget::eventFilter(watched, event);
}

QRadioButton* TOneDProcessing::StepButton(const std::string& name) const {
  // Uses find because operator[] would add a null button for an unknown name. The match is exact,
  // including case and punctuation.
  const auto it = stepButtons_.find(name);
  return it == stepButtons_.end() ? nullptr : it->second;
}

QRadioButton* TOneDProcessing::CheckedStepButton() const {
  // Walks the map in alphabetical order of the captions, not in form order. If steps in two groups
  // were checked, such as "envelope" and "meanfilter", the first by name would be returned, so
  // callers rely on at most one being checked.
  for (const auto& [name, button] : stepButtons_) {
    if (button->isChecked()) return button;
  }
  return nullptr;
}

bool TOneDProcessing::StepChecked(const char* name) const {
  const QRadioButton* button = StepButton(name);
  // A name without a button counts as not checked, so a misspelt name gives false without any
  // message.
  return button != nullptr && button->isChecked();
}

}  // namespace processing
