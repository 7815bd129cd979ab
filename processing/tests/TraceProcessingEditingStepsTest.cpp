// The trace interpolation, resorting and editing steps of the trace-processing window driven
// offscreen: every handler as the user's click and as a replay, the options and their integer
// parameters, "markerinterpol"'s kept increments and marker options, "make equidist.traces" on
// a profile without header distances, and a marker interpolation that carries the picks.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/control/TraceLoopSteps.h"
#include "processing/control/TraceStepRunner.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/scans/EditPointTable.h"
#include "shell/testing/ScanTestProfile.h"

namespace processing {
namespace editing_steps_test {

using testsupport::TraceWindowTest;
using W = TTraceInterpolationProcessing;
using Flag = bool ProcessingWindowGroupFlags::*;
using Control = QWidget* (*)(W&);

// Checks that each step works in both directions: a click takes defaults and options from the
// controls into shell::StepGlobals.CurrentStep, and a replay takes the stored values and sets the
// controls from them. The table kCases feeds one loop with what the steps share, and the later
// tests cover what depends on header distances, the marker mode or the picks. Since the state is
// global, a test puts the file header, the edit values and the kept increments in place before the
// click that reads them. Values are seeded to differ from the expected result, so that a handler
// which does nothing fails.
constexpr Flag kInterpolation = &ProcessingWindowGroupFlags::TraceGroupInterpolation;
constexpr Flag kEdit = &ProcessingWindowGroupFlags::TraceGroupEdit;
constexpr Flag kFK = &ProcessingWindowGroupFlags::TraceGroupFK;

// Adds fake scan services to the trace window fixture, so that a test can set and read what a step
// tells them, such as headerDistances.
class TraceProcessingEditingStepsTest : public TraceWindowTest {
 protected:
  void SetUp() override {
    TraceWindowTest::SetUp();
    // The services are registered by address and scan_ is a member of the fixture, so the pointer
    // is good only as long as this test object lives.
    shell::SetScanServices(&scan_);
  }
  void TearDown() override {
    // The global form pointer is set to null before the base class tears down, so that no later
    // test starts with a value left by this one.
    SequenceProcessing = nullptr;
    TraceWindowTest::TearDown();
  }

  // The grid's headings are ordinary cells of row 0, which is why the data loops start at row 1. A
  // heading that was never set reads as empty.
  QString Heading(int column) const {
    const QTableWidgetItem* item = window_.StringGrid1->item(0, column);
    return item == nullptr ? QString() : item->text();
  }

