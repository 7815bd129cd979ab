// The six electromagnetic stepping routines against each other: the fast in-place threaded
// loop against the plain two-level routines, the A routines against the B routines, and the
// scheme numbers that select the same routine.
#include <gtest/gtest.h>
#include <omp.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engines/gridpulse/CoefficientRuns.h"
#include "engines/gridpulse/Driver.h"
#include "engines/gridpulse/EMStep2DOrder2.h"
#include "engines/gridpulse/EMStep2DOrder4.h"
#include "engines/gridpulse/EMStep3D.h"
#include "engines/gridpulse/FastEMStepping.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using platform::testsupport::TempFolder;
using testing::TestModel;

// The plain routine of the driver's table.
void PlainRoutine(FDRunState& s) {
  if (s.SchemeDims == 3) {
    s.SchemeOrder == 4 ? StepEMField3DOrder4(s) : StepEMField3DOrder2(s);
  } else if (s.SchemeOrder == 4) {
    s.TEOnly == 1 ? StepEMField2DOrder4A(s) : StepEMField2DOrder4B(s);
  } else {
    s.TEOnly == 1 ? StepEMField2DOrder2A(s) : StepEMField2DOrder2B(s);
  }
}

struct RunOutput {
  std::vector<std::string> files;           // the twelve output and parameter files, "" when absent
  std::vector<std::vector<float>> fields;   // level 0 of components 1..6 (empty when absent)
  int teOnly = 0;
};

// Runs `model` with `routine` in place of the driver's time loop and collects what it wrote.
RunOutput RunWith(const TestModel& model, const std::function<void(FDRunState&)>& routine) {
  TempFolder folder;
  std::ostringstream console;
  FDRunState s;
  testing::PrepareParameters(s, folder, model, console);
  // Exploding reflectors: strength on a diagonal band, varying phase.
  folder.Write(model.Name + ".FDQ", testing::RasterText(model, [](int i, int k) { return (i + k) % 7 == 0 ? 0.3f : 0.0f; }, 5));
  folder.Write(model.Name + ".FDI", testing::RasterText(model, [](int i, int k) { return 0.1f * float((i * 3 + k) % 11); }, 5));
  SetUpElectromagneticRun(s);
  routine(s);
  FinishElectromagneticRun(s);
  RunOutput out;
  out.teOnly = s.TEOnly;
  for (int c = 1; c <= 6; ++c) {
    for (const std::string& path : {s.OutputPath[c], s.ParameterPath[c]}) {
      out.files.push_back(!path.empty() && std::filesystem::exists(path) ? folder.Read(std::filesystem::path(path).filename())
                                                                         : "");
    }
    out.fields.push_back(Component(s, c)[0].Exists() ? Component(s, c)[0].Values() : std::vector<float>{});
  }
  return out;
}

// A model of random materials, 2D or 3D, with its scheme, source and output choices.
TestModel RandomModel(int fdScheme, bool transverseOnly, int sourceType, int outputType, int boundaryType) {
  TestModel m;
  const bool threeD = fdScheme >= 10;
  m.NX = threeD ? 5 : 30, m.NZ = threeD ? 4 : 24, m.NY = threeD ? 3 : 0;
  m.FDScheme = fdScheme, m.SourceType = sourceType, m.OutputType = outputType, m.BoundaryType = boundaryType;
  m.SourceX = 0.1f, m.SourceZ = 0.1f, m.SourceY = threeD ? 0.1f : 0.0f;
  m.RecXStart = 0.0f, m.RecXEnd = m.NX * m.DX, m.RecZStart = m.RecZEnd = 0.15f;
  m.TMax = 2.0f, m.TimeScale = 7, m.XZScale = threeD ? 1 : 2, m.SignalType = sourceType == 2 ? 0 : 2;
  m.Source = transverseOnly ? std::array{0, 1, 0, 0, 0, 0} : std::array{1, 1, 0, 0, 1, 0};
  m.Output = transverseOnly ? std::array{0, 1, 0, 1, 0, 1} : std::array{1, 0, 1, 0, 1, 1};
  m.Permittivity = [](int i, int k) { return 1.0f + float((i * 37 + k * 11) % 9); };
  m.Conductivity = [](int i, int k) { return 0.001f * float((i * 5 + k * 3) % 4); };
  m.Permeability = [](int i, int k) { return 1.0f + 0.25f * float((i + 2 * k) % 3); };
  return m;
}

