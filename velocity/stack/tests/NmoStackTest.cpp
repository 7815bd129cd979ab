// Whole NMO runs over small lines: a reflection flattened and stacked at its zero-offset time,
// the checks before any file is written, the ensemble range and progress, the output name
// questions, and what a stopped run leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "processing/control/ProcessingControlState.h"
#include "shell/profile/ProcessingHistory.h"
#include "velocity/stack/tests/NmoStackFixture.h"

namespace velocity {
namespace {

// Runs whole NMO requests over small made lines and compares the messages, the recorded steps and
// the traces read back from PROCDATA. A test first writes a numbered line, which fills
// CMPGeometryArrays, then builds a request, runs it and loads the output with Read. The runs and
// Read leave the header of the output in shell::FileHeader, which is why several tests read the
// header of line_ again before their next run. Answers to the overwrite question are queued ahead
// of the run that asks it.
constexpr float kVelocity = 0.1F;  // m/ns
// Sample 1 is time 0 and the step is 1 ns, so a reflection at 40 ns peaks at sample 41, written as
// kT0 + 1 below.
constexpr double kT0 = 40;         // ns
constexpr int32_t kChannels = 8;

// Trace t of the split spread: shot (t - 1) / 8 at x = that number, receivers at -4..-1 and
// 1..4 m from it.
double ShotOf(int32_t t) { return (t - 1) / kChannels; }
double OffsetOf(int32_t t) {
  // c runs from 0 to 7 within a shot: trace 1 has c = 0 and offset -4, trace 5 has c = 4 and
  // offset 1. No trace has offset 0.
  const int32_t c = (t - 1) % kChannels;
  return c < 4 ? -(4 - c) : c - 3;
}
// The reflection at t0 on the hyperbola sqrt(t0^2 + h^2 / v^2), one spike per trace.
float Reflection(int32_t t, int32_t i) {
  const double h = OffsetOf(t);
  // At h = 4 the time is sqrt(1600 + 1600) = 56.6 ns, rounded to 57 and so sample 58; at h = 1 it
  // is 41.2 ns, sample 42. Both fit in the 100 samples of the line.
  const double time = std::sqrt(kT0 * kT0 + h * h / (kVelocity * kVelocity));
  return i == static_cast<int32_t>(std::lround(time)) + 1 ? 1000.0F : 0.0F;
}

// The reflection line serves the checks of moveout. The shot line has one trace per ensemble, so
// the position and number of the output traces follow directly from the ensemble numbers.
class NmoStackRunTest : public testsupport::NmoStackTest {
 protected:
  void WriteReflectionLine() {
    // Ten shots at x = 0 to 9 m give midpoints from -2 to 11 m in steps of 0.5 m, since offsets in
    // whole metres are halved.
    WriteNumberedLine(10 * kChannels, 100, ShotOf, [](int32_t t) { return ShotOf(t) + OffsetOf(t); }, Reflection);
    // The model must have the velocity of the hyperbolas; with another one the spikes would not
    // line up at kT0.
    UseModelOf(kVelocity);
  }
  // 100 one-trace shots at x = t with their receivers 1 m to the right.
  void WriteShotLine() {
    // The offset is 1 m on each trace, and the samples t + i are all above zero, so a zero trace
    // in an output cannot be a copied input trace.
    WriteNumberedLine(100, 8, [](int32_t t) { return t; }, [](int32_t t) { return t + 1.0; },
                      [](int32_t t, int32_t i) { return static_cast<float>(t + i); });
  }
  // The limits come from the geometry arrays, so call this only after the line has been written
  // and numbered.
  NMOStackRequest AllCmps(NMOStackMode mode) const {
    const CMPGeometryArrayState& g = CMPGeometryArrays;
    return {.Mode = mode, .FirstEnsemble = 1, .LastEnsemble = g.LastCmp, .EnsembleIncrement = 1,
            .Kind = EnsembleKind::Cmp, .MinimumStackOffset = 1, .MaximumStackOffset = g.LastOffset};
  }
  static std::string LastStepName() {
    const shell::ProcessingFlow& history = shell::FileHeader.ProcessingHistory;
    // The steps count from 1, so their number is also the index of the last one.
    return std::string(history[shell::CountProcessingFlowSteps(history)].StepName.View());
  }
};

TEST_F(NmoStackRunTest, TheStackPutsTheReflectionAtItsZeroOffsetTimeOnEveryTrace) {
  WriteReflectionLine();
  ASSERT_FALSE(Run(AllCmps(NMOStackMode::NmoStack))) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.SortingType, "zero offset");
  EXPECT_EQ(prompter_.LastMessageText(), "stack finished for file " + Output());
  EXPECT_EQ(prompter_.TextPrompts(), std::vector<std::string>{"enter filename of the stack/NMO-correct data file"});
  const testsupport::NmoStackTest::Profile stack = Read(Output());
  ASSERT_EQ(static_cast<int32_t>(stack.Samples.size()), CMPGeometryArrays.LastCmp);
  for (size_t k = 0; k < stack.Samples.size(); ++k) {
    // One sample of tolerance covers the spikes having been rounded to whole samples.
    EXPECT_NEAR(PeakOf(stack.Samples[k]), kT0 + 1, 1) << "stack trace " << k + 1;
    // PeakOf compares absolute values, so the sign needs a check of its own: a negative peak at
    // the right sample would pass the line above.
    EXPECT_GT(stack.Samples[k][static_cast<size_t>(PeakOf(stack.Samples[k]))], 0) << k + 1;
    if (k > 0) {
      EXPECT_DOUBLE_EQ(stack.Distances[k] - stack.Distances[k - 1], 0.5) << "CMPs every 0.5 m";
    }
  }
  // Read has loaded the header of the written file, so these checks see what was stored in it.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(LastStepName(), "NMO-STACK");
  EXPECT_EQ(h.XAxisText, "distance [METER]");
  EXPECT_FLOAT_EQ(h.TraceIncrement, 0.5F);
  EXPECT_DOUBLE_EQ(h.XStart, stack.Distances.front());
  // The step is also expected at the end of the processing sequence, apart from the history in the
  // file header.
  const shell::ProcessingFlow& flow = processing::Sequence.SequenceList;
  EXPECT_EQ(flow[shell::CountProcessingFlowSteps(flow)].StepName, "NMO-STACK");
}

TEST_F(NmoStackRunTest, TheCorrectionFlattensEveryGatherAndTheInverseRestoresIt) {
  WriteReflectionLine();
  ASSERT_FALSE(Run(AllCmps(NMOStackMode::NmoCorrection), "NMO")) << prompter_.LastMessageText();
  EXPECT_EQ(prompter_.LastMessageText(), "NMO-correction finished for file " + Output("NMO"));
  EXPECT_EQ(LastStepName(), "NMO-correction");
  const testsupport::NmoStackTest::Profile corrected = Read(Output("NMO"));
  // A correction writes the traces of an ensemble singly instead of summing them, so all 80 input
  // traces come back.
  ASSERT_EQ(corrected.Samples.size(), 10u * kChannels) << "every trace once";
  for (size_t k = 0; k < corrected.Samples.size(); ++k) {
    EXPECT_NEAR(PeakOf(corrected.Samples[k]), kT0 + 1, 1) << "trace " << k + 1;
  }

  // Read left the header of the NMO output in place; the inverse run starts from the header of the
  // line.
  shell::ReadDataFileHeader(line_);
  ASSERT_FALSE(Run(AllCmps(NMOStackMode::InverseNmoCorrection), "INV")) << prompter_.LastMessageText();
  EXPECT_EQ(prompter_.LastMessageText(), "inverse NMO-correction finished for file " + Output("INV"));
  // The recorded step name holds 20 characters, so the last two of "correction" are cut off.
  EXPECT_EQ(LastStepName(), "inverse NMO-correcti");
  ASSERT_EQ(Read(Output("INV")).Samples.size(), 10u * kChannels);
}

TEST_F(NmoStackRunTest, SlantAndConstantVelocityStacksRecordTheirSteps) {
  WriteReflectionLine();
  const CMPGeometryArrayState& g = CMPGeometryArrays;
  NMOStackRequest slant{.Mode = NMOStackMode::SlantStack, .SlantMinimumVelocity = 0.1F,
                        .SlantMaximumVelocity = 0.2F, .SlantVelocityIncrement = 0.05F, .FirstEnsemble = 1,
                        .LastEnsemble = g.LastReceiver, .Kind = EnsembleKind::Receiver,
                        .MinimumStackOffset = 1, .MaximumStackOffset = g.LastOffset};
  // Neither of these two modes uses the 2D model; with an empty list an NmoStack request would be
  // refused.
  TwoDModelNames.clear();
  ASSERT_FALSE(Run(slant, "SLANT")) << prompter_.LastMessageText();
  EXPECT_EQ(LastStepName(), "SLANT-STACK");
  EXPECT_EQ(prompter_.LastMessageText(), "stack finished for file " + Output("SLANT"));

  shell::ReadDataFileHeader(line_);
  NMOStackRequest constant = AllCmps(NMOStackMode::ConstantVelocityStack);
  // The constant velocity stack takes its one velocity from the slant minimum. At 0.1 m/ns it fits
  // the hyperbolas, so the peaks lie at sample 41 as with the model.
  constant.SlantMinimumVelocity = kVelocity;
  ASSERT_FALSE(Run(constant, "CVS")) << prompter_.LastMessageText();
  EXPECT_EQ(LastStepName(), "NMO-STACK");
  for (const std::vector<float>& trace : Read(Output("CVS")).Samples) EXPECT_NEAR(PeakOf(trace), kT0 + 1, 1);
}

TEST_F(NmoStackRunTest, BadRequestsAreRefusedBeforeAnyQuestionOrFile) {
  WriteShotLine();
  // The empty list is what makes the two model cases below fail; the constant velocity of the good
  // request does not need it.
  TwoDModelNames.clear();
  // Valid as it stands, so that each refusal below comes from the change made by its case.
  const NMOStackRequest good{.Mode = NMOStackMode::ConstantVelocityStack, .SlantMinimumVelocity = 0.1F,
                             .FirstEnsemble = 1, .LastEnsemble = 10, .EnsembleIncrement = 1,
                             .Kind = EnsembleKind::Shot, .MinimumStackOffset = 1, .MaximumStackOffset = 1};
  struct Case {
    std::function<void(NMOStackRequest&)> change;
    std::string message;
  };
  const std::vector<Case> cases{
      {[](NMOStackRequest& r) {
         r.Kind = EnsembleKind::Offset;
         r.Mode = NMOStackMode::ResidualNmoStack;
       },
       "stacking cannot be done on offset sorted data"},
      {[](NMOStackRequest& r) { r.Kind = EnsembleKind::Offset; }, "stacking cannot be done on offset sorted data"},
      {[](NMOStackRequest& r) { r.Mode = NMOStackMode::NmoStack; }, "no 1D model cuts found"},
      {[](NMOStackRequest& r) { r.Mode = NMOStackMode::InverseNmoCorrection; }, "no 1D model cuts found"},
      {[](NMOStackRequest& r) { r.LastEnsemble = 0; }, "no ensembles choosen"},
      {[](NMOStackRequest& r) { r.EnsembleIncrement = 0; },
       "ensemble increment 0 - please enter an increment other than 0"},
      {[](NMOStackRequest& r) {
         r.Mode = NMOStackMode::SlantStack;
         r.SlantVelocityIncrement = -1;
       },
       "slant velocity increment < 0 - please enter an increment of at least 0"},
      {[](NMOStackRequest& r) {
         r.MaxOffsetLinearIncrease = true;
         r.MaxOffsetLinearIncreaseValue = 0;
       },
       "divisor of the max. offset linear increase 0 - please enter a divisor other than 0"},
  };
  for (const Case& c : cases) {
    NMOStackRequest r = good;
    c.change(r);
    bool error = false;
    // Called directly and not through Run, which would queue a file name that a refused request
    // never asks for.
    RunNMOStack(r, error);
    EXPECT_TRUE(error) << c.message;
    EXPECT_EQ(prompter_.Messages().back(), (platform::ShownMessage{platform::MessageKind::Error, c.message}));
  }
  EXPECT_TRUE(prompter_.TextPrompts().empty());
  EXPECT_TRUE(folder_.Entries().size() > 0);
  // Neither an output nor a scratch file may be left by a refused request.
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "PROCDATA"));
  NMOStackRequest offsets = good;
  offsets.Kind = EnsembleKind::Offset;
  // Offset ensembles are refused for stacks only; a correction keeps its traces apart and may run
  // on them.
  offsets.Mode = NMOStackMode::NmoCorrection;
  UseModelOf(0.1F);
  EXPECT_FALSE(Run(offsets)) << "offset ensembles may be corrected";
  offsets.Mode = NMOStackMode::ResidualNmoCorrection;
  // The run before has written STACK.00t, so this one has to be allowed to overwrite it.
  prompter_.QueueYesNoCancel(platform::YesNoCancel::Yes);
  EXPECT_FALSE(Run(offsets)) << "also with the residual statics correction";
}

