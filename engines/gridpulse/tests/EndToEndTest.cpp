// Runs the real program in a temporary folder holding a small two-dimensional model.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "engines/gridpulse/FixedFields.h"
#include "engines/gridpulse/RunParameters.h"
#include "engines/gridpulse/tests/ProgramRun.h"
#include "engines/gridpulse/tests/TestModel.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace gridpulse {
namespace {

using platform::testsupport::TempFolder;
using testing::TestModel;

using testing::RunIn;
using testing::RunResult;
using testing::TraceCodes;
using testing::WithoutProgressLines;

// The four lines that open the console output. Later checks count from Banner.size(), so a line
// added here shifts their positions.
const std::vector<std::string> Banner = {std::string(57, '*'), "                  FD-program",
                                         "for solving the electromagnetic and seismic wave equation", ""};

// The first list is taken by value, so appending leaves Banner unchanged.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Pins the console text and the snapshot layout of the default model, then runs it again with its
// rasters in a subfolder and expects the same snapshots.
TEST(GridpulseRun, AsciiSnapshots) {
  TempFolder folder;
  TestModel model;
  testing::WriteModel(folder, model);
  const RunResult run = RunIn(folder);
  ASSERT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(run.errors.empty());
  // The sum follows the order of printing: 4 banner lines, the parameter file, 3 output files, 7
  // messages from "IF:" to "4 2 D", 499 progress lines and the closing line. The first progress
  // line thus has index 4 + 1 + 3 + 7 = 15.
  ASSERT_EQ(run.console.size(), 4 + 1 + 3 + 7 + 499 + 1u);
  EXPECT_EQ(run.console[4].size(), 256u);  // paths printed with their 256 characters
  EXPECT_EQ(run.console[15], "+time step     1 of   499 finished");
  // Besides dropping the progress lines, the helper takes the padding off the paths, so they
  // compare equal to the short names.
  EXPECT_EQ(WithoutProgressLines(run.console),
            Concat(Banner, {"model.FDR", "modelEY.DAT", "modelHX.DAT", "modelHZ.DAT", "IF: 0 0 20 2 2",
                            "electromagnetic wave propogation", "reading raster files", "set absorbing range",
                            "reallocate memory and set to 0", "calculate helpfields", "4 2 D", "END OF PROGRAM"}));
  const std::string snapshots = folder.Read("modelEY.DAT");
  const std::vector<std::string> lines = testing::SplitLines(snapshots);
  // Three heading lines and 50 * 11 * 3 = 1650 value lines make 1653.
  ASSERT_EQ(lines.size(), 3 + 50 * 11 * 3u);  // 50 snapshots of 11 columns of 8 + 8 + 1 values
  EXPECT_EQ(lines[0], "        11        17         1");
  EXPECT_EQ(lines[1], "    0.000000    1.000000    0.000000    1.600000    0.000000    0.000000    0.100000");
  // The end time is compared as text with its single-precision rounding, 49.999996 instead of 50.
  // A change in the order of the arithmetic can alter it and fail here.
  EXPECT_EQ(lines[2], "        50    0.000000   49.999996    1.000000");
  // Index 5 is the third line of the first column, the one that holds its 17th value alone.
  EXPECT_EQ(lines[5], " 0.000E+00");
  EXPECT_NE(lines.back(), " 0.000E+00");  // the wave has arrived by the last snapshot
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"FDEM.DAT", "model.FDD", "model.FDP", "model.FDR", "model.FDS",
                                                        "modelEY.DAT", "modelHX.DAT", "modelHZ.DAT"}));

  // Four further lines of the file list are not read; Windows folder separators are taken.
  TempFolder again;
  testing::WriteModel(again, model);
  std::filesystem::create_directory(again / "MODEL");
  for (const char* raster : {"model.FDP", "model.FDS", "model.FDD"}) {
    std::filesystem::rename(again / raster, again / (std::string("MODEL/") + raster));
  }
  std::string list = testing::FileListText(model);
  for (const char* raster : {"model.FDP", "model.FDS", "model.FDD"}) {
    // Replacing zero characters inserts the folder in front of the name. The search is
    // case-sensitive, so "MODEL" is never taken for the start of a raster name.
    list.replace(list.find(raster), 0, "MODEL\\");
  }
  again.Write("FDEM.DAT", list + "model.FA1\r\nmodel.FB1\r\nmodel.FL1\r\nmodel.FO1\r\n");
  ASSERT_EQ(RunIn(again).exitStatus, 0);
  EXPECT_EQ(again.Read("modelEY.DAT"), snapshots);
}

