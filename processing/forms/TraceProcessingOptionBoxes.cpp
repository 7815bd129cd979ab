// The option boxes of the trace-processing window: the boxes of single steps, the f-k boxes of
// the two spectrum phases, the "correct 3Dtopography" groups and the second-line box. Every box
// starts hidden; the step panel shows the ones of the checked step.
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/qt/RadioGroup.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// The explicit hide matters: Qt shows child widgets along with their window unless they were
// hidden by a call. The parent owns the box, and an empty caption leaves the title to the code
// that fills the box.
QGroupBox* HiddenBox(QWidget* parent, const char* caption = "") {
  auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
  box->hide();
  return box;
}

// Like HiddenBox, but complete with its items and with the first one selected, so a step that is
// chosen without touching the group still finds a valid index.
platform::RadioGroup* HiddenRadioGroup(QWidget* parent, const char* caption, const QStringList& items) {
  auto* group = new platform::RadioGroup(QString::fromLatin1(caption), parent);
  group->SetItems(items);
  group->SetItemIndex(0);
  group->hide();
  return group;
}

}  // namespace

// Creates the controls in dependency order: BuildStepOptionBoxes makes the empty boxes first, and
// later builders such as BuildNormalisationStepBoxes put layouts and controls into them. Calling
// one of those earlier would use pointers that are not yet set.
void TTraceInterpolationProcessing::BuildOptionBoxes() {
  AGCGainGroupBox = new QGroupBox(QStringLiteral("AGC Gain"), this);
  auto* agc = new QVBoxLayout(AGCGainGroupBox);
  AGCNormalize = new QCheckBox(QStringLiteral("normalize"), AGCGainGroupBox);
  agc->addWidget(AGCNormalize);
  connect(AGCNormalize, &QCheckBox::clicked, this, &TTraceInterpolationProcessing::AGCNormalizeClick);

  DistanceRangeGroupBox = new QGroupBox(QStringLiteral("distance range"), this);
  auto* range = new QGridLayout(DistanceRangeGroupBox);
  DistanceRangeFirstTrace = new QSpinBox(DistanceRangeGroupBox);
  DistanceRangeLastTrace = new QSpinBox(DistanceRangeGroupBox);
  for (QSpinBox* spin : {DistanceRangeFirstTrace, DistanceRangeLastTrace}) {
    // Set before the connection, because the minimum of 1 lifts the initial value of 0 and emits
    // valueChanged; DistanceRangeChange should not run while the window is under construction.
    spin->setRange(1, 3000000);
    connect(spin, &QSpinBox::valueChanged, this, &TTraceInterpolationProcessing::DistanceRangeChange);
  }
  DistanceRangeComplete = new QCheckBox(QStringLiteral("all traces"), DistanceRangeGroupBox);
  range->addWidget(new QLabel(QStringLiteral("1. trace"), DistanceRangeGroupBox), 0, 0);
  range->addWidget(DistanceRangeFirstTrace, 0, 1);
  range->addWidget(new QLabel(QStringLiteral("last trace"), DistanceRangeGroupBox), 1, 0);
  range->addWidget(DistanceRangeLastTrace, 1, 1);
  range->addWidget(DistanceRangeComplete, 2, 0, 1, 2);
  connect(DistanceRangeComplete, &QCheckBox::clicked, this, &TTraceInterpolationProcessing::DistanceRangeCompleteClick);

  TwoDFilterGroupBox = new QGroupBox(QStringLiteral("2D-filter parameter"), this);
  auto* twoD = new QVBoxLayout(TwoDFilterGroupBox);
  TimeSliceCheckBox = new QCheckBox(QStringLiteral("use 3D-data"), TwoDFilterGroupBox);
  twoD->addWidget(TimeSliceCheckBox);
  TwoDFilterGroupBox->hide();  // shown by the panels of the 2D filters

  // Must stay ahead of the builders below, which rely on the boxes made here.
  BuildStepOptionBoxes();
  BuildCorrect3DFileBoxes();
  BuildCorrectionStepBoxes();
  BuildFKBoxes();
  BuildSecondLineBox();
  BuildSingleOptionControls();
  BuildEditingStepBoxes();
  BuildTraceListStepBoxes();
  BuildNormalisationStepBoxes();
  BuildSpectralStepBoxes();
}

