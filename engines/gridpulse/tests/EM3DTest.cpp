// The three-dimensional coefficient fields and time stepping on small hand-made grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "engines/gridpulse/Driver.h"
#include "engines/gridpulse/EMStep3D.h"
#include "engines/gridpulse/FastEMStepping.h"
#include "engines/gridpulse/HelpFields3D.h"
#include "engines/gridpulse/SourceSignals.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using Node = std::array<int, 3>;

std::array<NodeArray*, 9> HelpFields(FDRunState& s) {
  return {&s.CaEx, &s.CaEy, &s.CaEz, &s.CbEx, &s.CbEy, &s.CbEz, &s.DbHx, &s.DbHy, &s.DbHz};
}

// A grid of nx x ny x nz cells with the materials given per node and zeroed help fields.
template <typename Material>
FDRunState MaterialGrid(int nx, int ny, int nz, Material material) {
  FDRunState s;
  s.NX = nx, s.NY = ny, s.NZ = nz;
  for (NodeArray* a : {&s.Eps, &s.Sigma, &s.Mu}) a->Allocate(nx, ny, nz);
  for (int n = 0; n < 9; ++n) HelpFields(s)[n]->Allocate(nx, ny, nz);
  for (int k = 0; k <= nz; ++k)
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) {
        const auto [eps, sigma, mu] = material(i, j, k);
        s.Eps(i, j, k) = eps, s.Sigma(i, j, k) = sigma, s.Mu(i, j, k) = mu;
      }
  return s;
}

TEST(HelpFields3D, UniformModelAndUnwrittenFirstPlanes) {
  const float eps = 3.7e-11f, sigma = 0.013f, mu = 1.3e-6f;
  FDRunState s = MaterialGrid(3, 4, 5, [&](int, int, int) { return std::tuple{eps, sigma, mu}; });
  CalcHelpFields3D(s);
  // Per help field: its value and the axis (0 x, 1 y, 2 z) whose first plane stays 0.
  const struct {
    const NodeArray* field;
    float value;
    std::vector<int> firstPlanes;
  } expected[] = {{&s.CaEx, eps, {0}},    {&s.CaEy, eps, {1}},    {&s.CaEz, eps, {2}},
                  {&s.CbEx, sigma, {0}},  {&s.CbEy, sigma, {1}},  {&s.CbEz, sigma, {2}},
                  {&s.DbHx, mu, {1, 2}},  {&s.DbHy, mu, {0, 2}},  {&s.DbHz, mu, {0, 1}}};
  for (const auto& e : expected) {
    for (int k = 0; k <= 5; ++k)
      for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 3; ++i) {
          const Node node{i, j, k};
          bool written = true;
          for (int axis : e.firstPlanes) written = written && node[axis] > 0;
          if (written) {
            EXPECT_FLOAT_EQ((*e.field)(i, j, k), e.value) << i << " " << j << " " << k;
          } else {
            EXPECT_EQ((*e.field)(i, j, k), 0.0f) << i << " " << j << " " << k;
          }
        }
  }
}

TEST(HelpFields3D, StepAtAColumnAndFaceAverages) {
  // Permittivity 1 left of column 2 and 9 from it on; conductivity likewise; one node of high
  // permeability.
  FDRunState s = MaterialGrid(4, 3, 3, [](int i, int j, int k) {
    const bool right = i >= 2;
    const float mu = i == 2 && j == 1 && k == 1 ? 5.0f : 1.0f;
    return std::tuple{right ? 9.0f : 1.0f, right ? 0.02f : 0.0f, mu};
  });
  CalcHelpFields3D(s);
  EXPECT_FLOAT_EQ(s.CaEx(2, 1, 1), 5.0f);  // the edge across the step: the mean of both sides
  EXPECT_FLOAT_EQ(s.CbEx(2, 1, 1), 0.01f);
  EXPECT_FLOAT_EQ(s.CaEx(3, 1, 1), 9.0f);
  EXPECT_FLOAT_EQ(s.CaEy(2, 1, 1), 9.0f);  // edges along y and z at column 2: column 2 alone
  EXPECT_FLOAT_EQ(s.CaEz(2, 1, 1), 9.0f);
  EXPECT_FLOAT_EQ(s.CaEy(1, 1, 1), 1.0f);
  // The node enters the four faces around it normal to each axis with weight 1/4.
  for (auto [j, k] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) EXPECT_FLOAT_EQ(s.DbHx(2, j, k), 2.0f);
  for (auto [i, k] : {std::pair{2, 1}, {3, 1}, {2, 2}, {3, 2}}) EXPECT_FLOAT_EQ(s.DbHy(i, 1, k), 2.0f);
  for (auto [i, j] : {std::pair{2, 1}, {3, 1}, {2, 2}, {3, 2}}) EXPECT_FLOAT_EQ(s.DbHz(i, j, 1), 2.0f);
  EXPECT_FLOAT_EQ(s.DbHx(1, 1, 1), 1.0f);
}

TEST(HelpFields3D, SingleYPlane) {
  FDRunState s = MaterialGrid(2, 0, 2, [](int i, int, int k) { return std::tuple{1.0f + i, 0.5f * k, 2.0f}; });
  CalcHelpFields3D(s);
  for (const NodeArray* unwritten : {&s.CaEy, &s.CbEy, &s.DbHx, &s.DbHz}) {
    for (float v : unwritten->Values()) EXPECT_EQ(v, 0.0f);
  }
  EXPECT_FLOAT_EQ(s.CaEx(1, 0, 1), 1.5f);
  EXPECT_FLOAT_EQ(s.CbEz(1, 0, 1), 0.25f);
  EXPECT_FLOAT_EQ(s.DbHy(2, 0, 2), 2.0f);
}

