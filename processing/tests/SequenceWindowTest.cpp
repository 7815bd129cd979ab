// The sequence window driven offscreen through its handlers: editing the flow, the label, the
// runs over the current line, over chosen lines and from batch files, and the preparation's
// questions before a run.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/ProcessingFlowFile.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "signal/Levinson.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

// Profile and RampPlus both take their size from these two constants, so the written data and the
// expected values change together. A default profile holds 3 * 8 = 24 samples.
constexpr int32_t kTraces = 3;
constexpr uint16_t kSamples = 8;

// The value encodes its place: trace 2, sample 5 is 205. Two traces exchanged or a trace shifted
// by one sample therefore fail a comparison, which a constant profile would not show.
float Ramp(int32_t t, int32_t s) { return static_cast<float>(100 * t + s); }

// Fixture for a window that works on global state: the flow in Sequence, the step in
// StepGlobals.CurrentStep and the loaded profile in FileHeader. A test prepares these, queues the
// answers in prompter_ and then calls a handler directly. The answers have to be queued first,
// because the handler asks its questions while it runs.
class SequenceWindowTest : public shell::scantest::ScanTest {
 protected:
  // The window is a member and so is already built when this runs; what is set here reaches its
  // handlers, not its constructor. The base set-up comes first so that the values below are the
  // ones that stand.
  void SetUp() override {
    ScanTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    shell::Globals.ParameterDir = folder_.Path();
    platform::CreateFolder(PathOf("ROHDATA"));
    platform::CreateFolder(PathOf("PROCDATA"));
    platform::SetProgress(&progress_);
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.PlotMode = "Pointmode";
  }
  void TearDown() override {
    window_.hide();
    // The global pointer is cleared while progress_ still exists, and the cancel flag is reset
    // because it would otherwise carry over into the next test.
    platform::SetProgress(nullptr);
    platform::CancelProcessing = false;
    ScanTest::TearDown();
  }

  // ROHDATA/<name> with samples Ramp(t, s) + offset.
  std::string Profile(const std::string& name, float offset = 0, uint16_t samples = kSamples) {
    return WriteProfile("ROHDATA/" + name, {kTraces, samples, 3, 1, 1, 0},
                        [offset, samples](int32_t t, shell::TTraceRecord& header, shell::SampleArray& trace) {
                          header.TraceNumber = t;
                          // Samples count from 1; element 0 of the array is not part of the trace.
                          // Samples() skips it in the same way when reading back.
                          for (int32_t s = 1; s <= samples; ++s) trace[static_cast<std::size_t>(s)] = Ramp(t, s) + offset;
                        });
  }
  // Makes `data` the loaded profile.
  static void Load(const std::string& data) {
    // The name has to be in slot 1 before the call, which is given just the slot number. Slot 1 is
    // the profile a run processes, and slot 2 receives its output.
    shell::FileHeader.DataFileNames[1] = data;
    shell::ReadListedFileHeaderWithDisplay(1);
  }

  // The current step as the parameter windows leave it: "addition" of `value` unless named.
  static shell::ProcessingStep& SetCurrentStep(const char* name, float value = 0) {
    // The reference is to the global step itself, so options a test sets through it are what the
    // next AddFilterClick or ReplaceFilterClick takes. The step is emptied first to keep options
    // of an earlier step out. ParamUsed[1] is set even for value 0; tests of steps without a first
    // value set it back to false.
    shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
    step = {};
    step.StepName = name;
    step.MenuCode = shell::FilterWindowMenuCode;
    step.FloatParams[1] = value;
    step.ParamUsed[1] = true;
    return step;
  }
  // Adds "addition" steps of the values, one after the other.
  void AddAdditions(std::initializer_list<float> values) {
    // With a line ticked, just the first value goes before that line: adding clears the tick, and
    // the values after it go to the first free entry.
    for (const float value : values) {
      SetCurrentStep("addition", value);
      window_.AddFilterClick();
    }
  }
  // The values of the "addition" entries 1..count.
  static std::vector<float> AdditionValues(int32_t count) {
    std::vector<float> values;
    // The value is read whatever the entry's name is, so a free entry gives 0. Tests ask for one
    // entry more than the flow has and expect that 0, which proves where the flow ends.
    for (int32_t i = 1; i <= count; ++i) values.push_back(Sequence.SequenceList[static_cast<std::size_t>(i)].FloatParams[1]);
    return values;
  }
  void Tick(int32_t line) { window_.SequenceListBox->item(line)->setCheckState(Qt::Checked); }
  std::vector<int32_t> TickedLines() const {
    std::vector<int32_t> ticked;
    for (int32_t line = 0; line <= shell::MaxProcessingSteps; ++line) {
      if (window_.SequenceListBox->item(line)->checkState() == Qt::Checked) ticked.push_back(line);
    }
    return ticked;
  }
  std::string LineText(int32_t line) const { return window_.SequenceListBox->item(line)->text().toStdString(); }
  // The point is in the coordinates of the list's viewport, which is what the mouse handlers are
  // given. It depends on the list's layout, so the dragging test shows the window first.
  QPoint LinePoint(int32_t line) const { return window_.SequenceListBox->visualItemRect(window_.SequenceListBox->item(line)).center(); }

