// Format codes, dialog filters and the input-file lists of the start of a conversion: names map
// to codes exactly, list files are cleaned, limited to 5000 entries and refuse names outside
// the input folder, chosen files sort alphabetically or by length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/import/ImportFileChoice.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"

namespace io {
namespace {

// Puts a scripted prompter in place of the dialogs: answers are queued before a call, and the
// messages and questions are recorded for the checks. The list files are written to a temporary
// folder.
class ImportFileChoiceTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    platform::SetPrompter(&prompter_);
  }
  void TearDown() override {
    // The shared pointer is cleared while prompter_ still exists; left set, it would point to a
    // destroyed object after the test.
    platform::SetPrompter(nullptr);
    SharedStateTest::TearDown();
  }

  platform::ScriptedPrompter prompter_;
  platform::testsupport::TempFolder folder_;
};

TEST(ImportFormatCodeTest, NamesMapExactlyAndFreeLayoutFollowsItsBitChoice) {
  struct Case {
    const char* name;
    int32_t freeBitItem;
    int32_t code;
  };
  // The bit choice counts for "FREE XXBIT" alone, where the items 0 to 4 give five different
  // codes; the other rows pass -1. Code 0 means that no format was found, as for "segy" in lower
  // case or "SEGY " with a blank at its end.
  const Case cases[] = {
      {"RADAN", -1, 1},         {"RADAN_ANALOG", -1, 1},  {"PULSEEKKO", -1, 5},   {"RAMAC", -1, 8},
      {"MALA RD3", -1, 8},      {"MALA RD7", -1, 8},      {"MALA RD6", -1, 33},   {"SEGY", -1, 20},
      {"SEGY-PRISM", -1, 47},   {"SEG2-RADAR", -1, 21},   {"JSF", -1, 28},        {"BGREMRNEW", -1, 12},
      {"ASCII-1COLUM-ALPS", -1, 32}, {"FD-total wavefield", -1, 35}, {"BITMAP", -1, 50}, {"HCD", -1, 54},
      {"FREE XXBIT", 0, 2},     {"FREE XXBIT", 1, 23},    {"FREE XXBIT", 2, 25},  {"FREE XXBIT", 3, 42},
      {"FREE XXBIT", 4, 41},    {"FREE XXBIT", -1, 0},    {"segy", -1, 0},        {"SEGY ", -1, 0},
      {"RADAN_TAPE", -1, 0},    {"3D-Radar", -1, 0},      {"GEOTEL", -1, 0},      {"", -1, 0},
  };
  for (const Case& c : cases) {
    // The quotes in the failure text make a trailing blank in a name visible.
    EXPECT_EQ(ImportFormatCodeOfName(c.name, c.freeBitItem), c.code) << '"' << c.name << "\" " << c.freeBitItem;
  }
}

TEST(ImportFormatCodeTest, DialogFiltersFollowTheFormat) {
  EXPECT_EQ(ImportFileFilterOf("SEGY", false), "SEGY-files|*.sgy;*.seg;*.segy|original data|*.*");
  EXPECT_EQ(ImportFileFilterOf("RAMAC", false), "Mala rd3-files|*.rd3|original data|*.*");
  // The flag chooses between the two file kinds of this format.
  EXPECT_EQ(ImportFileFilterOf("3D-Radar", true), "3D-Radar 3dr files|*.3dr|original data|*.*");
  EXPECT_EQ(ImportFileFilterOf("3D-Radar", false), "3D-Radar volume files|*.vol|original data|*.*");
  EXPECT_EQ(ImportFileFilterOf("FREE XXBIT", false), "original data|*.*");
  // A name that matches no format, here because of its case, still gets a usable filter that shows
  // all files.
  EXPECT_EQ(ImportFileFilterOf("radan", false), "original data|*.*");
}

