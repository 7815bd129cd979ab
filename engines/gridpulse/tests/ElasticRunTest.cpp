// Elastic runs: output files by their flags, the source patterns and a free surface over air.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engines/gridpulse/ElasticRun.h"
#include "engines/gridpulse/ElasticSetup.h"
#include "engines/gridpulse/ElasticSources.h"
#include "engines/gridpulse/ElasticUpdate.h"
#include "engines/gridpulse/tests/ProgramRun.h"
#include "engines/gridpulse/tests/TestModel.h"
#include "shell/profile/ProfileState.h"

namespace gridpulse {
namespace {

using platform::testsupport::TempFolder;
using testing::TestModel;

// The seismic test model with the source at (20, 10), 10 ms long.
TestModel ElasticModel(int outputType, std::array<int, 6> flags) {
  TestModel m = testing::SeismicModel(10, outputType);
  m.SourceZ = 10.0f, m.TMax = 10.0f;
  m.Output = flags;
  return m;
}

// Runs the whole program for output types 0 to 3 with three flag sets. The first flag gives
// modelEX and the second modelEY. The third is set in the first case, yet no third file may
// appear.
TEST(GridpulseElasticRun, ComponentsAreWrittenByTheirFlags) {
  struct Flags {
    std::array<int, 6> flags;
    // Names are listed in the order folder.Entries() returns them, because the lists are compared
    // element by element.
    std::vector<std::string> files;
  } cases[] = {{{1, 1, 1, 0, 0, 0}, {"modelEX", "modelEY"}}, {{0, 1, 0, 0, 0, 0}, {"modelEY"}}, {{1, 0, 0, 0, 0, 0}, {"modelEX"}}};
  for (int outputType = 0; outputType <= 3; ++outputType) {
    for (const Flags& c : cases) {
      SCOPED_TRACE("output type " + std::to_string(outputType) + ", files " + std::to_string(c.files.size()));
      TempFolder folder;
      testing::WriteModel(folder, ElasticModel(outputType, c.flags));
      const testing::RunResult run = testing::RunIn(folder);
      ASSERT_EQ(run.exitStatus, 0);
      EXPECT_TRUE(run.errors.empty());
      const std::vector<std::string> console = testing::WithoutProgressLines(run.console);
      EXPECT_NE(std::find(console.begin(), console.end(), "elastic wave propogation"), console.end());
      EXPECT_EQ(console.back(), "END OF PROGRAM");
      std::vector<std::string> expected;
      for (const std::string& name : c.files) {
        expected.push_back(name + ".DAT");
        // Types 2 and 3 write a .PAR beside each .DAT, while types 0 and 1 write the .DAT alone.
        if (outputType >= 2) expected.push_back(name + ".PAR");
      }
      std::vector<std::string> written;
      for (const std::string& name : folder.Entries()) {
        // Only outputs may stay in the list. The inputs are the model.FD* files and the file list
        // FDEM.DAT, which lacks the ".FD" and so has to be excluded by its full name.
        if (name.find(".FD") == std::string::npos && name != "FDEM.DAT") written.push_back(name);
      }
      EXPECT_EQ(written, expected);
    }
  }
}

// The warning alone does not end the run. The time loop goes on until the growth of the field
// stops it with exit status 2 and a single error.
TEST(GridpulseElasticRun, UnstableTimeStepIsWarnedAboutAndStopped) {
  TempFolder folder;
  TestModel m = ElasticModel(0, {1, 1, 0, 0, 0, 0});
  m.DT = 1.0f, m.TMax = 200.0f;  // vp 2 m/ms on a 1 m grid: the limit is 1 / (2 sqrt 2) ms
  testing::WriteModel(folder, m);
  const testing::RunResult run = testing::RunIn(folder);
  EXPECT_EQ(run.exitStatus, 2);
  // rfind with position 0 tests for a prefix, so whatever follows the limit on that line does not
  // matter.
  EXPECT_TRUE(std::any_of(run.console.begin(), run.console.end(), [](const std::string& line) {
    return line.rfind("WARNING: the time step 1 exceeds the stability limit 0.353553", 0) == 0;
  }));
  ASSERT_EQ(run.errors.size(), 1u);
  EXPECT_NE(run.errors[0].find("times what the source put in after time step"), std::string::npos) << run.errors[0];
}

class GridpulseElasticLine : public testing::ProfilePairTest {};

// Runs the same model once as coded text (type 1) and once as profile pairs (type 3), then
// compares each sample relative to the peak of its trace.
TEST_F(GridpulseElasticLine, ProfilePairsMatchTheCodedText) {
  TempFolder text, pairs;
  testing::WriteModel(text, ElasticModel(1, {1, 1, 0, 0, 0, 0}));
  testing::WriteModel(pairs, ElasticModel(3, {1, 1, 0, 0, 0, 0}));
  ASSERT_EQ(testing::RunIn(text).exitStatus, 0);
  ASSERT_EQ(testing::RunIn(pairs).exitStatus, 0);
  for (const char* name : {"modelEX", "modelEY"}) {
    std::vector<std::vector<float>> traces;
    LoadPair(pairs, name, traces);
    EXPECT_EQ(shell::FileHeader.TimeDimension, "ms");
    // The model has nodes 0 to 40 across, hence 41 traces.
    const std::vector<std::vector<int>> coded = testing::TraceCodes(text.Read(std::string(name) + ".DAT"), 41);
    ASSERT_EQ(traces.size(), coded.size());
    float loudest = 0;
    for (std::size_t t = 0; t < traces.size(); ++t) {
      float peak = 0;
      for (float v : traces[t]) peak = std::max(peak, std::fabs(v));
      loudest = std::max(loudest, peak);
      // A silent trace has no peak to divide by, so it is passed over.
      if (peak == 0) continue;
      for (std::size_t s = 0; s < traces[t].size(); ++s) {
        // Codes run up to 49999 at the peak of a trace. One unit is 1 / 49999 = 2.00004e-5, so the
        // tolerance lets the two outputs differ by one code unit and no more.
        ASSERT_NEAR(double(traces[t][s]) / peak, coded[t][s] / 49999.0, 2.0001e-5) << name << " " << t << " " << s;
      }
    }
    // Without this check a file of nothing but silent traces would pass, since the loop above
    // skips them all.
    EXPECT_GT(loudest, 0.0f) << name;
  }
}

// Prepares the run state inside the test process, so that the tests can set the time step, call
// single stages of the modelling and look at the grids.
struct PreparedElastic : testing::PreparedRun {
  explicit PreparedElastic(const TestModel& m) : testing::PreparedRun(m, SetUpElasticRun) {}
};

// With a positive amplitude the P pattern moves the four direct neighbours towards the source
// node. The S pattern, chosen by the second entry of Source, moves them around it. The source node
// itself stays at rest in both.
TEST(ElasticSources, PAndSPatternsAroundTheSource) {
  for (int sSource : {0, 1}) {
    TestModel m = ElasticModel(0, {1, 1, 0, 0, 0, 0});
    m.Source = {0, sSource, 0, 0, 0, 0};
    PreparedElastic run(m);
    FDRunState& s = run.s;
    s.TimeStep = s.SignalSteps / 2;
    // The expected values are scaled with the coefficient of the source node, although they are
    // read at its neighbours. At a step of zero amplitude the comparisons below would hold for any
    // pattern.
    const float sb = ElasticSourceAmplitude(s, s.TimeStep) * s.Elastic.ElasticStepCoef(20, 10);
    InjectElasticSource(s);
    const HaloGrid &u = s.Elastic.DispXNew, &w = s.Elastic.DispZNew;
    EXPECT_EQ(u(20, 10), 0.0f);
    EXPECT_EQ(w(20, 10), 0.0f);
    if (sSource == 0) {
      EXPECT_FLOAT_EQ(u(19, 10), 0.5f * sb);
      EXPECT_FLOAT_EQ(u(21, 10), -0.5f * sb);
      EXPECT_FLOAT_EQ(w(20, 9), 0.5f * sb);
      EXPECT_FLOAT_EQ(w(20, 11), -0.5f * sb);
      // Diagonal neighbours take the smaller weight 0.207 instead of 0.5.
      EXPECT_FLOAT_EQ(u(19, 9), 0.207f * sb);
    } else {
      EXPECT_FLOAT_EQ(u(20, 9), -0.5f * sb);
      EXPECT_FLOAT_EQ(u(20, 11), 0.5f * sb);
      EXPECT_FLOAT_EQ(w(19, 10), 0.5f * sb);
      EXPECT_FLOAT_EQ(w(21, 10), -0.5f * sb);
    }
  }
}

TEST(ElasticSources, TopographyAndPlaneWaveRows) {
  TestModel m = ElasticModel(0, {1, 1, 0, 0, 0, 0});
  m.SourceZ = 3.0f;
  // Column 20 is air in rows 0 to 11, so its ground starts at row 12, while the columns beside it
  // have ground from row 0. One source at row 3 must therefore act at different depths: near row
  // 12 in column 20 and around row 3 in columns 19 and 21.
  m.Permittivity = [](int i, int k) { return i == 20 && k < 12 ? 0.0f : 2000.0f; };
  m.Permeability = [](int i, int k) { return i == 20 && k < 12 ? 0.0f : 1000.0f; };
  {
    PreparedElastic run(m);
    run.s.TimeStep = run.s.SignalSteps / 2;
    InjectElasticSource(run.s);
    const HaloGrid& w = run.s.Elastic.DispZNew;
    const HaloGrid& u = run.s.Elastic.DispXNew;
    EXPECT_EQ(w(20, 11), 0.0f);  // not above the ground of the source column
    EXPECT_NE(w(20, 13), 0.0f);
    EXPECT_NE(u(21, 3), 0.0f);
    EXPECT_NE(u(19, 2), 0.0f);   // the neighbour without topography: rows 2, 3 and 4
    EXPECT_NE(u(19, 4), 0.0f);
  }
  // The plane wave goes into row 3 even with a source depth of 0. It sets the vertical
  // displacement across the full width and leaves the horizontal one at zero. The material is made
  // uniform again first, so that no column has topography.
  m.SourceType = 1, m.SourceZ = 0.0f;
  m.Permittivity = [](int, int) { return 2000.0f; };
  m.Permeability = [](int, int) { return 1000.0f; };
  PreparedElastic run(m);
  run.s.TimeStep = run.s.SignalSteps / 2;
  InjectElasticSource(run.s);
  const HaloGrid& w = run.s.Elastic.DispZNew;
  for (int x = 0; x <= 40; ++x) {
    ASSERT_EQ(w(x, 1), 0.0f) << x;
    ASSERT_EQ(w(x, 2), 0.0f) << x;
    ASSERT_NE(w(x, 3), 0.0f) << x;
    ASSERT_EQ(run.s.Elastic.DispXNew(x, 3), 0.0f) << x;
  }
}

// Boundary types 1 to 3 widen the grid by a margin of one wavelength of the P wave at the
// signal's period (vp 2 m/ms on a 1 m grid here), at least 10 and at most 100 nodes: beside and
// below the model, above it without a free surface. It carries the material of the nearest model
// node and is damped the more the farther it lies from the model. Reflecting and free edges have
// none.
TEST(ElasticSetup, AbsorbingMarginCarriesTheEdgeMaterialOutward) {
  // Margins are given as left, right, top, bottom. Period 10 gives 2 * 10 = 20 nodes, period 2
  // gives 4 and is raised to 10, and period 1000 gives 2000 and is cut to 100. The free surface in
  // the first case leaves the top at 0.
  const struct {
    int boundaryType, freeSurface;
    float period;
    GridMargin margin;
  } cases[] = {{2, 1, 10.0f, {20, 20, 0, 20}}, {1, 0, 2.0f, {10, 10, 10, 10}}, {3, 0, 1000.0f, {100, 100, 100, 100}},
               {0, 0, 10.0f, {}},              {4, 1, 10.0f, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.boundaryType) + ", period " + std::to_string(c.period));
    TestModel m = ElasticModel(0, {1, 1, 0, 0, 0, 0});
    m.BoundaryType = c.boundaryType, m.FreeSurface = c.freeSurface, m.SignalPeriod = c.period;
    // The value differs from node to node, so a margin filled from a node other than the nearest
    // can show up in the equalities below.
    m.Conductivity = [](int i, int k) { return 2.0f + 0.01f * i + 0.02f * k; };
    PreparedElastic run(m);
    const ElasticState& e = run.s.Elastic;
    const GridMargin& g = e.Margin;
    EXPECT_EQ(std::vector<int>({g.left, g.right, g.top, g.bottom}),
              std::vector<int>({c.margin.left, c.margin.right, c.margin.top, c.margin.bottom}));
    // Displacement, material and damping grids must share one extent, because the same indices
    // address them all. Model nodes keep their numbers and the margin takes negative ones: the
    // first case spans columns -20 to 60 and rows 0 to 40.
    for (const HaloGrid* grid : {&e.DispXNow, &e.DispZOld, &e.LameLambda, &e.MarginDamping}) {
      EXPECT_EQ(std::vector<int>({grid->FirstX(), grid->LastX(), grid->FirstZ(), grid->LastZ()}),
                std::vector<int>({-g.left, 40 + g.right, -g.top, 20 + g.bottom}));
    }
    // A margin has at least 10 nodes at the sides and below, so the fixed indices -5, 45 and 25
    // used from here on lie inside the grids.
    if (g.left == 0) continue;
    EXPECT_EQ(e.LameLambda(-3, 5), e.LameLambda(0, 5));
    EXPECT_EQ(e.ShearModulus(40 + g.right, 20 + g.bottom), e.ShearModulus(40, 20));
    // With a free surface the top margin is 0 and both sides name the same node.
    EXPECT_EQ(e.ElasticStepCoef(12, -g.top), e.ElasticStepCoef(12, 0));
    EXPECT_EQ(e.MarginDamping(0, 5), 0.0f);
    EXPECT_EQ(e.MarginDamping(40, 20), 0.0f);
    EXPECT_GT(e.MarginDamping(-1, 5), 0.0f);
    EXPECT_GT(e.MarginDamping(-5, 5), e.MarginDamping(-1, 5));
    // Column 45 lies 5 nodes beyond the right edge at 40, just as column -5 lies 5 nodes beyond
    // the left edge at 0.
    EXPECT_FLOAT_EQ(e.MarginDamping(45, 5), e.MarginDamping(-5, 5));
    // In the corner the distances in both directions count, so 5 nodes out each way damps more
    // than 5 nodes out to one side.
    EXPECT_GT(e.MarginDamping(-5, 25), e.MarginDamping(-5, 5));
  }
}

TEST(ElasticUpdate, AirAtTheFreeSurfaceStaysFinite) {
  TestModel m = ElasticModel(0, {1, 1, 0, 0, 0, 0});
  m.FreeSurface = 1, m.BoundaryType = 3;
  // Rows 0 to 2 are air with both values zero, directly at the free surface. A division by such a
  // value would give a NaN or an infinity that later steps spread to the neighbours.
  m.Permittivity = [](int, int k) { return k < 3 ? 0.0f : 2000.0f; };
  m.Permeability = [](int, int k) { return k < 3 ? 0.0f : 1000.0f; };
  m.TMax = 4.0f;
  PreparedElastic run(m);
  RunElasticModelling(run.s);  // air at the top and second-order edges: the field stays finite
  for (float v : run.s.Elastic.DispZNow.Values()) ASSERT_TRUE(std::isfinite(v));
}

}  // namespace
}  // namespace gridpulse