  // A .pfl file of "addition" steps.
  std::string FlowFile(const std::string& name, std::initializer_list<float> values) {
    shell::ProcessingFlow flow{};
    std::size_t i = 0;
    for (const float value : values) {
      // The index is raised before its first use, because entry 0 is not a step: the values {2, 5}
      // fill entries 1 and 2.
      flow[++i].StepName = "addition";
      flow[i].MenuCode = shell::FilterWindowMenuCode;
      flow[i].FloatParams[ArithmeticParams::Value] = value;
      flow[i].ParamUsed[ArithmeticParams::Value] = 1;
    }
    const std::string path = PathOf(name);
    // An ASSERT cannot be used here, since it returns without a value and this function returns
    // the path.
    EXPECT_TRUE(WriteProcessingFlowFile(path, flow));
    return path;
  }

  // First samples of every trace of a written profile, empty when it does not exist.
  static std::vector<float> Samples(const std::string& data) {
    std::vector<float> samples;
    if (!platform::FileExists(data)) return samples;
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(data);
    // This replaces the contents of the global FileHeader with the header of the file being
    // checked, which is where the loop below gets its trace and sample counts. A test that runs
    // another flow afterwards should load its profile again, as the three-line test does.
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, data)) return samples;
    shell::SampleArray trace{};
    for (int32_t t = 1; t <= shell::FileHeader.NumberOfTraces; ++t) {
      // A short read ends the loop instead of adding the previous trace's samples again, so a
      // truncated file shows as a vector that is too short.
      if (!shell::ReadTrace(file, trace, shell::FileHeader.NumberOfSamples)) break;
      samples.insert(samples.end(), trace.begin() + 1, trace.begin() + 1 + shell::FileHeader.NumberOfSamples);
    }
    return samples;
  }
  // The profile `offset` above the ramp.
  static std::vector<float> RampPlus(float offset) {
    // The order is trace by trace, as Samples() returns it. RampPlus(15) starts with 101 + 15 =
    // 116 and has 201 + 15 = 216 as its ninth value.
    std::vector<float> samples;
    for (int32_t t = 1; t <= kTraces; ++t) {
      for (int32_t s = 1; s <= kSamples; ++s) samples.push_back(Ramp(t, s) + offset);
    }
    return samples;
  }
  std::string Output(const std::string& name) const { return PathOf("PROCDATA/" + name); }

  // Types `text` into the label edit.
  void TypeLabel(const char* text) {
    window_.ProcessingLabelSpinEdit->setText(QString::fromLatin1(text));
    window_.ProcessingLabelSpinEditChange();
  }
  // A run over the current line with the label `label`, confirmed.
  void StartCurrentLine(const char* label) {
    TypeLabel(label);
    prompter_.QueueYesNo(true);
    window_.StartActualLineClick();
  }
  // A run over the chosen raw-data files with the label `label`, confirmed.
  // `furtherFlows` answers the choice of further flows.
  void StartSeveralLines(const char* label, const std::vector<std::string>& files, int filterIndex = 1,
                         const std::vector<std::string>& furtherFlows = {}) {
    TypeLabel(label);
    window_.Filepath->setCurrentText(QStringLiteral("rawdata"));
    prompter_.QueueYesNo(true);
    prompter_.QueueOpenFiles(files, filterIndex);
    // The data files are asked for before the further flows, so the answers are queued in that
    // order. Without further flows nothing is queued, as an answer for a question that is not
    // asked would be left for a later one.
    if (!furtherFlows.empty()) prompter_.QueueOpenFiles(furtherFlows);
    window_.StartSeveralLinesClick();
  }

  platform::RecordingProgress progress_;
  TSequenceProcessing window_;
};

// Answers the next text questions in order with `answers`.
void AnswerTextQuestions(std::vector<QString> answers) {
  // The empty list ends the chain of handlers: {"RUN", "7"} answers two dialogs and then installs
  // nothing more.
  if (answers.empty()) return;
  platform::testsupport::HandleNextModalDialog([answers](QWidget* widget) mutable {
    auto* dialog = qobject_cast<QInputDialog*>(widget);
    const QString answer = answers.front();
    answers.erase(answers.begin());
    // A handler serves one dialog only, so the one for the next question is installed before this
    // dialog is accepted; the tested code may open the next question as soon as this one returns.
    AnswerTextQuestions(answers);
    // A dialog that is no text question is closed, as the modal loop would otherwise never return
    // and the test would hang. It still uses up one answer.
    if (dialog == nullptr) {
      widget->close();
      return;
    }
    dialog->setTextValue(answer);
    dialog->accept();
  });
}