TEST_F(ImportFileChoiceTest, AListFileIsCleanedAndStopsAtTheFiveThousandthEntry) {
  // Blanks and tabs inside a name are taken out, and lines with nothing else in them give no
  // entry.
  std::string text = "my file.dzt\r\n\r\n \t\r\nb\t2.dzt\n";
  // The zero byte is added as a single character, since a literal would end there. The reader
  // drops it and joins both halves to "c.dzt".
  text += std::string("c.d") + '\0' + "zt\n";
  // Three names stand before the loop, so "f4" is entry 4 and "f5000" is the last one kept.
  // Reaching the limit gives one message, and the read still succeeds.
  for (int i = 4; i <= 6000; ++i) text += "f" + std::to_string(i) + ".dzt\n";
  std::vector<std::string> entries;
  ASSERT_TRUE(ReadImportListFile(folder_.Write("a.lst", text), entries));
  ASSERT_EQ(entries.size(), 5000U);
  EXPECT_EQ(entries[0], "myfile.dzt");
  EXPECT_EQ(entries[1], "b2.dzt");
  EXPECT_EQ(entries[2], "c.dzt");
  EXPECT_EQ(entries[4999], "f5000.dzt");
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max number of 5000 datasets reached"});
}

TEST_F(ImportFileChoiceTest, NamesOutsideTheInputFolderAreRefusedInEveryKindOfList) {
  // The forms that lead out of the folder or below it: a parent step, a subfolder with either
  // slash, an absolute path, the parent itself and a drive letter.
  for (const char* bad : {"../secret.dzt", "sub/a.dzt", "sub\\a.dzt", "/etc/passwd", "..", "c:a.dzt"}) {
    SCOPED_TRACE(bad);
    prompter_.Clear();
    std::vector<std::string> entries;
    // A good name stands before the bad one, so a single bad line is enough to refuse the whole
    // list.
    EXPECT_FALSE(ReadImportListFile(folder_.Write("a.lst", std::string("ok.dzt\n") + bad + "\n"), entries));
    EXPECT_FALSE(ReadGeometryFileListNames(folder_.Write("g.txt", std::string(bad) + " x y 0 1 0 0\n"), entries));
    bool missing = false;
    EXPECT_FALSE(ReadMultiComponentFileNames(folder_.Write("m.txt", std::string(bad) + " 0 0 1 90\n"),
                                             folder_.Path(), entries, missing));
    // Each of the three readers reports the same refusal, and the component reader adds its own
    // general error after it.
    const std::string refusal = std::string("file name leaves the input folder - please check ") + bad;
    EXPECT_EQ(prompter_.MessageTexts(),
              (std::vector<std::string>{refusal, refusal, refusal, "error during reading multicomponent file " +
                                                                        folder_ / "m.txt"}));
  }
}

TEST_F(ImportFileChoiceTest, ListsThatCannotBeOpenedNameTheirFile) {
  const std::string none = folder_ / "none.lst";
  std::vector<std::string> entries;
  bool missing = false;
  EXPECT_FALSE(ReadImportListFile(none, entries));
  EXPECT_FALSE(ReadGeometryFileListNames(none, entries));
  EXPECT_FALSE(ReadMultiComponentFileNames(none, folder_.Path(), entries, missing));
  // On Linux a stream can open a folder and fails at the first read, so a successful open alone
  // does not prove that there is a list.
  EXPECT_FALSE(ReadImportListFile(folder_.Path(), entries));  // a folder is no list
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"error during assigning list file " + none,
                                      "error during assigning geometry filelist " + none,
                                      "error during assigning multicomponent file " + none,
                                      "error during assigning list file " + folder_.Path()}));
}

