// The CMP panel's ensemble list without its window: item texts and file names by the sorting,
// the range taken over, and the list file written and read back, also short, empty, missing or
// not writable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/CmpEnsembleList.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"

namespace analysis {
namespace {

TEST(CmpEnsembleListTest, ItemTextsAndFileNamesFollowTheSorting) {
  EXPECT_EQ(EnsembleListItemText(0, 7), "CMP 7");
  EXPECT_EQ(EnsembleListItemText(2, 12), "receiver 12");
  EXPECT_EQ(EnsembleListFileName("/p", 1), "/p/SHOT_Ensemble.list");
  EXPECT_EQ(EnsembleListFileName("/p", 3), "/p/OFFSET_Ensemble.list");
  // Sorting -1, which stands for no entry, still gives a usable file name, just without a prefix.
  EXPECT_EQ(EnsembleListFileName("/p", -1), "/p/Ensemble.list");
}

TEST(CmpEnsembleListTest, TheRangeChecksEveryStepthEnsembleFromTheFirst) {
  // The arguments are the list's length, the first and last ensemble and the step. Ensembles count
  // from 1 and list entries from 0, so ensembles 2, 4 and 6 set entries 1, 3 and 5.
  EXPECT_EQ(EnsembleRangeChecks(6, 2, 6, 2), (std::vector<bool>{false, true, false, true, false, true}));
  // The last ensemble, 9, lies beyond the three entries, so the range ends with the list.
  EXPECT_EQ(EnsembleRangeChecks(3, 2, 9, 0), (std::vector<bool>{false, true, true})) << "step 0 counts as 1";
  // A last ensemble below the first checks nothing.
  EXPECT_EQ(EnsembleRangeChecks(3, 1, 0, 1), (std::vector<bool>(3, false)));
  // The result is indexed by ensemble number, so it is one longer than the list and its entry 0
  // stays false.
  EXPECT_EQ(ChecksByEnsembleNumber({true, false}), (std::vector<bool>{false, true, false}));
}

class CmpEnsembleListFileTest : public ::testing::Test {
 protected:
  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_, which it refers to, so that it is destroyed first.
  platform::ScopedPrompter scoped_{prompter_};
};

TEST_F(CmpEnsembleListFileTest, AWrittenListReadsBackAndAShortFileRepeatsItsLastByte) {
  const std::string file = folder_ / "CMP_Ensemble.list";
  ASSERT_TRUE(WriteEnsembleListFile(file, {true, false, true}));
  // The file holds one byte per ensemble and no header. The length 3 is given because the string
  // would otherwise end at its zero byte.
  EXPECT_EQ(folder_.Read("CMP_Ensemble.list"), std::string("\1\0\1", 3));
  std::vector<bool> checks(3, false);
  ASSERT_TRUE(ReadEnsembleListFile(file, checks));
  EXPECT_EQ(checks, (std::vector<bool>{true, false, true}));

  struct Case {
    std::string bytes;
    std::vector<bool> expected;
  };
  // Four entries are read from each file. Bytes 0, 1 give false, true, and the 1 then fills the
  // other two; bytes 1, 0 fill up with false. An empty file has no last byte to repeat, so the
  // checks keep their earlier values.
  for (const Case& c : std::vector<Case>{{std::string("\0\1", 2), {false, true, true, true}},
                                         {std::string("\1\0", 2), {true, false, false, false}},
                                         {"", {true, false, true, false}}}) {
    folder_.Write("SHORT.list", c.bytes);
    std::vector<bool> read{true, false, true, false};
    EXPECT_TRUE(ReadEnsembleListFile(folder_ / "SHORT.list", read));
    EXPECT_EQ(read, c.expected) << c.bytes.size() << " bytes";
  }
  // A short or empty file counts as a successful read and raises no message.
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(CmpEnsembleListFileTest, ReadAndWriteErrorsAreReportedAndChangeNothing) {
  std::vector<bool> checks{true, false};
  EXPECT_FALSE(ReadEnsembleListFile(folder_ / "MISSING.list", checks));
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading ensemble list file " + folder_ / "MISSING.list");
  // The caller's checks survive a failed read, so a list on screen is not lost with it.
  EXPECT_EQ(checks, (std::vector<bool>{true, false}));

  const std::string unwritable = folder_ / "no/such/folder/CMP_Ensemble.list";
  EXPECT_FALSE(WriteEnsembleListFile(unwritable, checks));
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing ensemble list file " + unwritable);
  EXPECT_FALSE(platform::FileExists(unwritable));
}

}  // namespace
}  // namespace analysis