// --- Editing the flow ----------------------------------------------------------------------------

TEST_F(SequenceWindowTest, AddingGoesBeforeTheTickedLineOrIntoTheFirstFreeEntry) {
  AddAdditions({1, 2, 3, 4, 5});
  Tick(3);
  AddAdditions({9});
  EXPECT_EQ(AdditionValues(7), (std::vector<float>{1, 2, 9, 3, 4, 5, 0}));
  EXPECT_EQ(LineText(3), "addition/9 / 0 / 0 / 0 / 0");
  EXPECT_TRUE(TickedLines().empty());

  Tick(12);  // a free line: the step goes to the first free entry
  AddAdditions({8});
  EXPECT_EQ(AdditionValues(8), (std::vector<float>{1, 2, 9, 3, 4, 5, 8, 0}));
  EXPECT_EQ(LineText(12), "");
}

TEST_F(SequenceWindowTest, AFullFlowDropsItsLastStepOnlyWhenALineIsTicked) {
  for (int32_t i = 1; i <= shell::MaxProcessingSteps; ++i) AddAdditions({static_cast<float>(i)});
  // With 40 steps there is no free entry and no ticked line to insert before, so 99 is dropped and
  // entry 40 keeps its 40.
  AddAdditions({99});
  EXPECT_EQ(AdditionValues(40).back(), 40.0F) << "nothing added without a ticked line";
  Tick(2);
  AddAdditions({99});
  const std::vector<float> values = AdditionValues(40);
  EXPECT_EQ(values[1], 99.0F);
  EXPECT_EQ(values[39], 39.0F) << "step 40 left the flow";

  Tick(40);
  SetCurrentStep("addition", 77);
  window_.ReplaceFilterClick();
  EXPECT_EQ(AdditionValues(40)[39], 77.0F);
  EXPECT_EQ(AdditionValues(40)[38], 38.0F);
  EXPECT_TRUE(TickedLines().empty());
}

TEST_F(SequenceWindowTest, ReplacingAndDeletingTheMarkedStep) {
  AddAdditions({1, 2, 3});
  Tick(2);
  SetCurrentStep("addition", 7);
  window_.ReplaceFilterClick();
  EXPECT_EQ(AdditionValues(4), (std::vector<float>{1, 7, 3, 0}));
  // Replacing has cleared the tick, so the line to delete is ticked anew. The steps behind it move
  // up: 1, 7, 3 becomes 7, 3.
  Tick(1);
  window_.DeleteFilterClick();
  EXPECT_EQ(AdditionValues(3), (std::vector<float>{7, 3, 0}));
  EXPECT_EQ(LineText(3), "");
  window_.ResetProcessingClick();
  EXPECT_EQ(shell::CountProcessingFlowSteps(Sequence.SequenceList), 0);
  EXPECT_EQ(LineText(1), "");
}

TEST_F(SequenceWindowTest, OneTickedLineAtATimeAndNeverTheHeading) {
  AddAdditions({1, 2, 3});
  Tick(2);
  Tick(3);
  EXPECT_EQ(TickedLines(), std::vector<int32_t>{3});
  Tick(0);  // a tick change unticks the line ticked before, and the heading
  EXPECT_TRUE(TickedLines().empty());
}

TEST_F(SequenceWindowTest, DraggingExchangesTwoSteps) {
  window_.show();
  AddAdditions({1, 2, 3, 4, 5, 6, 7});
  window_.SequenceListBoxMouseDown(LinePoint(2));
  window_.SequenceListBoxMouseUp(LinePoint(7));
  EXPECT_EQ(AdditionValues(7), (std::vector<float>{1, 7, 3, 4, 5, 6, 2}));
  EXPECT_EQ(LineText(2), "addition/7 / 0 / 0 / 0 / 0");
  const QPoint belowTheLines(5, window_.SequenceListBox->visualItemRect(window_.SequenceListBox->item(40)).bottom() + 20);
  // Releasing on the heading or below the last line hits no step, and the flow must stay as it is.
  for (const QPoint end : {LinePoint(0), belowTheLines}) {
    window_.SequenceListBoxMouseDown(LinePoint(3));
    window_.SequenceListBoxMouseUp(end);
    EXPECT_EQ(AdditionValues(7), (std::vector<float>{1, 7, 3, 4, 5, 6, 2}));
  }
}