// A 20 x 10 m model on a 0.5 m grid, a point source at (10, 2) and a receiver line down z at
// x = 10, run for output type `outputType`.
TestModel VerticalLine(int outputType) {
  // The grid has 41 x 21 nodes and the source sits at node (20, 4). TMax 100 with DT 1 gives 99
  // steps.
  TestModel model;
  model.DX = 0.5f, model.NX = 40, model.NZ = 20;
  model.SourceX = 10.0f, model.SourceZ = 2.0f;
  model.RecXStart = 10.0f, model.RecZStart = 0.0f, model.RecXEnd = 10.0f, model.RecZEnd = 10.0f;
  model.TMax = 100.0f, model.DT = 1.0f, model.SignalPeriod = 20.0f, model.TimeScale = 1, model.XZScale = 4;
  model.OutputType = outputType;
  // The second and the sixth flag select the EY and HZ files.
  model.Output = {0, 1, 0, 0, 0, 1};
  return model;
}

class GridpulseProfileOutput : public testing::ProfilePairTest {};

// Runs one receiver line as coded text and as profile pairs, checks sizes and headers of the
// pairs, then compares the samples of both forms.
TEST_F(GridpulseProfileOutput, LineAsProfilePairsAndCodedText) {
  TempFolder text, pairs;
  testing::WriteModel(text, VerticalLine(1));
  testing::WriteModel(pairs, VerticalLine(3));
  const RunResult textRun = RunIn(text), pairRun = RunIn(pairs);
  ASSERT_EQ(textRun.exitStatus, 0);
  ASSERT_EQ(pairRun.exitStatus, 0);
  const std::vector<std::string> tail = {"4 2 D", "number of traces: 21", "2D-line 99", "2D-line 99", "END OF PROGRAM"};
  const std::vector<std::string> pairConsole = WithoutProgressLines(pairRun.console);
  EXPECT_EQ(std::vector<std::string>(pairConsole.end() - 5, pairConsole.end()), tail);
  // After the banner come the parameter file and two output files, so the "IF:" line is 3 further
  // on. It shows output type 3, then the line in nodes: x from 20 to 20 (10 m / 0.5 m) and z from
  // 0 to 20.
  EXPECT_EQ(pairConsole[Banner.size() + 3], "IF: 3 20 20 0 20");

  for (const char* component : {"EY", "HZ"}) {
    const std::string name = std::string("model") + component;
    EXPECT_EQ(pairs.Read(name + ".PAR").size(), 2198u);
    // Each of the 21 traces has a 64-byte header and 99 samples of 4 bytes, 460 bytes together.
    // With 2 more bytes for the file this makes 9662.
    EXPECT_EQ(pairs.Read(name + ".DAT").size(), 21 * (64 + 4 * 99) + 2u);
    std::vector<std::vector<float>> traces;
    LoadPair(pairs, name, traces);
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    EXPECT_EQ(h.ProfileDirection, "Y");
    EXPECT_EQ(h.ProfileConstant, "X");
    EXPECT_EQ(h.SortingType, "FD-2D-line");
    EXPECT_EQ(h.TimeDimension, "ns");
    EXPECT_EQ(h.DataFormat, 1);
    // The line runs down z, so the shot position along it is the z of the source, 2, and the
    // offset from it is the x, 10.
    EXPECT_EQ(h.ShotPosition, 2.0f);
    EXPECT_EQ(h.ShotOffset, 10.0f);
    EXPECT_FLOAT_EQ(h.TimeIncrement, 1.0f);
    // Loading leaves the header of the last trace in the shared state. In a line file the last of
    // 21 traces has number 20, while the last trace of a snapshot file carries the full count.
    EXPECT_EQ(shell::Traces.TraceHeader.TraceNumber, 20);
    // The distance is measured from the source: 10 - 2 = 8.
    EXPECT_FLOAT_EQ(shell::Traces.TraceHeader.Distance, 8.0f);  // last receiver at z = 10

    // Every step is written, so the trace maximum of the codes is that of the samples.
    const std::vector<std::vector<int>> coded = TraceCodes(text.Read(name + ".DAT"), 21);
    ASSERT_EQ(traces.size(), coded.size());
    for (std::size_t t = 0; t < traces.size(); ++t) {
      ASSERT_EQ(traces[t].size(), coded[t].size());
      float peak = 0;
      for (float v : traces[t]) peak = std::max(peak, std::fabs(v));
      for (std::size_t s = 0; s < traces[t].size(); ++s) {
        // A sample at half the peak is 24999.5 code units and must become 24999 or 25000, either
        // of them 1e-5 off. The tolerance admits a difference of one whole unit, 2.00004e-5.
        EXPECT_NEAR(double(traces[t][s]) / peak, coded[t][s] / 49999.0, 2.0001e-5) << name << " trace " << t << " sample " << s;
      }
    }
  }
}

