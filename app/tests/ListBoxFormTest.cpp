/*
 * Checks ShowTextFileInListBox and the TListBoxForm window against real files in a temporary
 * folder. Each text file test hides its list and button first, so that visibility afterwards tells
 * whether the call showed them. Messages go to a scripted prompter, whose record proves both that
 * a notice came and that none did. The last test needs no fixture, because it only fills, shows
 * and closes the form.
 */
#include "app/forms/ListBoxForm.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <string>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

const char* const kTooLongText =
    "data (completely stored) could not be shown completely - use any editor to edit the ASCII-data";

class ShowTextFileTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    listBox_.hide();
    closeButton_.hide();
  }

  // A file of `count` lines "line 1" ... "line <count>", each ended by a line break.
  std::string NumberedFile(int count) {
    std::string content;
    for (int i = 1; i <= count; ++i) content += "line " + std::to_string(i) + "\n";
    return temp_.Write("report.txt", content);
  }

  TempFolder temp_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_, which its initialiser uses: members are built in this order and
  // destroyed in reverse, so the prompter outlives its scope.
  platform::ScopedPrompter scoped_{prompter_};
  QListWidget listBox_;
  QPushButton closeButton_;
};

TEST_F(ShowTextFileTest, ShowsATitleAndTheLinesInTheReportFont) {
  Globals.ReportFont.name = "Courier";
  Globals.ReportFont.size = 11;
  Globals.ReportFont.style = platform::fsBold;
  listBox_.addItem(QStringLiteral("old entry"));
  const std::string file = temp_.Write("report.txt", "first\r\nM\xFC" "ller\r\n\r\nlast without break");

  ShowTextFileInListBox(file, listBox_, closeButton_);

  // One title plus four lines: the empty line keeps its row, the unterminated last line counts,
  // and "old entry" is gone.
  ASSERT_EQ(listBox_.count(), 5);
  EXPECT_EQ(listBox_.item(0)->text().toStdString(), "output on file " + file);
  EXPECT_EQ(listBox_.item(1)->text(), QStringLiteral("first"));
  EXPECT_EQ(listBox_.item(2)->text(), QString::fromUtf8("M\u00FCller"));
  EXPECT_EQ(listBox_.item(3)->text(), QString());
  EXPECT_EQ(listBox_.item(4)->text(), QStringLiteral("last without break"));
  EXPECT_FALSE(listBox_.isHidden());
  EXPECT_FALSE(closeButton_.isHidden());
  EXPECT_EQ(listBox_.font().family(), QStringLiteral("Courier"));
  EXPECT_EQ(listBox_.font().pointSize(), 11);
  EXPECT_TRUE(listBox_.font().bold());
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ShowTextFileTest, LongFilesStopAtTheListLimitWithAMessage) {
  // The title takes a row too: 1 + 32759 lines fill the list to exactly 32760, which still passes
  // without a message.
  ShowTextFileInListBox(NumberedFile(32759), listBox_, closeButton_);
  EXPECT_EQ(listBox_.count(), 32760);
  EXPECT_EQ(listBox_.item(32759)->text(), QStringLiteral("line 32759"));
  EXPECT_TRUE(prompter_.Messages().empty());

  ShowTextFileInListBox(NumberedFile(32760), listBox_, closeButton_);
  EXPECT_EQ(listBox_.count(), 32760);
  EXPECT_EQ(listBox_.item(32759)->text(), QStringLiteral("line 32759"));
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<platform::ShownMessage>{{platform::MessageKind::Information, kTooLongText}}));
}

TEST_F(ShowTextFileTest, AnUnreadableFileShowsNothing) {
  // The entry stands for earlier content: a file that cannot be read must leave the list as it
  // was, not clear it.
  listBox_.addItem(QStringLiteral("kept"));
  ShowTextFileInListBox(temp_ / "missing.txt", listBox_, closeButton_);
  ShowTextFileInListBox(temp_.Path(), listBox_, closeButton_);  // a folder
  EXPECT_EQ(listBox_.count(), 1);
  EXPECT_TRUE(listBox_.isHidden());
  EXPECT_TRUE(closeButton_.isHidden());
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST(ListBoxFormTest, ClosingTheWindowEmptiesTheList) {
  TListBoxForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("ListBoxForm"));
  form.ListBox1->addItems({QStringLiteral("IMPORT.REP"), QStringLiteral("line 2")});
  form.show();
  form.close();
  EXPECT_EQ(form.ListBox1->count(), 0);
}

}  // namespace
}  // namespace shell
