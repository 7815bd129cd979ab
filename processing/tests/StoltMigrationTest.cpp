#include "signal/StoltMigration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/RecordingProgress.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "processing/control/StepParameters.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "signal/FKTransforms.h"
#include "signal/Fk3D.h"
#include "signal/tests/FkTestProfile.h"

namespace processing {
namespace {

// StoltTestRicker wavelet of peak frequency f at time tau.
float StoltTestRicker(float f, float tau) {
  const float a = std::numbers::pi_v<float> * f * tau;
  return (1 - 2 * a * a) * std::exp(-a * a);
}

class StoltMigrationTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::FileHeader.TimeIncrement = 1;       // ns
    shell::FileHeader.TraceIncrement = 0.05F;  // m
    shell::FileHeader.DistanceDimension = "METER";
    shell::StepGlobals.CurrentStep.FloatParams[FkMigrationParams::Velocity] = 0.1F;  // m/ns
  }
  void TearDown() override {
    SharedStateTest::TearDown();
  }

  // Reads the profile in migration mode, migrates it and transforms it back.
  void Migrate(int32_t traces, int32_t samples) {
    bool error = false;
    const FKTransformGrid grid = TransformFileToFK({1, traces, 1, samples}, 1, error);
    ASSERT_FALSE(error);
    StoltMigrateFK(grid.Nt, grid.Ns, grid.SampleIncrement, grid.WavenumberIncrement, grid.FrequencyIncrement, 1);
    int32_t dummy = 0;
    FKTransformInverse(dummy, grid.Nt, grid.Ns, error);
  }

  // Time (in samples from 1, refined by a parabola) of the largest sample of trace t within
  // `reach` samples of `near`.
  float PeakTime(int32_t t, float near, int32_t reach) const {
    const auto& m = Section.SectionMatrix;
    const auto centre = static_cast<int32_t>(near);
    int32_t best = centre;
    for (int32_t i = centre - reach; i <= centre + reach; ++i) {
      if (m[i][2 * t - 1] > m[best][2 * t - 1]) best = i;
    }
    const float a = m[best - 1][2 * t - 1], b = m[best][2 * t - 1], c = m[best + 1][2 * t - 1];
    return static_cast<float>(best) + 0.5F * (a - c) / (a - 2 * b + c);
  }

  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter promptGuard_{prompter_};
  platform::testsupport::TempFolder folder_;
};

TEST_F(StoltMigrationTest, DiffractionHyperbolaCollapsesToItsApex) {
  // Point scatterer below trace 33 at two-way time 40 ns, velocity 0.1 m/ns.
  constexpr int32_t traces = 64, samples = 128;
  fktest::WriteFkProfile(folder_, traces, samples, [](int32_t t, int32_t i) {
    const float x = 0.05F * static_cast<float>(t - 33);
    const float time = std::sqrt(40.0F * 40.0F + (2 * x / 0.1F) * (2 * x / 0.1F));
    return StoltTestRicker(0.08F, static_cast<float>(i - 1) - time);
  });
  const float flankBefore = 1;  // the hyperbola's amplitude 15 traces off the apex
  Migrate(traces, samples);
  const auto& m = Section.SectionMatrix;
  int32_t bestTrace = 1, bestSample = 1;
  for (int32_t t = 1; t <= traces; ++t) {
    for (int32_t i = 1; i <= samples; ++i) {
      if (m[i][2 * t - 1] > m[bestSample][2 * bestTrace - 1]) bestTrace = t, bestSample = i;
    }
  }
  EXPECT_EQ(bestTrace, 33);
  EXPECT_NEAR(bestSample, 41, 1);
  // Focused: the energy left on the former flank is small against the apex.
  const float x = 0.05F * 15;
  const auto flankSample = static_cast<int32_t>(std::nearbyint(std::sqrt(1600 + (2 * x / 0.1F) * (2 * x / 0.1F)))) + 1;
  float flank = 0;
  for (int32_t i = flankSample - 3; i <= flankSample + 3; ++i) flank = std::max(flank, std::fabs(m[i][2 * 48 - 1]));
  EXPECT_LT(flank, 0.2F * flankBefore);
  EXPECT_GT(m[bestSample][2 * bestTrace - 1], 2 * flankBefore);
}

