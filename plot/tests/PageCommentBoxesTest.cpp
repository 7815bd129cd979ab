// The comment boxes of the printed pages: resetting, deleting and appending boxes, and the
// header-box files that keep the pages of a print.
#include "plot/PageCommentBoxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "plot/tests/DisplayStateFixture.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

// A page of `count` boxes; box i lies at (i, 2i) cm with the text "box <tag><i>".
TPrintPageComments PageOfBoxes(int32_t count, const std::string& tag = "") {
  TPrintPageComments page;
  // The page is reset before anything is set, so boxes above `count` and the fields not named here
  // hold the defaults. Boxes and lines are numbered from 1, which is why the loop runs up to
  // `count` itself.
  ResetPageComments(page);
  page.BoxCount = count;
  for (int32_t box = 1; box <= count; ++box) {
    page.BoxX[box] = static_cast<float>(box);
    page.BoxY[box] = static_cast<float>(2 * box);
    page.BoxTexts[box].Lines[1].Assign("box " + tag + std::to_string(box));
  }
  return page;
}

std::string BoxText(const TPrintPageComments& page, int32_t box, int32_t line = 1) {
  return std::string(page.BoxTexts[box].Lines[line].View());
}

class PageCommentBoxesTest : public testsupport::DisplayStateTest {
 protected:
  void SetUp() override {
    DisplayStateTest::SetUp();
    // Set before a page is made: resetting a box gives its lines this font, and the tests compare
    // the stored fonts with it.
    shell::Globals.TextFont = {"Serif", 12, platform::clBlue, platform::fsItalic, 0};
  }
  // Writes `pages` as a header-box file through the page slots.
  std::string WritePages(const std::vector<TPrintPageComments>& pages, const std::string& name = "boxes.hea") {
    // The vector counts from 0 and the slots from 1, hence pages[k - 1]. The pages stay in the
    // global slots after the call, so a test that loads a file into slots 1 and 2 allocates them
    // anew first.
    const auto count = static_cast<int32_t>(pages.size());
    for (int32_t k = 1; k <= count; ++k) {
      PageCommentPages.PageCommentSlots[k] = std::make_unique<TPrintPageComments>(pages[k - 1]);
    }
    const std::string path = folder_ / name;
    EXPECT_TRUE(WriteHeaderBoxFile(path, count));
    return path;
  }
  // Returns a pointer the slot keeps ownership of, or null where no page was allocated. It is no
  // longer valid once the slot is given another page.
  static const TPrintPageComments* Slot(int32_t page) { return PageCommentPages.PageCommentSlots[page].get(); }

  platform::testsupport::TempFolder folder_;
};

TEST_F(PageCommentBoxesTest, AResetBoxTakesTheDefaultsAndTheTextFont) {
  // Box 2 gets values other than the defaults, so the values checked below can only come from the
  // reset. Box 1 shows that the neighbouring box is left alone.
  TPrintPageComments page = PageOfBoxes(2);
  page.FrameWidth[2] = 5;
  page.Transparent[2] = 1;
  page.BoxSpare[2] = 77;  // never written by the boxes' routines
  ResetCommentBox(page, 2);
  EXPECT_FLOAT_EQ(page.BoxX[2], 0);
  EXPECT_EQ(page.FrameWidth[2], 1);
  EXPECT_EQ(page.FrameColor[2], 0);
  EXPECT_EQ(page.FillColor[2], 0xFFFFFF);
  EXPECT_EQ(page.Transparent[2], 0);
  EXPECT_EQ(page.BoxSpare[2], 77);
  EXPECT_EQ(BoxText(page, 2), "");
  for (int32_t line = 1; line <= BoxTextLineCount; ++line) {
    EXPECT_EQ(BoxLineFont(page, 2, line), shell::Globals.TextFont);
  }
  EXPECT_EQ(BoxText(page, 1), "box 1");
}

