#include "signal/FKTransforms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/RecordingProgress.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "signal/tests/FkTestProfile.h"

namespace processing {
namespace {

class FKTransformsTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.TimeIncrement = 0.5F;
    shell::FileHeader.TraceIncrement = 0.25F;
    shell::FileHeader.DistanceDimension = "METER";
    platform::CancelProcessing = false;
  }
  struct Result {
    float maxAmplitude = 0, df = 0, dk = 0, dt = 0;
    int32_t nt = 0, ns = 0;
    bool error = false;
  };
  Result Read(int32_t firstTrace, int32_t lastTrace, int32_t firstSample, int32_t lastSample, int32_t mode) {
    Result r;
    const FKTransformGrid grid = TransformFileToFK({firstTrace, lastTrace, firstSample, lastSample}, mode, r.error);
    r.maxAmplitude = grid.MaxAmplitude;
    r.df = grid.FrequencyIncrement;
    r.dk = grid.WavenumberIncrement;
    r.dt = grid.SampleIncrement;
    r.nt = grid.Nt;
    r.ns = grid.Ns;
    return r;
  }

  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter promptGuard_{prompter_};
  platform::RecordingProgress progress_;
  platform::ScopedProgress progressGuard_{progress_};
  platform::testsupport::TempFolder folder_;
};

TEST_F(FKTransformsTest, WindowIsExtendedToPowersOfTwoAndFilledFromTheFile) {
  // 30 samples of 12 traces; window traces 3..9 (7 -> 8), samples 2..20 (19 -> 32).
  fktest::WriteFkProfile(folder_, 12, 30, [](int32_t t, int32_t i) { return static_cast<float>(100 * t + i); });
  const Result r = Read(3, 9, 2, 20, 10);
  ASSERT_FALSE(r.error);
  EXPECT_EQ(r.nt, 8);
  EXPECT_EQ(r.ns, 32);
  EXPECT_EQ(Section.FKLastTrace, 10);
  EXPECT_EQ(Section.FKLastSample, 33);
  EXPECT_FLOAT_EQ(r.df, 1000 / (32 * 0.5F));
  EXPECT_FLOAT_EQ(r.dk, 1000 / (8 * 250.0F));  // metres in millimetres
  EXPECT_FLOAT_EQ(r.dt, 0.5F);
  const auto& m = Section.SectionMatrix;
  ASSERT_EQ(m.Rows(), 33);
  ASSERT_EQ(m.Columns(), 18);
  EXPECT_EQ(m[1][1], 1000);  // mode 10: every real part of the window 1000, imaginary 0
  EXPECT_EQ(m[32][15], 1000);
  EXPECT_EQ(m[5][4], 0);

  const Result fromZero = Read(0, 9, 2, 20, 10);  // first trace 0 counts as 1
  ASSERT_FALSE(fromZero.error);
  EXPECT_EQ(Section.FKFirstTrace, 1);
  EXPECT_EQ(fromZero.nt, 16);

  // The grid found without reading is the reader's, in both modes; a window of one trace has none.
  for (const int32_t mode : {0, 1}) {
    const Result read = Read(0, 9, 2, 20, mode);
    ASSERT_FALSE(read.error);
    const FKTransformGrid grid = FKGridOfWindow({0, 9, 2, 20}, mode);
    EXPECT_EQ(grid.Nt, read.nt);
    EXPECT_EQ(grid.Ns, read.ns);
    EXPECT_EQ(grid.FrequencyIncrement, read.df) << mode;
    EXPECT_EQ(grid.WavenumberIncrement, read.dk) << mode;
    EXPECT_EQ(grid.SampleIncrement, read.dt);
  }
  EXPECT_EQ(FKGridOfWindow({4, 4, 1, 20}, 0).Nt, 0);
}