// A grid of nx x ny x nz cells with distinct coefficients and spacings, fields at 0, no source
// and no output: what a step does is the field update alone.
FDRunState SteppingGrid(int nx, int ny, int nz, std::ostringstream& console) {
  FDRunState s;
  s.Console = &console;
  s.NX = nx, s.NY = ny, s.NZ = nz, s.NT = 1, s.TimeScale = 1, s.XZScale = 1;
  s.InvDX = 20.0f, s.InvDY = 25.0f, s.InvDZ = 40.0f;
  s.InvDX24 = s.InvDX / 24.0f, s.InvDY24 = s.InvDY / 24.0f, s.InvDZ24 = s.InvDZ / 24.0f;
  for (int n = 0; n < 9; ++n) {
    NodeArray& a = *HelpFields(s)[n];
    a.Allocate(nx, ny, nz);
    for (std::size_t v = 0; v < a.Values().size(); ++v) a.Values()[v] = 0.5f + 0.01f * float((v * 7 + n * 13) % 37);
  }
  for (int c = 1; c <= 6; ++c) {
    Component(s, c)[0].Allocate(nx, ny, nz);
    Component(s, c)[1].Allocate(nx, ny, nz);
  }
  return s;
}

TEST(EMStep3D, OneSecondOrderStepFromASingleEyValue) {
  std::ostringstream console;
  FDRunState s = SteppingGrid(6, 6, 6, console);
  const int i = 3, j = 3, k = 3;
  s.Ey[0](i, j, k) = s.Ey[1](i, j, k) = 1.0f;
  StepEMField3DOrder2(s);
  EXPECT_EQ(s.Hx[0](i, j, k), s.DbHx(i, j, k) * s.InvDZ);
  EXPECT_EQ(s.Hx[0](i, j, k + 1), -s.DbHx(i, j, k + 1) * s.InvDZ);
  EXPECT_EQ(s.Hz[0](i, j, k), -s.DbHz(i, j, k) * s.InvDX);
  EXPECT_EQ(s.Hz[0](i + 1, j, k), s.DbHz(i + 1, j, k) * s.InvDX);
  int nonZero = 0;
  for (int c = 4; c <= 6; ++c) {
    for (float v : Component(s, c)[0].Values()) nonZero += v != 0.0f;
  }
  EXPECT_EQ(nonZero, 4);
  const float hx0 = s.Hx[0](i, j, k), hx1 = s.Hx[0](i, j, k + 1), hz0 = s.Hz[0](i, j, k), hz1 = s.Hz[0](i + 1, j, k);
  EXPECT_EQ(s.Ey[0](i, j, k), ((hx1 - hx0) * s.InvDZ - (hz1 - hz0) * s.InvDX) * s.CbEy(i, j, k) + s.CaEy(i, j, k));
  EXPECT_EQ(s.TimeStep, 2);
}

TEST(EMStep3D, SecondOrderLabelIsPrintedWithoutSteps) {
  for (bool fast : {false, true}) {
    std::ostringstream console;
    FDRunState s = SteppingGrid(3, 3, 3, console);
    s.NT = 0;
    s.SchemeDims = 3, s.SchemeOrder = 2;
    fast ? StepEMFieldFast(s) : StepEMField3DOrder2(s);
    EXPECT_EQ(console.str(), "CalculateForO22AbsRange3D\n") << fast;
    EXPECT_EQ(s.TimeStep, 1);
  }
}

TEST(EMStep3D, FourthOrderOnATooSmallGridStillRunsEveryStep) {
  testing::TestModel model;
  model.NX = 2, model.NY = 4, model.NZ = 6, model.FDScheme = 11;
  model.SourceX = 0.05f, model.SourceY = 0.1f, model.SourceZ = 0.15f, model.SignalPeriod = 2.0f, model.TMax = 1.5f;
  model.OutputType = 1, model.Output = {0, 1, 0, 0, 0, 0};
  model.RecXStart = 0.0f, model.RecXEnd = 0.1f, model.RecZStart = model.RecZEnd = 0.15f;
  for (bool fast : {false, true}) {
    testing::PreparedRun run(model, [](FDRunState&) {});
    FDRunState& s = run.s;
    SetUpElectromagneticRun(s);
    ASSERT_GT(s.NT, 10);
    fast ? StepEMFieldFast(s) : StepEMField3DOrder4(s);
    // The source value accumulates at its node, nothing else moves, and the receiver at the
    // source records the sum after every step.
    float sum = 0.0f;
    for (int n = 1; n <= s.NT; ++n) {
      sum += SignalValue(s, n, 0.0f);
      EXPECT_EQ(s.ReceiverTraceBuffer[2](1, n), sum) << n;
    }
    EXPECT_EQ(s.Ey[0](1, 2, 3), sum);
    int nonZero = 0;
    for (int c = 1; c <= 6; ++c) {
      for (float v : Component(s, c)[0].Values()) nonZero += v != 0.0f;
    }
    EXPECT_EQ(nonZero, 1);
    const auto lines = testing::SplitLines(run.console.str());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("+time step", 0) == 0; }),
              s.NT);
  }
}

}  // namespace
}  // namespace gridpulse