TEST_F(ImportFileChoiceTest, GeometryAndComponentListsNameTheFirstItemOfEveryLine) {
  std::vector<std::string> entries;
  // The rest of each line is left alone, and lines that are empty or blank are skipped. Neither of
  // the two files exists and no message comes, so this reader does not look for them.
  ASSERT_TRUE(ReadGeometryFileListNames(folder_.Write("geometry.txt", "a.dt1 x y 0 10 0 0 P1 first\n\n  \nb.dt1 x y 0 10 5 5\n"),
                                        entries));
  EXPECT_EQ(entries, (std::vector<std::string>{"a.dt1", "b.dt1"}));

  // The component reader looks for each named file in the given folder, so both have to exist
  // before the call.
  folder_.Write("c1.sgy", "x");
  folder_.Write("c2.sgy", "x");
  // Starts as true to show that the reader itself resets the flag.
  bool missing = true;
  ASSERT_TRUE(ReadMultiComponentFileNames(folder_.Write("multicomponents.txt", "c1.sgy 0 0 2 0 90\n\nc2.sgy 10 0 1 45\n"),
                                          folder_.Path(), entries, missing));
  EXPECT_EQ(entries, (std::vector<std::string>{"c1.sgy", "c2.sgy"}));  // the blank line gives no entry
  EXPECT_FALSE(missing);
  EXPECT_TRUE(prompter_.Messages().empty());

  // A named file that is not there is reported once per line and the reading goes on.
  ASSERT_TRUE(ReadMultiComponentFileNames(folder_.Write("multicomponents.txt", "c1.sgy 0 0 1 0\nc9.sgy 0 0 1 0\n"),
                                          folder_.Path(), entries, missing));
  // The missing file stays in the list and the call succeeds; the flag and the message are how a
  // caller learns of it.
  EXPECT_EQ(entries.size(), 2U);
  EXPECT_TRUE(missing);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"at least one datafile does not exist - please check"});

  // A line that does not parse ends the reading.
  prompter_.Clear();
  // The word "zero" stands where a number belongs, while the file c1.sgy does exist, so the error
  // comes from the parsing.
  const std::string broken = folder_.Write("multicomponents.txt", "c1.sgy 0 zero 1 0\n");
  EXPECT_FALSE(ReadMultiComponentFileNames(broken, folder_.Path(), entries, missing));
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during reading multicomponent file " + broken});
}

TEST_F(ImportFileChoiceTest, ChosenFilesSortAlphabeticallyOrByLengthWhenAsked) {
  const std::string question = "filenames have different lengths - sorting may be incorrect - resort based on filenamelengths?";
  std::vector<std::string> names = {"B10.DZT", "b9.DZT", "B1.DZT"};
  prompter_.QueueYesNo(false);
  SortChosenImportFiles(names);
  // Case is ignored, so "b9" sorts as "B9". "B1.DZT" comes before "B10.DZT" because a dot sorts
  // before the digit 0.
  EXPECT_EQ(names, (std::vector<std::string>{"B1.DZT", "B10.DZT", "b9.DZT"}));
  prompter_.QueueYesNo(true);
  SortChosenImportFiles(names);
  // Names of 6 characters come before the one of 7, and names of equal length stay in alphabetical
  // order, so 9 now comes before 10.
  EXPECT_EQ(names, (std::vector<std::string>{"B1.DZT", "b9.DZT", "B10.DZT"}));
  EXPECT_EQ(prompter_.Questions(), (std::vector<std::string>{question, question}));

  names = {"C.DZT", "a.DZT", "B.DZT"};  // one length: no question
  SortChosenImportFiles(names);
  EXPECT_EQ(names, (std::vector<std::string>{"a.DZT", "B.DZT", "C.DZT"}));
  // Still the two questions from above, so names of one length were sorted without asking.
  EXPECT_EQ(prompter_.Questions().size(), 2U);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ImportFileChoiceTest, MoreThanFiveThousandChosenFilesAreCutWithTheListWarning) {
  std::vector<std::string> names;
  // Starting at 10000 gives all names the same length, so no question comes up. The 5001st name,
  // F15000.DZT, is the one cut off.
  for (int i = 0; i < 5001; ++i) names.push_back("F" + std::to_string(10000 + i) + ".DZT");
  SortChosenImportFiles(names);
  EXPECT_EQ(names.size(), 5000U);
  EXPECT_EQ(names.back(), "F14999.DZT");
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max number of 5000 datasets reached"});
}

TEST_F(ImportFileChoiceTest, StoredNamesKeepEightyCharacters) {
  const std::string eighty(80, 'a');
  ASSERT_TRUE(StoreImportFileList({"x.dzt", eighty}));
  EXPECT_EQ(ImportConversion.ImportFileCount, 2);
  // The stored list counts from 1, so the second name is at index 2.
  EXPECT_EQ(ImportConversion.ImportFileList[2], eighty);

  // Exactly 80 characters were accepted above; one more refuses the list with a message instead of
  // cutting the name.
  EXPECT_FALSE(StoreImportFileList({eighty + "b"}));
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"length of original filename (without path) must not exceed 80 characters - please check"});
}

}  // namespace
}  // namespace io
