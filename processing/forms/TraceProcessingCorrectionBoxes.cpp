// The option boxes of the static-correction, phase and muting steps of the trace-processing
// window, and the marker settings and edit-list buttons of its edit panel. Every option calls
// its step's handler again or stores its parameter.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/qt/RadioGroup.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// Creates the option controls inside group boxes and a panel that exist already, sets their first
// choices and connects them to the window's handlers. The static-correction and muting controls
// are copied as a whole into the dialog state by two local functions, which run at each toggle and
// once by hand at the start. The phase, start-time, pick and surgical-mute groups pass a click on
// to their step's handler instead. Some connected widgets, such as the topography group, the
// skip-traces edit and the edit-list buttons, are not created here, so they have to exist before
// the two build methods run.
platform::RadioGroup* NewCorrectionRadioGroup(QWidget* parent, const char* caption, const QStringList& items, int columns) {
  auto* group = new platform::RadioGroup(QString::fromLatin1(caption), parent);
  group->SetItems(items);
  group->SetColumns(columns);
  group->SetItemIndex(0);
  return group;
}

}  // namespace

void TTraceInterpolationProcessing::BuildCorrectionStepBoxes() {
  // The functions connected below keep using this reference after the method has returned, so it
  // must name the lasting state object and never a local copy.
  TraceProcessingDialogState& dialog = TraceProcessingDialog;

  // "static correction": the direction of the shift and where the values come from.
  CorrectionGroupBox->setTitle(QStringLiteral("static correction"));
  // Giving the box to the layout's constructor installs the layout on it. Qt accepts only one
  // layout per widget, so this method is meant to run once per window.
  auto* correction = new QVBoxLayout(CorrectionGroupBox);
  // The three radio buttons exclude each other only because they share a parent. The muting pair
  // below has another parent and therefore forms a choice of its own.
  MoveToNegative = new QRadioButton(QStringLiteral("move to negative times"), CorrectionGroupBox);
  MovetoNegativeShift = new QRadioButton(QStringLiteral("move to negative times/shift"), CorrectionGroupBox);
  MoveToPositive = new QRadioButton(QStringLiteral("move to positive times"), CorrectionGroupBox);
  StaticCorrectionUseAutomaticName = new QCheckBox(QStringLiteral("use automatic filename"), CorrectionGroupBox);
  StaticCorrectionUpdateTraceDelay = new QCheckBox(QStringLiteral("update tracedelays"), CorrectionGroupBox);
  // The defaults are set before any signal is connected, so they run no handler; the direct call
  // of syncStatic further down carries them into the dialog state.
  MoveToNegative->setChecked(true);
  StaticCorrectionUpdateTraceDelay->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{MoveToNegative, MovetoNegativeShift, MoveToPositive,
                                                    StaticCorrectionUseAutomaticName,
                                                    StaticCorrectionUpdateTraceDelay}) {
    correction->addWidget(w);
  }
  // The sequence window's add reads the options from the dialog state.
  const auto syncStatic = [this, &dialog] {
    // All five values are copied whichever control changed. Going from one radio button to another
    // emits toggled for both, so this runs twice and the last run leaves the settled values.
    dialog.MoveToNegative = MoveToNegative->isChecked();
    dialog.MovetoNegativeShift = MovetoNegativeShift->isChecked();
    dialog.MoveToPositive = MoveToPositive->isChecked();
    dialog.StaticCorrectionUseAutomaticName = StaticCorrectionUseAutomaticName->isChecked();
    dialog.StaticCorrectionUpdateTraceDelay = StaticCorrectionUpdateTraceDelay->isChecked();
  };
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           MoveToNegative, MovetoNegativeShift, MoveToPositive, StaticCorrectionUseAutomaticName,
           StaticCorrectionUpdateTraceDelay}) {
    // toggled also fires when code changes a button, which clicked does not, so the dialog state
    // follows controls set by the program as well as by the user.
    connect(b, &QAbstractButton::toggled, this, syncStatic);
  }
  // Without this call the dialog state would keep its earlier contents until the first toggle. It
  // now holds true for the move to negative times and the trace-delay update, and false for the
  // other three.
  syncStatic();
  // Only a user's click runs this handler. Qt emits toggled before clicked, so syncStatic has
  // already stored the new value when the handler starts.
  connect(StaticCorrectionUseAutomaticName, &QCheckBox::clicked, this,
          &TTraceInterpolationProcessing::StaticCorrectionUseAutomaticNameClick);

  // "muting": the side of the curve that is muted.
  MutingGroupBox->setTitle(QStringLiteral("muting"));
  auto* muting = new QVBoxLayout(MutingGroupBox);
  MuteAbove = new QRadioButton(QStringLiteral("mute data above muting curve"), MutingGroupBox);
  MuteBelow = new QRadioButton(QStringLiteral("mute data below muting curve"), MutingGroupBox);
  MuteAbove->setChecked(true);
  muting->addWidget(MuteAbove);
  muting->addWidget(MuteBelow);
  // The side is kept as two flags, and as the buttons exclude each other one of them is true at a
  // time: choosing "below" stores false for MuteAbove and true for MuteBelow.
  const auto syncMuting = [this, &dialog] {
    dialog.MuteAbove = MuteAbove->isChecked();
    dialog.MuteBelow = MuteBelow->isChecked();
  };
  for (QRadioButton* b : {MuteAbove, MuteBelow}) {
    // The two signals have separate work: toggled keeps the flags right however the button
    // changes, while clicked reads the grid again and redraws only after a user's choice.
    connect(b, &QRadioButton::toggled, this, syncMuting);
    // The curve over the section is drawn anew for the side chosen.
    connect(b, &QRadioButton::clicked, this, [this] { ReadEditGrid(ActualizeProfile); });
  }
  syncMuting();

  // "move starttime".
  auto* move = new QVBoxLayout(MoveStartTimeGroupBox);
  // With no margins the radio group fills the box. The caption goes to this inner group, and the
  // outer box gets no title here.
  move->setContentsMargins(0, 0, 0, 0);
  // The helper selects item 0, "fileheader", before the connection below exists, so the first
  // choice cannot run the click handler.
  MoveStartTimeChoice = NewCorrectionRadioGroup(MoveStartTimeGroupBox, "move starttime",
                                      {QStringLiteral("fileheader"), QStringLiteral("manual input")}, 2);
  move->addWidget(MoveStartTimeChoice);
  connect(MoveStartTimeChoice, &platform::RadioGroup::Clicked, this,
          &TTraceInterpolationProcessing::MoveStartTimeGroupBoxClick);

  // "correct max. phase", "corr.max.phase/wrap".
  CorrectMaxPhaseGroupBox->setTitle(QStringLiteral("max. phase"));
  auto* phase = new QGridLayout(CorrectMaxPhaseGroupBox);
  // Items are addressed by position: "pos." is 0, "neg." is 1 and "first onset" is 2. A changed
  // order of the texts would change what an index selects; the same holds for the other groups
  // built by the helper.
  PolarityRadioGroup = NewCorrectionRadioGroup(CorrectMaxPhaseGroupBox, "polarity",
                                     {QStringLiteral("pos."), QStringLiteral("neg."), QStringLiteral("first onset")}, 1);
  TimeCorrectRadioGroup = NewCorrectionRadioGroup(CorrectMaxPhaseGroupBox, "correct time",
                                        {QStringLiteral("no"), QStringLiteral("auto"), QStringLiteral("manual")}, 1);
  MeanCorrectRadioGroup = NewCorrectionRadioGroup(CorrectMaxPhaseGroupBox, "use mean",
                                        {QStringLiteral("no"), QStringLiteral("yes"), QStringLiteral("lineparts")}, 1);
  ZeroCrossingCheckBox = new QCheckBox(QStringLiteral("zero cross."), CorrectMaxPhaseGroupBox);
  phase->addWidget(PolarityRadioGroup, 0, 0);
  phase->addWidget(TimeCorrectRadioGroup, 0, 1);
  phase->addWidget(MeanCorrectRadioGroup, 0, 2);
  // The check box sits in row 1 and spans one row and three columns, below all three groups.
  phase->addWidget(ZeroCrossingCheckBox, 1, 0, 1, 3);
  connect(PolarityRadioGroup, &platform::RadioGroup::Clicked, this,
          &TTraceInterpolationProcessing::PolarityRadioGroupClick);
  connect(TimeCorrectRadioGroup, &platform::RadioGroup::Clicked, this,
          &TTraceInterpolationProcessing::TimeCorrectRadioGroupClick);
  connect(MeanCorrectRadioGroup, &platform::RadioGroup::Clicked, this,
          &TTraceInterpolationProcessing::MeanCorrectRadioGroupClick);
  // The box is one of the step's options: taken like the groups, without a reset.
  connect(ZeroCrossingCheckBox, &QCheckBox::clicked, this, [this] { CorrectMaxPhaseClick(TimeCorrectRadioGroup); });

  // "correct picked phase".
  auto* picked = new QVBoxLayout(PickStaticCorrectionBox);
  picked->setContentsMargins(0, 0, 0, 0);
  // Four items in two columns, with indexes from 0 for "flatten" to 3 for "move pos."; a new item
  // belongs at the end if the present indexes are to keep their meaning.
  CorrectPickPhaseRadioGroup =
      NewCorrectionRadioGroup(PickStaticCorrectionBox, "correct phase",
                    {QStringLiteral("flatten"), QStringLiteral("lowpass"), QStringLiteral("highpass"),
                     QStringLiteral("move pos.")},
                    2);
  picked->addWidget(CorrectPickPhaseRadioGroup);
  connect(CorrectPickPhaseRadioGroup, &platform::RadioGroup::Clicked, this,
          &TTraceInterpolationProcessing::CorrectPickPhaseRadioGroupClick);

  // "surgical muting".
  auto* surgical = new QVBoxLayout(SurgicalMuteGroupBox);
  surgical->setContentsMargins(0, 0, 0, 0);
  // The indexes run from 0 for "Inside mute" to 4 for "Outside mute", and the first is selected at
  // the start.
  SurgicalMuteChoice = NewCorrectionRadioGroup(SurgicalMuteGroupBox, "surgical mute",
                                     {QStringLiteral("Inside mute"), QStringLiteral("Top mute"),
                                      QStringLiteral("Bottom mute"), QStringLiteral("Around mute"),
                                      QStringLiteral("Outside mute")},
                                     2);
  surgical->addWidget(SurgicalMuteChoice);
  connect(SurgicalMuteChoice, &platform::RadioGroup::Clicked, this,
          &TTraceInterpolationProcessing::SurgicalMuteGroupBoxClick);

  // "correct 3Dtopography": the topography source and the manual reference rebuild the panel.
  connect(RadioGroup3, &platform::RadioGroup::Clicked, this, &TTraceInterpolationProcessing::RadioGroup3Click);
  connect(Correct3DManualReference, &QCheckBox::clicked, this,
          &TTraceInterpolationProcessing::Correct3DManualReferenceClick);
}