void TTraceInterpolationProcessing::BuildStepOptionBoxes() {
  // The loop runs over the addresses of the members and sets each to a new hidden box. Each member
  // must therefore be declared as a plain QGroupBox pointer, also those named as radio groups:
  // DivergenceCompensationRadioGroup gets its real radio group as a child in
  // BuildNormalisationStepBoxes. A new step box needs an entry here before any builder fills it.
  for (QGroupBox** box :
       {&CorrectMaxPhaseGroupBox, &MoveStartTimeGroupBox, &ScaledWindowGainGroupBox, &TraceNormalizeGroupBox,
        &DispersionCurveGroupBox, &DataFusionGroupBox, &MixProfileWorkingRange, &DivergenceCompensationRadioGroup,
        &TimeDecoGroupBox, &FKAntennaCharactBox, &SpeckleRadioGroup, &PickStaticCorrectionBox, &ProjectionFilter3DBox,
        &CorrectionGroupBox, &MutingGroupBox, &SurgicalMuteGroupBox, &RemoveStripesGroupBox, &SuppressMultiplesGroupBox,
        &MakeEquidistTracesGroupBox, &TraceIncrResamplingGroupBox, &CorridorStackGroupBox, &ResortTraceHeaderBox,
        &CMPCombineButtonBox, &MixProfileGroupBox, &MergeProfileGroupBox}) {
    *box = HiddenBox(this);
  }
  // Here the group itself is the option box, so it needs no surrounding box or layout. Item 0,
  // "automatic", is the start value.
  MergeTimeDirGroupBox =
      HiddenRadioGroup(this, "merge in timedirection", {QStringLiteral("automatic"), QStringLiteral("manual choice")});
  RadioGroup2 = HiddenRadioGroup(this, "", {QStringLiteral("automatic"), QStringLiteral("manual")});

  NormalizeProfilesGroupBox = HiddenBox(this);
  auto* normalize = new QGridLayout(NormalizeProfilesGroupBox);
  // Created without items; BuildNormalisationStepBoxes adds the two kinds and the click handler.
  // The group sits in the layout from here on.
  NormalizeProfilesChoice = new platform::RadioGroup(QString(), NormalizeProfilesGroupBox);
  NormalizeProfilesAllTraces = new QCheckBox(QStringLiteral("all traces"), NormalizeProfilesGroupBox);
  NormalizeStartLabel = new QLabel(QStringLiteral("1. trace"), NormalizeProfilesGroupBox);
  NormalizeEndLabel = new QLabel(QStringLiteral("last trace"), NormalizeProfilesGroupBox);
  NormalizeStartTrace = new QSpinBox(NormalizeProfilesGroupBox);
  NormalizeEndTrace = new QSpinBox(NormalizeProfilesGroupBox);
  // valueChanged is connected later, in BuildNormalisationStepBoxes, so the jump from 0 to the
  // minimum of 1 doesn't reach the trace slots of a step.
  for (QSpinBox* spin : {NormalizeStartTrace, NormalizeEndTrace}) spin->setRange(1, 3000000);
  normalize->addWidget(NormalizeProfilesChoice, 0, 0, 1, 2);
  normalize->addWidget(NormalizeProfilesAllTraces, 1, 0, 1, 2);
  normalize->addWidget(NormalizeStartLabel, 2, 0);
  normalize->addWidget(NormalizeStartTrace, 2, 1);
  normalize->addWidget(NormalizeEndLabel, 3, 0);
  normalize->addWidget(NormalizeEndTrace, 3, 1);
  // clicked covers the user's tick alone. When ChooseNormalisationStep sets the tick on a replay
  // this signal stays silent, which is why that method enables or disables the trace controls
  // itself.
  connect(NormalizeProfilesAllTraces, &QCheckBox::clicked, this,
          &TTraceInterpolationProcessing::UpdateNormalizeRangeControls);

  // A bare frame rather than a group box: it has no border title and, with the margins set to 0,
  // its controls line up with the edge of the panel. Hiding or showing the frame covers its five
  // controls at once.
  MarkerInterpolPanel = new QFrame(this);
  auto* marker = new QGridLayout(MarkerInterpolPanel);
  marker->setContentsMargins(0, 0, 0, 0);
  MarkerInterpolIgnoreTraceNumbers = new QCheckBox(QStringLiteral("ignore tracenr."), MarkerInterpolPanel);
  MarkerInterpolViewOnly = new QCheckBox(QStringLiteral("view only"), MarkerInterpolPanel);
  MarkerInterpolUpdatePicks = new QCheckBox(QStringLiteral("update actual picks"), MarkerInterpolPanel);
  BatchSaveMarkerFile = new QPushButton(QStringLiteral("batch save"), MarkerInterpolPanel);
  CalcMarkerInc = new QPushButton(QStringLiteral("calc.mark.incr."), MarkerInterpolPanel);
  marker->addWidget(MarkerInterpolIgnoreTraceNumbers, 0, 0);
  marker->addWidget(MarkerInterpolViewOnly, 0, 1);
  marker->addWidget(MarkerInterpolUpdatePicks, 1, 0);
  marker->addWidget(BatchSaveMarkerFile, 1, 1);
  marker->addWidget(CalcMarkerInc, 2, 0);
  MarkerInterpolPanel->hide();
}