TEST(FastStepping, BitIdenticalToThePlainRoutinesWithAnyThreadCount) {
  const struct {
    const char* routine;
    int fdScheme;
    bool transverseOnly;
  } routines[] = {{"2D order 2 A", 0, true},  {"2D order 2 B", 0, false}, {"2D order 4 A", 1, true},
                  {"2D order 4 B", 1, false}, {"3D order 2", 10, false},  {"3D order 4", 11, false}};
  const int threadsBefore = omp_get_max_threads();
  for (int r = 0; r < 6; ++r) {
    for (int outputType = 0; outputType <= 3; ++outputType) {
      const int sourceType = (r + outputType) % 3;
      // Margins of 50 and 100 nodes in 2D (the wide ones large enough to run threaded), 25 in 3D.
      const int boundaryType = routines[r].fdScheme >= 10 ? 1 + outputType % 2 : 1 + (r + outputType) % 4;
      SCOPED_TRACE(std::string(routines[r].routine) + ", output type " + std::to_string(outputType) +
                   ", source type " + std::to_string(sourceType));
      const TestModel model = RandomModel(routines[r].fdScheme, routines[r].transverseOnly, sourceType, outputType,
                                          boundaryType);
      const RunOutput plain = RunWith(model, PlainRoutine);
      ASSERT_EQ(plain.teOnly, routines[r].transverseOnly ? 1 : 0);
      omp_set_num_threads(1 + 3 * (outputType % 2));
      const RunOutput fast = RunWith(model, StepEMFieldFast);
      omp_set_num_threads(threadsBefore);
      ASSERT_EQ(fast.fields.size(), plain.fields.size());
      for (std::size_t c = 0; c < plain.fields.size(); ++c) EXPECT_TRUE(fast.fields[c] == plain.fields[c]) << "component " << c + 1;
      for (std::size_t f = 0; f < plain.files.size(); ++f) EXPECT_TRUE(fast.files[f] == plain.files[f]) << "file " << f;
      // The run did something: some field value moved.
      bool moved = false;
      for (const auto& field : plain.fields)
        for (float v : field) moved = moved || v != 0.0f;
      EXPECT_TRUE(moved);
    }
  }
}

TEST(FastStepping, BitIdenticalToThePlainRoutinesOnModelsOfFewMaterials) {
  // Layers with a block 40 nodes wide and a single odd node: the fast loop multiplies by one
  // value along the long stretches of one material and reads the arrays elsewhere. The wide
  // flat planes give the threads slabs of no row, one row or two.
  const struct {
    int fdScheme, nx, nz;
    std::vector<int> threads;
  } cases[] = {{0, 90, 24, {1, 4}}, {1, 90, 24, {1, 4}}, {10, 90, 8, {1, 4}}, {11, 90, 8, {1, 4}},
               {0, 8200, 3, {2, 7}}, {1, 8200, 3, {2, 7}}, {1, 1700, 19, {2, 3}}};
  const int threadsBefore = omp_get_max_threads();
  for (const auto& c : cases) {
    for (bool transverseOnly : {true, false}) {
      if (c.fdScheme >= 10 && transverseOnly) continue;
      SCOPED_TRACE("scheme " + std::to_string(c.fdScheme) + ", " + std::to_string(c.nx) + " x " +
                   std::to_string(c.nz) + (transverseOnly ? ", A" : ", B"));
      TestModel model = RandomModel(c.fdScheme, transverseOnly, 1, 1, c.fdScheme >= 10 || c.nx > 1000 ? 0 : 1);
      model.NX = c.nx, model.NZ = c.nz;
      model.RecXEnd = model.NX * model.DX;
      model.Permittivity = [](int i, int k) { return i == 7 && k == 3 ? 9.0f : i >= 30 && i < 70 && k >= 4 ? 6.0f : k < 3 ? 1.0f : 4.0f; };
      model.Conductivity = [](int i, int k) { return i >= 30 && i < 70 && k >= 4 ? 0.002f : 0.0f; };
      model.Permeability = [](int i, int) { return i == 50 ? 1.5f : 1.0f; };
      const RunOutput plain = RunWith(model, PlainRoutine);
      for (int threads : c.threads) {
        omp_set_num_threads(threads);
        const RunOutput fast = RunWith(model, StepEMFieldFast);
        omp_set_num_threads(threadsBefore);
        EXPECT_TRUE(fast.fields == plain.fields) << threads << " threads";
        EXPECT_TRUE(fast.files == plain.files) << threads << " threads";
      }
    }
  }
}