TEST_F(PageCommentBoxesTest, ALineFontKeepsFortyCharactersOfItsNameAndThePageFontsFollowTheRecord) {
  // A reference to the shown page, not a local copy: ApplyPageFonts takes no argument and works
  // from PageCommentPages.PageComments.
  TPrintPageComments& page = PageCommentPages.PageComments;
  ResetPageComments(page);
  // Five characters more than the record keeps, so the stored name is 40 times F.
  const std::string longName(45, 'F');
  SetBoxLineFont(page, 3, 2, {longName, 20, platform::clRed, platform::fsBold | platform::fsUnderline, 0});
  const platform::Font stored = BoxLineFont(page, 3, 2);
  EXPECT_EQ(stored.name, longName.substr(0, 40));
  EXPECT_EQ(stored.size, 20);
  EXPECT_EQ(stored.color, platform::clRed);
  EXPECT_EQ(stored.style, platform::fsBold | platform::fsUnderline);
  EXPECT_EQ(BoxLineFont(page, 3, 1), shell::Globals.TextFont) << "only line 2";

  ApplyPageFonts();
  EXPECT_EQ(PageCommentPages.BoxFonts[3][2], stored);
  // Box 30 was never added or given a font, yet its entry is filled: the fonts are applied to
  // boxes beyond BoxCount too.
  EXPECT_EQ(PageCommentPages.BoxFonts[30][6], shell::Globals.TextFont);
}

TEST_F(PageCommentBoxesTest, DeletingABoxMovesTheLaterOnesDown) {
  TPrintPageComments page = PageOfBoxes(3);
  page.BoxReserve[3] = 9;  // moves with its box
  DeleteCommentBox(page, 2);
  EXPECT_EQ(page.BoxCount, 2);
  EXPECT_EQ(BoxText(page, 1), "box 1");
  EXPECT_EQ(BoxText(page, 2), "box 3");
  // Box 3 was made at x = 3 and keeps that position as box 2, so the whole box moves and not just
  // its text.
  EXPECT_FLOAT_EQ(page.BoxX[2], 3);
  EXPECT_EQ(page.BoxReserve[2], 9);
  EXPECT_EQ(BoxText(page, 3), "") << "the last box is reset";
  DeleteCommentBox(page, 5);  // no such box
  EXPECT_EQ(page.BoxCount, 2);
}

TEST_F(PageCommentBoxesTest, AppendingStopsAtThirtyBoxes) {
  TPrintPageComments page = PageOfBoxes(28);
  const TPrintPageComments more = PageOfBoxes(5, "f");
  // 28 + 5 boxes would make 33, so f1 and f2 become boxes 29 and 30 and f3 to f5 are dropped.
  // False tells that something was left out, although the page has changed.
  EXPECT_FALSE(AppendCommentBoxes(page, more));
  EXPECT_EQ(page.BoxCount, 30);
  EXPECT_EQ(BoxText(page, 29), "box f1");
  EXPECT_EQ(BoxText(page, 30), "box f2");
  // Box f2 was made at y = 2 * 2 and keeps its position when it becomes box 30.
  EXPECT_FLOAT_EQ(page.BoxY[30], 4);
}

TEST_F(PageCommentBoxesTest, AHeaderBoxFileHoldsOnePageRecordPerPage) {
  const std::string path = WritePages({PageOfBoxes(1, "a"), PageOfBoxes(2, "b"), PageOfBoxes(3, "c")});
  // The file is nothing but the records, 59404 bytes each. A change to the record's size breaks
  // this check, and files already written could no longer be read.
  EXPECT_EQ(std::filesystem::file_size(path), 3U * 59404U);
  platform::RecordFile file;
  ASSERT_TRUE(file.Open(path, platform::OpenMode::ReadOnly, sizeof(TPrintPageComments)));
  TPrintPageComments second;
  // Records count from 0 in the file while pages count from 1, so record 1 is page 2.
  ASSERT_TRUE(file.Seek(1));
  ASSERT_TRUE(file.Read(&second));
  EXPECT_EQ(second.BoxCount, 2);
  EXPECT_EQ(BoxText(second, 2), "box b2");
}

