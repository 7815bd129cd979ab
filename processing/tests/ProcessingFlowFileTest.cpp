/*
 * Writes processing flows to disk, reads them back and checks the bytes in between. A flow is
 * stored as the plain memory image of its entries, so the layout of the record is the file format
 * and a change to it makes existing files unreadable. Failures must be reported through the
 * prompter and leave both the caller's flow and the folder untouched. Each test works in a
 * temporary folder of its own.
 */
#include "processing/ProcessingFlowFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"

namespace processing {
namespace {

namespace fs = std::filesystem;

class ProcessingFlowFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so it needs a writable string, which afterwards holds
    // the real folder name.
    std::string pattern = (fs::temp_directory_path() / "sv_flow_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  std::string FileContent(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  static shell::ProcessingFlow ThreeStepFlow() {
    shell::ProcessingFlow flow;
    flow[1].StepName = "running average";
    flow[1].IntParams[1] = 5;
    flow[2].StepName = "fk filter";
    // The cast wraps: 40000 - 65536 = -25536, the value expected after loading.
    flow[2].IntParams[2] = static_cast<int16_t>(40000);  // a run-time value beyond 16 bits
    flow[2].FloatParams[3] = 0.75F;
    flow[2].ParamUsed[3] = 1;
    flow[3].StepName = "agc";
    flow[3].MenuCode = shell::TraceProcessingMenuCode;
    return flow;
  }

  std::string folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(ProcessingFlowFileTest, FlowIsStoredAsOneImageOfFortyEntries) {
  const shell::ProcessingFlow flow = ThreeStepFlow();
  ASSERT_TRUE(WriteProcessingFlowFile(PathOf("a.pfl"), flow));
  const std::string content = FileContent("a.pfl");
  // 40 entries of 61 bytes. The second entry therefore starts at byte 61, where its name is looked
  // up below.
  ASSERT_EQ(content.size(), 2440U);
  EXPECT_EQ(std::memcmp(content.data(), &flow, sizeof flow), 0);
  // The name is stored as a length byte, 9, and its characters. The literal is split because the f
  // would otherwise be read as a further hex digit of the escape.
  EXPECT_EQ(content.substr(61, 10), std::string("\x09" "fk filter"));

  shell::ProcessingFlow loaded;
  ASSERT_TRUE(ReadProcessingFlowFile(PathOf("a.pfl"), loaded));
  EXPECT_EQ(std::memcmp(&loaded, &flow, sizeof flow), 0);
  EXPECT_EQ(loaded[2].IntParams[2], -25536);
  EXPECT_TRUE(loaded[4].StepName.Empty());
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ProcessingFlowFileTest, UnreadableFilesLeaveTheFlowUnchanged) {
  // 100 bytes hold one whole entry and part of a second, so the file opens but ends too early.
  std::ofstream(PathOf("short.pfl"), std::ios::binary) << std::string(100, '\x05');
  const shell::ProcessingFlow before = ThreeStepFlow();
  for (const auto& [name, message] : std::vector<std::pair<std::string, std::string>>{
           {"missing.pfl", "error during opening input file "}, {"short.pfl", "incomplete processing flow file "}}) {
    prompter_.Clear();
    shell::ProcessingFlow flow = before;
    EXPECT_FALSE(ReadProcessingFlowFile(PathOf(name), flow));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{message + PathOf(name)});
    EXPECT_EQ(std::memcmp(&flow, &before, sizeof flow), 0);
  }
}

TEST_F(ProcessingFlowFileTest, FailedWritesLeaveTheFolderAsItWas) {
  // A folder bearing the target's name cannot be opened for writing. The other path fails because
  // its parent folder does not exist.
  fs::create_directory(PathOf("folder.pfl"));
  const shell::ProcessingFlow flow = ThreeStepFlow();
  for (const std::string& name : {PathOf("missing/x.pfl"), PathOf("folder.pfl")}) {
    prompter_.Clear();
    EXPECT_FALSE(WriteProcessingFlowFile(name, flow));
    EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during opening output file " + name});
  }
  std::vector<std::string> entries;
  // Only the folder made above may remain, so a failed write leaves no partial or temporary file.
  for (const auto& entry : fs::directory_iterator(folder_)) entries.push_back(entry.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"folder.pfl"});
}

}  // namespace
}  // namespace processing
