/*
 * Checks the writing of the channel offset tables to ASCII/CorrectOffset.txt and the conversion of
 * two source layouts into the same file. A test fills the tables or a source file, calls the
 * routine, then compares the failed flag, the messages caught by the scripted prompter and the
 * file's exact text.
 */
#include "shell/project/OffsetFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A project folder with an ASCII subfolder per test; the offset tables are reset afterwards.
class OffsetFileTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    fs::create_directory(project_ / "ASCII");
    Globals.ProjectDir = project_.Path();
  }
  // The text mode test switches the decimal separator to a comma; putting the point back keeps it
  // from changing how later tests read numbers.
  void TearDown() override {
    SetDecimalSeparator('.');
    SharedStateTest::TearDown();
  }

  std::string OffsetFileContent() const { return project_.Read("ASCII/CorrectOffset.txt"); }
  std::string WriteSource(const std::string& content) const { return project_.Write("source.ord", content); }

  platform::testsupport::TempFolder project_;
  platform::ScriptedPrompter prompter_;
  // Must be declared after prompter_, which it refers to: members are built in this order and
  // destroyed in reverse.
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(OffsetFileTest, WritesOneLinePerChannelInFixedColumns) {
  CorrectOffsets.CorrectOffsetValues1[1] = 0.5F;
  CorrectOffsets.CorrectOffsetValues2[1] = -1.25F;
  CorrectOffsets.CorrectOffsetValues1[2] = 123456.0F;
  CorrectOffsets.CorrectOffsetValues2[2] = 0.0F;
  bool failed = false;
  WriteCorrectOffsetFile(failed, 2);
  EXPECT_FALSE(failed);
  // A value is right-aligned in 12 characters after a space, with six decimals. 123456.000000
  // needs 13, so it pushes the rest of its line one place to the right instead of being cut.
  EXPECT_EQ(OffsetFileContent(),
            "1     0.500000    -1.250000\r\n"
            "2 123456.000000     0.000000\r\n");
}

TEST_F(OffsetFileTest, WritesAtMostTheChannelsOfTheTables) {
  CorrectOffsets.CorrectOffsetValues1[128] = 1.0F;
  bool failed = false;
  // Asking for 500 channels must stop at 128, the last table entry, which is set to 1 to show that
  // it is still written.
  WriteCorrectOffsetFile(failed, 500);
  const std::string content = OffsetFileContent();
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 128);
  EXPECT_NE(content.find("128     1.000000     0.000000\r\n"), std::string::npos);
}

TEST_F(OffsetFileTest, AFailedWriteIsReportedAndSticks) {
  // With its folder gone the file cannot be created.
  fs::remove(project_ / "ASCII");
  bool failed = false;
  WriteCorrectOffsetFile(failed, 1);
  EXPECT_TRUE(failed);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during assigning Correct offset file CorrectOffset.txt"});
}

TEST_F(OffsetFileTest, ConvertsTextModeFilesCountingChannelsFromZero) {
  SetDecimalSeparator(',');
  // In text mode the first two fields are skipped. The fourth field goes first with its sign
  // reversed, then the third: "0,5 -0,25" becomes 0.25 and 0.5. The blank line uses up no channel
  // number, and the output has decimal points whatever the separator.
  const std::string source = WriteSource("ch1 x 0,5 -0,25\r\n\r\nch2\tx  1,5 2\n");
  bool failed = true;
  ConvertOriginalOffsetFile(source, true, failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(OffsetFileContent(),
            "1     0.250000     0.500000\r\n"
            "2    -2.000000     1.500000\r\n");
}

TEST_F(OffsetFileTest, ConvertsNumberColumnFiles) {
  // Here the channel comes from the first column plus 1, so 5 becomes 6. The third column is
  // negated and written before the second; the fourth must be present but does not reach the
  // output.
  const std::string source = WriteSource("0 0.1 0.2 7\n5 -1.5 3 0\n");
  bool failed = true;
  ConvertOriginalOffsetFile(source, false, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(OffsetFileContent(),
            "1    -0.200000     0.100000\r\n"
            "6    -3.000000    -1.500000\r\n");
}

TEST_F(OffsetFileTest, BadSourcesAreReportedAndLeaveTheOffsetFileAlone) {
  project_.Write("ASCII/CorrectOffset.txt", "previous");
  struct Case {
    std::string content;
    bool textMode;
  };
  // Covers text in a number field, a missing field, a comma while the separator is a point, and
  // nan and inf, which number parsers commonly accept but an offset must not be.
  for (const Case& c : {Case{"0 0.1 abc 7\n", false}, Case{"0 0.1 0.2\n", false},
                        Case{"0 0,1 0.2 7\n", false}, Case{"0 nan 0.2 7\n", false},
                        Case{"0 0.1 -inf 7\n", false}, Case{"a b 1.5\n", true}, Case{"a b 1.5 x\n", true},
                        Case{"a b inf 1.5\n", true}, Case{"a b 1.5 nan\n", true}}) {
    prompter_.Clear();
    const std::string source = WriteSource(c.content);
    bool failed = false;
    ConvertOriginalOffsetFile(source, c.textMode, failed);
    EXPECT_TRUE(failed) << c.content;
    EXPECT_EQ(prompter_.MessageTexts(),
              std::vector<std::string>{"invalid line in original ImpulseRadar or Mira Offset file " + source});
    EXPECT_EQ(OffsetFileContent(), "previous");
  }

  prompter_.Clear();
  bool failed = false;
  ConvertOriginalOffsetFile(project_ / "missing.ord", true, failed);
  EXPECT_TRUE(failed);
  // The / binds tighter than +, so the path is joined first and then added to the message.
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during assigning original ImpulseRadar or Mira Offset file" +
                                     project_ / "missing.ord"});
  EXPECT_EQ(OffsetFileContent(), "previous");
}

}  // namespace
}  // namespace shell
