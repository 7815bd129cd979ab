// Whole ray-tracing runs: direct waves through a model raster against the solvers' fields, the
// caller's tables of the tomography, reflections and exploding reflectors, the wavefront
// accumulation, and the refusals that leave no files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelling/CellTravelTimeSolver.h"
#include "modelling/ExpandingSquareSolver.h"
#include "modelling/FDRayTracingRun.h"
#include "modelling/tests/RayRunFixture.h"
#include "modelling/tests/TravelTimeGridFixture.h"
#include "shell/profile/ProfileState.h"

namespace modelling {
namespace {

using testing::RayBlocks;
using testing::RayRunTest;

// The fixture turns one ray-tracing run into a true or false result and gives the tests a view of
// what the run left on disk. Each test fills a record, usually writes a velocity raster, sets up
// the call with its nodes or tables, runs, and then compares picks, ray blocks or returned times
// with values worked out by hand or by a solver. Coordinates are in metres, velocities in metres
// per second and times in milliseconds, so 1000 is a slowness of 1 per metre. Nodes count from 1,
// so a model of NX cells has NX + 1 columns.
class FDRayTracingRunTest : public RayRunTest {
 protected:
  // Runs on the raster VEL.FDP; false when `error` came back set.
  bool Run(TRayTracingRecord& r, FDRayTracingCall call = {}) {
    // Starts as true so that a run which returns without touching the flag counts as failed; only
    // a run that clears it makes this helper return true.
    bool error = true;
    CalcFDRayTracing(r, call, error);
    return !error;
  }
  // Reflector points: every column of the grid at node row `row`; entry 0 is the source's.
  static std::vector<GridNode> FlatReflector(const TRayTracingRecord& r, int32_t row) {
    // Entry 0 is a blank placeholder, which makes entry k the reflector point in column k: with NX
    // = 20 the vector has 22 entries, the last at column 21.
    std::vector<GridNode> nodes(1);
    for (int32_t x = 1; x <= r.NX + 1; ++x) nodes.push_back({x, row});
    return nodes;
  }
  // Looks only where the runs put their results, LINEDATA and ASCII, so rasters and profiles
  // written as input do not count as output.
  std::vector<std::string> OutputFiles() const {
    std::vector<std::string> files = platform::FindEntries(project_ / "LINEDATA", "*");
    for (const std::string& f : platform::FindEntries(project_ / "ASCII", "*")) files.push_back(f);
    return files;
  }
};

TEST_F(FDRayTracingRunTest, DirectWavePicksAreTheSolversFieldAtTheReceivers) {
  // Both solvers go through the same checks, since the Podvin switch decides which one the run
  // uses.
  for (const bool podvin : {false, true}) {
    TRayTracingRecord r = Record(20, 10, 1);
    r.Podvin = podvin;
    r.OutputScale = 0;
    r.CalcRays = true;
    r.RecXEnd = 20;
    WriteVelocityRaster(r, [](int32_t, int32_t z) { return z <= 4 ? 1000.0F : 2000.0F; });
    ASSERT_TRUE(Run(r));
    EXPECT_EQ(r.OutputScale, 1) << "0 runs with 1 and leaves 1";

    // The same model as the raster, as slowness: 1.0 down to node row 4 and 0.5 beneath, on 21 by
    // 11 nodes for 20 by 10 cells.
    TravelTimeGrid expected = testing::TwoLayerGrid(21, 11, 1, 4, 1.0F, 0.5F);
    if (podvin) {
      CellTravelTimeSolver(expected, r.SpareInteger, r.Iterations).Solve({1, 1});
    } else {
      ExpandingSquareSolver(expected, r.SpareInteger).Solve({1, 1});
    }
    const std::vector<picks::LineGraphValueRecord> picks = Picks("OUT");
    ASSERT_EQ(picks.size(), 21U);
    for (int32_t k = 1; k <= 21; ++k) {
      // Compared exactly, not within a tolerance: the run has to hand on the solver's value at
      // node (k, 1) unchanged.
      EXPECT_EQ(picks[static_cast<std::size_t>(k - 1)].Time, expected.TimeAt({k, 1})) << "receiver " << k;
    }
    // Ten is the bound for 20 m at the lower layer's 0.5 per metre with no way down or up; the
    // real head wave must be slower than that but beat the 20 of the direct path.
    EXPECT_GT(picks[20].Time, 10.0) << "the head wave arrives before the direct wave's 20 ms";
    EXPECT_LT(picks[20].Time, 20.0);
    EXPECT_EQ(RayBlocks(AsciiLines("OUT.NRA")).size(), 21U);
  }
}

TEST_F(FDRayTracingRunTest, TableRunsReturnTimesAndWriteFilesOnlyForType2) {
  for (const int32_t type : {TableRayRun, TableRayRunWithFiles}) {
    TRayTracingRecord r = Record(10, 4, 1);
    r.CalcRays = true;
    FDRayTracingCall call;
    call.Type = type;
    // One table serves both ways: slowness 2 at each node on entry, travel times on return.
    // Whoever needs the slowness afterwards must keep a copy.
    GridTable table = testing::HomogeneousGrid(11, 5, 1, 2.0F).S;  // the slowness goes in
    call.TravelTimes = &table;
    // The first node is the source and the other two are receivers, which is why the lengths below
    // have three entries but the picks and ray blocks only two.
    call.Nodes = {{1, 1}, {11, 1}, {6, 5}};
    RayPaths rays;
    call.Rays = &rays;
    ASSERT_TRUE(Run(r, call));
    EXPECT_FLOAT_EQ(table[11][1], 20.0F) << "times come back in the caller's table";
    EXPECT_FLOAT_EQ(table[1][1], 0.0F);
    ASSERT_EQ(rays.TotalLengths.size(), 3U);
    EXPECT_FLOAT_EQ(rays.TotalLengths[1], 10.0F) << "ray lengths for the tomography";
    if (type == TableRayRun) {
      EXPECT_TRUE(OutputFiles().empty()) << "type 1 writes nothing, rays or not";
    } else {
      EXPECT_EQ(Picks("OUT").size(), 2U);
      EXPECT_EQ(RayBlocks(AsciiLines("OUT.NRA")).size(), 2U);
    }
  }
}

TEST_F(FDRayTracingRunTest, RefusedRunsWriteNothing) {
  TRayTracingRecord r = Record(99999, 10, 1);  // 100000 x nodes
  // Set to false by hand instead of using Run, because this refusal does not touch the flag and
  // Run's initial true would hide that.
  bool error = false;
  CalcFDRayTracing(r, {}, error);
  EXPECT_FALSE(error) << "a grid too large leaves Error unchanged";
  EXPECT_EQ(prompter_.LastMessageText(),
            "max. number of 100000 points in x-direction reached - please decrease increment or modelsize");
  // The limit holds for z as well: 100000 cells make 100001 nodes. No raster exists yet, and the
  // message is still about the size.
  r = Record(10, 100000, 1);
  CalcFDRayTracing(r, {}, error);
  EXPECT_EQ(prompter_.LastMessageText(),
            "max. number of 100001 points in z-direction reached - please decrease increment or modelsize");

  r = Record(10, 4, 1);  // no raster written
  EXPECT_FALSE(Run(r));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening rasterfile " + ModelPath("VEL.FDP"));
  // With a readable raster in place the run gets as far as the source position, which lies 5 m
  // left of the model.
  WriteVelocityRaster(r, [](int32_t, int32_t) { return 1000.0F; });
  r.SourceX = -5;
  EXPECT_FALSE(Run(r));
  EXPECT_EQ(prompter_.LastMessageText(), "source outside model - please check");
  EXPECT_TRUE(OutputFiles().empty());
}

TEST_F(FDRayTracingRunTest, ExplodingReflectorGivesTwoWayTimesFromTheWholeReflector) {
  TRayTracingRecord r = Record(20, 10, 1);
  r.Podvin = true;
  r.CalcRays = true;
  r.RecXEnd = 20;
  WriteVelocityRaster(r, [](int32_t, int32_t) { return 1000.0F; });
  FDRayTracingCall call;
  // The whole row acts as source. From depth 7 the nearest point is straight above at 7 ms one
  // way, so the picks hold the doubled time of 14.
  call.Nodes = FlatReflector(r, 8);  // depth 7
  call.ReflectionNumber = 2;
  call.OutputKind = ExplodingReflectorOutput;
  ASSERT_TRUE(Run(r, call));
  const std::vector<picks::LineGraphValueRecord> picks = Picks("OUTR2");
  ASSERT_EQ(picks.size(), 21U);
  for (int32_t k = 6; k <= 21; ++k) {
    EXPECT_NEAR(picks[static_cast<std::size_t>(k - 1)].Time, 14.0, 0.05) << "receiver " << k;
  }
  // An exploding reflector has a single leg per receiver, which stays in the leg file; the joined
  // file appears only when there are two legs.
  EXPECT_EQ(RayBlocks(AsciiLines("dummy02.nra")).size(), 21U);
  EXPECT_FALSE(ProjectFileExists("ASCII/OUTR2.NRA")) << "nothing to join";
}

TEST_F(FDRayTracingRunTest, ReflectionWritesThinnedFirstLegsAndJoinsTheLegs) {
  for (const bool smooth : {false, true}) {
    TRayTracingRecord r = Record(20, 12, 1);
    r.CalcRays = true;
    r.SmoothRays = smooth;
    // Scale 5 on 21 receivers keeps numbers 1, 6, 11, 16 and 21, hence five picks and five joined
    // rays.
    r.OutputScale = 5;
    r.SourceX = 10;
    r.RecXEnd = 20;
    WriteVelocityRaster(r, [](int32_t, int32_t) { return 1000.0F; });
    FDRayTracingCall call;
    call.Nodes = FlatReflector(r, 9);  // depth 8
    call.ReflectionNumber = 2;
    ASSERT_TRUE(Run(r, call));
    EXPECT_EQ(r.OutputScale, 5);
    // Without smoothing, points 1, 3, up to 21 give 11 first legs; with smoothing all 21 points
    // are written.
    EXPECT_EQ(RayBlocks(AsciiLines("dummy01.nra")).size(), smooth ? 21U : 11U) << "first legs of every second point";
    const std::vector<picks::LineGraphValueRecord> picks = Picks("OUTR2");
    ASSERT_EQ(picks.size(), 5U) << "picks of every fifth receiver";
    // The third kept receiver is number 11 at x = 10, right above the source, so its ray goes 8 m
    // down and 8 m up. The pick's code is the reflection number.
    EXPECT_EQ(static_cast<int32_t>(picks[2].TraceNumber), 11);
    EXPECT_EQ(static_cast<int32_t>(picks[2].Code), 2);
    EXPECT_NEAR(picks[2].Time, 16.0, 0.3) << "down 8 m and up again above the source";
    const std::vector<std::vector<std::string>> joined = RayBlocks(AsciiLines("OUTR2.NRA"));
    ASSERT_EQ(joined.size(), 5U);
    // The 28 characters are two fields of 14: depth 0 and then x = 10, the source position.
    EXPECT_EQ(joined[2].back().substr(0, 28), "      0.000000     10.000000") << "the joined ray ends at the source";
  }
}

TEST_F(FDRayTracingRunTest, NothingTravelsBeyondTheReflector) {
  // A fast half-space below the reflector would carry head waves; the run makes the slowness
  // beyond the reflector that of the layer above it, so the picks are those of a uniform model.
  std::vector<std::vector<picks::LineGraphValueRecord>> runs;
  // The uniform model runs first and is the reference in runs[0]; the second run has 5000 from the
  // reflector's own row 6 downwards.
  for (const float below : {1000.0F, 5000.0F}) {
    TRayTracingRecord r = Record(30, 10, 1);
    r.RecXEnd = 30;
    // The edge columns stay slow: the guard columns beside them copy them and are no
    // reflector points.
    WriteVelocityRaster(r, [below](int32_t x, int32_t z) { return z < 6 || x == 1 || x == 31 ? 1000.0F : below; });
    FDRayTracingCall call;
    call.Nodes = FlatReflector(r, 6);
    call.ReflectionNumber = 2;
    ASSERT_TRUE(Run(r, call));
    runs.push_back(Picks("OUTR2"));
  }
  ASSERT_EQ(runs[0].size(), 31U);
  for (std::size_t i = 0; i < runs[0].size(); ++i) EXPECT_EQ(runs[1][i].Time, runs[0][i].Time) << "receiver " << i + 1;
}

TEST_F(FDRayTracingRunTest, VelocityFileRunReturnsTimesInTheCallersTable) {
  TRayTracingRecord r = Record(10, 4, 1);
  shell::FileHeader.HeaderFileName = project_ / "LINE1.00R";
  WriteProfile("VELOC0001.DAT", 11, 5, [](int32_t, int32_t) { return 2000.0F; });
  FDRayTracingCall call;
  call.Type = VelocityFileRayRun;
  // Here the table brings no slowness along: the velocity 2000 from the profile gives 0.5 per
  // metre, so 10 m take 5 ms and 4 m take 2 ms.
  GridTable table = MakeTravelTimeGrid(11, 5, 1).T;
  call.TravelTimes = &table;
  call.Nodes = {{1, 1}, {11, 1}};
  ASSERT_TRUE(Run(r, call));
  EXPECT_FLOAT_EQ(table[11][1], 5.0F);
  EXPECT_FLOAT_EQ(table[1][5], 2.0F);
  EXPECT_TRUE(OutputFiles().empty());
}

TEST_F(FDRayTracingRunTest, WavefrontModeKeepsTheLeastShiftedTimesAndWritesNoFiles) {
  TRayTracingRecord r = Record(4, 2, 1);
  r.TracingType = WavefrontInversionTracing;
  FDRayTracingCall call;
  // This type would normally write files, so the empty folders at the end show that the tracing
  // type overrules it.
  call.Type = TableRayRunWithFiles;
  GridTable table = testing::HomogeneousGrid(5, 3, 1, 1.0F).S;
  call.TravelTimes = &table;
  call.Nodes = {{1, 1}, {5, 1}};
  WavefrontTimeTable first, second;
  first.Assign(5, 3);
  second.Assign(5, 3);
  // Both values are set before the run to reach each side of the comparison: along row 1 the new
  // times are 0, 1, 2 and so on plus the shift of 10, so node 2 offers 11 against 0.5 and node 3
  // offers 12 against 50.
  first.At(2, 1) = 0.5F;   // smaller than 1 + 10: kept
  first.At(3, 1) = 50.0F;  // larger: replaced
  call.WavefrontTimes1 = &first;
  call.WavefrontTimes2 = &second;
  call.WavefrontTimeShift = 10;
  ASSERT_TRUE(Run(r, call));
  EXPECT_FLOAT_EQ(first.At(1, 1), 10.0F) << "an empty node takes the new time";
  EXPECT_FLOAT_EQ(first.At(2, 1), 0.5F);
  EXPECT_FLOAT_EQ(first.At(3, 1), 12.0F);
  // The shift does not show up in the second table: its own node, the second of the call, has 0
  // and not 10.
  EXPECT_FLOAT_EQ(second.At(5, 1), 0.0F);
  EXPECT_TRUE(OutputFiles().empty());
}

}  // namespace
}  // namespace modelling
