// The processing flow of a 3D scan pass and the map size of crossing scans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "threed/ScanProcessingFlow.h"

namespace threed {
namespace {

// Steps are counted from 1: the names come from steps[1] to steps[count], so element 0 is skipped
// and the count, not the size of the array, ends the list.
std::vector<std::string> StepNames(const ScanFlow& flow) {
  std::vector<std::string> names;
  for (int32_t i = 1; i <= flow.count; ++i) names.push_back(flow.steps[static_cast<size_t>(i)].StepName.Str());
  return names;
}

// A pass with no box ticked, which the tests below extend. Its numbers fit together: 201 samples
// of 0.5 span the time range of 100, so the times run from 2 to 102. The line, trace and target
// trace increments are equal, so nothing calls for expanding the scans.
ScanFlowInputs Pass() {
  ScanFlowInputs in;
  in.startTime = 2;
  in.timeRange = 100;
  in.timeIncrement = 0.5F;
  in.numberOfSamples = 201;
  in.numberOfTraces = 50;
  in.traceIncrement = 0.1F;
  in.profileStart = 1;
  in.nominalFrequency = 500;
  in.maxAbsAmplitude = 300;
  in.velocity = 0.1F;
  in.targetTraceIncrement = 0.1F;
  in.lineIncrement = 0.1F;
  return in;
}

TEST(ScanProcessingFlowTest, NoBoxGivesAnEmptyFlow) { EXPECT_EQ(BuildScanProcessingFlow(Pass()).count, 0); }

TEST(ScanProcessingFlowTest, EveryBoxAddsItsEntryInTheOrderOfTheBox) {
  ScanFlowInputs in = Pass();
  in.compressTime = in.compressScan = in.subtractDCShift = in.staticCorrection = in.staticAutomatic = true;
  in.dewow = in.flipEverySecondScan = in.timeCut = in.backgroundRemoval = in.bandpass = in.subtractAverage = true;
  in.migration = in.gain = true;
  in.timeCompressFactor = 0;  // raised to 1
  in.scanCompressFactor = 2;
  in.staticUseMean = true;
  in.flipMode = 2;
  in.backgroundMode = 1;
  in.bandpassLow = 100;
  in.bandpassHigh = 900;
  in.averageTraces = 30;
  in.migrationKind = 2;
  in.gainStartTime = 5;
  in.gainLinear = 1;
  in.gainDamping = 2;
  in.gainMax = 1000;
  in.timeCutRange = 80;
  const ScanFlow flow = BuildScanProcessingFlow(in);
  EXPECT_EQ(StepNames(flow), (std::vector<std::string>{"compress", "compress 3D-file", "subtract-DC-shift",
                                                       "correct max. phase", "move starttime", "subtract-mean(dewow)",
                                                       "XFlip-3DFile", "time cut", "background removal",
                                                       "bandpassfrequency", "subtracting average", "Kirchhoff migration",
                                                       "gain function"}));
  // The expected parameters of the steps, in flow order. The lists here start at 0 and the
  // record's arrays at 1, so ints[0] stands for IntParams[1]. Step 1 shows the compress factor 0
  // raised to 1. The pair 2 and 102 in steps 3, 9 and 11 is the start time and the start time plus
  // the range of 100.
  struct Entry {
    int step, menuCode;
    std::vector<int> ints;
    std::vector<float> floats;
  } entries[] = {
      {1, 0, {0, 0, 0, 0}, {1, 1, 1, 1}},
      {2, 0, {0, 0, 0, 0}, {2, 1, 1, 1}},
      {3, 0, {0, 0, 0, 0}, {2, 102, 0, 0}},
      {4, 10, {0, 2, 2, 1}, {30, 750, 0.5F, 0}},
      {5, 10, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {6, 0, {0, 0, 0, 0}, {3, 0, 0, 0}},
      {7, 10, {0, 0, 0, 0}, {2, 0, 0, 0}},
      {8, 10, {0, 0, 0, 0}, {80, 0, 0, 0}},
      {9, 0, {1, 0, 0, 0}, {2, 102, 1, 5.9F}},
      {10, 0, {2, 2, 0, 0}, {0, 100, 900, 0}},
      {11, 0, {0, 0, 0, 0}, {30, 2, 102, 0}},
      {12, 0, {1, 0, 0, 0}, {40, 0.1F, 0, 100}},
      {13, 10, {0, 0, 0, 0}, {5, 1, 2, 1000}},
  };
  // The checks don't stop at a mismatch, so one run reports the differing parameters of several
  // steps, named by step and parameter number.
  for (const Entry& e : entries) {
    const shell::ProcessingStepRecord& r = flow.steps[static_cast<size_t>(e.step)];
    EXPECT_EQ(r.MenuCode, e.menuCode) << e.step;
    for (size_t i = 1; i <= 4; ++i) {
      EXPECT_EQ(r.IntParams[i], e.ints[i - 1]) << e.step << " int " << i;
      EXPECT_FLOAT_EQ(r.FloatParams[i], e.floats[i - 1]) << e.step << " float " << i;
    }
  }
}

TEST(ScanProcessingFlowTest, ThePanelOrderMovesDewowBeforeTheStaticsAndGainBeforeTheMigration) {
  ScanFlowInputs in = Pass();
  in.staticCorrection = in.staticAutomatic = in.dewow = in.dewowAboveStatic = true;
  in.migration = in.gain = in.gainAboveMigration = true;
  // Kind 0 is named as the Stolt migration; kind 2 in the test above is named as the Kirchhoff
  // one.
  in.migrationKind = 0;
  EXPECT_EQ(StepNames(BuildScanProcessingFlow(in)),
            (std::vector<std::string>{"subtract-mean(dewow)", "correct max. phase", "move starttime", "gain function",
                                      "fk migration (Stolt)"}));
  // Without the automatic part "correct max. phase" goes and "move starttime" stays, so the second
  // needs the static correction alone. With the migration off, gainAboveMigration is still set,
  // and the gain simply comes last.
  in.staticAutomatic = false;
  in.migration = false;
  EXPECT_EQ(StepNames(BuildScanProcessingFlow(in)),
            (std::vector<std::string>{"subtract-mean(dewow)", "move starttime", "gain function"}));
}

TEST(ScanProcessingFlowTest, ASecondPassOfAnotherSampleCountIsCutAndScansAreExpandedToTheScanIncrement) {
  ScanFlowInputs in = Pass();
  // 101 samples against the 201 of this pass: the difference is what brings in the time cut.
  in.firstPassSamples = 101;
  in.expandScans = true;
  in.lineIncrement = 0.5F;
  in.targetTraceIncrement = 0.5F / 3;
  const ScanFlow flow = BuildScanProcessingFlow(in);
  ASSERT_EQ(StepNames(flow), (std::vector<std::string>{"time cut", "expand 3D-file"}));
  // The cut ends at the last sample of the first pass: 100 steps of 0.5 after the start time 2,
  // that is 52.
  EXPECT_FLOAT_EQ(flow.steps[1].FloatParams[1], 2 + 100 * 0.5F);
  // A line increment of 0.5 over a target of a third of that gives 3 traces for one, which the
  // flow also hands back as its expansion.
  EXPECT_FLOAT_EQ(flow.steps[2].FloatParams[2], 3);
  EXPECT_EQ(flow.expansion, 3);
  // Equal sample counts need no cut, and a line increment equal to the target needs no expansion,
  // although expandScans is still ticked.
  in.firstPassSamples = 201;
  in.lineIncrement = in.targetTraceIncrement;
  EXPECT_EQ(BuildScanProcessingFlow(in).count, 0);
}

TEST(ScanProcessingFlowTest, TheMapSizeGivesTheTargetIncrementAndTheTracesPerScan) {
  // 0.5 / 0.15 is 3.33, which isn't whole. The target becomes a third of the line increment, so
  // that traces of one direction can fall on the scans of the other. In the next case 0.25 fits
  // exactly twice and is kept.
  const ScanMapSize thirds = CheckScanMapSize(0.5F, 0.15F, 2, 2, 2, 2);
  EXPECT_FLOAT_EQ(thirds.targetTraceIncrement, 0.5F / 3);
  EXPECT_FLOAT_EQ(CheckScanMapSize(0.5F, 0.25F, 2, 3, 2, 3).targetTraceIncrement, 0.25F);
  // Eleven scans 1.0 apart span 10, which is 41 traces at 0.25. The 45 traces of one direction
  // don't match that, so the sizes differ and both directions get 41. With 41 given for both, as
  // in the last check, nothing differs.
  const ScanMapSize grid = CheckScanMapSize(1.0F, 0.25F, 11, 45, 11, 41);
  EXPECT_TRUE(grid.differs);
  EXPECT_EQ(grid.tracesX, 41);
  EXPECT_EQ(grid.tracesY, 41);
  EXPECT_FALSE(CheckScanMapSize(1.0F, 0.25F, 11, 41, 11, 41).differs);
}

}  // namespace
}  // namespace threed