TEST_F(SequenceWindowTest, LinesShowTheStepsAndTakeTheTraceWindowsOptions) {
  // These options are not part of the current step; adding a step copies those that belong to it
  // into its integer parameters. They are set directly in the global the trace window shares with
  // this one.
  TraceProcessingDialog.StaticCorrectionUseAutomaticName = true;
  TraceProcessingDialog.MovetoNegativeShift = true;
  TraceProcessingDialog.MuteBelow = true;
  TraceProcessingDialog.FKSpectrumFilterRange = 1;
  TraceProcessingDialog.FKSpectrumTaper = 2;
  TraceProcessingDialog.FKTaperWidthF = 4;
  TraceProcessingDialog.FKTaperWidthK = 6;
  SetCurrentStep("static correction").ParamUsed[1] = false;
  window_.AddFilterClick();
  shell::ProcessingStep& shift = SetCurrentStep("move starttime", 3);
  // Without manual input the value 3 does not count: the stored entry has ParamUsed[1] at 0 and
  // its line goes from the name straight to the integers.
  shift.IntParams[MoveStartTimeParams::ManualInput] = 0;
  window_.AddFilterClick();
  SetCurrentStep("muting").ParamUsed[1] = false;
  window_.AddFilterClick();
  shell::ProcessingStep& fk = SetCurrentStep("fk filter", 100);
  fk.FloatParams[FkFilterParams::FanVelocity] = 7;
  fk.ParamUsed[FkFilterParams::FanVelocity] = true;
  window_.AddFilterClick();
  EXPECT_EQ(shell::StepGlobals.CurrentStep.FloatParams[FkFilterParams::FanVelocity], 7.0F)
      << "the step keeps its own velocity";
  shell::ProcessingStep& phase = SetCurrentStep("correct max. phase", 2);
  phase.IntParams[MaxPhaseParams::Polarity] = -1;
  phase.IntParams[MaxPhaseParams::CorrectTime] = 2;
  phase.IntParams[MaxPhaseParams::UseMean] = 1;
  window_.AddFilterClick();

  EXPECT_EQ(LineText(1), "static correction / 1 / 1 / 0 / 0/auto");
  EXPECT_EQ(LineText(2), "move starttime / 0 / 0 / 0 / 0");
  EXPECT_EQ(Sequence.SequenceList[2].ParamUsed[1], 0);
  EXPECT_EQ(LineText(3), "muting / 1 / 0 / 0 / 0");
  EXPECT_EQ(LineText(4), "fk filter/100/0 / 0 / 0 / 1 / 2");
  const shell::ProcessingStepRecord& stored = Sequence.SequenceList[4];
  EXPECT_EQ(
      (std::vector<int32_t>{stored.IntParams[FkFilterParams::FilterRange], stored.IntParams[FkFilterParams::Taper],
                            stored.IntParams[FkFilterParams::Input], stored.IntParams[FkFilterParams::TaperWidthF],
                            stored.IntParams[FkFilterParams::TaperWidthK]}),
      (std::vector<int32_t>{1, 2, 0, 4, 6}));
  // The words at the end are read from the integers: polarity -1 gives "neg.", correct time 2
  // gives "man." and use mean 1 gives "yes".
  EXPECT_EQ(LineText(5), "correct max. phase/2 / -1 / 2 / 1 / 0/neg./man./yes");

  // Inserted before a line, the static correction also takes "update tracedelays".
  Tick(1);
  SetCurrentStep("static correction").ParamUsed[1] = false;
  window_.AddFilterClick();
  // The inserted step is entry 1 now, and the one appended at the start of the test has moved to
  // entry 2, where its option is still 0.
  EXPECT_EQ(Sequence.SequenceList[1].IntParams[3], 1);
  EXPECT_EQ(Sequence.SequenceList[2].IntParams[3], 0);
}

TEST_F(SequenceWindowTest, RefusedStepsAndReplacingWithoutAMarkLeaveTheFlow) {
  AddAdditions({1});
  // Three refusals follow, each with its own message: an empty step, a step that sequences do not
  // take, and a replacement with no line ticked. The messages are compared in this order.
  shell::StepGlobals.CurrentStep = {};
  window_.AddFilterClick();
  SetCurrentStep("split file");
  window_.AddFilterClick();
  SetCurrentStep("addition", 5);
  window_.ReplaceFilterClick();
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{
                "no processing step chooen within processing menu",
                "chosen processing step not available for the sequence processing",
                "the processing step to be replaced must be marked within the sequence processing menu"}));
  EXPECT_EQ(AdditionValues(2), (std::vector<float>{1, 0}));
}

