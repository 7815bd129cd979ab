// A flow run as a chain leaves none of its scratch pairs in the project folder, whether it ends
// with its result, fails at an entry or is cancelled.
#include "processing/control/SequenceRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processing/control/tests/TraceRunFixture.h"
#include "shell/profile/ProcessingHistory.h"

namespace processing::runtest {
namespace {

class SequenceScratchPairsTest : public TraceRunTest {};

TEST_F(SequenceScratchPairsTest, NoScratchPairIsLeftWhenTheFlowEndsHoweverItEnds) {
  struct Case {
    const char* title;
    std::vector<const char*> entries;
    int cancelAt;  // the progress position at which the user cancels; 0: never
    bool failed;
  };
  const Case cases[] = {
      {"done", {"addition", "addition", "addition"}, 0, false},
      {"failed at its third entry", {"addition", "addition", "no such step"}, 0, true},
      {"cancelled in its first entry", {"addition", "addition", "addition"}, 50, false},
  };
  const std::string input = Input(60, 3, [](int32_t t, int32_t s) { return static_cast<float>(100 * t + s); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    platform::DeleteFile(PathOf("PROCDATA/LINE1.00T"));
    Prepare(input, "");
    if (c.cancelAt > 0) progress_.CancelAtPosition(c.cancelAt);
    platform::CancelProcessing = false;
    shell::ClearProcessingFlow(Sequence.SequenceList);
    int32_t i = 0;
    for (const char* name : c.entries) {
      shell::ProcessingStepRecord& record = Sequence.SequenceList[++i];
      record.StepName = name;
      record.MenuCode = shell::FilterWindowMenuCode;
      record.FloatParams[1] = 10.0F;
    }
    Sequence.SequenceStepCount = i;
    shell::ReadListedFileHeader(1);
    bool keepLabel = false;
    bool failed = false;
    SequenceRunOptions options;
    RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(platform::CancelProcessing, c.cancelAt > 0);
    EXPECT_EQ(platform::FileExists(PathOf("PROCDATA/LINE1.00T")), !c.failed && c.cancelAt == 0) << "the result";
    for (const char* name : {"DUMMYDAT.DAT", "DUMMYDAT.PAR", "DUMMYDA2.DAT", "DUMMYDA2.PAR"}) {
      EXPECT_FALSE(platform::FileExists(PathOf(name))) << name;
    }
  }
}

}  // namespace
}  // namespace processing::runtest
