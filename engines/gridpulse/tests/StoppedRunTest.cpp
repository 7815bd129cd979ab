// The folder of a run while the program reads its rasters and after it is stopped from outside:
// the outputs of the run before stay as they were, and no scratch file is left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engines/gridpulse/tests/ProgramRun.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using platform::testsupport::TempFolder;
using testing::TestModel;

// Every file of the folder: its name and its content.
std::vector<std::string> FilesOf(const TempFolder& folder) {
  std::vector<std::string> files;
  for (const std::string& name : folder.Entries()) files.push_back(name + "\n" + folder.Read(name));
  return files;
}

// The permittivity raster is a pipe that the test fills only once it has looked at the folder:
// the run is then waiting for its first raster, and must not have touched its outputs yet. The
// broken raster it is then given ends the run.
TEST(GridpulseStoppedRun, NothingIsWrittenBeforeTheRastersAreRead) {
  TestModel ownFormatLine;
  ownFormatLine.OutputType = 3;
  const struct {
    const char* what;
    TestModel model;
  } cases[] = {{"electromagnetic snapshots", TestModel{}},
               {"electromagnetic own-format line", ownFormatLine},
               {"elastic snapshots", testing::SeismicModel(10, 0)},
               {"acoustic own-format line", testing::SeismicModel(11, 3)}};
  for (const auto& [what, model] : cases) {
    SCOPED_TRACE(what);
    TempFolder folder;
    testing::WriteModel(folder, model);
    ASSERT_EQ(testing::RunIn(folder).exitStatus, 0);
    ASSERT_EQ(::unlink((folder / "model.FDP").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder / "model.FDP").c_str(), 0600), 0);
    const std::vector<std::string> before = folder.Entries();
    testing::StartedRun run(folder);
    const int raster = ::open((folder / "model.FDP").c_str(), O_WRONLY);  // waits for the program to open it
    ASSERT_GE(raster, 0);
    EXPECT_EQ(folder.Entries(), before);
    const std::string broken = "not a raster\n";
    EXPECT_EQ(::write(raster, broken.data(), broken.size()), static_cast<ssize_t>(broken.size()));
    ::close(raster);
    EXPECT_EQ(run.Wait(), 2);
    EXPECT_EQ(folder.Entries(), before);
  }
}

// A run stopped in its time loop (interrupted, hung up or terminated) ends by the signal and
// leaves the outputs of the run before byte-identical, without a scratch file beside them.
TEST(GridpulseStoppedRun, StoppedRunLeavesThePreviousOutputs) {
  const struct {
    int outputType, signal;
  } cases[] = {{0, SIGTERM}, {0, SIGINT}, {3, SIGHUP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.outputType) + " " + std::to_string(c.signal));
    TestModel model;
    // 4,999 steps: once the test stops reading at step 1,000, the rest of the console fills the
    // pipe and the program waits in its time loop, its snapshots begun on the disk.
    model.TMax = 500.0f;
    model.OutputType = c.outputType;
    TempFolder folder;
    testing::WriteModel(folder, model);
    ASSERT_EQ(testing::RunIn(folder).exitStatus, 0);
    const std::vector<std::string> before = FilesOf(folder);
    testing::StartedRun run(folder);
    ASSERT_TRUE(run.ReadUpTo("+time step  1000"));
    EXPECT_EQ(run.StopWith(c.signal), c.signal);
    EXPECT_TRUE(FilesOf(folder) == before);
    EXPECT_EQ(folder.EntryCount(), static_cast<int>(before.size()));
  }
}

}  // namespace
}  // namespace gridpulse