// Arranges the marker settings in two rows: three label and edit pairs in row 0, and three check
// boxes of two columns each in row 1. The skip-traces label and edit are only placed here; adding
// them to the layout makes them children of the panel.
void TTraceInterpolationProcessing::BuildMarkerSettings(QWidget* panel) {
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  MarkerExtremaNrLabel = new QLabel(QStringLiteral("extrema"), panel);
  MarkerDiffScaleLabel = new QLabel(QStringLiteral("scale"), panel);
  MarkerExtremaNr = new QLineEdit(panel);
  MarkerDiffScale = new QLineEdit(panel);
  for (QLineEdit* edit : {MarkerExtremaNr, MarkerDiffScale}) {
    // The width is measured with the window's font, six digits plus 10 pixels, so the edits grow
    // with a larger font.
    edit->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 10);
  }
  MarkerExtremaNr->setToolTip(QStringLiteral("minimum number of extrema for a detected marker"));
  MarkerDiffScale->setToolTip(QStringLiteral("contrast scale for detecting markers"));
  FirstTraceMarker = new QCheckBox(QStringLiteral("first trace fix"), panel);
  LastTraceMarker = new QCheckBox(QStringLiteral("last trace fix"), panel);
  KeepAllDistanceMarkers = new QCheckBox(QStringLiteral("keep all dist.markers"), panel);
  grid->addWidget(SkipTracesLabel, 0, 0);
  grid->addWidget(SkipTracesSpinEdit, 0, 1);
  grid->addWidget(MarkerExtremaNrLabel, 0, 2);
  grid->addWidget(MarkerExtremaNr, 0, 3);
  grid->addWidget(MarkerDiffScaleLabel, 0, 4);
  grid->addWidget(MarkerDiffScale, 0, 5);
  grid->addWidget(FirstTraceMarker, 1, 0, 1, 2);
  grid->addWidget(LastTraceMarker, 1, 2, 1, 2);
  grid->addWidget(KeepAllDistanceMarkers, 1, 4, 1, 2);
  // textEdited fires for typing only. A text set by code does not run the handlers, so showing a
  // step's values cannot store them again.
  connect(MarkerExtremaNr, &QLineEdit::textEdited, this, &TTraceInterpolationProcessing::MarkerExtremaNrChange);
  connect(MarkerDiffScale, &QLineEdit::textEdited, this, &TTraceInterpolationProcessing::MarkerDiffScaleChange);
  // Both boxes share one handler because their states are stored together in a single parameter: 1
  // for the last trace, 2 for the first, 3 for both.
  for (QCheckBox* fix : {FirstTraceMarker, LastTraceMarker}) {
    connect(fix, &QCheckBox::clicked, this, &TTraceInterpolationProcessing::LastTraceMarkerClick);
  }
  connect(KeepAllDistanceMarkers, &QCheckBox::clicked, this,
          &TTraceInterpolationProcessing::KeepAllDistanceMarkersClick);
  connect(FixEndCoordinate, &QCheckBox::clicked, this, &TTraceInterpolationProcessing::FixEndCoordinateClick);
  connect(CommentMarker, &QCheckBox::clicked, this, &TTraceInterpolationProcessing::CommentMarkerClick);

  // The buttons that fill the edit list.
  connect(ApplyOnAllShots, &QPushButton::clicked, this, &TTraceInterpolationProcessing::ApplyOnAllShotsClick);
  // The connection is the same for each step, and the handler looks at the checked step when it
  // runs: "extract" collects the trace ranges inside a coordinate rectangle, otherwise groups are
  // generated at intervals.
  connect(InterpolateGroups, &QPushButton::clicked, this, &TTraceInterpolationProcessing::InterpolateGroupsClick);
  connect(GetZeroTracesButton, &QPushButton::clicked, this,
          &TTraceInterpolationProcessing::GetZeroTracesButtonClick);
  connect(LoadPickData, &QPushButton::clicked, this, &TTraceInterpolationProcessing::LoadPickDataClick);
  connect(GetFactorsFor3DFile, &QPushButton::clicked, this,
          &TTraceInterpolationProcessing::GetFactorsFor3DFileClick);
  // This button works on the markers already in the grid, whereas the others above fill the list
  // from a file, the picks or the step's parameters.
  connect(CalcMarkerInc, &QPushButton::clicked, this, &TTraceInterpolationProcessing::CalcMarkerIncClick);
  connect(BatchSaveMarkerFile, &QPushButton::clicked, this,
          &TTraceInterpolationProcessing::BatchSaveMarkerFileClick);
}

}  // namespace processing
