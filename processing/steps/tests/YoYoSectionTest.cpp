// "Yo-Yo section": the traces chosen about the midpoint, the composed trace, the output's
// geometry and the limits of the step.
#include "processing/steps/YoYoSection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "processing/control/StepParameters.h"
#include "processing/steps/YoYoTraces.h"
#include "processing/steps/tests/SubSequenceFixture.h"

namespace processing::steptest {
namespace {

using P = YoYoSectionParams;

// The bin's limits count as inside: about the midpoint 6 with bin size 2, the means 4 and 8 lie
// exactly 2 away and are taken, while 3.9 and 8.1 lie 2.1 away and are left out.
TEST(YoYoTracesTest, TracesAtTheBinEdgeAreTakenAndARepeatedShotIsNot) {
  // Means of shot y and receiver y: 3.9, 4, 6, 6 (same shot y), 8, 8.1.
  const std::vector<YoYoPositions> positions{{0, 3.9, 0, 3.9}, {0, 4, 0, 4}, {0, 6, 0, 6},
                                             {0, 6, 0, 6},     {0, 8, 0, 8}, {0, 8.1, 0, 8.1}};
  // The result holds trace numbers counted from 1, so the second position gives trace 2. Trace 4
  // repeats the shot y of trace 3 and is dropped; the first of the two stays.
  EXPECT_EQ(SelectYoYoTraces(positions, 6, 2), (std::vector<int32_t>{2, 3, 5}));
}

TEST(YoYoTracesTest, WithoutShiftTheUpTraceRunsBackwardsAboveTheCentreAndTheDownTraceBelow) {
  constexpr int32_t n = 5;
  auto a = std::make_unique<FilterArray>();
  auto b = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  for (int32_t k = 1; k <= n; ++k) {
    (*a)[static_cast<size_t>(k)] = static_cast<float>(10 * k);
    (*b)[static_cast<size_t>(k)] = static_cast<float>(-k);
  }
  // Shift 0 gives 2 * 5 samples: four from A, one at the joint and five from B. A[5] has no place
  // in the result, because the joint merges A[1] and B[1] into one sample.
  ComposeYoYoTrace(*a, *b, n, 0, 2 * n, *out);
  // A[4] .. A[1], the mean of A[1] and B[1], B[1] .. B[5].
  const std::vector<float> expected{40, 30, 20, 10, 4.5F, -1, -2, -3, -4, -5};
  EXPECT_EQ(std::vector<float>(out->begin() + 1, out->begin() + 1 + 2 * n), expected);
}

TEST(YoYoTracesTest, ZerosOfTheComposedTraceAreFilledFromTheirNeighbours) {
  constexpr int32_t n = 4;
  auto a = std::make_unique<FilterArray>();
  auto b = std::make_unique<FilterArray>();
  auto out = std::make_unique<FilterArray>();
  for (int32_t k = 1; k <= n; ++k) (*a)[static_cast<size_t>(k)] = (*b)[static_cast<size_t>(k)] = 8;
  (*b)[2] = 0;
  ComposeYoYoTrace(*a, *b, n, 0, 2 * n, *out);
  // Elements 1 to 3 are A[3] to A[1], element 4 is the joint and 5 is B[1], so the zero put in
  // B[2] arrives at 6, where (8 + 8) / 2 gives 8.
  EXPECT_EQ((*out)[6], 8) << "a zero of the data becomes the mean of its neighbours";
}

class YoYoSectionTest : public StepTest {
 protected:
  // LINE1.DAT of 12 traces of n samples: shot (0, t), receiver (offset, t).
  std::string Input(uint16_t n, double offset) {
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    return WriteProfile("LINE1.DAT", {12, n, 3, 1.0F, 1.0F, 0.0},
                        [&](int32_t t, shell::TTraceRecord& header, shell::SampleArray& samples) {
                          header.TraceNumber = t;
                          // The offset lies across the line, in x alone, so the mean y of trace t
                          // stays t whatever the offset is.
                          header.ShotY = header.RecY = t;
                          header.RecX = offset;
                          for (int32_t s = 1; s <= n; ++s) samples[s] = static_cast<float>((s * 7 + t * 3) % 11 - 5);
                        });
  }
  RunResult YoYo(const std::string& input, float velocity) {
    Prepare(input, "Yo-Yo section");
    Step().FloatParams[P::Midpoint] = 6;
    Step().FloatParams[P::BinSize] = 2;
    Step().FloatParams[P::LinePartTraces] = 12;
    Step().FloatParams[P::Velocity] = velocity;
    return Run();
  }
};

TEST_F(YoYoSectionTest, TheSectionHoldsTheChosenTracesSpreadBetweenShotAndReceiver) {
  SetUserFlow();
  shell::FileHeader.DataType = 3;
  // Traces 4..8 lie within 2 m of the midpoint 6; the offset of 8 m at 1 m/ns shifts by 8 samples.
  ASSERT_FALSE(YoYo(Input(32, 8), 1).failed) << prompter_.LastMessageText();
  ASSERT_FALSE(platform::CancelProcessing) << prompter_.LastMessageText();
  const std::vector<OutputTrace> output = ReadOutput();
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  ASSERT_EQ(output.size(), 5U);
  EXPECT_EQ(h.NumberOfSamples, 2 * 32 - 8);
  // The middle of the trace is put at twice the midpoint over the velocity: 12 - 28 gives a start
  // at -16.
  EXPECT_DOUBLE_EQ(h.StartTime, 2 * 6 / 1.0 - 56 * 0.5);
  EXPECT_EQ(h.DataType, 0);
  // Five traces over the offset of 8 m leave four gaps of 2 m, which also puts the profile's end
  // at 4 * 2 = 8.
  EXPECT_FLOAT_EQ(h.TraceIncrement, 2);
  EXPECT_DOUBLE_EQ(h.ProfileStart, 0);
  EXPECT_DOUBLE_EQ(h.ProfileEnd, 8);
  EXPECT_EQ(h.ProcessingHistory[1].StepName, "Yo-Yo section");
  EXPECT_EQ(static_cast<float>(h.ProcessingHistory[1].FloatParams[P::Midpoint]), 6.0F);
  ExpectUserFlow();
  EXPECT_TRUE(ScratchPairsLeft().empty());
}

TEST_F(YoYoSectionTest, WithoutVelocityTheShiftIsZero) {
  // An offset of 8 cannot be divided by a velocity of 0, so the step takes no shift and keeps the
  // full 2 * 32 samples.
  ASSERT_FALSE(YoYo(Input(32, 8), 0).failed) << prompter_.LastMessageText();
  ReadOutput();
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, 64);
}

TEST_F(YoYoSectionTest, TooManyTracesOrSamplesAreRefusedWithoutOutput) {
  const std::string input = Input(32, 0);
  Prepare(input, "Yo-Yo section");
  // The file has 12 traces; just the count in the header in memory goes one over the limit. It is
  // set between Prepare and Run, which YoYo calls in one go, so the parameters are repeated here.
  shell::FileHeader.NumberOfTraces = 65501;
  Step().FloatParams[P::Midpoint] = 6;
  Step().FloatParams[P::BinSize] = 2;
  Step().FloatParams[P::LinePartTraces] = 12;
  Step().FloatParams[P::Velocity] = 1;
  EXPECT_TRUE(Run().failed);
  EXPECT_EQ(prompter_.LastMessageText(), "max. traces for yoyo-section restricted to 65500");
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));

  // 2 * 32800 samples without shift.
  EXPECT_TRUE(YoYo(Input(32800, 0), 1).failed);
  EXPECT_EQ(prompter_.LastMessageText(), "max. samples for yoyo-section restricted to 65500");
  EXPECT_FALSE(platform::FileExists(shell::Globals.OutputFileName));
}

}  // namespace
}  // namespace processing::steptest
