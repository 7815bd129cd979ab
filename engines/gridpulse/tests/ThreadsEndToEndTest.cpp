// The program on one thread, on two, on eight and on the cores the machine leaves free: every
// file it writes is byte-identical.
#include <gtest/gtest.h>

#include "engines/gridpulse/tests/ProgramRun.h"
#include "engines/gridpulse/tests/TestModel.h"
#include "platform/testing/ScopedEnvironment.h"

namespace gridpulse {
namespace {

using platform::testsupport::ScopedEnvironment;
using platform::testsupport::TempFolder;
using testing::TestModel;

TEST(GridpulseThreads, OutputDoesNotDependOnTheThreadCount) {
  // Models large enough with their margins for the sweeps to run threaded.
  TestModel threeD;
  threeD.NX = 6, threeD.NY = 4, threeD.NZ = 5, threeD.FDScheme = 11, threeD.BoundaryType = 2;
  threeD.SourceX = 0.1f, threeD.SourceY = 0.1f, threeD.SourceZ = 0.1f, threeD.TMax = 3.0f, threeD.TimeScale = 5;
  threeD.RecXStart = 0.0f, threeD.RecXEnd = 0.3f, threeD.RecZStart = threeD.RecZEnd = 0.15f;
  threeD.Output = {1, 1, 0, 0, 1, 1};
  TestModel twoD;
  twoD.NX = 30, twoD.NZ = 20, twoD.FDScheme = 0, twoD.BoundaryType = 3, twoD.OutputType = 1, twoD.TMax = 5.0f;
  const struct {
    const char* what;
    TestModel model;
    int outputType;
  } cases[] = {{"3D own-format line", threeD, 3}, {"3D text snapshots", threeD, 0}, {"2D coded line", twoD, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestModel model = c.model;
    model.OutputType = c.outputType;
    // One thread, two, eight, and as many as the machine leaves free.
    const char* const settings[] = {"1", "2", "8", nullptr};
    std::vector<std::string> files[4];
    for (int run = 0; run < 4; ++run) {
      ScopedEnvironment threads("OMP_NUM_THREADS", settings[run]);
      TempFolder folder;
      testing::WriteModel(folder, model);
      ASSERT_EQ(testing::RunIn(folder).exitStatus, 0);
      for (const std::string& name : folder.Entries()) files[run].push_back(name + "\n" + folder.Read(name));
    }
    EXPECT_GT(files[0].size(), 5u);  // the inputs and some output
    for (int run = 1; run < 4; ++run) {
      ASSERT_EQ(files[0].size(), files[run].size());
      for (std::size_t f = 0; f < files[0].size(); ++f) {
        EXPECT_TRUE(files[0][f] == files[run][f]) << run << " " << files[0][f].substr(0, 40);
      }
    }
  }
}

}  // namespace
}  // namespace gridpulse
