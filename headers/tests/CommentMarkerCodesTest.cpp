// Comment-marker codes: plain-marker texts, lookup and appending in the project's comment
// file (or the data file's own), the code limit, and a failed write that keeps the old file.
#include "headers/CommentMarkerCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

// Compared as a whole with the shown warning, so a change of its wording in the code has to be
// repeated here.
const char* const kLimitMessage =
    "max.number of marker codes of 65435 within comment.fil reached - please create a new project directory or "
    "active global settings option add.filename for comment.fil";

class CommentMarkerCodesTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
  }

  // Takes the text by value because GetCommentMarkerCode also changes it, cutting trailing blanks.
  // The code starts at 0, a value that no test expects, so a call that leaves it unset is noticed.
  uint16_t Code(std::string text, const std::string& defaultText = "", const std::string& dataFile = "") {
    uint16_t code = 0;
    GetCommentMarkerCode(text, code, defaultText, dataFile);
    return code;
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Built from prompter_, so it has to be declared after it.
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(CommentMarkerCodesTest, PlainMarkerTextsGiveCodeOneWithoutTouchingTheFile) {
  struct Case {
    const char* text;
    const char* defaultText;
  };
  // Three rules give code 1: an empty text, a lower-case f with a digit, and a text equal to the
  // default text once trailing blanks are cut. "f0 " has a default that differs, so it passes by
  // the second rule alone.
  const std::vector<Case> cases{{"", ""}, {"f3", ""}, {"f0 ", "x"}, {"start", "start"}, {"start  ", "start"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Code(c.text, c.defaultText), 1) << '"' << c.text << '"';
  }
  EXPECT_EQ(folder_.EntryCount(), 0);
}

TEST_F(CommentMarkerCodesTest, NewTextsAreAppendedAndFoundAgain) {
  std::string text = "road   ";
  uint16_t code = 0;
  GetCommentMarkerCode(text, code, "", "");
  EXPECT_EQ(text, "road");
  EXPECT_EQ(code, 101) << "the first comment creates the file";
  EXPECT_EQ(Code("bridge"), 102);
  EXPECT_EQ(Code("road"), 101);
  EXPECT_EQ(Code("F3"), 103) << "only a lower-case f followed by a digit is a plain marker";
  EXPECT_EQ(Code("Road"), 104) << "texts compare with their case";
  EXPECT_EQ(folder_.Read("COMMENT.FIL"), "road\r\nbridge\r\nF3\r\nRoad\r\n");
}

TEST_F(CommentMarkerCodesTest, ExistingFileInAnyCaseAndWithAnyLineEndIsContinued) {
  folder_.Write("comment.fil", "gps\nwell\r\nfence");
  EXPECT_EQ(Code("well"), 102);
  EXPECT_EQ(Code("fence"), 103);
  EXPECT_EQ(Code("pipe"), 104);
  // The last line had no line end. Appending first completes it with CR LF, otherwise the result
  // would be "fencepipe"; the lone LF after "gps" stays as it was.
  EXPECT_EQ(folder_.Read("comment.fil"), "gps\nwell\r\nfence\r\npipe\r\n");
  EXPECT_EQ(folder_.EntryCount(), 1);
}

TEST_F(CommentMarkerCodesTest, PerFileSettingWritesTheDataFilesOwnCommentFile) {
  folder_.Write("COMMENT.FIL", "gps\r\n");
  shell::GlobalSettings.CommentMarkerFileFromDataFileName = 1;
  // Numbering is separate for each comment file: 101 here, although COMMENT.FIL already holds a
  // line.
  EXPECT_EQ(Code("culvert", "", "/data/PROCDATA/line7.00T"), 101);
  EXPECT_EQ(folder_.Read("LINE7_COMMENT.FIL"), "culvert\r\n");
  EXPECT_EQ(folder_.Read("COMMENT.FIL"), "gps\r\n");
  EXPECT_EQ(Code("culvert", "", "/data/PROCDATA/LINE7.01T"), 101) << "the name without its extension";
}

TEST_F(CommentMarkerCodesTest, FullFileWarnsOnceAndGivesPlainMarkers) {
  std::string content;
  for (int i = 1; i <= 65435; ++i) content += "c" + std::to_string(i) + "\r\n";
  folder_.Write("COMMENT.FIL", content);
  EXPECT_EQ(Code("c65435"), 65535) << "the last line still has its code";
  EXPECT_EQ(Code("new one"), 1);
  EXPECT_EQ(Code("another"), 1);
  // Two texts were refused but one warning was shown. The next one comes only after
  // MarkerLimitWarningArmed is set again, as below.
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<platform::ShownMessage>{{platform::MessageKind::Warning, kLimitMessage}}));
  EXPECT_EQ(folder_.Read("COMMENT.FIL"), content);

  shell::FileHeader.MarkerLimitWarningArmed = true;  // as after the next header read
  EXPECT_EQ(Code("third"), 1);
  EXPECT_EQ(prompter_.Messages().size(), 2u);
}

TEST_F(CommentMarkerCodesTest, FailedWriteKeepsTheCommentsAndGivesAPlainMarker) {
  std::string content;
  // These lines take 7692 bytes, more than the 4096 allowed below, so the file cannot be written
  // in full under that limit.
  for (int i = 1; i <= 600; ++i) content += "comment " + std::to_string(i) + "\r\n";
  folder_.Write("COMMENT.FIL", content);
  {
    platform::testsupport::FileSizeLimit limit(4096);
    EXPECT_EQ(Code("one more"), 1);
  }
  EXPECT_EQ(folder_.Read("COMMENT.FIL"), content);
  EXPECT_EQ(folder_.EntryCount(), 1) << "no temporary file is left behind";
  EXPECT_EQ(Code("one more"), 701);
}

}  // namespace
}  // namespace io
