// Three-dimensional set-up and output: the linear margins absorb, a snapshot through any
// source plane is written, and a model too large for the machine is refused with its need.
#include <gtest/gtest.h>

#include "engines/gridpulse/Driver.h"
#include "engines/gridpulse/EMSetup.h"
#include "engines/gridpulse/RunError.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using testing::TestModel;

TestModel Small3D() {
  TestModel m;
  m.NX = 6, m.NY = 5, m.NZ = 4, m.FDScheme = 10;
  m.SourceX = 0.15f, m.SourceY = 0.15f, m.SourceZ = 0.1f;
  m.TMax = 1.0f;
  return m;
}

TEST(EM3DSetUp, LinearMarginsRiseToTheDisplacementCurrent) {
  TestModel model = Small3D();
  model.BoundaryType = 1;
  model.Permittivity = [](int, int k) { return k < 2 ? 1.0f : 9.0f; };
  testing::PreparedRun run(model, SetUpEMRun);
  const FDRunState& s = run.s;
  const int n = s.AbsorbWidth;
  ASSERT_EQ(n, 25);
  // The outermost node of each side reaches G = 1 times omega eps (eps absolute by now).
  for (auto [i, j, k] : {std::array{0, n + 2, n + 3}, {s.NX, n + 2, n + 3}, {n + 2, 0, n + 3}, {n + 2, s.NY, n}, {n, n, s.NZ}}) {
    const float expected = s.Eps(i, j, k) * s.AngularFrequency;
    EXPECT_NEAR(s.Sigma(i, j, k), expected, 1e-5f * expected) << i << " " << j << " " << k;
  }
  EXPECT_EQ(s.Sigma(n + 1, n + 1, n + 1), 0.0f);
}

TEST(EM3DSetUp, SnapshotThroughASourcePlaneOffTheScale) {
  TestModel model = Small3D();
  model.XZScale = 2, model.TimeScale = 4, model.OutputType = 0;
  model.SourceY = 0.05f;  // y node 1, not a multiple of 2
  platform::testsupport::TempFolder folder;
  std::ostringstream console;
  FDRunState s;
  testing::PrepareRun(s, folder, model, console);
  RunElectromagneticTimeLoop(s);
  FinishElectromagneticRun(s);
  const auto lines = testing::SplitLines(folder.Read(testing::OutputName(model, 2)));
  const int snapshots = (s.NT - 1) / 4 + 1;
  // Columns 0, 2, 4, 6 of depths 0, 2, 4: one line of three values each.
  ASSERT_EQ(lines.size(), 3u + snapshots * 4u);
  EXPECT_EQ(lines[3].size(), 30u);
}

TEST(EM3DSetUp, ModelLargerThanTheMachineIsRefusedWithItsNeed) {
  FDRunState s;
  s.NX = 99, s.NY = 49, s.NZ = 9, s.AbsorbWidth = 25, s.AbsorbWidthY = 25;
  const uint64_t nodes = 150ull * 100 * 60;
  EXPECT_EQ(EMMemoryNeed(s), nodes * 24 * 4);
  s.SourceType = 2;
  EXPECT_EQ(EMMemoryNeed(s), nodes * 26 * 4);
  EXPECT_NO_THROW(CheckEMMemory(s, nodes * 26 * 4));
  EXPECT_NO_THROW(CheckEMMemory(s, 0));  // unknown
  try {
    CheckEMMemory(s, 64ull << 20);
    ADD_FAILURE() << "no refusal";
  } catch (const RunError& e) {
    EXPECT_STREQ(e.what(), "the model needs 90 MB of memory for its arrays, the machine has 64 MB");
  }
}

}  // namespace
}  // namespace gridpulse