void TTraceInterpolationProcessing::BuildCorrect3DFileBoxes() {
  RadioGroup1 = HiddenRadioGroup(this, "", {QStringLiteral("fileheader co."), QStringLiteral("traceheader")});
  RadioGroup3 = HiddenRadioGroup(this, "", {QStringLiteral("ASCII-file"), QStringLiteral("z-tracecoord.")});
  RadioGroup4 = HiddenRadioGroup(this, "", {QStringLiteral("lin.interpol."), QStringLiteral("sqr.interpol.")});
  // Two columns put the two items of each group side by side in one row. RadioGroup2 is not in the
  // list: it comes from BuildStepOptionBoxes and keeps the default arrangement.
  for (platform::RadioGroup* group : {RadioGroup1, RadioGroup3, RadioGroup4}) group->SetColumns(2);

  Correct3DFileGroupBox = HiddenBox(this);
  auto* column = new QVBoxLayout(Correct3DFileGroupBox);
  // A radio group in spite of its name, and a child of Correct3DFileGroupBox. It appears and
  // disappears with that box, so it needs no hide of its own. Item 0 is "altitudes", item 1
  // "depths".
  Correct3DFileGroupBox1 = new platform::RadioGroup(QStringLiteral("based on"), Correct3DFileGroupBox);
  Correct3DFileGroupBox1->SetItems({QStringLiteral("altitudes"), QStringLiteral("depths")});
  Correct3DFileGroupBox1->SetColumns(2);
  Correct3DFileGroupBox1->SetItemIndex(0);
  Correct3DFileProjectXAxis = new QCheckBox(QStringLiteral("project on x- or y-axis"), Correct3DFileGroupBox);
  Correct3DFileMakeEquidistant = new QCheckBox(QStringLiteral("make equidistant"), Correct3DFileGroupBox);
  Correct3DFilePureProjection = new QCheckBox(QStringLiteral("only project-no correct"), Correct3DFileGroupBox);
  Correct3DManualReference = new QCheckBox(QStringLiteral("manual z-reference"), Correct3DFileGroupBox);
  column->addWidget(Correct3DFileGroupBox1);
  for (QCheckBox* box : {Correct3DFileProjectXAxis, Correct3DFileMakeEquidistant, Correct3DFilePureProjection,
                         Correct3DManualReference}) {
    column->addWidget(box);
  }
  // toggled fires for a change made by code as well as for a click, so the dialog state also
  // follows a setChecked. With clicked, a replayed step would leave the old value there.
  connect(Correct3DFileProjectXAxis, &QCheckBox::toggled, this,
          [](bool checked) { TraceProcessingDialog.Correct3DFileProjectXAxis = checked; });
}

