// 3D tomography picks placed on the traces of the active profile by their source and receiver
// coordinates, and the read that fails when that profile cannot be read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "pickfiles/PickFile.h"
#include "pickfiles/tests/PickProfileFixture.h"
#include "platform/ScriptedPrompter.h"
#include "shell/profile/ProfileState.h"

namespace picks {
namespace {

class PickTomographyTracesTest : public testsupport::PickProfileTest {
 protected:
  void SetUp() override {
    PickProfileTest::SetUp();
    shell::FileHeader.DataFileNames[1] =
        WriteProfile("LINE.DAT", {.traces = 5, .samples = 4, .traceIncrement = 0.5F, .profileStart = 2},
                     [](int32_t t, shell::TTraceRecord& header, shell::SampleArray&) {
                       // Traces 3 and 4 share their shot position; trace 4's receiver lies on it.
                       header.ShotX = t == 4 ? 30 : 10 * t;
                       header.RecX = t == 4 ? 30 : 10 * t + 1;
                     });
  }
  void Load(const std::string& content) {
    std::string name = PathOf("picks.TOM");
    std::ofstream(name) << content;
    LoadPickFile(count_, picks_, failed_, name, {.Format = 3, .CheckTraces = true});
  }

  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
  bool failed_ = false;
};

TEST_F(PickTomographyTracesTest, PicksTakeTheTraceOfTheNearestShotAndThenReceiver) {
  Load("5 7 31 0 0 30 0 0\n6 8 21 0 0 21 0 0\n");
  ASSERT_EQ(count_, 2);
  EXPECT_EQ(Pick(1).TraceNumber, 4);  // the shots of traces 3 and 4 are equally near
  EXPECT_DOUBLE_EQ(Pick(1).Distance, 3.5);
  EXPECT_EQ(Pick(1).Code, 7);
  EXPECT_EQ(Pick(2).TraceNumber, 2);
  EXPECT_FALSE(failed_);
}

TEST_F(PickTomographyTracesTest, UnreadableProfileFailsTheReadWithTheHeaderReadersMessageOnly) {
  shell::FileHeader.DataFileNames[1] = PathOf("NONE.DAT");
  Load("5 7 31 0 0 30 0 0\n");
  EXPECT_TRUE(failed_);
  EXPECT_EQ(count_, 0);
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"error during reading parameterfile " + PathOf("NONE.PAR")}));
}

}  // namespace
}  // namespace picks
