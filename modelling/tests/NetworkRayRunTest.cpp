// One shot of the ray method "network": the geometry check, the permittivity raster, and a run
// of the stand-in network ray tracer whose travel times come back as the shot's pick file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "modelling/NetworkRayRun.h"
#include "modelling/tests/RayRunFixture.h"
#include "platform/AtomicFileWriter.h"
#include "platform/PlatformState.h"
#include "shell/ExternalPrograms.h"

namespace modelling {
namespace {

using platform::MessageKind;
using platform::ShownMessage;

// Drives the network ray tracer through one shot at a time and checks the messages it prompts and
// the files it leaves in the project. A run takes its grid and shot geometry from a
// TRayTracingRecord, its values from MODEL/VEL.FDP and the tracer program from
// shell::Globals.ExecutableDir, so a test writes the raster and sets these globals before it calls
// RunNetworkRayTracer. Picks are then expected in LINEDATA/OUT.PCK. Prompter messages and
// platform::CancelProcessing carry over between steps of a test and are cleared where a later
// check depends on them.
class NetworkRayRunTest : public testing::RayRunTest {
 protected:
  void SetUp() override {
    RayRunTest::SetUp();
    shell::Globals.ExecutableDir = NETWORK_RAY_TRACER_DIR;
  }

  // An electromagnetic 2D grid 20 x 10 of spacing 1, source at (0, 0), receivers x 0..10 at z 0.
  static TRayTracingRecord Shot() {
    TRayTracingRecord r = Record(20, 10, 1);
    r.ModelType = 1;
    r.TracingType = NetworkTracing;
    r.RecXEnd = 10;
    return r;
  }
  // <project>/MODEL/VEL.FDP with `value` at every node of `r`'s grid.
  void WriteConstantRaster(const TRayTracingRecord& r, float value) const {
    std::string text;
    // Nodes lie on both borders, hence the + 1 here and the <= in the loop: a 20 x 10 grid takes
    // 21 columns of 11 values.
    const std::vector<float> column(static_cast<std::size_t>(r.NZ) + 1, value);
    for (int32_t c = 0; c <= r.NX; ++c) AppendRasterColumnText(text, column, 8, 2);
    platform::WriteFileAtomically(shell::Globals.ProjectDir + "/MODEL/VEL.FDP", text);
  }
  std::vector<std::string> RunFolders() const { return platform::FindEntries(ModelPath(""), "NETRUN*"); }
};

TEST_F(NetworkRayRunTest, TheGeometryCheckReportsEveryViolatedBound) {
  struct Case {
    std::function<void(TRayTracingRecord&)> change;
    bool threeD;
    std::vector<std::string> messages;
  };
  // The borders belong to the grid: a source at XMax passes and one 0.001 beyond fails. The y
  // bounds count only with the 3D flag, which is why the same change appears twice with different
  // results. Where two bounds are broken both are reported, source before receivers.
  const std::vector<Case> cases = {
      {[](TRayTracingRecord& r) { r.SourceX = r.XMax; }, false, {}},
      {[](TRayTracingRecord& r) { r.SourceX = r.XMin; }, true, {}},
      {[](TRayTracingRecord& r) { r.SourceX = r.XMax + 0.001; }, false, {"source outside x-borders"}},
      {[](TRayTracingRecord& r) { r.SourceX = r.XMin - 0.001; }, false, {"source outside x-borders"}},
      {[](TRayTracingRecord& r) { r.SourceZ = r.ZMax + 1; }, false, {"source outside z-borders"}},
      {[](TRayTracingRecord& r) { r.SourceY = r.RecYEnd = 5; }, false, {}},
      {[](TRayTracingRecord& r) { r.SourceY = r.RecYEnd = 5; },
       true,
       {"source outside y-borders", "receivers outside y-borders"}},
      {[](TRayTracingRecord& r) { r.RecXEnd = 21, r.RecZStart = -1; },
       false,
       {"receivers outside x-borders", "receivers outside z-borders"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    // Messages accumulate in the prompter, so without this each case would also see those of the
    // cases before it.
    prompter_.Clear();
    TRayTracingRecord r = Shot();
    cases[i].change(r);
    bool error = false;
    CheckNetworkGeometry(r, cases[i].threeD, error);
    std::vector<ShownMessage> expected;
    for (const std::string& m : cases[i].messages) expected.push_back({MessageKind::Error, m});
    EXPECT_EQ(prompter_.Messages(), expected);
    EXPECT_EQ(error, !expected.empty());
  }

  // A shot outside writes nothing.
  TRayTracingRecord r = Shot();
  // The x range ends at 20, so this is just outside. The raster is valid, which leaves the
  // geometry as the only reason to refuse.
  r.SourceX = 20.001;
  WriteConstantRaster(r, 4);
  bool error = false;
  EXPECT_FALSE(RunNetworkRayTracer(r, {}, error));
  EXPECT_TRUE(error);
  EXPECT_FALSE(ProjectFileExists("MODEL/OUT.NSO"));
  EXPECT_FALSE(ProjectFileExists("MODEL/VEL.FDP1"));
  EXPECT_FALSE(ProjectFileExists("LINEDATA/OUT.PCK"));
}

TEST_F(NetworkRayRunTest, APermittivityRasterIsConvertedToVelocities) {
  TRayTracingRecord r = Record(2, 1, 1);
  r.ModelType = 0;
  // Velocity is 300 / sqrt(permittivity): 4 gives 150, 25 gives 60 and 30 gives 54.77. A 0 stays 0
  // instead of causing a division by zero. Each inner list is one column, written as one line.
  WriteRaster("VEL.FDP", {{4, 9}, {25, 30}, {1, 0}});
  bool permittivity = false;
  ASSERT_TRUE(ConvertPermittivityRaster(r, permittivity));
  EXPECT_TRUE(permittivity);
  EXPECT_EQ(ReadModelFile("VEL.FDP1"), "  150.00  100.00\r\n   60.00   54.77\r\n  300.00    0.00\r\n");

  // Seismic model types get the wide fields.
  r.ModelType = 10;
  ASSERT_TRUE(ConvertPermittivityRaster(r, permittivity));
  EXPECT_EQ(LinesOf(ReadModelFile("VEL.FDP1"))[0], "    150.0000    100.0000");

  // Water (81) makes it a velocity raster, which is left alone.
  project_.Write("MODEL/VEL.FDP1", "old");
  WriteRaster("VEL.FDP", {{4, 9}, {25, 81}, {1, 1}});
  // The return value says that the raster could be read; whether it held permittivities comes back
  // separately in the flag. One node of 81 is enough to clear it.
  ASSERT_TRUE(ConvertPermittivityRaster(r, permittivity));
  EXPECT_FALSE(permittivity);
  EXPECT_EQ(ReadModelFile("VEL.FDP1"), "old");

  // A raster shorter than the grid is reported.
  WriteRaster("VEL.FDP", {{4, 9}});
  EXPECT_FALSE(ConvertPermittivityRaster(r, permittivity));
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Error, "error during reading rasterfile " + ModelPath("VEL.FDP")}}));
}