TEST_F(StoltMigrationTest, DippingReflectorMovesFromSineToTangentSlope) {
  // A reflector dipping 30 degrees: recorded slope 2 sin(30)/v = 10 ns/m (0.5 samples per
  // trace), migrated slope 2 tan(30)/v = 11.547 ns/m (0.5774 samples per trace). Recorded at
  // 60 + 10 x ns (x in m from trace 1), it lies at 2 z / v = 69.28 + 11.547 x ns after
  // migration. The amplitude fades towards the ends of the profile; migration moves the event
  // up-dip by (v t / 2) sin(30), about 46 traces for the middle of the profile, so the
  // migrated event is strongest near trace 20.
  constexpr int32_t traces = 128, samples = 256;
  fktest::WriteFkProfile(folder_, traces, samples, [](int32_t t, int32_t i) {
    const float fade = std::sin(std::numbers::pi_v<float> * static_cast<float>(t - 1) / (traces - 1));
    return fade * fade * StoltTestRicker(0.08F, static_cast<float>(i - 1) - (60 + 0.5F * static_cast<float>(t - 1)));
  });
  Migrate(traces, samples);
  const float before = 0.5F, expected = 2 * std::tan(std::numbers::pi_v<float> / 6) / 0.1F * 0.05F;
  const auto migratedTime = [](int32_t t) { return 1 + 69.28F + 11.547F * 0.05F * static_cast<float>(t - 1); };
  const float early = PeakTime(10, migratedTime(10), 6), late = PeakTime(34, migratedTime(34), 6);
  EXPECT_NEAR(early, migratedTime(10), 1.0F);
  const float slope = (late - early) / 24;
  EXPECT_NEAR(slope, expected, 0.01F);
  EXPECT_GT(std::fabs(slope - before), 0.06F);
}

// A spectrum column filled with distinct values per row.
void StoltTestFillColumn(int32_t c, int32_t ns, float offset) {
  auto& m = Section.SectionMatrix;
  for (int32_t r = 1; r <= ns; ++r) {
    m[r][2 * c - 1] = offset + static_cast<float>(r);
    m[r][2 * c] = offset - static_cast<float>(r);
  }
}

TEST_F(StoltMigrationTest, NegativeFrequenciesAndWavenumbersPairWithTheirPositives) {
  // Every row holds (row number, 1): after the migration real over imaginary part is the row
  // an output row was taken from, whatever the weight kz/k.
  constexpr int32_t nt = 8, ns = 32;
  const float dt = 1, df = 1.0F / (ns * dt), dk = 1.0F / (nt * 0.05F);
  auto& m = Section.SectionMatrix;
  ASSERT_TRUE(m.Resize(ns + 1, 2 * (nt + 1)));
  for (int32_t c = 1; c <= nt; ++c) {
    for (int32_t r = 1; r <= ns; ++r) {
      m[r][2 * c - 1] = static_cast<float>(r);
      m[r][2 * c] = 1;
    }
  }
  StoltMigrateFK(nt, ns, dt, dk, df, 1);
  const auto source = [&](int32_t row, int32_t c) {
    return m[row][2 * c] == 0 ? 0 : static_cast<int32_t>(std::nearbyint(m[row][2 * c - 1] / m[row][2 * c]));
  };
  // Frequency index q (row q + 1) and -q (row ns - q + 1) take index p and -p, in the column of
  // wavenumber index l (column l + 1) and of -l (column nt - l + 1) alike.
  for (int32_t l = 0; l < nt / 2; ++l) {
    int32_t moved = 0;
    for (int32_t q = 1; q < ns / 2; ++q) {
      const int32_t p = source(q + 1, l + 1) - 1;
      if (p < 0) continue;  // beyond the band: 0
      EXPECT_GE(p, q);
      EXPECT_EQ(source(ns - q + 1, l + 1), ns - p + 1) << l << " " << q;
      if (l > 0) {
        EXPECT_EQ(source(q + 1, nt - l + 1) - 1, p) << l << " " << q;
        EXPECT_EQ(source(ns - q + 1, nt - l + 1), ns - p + 1) << l << " " << q;
      }
      if (p != q) ++moved;
    }
    if (l == 0) {
      EXPECT_EQ(moved, 0) << "zero wavenumber maps every frequency onto itself";
    } else {
      EXPECT_GT(moved, 0) << "column of wavenumber index " << l << " left unmigrated";
    }
  }
  EXPECT_EQ(m[1][1], 0);  // zero frequency at zero wavenumber: kz/k undefined, 0
}

TEST_F(StoltMigrationTest, NoVelocityLeavesTheSpectrumUnchanged) {
  auto& m = Section.SectionMatrix;
  ASSERT_TRUE(m.Resize(17, 18));
  for (int32_t c = 1; c <= 8; ++c) StoltTestFillColumn(c, 16, 10.0F * static_cast<float>(c));
  const SingleMatrix before = m;
  for (const float velocity : {0.0F, -0.1F}) {
    shell::StepGlobals.CurrentStep.FloatParams[FkMigrationParams::Velocity] = velocity;
    StoltMigrateFK(8, 16, 1, 2.5F, 1.0F / 16, 1);
    for (int32_t r = 0; r <= 16; ++r) {
      for (int32_t c = 0; c < 18; ++c) ASSERT_EQ(m[r][c], before[r][c]);
    }
  }
}