TEST_F(PageCommentBoxesTest, LoadingFillsAsManyPagesAsThePrintHas) {
  const std::string three = WritePages({PageOfBoxes(1, "a"), PageOfBoxes(2, "b"), PageOfBoxes(3, "c")}, "three.hea");
  const std::string one = WritePages({PageOfBoxes(4, "x")}, "one.hea");

  // Replaces the pages WritePages left in the slots, so whatever is found after loading comes from
  // the file.
  AllocatePageCommentSlots(2);
  ASSERT_TRUE(ReadHeaderBoxFile(three, 2, HeaderBoxLoad::Replace));
  EXPECT_EQ(Slot(1)->BoxCount, 1);
  EXPECT_EQ(BoxText(*Slot(2), 2), "box b2");
  EXPECT_EQ(Slot(3), nullptr) << "records beyond the page count are ignored";

  AllocatePageCommentSlots(2);
  ASSERT_TRUE(ReadHeaderBoxFile(one, 2, HeaderBoxLoad::Replace));
  EXPECT_EQ(Slot(1)->BoxCount, 4);
  EXPECT_EQ(Slot(2)->BoxCount, 0) << "a short file leaves the later pages empty";
}

TEST_F(PageCommentBoxesTest, AddingGathersTheShownBoxesAndTheRecordsUpToThirty) {
  const std::string path = WritePages({PageOfBoxes(5, "a"), PageOfBoxes(2, "b")});
  AllocatePageCommentSlots(2);
  // On page 1 the 28 shown boxes are followed by a1 and a2, which makes 30. The other three are
  // dropped, and the load still returns true.
  PageCommentPages.PageComments = PageOfBoxes(28, "shown");
  ASSERT_TRUE(ReadHeaderBoxFile(path, 2, HeaderBoxLoad::Add));
  EXPECT_EQ(Slot(1)->BoxCount, 30);
  EXPECT_EQ(BoxText(*Slot(1), 28), "box shown28");
  EXPECT_EQ(BoxText(*Slot(1), 30), "box a2");
  EXPECT_EQ(Slot(2)->BoxCount, 30);

  // The boxes pile up from page to page: 1 shown + 5 from record 1 make 6 on page 1, and 2 more
  // from record 2 make 8 on page 2. The 30 boxes of the load before do not count, as gathering
  // starts again from the shown page.
  PageCommentPages.PageComments = PageOfBoxes(1, "shown");
  ASSERT_TRUE(ReadHeaderBoxFile(path, 2, HeaderBoxLoad::Add));
  EXPECT_EQ(Slot(1)->BoxCount, 6);
  EXPECT_EQ(Slot(2)->BoxCount, 8) << "page 2 gets the boxes of records 1 and 2";
  EXPECT_EQ(BoxText(*Slot(2), 8), "box b2");
}

TEST_F(PageCommentBoxesTest, DamagedOrMissingFilesAreReportedAndTrustedNoFurther) {
  TPrintPageComments damaged = PageOfBoxes(2);
  damaged.BoxCount = 5000;
  const std::string path = WritePages({damaged});
  // A record cut short at the end of the file is not read.
  std::filesystem::resize_file(path, 59404 + 100);
  // Up to 100 pages are asked for, but the file holds one whole record and 100 bytes of a second.
  ASSERT_TRUE(LoadHeaderBoxFileIntoSlots(path, 100));
  // The stored count of 5000 is brought down to 30, the most a page can have, so that later loops
  // over the boxes stay within the record.
  EXPECT_EQ(Slot(1)->BoxCount, 30);
  EXPECT_EQ(Slot(2), nullptr);

  const std::string missing = folder_ / "none.hea";
  EXPECT_FALSE(ReadHeaderBoxFile(missing, 2, HeaderBoxLoad::Replace));
  EXPECT_FALSE(WriteHeaderBoxFile(folder_ / "no-folder/x.hea", 1));
  // Each failed call gives one message, in the order of the calls. Reading and writing share the
  // same wording.
  const std::vector<platform::ShownMessage> expected = {
      {platform::MessageKind::Error, "error during assigning header-file " + missing},
      {platform::MessageKind::Error, "error during assigning header-file " + (folder_ / "no-folder/x.hea")}};
  EXPECT_EQ(prompter_.Messages(), expected);
}

}  // namespace
}  // namespace plot
