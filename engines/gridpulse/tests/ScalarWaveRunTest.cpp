// Acoustic and SH runs of the real program: console, output files and line output; a run
// without time steps of each seismic family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engines/gridpulse/tests/ProgramRun.h"
#include "engines/gridpulse/tests/TestModel.h"
#include "shell/profile/ProfileState.h"

namespace gridpulse {
namespace {

using platform::testsupport::TempFolder;
using testing::TestModel;

// The seismic test model: v 2000 m/s acoustic, 1000 m/s SH, the source at (20, 5).
TestModel ScalarModel(int modelType, int outputType) {
  // The runs are set to write by component flags, but those of acoustic and SH runs do not pick
  // the component: the first flag is off here, and the tests below still expect modelEX.
  TestModel m = testing::SeismicModel(modelType, outputType);
  m.Output = {0, 1, 0, 1, 0, 1};
  return m;
}

std::vector<std::string> OutputFiles(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const std::string& name : folder.Entries()) {
    // Keeps the names that start with "model" and drops the input rasters such as model.FDP and
    // model.FDD. The callers compare the result as an ordered list, so modelEX.DAT has to come
    // before modelEX.PAR.
    if (name.rfind("model", 0) == 0 && name.find(".FD") == std::string::npos) names.push_back(name);
  }
  return names;
}

TEST(GridpulseScalarRun, EveryOutputTypeWritesComponentOneOnly) {
  for (int modelType : {11, 12}) {
    const std::string family = modelType == 11 ? "acoustic wave propogation" : "SH wave propogation";
    for (int outputType = 0; outputType <= 3; ++outputType) {
      SCOPED_TRACE("model type " + std::to_string(modelType) + ", output type " + std::to_string(outputType));
      TempFolder folder;
      testing::WriteModel(folder, ScalarModel(modelType, outputType));
      const testing::RunResult run = testing::RunIn(folder);
      // ASSERT leaves the whole test on failure, so a failed run ends the loops here instead of
      // producing follow-up errors from its missing output.
      ASSERT_EQ(run.exitStatus, 0);
      EXPECT_TRUE(run.errors.empty());
      const std::vector<std::string> console = testing::WithoutProgressLines(run.console);
      EXPECT_NE(std::find(console.begin(), console.end(), family), console.end());
      EXPECT_NE(std::find(console.begin(), console.end(), "reading raster files"), console.end());
      EXPECT_EQ(console.back(), "END OF PROGRAM");
      // Counted in the unfiltered console, because the progress lines have already been removed
      // from the filtered copy. One line per time step gives 100.
      EXPECT_EQ(std::count_if(run.console.begin(), run.console.end(),
                              [](const std::string& l) { return l.rfind("+time step ", 0) == 0; }),
                100);
      // Output types 0 and 1 write a single text file; 2 and 3 write a profile pair, the .DAT file
      // with its .PAR header.
      const bool pair = outputType >= 2;
      const std::vector<std::string> written =
          pair ? std::vector<std::string>{"modelEX.DAT", "modelEX.PAR"} : std::vector<std::string>{"modelEX.DAT"};
      EXPECT_EQ(OutputFiles(folder), written);
      // The odd types record the receiver line and the even ones snapshots, so the trace count is
      // looked for with types 1 and 3.
      if (outputType == 1 || outputType == 3) {
        EXPECT_NE(std::find(console.begin(), console.end(), "number of traces: 41"), console.end());
      }
    }
  }
}

// The tests that read profile pairs use this fixture because LoadPair comes from its base class.
class GridpulseScalarLine : public testing::ProfilePairTest {};

// Runs the same model twice, once with the line written as integer codes and once as a profile
// pair, and checks that both hold the same traces. The codes are scaled to the peak of each trace,
// so the floats are divided by their own peak before the comparison.
TEST_F(GridpulseScalarLine, ProfilePairsMatchTheCodedText) {
  for (int modelType : {11, 12}) {
    SCOPED_TRACE(modelType);
    TempFolder text, pairs;
    testing::WriteModel(text, ScalarModel(modelType, 1));
    testing::WriteModel(pairs, ScalarModel(modelType, 3));
    ASSERT_EQ(testing::RunIn(text).exitStatus, 0);
    ASSERT_EQ(testing::RunIn(pairs).exitStatus, 0);
    std::vector<std::vector<float>> traces;
    // Besides filling traces, loading the pair sets the global shell::FileHeader, which the next
    // expectations read. They must therefore follow this call, before another pair is loaded.
    LoadPair(pairs, "modelEX", traces);
    EXPECT_EQ(shell::FileHeader.TimeDimension, "ms");
    EXPECT_EQ(shell::FileHeader.SortingType, "FD-2D-line");
    EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 0.2f);
    const std::vector<std::vector<int>> coded = testing::TraceCodes(text.Read("modelEX.DAT"), 41);
    ASSERT_EQ(traces.size(), coded.size());
    float loudest = 0;
    for (std::size_t t = 0; t < traces.size(); ++t) {
      ASSERT_EQ(traces[t].size(), coded[t].size());
      float peak = 0;
      for (float v : traces[t]) peak = std::max(peak, std::fabs(v));
      loudest = std::max(loudest, peak);
      // A silent trace has no peak to divide by; without this the comparison would work on 0 / 0.
      if (peak == 0) continue;
      for (std::size_t s = 0; s < traces[t].size(); ++s) {
        // The tolerance is just over one code unit, 1 / 49999 = 2.00004e-5, so rounding and
        // truncation both pass. A sample at half the peak scales to 24999.5, and either 24999 or
        // 25000 is accepted.
        ASSERT_NEAR(double(traces[t][s]) / peak, coded[t][s] / 49999.0, 2.0001e-5) << "trace " << t << " sample " << s;
      }
    }
    // Silent traces are skipped above, so a run that recorded nothing but zeros would pass without
    // this check.
    EXPECT_GT(loudest, 0.0f);
  }
}