TEST_F(SequenceWindowTest, TheLabelIsClampedAndTextThatIsNoNumberGivesZero) {
  TypeLabel("150");
  EXPECT_EQ(Sequence.ProcessingLabel, 99);
  // Clamping changes the stored label and leaves the typed text alone, whereas text that is no
  // number is itself rewritten to 0.
  EXPECT_EQ(window_.ProcessingLabelSpinEdit->text(), QStringLiteral("150"));
  TypeLabel("x");
  EXPECT_EQ(Sequence.ProcessingLabel, 0);
  EXPECT_EQ(window_.ProcessingLabelSpinEdit->text(), QStringLiteral("0"));
}

TEST_F(SequenceWindowTest, FlowsAreSavedAndLoadedAsPflFiles) {
  AddAdditions({1, 2});
  prompter_.QueueSaveFile(PathOf("flow"));
  window_.SaveSequenceClick();
  // The name was given without an extension and the file is found with .pfl. The exact size makes
  // a change of the file layout visible even if the window could still read what it writes itself.
  EXPECT_EQ(Contents(PathOf("flow.pfl")).size(), 2440U);
  // The flow is emptied before loading, so the steps found afterwards can only come from the file.
  window_.ResetProcessingClick();
  prompter_.QueueOpenFiles({PathOf("flow.pfl")});
  window_.LoadSequenceClick();
  EXPECT_EQ(AdditionValues(3), (std::vector<float>{1, 2, 0}));
  EXPECT_EQ(LineText(2), "addition/2 / 0 / 0 / 0 / 0");
}

TEST_F(SequenceWindowTest, ClosingUnticksTheBoxesOfBothParameterWindows) {
  TOneDProcessing filter;
  TTraceInterpolationProcessing trace;
  OneDProcessing = &filter;
  TraceInterpolationProcessing = &trace;
  filter.SequenceProcessingCheck->setChecked(true);
  trace.SequenceProcessingCheck->setChecked(true);
  window_.show();
  window_.SequExitClick();
  EXPECT_FALSE(window_.isVisible());
  EXPECT_FALSE(filter.SequenceProcessingCheck->isChecked());
  EXPECT_FALSE(trace.SequenceProcessingCheck->isChecked());
  // The two windows are local to this test. The globals must be cleared before they go out of
  // scope, or later code would follow pointers to destroyed windows.
  OneDProcessing = nullptr;
  TraceInterpolationProcessing = nullptr;
}

TEST_F(SequenceWindowTest, FitsTheSmallestScreenWithWholeCaptions) {
  platform::testsupport::ExpectFitsSmallestScreen(window_);
  platform::testsupport::ExpectPlacedOnScreen(window_);
  platform::testsupport::ExpectFitsWithWholeCaptions(window_);
}

// --- Runs over the current line ------------------------------------------------------------------

TEST_F(SequenceWindowTest, StartCurrentLineWritesTheFlowsOutputAsTheSecondLine) {
  Load(Profile("LINE.DAT"));
  AddAdditions({10, 5});
  StartCurrentLine("3");
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"the processed data files are stored with the extension 3"});
  // Both steps act on each sample, 10 + 5 = 15 above the ramp. The label 3 is written with two
  // digits in the extension, .03T.
  EXPECT_EQ(Samples(Output("LINE.03T")), RampPlus(15));
  EXPECT_EQ(shell::FileHeader.DataFileNames[2], Output("LINE.03T"));
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], PathOf("ROHDATA/LINE.DAT"));
  EXPECT_TRUE(plot::PlotGlobals.ShowSecondLine);
  EXPECT_TRUE(shell::StepGlobals.CurrentStep.StepName.Empty());

  // Entering the label shows the labels the profile has used.
  window_.ProcessingLabelSpinEditEnter();
  // isHidden() tells whether the list itself was hidden. isVisible() would be false in either
  // case, because the window is not shown in this test.
  EXPECT_FALSE(window_.ProcLabelsMemo->isHidden());
  // The item's row is the label: row 3 is filled by the run above, row 4 is empty because label 4
  // has not been used.
  EXPECT_EQ(window_.ProcLabelsMemo->item(3)->text(), QStringLiteral("3"));
  EXPECT_EQ(window_.ProcLabelsMemo->item(4)->text(), QString());
  window_.ProcessingLabelSpinEditExit();
  EXPECT_TRUE(window_.ProcLabelsMemo->isHidden());

  // Cancelling the question starts nothing.
  prompter_.QueueYesNo(false);
  TypeLabel("4");
  window_.StartActualLineClick();
  EXPECT_FALSE(platform::FileExists(Output("LINE.04T")));
}

TEST_F(SequenceWindowTest, PlotDataDrawsTheInputAndTheOutputIntoThePreviews) {
  Load(Profile("LINE.DAT"));
  window_.show();
  window_.PlotProcData->setChecked(true);
  AddAdditions({10});
  StartCurrentLine("3");
  ASSERT_TRUE(platform::FileExists(Output("LINE.03T")));
  for (platform::ImageControl* image : {window_.Image1, window_.Image2}) {
    const QImage& picture = image->Picture().Image();
    ASSERT_FALSE(picture.isNull());
    // Counts the pixels that are not white. A picture that was created but left blank gives 0.
    int32_t coloured = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) coloured += picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(coloured, 100) << "the section is drawn";
  }
}

