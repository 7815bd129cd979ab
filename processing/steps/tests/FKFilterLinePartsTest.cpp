// "fk filter-lineparts" and "fk filter-sequence": the line parts and their progress, the
// polygons built from the wavenumber sign and from velocities, the noise suppression's level
// and a stored "fk filter" in a flow.
#include "processing/steps/FKFilterLineParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/FKSpectrumFilters.h"
#include "processing/steps/tests/StepTestFixture.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "signal/FKTransforms.h"
#include "signal/ProcessingState.h"

namespace processing::steptest {
namespace {

using P = FkFilterParams;

// The value depends on trace and sample alone, so tests can make the same profile again. The sine
// steps of 1.7 and 0.31 radians do not repeat within the windows, and t - s adds a slope.
float Irregular(int32_t t, int32_t s) { return static_cast<float>(std::sin(t * 1.7 + s * 0.31) * 100 + t - s); }

class FKFilterLinePartsTest : public StepTest {
 protected:
  // "fk filter-lineparts" of `input` in parts of n traces with the input mode `mode`, pass
  // region, no taper.
  RunResult LineParts(const std::string& input, int32_t n, int32_t mode, float velocityOrPower = 0) {
    // The filter range and the taper are not set here, so they stay as Prepare leaves them.
    Prepare(input, "fk filter-lineparts");
    Step().IntParams[P::LinePartTraces] = n;
    Step().IntParams[P::Input] = mode;
    // One parameter slot serves two modes: it is the velocity for the fan and the power for the
    // noise suppression.
    Step().FloatParams[P::FanVelocity] = velocityOrPower;
    return Run();
  }
};

TEST_F(FKFilterLinePartsTest, TheLastPartIsFilledUpWithTheLastTracesHeader) {
  // Parts of 300 split 1000 traces into four, the last with only 100 of its own, so 200 traces are
  // added. CMPX holds the source trace number to show where each output header came from.
  const std::string input = WriteProfile("LINE1.DAT", {1000, 8, 3, 1.0F, 1.0F, 0.0},
                                         [](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                                           header.CMPX = t;
                                           for (int32_t s = 1; s <= 8; ++s) samples[s] = Irregular(t, s);
                                         });
  ASSERT_FALSE(LineParts(input, 300, P::PositiveKx).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 1200U);
  EXPECT_EQ(progress_.Texts().back(), "processing trace no: 1200 of 1200 traces - line part 4 of 4");
  platform::RecordFile file;
  // The file is read again trace by trace because the check needs CMPX from the trace header,
  // which ReadTrace leaves in the global Traces.
  ASSERT_TRUE(shell::OpenTraceFile(file, shell::Globals.OutputFileName));
  shell::SampleArray samples{};
  for (int32_t t = 1; t <= 1200; ++t) {
    ASSERT_TRUE(shell::ReadTrace(file, samples, 8));
    // Traces 1001 to 1200 repeat the CMPX of trace 1000, while their trace numbers run on to 1200.
    ASSERT_EQ(shell::Traces.TraceHeader.CMPX, std::min(t, 1000)) << t;
    ASSERT_EQ(shell::Traces.TraceHeader.TraceNumber, t);
  }
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "fk filter-lineparts");
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].IntParams[P::LinePartTraces], 300);
}

TEST_F(FKFilterLinePartsTest, EachPartIsItsWindowTransformedAlone) {
  // 70 traces in parts of 32 (the last holds 6), 24 samples raised to 32: phase-only spectra
  // (power 0, no rebalancing), each part the same as its window read, transformed and back alone.
  const std::string input = Input(70, 24, Irregular);
  // The header globals and the first data file name tell TransformFileToFK which profile to read,
  // so both are set before the loop.
  shell::ReadDataFileHeader(input);
  shell::FileHeader.DataFileNames[1] = input;
  std::vector<std::vector<float>> expected;
  // The windows start at 1, 33 and 65. The last one asks for traces up to 96 although the profile
  // ends at 70, so 96 traces are expected.
  for (int32_t first = 1; first <= 70; first += 32) {
    bool error = false;
    const FKTransformGrid grid = TransformFileToFK({first, first + 31, 1, 24}, 0, error);
    ASSERT_FALSE(error) << first;
    RaiseFKAmplitudes(grid.Nt, grid.Ns, 0);
    int32_t unused = 0;
    FKTransformInverse(unused, grid.Nt, grid.Ns, error);
    for (int32_t c = 1; c <= 32; ++c) {
      std::vector<float>& trace = expected.emplace_back();
      // Real and imaginary parts alternate along a row, so the real part of trace c is in column
      // 2c - 1. Rows 25 to 32 are padding and are dropped. The copy is taken now because the next
      // window reuses the same matrix.
      for (int32_t r = 1; r <= 24; ++r) trace.push_back(Section.SectionMatrix[r][2 * c - 1]);
    }
  }
  ASSERT_FALSE(LineParts(input, 32, P::NoiseSuppression, 0).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), expected.size());
  // The comparison is exact, so the step has to do the same arithmetic in the same order as the
  // loop above; even a change in rounding fails here.
  for (size_t t = 0; t < output.size(); ++t) EXPECT_EQ(output[t].samples, expected[t]) << t;
}