  shell::scantest::FakeScanServices scan_;
};

// One row of the step table. Parameters are numbered 1 to 4, so slot 0 of every array is a filler.
// A field given as {} becomes all false, all zero or, for the captions, all null pointers; null
// captions do no harm because a caption is read only where its used flag is true.
struct StepCase {
  const char* step;
  Flag mode;
  // The handler behind the step's button, which Replay runs without a click.
  void (W::*handler)(QObject*);
  std::array<bool, 5> used;
  std::array<const char*, 5> captions;
  const char* hint1;  // the first used row's hint, "" to skip
  std::array<float, 5> defaults;
  bool gridShown;
  // The step works on single traces: the ranges button is disabled and the single-trace button has
  // to be checked.
  bool singleTracesOnly;
  bool clearsEditList;
  // An empty text still checks that the heading is empty; only nullptr leaves the check out.
  const char* heading2;  // grid column 2 after the reset, nullptr when the grid is not reset
  Control box;           // shown with the step
  bool replayClears;     // a replay clears the real parameters too
};

// These functions give panels of different widget types one common signature. Pointers to members
// could not share a table column, since a pointer to a QCheckBox member does not convert to one
// for a QWidget member.
QWidget* MarkerPanel(W& w) { return w.MarkerInterpolPanel; }
QWidget* Parameters(W& w) { return w.GroupBox1; }
QWidget* Resampling(W& w) { return w.TraceIncrResamplingGroupBox; }
QWidget* ResortBox(W& w) { return w.ResortTraceHeaderBox; }
QWidget* EquidistBox(W& w) { return w.MakeEquidistTracesGroupBox; }
QWidget* LineParts(W& w) { return w.UseLineParts; }
QWidget* KeepMarkersBox(W& w) { return w.KeepMarkers; }
QWidget* TraceKinds(W& w) { return w.EditTracesButtonBox; }
QWidget* Groups(W& w) { return w.InterpolateGroups; }
QWidget* ExtractWindow(W& w) { return w.extracttracessamples; }
QWidget* SecondLine(W& w) { return w.SecondLineGroupBox; }
QWidget* SecondProfileKinds(W& w) { return w.EditSecondProfileButtonBox; }
QWidget* CmpBox(W& w) { return w.CMPCombineButtonBox; }
QWidget* MergeBox(W& w) { return w.MergeProfileGroupBox; }
QWidget* MixBox(W& w) { return w.MixProfileGroupBox; }

// Some columns are independent of each other. "remove range" hides the grid but still resets its
// headings, and so do "combine files f.CMP", "merge files" and "mix profile". Using no parameters
// does not mean that a replay clears them: "remove" has none and keeps the stored values, while
// YFlipProfile, XFlipProfile and "resort-traceheader" clear them. Only "markerinterpol" and
// "XFlip-3DFile" expect a default other than zero, a 1 in parameter 1.
const StepCase kCases[] = {
    {"markerinterpol", kInterpolation, &W::markerinterpolClick, {false, true, true, true, true},
     {"", "trace increment", "marker increment", "1. time ns", "2. time ns"},
     "enter the wanted trace increment after interpolation in METER", {0, 1, 0, 0, 0}, true, false, true, "markerinc.",
     MarkerPanel, false},
    {"Traceinterpol-3DFile", kInterpolation, &W::Traceinterpol3DFileClick, {false, true, true, false, false},
     {"", "trace increment", "profile length", "", ""}, "enter the wanted trace increment after interpolation in METER",
     {}, false, false, false, nullptr, Parameters, false},
    {"XFlip-3DFile", kInterpolation, &W::XFlip3DFileClick, {false, true, false, false, false},
     {"", "Flip mode (0,1,2)", "", "", ""}, "", {0, 1, 0, 0, 0}, false, false, false, nullptr, Parameters, false},
    {"traceincr-resampling", kInterpolation, &W::TraceResamplingClick, {false, true, false, false, false},
     {"", "trace increment", "", "", ""}, "enter the wanted trace increment after interpolation in METER", {}, false,
     false, false, nullptr, Resampling, false},
    {"YFlipProfile", kInterpolation, &W::YFlipProfileClick, {}, {}, "", {}, false, false, false, nullptr, Parameters,
     true},
    {"resort-group", kInterpolation, &W::ResortGroupClick, {false, true, true, false, false},
     {"", "nr. of traces", "trace difference", "", ""}, "enter the number of traces to be combined", {}, false, false,
     false, nullptr, Parameters, false},
    {"XFlipProfile", kInterpolation, &W::XFlipProfileClick, {}, {}, "", {}, false, false, false, nullptr, Parameters,
     true},
    {"resort-traceheader", kInterpolation, &W::ResortFileHeaderClick, {}, {}, "", {}, false, false, false, nullptr,
     ResortBox, true},
    {"make equidist.traces", kInterpolation, &W::MakeEquidistantTracesClick, {false, true, true, true, false},
     {"", "trace incr.", "start distance", "end distance", ""}, "enter the wanted trace increment in METER", {}, false,
     false, false, nullptr, EquidistBox, false},
    {"remove", kEdit, &W::RemoveTracesClick, {}, {}, "", {}, true, false, true, "2.trace nr.", KeepMarkersBox, false},
    {"remove range", kEdit, &W::RemoveFrontBackClick, {false, true, true, true, false},
     {"", "front range", "back range", "upd.coord.(0-yes)", ""},
     "enter the range to be removed at the beginning of the file in METER", {}, false, false, true, "2.trace nr.",
     Parameters, false},
    {"reverse polarity", kEdit, &W::ReverseTracesClick, {}, {}, "", {}, true, false, true, "2.trace nr.", LineParts,
     false},
    {"set to zero", kEdit, &W::SetToZeroTracesClick, {}, {}, "", {}, true, false, true, "2.trace nr.", TraceKinds,
     false},
    {"interpolate", kEdit, &W::InterpolateTracesClick, {false, true, true, true, true},
     {"", "start distance", "end distance", "group interval", "group length"},
     "enter the start distance for generating the interpolation trace groups in METER", {}, true, false, true,
     "2.trace nr.", Groups, false},
    {"duplicate", kEdit, &W::DuplicateTracesClick, {}, {}, "", {}, true, true, true, "2.trace nr.", TraceKinds, false},
    {"extract", kEdit, &W::ExtractTracesClick, {false, true, true, true, true},
     {"", "start x-coord.", "end x-coord.", "start y-coord.", "end y-coord."},
     "enter the start x-coordinate in METER for generating the extract range from the traceheader coordinates", {}, true,
     false, true, "2.trace nr.", ExtractWindow, false},
    {"replace", kEdit, &W::ReplaceTracesClick, {}, {}, "", {}, true, false, true, "2.trace nr.", SecondLine, false},
    {"insert profile", kEdit, &W::InsertProfileClick, {}, {}, "", {}, true, false, true, "2.trace nr.",
     SecondProfileKinds, false},
    {"combine files f.CMP", kEdit, &W::CombineProfilesForCMPClick, {}, {}, "", {}, false, false, true, "2.trace nr.",
     CmpBox, false},
    {"merge files", kEdit, &W::MergeFilesClick, {}, {}, "", {}, false, false, true, "2.trace nr.", MergeBox, false},
    {"insert zero traces", kEdit, &W::InsertZeroTracesClick, {}, {}, "", {}, true, true, true, "range[METER]", TraceKinds,
     false},
    {"move", kEdit, &W::MoveTracesClick, {}, {}, "", {}, true, true, true, "time [ns]", TraceKinds, false},
    {"mix profile", kFK, &W::MixProfileClick, {}, {}, "", {}, false, false, true, "", MixBox, false},
};

TEST_F(TraceProcessingEditingStepsTest, EveryStepAsClickAndReplaySetsItsParametersPanelAndGrid) {
  for (const StepCase& c : kCases) {
    SCOPED_TRACE(c.step);
    OpenInMode(c.mode);
    EXPECT_TRUE(FindLoopStep(c.step) != nullptr || IsTraceRoutineStep(c.step));  // the runner knows it
    // Three entries are seeded for every step, so the count afterwards tells a cleared list (0)
    // from one left alone (3).
    shell::EditValues.Count = 3;
    // Slots 1 to 4 start at 9, a value no row expects, so each default has to be written by the
    // click.
    shell::StepGlobals.CurrentStep.FloatParams = {0, 9, 9, 9, 9};
    window_.StepButton(c.step)->click();
    EXPECT_EQ(Step().StepName, c.step);
    EXPECT_EQ(window_.CheckedStepName(), c.step);
    EXPECT_EQ(EnabledEdits(), c.used);
    // The edits enabled on screen and the flags stored with the step must agree, or a stored step
    // would use other parameters than the user saw.
    EXPECT_EQ(Step().ParamUsed, c.used);
    for (size_t i = 1; i <= 4; ++i) {
      if (c.used[i]) {
        EXPECT_EQ(window_.FilterLabels[i]->text().toStdString(), c.captions[i]) << i;
      }
    }
    if (*c.hint1 != '\0') {
      // The hint belongs to the first edit in use, and the edit and its label must both show it.
      const size_t first = c.used[1] ? 1 : 2;
      EXPECT_EQ(window_.FilterEdits[first]->toolTip().toStdString(), c.hint1);
      EXPECT_EQ(window_.FilterLabels[first]->toolTip().toStdString(), c.hint1);
    }
    EXPECT_EQ(Step().FloatParams, c.defaults);
    // isHidden tells only whether a widget itself was hidden, not whether a parent was, so the
    // surrounding group box is asked as well.
    EXPECT_EQ(!window_.StringGrid1->isHidden() && !window_.EditTraceGroupBox->isHidden(), c.gridShown);
    EXPECT_EQ(window_.EditTraceRangesButton->isEnabled(), !c.singleTracesOnly);
    if (c.singleTracesOnly) {
      EXPECT_TRUE(window_.EditTracesButton->isChecked());
    }
    EXPECT_EQ(shell::EditValues.Count, c.clearsEditList ? 0 : 3);
    if (c.heading2 != nullptr) {
      EXPECT_EQ(Heading(2), QString::fromLatin1(c.heading2));
    }
    EXPECT_FALSE(c.box(window_)->isHidden());
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);

    // The replay keeps the stored values, but for the steps without parameters.
    shell::StepGlobals.CurrentStep.FloatParams = {0, 5, 6, 7, 8};
    // The values 5 to 8 differ from the defaults and from the 9s above, so keeping them shows that
    // the replay did not run the click's reset.
    Replay(c.handler);
    EXPECT_EQ(Step().StepName, c.step);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Step().FloatParams, c.replayClears ? (std::array<float, 5>{}) : (std::array<float, 5>{0, 5, 6, 7, 8}));
    EXPECT_EQ(EnabledEdits(), c.used);
  }
  // The longest name is stored whole.
  EXPECT_EQ(std::string("make equidist.traces").size(), shell::ShortString::Capacity);
}

