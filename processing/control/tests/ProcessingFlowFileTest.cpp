#include "processing/control/ProcessingFlowFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"

namespace processing {
namespace {

namespace fs = std::filesystem;

class ProcessingFlowFileTest : public ::testing::Test {
 protected:
  static shell::ProcessingFlow ThreeStepFlow() {
    shell::ProcessingFlow flow;
    flow[1].StepName = "running average";
    flow[1].IntParams[1] = 5;
    flow[2].StepName = "fk filter";
    flow[2].IntParams[2] = static_cast<int16_t>(40000);  // a run-time value beyond 16 bits
    flow[2].FloatParams[3] = 0.75F;
    flow[2].ParamUsed[3] = 1;
    flow[3].StepName = "agc";
    flow[3].MenuCode = shell::TraceProcessingMenuCode;
    return flow;
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(ProcessingFlowFileTest, FlowIsStoredAsOneImageOfFortyEntries) {
  const shell::ProcessingFlow flow = ThreeStepFlow();
  ASSERT_TRUE(WriteProcessingFlowFile(folder_ / "a.pfl", flow));
  const std::string content = folder_.Read("a.pfl");
  ASSERT_EQ(content.size(), 2440U);
  EXPECT_EQ(std::memcmp(content.data(), &flow, sizeof flow), 0);
  EXPECT_EQ(content.substr(61, 10), std::string("\x09" "fk filter"));

  shell::ProcessingFlow loaded;
  ASSERT_TRUE(ReadProcessingFlowFile(folder_ / "a.pfl", loaded));
  EXPECT_EQ(std::memcmp(&loaded, &flow, sizeof flow), 0);
  EXPECT_EQ(loaded[2].IntParams[2], -25536);
  EXPECT_TRUE(loaded[4].StepName.Empty());
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ProcessingFlowFileTest, UnreadableFilesLeaveTheFlowUnchanged) {
  folder_.Write("short.pfl", std::string(100, '\x05'));
  const shell::ProcessingFlow before = ThreeStepFlow();
  for (const auto& [name, message] : std::vector<std::pair<std::string, std::string>>{
           {"missing.pfl", "error during opening input file "}, {"short.pfl", "incomplete processing flow file "}}) {
    prompter_.Clear();
    shell::ProcessingFlow flow = before;
    EXPECT_FALSE(ReadProcessingFlowFile(folder_ / name, flow));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{message + folder_ / name});
    EXPECT_EQ(std::memcmp(&flow, &before, sizeof flow), 0);
  }
}

TEST_F(ProcessingFlowFileTest, FailedWritesLeaveTheFolderAsItWas) {
  fs::create_directory(folder_ / "folder.pfl");
  const shell::ProcessingFlow flow = ThreeStepFlow();
  for (const std::string& name : {folder_ / "missing/x.pfl", folder_ / "folder.pfl"}) {
    prompter_.Clear();
    EXPECT_FALSE(WriteProcessingFlowFile(name, flow));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during opening output file " + name});
  }
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"folder.pfl"});
}

}  // namespace
}  // namespace processing