TEST_F(GridpulseScalarLine, SnapshotPairsStartWithAZeroField) {
  TempFolder folder;
  TestModel model = ScalarModel(11, 2);
  // Every second step is kept, which turns the 100 steps into 50 snapshots.
  model.TimeScale = 2;
  testing::WriteModel(folder, model);
  ASSERT_EQ(testing::RunIn(folder).exitStatus, 0);
  std::vector<std::vector<float>> traces;
  LoadPair(folder, "modelEX", traces);
  const int snapshots = 50, columns = 21, depths = 11;  // steps 1, 3, .. 99; every 2nd node
  EXPECT_EQ(shell::FileHeader.SortingType, "FD-Snapshots");
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, depths);
  // The snapshots lie one after another, each as 21 traces of 11 depths, 1050 traces in all. This
  // has to be an ASSERT, since the loops below index traces by these numbers.
  ASSERT_EQ(traces.size(), std::size_t(snapshots * columns));
  for (int c = 0; c < columns; ++c) {
    for (float v : traces[c]) EXPECT_EQ(v, 0.0f);
  }
  // The last snapshot begins at trace 49 * 21 = 1029. A nonzero value in it shows that the zeros
  // of the first snapshot come from its early time and not from a source that never fired.
  float last = 0;
  for (int c = 0; c < columns; ++c)
    for (float v : traces[(snapshots - 1) * columns + c]) last = std::max(last, std::fabs(v));
  EXPECT_GT(last, 0.0f);
}

// A maximum time below the time step: no step is taken, and every output file of the run is
// still written with its header and closed, holding no snapshot and no sample.
TEST_F(GridpulseScalarLine, RunWithoutTimeSteps) {
  for (int modelType : {10, 11, 12}) {
    for (int outputType = 0; outputType <= 3; ++outputType) {
      SCOPED_TRACE("model type " + std::to_string(modelType) + ", output type " + std::to_string(outputType));
      TempFolder folder;
      TestModel model = ScalarModel(modelType, outputType);
      model.TMax = 0.1f, model.TimeScale = 2;
      // With the first two flags on, the elastic run (type 10) writes both modelEX and modelEY,
      // while the acoustic and SH runs still write modelEX alone.
      model.Output = {1, 1, 0, 0, 0, 0};
      testing::WriteModel(folder, model);
      const testing::RunResult run = testing::RunIn(folder);
      ASSERT_EQ(run.exitStatus, 0);
      EXPECT_TRUE(run.errors.empty());
      const std::vector<std::string> console = testing::WithoutProgressLines(run.console);
      EXPECT_EQ(console.size(), run.console.size());  // no progress line
      EXPECT_EQ(console.back(), "END OF PROGRAM");
      const std::vector<std::string> names = modelType == 10 ? std::vector<std::string>{"modelEX", "modelEY"}
                                                             : std::vector<std::string>{"modelEX"};
      std::vector<std::string> expected;
      for (const std::string& name : names) {
        expected.push_back(name + ".DAT");
        if (outputType >= 2) expected.push_back(name + ".PAR");
      }
      EXPECT_EQ(OutputFiles(folder), expected);
      int traceCount = 0;
      for (const std::string& line : console) {
        // 18 is the length of "number of traces: ", so the rest of the line is the number. Without
        // such a line the count stays 0.
        if (line.rfind("number of traces: ", 0) == 0) traceCount = std::stoi(line.substr(18));
      }
      // The receivers are set up and counted even though no step is taken, so the line types still
      // report a count above 0.
      EXPECT_EQ(traceCount > 0, outputType == 1 || outputType == 3);
      for (const std::string& name : names) {
        std::vector<std::vector<float>> traces;
        switch (outputType) {
          case 0: {
            const std::vector<std::string> header = testing::SplitLines(folder.Read(name + ".DAT"));
            ASSERT_EQ(header.size(), 3u) << name;
            EXPECT_EQ(header[2].substr(0, 10), "         0") << name;  // the number of snapshots
            break;
          }
          case 1:
            for (const std::vector<int>& codes : testing::TraceCodes(folder.Read(name + ".DAT"), traceCount)) {
              EXPECT_TRUE(codes.empty()) << name;
            }
            break;
          // A snapshot pair has one trace per column and snapshot, hence none here, whereas a line
          // pair below keeps its traces, one per receiver, each without samples.
          case 2:
            LoadPair(folder, name, traces);
            EXPECT_TRUE(traces.empty()) << name;
            break;
          default:
            LoadPair(folder, name, traces);
            EXPECT_EQ(int(traces.size()), traceCount) << name;
            for (const std::vector<float>& trace : traces) EXPECT_TRUE(trace.empty()) << name;
        }
      }
    }
  }
}