TEST_F(SequenceWindowTest, ACancelledChoiceStillOffersTheNextAndStartsNothing) {
  Load(Profile("LINE.DAT"));
  SetCurrentStep("manual gain (y)");
  window_.AddFilterClick();
  SetCurrentStep("muting");
  window_.AddFilterClick();
  // The empty answer cancels the file choice of the first step. The second step still asks, hence
  // two dialogs, but its answer does not bring the run back.
  prompter_.QueueOpenFiles({});
  prompter_.QueueOpenFiles({PathOf("muting.1")});
  StartCurrentLine("2");
  EXPECT_EQ(prompter_.FileDialogs().size(), 2U);
  EXPECT_FALSE(platform::FileExists(Output("LINE.02T")));
}

TEST_F(SequenceWindowTest, ShapingWithTwoChosenWaveletsMatchesTheDesignedFilter) {
  // Trace t carries the input wavelet 1, -0.5 starting at sample 3 + t, so trace 1 has it at
  // samples 4 and 5 and trace 2 at 5 and 6.
  const auto spikes = [](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
    s[static_cast<std::size_t>(3 + t)] = 1;
    s[static_cast<std::size_t>(4 + t)] = -0.5F;
  };
  Load(WriteProfile("ROHDATA/LINE.DAT", {2, 12, 3, 1, 1, 0}, spikes));
  const std::string desired = WriteProfile("PROCDATA/WANT.00T", {1, 3, 3, 1, 1, 0},
                                           [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                                             s[2] = 1;
                                             s[3] = 0.2F;
                                           });
  const std::string input = WriteProfile("PROCDATA/HAVE.00T", {1, 2, 3, 1, 1, 0},
                                         [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                                           s[1] = 1;
                                           s[2] = -0.5F;
                                         });
  // The line is loaded once more after the wavelet files are written, so the run starts from its
  // header and not from one of theirs.
  Load(PathOf("ROHDATA/LINE.DAT"));
  shell::ProcessingStep& step = SetCurrentStep("shaping", 3);  // four filter samples at 1 ns
  step.FloatParams[ShapingParams::Scaling] = 1;
  window_.AddFilterClick();
  // The desired wavelet is asked for first and the input wavelet second; exchanged answers would
  // design the inverse task.
  prompter_.QueueOpenFiles({desired});
  prompter_.QueueOpenFiles({input});
  StartCurrentLine("1");

  // The arrays count from 1 with element 0 unused: b is the input wavelet of 2 samples, d the
  // desired one of 3, and a receives the 4 filter samples.
  std::vector<double> b{0, 1, -0.5};
  std::vector<double> d{0, 0, 1, 0.2};
  std::vector<double> a(5), c(10), e(10), s(13);
  DesignShapingFilter({b, d, a, c, e, s}, 2, 3, 4);
  const std::vector<float> output = Samples(Output("LINE.01T"));
  ASSERT_EQ(output.size(), 24U);
  for (int32_t t = 1; t <= 2; ++t) {
    for (int32_t j = 1; j <= 12; ++j) {
      double expected = 0;
      // The filter is convolved with the two spikes; k <= j keeps i at 1 or above. For trace 1 and
      // j = 5, k = 1 meets the -0.5 at sample 5 and k = 2 the 1 at sample 4, which gives a[2] -
      // 0.5 * a[1].
      for (int32_t k = 1; k <= 4 && k <= j; ++k) {
        const int32_t i = j - k + 1;
        expected += a[static_cast<std::size_t>(k)] * (i == 3 + t ? 1.0 : i == 4 + t ? -0.5 : 0.0);
      }
      EXPECT_NEAR(output[static_cast<std::size_t>((t - 1) * 12 + j - 1)], expected, 1e-5) << t << " " << j;
    }
  }
}

TEST_F(SequenceWindowTest, AnUnreadableWaveletFileStartsNothing) {
  Load(Profile("LINE.DAT"));
  SetCurrentStep("shaping", 3);
  window_.AddFilterClick();
  prompter_.QueueOpenFiles({PathOf("PROCDATA/NONE.00T")});
  StartCurrentLine("1");
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + PathOf("PROCDATA/NONE.00T"));
  // The error ends the preparation at once, so the second wavelet is not asked for.
  EXPECT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_FALSE(platform::FileExists(Output("LINE.01T")));
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], PathOf("ROHDATA/LINE.DAT"));
}

// --- Runs over several lines and batch files ------------------------------------------------------