// Builds one box per phase: the first offers just the button that generates the spectrum, the
// second the filter, taper and input choices that work on it. Both start hidden.
void TTraceInterpolationProcessing::BuildFKBoxes() {
  FKFilterBox1 = HiddenBox(this);
  auto* phase1 = new QVBoxLayout(FKFilterBox1);
  GenerateSpectrum = new QPushButton(QStringLiteral("generate fk-spectrum"), FKFilterBox1);
  phase1->addWidget(GenerateSpectrum);
  // The lambda supplies the button as the sender, because clicked carries a checked state and no
  // object.
  connect(GenerateSpectrum, &QPushButton::clicked, this, [this] { GenerateSpectrumClick(GenerateSpectrum); });

  FKSpectrumGroupBox1 = HiddenBox(this);
  auto* phase2 = new QGridLayout(FKSpectrumGroupBox1);
  // Filter range, taper and the two widths share this frame, so they can be shown or hidden as a
  // unit, apart from the input choice and the reset button.
  FKFilterPanel1 = new QFrame(FKSpectrumGroupBox1);
  auto* taper = new QGridLayout(FKFilterPanel1);
  taper->setContentsMargins(0, 0, 0, 0);
  FKSpectrumFilterRange = new platform::RadioGroup(QString(), FKFilterPanel1);
  FKSpectrumFilterRange->SetItems({QStringLiteral("bandpass"), QStringLiteral("notchfilter")});
  FKSpectrumTaper = new platform::RadioGroup(QString(), FKFilterPanel1);
  FKSpectrumTaper->SetItems(
      {QStringLiteral("none"), QStringLiteral("linear"), QStringLiteral("Hanning"), QStringLiteral("Hanning **2")});
  FKSpectrumTaper->SetColumns(2);
  FKTaperWidthF = new QSpinBox(FKFilterPanel1);
  FKTaperWidthK = new QSpinBox(FKFilterPanel1);
  // 0 is allowed and means no taper width. It is also the value a new spin box has, so setting
  // this range changes nothing.
  for (QSpinBox* spin : {FKTaperWidthF, FKTaperWidthK}) spin->setRange(0, 32000);
  taper->addWidget(FKSpectrumFilterRange, 0, 0, 1, 2);
  taper->addWidget(FKSpectrumTaper, 0, 2, 1, 2);
  taper->addWidget(new QLabel(QStringLiteral("taper width (f):"), FKFilterPanel1), 1, 0);
  taper->addWidget(FKTaperWidthF, 1, 1);
  taper->addWidget(new QLabel(QStringLiteral("taper width (k):"), FKFilterPanel1), 1, 2);
  taper->addWidget(FKTaperWidthK, 1, 3);
  FKSpectrumInput = new platform::RadioGroup(QString(), FKSpectrumGroupBox1);
  // The index of an item goes into the dialog state and to the button loop below, so the order is
  // part of what the readers of FKSpectrumInput rely on: 0 is "manual input", 5 "random noise
  // suppression".
  FKSpectrumInput->SetItems({QStringLiteral("manual input"), QStringLiteral("velocity range"), QStringLiteral("neg. kx"),
                             QStringLiteral("pos. kx"), QStringLiteral("single velocity"),
                             QStringLiteral("random noise suppression")});
  FKSpectrumInput->SetColumns(2);
  ResetFKPolygon = new QPushButton(QStringLiteral("reset"), FKSpectrumGroupBox1);
  phase2->addWidget(FKFilterPanel1, 0, 0, 1, 2);
  phase2->addWidget(FKSpectrumInput, 1, 0);
  phase2->addWidget(ResetFKPolygon, 1, 1, Qt::AlignTop);

  // The sequence window's add reads the choices from the dialog state.
  TraceProcessingDialogState& dialog = TraceProcessingDialog;
  // The lambdas outlive this method. Capturing the reference works because it names the global
  // dialog state and not a local object.
  connect(FKSpectrumFilterRange, &platform::RadioGroup::Clicked, this,
          [this, &dialog] { dialog.FKSpectrumFilterRange = FKSpectrumFilterRange->ItemIndex(); });
  connect(FKSpectrumTaper, &platform::RadioGroup::Clicked, this,
          [this, &dialog] { dialog.FKSpectrumTaper = FKSpectrumTaper->ItemIndex(); });
  connect(FKSpectrumInput, &platform::RadioGroup::Clicked, this,
          [this, &dialog] { dialog.FKSpectrumInput = FKSpectrumInput->ItemIndex(); });
  // The start choices are "bandpass", "none" and "manual input". They are set before the buttons
  // are connected below, so opening the window builds no polygon.
  for (platform::RadioGroup* group : {FKSpectrumFilterRange, FKSpectrumTaper, FKSpectrumInput}) group->SetItemIndex(0);
  // Only the user's choice builds a polygon; a replay sets the item and keeps its parameters.
  for (int i = 0; i < FKSpectrumInput->Count(); ++i) {
    // A radio button emits clicked for the user's click but not when code checks it, which
    // separates a choice from a replay. The index is captured by value, since the loop variable is
    // gone when the click comes.
    connect(FKSpectrumInput->Button(i), &QRadioButton::clicked, this, [this, i] {
      // Sets the item first, so that FKSpectrumInputClick finds the new choice in the group
      // whichever handler of the click Qt runs first.
      FKSpectrumInput->SetItemIndex(i);
      FKSpectrumInputClick();
    });
  }
  // textChanged follows the text of the field, so it reacts while the user is typing and also when
  // code sets a different number. Code that loads stored widths must reckon with these handlers
  // being called.
  connect(FKTaperWidthF, &QSpinBox::textChanged, this, &TTraceInterpolationProcessing::FKSpectrumTaperFEditChange);
  connect(FKTaperWidthK, &QSpinBox::textChanged, this, &TTraceInterpolationProcessing::FkSpectrumTaperkEditChange);
  connect(ResetFKPolygon, &QPushButton::clicked, this, &TTraceInterpolationProcessing::ResetFKPolygonClick);
}