TEST_F(StoltMigrationTest, VolumeConstantAcrossLinesMigratesAsItsSection) {
  // Only the ky = 0 plane of the volume is filled: its migration must be the 2D migration of
  // the same spectrum, and every other plane stays 0.
  constexpr int32_t ns = 16, nt = 8, nl = 4;
  const float dt = 1, df = 1.0F / ns, dkx = 1.0F / (nt * 0.05F), dky = 1.0F / (nl * 0.05F);
  auto& m = Section.SectionMatrix;
  ASSERT_TRUE(m.Resize(ns + 1, 2 * (nt + 1)));
  for (int32_t c = 1; c <= nt; ++c) StoltTestFillColumn(c, ns, 7.0F * static_cast<float>(c));
  auto& v = VolumeMatrix;
  ASSERT_TRUE(v.Resize(ns + 1, nt + 1, 2 * nl + 1));
  for (int32_t r = 1; r <= ns; ++r) {
    for (int32_t c = 1; c <= nt; ++c) {
      v(r, c, 1) = m[r][2 * c - 1];
      v(r, c, 2) = m[r][2 * c];
    }
  }
  StoltMigrateFK(nt, ns, dt, dkx, df, 1);
  FKMigrate3D(ns, nt, nl, dt, dkx, dky, df, 1);
  for (int32_t r = 1; r <= ns; ++r) {
    for (int32_t c = 1; c <= nt; ++c) {
      ASSERT_EQ(v(r, c, 1), m[r][2 * c - 1]) << r << " " << c;
      ASSERT_EQ(v(r, c, 2), m[r][2 * c]);
      for (int32_t e = 3; e <= 2 * nl; ++e) ASSERT_EQ(v(r, c, e), 0);
    }
  }
}

TEST_F(StoltMigrationTest, CancelStopsTheVolumeMigrationAfterTenPlanes) {
  constexpr int32_t ns = 8, nt = 4, nl = 64;
  auto& v = VolumeMatrix;
  ASSERT_TRUE(v.Resize(ns + 1, nt + 1, 2 * nl + 1));
  for (int32_t r = 1; r <= ns; ++r) {
    for (int32_t c = 1; c <= nt; ++c) {
      for (int32_t e = 1; e <= 2 * nl; ++e) v(r, c, e) = static_cast<float>(r + c + e);
    }
  }
  platform::RecordingProgress progress;
  platform::ScopedProgress guard(progress);
  progress.CancelAtPosition(10);
  platform::CancelProcessing = true;  // cleared by the migration itself
  FKMigrate3D(ns, nt, nl, 1, 5, 5, 1.0F / ns, 1);
  EXPECT_TRUE(platform::CancelProcessing);
  platform::CancelProcessing = false;
  ASSERT_FALSE(progress.Texts().empty());
  EXPECT_EQ(progress.Texts().back(), "perform migration for ky: 10 of 32 data points");
  // Plane 11 (ky index 10) and its negative are untouched, plane 10 is migrated.
  EXPECT_EQ(v(3, 2, 2 * 11 - 1), static_cast<float>(3 + 2 + 21));
  EXPECT_EQ(v(3, 2, 2 * (nl - 10 + 1) - 1), static_cast<float>(3 + 2 + 2 * (nl - 9) - 1));
  EXPECT_NE(v(3, 2, 2 * 10 - 1), static_cast<float>(3 + 2 + 19));
}

TEST_F(StoltMigrationTest, VolumeMigratedWithinTheInverseTransformEqualsMigratingFirst) {
  // Uneven sizes and a volume of random-looking values, Nyquist plane included: migrating each
  // column as the first inverse pass gathers it gives the same bits as the migration pass and
  // the inverse after it.
  constexpr int32_t ns = 32, nt = 8, nl = 16;
  const float dt = 1, df = 1.0F / ns, dkx = 1.0F / (nt * 0.05F), dky = 1.0F / (nl * 0.05F);
  auto& v = VolumeMatrix;
  ASSERT_TRUE(v.Resize(ns + 1, nt + 1, 2 * nl + 1));
  for (int32_t r = 1; r <= ns; ++r) {
    for (int32_t c = 1; c <= nt; ++c) {
      for (int32_t e = 1; e <= 2 * nl; ++e) v(r, c, e) = std::sin(0.7F * static_cast<float>(r * 31 + c * 7 + e));
    }
  }
  const T3DSingleArray spectrum = v;
  FKMigrate3D(ns, nt, nl, dt, dkx, dky, df, 1);
  bool stop = false;
  int32_t dummy = 0;
  FKTransform3DInverse(dummy, ns, nt, nl, stop);
  const T3DSingleArray separate = v;
  v = spectrum;
  const FKVectorStage stage = FKMigration3DStage(ns, nt, nl, dt, dkx, dky, df, 1);
  ASSERT_TRUE(stage);
  FKTransform3DInverse(dummy, ns, nt, nl, stop, &stage);
  for (int32_t r = 1; r <= ns; ++r) {
    for (int32_t c = 1; c <= nt; ++c) {
      for (int32_t e = 1; e <= 2 * nl; ++e) ASSERT_EQ(v(r, c, e), separate(r, c, e)) << r << " " << c << " " << e;
    }
  }
  shell::StepGlobals.CurrentStep.FloatParams[Fk3DMigrationParams::Velocity] = 0;
  EXPECT_FALSE(FKMigration3DStage(ns, nt, nl, dt, dkx, dky, df, 1));
}

}  // namespace
}  // namespace processing