TEST_F(SequenceWindowTest, OnlyEverySecondLineFromTheFirst) {
  // An odd and an even number of lines, to check both ends of the list: with 5 the last line is
  // processed, with 4 it is not. The count is also the label, so the outputs of the first pass
  // cannot be taken for those of the second.
  for (const auto& [count, processed] :
       {std::pair{5, std::vector<int>{1, 3, 5}}, std::pair{4, std::vector<int>{1, 3}}}) {
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i) files.push_back(Profile("L" + std::to_string(i) + ".DAT"));
    // Without this the second pass would add its step to the flow of the first and run two.
    Sequence.SequenceList = {};
    AddAdditions({1});
    window_.EverySecondLine->setChecked(true);
    // This run asks two yes/no questions, one for the label and one for every second line;
    // StartSeveralLines queues the other answer.
    prompter_.QueueYesNo(true);
    const std::string label = std::to_string(count);
    StartSeveralLines(label.c_str(), files);
    for (int i = 1; i <= count; ++i) {
      const bool wanted = std::find(processed.begin(), processed.end(), i) != processed.end();
      EXPECT_EQ(platform::FileExists(Output("L" + std::to_string(i) + ".0" + label + "T")), wanted) << count << " " << i;
    }
  }
  EXPECT_EQ(prompter_.Questions()[1], "you only want to perform the sequence processing for every 2. line?");
}

TEST_F(SequenceWindowTest, AListFileWithBlankLinesRunsItsNames) {
  Profile("L1.DAT");
  Profile("L2.DAT");
  AddAdditions({1});
  const std::string list = folder_.Write("ROHDATA/list.txt", "L1.DAT\r\n\r\n L2.DAT \r\n\r\n");
  // Filter index 2 is the "ASCII-table" entry of the file choice, which makes the chosen file a
  // list of names instead of a profile.
  StartSeveralLines("5", {list}, 2);
  EXPECT_EQ(Samples(Output("L1.05T")), RampPlus(1));
  EXPECT_EQ(Samples(Output("L2.05T")), RampPlus(1));
  // The report: every record 82 bytes, naming the listed files.
  const std::string report = Contents(PathOf("SEQUENCE.OUT"));
  EXPECT_EQ(report.size() % 82, 0U);
  // The 6 characters of the name, 74 blanks and the line end make up the 82 bytes. A name stored
  // with its leading blank from the list would leave 73 blanks and not be found.
  EXPECT_NE(report.find("L2.DAT" + std::string(74, ' ') + "\r\n"), std::string::npos);
  EXPECT_FALSE(window_.ListBox1->isHidden()) << "the report is shown";
}

TEST_F(SequenceWindowTest, ThePathBoxChoosesTheFolderAndFilterOfTheFileChoice) {
  struct Case {
    const char* path;
    const char* folder;
    const char* filter;
  };
  const Case cases[] = {{"", "PROCDATA", "procdata - filter |*.??t|ASCII-table|*.*"},
                        {"procdata", "PROCDATA", "procdata - filter |*.??t|ASCII-table|*.*"},
                        {"rawdata", "ROHDATA", "rohdata(*.dat)|*.dat|ASCII-table|*.*"}};
  for (const Case& c : cases) {
    // Clearing in each pass makes FileDialogs()[0] the dialog of the present case. The empty file
    // answer ends the run once the dialog has been recorded.
    prompter_.Clear();
    window_.Filepath->setCurrentText(QString::fromLatin1(c.path));
    prompter_.QueueYesNo(true);
    prompter_.QueueOpenFiles({});
    window_.StartSeveralLinesClick();
    ASSERT_EQ(prompter_.FileDialogs().size(), 1U) << c.path;
    EXPECT_EQ(prompter_.FileDialogs()[0].folder, PathOf(c.folder)) << c.path;
    EXPECT_EQ(prompter_.FileDialogs()[0].filter, c.filter) << c.path;
    EXPECT_EQ(prompter_.FileDialogs()[0].title, "choose the datafiles to be processed");
  }
}

TEST_F(SequenceWindowTest, ARunWithoutALoadedProfileLeavesTheLastListedFileCurrent) {
  const std::string first = Profile("L1.DAT");
  // Six samples instead of eight, so that the sample count checked below tells which file's header
  // is current.
  const std::string last = Profile("L2.DAT", 0, 6);
  AddAdditions({1});
  StartSeveralLines("5", {first, last});
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], last);
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 6);
  EXPECT_TRUE(platform::FileExists(Output("L2.05T")));
}