// Check boxes and radio groups and the integer parameter each of them fills.
TEST_F(TraceProcessingEditingStepsTest, OptionsFillTheirIntegerParametersAndReplaysSetThem) {
  // Names a check box by member pointer and the index in IntParams that it fills. UseLineParts
  // appears with three steps and fills slot 2 in each.
  struct BoxCase {
    const char* step;
    Flag mode;
    void (W::*handler)(QObject*);
    QCheckBox* W::*box;
    size_t slot;
  };
  const BoxCase boxes[] = {
      {"make equidist.traces", kInterpolation, &W::MakeEquidistantTracesClick, &W::MakeEquidistTracesUseTraceDelays,
       EquidistantParams::UseTraceDelays},
      {"make equidist.traces", kInterpolation, &W::MakeEquidistantTracesClick, &W::MakeEquidistTracesNoInterpolation,
       EquidistantParams::NoInterpolation},
      {"markerinterpol", kInterpolation, &W::markerinterpolClick, &W::CommentMarker,
       MarkerInterpolParams::CommentMarkers},
      {"remove", kEdit, &W::RemoveTracesClick, &W::UseLineParts, 2},
      {"remove", kEdit, &W::RemoveTracesClick, &W::KeepMarkers, TraceEditParams::KeepMarkers},
      {"reverse polarity", kEdit, &W::ReverseTracesClick, &W::UseLineParts, 2},
      {"extract", kEdit, &W::ExtractTracesClick, &W::UseLineParts, 2},
      {"extract", kEdit, &W::ExtractTracesClick, &W::ShiftProfileStartCoordinate, TraceEditParams::ShiftStart},
      {"extract", kEdit, &W::ExtractTracesClick, &W::extracttracessamples, TraceEditParams::Window},
  };
  for (const BoxCase& c : boxes) {
    SCOPED_TRACE(std::string(c.step) + " " + std::to_string(c.slot));
    OpenInMode(c.mode);
    // The box is set first, since the step's click is what copies it into the parameter. The
    // second pass clicks a button that is already checked, and the handler has to run again for
    // the 0 to arrive.
    for (const bool checked : {true, false}) {
      (window_.*c.box)->setChecked(checked);
      window_.StepButton(c.step)->click();
      EXPECT_EQ(Step().IntParams[c.slot], checked ? 1 : 0);
    }
    // The loop left the box unticked, so a ticked box after the replay can only come from the
    // stored 1.
    shell::StepGlobals.CurrentStep.IntParams[c.slot] = 1;
    Replay(c.handler);
    EXPECT_TRUE((window_.*c.box)->isChecked());
    shell::StepGlobals.CurrentStep.IntParams[c.slot] = 2;  // only exactly 1 ticks a box
    // The box is ticked at this point, so the 2 has to untick it actively.
    Replay(c.handler);
    EXPECT_FALSE((window_.*c.box)->isChecked());
  }

  // Like BoxCase but for radio groups, whose item index goes into integer parameter 1.
  struct ChoiceCase {
    const char* step;
    Flag mode;
    void (W::*handler)(QObject*);
    platform::RadioGroup* W::*group;
    int item;
    bool takenOnReplay;  // the choice is read on every call
  };
  // Every item differs from 0, the value stored before the replay, so the two possible results
  // cannot be confused.
  const ChoiceCase choices[] = {
      {"traceincr-resampling", kInterpolation, &W::TraceResamplingClick, &W::TraceIncrResamplingRadioGroup, 1, false},
      {"resort-traceheader", kInterpolation, &W::ResortFileHeaderClick, &W::ResortTraceHeaderChoice, 2, false},
      {"mix profile", kFK, &W::MixProfileClick, &W::MixProfileChoice, 4, true},
      {"merge files", kEdit, &W::MergeFilesClick, &W::MergeProfileChoice, 3, true},
  };
  for (const ChoiceCase& c : choices) {
    SCOPED_TRACE(c.step);
    OpenInMode(c.mode);
    (window_.*c.group)->SetItemIndex(c.item);
    window_.StepButton(c.step)->click();
    EXPECT_EQ(Step().IntParams[1], c.item);
    // The stored 0 now disagrees with the group. "traceincr-resampling" must follow the parameter
    // and go from item 1 to 0, while "mix profile" must keep item 4 and write it back over the 0.
    shell::StepGlobals.CurrentStep.IntParams[1] = 0;
    Replay(c.handler);
    EXPECT_EQ((window_.*c.group)->ItemIndex(), c.takenOnReplay ? c.item : 0);
    EXPECT_EQ(Step().IntParams[1], c.takenOnReplay ? c.item : 0);
  }
}