TEST_F(FKTransformsTest, ForwardAndInverseReturnTheWindowWithoutMeanAndNyquistWavenumber) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> uniform(-100, 100);
  std::vector<float> values(20 * 50);
  for (float& v : values) v = uniform(random);
  // Traces after the window's last trace (18) are zero in the window although the file has them.
  fktest::WriteFkProfile(folder_, 20, 50, [&](int32_t t, int32_t i) { return values[(t - 1) * 50 + i - 1]; });
  const Result r = Read(1, 18, 1, 50, 0);
  ASSERT_FALSE(r.error);
  ASSERT_EQ(r.nt, 32);
  ASSERT_EQ(r.ns, 64);
  const auto& m = Section.SectionMatrix;
  for (int32_t c = 1; c <= 2 * r.nt; ++c) EXPECT_EQ(m[1][c], 0) << "zero frequency, element " << c;
  for (int32_t row = 1; row <= r.ns; ++row) {
    EXPECT_EQ(m[row][r.nt + 1], 0);
    EXPECT_EQ(m[row][r.nt + 2], 0);
  }

  // The expected result: the window, each trace without its mean over the 64 rows, then
  // without the alternating (Nyquist wavenumber) component of each row.
  std::vector<double> expected(64 * 32, 0.0);
  for (int32_t t = 1; t <= 18; ++t) {
    for (int32_t i = 1; i <= 50; ++i) expected[(i - 1) * 32 + t - 1] = values[(t - 1) * 50 + i - 1];
  }
  for (int32_t t = 0; t < 32; ++t) {
    double mean = 0;
    for (int32_t i = 0; i < 64; ++i) mean += expected[i * 32 + t] / 64;
    for (int32_t i = 0; i < 64; ++i) expected[i * 32 + t] -= mean;
  }
  for (int32_t i = 0; i < 64; ++i) {
    double alternating = 0;
    for (int32_t t = 0; t < 32; ++t) alternating += (t % 2 == 0 ? 1 : -1) * expected[i * 32 + t] / 32;
    for (int32_t t = 0; t < 32; ++t) expected[i * 32 + t] -= (t % 2 == 0 ? 1 : -1) * alternating;
  }
  int32_t dummy = 5;
  bool stop = true;
  FKTransformInverse(dummy, r.nt, r.ns, stop);
  EXPECT_EQ(dummy, 0);
  EXPECT_FALSE(stop);
  for (int32_t i = 1; i <= 64; ++i) {
    for (int32_t t = 1; t <= 32; ++t) {
      ASSERT_NEAR(m[i][2 * t - 1], expected[(i - 1) * 32 + t - 1], 2e-3) << i << " " << t;
      ASSERT_NEAR(m[i][2 * t], 0, 2e-3);
    }
  }
}

TEST_F(FKTransformsTest, InverseStagesWorkOnEachColumnFirstAndEachRowLast) {
  // A stage that scales column c by c before the first pass and one that takes the real parts
  // of every row after the last give the bits of doing both apart around the plain inverse.
  constexpr int32_t nt = 16, ns = 32;
  auto& m = Section.SectionMatrix;
  ASSERT_TRUE(m.Resize(ns + 1, 2 * (nt + 1)));
  for (int32_t r = 1; r <= ns; ++r) {
    for (int32_t e = 1; e <= 2 * nt; ++e) m[r][e] = std::sin(0.3F * static_cast<float>(r * 17 + e));
  }
  const SingleMatrix spectrum = m;
  for (int32_t r = 1; r <= ns; ++r) {
    for (int32_t e = 1; e <= 2 * nt; ++e) m[r][e] *= static_cast<float>((e + 1) / 2);
  }
  int32_t dummy = 0;
  bool stop = false;
  FKTransformInverse(dummy, nt, ns, stop);
  const SingleMatrix separate = m;

  m = spectrum;
  const FKVectorStage scale = [](float* values, int64_t vector) {
    for (int32_t p = 0; p < 2 * ns; ++p) values[p] *= static_cast<float>(vector + 1);
  };
  std::vector<float> real(static_cast<size_t>(nt * ns), -1);
  const FKVectorStage take = [&](const float* values, int64_t vector) {
    for (int32_t c = 0; c < nt; ++c) real[static_cast<size_t>(c * ns + vector)] = values[2 * c];
  };
  FKTransformInverse(dummy, nt, ns, stop, {&scale, &take});
  for (int32_t r = 1; r <= ns; ++r) {
    for (int32_t e = 1; e <= 2 * nt; ++e) ASSERT_EQ(m[r][e], separate[r][e]) << r << " " << e;
    for (int32_t c = 1; c <= nt; ++c) ASSERT_EQ(real[static_cast<size_t>((c - 1) * ns + r - 1)], separate[r][2 * c - 1]);
  }
}