void TTraceInterpolationProcessing::BuildSecondLineBox() {
  SecondLineGroupBox = HiddenBox(this, "second line");
  auto* line = new QGridLayout(SecondLineGroupBox);
  LoadSecondLine = new QPushButton(QStringLiteral("Load"), SecondLineGroupBox);
  // Stays empty until a name is put in; the label sits next to the load button so that both read
  // as one row.
  SecondFileNameLabel = new QLabel(SecondLineGroupBox);
  TrueDistanceSecondLine = new QCheckBox(QStringLiteral("use coordinates"), SecondLineGroupBox);
  line->addWidget(LoadSecondLine, 0, 0);
  line->addWidget(SecondFileNameLabel, 0, 1);
  line->addWidget(TrueDistanceSecondLine, 1, 0, 1, 2);
  connect(LoadSecondLine, &QPushButton::clicked, this, &TTraceInterpolationProcessing::LoadSecondLineClick);

  // "insert profile": the second profile after the last trace instead of after a chosen one.
  EditSecondProfileButtonBox = new QFrame(this);
  auto* insert = new QVBoxLayout(EditSecondProfileButtonBox);
  AttachSecondProfile = new QRadioButton(QStringLiteral("Attach at end"), EditSecondProfileButtonBox);
  // Qt treats radio buttons as exclusive by default, and a checked one can then not be unchecked
  // by clicking it again. Without this line the lone button could be switched on but never off.
  AttachSecondProfile->setAutoExclusive(false);
  insert->addWidget(AttachSecondProfile);
  connect(AttachSecondProfile, &QRadioButton::clicked, this, &TTraceInterpolationProcessing::EditTracesButtonClick);
  EditSecondProfileButtonBox->hide();
  EditSpinTracesBox = new QFrame(this);
  EditSpinTracesBox->hide();
}

void TTraceInterpolationProcessing::BuildSingleOptionControls() {
  // Collects loose controls that need no box of their own. The controls are hidden one by one
  // below, while the panel itself is not, so a step can show just the ones it needs.
  SingleOptionsPanel = new QFrame(this);
  auto* grid = new QGridLayout(SingleOptionsPanel);
  grid->setContentsMargins(0, 0, 0, 0);
  ApplyOnAllShots = new QPushButton(SingleOptionsPanel);
  InterpolateGroups = new QPushButton(SingleOptionsPanel);
  GetZeroTracesButton = new QPushButton(SingleOptionsPanel);
  GetFactorsFor3DFile = new QPushButton(SingleOptionsPanel);
  UseLineParts = new QCheckBox(QStringLiteral("use line parts"), SingleOptionsPanel);
  ShiftProfileStartCoordinate = new QCheckBox(QStringLiteral("shift profile start coordinate"), SingleOptionsPanel);
  extracttracessamples = new QCheckBox(QStringLiteral("extract coordinate/time range"), SingleOptionsPanel);
  KeepMarkers = new QCheckBox(QStringLiteral("keep markers"), SingleOptionsPanel);
  LoadPickData = new QPushButton(QStringLiteral("load pick data"), SingleOptionsPanel);
  int index = 0;
  // The order of the list decides the place of each control in the grid, so inserting one in the
  // middle moves those after it. The element type is written out because buttons and check boxes
  // share only the base QWidget.
  for (QWidget* w : std::initializer_list<QWidget*>{ApplyOnAllShots, InterpolateGroups, GetZeroTracesButton,
                                                    GetFactorsFor3DFile, UseLineParts, ShiftProfileStartCoordinate,
                                                    extracttracessamples, KeepMarkers, LoadPickData}) {
    w->hide();
    // Fills two columns row by row: ShiftProfileStartCoordinate with index 5 goes to row 2, column
    // 1, and LoadPickData with index 8 to row 4, column 0. Hidden widgets take no room in a Qt
    // layout, so rows without a visible control collapse.
    grid->addWidget(w, index / 2, index % 2);
    ++index;
  }
}

}  // namespace processing