TEST_F(TraceProcessingEditingStepsTest, MarkerInterpolationStartsFromTheKeptIncrementsAndTheMarkerOptions) {
  OpenInMode(kInterpolation);
  // No run yet: the profile's trace increment is proposed and kept.
  shell::FileHeader.TraceIncrement = 0.25F;
  // The kept marker increment becomes parameter 2 and fills column 2 of the grid.
  MarkerInterpolation.MarkerInterpolMarkerIncrement = 2;
  // The four boxes are ticked before the click because the click is what reads them.
  window_.KeepAllDistanceMarkers->setChecked(true);
  window_.LastTraceMarker->setChecked(true);
  window_.FirstTraceMarker->setChecked(true);
  window_.FixEndCoordinate->setChecked(true);
  window_.StepButton("markerinterpol")->click();
  EXPECT_EQ(MarkerInterpolation.MarkerInterpolTraceIncrement, 0.25F);
  // The end-fix code is a sum, 1 for the last trace and 2 for the first, so both boxes give 3. The
  // 1 after it is the ticked FixEndCoordinate.
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 0.25F, 2, 3, 1}));
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::KeepAllMarkers], 1);  // the box was enabled
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::MinExtrema], 2);
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::Contrast], 4);
  EXPECT_EQ(window_.MarkerExtremaNr->text(), QStringLiteral("2"));
  EXPECT_EQ(window_.StringGrid1->item(1, 2)->text(), QStringLiteral("2"));  // the increment in every row
  // The markers are detected (marker mode 0): the keep-all box is off while the step is current.
  EXPECT_FALSE(window_.KeepAllDistanceMarkers->isEnabled());
  EXPECT_TRUE(window_.MarkerExtremaNr->isEnabled());

  // A marker increment typed into edit 2 goes into every row and into the edit values.
  window_.StringGrid1->setItem(1, 1, new QTableWidgetItem(QStringLiteral("7")));
  window_.FilterEdits[2]->setText(QStringLiteral("5"));
  // QLineEdit clears its modified flag in setText, so the flag is set by hand to make the text
  // look typed.
  window_.FilterEdits[2]->setModified(true);
  window_.Filter1EditExit(2);
  EXPECT_EQ(Step().FloatParams[2], 5.0F);
  // Without a second data row the loop could not show that the increment reaches more than the
  // first row.
  ASSERT_GT(window_.StringGrid1->rowCount(), 2);
  for (int r = 1; r < window_.StringGrid1->rowCount(); ++r) {
    EXPECT_EQ(window_.StringGrid1->item(r, 2)->text(), QStringLiteral("5")) << r;
  }
  ASSERT_EQ(shell::EditValues.Count, 1);
  EXPECT_EQ(shell::EditValues.TraceNumbers[1], 7);
  EXPECT_EQ(shell::EditValues.Values[1], 5.0F);

  // A second click leaves the skip count.
  window_.StepButton("markerinterpol")->click();
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::SkipTraces], 4);
  EXPECT_EQ(window_.SkipTracesSpinEdit->value(), 4);

  // Header markers: parameters 3 and 4 are not used and the keep-all box counts.
  shell::FileHeader.FormatMarkerMode = 1;
  // The mode was changed after the last click, so the box is still disabled here; the click on the
  // step enables it.
  window_.KeepAllDistanceMarkers->setChecked(false);
  window_.StepButton("markerinterpol")->click();
  EXPECT_EQ(EnabledEdits(), (std::array<bool, 5>{false, true, true, false, false}));
  EXPECT_TRUE(window_.KeepAllDistanceMarkers->isEnabled());
  EXPECT_FALSE(window_.MarkerExtremaNr->isEnabled());
  // With the box enabled by the click before, this one reads its unticked state and stores 0.
  window_.StepButton("markerinterpol")->click();
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::KeepAllMarkers], 0);

  // A replay sets the fixes from the end-fix code.
  for (const auto& [code, last, first] : {std::tuple{1.0F, true, false}, std::tuple{2.0F, false, true},
                                          std::tuple{0.0F, false, false}, std::tuple{3.0F, true, true}}) {
    // The codes read back as they were built: 1 ticks the last trace, 2 the first, 3 both and 0
    // neither.
    shell::StepGlobals.CurrentStep.FloatParams[MarkerInterpolParams::EndFix] = code;
    // A value of 0.2 is not zero, yet it must leave the box unticked. The box was ticked at the
    // start of the test, so the first replay has to change it.
    shell::StepGlobals.CurrentStep.FloatParams[MarkerInterpolParams::FixEndCoordinate] = 0.2F;
    Replay(&W::markerinterpolClick);
    EXPECT_EQ(window_.LastTraceMarker->isChecked(), last) << code;
    EXPECT_EQ(window_.FirstTraceMarker->isChecked(), first) << code;
    EXPECT_FALSE(window_.FixEndCoordinate->isChecked());
  }
}