TEST_F(NetworkRayRunTest, TheStandInTracersTimesBecomeTheShotsPicks) {
  // A project whose path holds a quote, as the deck must pass it on.
  const std::string quoted = project_ / "o'k";
  for (const char* folder : {"", "/MODEL", "/ASCII", "/LINEDATA"}) platform::CreateFolder(quoted + folder);
  shell::Globals.ProjectDir = quoted;
  struct Case {
    float raster;
    double velocity;
    const char* rasterName;
  };
  // A raster of 4 is taken as permittivity, so the tracer reads the converted VEL.FDP1 at 300 / 2
  // = 150. A raster of 120 already holds velocities and is read directly.
  for (const Case& c : {Case{4, 150, "VEL.FDP1"}, Case{120, 120, "VEL.FDP"}}) {
    SCOPED_TRACE(c.raster);
    TRayTracingRecord r = Shot();
    r.SourceX = 3, r.SourceZ = 4;
    WriteConstantRaster(r, c.raster);
    NetworkShot shot;
    shot.ShotNumber = 6;
    shot.SecondCoordinate = 1;
    // Starts as true so that the check below proves a successful run resets it.
    bool error = true;
    ASSERT_TRUE(RunNetworkRayTracer(r, shot, error));
    EXPECT_FALSE(error);

    picks::TotalLineGraphRecord set;
    int32_t count = 0;
    bool failed = false;
    std::string file = quoted + "/LINEDATA/OUT.PCK";
    picks::LoadPickFile(count, set, failed, file);
    ASSERT_FALSE(failed);
    ASSERT_EQ(count, 11);
    for (int32_t i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      const picks::LineGraphValueRecord& p = set.LineGraphValues[static_cast<std::size_t>(i)];
      EXPECT_DOUBLE_EQ(p.ReceiverX, i);
      // The straight path from the source at (3, 4) to the receiver at (i, 0). For i = 0 it is 5
      // long, so the time is 33.33 at velocity 150 and 41.67 at 120.
      EXPECT_NEAR(p.Time, 1000 * std::hypot(i - 3.0, 4.0) / c.velocity, 1e-6);
      EXPECT_DOUBLE_EQ(p.SourceZ, 4);
      EXPECT_EQ(p.ProfileNumber, 6);
      // The sign tells the side of the source: receivers at x 0 to 2 get -999, while x 3, level
      // with the source, already counts as 999.
      EXPECT_EQ(p.Code, i < 3 ? -999 : 999);
    }
    // The deck named the raster the tracer read; its run folder is gone.
    const std::vector<std::string> deck = LinesOf(project_.Read("o'k/ASCII/OUT.NTT"));
    ASSERT_EQ(deck.size(), 7U);
    // The quote in the folder name is doubled inside the quoted path. The closing quote in the
    // search text matters too: without it VEL.FDP would also match VEL.FDP1.
    EXPECT_NE(deck[6].find("o''k/MODEL/" + std::string(c.rasterName) + "'"), std::string::npos) << deck[6];
    EXPECT_TRUE(platform::FindEntries(quoted + "/MODEL", "NETRUN*").empty());
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(NetworkRayRunTest, WithoutTheTracerNoPicksAreMade) {
  // An empty folder, so the tracer cannot be found there.
  platform::CreateFolder(project_ / "bin");
  shell::Globals.ExecutableDir = project_ / "bin";
  TRayTracingRecord r = Shot();
  WriteConstantRaster(r, 4);
  bool error = false;
  EXPECT_FALSE(RunNetworkRayTracer(r, {}, error));
  // The flag stays false although the run fails; in these tests only a geometry violation sets it.
  EXPECT_FALSE(error);
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<ShownMessage>{{MessageKind::Plain, "ERROR exceuting " + project_ / "bin/net"}}));
  EXPECT_FALSE(ProjectFileExists("LINEDATA/OUT.PCK"));
  EXPECT_TRUE(RunFolders().empty());

  // A tracer that fails cancels the run.
  project_.Write("bin/net", "#!/bin/sh\nexit 3\n");
  // A freshly written file need not be executable, and the script must start for its exit code 3
  // to be seen.
  std::filesystem::permissions(project_ / "bin/net", std::filesystem::perms::owner_all);
  // The flag is global, so it is cleared first to show that this run sets it.
  platform::CancelProcessing = false;
  prompter_.Clear();
  EXPECT_FALSE(RunNetworkRayTracer(r, {}, error));
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(ProjectFileExists("LINEDATA/OUT.PCK"));
}

}  // namespace
}  // namespace modelling