TEST_F(SequenceWindowTest, AThreeLineRunEqualsThreeSingleRuns) {
  std::vector<std::string> files;
  // The offsets 10, 20 and 30 make the profiles differ; a run that processed one file three times
  // would fail. For L2 the result is 20 + 15 = 35 above the ramp.
  for (int i = 1; i <= 3; ++i) files.push_back(Profile("L" + std::to_string(i) + ".DAT", 10.0F * i));
  Load(files[0]);
  AddAdditions({10, 5});
  StartSeveralLines("5", files);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], files[0]) << "the loaded profile is current again";
  for (int i = 1; i <= 3; ++i) {
    Load(files[static_cast<std::size_t>(i - 1)]);
    StartCurrentLine("6");
    const std::string name = "L" + std::to_string(i);
    EXPECT_EQ(Contents(Output(name + ".05T")), Contents(Output(name + ".06T"))) << name;
    EXPECT_EQ(Samples(Output(name + ".05T")), RampPlus(10.0F * i + 15)) << name;
  }
}

TEST_F(SequenceWindowTest, FurtherFlowsRunOnThePreviousOutputsWhenTheLabelsSuffice) {
  const std::string line = Profile("A.DAT");
  const std::vector<std::string> flows{FlowFile("F2.pfl", {2}), FlowFile("F1.pfl", {1})};
  AddAdditions({10});
  window_.SeveralProcessingFlows->setChecked(true);
  // Label 98 with two further flows would need 98, 99 and 100, one more than two digits hold. The
  // first flow has already been run and its output stays; the further ones are refused.
  StartSeveralLines("98", {line}, 1, flows);
  EXPECT_EQ(prompter_.LastMessageText(), "processing label must be decreased for the several processing flows");
  EXPECT_TRUE(platform::FileExists(Output("A.98T")));
  EXPECT_FALSE(platform::FileExists(Output("A.99T")));

  StartSeveralLines("97", {line}, 1, flows);
  EXPECT_EQ(Samples(Output("A.97T")), RampPlus(10));
  // F1 runs before F2 although F2 comes first in the answer: 10 + 1 = 11, then 11 + 2 = 13. A.98T
  // was left at +10 by the refused run, so 11 also proves that it was written again.
  EXPECT_EQ(Samples(Output("A.98T")), RampPlus(11));
  EXPECT_EQ(Samples(Output("A.99T")), RampPlus(13));
  EXPECT_EQ(AdditionValues(2), (std::vector<float>{10, 0})) << "the window's flow is back";
}

TEST_F(SequenceWindowTest, ABatchFileIsWrittenReadBackAndRunWithItsLabel) {
  const std::string a = Profile("A.DAT");
  const std::string b = Profile("B.DAT");
  const std::string flow = FlowFile("flow.pfl", {4});
  // The first text question is the batch file's name, the second its label. The flow file is
  // chosen before the data files, and the answers below follow that order.
  AnswerTextQuestions({QStringLiteral("RUN"), QStringLiteral("7")});
  prompter_.QueueOpenFiles({flow});
  window_.Filepath->setCurrentText(QStringLiteral("rawdata"));
  prompter_.QueueOpenFiles({a, b});
  window_.GenerateBatchFileClick();
  // The layout is one entry per line: the data folder, the flow file with its path, the label,
  // then the data files without their folder.
  EXPECT_EQ(Contents(PathOf("RUN.SEQ")), PathOf("ROHDATA") + "\r\n" + flow + "\r\n7\r\nA.DAT\r\nB.DAT\r\n");

  window_.ResetProcessingClick();
  // Flow and label are emptied so that the run has to take both from the batch file.
  TypeLabel("0");
  prompter_.QueueOpenFiles({PathOf("RUN.SEQ"), PathOf("MISSING.SEQ")});
  window_.StartBatchFileClick();
  EXPECT_EQ(Samples(Output("A.07T")), RampPlus(4));
  EXPECT_EQ(Samples(Output("B.07T")), RampPlus(4));
  // The missing batch file is reported once and does not undo the outputs of the one before it.
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during reading file " + PathOf("MISSING.SEQ")});
  EXPECT_EQ(AdditionValues(1), std::vector<float>{4}) << "the batch file's flow stays in the window";
}

TEST_F(SequenceWindowTest, ABatchLabelOutsideTwoDigitsIsRefused) {
  const std::string a = Profile("A.DAT");
  AnswerTextQuestions({QStringLiteral("RUN"), QStringLiteral("123")});
  prompter_.QueueOpenFiles({FlowFile("flow.pfl", {4})});
  window_.Filepath->setCurrentText(QStringLiteral("rawdata"));
  prompter_.QueueOpenFiles({a});
  window_.GenerateBatchFileClick();
  // Unlike the label typed in the window, which is clamped to 99, a batch label that is too large
  // is refused and no file is written.
  EXPECT_EQ(prompter_.LastMessageText(), "processing label must be 0..99: 123");
  EXPECT_FALSE(platform::FileExists(PathOf("RUN.SEQ")));
}

}  // namespace
}  // namespace processing