TEST_F(TraceProcessingEditingStepsTest, EquidistantTracesTakeTheHeaderDistancesAndStackingSwitchesParameterFour) {
  // Header distances 0.5 .. 60 m.
  input_ = WriteProfile("ROHDATA/DIST.00T", {.traces = 120, .samples = 120},
                        [](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) { h.Distance = 0.5 * t; });
  // The new profile has to be entered in the list and its header read before the window opens,
  // since the step takes its distances from that file.
  shell::FileHeader.DataFileNames[1] = input_;
  shell::ReadListedFileHeader(1);
  OpenInMode(kInterpolation);
  window_.MakeEquidistTracesNoInterpolation->setChecked(false);
  window_.StepButton("make equidist.traces")->click();
  // Start and end come from the first and last trace, 0.5 * 1 and 0.5 * 120. The increment stays 0
  // for the user to enter.
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 0, 0.5F, 60, 0}));
  EXPECT_TRUE(prompter_.MessageTexts().empty());

  // "no interpolation" keeps what was entered and only adds the stacking bin.
  TypeParameter(1, "0.25");
  // click runs the box's handler as a user would, whereas setChecked only changes the state. The
  // handler must not go through the step's reset, or the typed 0.25 would be lost.
  window_.MakeEquidistTracesNoInterpolation->click();
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{0, 0.25F, 0.5F, 60, 0}));
  EXPECT_EQ(EnabledEdits(), (std::array<bool, 5>{false, true, true, true, true}));
  EXPECT_EQ(window_.FilterLabels[4]->text(), QStringLiteral("bin for stacking"));
  EXPECT_EQ(Step().IntParams[EquidistantParams::NoInterpolation], 1);
  // Switching back disables edit 4 again and still keeps the typed increment.
  window_.MakeEquidistTracesNoInterpolation->click();
  EXPECT_FALSE(window_.FilterEdits[4]->isEnabled());
  EXPECT_EQ(Step().FloatParams[1], 0.25F);

  // All header distances 0: the distances stay 0 and their use is switched off.
  input_ = WriteProfile("ROHDATA/ZERO.00T", {.traces = 20, .samples = 20}, [](int32_t, shell::TTraceRecord&,
                                                                              shell::SampleArray&) {});
  shell::FileHeader.DataFileNames[1] = input_;
  shell::ReadListedFileHeader(1);
  // Set to true beforehand, so that the false below proves that the step itself switched it off.
  scan_.headerDistances = true;
  window_.StepButton("make equidist.traces")->click();
  // The step button starts afresh, so the 0.25 and the distances of the former profile are gone
  // too.
  EXPECT_EQ(Step().FloatParams, (std::array<float, 5>{}));
  EXPECT_FALSE(scan_.headerDistances);
  EXPECT_EQ(prompter_.LastMessageText(), "all traceheader distancies 0 - reset");
}