TEST_F(FKFilterLinePartsTest, ThePartLengthIsKeptWithinOneAndTheTraceCount) {
  struct Case {
    int32_t n;
    int32_t taken;
    bool transformed;  // one trace per part has no wavenumbers: the run is refused
  };
  for (const Case& c : {Case{0, 1, false}, Case{1, 1, false}, Case{500, 60, true}}) {
    const RunResult result = LineParts(Input(60, 16, Irregular), c.n, P::PositiveKx);
    // The limited length is written back to the step's parameter: 0 becomes 1, and 500 becomes the
    // 60 traces of the profile.
    EXPECT_EQ(Step().IntParams[P::LinePartTraces], c.taken) << c.n;
    EXPECT_EQ(result.failed, !c.transformed) << c.n;
    if (c.transformed) {
      EXPECT_EQ(ReadOutput().size(), 60U);
      const std::vector<std::string>& texts = progress_.Texts();
      EXPECT_NE(std::find(texts.begin(), texts.end(), "processing trace no: 50 of 60 traces - line part 1 of 1"),
                texts.end());
    } else {
      // The pattern takes in every name, not just finished outputs. The accepted case stands last
      // in the table, so its output is not yet there.
      EXPECT_TRUE(platform::FindEntries(PathOf("PROCDATA"), "*").empty()) << c.n;
      EXPECT_EQ(prompter_.MessageTexts(),
                std::vector<std::string>{
                    "no line parts of 2 traces or more - please generate the fk-spectrum of a line part first"})
          << c.n;
      // Messages add up, and without this the second refused case would find two in the list.
      prompter_.Clear();
    }
  }
}

TEST_F(FKFilterLinePartsTest, TheHalfPlanesOfSixtyFourWavenumbersTakeTheColumnsOfTheirWavenumbers) {
  // 64 traces of 1 m: dk = 1/64 per metre.
  const float dk = 1.0F / 64;
  // One frequency step is 1000 / 64 = 15.625 MHz, and 32 of them reach 500 MHz.
  const float fmax = 1000.0F / 64 * 32;  // 64 samples of 1 ns
  struct Case {
    int32_t mode;
    // In both rows the column is the wavenumber plus 32: -1 gives 31, 31 gives 63 and -32 gives 0.
    std::vector<int32_t> columns;
    std::vector<float> wavenumbers;  // in dk
  };
  for (const Case& c : {Case{P::PositiveKx, {31, 31, 63, 63}, {-1, -1, 31, 31}},
                        Case{P::NegativeKx, {31, 31, 0, 0}, {-1, -1, -32, -32}}}) {
    ASSERT_FALSE(LineParts(Input(64, 64, Irregular), 64, c.mode).failed) << prompter_.LastMessageText();
    // Emptying the list resets its count but leaves the entries, and the checks below read those
    // leftovers. Clearing the arrays as well would break this test.
    const shell::EditPointTable& polygon = shell::EditValues;
    EXPECT_EQ(polygon.Count, 0) << "the step empties the list at its end";
    const float frequencies[] = {0, fmax, fmax, 0};
    for (int32_t i = 1; i <= 4; ++i) {
      EXPECT_EQ(polygon.TraceNumbers[i], c.columns[i - 1]) << c.mode << " " << i;
      EXPECT_NEAR(polygon.Values2[i], c.wavenumbers[i - 1] * dk, 1e-6) << c.mode << " " << i;
      // Only the negative half plane is changed by this limit, where column 0 becomes cell 1.
      EXPECT_FLOAT_EQ(polygon.Values[i], frequencies[i - 1]) << c.mode << " " << i;
      // The mask cells: the columns moved onto the section, the polygon closed.
      EXPECT_EQ(polygon.IntTable[1][i], std::max(c.columns[i - 1], 1)) << c.mode << " " << i;
    }
    EXPECT_EQ(polygon.IntTable[1][5], polygon.IntTable[1][1]);
  }
}