TEST(CoefficientRuns, UniformStretchesCarryTheirValueAndTheRestIsReadFromTheRow) {
  // Two rows of 80 nodes, 100 apart: row 0 holds 40 nodes of 2, 5 of 3, 35 of 2 (the decay
  // changes at node 60); row 1 holds +0 then -0, which multiply differently.
  std::vector<float> coefficient(180, 2.0f), decay(180, 1.0f);
  for (int i = 40; i < 45; ++i) coefficient[i] = 3.0f;
  for (int i = 60; i < 80; ++i) decay[i] = 0.5f;
  for (int i = 0; i < 80; ++i) coefficient[100 + i] = i < 40 ? 0.0f : -0.0f;
  for (int threads : {1, 2}) {
    const fast::CoefficientRuns runs(coefficient.data(), decay.data(), 2, 80, 100, threads);
    const auto stretches = [&](int row, int i0, int i1) {
      std::vector<std::string> seen;
      runs.ForRow(row, i0, i1, coefficient.data() + 100 * row, decay.data() + 100 * row,
                  [&](auto c, auto d, int32_t first, int32_t last) {
                    const bool uniform = std::is_same_v<decltype(c), fast::OneValue>;
                    seen.push_back((uniform ? "one " : "nodes ") + std::to_string(first) + "-" + std::to_string(last) +
                                   " " + std::to_string(c[first]) + "/" + std::to_string(d[last]) +
                                   (std::signbit(c[last]) ? " -" : ""));
                    return 0;
                  });
      return seen;
    };
    // Row 0: 0..39 uniform, 40..59 read (the 3s and 15 nodes of 2 are too short), 60..79 read.
    EXPECT_EQ(stretches(0, 0, 79), (std::vector<std::string>{"one 0-39 2.000000/1.000000", "nodes 40-79 3.000000/0.500000"}));
    EXPECT_EQ(stretches(0, 5, 42), (std::vector<std::string>{"one 5-39 2.000000/1.000000", "nodes 40-42 3.000000/1.000000"}));
    EXPECT_EQ(stretches(1, 0, 79), (std::vector<std::string>{"one 0-39 0.000000/1.000000", "one 40-79 -0.000000/1.000000 -"}));
    EXPECT_EQ(runs.UniformRuns(), 3u);
    EXPECT_EQ(runs.ForRow(0, 41, 79, coefficient.data(), decay.data(), [](auto, auto, int32_t first, int32_t) {
      return first == 41 ? 2 : 1;
    }), 2);
  }
}

TEST(FastStepping, TinyPlanesMatchThePlainRoutines) {
  // Planes so small that the fourth-order stencil fits nowhere or in a single row or column.
  const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {3, 2}, {4, 5}};
  for (const auto& [nx, nz] : sizes) {
    for (int fdScheme : {0, 1}) {
      for (bool transverseOnly : {true, false}) {
        SCOPED_TRACE(std::to_string(nx) + " x " + std::to_string(nz) + ", scheme " + std::to_string(fdScheme) +
                     (transverseOnly ? ", A" : ", B"));
        TestModel model = RandomModel(fdScheme, transverseOnly, 0, 0, 0);
        model.NX = nx, model.NZ = nz;
        model.SourceX = model.SourceZ = 0.0f;
        model.RecXEnd = nx * model.DX, model.RecZStart = model.RecZEnd = 0.0f;
        const RunOutput plain = RunWith(model, PlainRoutine), fast = RunWith(model, StepEMFieldFast);
        EXPECT_TRUE(fast.fields == plain.fields);
        EXPECT_TRUE(fast.files == plain.files);
      }
    }
  }
}

TEST(FastStepping, NonFiniteFieldStopsAtTheSameStep) {
  for (int fdScheme : {0, 1, 10, 11}) {
    TestModel model = RandomModel(fdScheme, false, 0, 1, 0);
    model.DT = 2.0f, model.TMax = 400.0f;
    std::string messages[2];
    for (int fast = 0; fast < 2; ++fast) {
      try {
        RunWith(model, fast ? std::function<void(FDRunState&)>(StepEMFieldFast) : PlainRoutine);
      } catch (const std::exception& e) {
        messages[fast] = e.what();
      }
    }
    EXPECT_NE(messages[0].find("no longer finite after time step"), std::string::npos) << fdScheme;
    EXPECT_EQ(messages[1], messages[0]) << fdScheme;
  }
}

TEST(EMSchemes, TransverseRoutinesMatchTheFullOnes) {
  for (int fdScheme : {0, 1}) {
    TestModel model = RandomModel(fdScheme, true, 0, 1, 0);
    model.TMax = 6.0f;
    const RunOutput a = RunWith(model, PlainRoutine);
    model.Output[4] = 1;  // Hy output: all six components, the B routine
    const RunOutput b = RunWith(model, PlainRoutine);
    ASSERT_EQ(a.teOnly, 1);
    ASSERT_EQ(b.teOnly, 0);
    for (int c : {1, 3, 5}) EXPECT_TRUE(a.fields[c] == b.fields[c]) << fdScheme << " component " << c + 1;
    EXPECT_TRUE(a.files[2] == b.files[2]) << fdScheme;  // the EY line
  }
}

TEST(EMSchemes, SchemeNumbersOfTheSameRoutineGiveTheSameOutput) {
  for (auto [scheme, same] : {std::pair{10, 12}, {11, 13}, {0, 2}, {1, 3}}) {
    const auto driverRun = [](FDRunState& s) { RunElectromagneticTimeLoop(s); };
    const TestModel model = RandomModel(scheme, false, 0, 0, 0);
    TestModel other = model;
    other.FDScheme = same;
    const RunOutput a = RunWith(model, driverRun), b = RunWith(other, driverRun);
    EXPECT_TRUE(a.files == b.files) << scheme << " " << same;
    EXPECT_FALSE(a.files[0].empty());
  }
}

}  // namespace
}  // namespace gridpulse