// In snapshot files a trace is one column of one snapshot, running over depth instead of time.
TEST_F(GridpulseProfileOutput, SnapshotsAsProfilePairs) {
  TempFolder folder;
  testing::WriteModel(folder, VerticalLine(2));
  const RunResult run = RunIn(folder);
  ASSERT_EQ(run.exitStatus, 0);
  std::vector<std::vector<float>> traces;
  LoadPair(folder, "modelEY", traces);
  // Every 4th node from 0 to 40 gives 11 columns and from 0 to 20 gives 6 depths. The file then
  // holds 99 * 11 = 1089 traces of 64 + 24 = 88 bytes, and 2 bytes more.
  const int snapshots = 99, columns = 11, depths = 6;  // 99 steps; x every 4th of 41 nodes; z of 21
  EXPECT_EQ(shell::FileHeader.SortingType, "FD-Snapshots");
  EXPECT_EQ(shell::FileHeader.NumberOfSamples, depths);
  EXPECT_EQ(shell::FileHeader.HeaderTraceCount, snapshots * columns);
  EXPECT_EQ(folder.Read("modelEY.DAT").size(), snapshots * columns * (64 + 4 * depths) + 2u);
  EXPECT_EQ(shell::Traces.TraceHeader.TraceNumber, snapshots * columns);
  EXPECT_EQ(shell::Traces.TraceHeader.EnsembleNumber, 99);  // the step of the last snapshot
}

// A line may have 4096 time steps, and one more is refused. The test looks for an end time on each
// side of that limit and runs both.
TEST(GridpulseRun, AsciiLineTimeStepLimit) {
  // Parameter-file values whose single-precision step count is 4096 and 4097.
  std::vector<float> tMax(2, 0.0f);
  // Rounding in single precision decides which end time gives which step count, so the values are
  // searched for in steps of 0.001 with the program's own DeriveTimeValues instead of being
  // computed here.
  for (float candidate = 409.50f; candidate < 409.80f && (tMax[0] == 0 || tMax[1] == 0); candidate += 0.001f) {
    FDRunState s;
    // Formatting and parsing the value first gives it the same rounding as a pass through the
    // parameter file.
    s.TMax = *ParseRealField(FormatFixed(candidate, 12, 6), 6), s.DT = 0.1f;
    DeriveTimeValues(s);
    if (s.NT == 4096 && tMax[0] == 0) tMax[0] = s.TMax * 1e9f;
    if (s.NT == 4097 && tMax[1] == 0) tMax[1] = candidate;
  }
  ASSERT_NE(tMax[1], 0.0f);
  for (int steps : {4096, 4097}) {
    TempFolder folder;
    TestModel model;
    // Index 0 holds the end time for 4096 steps and index 1 the one for 4097. The tiny grid keeps
    // thousands of steps quick.
    model.NX = 4, model.NZ = 4, model.OutputType = 1, model.TimeScale = 1, model.DT = 0.1f, model.TMax = tMax[steps - 4096];
    model.RecXStart = 0, model.RecXEnd = 0.2f, model.RecZStart = model.RecZEnd = 0.1f;
    testing::WriteModel(folder, model);
    const RunResult run = RunIn(folder);
    if (steps == 4096) {
      EXPECT_EQ(run.exitStatus, 0);
      EXPECT_EQ(run.console.back(), "END OF PROGRAM");
      // Five receivers with 2 + 256 + 1 = 259 lines each make 1295, and 7 further lines bring the
      // file to 1302.
      EXPECT_EQ(testing::SplitLines(folder.Read("modelEY.DAT")).size(), 5 + 1 + 1 + 5 * (2 + 256 + 1u));
    } else {
      // This refusal ends with status 1 and a message on the console, unlike the refused inputs
      // further down, which end with status 2 and an error message.
      EXPECT_EQ(run.exitStatus, 1);
      EXPECT_EQ(run.console.back(), "MAX.TIME STEPS IS 4096 - ABORT PROGRAM");
      // The file list, the parameter file and three rasters: the run stops before it creates an
      // output.
      EXPECT_EQ(folder.EntryCount(), 5);  // the inputs only
    }
  }
}

