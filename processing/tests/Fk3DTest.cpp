/*
 * Checks the forward and inverse FK transform of a block of samples, traces and lines. The forward
 * pass leaves its spectrum in the shared VolumeMatrix and the inverse pass works on that same
 * matrix, so the two must run in this order with nothing else using it in between. The round trip
 * compares the result with a block computed here by plain sums. The other tests cover the memory
 * estimate, the windows that are refused and a cancel in the middle of a pass.
 */
#include "signal/Fk3D.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/RecordingProgress.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "signal/FKTransforms.h"
#include "signal/tests/FkTestProfile.h"

namespace processing {
namespace {

class Fk3DTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.TimeIncrement = 0.5F;
    shell::FileHeader.TraceIncrement = 0.1F;
    shell::FileHeader.LineIncrement = 0.25F;
    shell::FileHeader.DistanceDimension = "METER";
  }
  void TearDown() override {
    SharedStateTest::TearDown();
  }
  platform::ScriptedPrompter prompter_;
  // Each guard is declared after the object it installs. Members are destroyed in reverse order,
  // so the guard goes first and the prompter or progress is no longer installed when it dies.
  platform::ScopedPrompter promptGuard_{prompter_};
  platform::RecordingProgress progress_;
  platform::ScopedProgress progressGuard_{progress_};
  platform::testsupport::TempFolder folder_;
};

TEST_F(Fk3DTest, SmallVolumeRoundTripsWithoutMeanAndNyquistPlanes) {
  // Lines of unequal length (6, 6, 4, 6 traces; ensemble numbers change between lines), 10
  // samples; one sample of 40000 enters as 32760.
  const std::vector<int32_t> lineOfTrace{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4};
  std::vector<int32_t> traceInLine;
  for (size_t n = 0; n < lineOfTrace.size(); ++n) {
    traceInLine.push_back(n > 0 && lineOfTrace[n] == lineOfTrace[n - 1] ? traceInLine.back() + 1 : 1);
  }
  std::mt19937 random(11);
  std::uniform_real_distribution<float> uniform(-100, 100);
  std::vector<float> values(lineOfTrace.size() * 10);
  for (float& v : values) v = uniform(random);
  values[3 * 10 + 4] = 40000;
  fktest::WriteFkProfile(
      folder_, static_cast<int32_t>(lineOfTrace.size()), 10,
      [&](int32_t t, int32_t i) { return values[(t - 1) * 10 + i - 1]; },
      [&](int32_t t) { return 7 * lineOfTrace[t - 1]; });
  // Starts as true so that the check below proves the call cleared it.
  bool error = true;
  const FK3DTransformGrid grid =
      TransformFileTo3DFK({.FirstTrace = 1, .LastTrace = 6, .FirstSample = 1, .LastSample = 10}, 1, 4, error);
  ASSERT_FALSE(error);
  // Samples and traces are padded to the next power of two, 10 to 16 and 6 to 8. The 4 lines
  // already fit.
  EXPECT_EQ(grid.Ns, 16);
  EXPECT_EQ(grid.Nt, 8);
  EXPECT_EQ(grid.Nl, 4);
  // With the increments from SetUp the steps are 1 / 8 = 0.125, 1 / 0.8 = 1.25 and 1 / 1 = 1. They
  // depend on the padded lengths, not on the number of samples read.
  EXPECT_FLOAT_EQ(grid.FrequencyIncrement, 1 / (16 * 0.5F));
  EXPECT_FLOAT_EQ(grid.WavenumberIncrementX, 1 / (8 * 0.1F));
  EXPECT_FLOAT_EQ(grid.WavenumberIncrementY, 1 / (4 * 0.25F));
  EXPECT_GT(grid.MaxAmplitude, 0);
  EXPECT_EQ(progress_.Texts().front(), "needed memory: " + std::to_string(FK3DMemoryEstimate(16, 8, 4)) + " kybte");
  EXPECT_TRUE(prompter_.Questions().empty());

  // Expected: the block, without its mean along time, its alternating component along the
  // traces and along the lines.
  const auto at = [](int32_t a, int32_t b, int32_t c) { return ((a - 1) * 8 + (b - 1)) * 4 + (c - 1); };
  std::vector<double> expected(16 * 8 * 4, 0.0);
  for (size_t n = 0; n < lineOfTrace.size(); ++n) {
    for (int32_t i = 1; i <= 10; ++i) {
      expected[at(i, traceInLine[n], lineOfTrace[n])] = std::clamp(values[n * 10 + i - 1], -32760.0F, 32760.0F);
    }
  }
  // The mean is taken over all 16 samples, padding included, so afterwards the padding is no
  // longer zero.
  for (int32_t b = 1; b <= 8; ++b) {
    for (int32_t c = 1; c <= 4; ++c) {
      double mean = 0;
      for (int32_t a = 1; a <= 16; ++a) mean += expected[at(a, b, c)] / 16;
      for (int32_t a = 1; a <= 16; ++a) expected[at(a, b, c)] -= mean;
    }
  }
  for (int32_t a = 1; a <= 16; ++a) {
    for (int32_t c = 1; c <= 4; ++c) {
      double alternating = 0;
      // An alternating sign is the Nyquist wave of an even length. Its share is measured and
      // subtracted with the same sign, first along the traces, then along the lines.
      for (int32_t b = 1; b <= 8; ++b) alternating += (b % 2 == 0 ? 1 : -1) * expected[at(a, b, c)] / 8;
      for (int32_t b = 1; b <= 8; ++b) expected[at(a, b, c)] -= (b % 2 == 0 ? 1 : -1) * alternating;
    }
    for (int32_t b = 1; b <= 8; ++b) {
      double alternating = 0;
      for (int32_t c = 1; c <= 4; ++c) alternating += (c % 2 == 0 ? 1 : -1) * expected[at(a, b, c)] / 4;
      for (int32_t c = 1; c <= 4; ++c) expected[at(a, b, c)] -= (c % 2 == 0 ? 1 : -1) * alternating;
    }
  }
  // Both values are set wrong beforehand, so 0 and false below must come from the call.
  int32_t dummy = 3;
  bool stop = true;
  FKTransform3DInverse(dummy, grid.Ns, grid.Nt, grid.Nl, stop);
  EXPECT_EQ(dummy, 0);
  EXPECT_FALSE(stop);
  const auto& v = VolumeMatrix;
  for (int32_t a = 1; a <= 16; ++a) {
    for (int32_t b = 1; b <= 8; ++b) {
      for (int32_t c = 1; c <= 4; ++c) {
        ASSERT_NEAR(v(a, b, 2 * c - 1), expected[at(a, b, c)], 0.05) << a << " " << b << " " << c;
        ASSERT_NEAR(v(a, b, 2 * c), 0, 0.05);
      }
    }
  }
}