TEST_F(FKTransformsTest, PlaneWavePeaksOnTheLineOfItsVelocity) {
  // cos(2 pi (a r / NS - b c / NT)): frequency bin a = 6, wavenumber bin b = 3, in a 64 x 32 window.
  constexpr int32_t a = 6, b = 3;
  fktest::WriteFkProfile(folder_, 32, 64, [](int32_t t, int32_t i) {
    return std::cos(2 * std::numbers::pi_v<float> * (a * (i - 1) / 64.0F - b * (t - 1) / 32.0F));
  });
  const Result r = Read(1, 32, 1, 64, 0);
  ASSERT_FALSE(r.error);
  const auto& m = Section.SectionMatrix;
  int32_t bestRow = 0, bestColumn = 0;
  float best = 0;
  for (int32_t row = 1; row <= r.ns / 2; ++row) {
    for (int32_t c = 1; c <= r.nt; ++c) {
      const float modulus = std::hypot(m[row][2 * c - 1], m[row][2 * c]);
      if (modulus > best) best = modulus, bestRow = row, bestColumn = c;
    }
  }
  // Positive frequency a pairs with wavenumber -b (column NT - b + 1) in the transform's order.
  EXPECT_EQ(bestRow, a + 1);
  EXPECT_EQ(bestColumn, r.nt - b + 1);
  EXPECT_NEAR(best, std::sqrt(64.0F * 32.0F) / 2, 1e-2);
  EXPECT_FLOAT_EQ(r.maxAmplitude, best);
  // The wave moves 0.5 m per time unit ((6 / 32 cycles per time unit) / (3 / 8 cycles per
  // metre)); the peak's frequency (in thousandths of the reciprocal time unit) over its
  // wavenumber (per metre) gives that velocity times 1000.
  EXPECT_FLOAT_EQ(static_cast<float>(bestRow - 1) * r.df / (static_cast<float>(r.nt - bestColumn + 1) * r.dk), 500);
}

TEST_F(FKTransformsTest, RefusedWindowsAndFiles) {
  fktest::WriteFkProfile(folder_, 4, 8, [](int32_t, int32_t) { return 1.0F; });
  struct Case {
    const char* what;
    int32_t firstTrace, lastTrace, firstSample, lastSample, mode;
    double startTime;
    float dt;
  };
  const Case cases[] = {
      {"one trace", 2, 2, 1, 8, 0, 0, 0.5F},
      {"one sample", 1, 4, 3, 3, 0, 0, 0.5F},
      {"no sample interval", 1, 4, 1, 8, 0, 0, 0},
      {"migration of data not starting at 0", 1, 4, 1, 8, 1, 2.0, 0.5F},
  };
  for (const Case& c : cases) {
    shell::FileHeader.StartTime = c.startTime;
    shell::FileHeader.TimeIncrement = c.dt;
    shell::FileHeader.OutputHeaderFileName = "OUT.00R";
    EXPECT_TRUE(Read(c.firstTrace, c.lastTrace, c.firstSample, c.lastSample, c.mode).error) << c.what;
  }
  EXPECT_TRUE(shell::FileHeader.OutputHeaderFileName.empty());
  EXPECT_TRUE(prompter_.Messages().empty());

  shell::FileHeader.StartTime = 0;
  shell::FileHeader.TimeIncrement = 0.5F;
  shell::FileHeader.DataFileNames[1] = folder_ / "MISSING.00T";
  EXPECT_TRUE(Read(1, 4, 1, 8, 0).error);
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning inputfile " + (folder_ / "MISSING.00T"));
}

TEST_F(FKTransformsTest, FootProfilesGiveWavenumbersPerFoot) {
  fktest::WriteFkProfile(folder_, 4, 8, [](int32_t, int32_t) { return 1.0F; });
  const float perMetre = Read(1, 4, 1, 8, 0).dk;
  shell::FileHeader.DistanceDimension = "FOOT";
  EXPECT_FLOAT_EQ(Read(1, 4, 1, 8, 0).dk, perMetre);
  shell::FileHeader.DistanceDimension = "INCH";
  EXPECT_FLOAT_EQ(Read(1, 4, 1, 8, 0).dk, perMetre * 12);
  shell::FileHeader.DistanceDimension = "METER";
  const Result migration = Read(1, 4, 1, 8, 1);  // per metre and per time unit
  EXPECT_FLOAT_EQ(migration.dk, perMetre);
  EXPECT_FLOAT_EQ(migration.df, 1 / (8 * 0.5F));
}

TEST_F(FKTransformsTest, CancelEndsTheTransformAtTheNextReport) {
  fktest::WriteFkProfile(folder_, 4, 100, [](int32_t, int32_t i) { return static_cast<float>(i % 7); });
  progress_.CancelAtPosition(50);
  // The steps pass the global cancel flag as the error and stop flag.
  TransformFileToFK({1, 4, 1, 100}, 0, platform::CancelProcessing);
  EXPECT_TRUE(platform::CancelProcessing);
  ASSERT_FALSE(progress_.Texts().empty());
  EXPECT_EQ(progress_.Texts()[1], "transform in frequency range - no: 50 of 128 points");
}

}  // namespace
}  // namespace processing