// Seismic runs print an empty line after "reading raster files", before their own lines.
TEST(GridpulseRun, SeismicRunsPrintAnEmptyLineAfterReadingRasters) {
  for (const auto& [modelType, family] : {std::pair{10, "elastic wave propogation"}, {11, "acoustic wave propogation"},
                                          {12, "SH wave propogation"}}) {
    TempFolder folder;
    testing::WriteModel(folder, testing::SeismicModel(modelType, 1));
    const RunResult run = RunIn(folder);
    ASSERT_EQ(run.exitStatus, 0) << modelType;
    const std::vector<std::string> console = WithoutProgressLines(run.console);
    const auto start = std::find(console.begin(), console.end(), family);
    // Makes sure that start[1] and start[2] exist. It also catches a family line that was not
    // found, as the difference is then 0.
    ASSERT_GT(console.end() - start, 2) << modelType;
    EXPECT_EQ(start[1], "reading raster files") << modelType;
    EXPECT_EQ(start[2], "") << modelType;
  }
}

// Each case must end with status 2 and exactly one error containing the given text.
TEST(GridpulseRun, RefusedInputsEndWithOneMessage) {
  using Model = std::function<void(TestModel&)>;
  using Files = std::function<void(const TempFolder&, const TestModel&)>;
  const Model same = [](TestModel&) {};
  const Files keep = [](const TempFolder&, const TestModel&) {};
  // A case changes the model before its files are written (adjust) or damages the written files
  // afterwards (spoil). The line that is too long comes from TMax 3300 at a DT of 0.1, which is
  // 33000 samples against a limit of 32767.
  struct Case {
    std::string what;
    Model adjust;
    Files spoil;
    std::string message;
  } cases[] = {
      {"no file list", same, [](const TempFolder& f, const TestModel&) { std::filesystem::remove(f / "FDEM.DAT"); },
       "cannot open input file FDEM.DAT"},
      {"short file list", same,
       [](const TempFolder& f, const TestModel& m) {
         const std::string list = testing::FileListText(m);
         f.Write("FDEM.DAT", list.substr(0, list.rfind("model")));
       },
       "FDEM.DAT, line 12: the file ends"},
      {"long path", same,
       [](const TempFolder& f, const TestModel& m) {
         std::string list = testing::FileListText(m);
         // With 250 characters put in front, the 11 of modelEX.DAT make 261, which is over the 256
         // allowed.
         list.replace(list.find("modelEX"), 0, std::string(250, 'x'));
         f.Write("FDEM.DAT", list);
       },
       "FDEM.DAT, line 7: the path is longer than 256 characters"},
      {"no extension", [](TestModel& m) { m.OutputType = 3; },
       [](const TempFolder& f, const TestModel& m) {
         std::string list = testing::FileListText(m);
         // Type 3 writes .DAT and .PAR pairs, so an output name without an extension is refused.
         list.replace(list.find("modelEY.DAT"), 11, "modelEY");
         f.Write("FDEM.DAT", list);
       },
       "output file modelEY has no three-character extension"},
      {"short raster", same,
       [](const TempFolder& f, const TestModel&) {
         const std::string raster = f.Read("model.FDP");
         f.Write("model.FDP", raster.substr(0, raster.size() / 2));
       },
       "model.FDP, line 43: the file ends"},
      {"garbled raster", same,
       [](const TempFolder& f, const TestModel&) {
         std::string raster = f.Read("model.FDD");
         // Skips the first line and 24 characters of the second, then overwrites three characters
         // with three others. The length of the line stays the same, so only the value itself can
         // be rejected.
         raster.replace(raster.find("\r\n") + 2 + 24, 3, "a.b");
         f.Write("model.FDD", raster);
       },
       "model.FDD, line 2: a raster value is not a number"},
      {"missing raster", same, [](const TempFolder& f, const TestModel&) { std::filesystem::remove(f / "model.FDS"); },
       "cannot open input file model.FDS"},
      {"short parameters", same,
       [](const TempFolder& f, const TestModel&) { f.Write("model.FDR", f.Read("model.FDR").substr(0, 200)); },
       "model.FDR, line 18: the file ends"},
      {"elastic exploding reflector", [](TestModel& m) { m.ModelType = 10, m.SourceType = 2; }, keep,
       "model.FDR, line 30: the exploding reflector is not available for elastic modelling"},
      {"line longer than 32767 samples", [](TestModel& m) { m.OutputType = 3, m.TMax = 3300.0f, m.TimeScale = 1; },
       keep, "a line trace of 33000 samples exceeds the 32767 samples"},
      {"unstable time step", [](TestModel& m) { m.DT = 2.0f, m.TMax = 2000.0f; }, keep,
       "the field is no longer finite after time step"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    TestModel model;
    // The order matters: spoil needs files that WriteModel has written, and writing them later
    // would undo the damage.
    c.adjust(model);
    testing::WriteModel(folder, model);
    c.spoil(folder, model);
    const RunResult run = RunIn(folder);
    EXPECT_EQ(run.exitStatus, 2) << c.what;
    // A second message would fail here, and the assertion also protects the access to errors[0]
    // below.
    ASSERT_EQ(run.errors.size(), 1u) << c.what;
    EXPECT_NE(run.errors[0].find(c.message), std::string::npos) << c.what << ": " << run.errors[0];
  }
}

// A run that fails on a raster, or stops in its time loop, leaves the outputs of the run before
// as they were and no scratch file; a complete run replaces them.
TEST(GridpulseRun, FailedRunsLeaveThePreviousOutputs) {
  TestModel model;
  model.OutputType = 3;
  const std::vector<std::string> outputs = {"modelEY.DAT", "modelEY.PAR", "modelHX.DAT", "modelHX.PAR",
                                            "modelHZ.DAT", "modelHZ.PAR"};
  const auto outputsOf = [&](const TempFolder& f) {
    std::vector<std::string> texts;
    for (const std::string& name : outputs) texts.push_back(f.Read(name));
    return texts;
  };
  // The first failure shortens a raster, so the run ends while reading its inputs. The second sets
  // an unstable time step, so it ends in the time loop, when computing has already begun.
  const std::vector<std::function<void(TestModel&, const TempFolder&)>> failures = {
      [](TestModel&, const TempFolder& f) { f.Write("model.FDS", f.Read("model.FDS").substr(0, 100)); },
      [](TestModel& m, const TempFolder&) { m.DT = 2.0f, m.TMax = 2000.0f; }};
  for (std::size_t n = 0; n < failures.size(); ++n) {
    TempFolder folder;
    testing::WriteModel(folder, model);
    ASSERT_EQ(RunIn(folder).exitStatus, 0);
    const std::vector<std::string> before = outputsOf(folder);
    const std::vector<std::string> entries = folder.Entries();
    TestModel failing = model;
    failures[n](failing, folder);
    // Only the parameter file is written again. Writing the whole model would replace the
    // shortened raster by an intact one.
    folder.Write("model.FDR", testing::FdrText(failing));
    EXPECT_EQ(RunIn(folder).exitStatus, 2) << n;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole contents of six files.
    EXPECT_TRUE(outputsOf(folder) == before) << n;
    // An unchanged list of entries shows that no scratch file was left behind.
    EXPECT_EQ(folder.Entries(), entries) << n;
  }
  TempFolder folder;
  testing::WriteModel(folder, model);
  for (const std::string& name : outputs) folder.Write(name, "an older run");
  ASSERT_EQ(RunIn(folder).exitStatus, 0);
  // The placeholder text has 12 characters, so a size above 100 shows that the file was replaced.
  for (const std::string& text : outputsOf(folder)) EXPECT_GT(text.size(), 100u);
  EXPECT_EQ(folder.EntryCount(), 5 + 6);
}

// Runs that end after their output has grown past what the output file keeps in memory
// (OutputFile.h), so that its scratch file is on the disk: one stopped by its growing field (a
// time step just beyond the limit) and one interrupted in its time loop leave the output of the
// run before byte-identical and no scratch file. ASCII snapshots of every node of an acoustic
// model take about 9 kB a step.
TEST(GridpulseRun, RunsEndedAfterWritingToTheDiskLeaveThePreviousOutputs) {
  TestModel model = testing::SeismicModel(11, 0);
  model.XZScale = 1, model.FDScheme = 0;
  TempFolder folder;
  testing::WriteModel(folder, model);
  ASSERT_EQ(RunIn(folder).exitStatus, 0);
  const std::string before = folder.Read("modelEX.DAT");
  const std::vector<std::string> entries = folder.Entries();
  // Gives the output size of one step, from which the test works out how much a run that ended
  // early had written.
  const std::size_t bytesPerStep = before.size() / 100;  // 100 steps
  // Has to follow the limit in OutputFile.h. If the limit there grew past the output of these
  // runs, they would end with everything still in memory and the test would miss the case it is
  // for.
  constexpr std::size_t KeptInMemory = std::size_t{64} << 10;

  TestModel failing = model;
  // 0.36 is only about 2 % above the limit of 0.353553, so the field grows slowly and many steps
  // are written before the run is stopped.
  failing.DT = 0.36f, failing.TMax = 400.0f;  // the limit is 1 / (2 sqrt 2) ms
  folder.Write("model.FDR", testing::FdrText(failing));
  const RunResult failed = RunIn(folder);
  EXPECT_EQ(failed.exitStatus, 2);
  const auto steps = std::count_if(failed.console.begin(), failed.console.end(),
                                   [](const std::string& line) { return line.rfind("+time step ", 0) == 0; });
  // One step is left out of the count, as the last one reported may not have been written. At
  // about 9 kB a step, 2 * 65536 bytes need some 15 steps.
  EXPECT_GT((steps - 1) * bytesPerStep, 2 * KeptInMemory);
  EXPECT_EQ(folder.Read("modelEX.DAT"), before);
  EXPECT_EQ(folder.Entries(), entries);

  TestModel interrupted = model;
  interrupted.TMax = 2000.0f;  // 10,000 steps: the run waits for its console long before the last
  folder.Write("model.FDR", testing::FdrText(interrupted));
  testing::StartedRun run(folder);
  // Twenty steps of about 9 kB are some 180 kB, well past the 64 kB kept in memory, so the scratch
  // file must be on the disk by now.
  ASSERT_TRUE(run.ReadUpTo("+time step    20 "));
  // Has to be checked before the interrupt, while the run is still going. It shows that there is a
  // scratch file to be removed.
  EXPECT_EQ(folder.EntryCount(), static_cast<int>(entries.size()) + 1);  // the scratch file
  EXPECT_EQ(run.StopWith(SIGINT), SIGINT);
  EXPECT_EQ(folder.Read("modelEX.DAT"), before);
  EXPECT_EQ(folder.Entries(), entries);
}

// In an empty folder the run must fail, and its attempt to open FDEM.DAT must not leave an empty
// file of that name.
TEST(GridpulseRun, MissingFileListIsNotCreated) {
  TempFolder folder;
  EXPECT_EQ(RunIn(folder).exitStatus, 2);
  EXPECT_EQ(folder.EntryCount(), 0);
}

TEST(GridpulseRun, UnstableTimeStepIsWarnedAbout) {
  TempFolder folder;
  TestModel model;
  model.DT = 2.0f, model.TMax = 2000.0f;
  testing::WriteModel(folder, model);
  const RunResult run = RunIn(folder);
  EXPECT_EQ(run.exitStatus, 2);
  // Exactly one line is expected, so the warning must not come back with every time step.
  EXPECT_EQ(std::count_if(run.console.begin(), run.console.end(),
                          [](const std::string& line) { return line.rfind("WARNING: the time step 2 exceeds", 0) == 0; }),
            1);
}

TEST(GridpulseRun, ProgramLinksNoQt) {
  // The binary's path is a string literal joined into the command, with single quotes so that the
  // shell accepts spaces in it. The pointer closes the pipe with pclose on every way out of the
  // test.
  std::unique_ptr<FILE, int (*)(FILE*)> ldd(popen("ldd '" GRIDPULSE_BINARY "'", "r"), pclose);
  ASSERT_NE(ldd, nullptr);
  std::string libraries;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, ldd.get()) != nullptr) libraries += buffer;
  // Shows that ldd really listed the libraries. With empty output the search for Qt below would
  // find nothing and pass.
  EXPECT_NE(libraries.find("libc.so"), std::string::npos);
  EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;
}

}  // namespace
}  // namespace gridpulse