TEST_F(NmoStackRunTest, EveryThirdEnsembleIsStackedWithProgressAtEveryTenth) {
  WriteShotLine();
  // The sign of the increment makes no difference: both runs stack ensembles 1, 4, 7 up to 100,
  // which is 34 traces in rising order.
  for (const int32_t increment : {3, -3}) {
    // The recorder collects texts and captions, so it is emptied to compare those of one run
    // alone.
    progress_ = {};
    shell::ReadDataFileHeader(line_);
    const NMOStackRequest r{.Mode = NMOStackMode::ConstantVelocityStack, .SlantMinimumVelocity = 0.1F,
                            .FirstEnsemble = 1, .LastEnsemble = 100, .EnsembleIncrement = increment,
                            .Kind = EnsembleKind::Shot, .MinimumStackOffset = 1, .MaximumStackOffset = 1};
    ASSERT_FALSE(Run(r)) << prompter_.LastMessageText();
    // Meant for the second pass, which finds the STACK.00t of the first; the first pass has no
    // file to ask about.
    prompter_.QueueYesNoCancel(platform::YesNoCancel::Yes);
    const testsupport::NmoStackTest::Profile stack = Read(Output());
    std::vector<double> expected;
    for (int32_t s = 1; s <= 100; s += 3) expected.push_back(s);
    EXPECT_EQ(stack.Distances, expected) << increment;
    std::vector<std::string> texts;
    // Progress follows the ensemble number and not the traces written: 20 is reported though the
    // increment of 3 passes over it.
    for (int32_t l = 10; l <= 100; l += 10) {
      texts.push_back("processing trace no: " + std::to_string(l) + " of 100 ensembles");
    }
    EXPECT_EQ(progress_.Texts(), texts);
    EXPECT_EQ(progress_.Maximum(), 100);
    EXPECT_EQ(progress_.Captions().back(),
              "Stacking will be done for shot-data\nfrom nr. 1 to 100 - please wait\n\n");
  }
}

