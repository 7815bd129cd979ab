// The file header edit of the 2D data analysis window: its File menu item and tool button, the
// checks after a save, and the trace-header table in crosshole mode.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/forms/FileHeaderForm.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "platform/testing/ModalDialogDriver.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

using DataAnalysisFileHeaderTest = testsupport::DataAnalysisTest;

// Opens the header dialog from both the menu item and the tool button, with a handler registered
// before each call because the modal dialog blocks it. Covered in turn are no file loaded, a saved
// change, a save that leaves an invalid time increment, and a cancel. The cases build on each
// other: the profile loaded for the first save stays the primary one to the end.
TEST_F(DataAnalysisFileHeaderTest, TheMenuItemAndTheButtonEditTheHeaderOfThePrimaryProfile) {
  EXPECT_EQ(window_.EditFileHeader1->text(), QStringLiteral("Edit File&Header"));
  EXPECT_EQ(window_.SpeedButton14->toolTip(), QStringLiteral("edit file header of the actual line"));
  // 7 is a marker: reading a header would replace it, so finding it again shows that the request
  // stopped at the message.
  shell::FileHeader.TraceIncrement = 7;
  window_.EditFileHeader1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "no file loaded");
  EXPECT_EQ(shell::FileHeader.TraceIncrement, 7);  // no header was read

  const std::string line = Profile("LINE1.00T", 6, 8, Flat, "Pointmode", 0, [](int32_t, shell::TTraceRecord&) {});
  Open(window_.procdata1, {line});
  prompter_.Clear();
  bool modal = false;
  platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<io::TFileHeader*>(widget);
    ASSERT_NE(dialog, nullptr);
    modal = dialog->isModal();
    dialog->TraceIncrementEdit->setText(QStringLiteral("0.25"));
    // The answer has to wait in the prompter before the save is called, since the save asks its
    // question at once.
    prompter_.QueueYesNo(true);
    dialog->SaveFileHeaderClick();
  });
  window_.EditFileHeader1->trigger();
  EXPECT_TRUE(modal);
  EXPECT_EQ(io::FileHeaderForm, nullptr);  // freed after showing
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(line);
  // The header is read again from disk, so 0.25 has to come from the saved file and not from a
  // value still in memory.
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.25F);
  EXPECT_TRUE(prompter_.Messages().empty());

  // After a save the plot range is checked: a time increment of 0 is reported.
  platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<io::TFileHeader*>(widget);
    ASSERT_NE(dialog, nullptr);
    dialog->TimeIncrementEdit->setText(QStringLiteral("0"));
    prompter_.QueueYesNo(true);
    dialog->SaveFileHeaderClick();
  });
  window_.SpeedButton14->click();
  EXPECT_EQ(prompter_.LastMessageText(), "timeincrement <= 0");

  // Cancelled, nothing is checked.
  prompter_.Clear();
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    qobject_cast<io::TFileHeader*>(widget)->CancelClick();
  });
  window_.SpeedButton14->click();
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(DataAnalysisFileHeaderTest, InCrossholeModeTheTraceHeaderTableWritesIntoThePrimaryHeader) {
  const std::string line = Profile("LINE1.00T", 4, 8, Flat, "Pointmode", 0, [](int32_t, shell::TTraceRecord&) {});
  Open(window_.procdata1, {line});
  shell::Globals.CrossholeMode = true;
  // The name is emptied so that the value caught in the handler must have been set by the menu
  // item before the table opened.
  shell::FileHeader.OutputHeaderFileName.clear();
  bool table = false;
  std::string target;
  platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
    auto* form = qobject_cast<io::TTraceHeaderTabellaForm*>(widget);
    table = form != nullptr && form->isModal();
    // The target is read while the table is open, when it matters for writing; closing the widget
    // then lets trigger() return.
    target = shell::FileHeader.OutputHeaderFileName;
    widget->close();
  });
  window_.EditFileHeader1->trigger();
  EXPECT_TRUE(table);
  EXPECT_EQ(io::TabellaMode, 2);
  EXPECT_EQ(target, shell::HeaderFileNameFor(line));
  EXPECT_EQ(io::TraceHeaderTabellaForm, nullptr);
}

}  // namespace
}  // namespace analysis