TEST_F(TraceProcessingEditingStepsTest, ExtractCoordinateWindowSwitchesCaptionsAndHidesTheGrid) {
  OpenInMode(kEdit);
  // Starts from a known state, so that the first click below turns the window on and the second
  // turns it off.
  window_.extracttracessamples->setChecked(false);
  window_.StepButton("extract")->click();
  // A typed value that differs from the default of 0 shows whether the box resets the parameters.
  TypeParameter(1, "3");
  window_.extracttracessamples->click();
  // With the window on, edits 1 and 2 stand for distances and edits 3 and 4 for times in ns, so
  // the same four slots change their meaning with this flag.
  EXPECT_EQ(Step().IntParams[TraceEditParams::Window], 1);
  EXPECT_EQ(Step().FloatParams[1], 3.0F);  // no reset from the box
  EXPECT_EQ(window_.FilterLabels[1]->text(), QStringLiteral("start distance"));
  EXPECT_EQ(window_.FilterLabels[4]->text(), QStringLiteral("end time"));
  EXPECT_EQ(window_.FilterEdits[3]->toolTip(), QStringLiteral("enter the start time in ns for generating the extract range"));
  EXPECT_EQ(window_.FilterEdits[1]->toolTip(),
            QStringLiteral("enter the start x-coordinate in METER for generating the extract range from the fileheader "
                           "coordinates"));
  EXPECT_TRUE(window_.StringGrid1->isHidden());
  // The second click must restore both the coordinate captions and the grid, after which the
  // layout is checked again with the longer set of controls.
  window_.extracttracessamples->click();
  EXPECT_EQ(window_.FilterLabels[1]->text(), QStringLiteral("start x-coord."));
  EXPECT_FALSE(window_.StringGrid1->isHidden());
  platform::testsupport::ExpectFitsWithWholeCaptions(window_);
}