TEST(GridpulseScalarRun, BadInputEndsWithOneMessage) {
  struct Case {
    std::string what;
    // adjust changes the model before its files are written; spoil damages or removes the written
    // files afterwards. A case uses one of them and leaves the other empty.
    std::function<void(TestModel&)> adjust;
    std::function<void(const TempFolder&)> spoil;
    std::string message;
  } cases[] = {
      {"zero density", [](TestModel& m) { m.Conductivity = [](int i, int k) { return i == 3 && k == 4 ? 0.0f : 2.0f; }; },
       [](const TempFolder&) {}, "model.FDD, line 10: the value must be above 0"},
      {"short velocity raster", [](TestModel&) {},
       [](const TempFolder& f) { f.Write("model.FDP", f.Read("model.FDP").substr(0, 700)); }, "model.FDP, line"},
      {"garbled density", [](TestModel&) {},
       [](const TempFolder& f) {
         // Three characters replace three, so the raster keeps its length and layout and just one
         // value becomes unreadable.
         std::string raster = f.Read("model.FDD");
         raster.replace(26, 3, "x.y");
         f.Write("model.FDD", raster);
       },
       "model.FDD, line 1: a raster value is not a number"},
      {"missing SH raster", [](TestModel& m) { m.ModelType = 12; },
       [](const TempFolder& f) { std::filesystem::remove(f / "model.FDS"); }, "cannot open input file model.FDS"},
      {"unstable time step", [](TestModel& m) { m.DT = 1.0f, m.TMax = 200.0f; }, [](const TempFolder&) {},
       "times what the source put in after time step"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    TestModel model = ScalarModel(11, 0);
    c.adjust(model);
    testing::WriteModel(folder, model);
    c.spoil(folder);
    const testing::RunResult run = testing::RunIn(folder);
    EXPECT_EQ(run.exitStatus, 2) << c.what;
    ASSERT_EQ(run.errors.size(), 1u) << c.what;
    EXPECT_NE(run.errors[0].find(c.message), std::string::npos) << c.what << ": " << run.errors[0];
    // The stability warning is no error by itself: that case passes the input checks, starts
    // stepping and ends with status 2 once the field has grown too far. The other cases must end
    // without the warning.
    const bool warned = std::any_of(run.console.begin(), run.console.end(), [](const std::string& line) {
      return line.rfind("WARNING: the time step 1 exceeds the stability limit", 0) == 0;
    });
    EXPECT_EQ(warned, c.what == "unstable time step") << c.what;
  }
}

// Light nodes beside dense ones: air (density 0.0013) over rock needs a far shorter step than
// the velocities say, which the warning before the run gives. The runs stop at the step and the
// node where the field leaves its bound, before such values are written, and the previous output
// stays.
TEST(GridpulseSeismicRun, LightNodesBesideDenseOnesAreWarnedAboutAndStopped) {
  for (int modelType : {11, 10}) {
    SCOPED_TRACE(modelType);
    TempFolder folder;
    TestModel m = testing::SeismicModel(modelType, 3);
    // At a step of 0.2 ms this allows 10000 steps, leaving the instability time to grow until the
    // run stops itself.
    m.TMax = 2000.0f;
    // Seismic runs reuse the electric fields of the model: Permittivity holds the P velocity,
    // Permeability the shear velocity and Conductivity the density. The top four rows are air,
    // with no shear velocity.
    m.Permittivity = [](int, int k) { return k < 4 ? 330.0f : 2000.0f; };
    m.Permeability = [](int, int k) { return k < 4 ? 0.0f : 1000.0f; };
    m.Conductivity = [](int, int k) { return k < 4 ? 0.0013f : 2.0f; };
    testing::WriteModel(folder, m);
    folder.Write("modelEX.DAT", "the previous run");
    const testing::RunResult run = testing::RunIn(folder);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_TRUE(std::any_of(run.console.begin(), run.console.end(), [&](const std::string& line) {
      // The text breaks off inside the number, so a limit printed as 0.0 and further digits
      // matches, which is less than half the step used.
      return line.rfind("WARNING: the time step 0.2 exceeds the stability limit 0.0", 0) == 0;
    }));
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_NE(run.errors[0].find("times what the source put in after time step"), std::string::npos) << run.errors[0];
    EXPECT_NE(run.errors[0].find("the field at node ("), std::string::npos) << run.errors[0];
    EXPECT_EQ(folder.Read("modelEX.DAT"), "the previous run");
  }
}

// The fourth-order scheme over steps of the flux coefficient: a soft SH layer whose shear
// modulus changes 4 times into the rock below, an SH layer of the same density and half the
// velocity, acoustic models whose density changes 4 and 10 times to the right, and flat steps of
// 2 and 1.1, run through without a warning; so does the second-order scheme.
TEST(GridpulseSeismicRun, FourthOrderSchemeHoldsStepsOfTheFluxCoefficient) {
  // The flux coefficient is density * velocity^2 for SH and 1 / density for acoustic runs. Against
  // rock of density 2 and 1000 m/s, density 0.5 gives a step of 4, and so does 500 m/s at equal
  // density; acoustic density 0.2 gives 10, SH density 1.8 about 1.1.
  const struct {
    int modelType, scheme;
    float density, velocity;  // of the soft part
    bool lateral;             // the soft part right of x = 20 m, else above z = 4 m
  } cases[] = {{12, 1, 0.5f, 1000.0f, false}, {12, 1, 2.0f, 500.0f, false}, {11, 1, 0.5f, 2000.0f, true},
               {11, 1, 0.2f, 2000.0f, true},  {12, 1, 1.0f, 1000.0f, false}, {12, 1, 1.8f, 1000.0f, false},
               {12, 0, 0.5f, 1000.0f, false}, {11, 0, 0.5f, 2000.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.modelType) + " scheme " + std::to_string(c.scheme) + " density " +
                 std::to_string(c.density) + " velocity " + std::to_string(c.velocity));
    TempFolder folder;
    TestModel m = testing::SeismicModel(c.modelType, 3);
    m.FDScheme = c.scheme, m.TMax = 2000.0f;
    const auto soft = [lateral = c.lateral](int i, int k) { return lateral ? i >= 20 : k < 4; };
    m.Conductivity = [soft, c](int i, int k) { return soft(i, k) ? c.density : 2.0f; };
    // This is the shear velocity, which acoustic runs do not need, so the acoustic cases differ
    // from the rock in density alone.
    m.Permeability = [soft, c](int i, int k) { return soft(i, k) ? c.velocity : 1000.0f; };
    testing::WriteModel(folder, m);
    const testing::RunResult run = testing::RunIn(folder);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.errors.empty());
    const auto warning = std::find_if(run.console.begin(), run.console.end(),
                                      [](const std::string& line) { return line.rfind("WARNING", 0) == 0; });
    // The message is evaluated only when the expectation fails, and then the iterator points at a
    // real line, never at the end.
    EXPECT_EQ(warning, run.console.end()) << *warning;
  }
}

// The counterpart of the missing SH raster case above: the same file is required by type 12 but
// not by type 11. It is removed after WriteModel, which would otherwise put it back.
TEST(GridpulseScalarRun, AcousticRunNeedsNoShearRaster) {
  TempFolder folder;
  testing::WriteModel(folder, ScalarModel(11, 0));
  std::filesystem::remove(folder / "model.FDS");
  EXPECT_EQ(testing::RunIn(folder).exitStatus, 0);
}

}  // namespace
}  // namespace gridpulse