TEST_F(Fk3DTest, MemoryEstimateOfTheBlock) {
  EXPECT_EQ(FK3DMemoryEstimate(256, 64, 4), 650);
  // About 2.7e11, far beyond 32 bits. The cast makes the expected product 64 bits wide as well.
  EXPECT_EQ(FK3DMemoryEstimate(32768, 32768, 32768), int64_t{8389120} * 32769);  // no overflow
}

TEST_F(Fk3DTest, RefusedWindows) {
  fktest::WriteFkProfile(folder_, 4, 8, [](int32_t, int32_t) { return 1.0F; });
  const TraceSampleWindow window{.FirstTrace = 1, .LastTrace = 2, .FirstSample = 1, .LastSample = 8};
  bool error = false;
  TransformFileTo3DFK(window, 2, 2, error);
  EXPECT_TRUE(error);  // one line
  shell::FileHeader.LineIncrement = 0;
  TransformFileTo3DFK(window, 1, 2, error);
  EXPECT_TRUE(error);
  shell::FileHeader.LineIncrement = 1;
  shell::FileHeader.StartTime = 5;
  // The name is set only so that its removal by the refused call can be seen.
  shell::FileHeader.OutputHeaderFileName = "X.00R";
  TransformFileTo3DFK(window, 1, 2, error);
  EXPECT_TRUE(error);
  EXPECT_TRUE(shell::FileHeader.OutputHeaderFileName.empty());
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(Fk3DTest, CancelSkipsTheRemainingPasses) {
  auto& v = VolumeMatrix;
  // One more than 64 samples and 2 traces, and 2 * 2 + 1 for the complex pairs of 2 lines, since
  // indices start at 1.
  ASSERT_TRUE(v.Resize(65, 3, 5));
  progress_.CancelAtPosition(50);
  float maxAmplitude = 1;
  // The global cancel flag itself is passed as the stop flag, so the cancel raised at position 50
  // ends the work there. It is cleared below to keep it from stopping later tests.
  FKTransform3DForward(maxAmplitude, 64, 2, 2, platform::CancelProcessing);
  EXPECT_TRUE(platform::CancelProcessing);
  platform::CancelProcessing = false;
  EXPECT_EQ(progress_.Texts().back(), "transform into ky-range - no: 50 of 64 points");
  EXPECT_EQ(maxAmplitude, 0);
}

}  // namespace
}  // namespace processing