TEST_F(NmoStackRunTest, AnEnsembleOutsideTheOffsetRangeWritesAZeroTraceAtItsPosition) {
  WriteShotLine();
  // The only offset in the line is 1 m, so a range from 2 to 3 takes no trace of either ensemble.
  const NMOStackRequest r{.Mode = NMOStackMode::ConstantVelocityStack, .SlantMinimumVelocity = 0.1F,
                          .FirstEnsemble = 5, .LastEnsemble = 6, .EnsembleIncrement = 1,
                          .Kind = EnsembleKind::Shot, .MinimumStackOffset = 2, .MaximumStackOffset = 3};
  ASSERT_FALSE(Run(r));
  const testsupport::NmoStackTest::Profile stack = Read(Output());
  // Ensembles without traces are not skipped, so the outputs keep their places at x = 5 and 6.
  ASSERT_EQ(stack.Distances, (std::vector<double>{5, 6}));
  for (const std::vector<float>& trace : stack.Samples) {
    for (size_t i = 1; i < trace.size(); ++i) EXPECT_EQ(trace[i], 0);
  }
}

TEST_F(NmoStackRunTest, AnExistingOutputIsConfirmedAndNamesWithFoldersAreRefused) {
  WriteShotLine();
  const std::string old = folder_.Write("PROCDATA/OLD.00t", "old content");
  const NMOStackRequest r{.Mode = NMOStackMode::ConstantVelocityStack, .SlantMinimumVelocity = 0.1F,
                          .FirstEnsemble = 1, .LastEnsemble = 3, .EnsembleIncrement = 1,
                          .Kind = EnsembleKind::Shot, .MinimumStackOffset = 1, .MaximumStackOffset = 1};
  // Answered before the name that Run queues: OLD exists and is declined, then the name is asked
  // again and gets NEW.00t.
  prompter_.QueueText("OLD");
  prompter_.QueueYesNoCancel(platform::YesNoCancel::No);
  ASSERT_FALSE(Run(r, "NEW.00t"));
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"file already exists - overwrite"});
  EXPECT_EQ(Contents(old), "old content");
  // The name was typed with its extension, which is not added a second time.
  EXPECT_EQ(Read(Output("NEW")).Distances.size(), 3u);

  shell::ReadDataFileHeader(line_);
  prompter_.QueueYesNoCancel(platform::YesNoCancel::Cancel);
  // Unlike No, Cancel ends the run with the error set instead of asking for another name.
  EXPECT_TRUE(Run(r, "OLD"));
  EXPECT_EQ(Contents(old), "old content");
  // Both kinds of slash are refused, as is a step up to the parent folder.
  for (const std::string name : {"../OUT", "A/B", "C\\D"}) {
    EXPECT_TRUE(Run(r, name)) << name;
    EXPECT_EQ(prompter_.LastMessageText(), "invalid filename " + name + " - please enter a name without folder");
  }
  EXPECT_EQ(FilesOtherThan({"LINE.DAT", "LINE.PAR", "PROCDATA", "ROHDATA"}), std::vector<std::string>{});
  // No answer is left over, so each refused name ended its run after one question.
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(NmoStackRunTest, CancelAndAMissingInputLeaveNoOutputAndTheErrorSet) {
  WriteShotLine();
  const std::string old = folder_.Write("PROCDATA/STACK.00t", "old content");
  const NMOStackRequest r{.Mode = NMOStackMode::ConstantVelocityStack, .SlantMinimumVelocity = 0.1F,
                          .FirstEnsemble = 1, .LastEnsemble = 100, .EnsembleIncrement = 1,
                          .Kind = EnsembleKind::Shot, .MinimumStackOffset = 1, .MaximumStackOffset = 1};
  progress_.CancelAtPosition(30);
  // Overwriting is allowed here, and still the old file must survive, because the run stops before
  // its output is complete.
  prompter_.QueueYesNoCancel(platform::YesNoCancel::Yes);
  EXPECT_TRUE(Run(r));
  EXPECT_EQ(prompter_.LastMessageText(),
            "run stopped after 30 ensembles - nothing has been written to " + Output());
  EXPECT_EQ(Contents(old), "old content");
  // The run clears the cancel flag itself; left set, it could stop the next run too.
  EXPECT_FALSE(platform::CancelProcessing);

  std::filesystem::rename(line_, folder_ / "MOVED.DAT");
  prompter_.QueueYesNoCancel(platform::YesNoCancel::Yes);
  EXPECT_TRUE(Run(r));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening inputfile");
  EXPECT_EQ(Contents(old), "old content");
  // The one entry is the old STACK.00t.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "PROCDATA"), {}), 1) << "no scratch left";
}

}  // namespace
}  // namespace velocity
