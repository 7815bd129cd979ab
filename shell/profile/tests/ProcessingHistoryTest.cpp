/*
 * Checks how processing steps are counted, appended, removed, cleared and moved between a flow and
 * the current step. A flow is a fixed list of 40 entries counted from 1, in which an entry without
 * a name is free. Recording takes StepGlobals.CurrentStep, narrows it into CurrentHistoryEntry and
 * appends that to a flow; loading goes from a stored entry back to CurrentStep. Appending also
 * reads and writes StepGlobals, so those globals are part of its input and its result.
 */
#include "shell/profile/ProcessingHistory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/testing/SharedStateTest.h"
#include "shell/profile/ProfileState.h"

namespace shell {
namespace {

// names[0] goes to entry 1, and an empty name leaves a gap at its place. The loop sets no limit,
// so a caller may pass at most MaxProcessingSteps names.
ProcessingFlow FlowWithNames(const std::vector<std::string>& names) {
  ProcessingFlow flow;
  for (std::size_t i = 0; i < names.size(); ++i) flow[i + 1].StepName = names[i];
  return flow;
}

// Reads all entries and then drops the free ones at the end only, so a gap in the middle stays
// visible as an empty name in the result.
std::vector<std::string> FlowStepNames(const ProcessingFlow& flow) {
  std::vector<std::string> names;
  for (int i = 1; i <= MaxProcessingSteps; ++i) names.push_back(flow[i].StepName.Str());
  while (!names.empty() && names.back().empty()) names.pop_back();
  return names;
}

// Sets a distinctive value in every field group, including the last integer and the last float
// parameter, so an incomplete copy is noticed.
ProcessingStepRecord SampleStepNamed(const std::string& name) {
  ProcessingStepRecord step;
  step.StepName = name;
  step.IntParams[1] = 3;
  step.IntParams[9] = 9;
  step.MenuCode = 77;
  step.FloatParams[4] = 2.5F;
  step.ParamUsed[2] = 1;
  return step;
}

using ProcessingHistoryTest = platform::testsupport::SharedStateTest;

TEST_F(ProcessingHistoryTest, CountStopsAtTheFirstFreeEntry) {
  EXPECT_EQ(CountProcessingFlowSteps(FlowWithNames({})), 0);
  // Counting stops at the gap and gives 2, although "d" behind it is used. Appending counts
  // differently and would find 3 used entries here.
  EXPECT_EQ(CountProcessingFlowSteps(FlowWithNames({"a", "b", "", "d"})), 2);
  EXPECT_EQ(CountProcessingFlowSteps(FlowWithNames(std::vector<std::string>(40, "x"))), 40);
}

TEST_F(ProcessingHistoryTest, AppendWritesBehindTheUsedEntriesWithTheCurrentMenuCode) {
  // The appended entry takes its menu code from CurrentStep, not from the step passed in, which
  // carries 77.
  StepGlobals.CurrentStep.MenuCode = TraceProcessingMenuCode;
  ProcessingFlow flow = FlowWithNames({"a", "b"});
  AppendProcessingStep(SampleStepNamed("gain"), flow);
  EXPECT_EQ(FlowStepNames(flow), (std::vector<std::string>{"a", "b", "gain"}));
  EXPECT_EQ(StepGlobals.HistoryStepCount, 3);
  const ProcessingStepRecord& entry = flow[3];
  EXPECT_EQ(entry.MenuCode, TraceProcessingMenuCode);
  EXPECT_EQ(entry.IntParams[1], 3);
  EXPECT_EQ(entry.IntParams[9], 9);
  EXPECT_EQ(entry.FloatParams[4], 2.5F);
  EXPECT_EQ(entry.ParamUsed[2], 1);

  // Used entries are counted anywhere: with 1, 2 and 4 used the step goes to entry 4.
  ProcessingFlow gaps = FlowWithNames({"a", "b", "", "d"});
  AppendProcessingStep(SampleStepNamed("new"), gaps);
  // Three used entries select entry 4, so "d" is overwritten while the gap at entry 3 remains.
  EXPECT_EQ(FlowStepNames(gaps), (std::vector<std::string>{"a", "b", "", "new"}));

  // A full flow has its last entry overwritten.
  ProcessingFlow full = FlowWithNames(std::vector<std::string>(40, "x"));
  AppendProcessingStep(SampleStepNamed("last"), full);
  EXPECT_EQ(full[40].StepName, "last");
  EXPECT_EQ(full[39].StepName, "x");
  EXPECT_EQ(StepGlobals.HistoryStepCount, 40);
}

TEST_F(ProcessingHistoryTest, AStepWithoutNameIsOnlyCounted) {
  ProcessingFlow flow = FlowWithNames({"a", "", "c"});
  const ProcessingFlow before = flow;
  AppendProcessingStep(SampleStepNamed(""), flow);
  // The count is of used entries wherever they lie, here 1 and 3. With a named step it would
  // include the new entry; here nothing is added.
  EXPECT_EQ(StepGlobals.HistoryStepCount, 2);
  EXPECT_EQ(std::memcmp(&flow, &before, sizeof flow), 0);
}

// Each removal moves the later entries up by one, and the scan then goes on to the next position.
// The second match moves to entry 1 unseen and survives; "gain" moves to 2, and the last match,
// now at 3, is removed.
TEST_F(ProcessingHistoryTest, CorrectForOffsetStepsAreRemovedButAMovedUpOneIsNotTestedAgain) {
  ProcessingFlow flow = FlowWithNames({"correct for offset", "correct for offset", "gain", "correct for offset"});
  flow[3].IntParams[2] = 5;
  RemoveCorrectOffsetSteps(flow);
  EXPECT_EQ(FlowStepNames(flow), (std::vector<std::string>{"correct for offset", "gain"}));
  // The whole entry moves up, parameters included, and not just its name.
  EXPECT_EQ(flow[2].IntParams[2], 5);

  ProcessingFlow last = FlowWithNames(std::vector<std::string>(40, "x"));
  // Entry 40 has no successor to move up, so removing it must leave a fully emptied entry, with
  // the parameter 3 gone as well as the name.
  last[40] = SampleStepNamed("correct for offset");
  RemoveCorrectOffsetSteps(last);
  EXPECT_TRUE(last[40].StepName.Empty());
  EXPECT_EQ(last[40].IntParams[1], 0);
}

TEST_F(ProcessingHistoryTest, ClearingEmptiesEveryField) {
  ProcessingFlow flow;
  for (int i = 1; i <= MaxProcessingSteps; ++i) flow[i] = SampleStepNamed("step");
  ClearProcessingFlow(flow);
  // Each 61-byte entry: the name's length byte at 0, then bytes 21..60 (integers, menu code,
  // reals, used flags) all zero.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&flow);
  for (int i = 0; i < MaxProcessingSteps; ++i) {
    const unsigned char* entry = bytes + 61 * i;
    EXPECT_EQ(entry[0], 0) << "entry " << i + 1;
    // Bytes 1 to 20 are left out because a zero length byte already makes the name empty, whatever
    // characters lie behind it.
    for (int b = 21; b < 61; ++b) EXPECT_EQ(entry[b], 0) << "entry " << i + 1 << " byte " << b;
  }
}

TEST_F(ProcessingHistoryTest, LoadingSignExtends) {
  ProcessingStepRecord stored = SampleStepNamed("AGC-Gain");
  stored.IntParams[2] = -25536;
  // The stored 16-bit value is widened with its sign, so a parameter recorded as 40000 comes back
  // as -25536.
  stored.IntParams[8] = 8;
  stored.MenuCode = -2;
  LoadStepIntoCurrentStep(stored);
  const ProcessingStep& current = StepGlobals.CurrentStep;
  EXPECT_EQ(current.StepName, "AGC-Gain");
  EXPECT_EQ(current.IntParams[1], 3);
  EXPECT_EQ(current.IntParams[2], -25536);
  EXPECT_EQ(current.IntParams[8], 8);
  EXPECT_EQ(current.MenuCode, -2);
  EXPECT_EQ(current.FloatParams[4], 2.5F);
  EXPECT_TRUE(current.ParamUsed[2]);
  EXPECT_FALSE(current.ParamUsed[1]);
}

TEST_F(ProcessingHistoryTest, RecordingKeepsTheLow16BitsAndAppendsWithAZeroNinthParameter) {
  ProcessingStep& current = StepGlobals.CurrentStep;
  current.StepName = "remove";
  // The list starts at index 0, which is not a parameter, so 40000 is parameter 1, -70000 is
  // parameter 2 and 7 is parameter 8.
  current.IntParams = {0, 40000, -70000, 0, 0, 0, 0, 0, 7};
  current.MenuCode = 10;
  current.FloatParams[3] = 1.5F;
  current.ParamUsed[3] = true;
  StepGlobals.CurrentHistoryEntry.IntParams[9] = 99;  // a previous entry's leftover
  ProcessingFlow history = FlowWithNames({"gain"});

  RecordCurrentStep(history);

  const ProcessingStepRecord& entry = history[2];
  EXPECT_EQ(entry.StepName, "remove");
  EXPECT_EQ(entry.IntParams[1], -25536);
  // Keeping the low 16 bits of -70000 gives -70000 + 65536 = -4464, without clamping or an error.
  EXPECT_EQ(entry.IntParams[2], -4464);
  EXPECT_EQ(entry.IntParams[8], 7);
  // The leftover 99 must not reach the flow: the ninth parameter is set to zero in the shared
  // entry as well as in the appended one.
  EXPECT_EQ(entry.IntParams[9], 0);
  EXPECT_EQ(entry.MenuCode, 10);
  EXPECT_EQ(entry.FloatParams[3], 1.5F);
  EXPECT_EQ(entry.ParamUsed[3], 1);
  EXPECT_EQ(StepGlobals.CurrentHistoryEntry.IntParams[9], 0);

  ProcessingFlow untouched = FlowWithNames({"gain"});
  // With false the step is still converted into CurrentHistoryEntry, but the flow stays as it is.
  RecordCurrentStep(untouched, false);
  EXPECT_EQ(FlowStepNames(untouched), std::vector<std::string>{"gain"});
  EXPECT_EQ(StepGlobals.CurrentHistoryEntry.StepName, "remove");
}

}  // namespace
}  // namespace shell