TEST_F(FKFilterLinePartsTest, ASingleVelocityGivesAFanOnEachSideOfZeroWavenumber) {
  // 64 traces of 1 m and 64 samples of 1 ms: kmax = 0.5 per metre, fmax = 500 Hz; the line
  // f = 0.1 |kx| leaves the plane at kmax, at 0.05 Hz.
  const std::string input = Input(64, 64, Irregular);
  // LineParts is not used because the time unit has to be changed between Prepare and Run.
  Prepare(input, "fk filter-lineparts");
  shell::FileHeader.TimeDimension = "ms";
  Step().IntParams[P::LinePartTraces] = 64;
  Step().IntParams[P::Input] = P::SingleVelocity;
  // The sign has no effect on the expected polygon, which has a fan on both sides.
  Step().FloatParams[P::FanVelocity] = -0.1F;
  ASSERT_FALSE(Run().failed) << prompter_.LastMessageText();
  const double dk = 1.0 / 64;
  const double kmax = 0.5;
  const double fmax = 500;
  struct Entry {
    double wavenumber;
    double frequency;
  };
  // Two closed loops share the vertex (-dk, 0), so one list can hold both fans. The positive side
  // ends at kmax - dk, 31 steps, since 64 columns run from -32 to 31; its corner frequency is
  // still 0.1 * kmax = 0.05.
  const std::vector<Entry> expected{
      {-dk, 0}, {-kmax, 0.1 * kmax}, {-kmax, fmax}, {-dk, fmax}, {-dk, 0},                // negative side
      {-dk, 0}, {-dk, fmax},         {kmax - dk, fmax}, {kmax - dk, 0.1 * kmax}, {-dk, 0}};  // positive side
  const shell::EditPointTable& polygon = shell::EditValues;
  for (size_t i = 1; i <= expected.size(); ++i) {
    EXPECT_NEAR(polygon.Values2[i], expected[i - 1].wavenumber, 1e-6) << i;
    EXPECT_NEAR(polygon.Values[i], expected[i - 1].frequency, 1e-4) << i;
  }
}

TEST_F(FKFilterLinePartsTest, TheNoiseSuppressionWritesFloatsAtTheInputsMeanAmplitude) {
  const std::string input = Input(32, 32, Irregular, 2);
  // A power of 2 changes the amplitudes strongly, so the level can match only if the step scales
  // its result back.
  ASSERT_FALSE(LineParts(input, 16, P::NoiseSuppression, 2).failed) << prompter_.LastMessageText();
  const auto meanAbsolute = [](const std::vector<OutputTrace>& traces) {
    double sum = 0;
    size_t count = 0;
    for (const OutputTrace& trace : traces) {
      for (const float v : trace.samples) sum += std::abs(v);
      count += trace.samples.size();
    }
    return sum / static_cast<double>(count);
  };
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), 32U);
  EXPECT_EQ(shell::FileHeader.DataFormat, 3);
  // ReadOutput follows these two names, so pointing them at the input lets the same reader measure
  // it. This must come after the format check, which needs the header of the output.
  shell::Globals.OutputFileName = input;
  shell::FileHeader.OutputHeaderFileName = PathOf("LINE1.PAR");
  EXPECT_NEAR(meanAbsolute(output) / meanAbsolute(ReadOutput()), 1.0, 1e-5);
}

TEST_F(FKFilterLinePartsTest, AStoredFkFilterRunsOverTheWholeProfileInAFlowAndKeepsItsName) {
  const std::string input = Input(40, 32, Irregular);
  // One part of 40 traces covers the whole profile and serves as the reference. Its traces are
  // read into memory before the flow writes its own output.
  ASSERT_FALSE(LineParts(input, 40, P::PositiveKx).failed) << prompter_.LastMessageText();
  const std::vector<OutputTrace> expected = ReadOutput();

  shell::ProcessingStepRecord& stored = Sequence.SequenceList[1];
  stored.StepName = "fk filter";
  stored.MenuCode = shell::TraceProcessingMenuCode;
  // No part length is stored, yet the result must equal the single part of 40, so the flow has to
  // treat the profile as one part.
  stored.IntParams[P::Input] = static_cast<int16_t>(P::PositiveKx);
  Sequence.SequenceStepCount = 1;
  Sequence.ProcessingLabel = 1;
  Prepare(input, "");
  bool keepLabel = false;
  bool failed = false;
  SequenceRunOptions options;
  // The flow takes its step from entry 1 of the global list, so the list, its count and the label
  // are filled in beforehand.
  RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  ASSERT_FALSE(failed) << prompter_.LastMessageText();
  EXPECT_EQ(shell::Globals.OutputFileName, PathOf("PROCDATA/LINE1.01T"));
  const std::vector<OutputTrace> output = ReadOutput();
  ASSERT_EQ(output.size(), expected.size());
  for (size_t t = 0; t < output.size(); ++t) EXPECT_EQ(output[t].samples, expected[t].samples) << t;
  EXPECT_EQ(shell::FileHeader.ProcessingHistory[1].StepName, "fk filter");
  // The name must survive in the stored list as well as in the history, so that the flow can be
  // run again as the same step.
  EXPECT_EQ(Sequence.SequenceList[1].StepName, "fk filter");
}

}  // namespace
}  // namespace processing::steptest