// A marker interpolation with "update actual picks" replaces the actual picks by those carried to
// the output traces and opens the pick-save form.
TEST_F(TraceProcessingEditingStepsTest, MarkerInterpolationWithUpdatedPicksHandsThemToThePickSaveForm) {
  picks::PickSetGlobals& sets = picks::PickSets;
  // This list starts at index 0, unlike the edit values, and its point count is kept apart from
  // it, so the count has to be set to match the two entries.
  sets.ActLineGraph.LineGraphValues.assign(2, picks::LineGraphValueRecord{});
  sets.ActLineGraph.LineGraphValues[0].TraceNumber = 10;
  sets.ActLineGraph.LineGraphValues[1].TraceNumber = 20;
  sets.ActLineGraph.LineGraphValues[0].Time = 5;
  sets.ActLineGraph.LineGraphValues[1].Time = 6;
  sets.ActLineGraphPointCount = 2;
  int saveOpened = 0;
  // The callback holds a reference to a local variable, so it must be removed before this function
  // returns.
  AnalysisWindowHandOver.OpenPickSave = [&saveOpened] { ++saveOpened; };
  OpenInMode(kInterpolation);
  MarkerInterpolation.MarkerInterpolTraceIncrement = 2;  // every second trace
  // The markers will sit on traces 1 and 120, which are 119 traces apart. An increment of 119
  // therefore leaves one unit per trace, and a trace increment of 2 takes every second one.
  MarkerInterpolation.MarkerInterpolMarkerIncrement = 119;
  window_.StepButton("markerinterpol")->click();
  // setChecked works on a disabled box as well, so this makes sure that a user could have ticked
  // it.
  ASSERT_TRUE(window_.MarkerInterpolUpdatePicks->isEnabled());
  window_.MarkerInterpolUpdatePicks->setChecked(true);
  // Only the trace numbers are entered; the step's click has already put the marker increment into
  // column 2.
  window_.StringGrid1->setItem(1, 1, new QTableWidgetItem(QStringLiteral("1")));
  window_.StringGrid1->setItem(2, 1, new QTableWidgetItem(QStringLiteral("120")));
  MarkerInterpolation = {};  // the run keeps its increments for the next choice
  window_.StartClick();
  // Done before the assertions below, because a failing ASSERT returns at once and would leave the
  // callback pointing at a variable that is gone.
  AnalysisWindowHandOver.OpenPickSave = nullptr;
  ASSERT_TRUE(platform::FileExists(PathOf("PROCDATA/LINE.00T"))) << prompter_.LastMessageText();
  EXPECT_EQ(saveOpened, 1);
  // The count is asserted before the entries are read, so a lost pick ends the test here.
  ASSERT_EQ(sets.ActLineGraphPointCount, 2);
  // Every second trace is kept: the picks of traces 10 and 20 sit on output traces 5 and 10.
  EXPECT_EQ(sets.ActLineGraph.LineGraphValues[0].TraceNumber, 5);
  EXPECT_EQ(sets.ActLineGraph.LineGraphValues[1].TraceNumber, 10);
  // The trace number is converted but the time of the pick goes along unchanged.
  EXPECT_EQ(sets.ActLineGraph.LineGraphValues[1].Time, 6.0);
  // Both increments were cleared before the run, so these values must have been stored by the run
  // itself, from the step's parameters.
  EXPECT_EQ(MarkerInterpolation.MarkerInterpolTraceIncrement, 2.0F);
  EXPECT_EQ(MarkerInterpolation.MarkerInterpolMarkerIncrement, 119.0F);
}

TEST_F(TraceProcessingEditingStepsTest, StartHandsTheCmpArrangementToTheRun) {
  OpenInMode(kEdit);
  window_.StepButton("combine files f.CMP")->click();
  // The arrangement is chosen after the step's click, so only StartClick can bring it into the
  // parameters. The step enables none of the four edits, which leaves slot 1 free to carry the
  // choice as a float.
  window_.CMPCombineChoice->SetItemIndex(CombineFilesParams::ZeroOffsetLines);
  window_.StartClick();
  EXPECT_EQ(Step().FloatParams[1], static_cast<float>(CombineFilesParams::ZeroOffsetLines));
}

}  // namespace editing_steps_test
}  // namespace processing
