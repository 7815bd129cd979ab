/*
 * Drives the Qt prompter's modal dialogs and checks the Windows-1252 and file filter conversions.
 * A modal dialog blocks the call that opens it, so each dialog test first registers a handler with
 * HandleNextModalDialog and only then makes the call. The handler inspects the open dialog and
 * ends it by a click, accept or reject, after which the test compares the call's result with that
 * choice. The file dialogs work on a temporary folder filled before each test.
 */
#include "platform/qt/QtPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/qt/TextQuery.h"
#include "platform/qt/Win1252.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/ModalDialogDriver.h"

namespace platform {
namespace {

TEST(Win1252Test, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // The counter is an int because an unsigned char could never reach 256 and end the loop. Byte n
  // lands at index n, which the lookups below rely on.
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const QString text = FromWin1252(all);
  // Stops the test on a wrong length, before at() could be called with an index past the end.
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(ToWin1252(text), all);
  EXPECT_EQ(text.at(0x41), QChar(u'A'));
  EXPECT_EQ(text.at(0x80), QChar(u'\u20AC'));  // euro sign
  EXPECT_EQ(text.at(0x8A), QChar(u'\u0160'));
  EXPECT_EQ(text.at(0x8D), QChar(u'\u008D'));  // undefined byte kept as its control character
  EXPECT_EQ(text.at(0x96), QChar(u'\u2013'));
  EXPECT_EQ(text.at(0x9F), QChar(u'\u0178'));
  EXPECT_EQ(text.at(0xB5), QChar(u'\u00B5'));  // micro sign of the time units
  EXPECT_EQ(text.at(0xFC), QChar(u'\u00FC'));
}

TEST(Win1252Test, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // The emoji takes two UTF-16 units in a QString but has to give a single question mark. The euro
  // sign and the a with umlaut are in the code page and keep their bytes 0x80 and 0xE4.
  EXPECT_EQ(ToWin1252(QString::fromUtf8("\u20AC \u03A9 \U0001F600 \u00E4")), "\x80 ? ? \xE4");
}

TEST(QtNameFiltersTest, WindowsFilterTextsBecomeQtNameFilters) {
  struct Case { std::string filter; QStringList expected; };
  // A filter alternates labels and patterns between bars, with semicolons inside a pattern list.
  // "*.*" turns into "*", which also matches names without a dot. Patterns already in the label
  // are not added twice, a last label without a pattern is dropped, and an empty pattern means all
  // files. The last literal is split because the "da" of "daten" would otherwise be read as part
  // of the hex escape.
  const Case cases[] = {
      {"SEGY files|*.sgy;*.segy|all files|*.*",
       {QStringLiteral("SEGY files (*.sgy *.segy)"), QStringLiteral("all files (*)")}},
      {"data (*.dat)|*.dat", {QStringLiteral("data (*.dat)")}},
      {"pick files|*.pck|dangling", {QStringLiteral("pick files (*.pck)")}},
      {"no patterns||", {QStringLiteral("no patterns (*)")}},
      {"", {}},
      {"Me\xDF" "daten|*.dat", {QString::fromUtf8("Me\u00DFdaten (*.dat)")}},
  };
  for (const Case& c : cases) EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter;
}

using platform::testsupport::HandleNextModalDialog;

TEST(QtPrompterTest, MessageBoxesHaveTheIconAndButtonsOfTheirKind) {
  struct Case { MessageKind kind; QMessageBox::Icon icon; QMessageBox::StandardButton button; };
  const Case cases[] = {
      {MessageKind::Error, QMessageBox::Critical, QMessageBox::Abort},
      {MessageKind::Warning, QMessageBox::Warning, QMessageBox::Ok},
      {MessageKind::Information, QMessageBox::Information, QMessageBox::Ok},
      {MessageKind::Plain, QMessageBox::NoIcon, QMessageBox::Ok},
  };
  QtPrompter prompter;
  for (const Case& c : cases) {
    // If no box opened, the handler would not run and none of its checks could fail; the flag
    // makes that case visible.
    bool seen = false;
    HandleNextModalDialog([&](QWidget* widget) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      ASSERT_NE(box, nullptr);
      seen = true;
      EXPECT_EQ(box->icon(), c.icon);
      EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(c.button));
      EXPECT_EQ(box->text(), QString::fromUtf8("error during opening <file> \u00B5s\nnext line"));
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      box->button(c.button)->click();
    });
    // The text goes in as Windows-1252 with a carriage return; the handler expects byte 0xB5 as
    // the micro sign and the break as a line feed.
    prompter.ShowMessage(c.kind, "error during opening <file> \xB5s\rnext line");
    EXPECT_TRUE(seen) << static_cast<int>(c.kind);
  }
}

TEST(QtPrompterTest, QuestionsAnswerYesOrNo) {
  QtPrompter prompter;
  for (const bool yes : {true, false}) {
    HandleNextModalDialog([yes](QWidget* widget) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    EXPECT_EQ(prompter.AskYesNo("overwrite file?"), yes);
  }
}

// GoogleTest builds a new fixture object for each test, so no test sees files left by another. The
// files can be empty, since only their names matter to the dialogs.
class QtPrompterFileTest : public ::testing::Test {
 protected:
  testsupport::TempFolder folder_;
  void SetUp() override {
    for (const char* name : {"a.dat", "b.dat", "c.txt"}) folder_.Write(name, "");
  }
};

TEST_F(QtPrompterFileTest, OpenDialogShowsTheChosenFilterAndReturnsTheChosenFiles) {
  QtPrompter prompter;
  // The filter index counts from 1: 2 picks "data", the second of the three pairs.
  FileDialogRequest request{"open data file", folder_.Path(), "", "text|*.txt|data|*.dat;*.DAT|all|*.*", 2, true};
  HandleNextModalDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("open data file"));
    EXPECT_EQ(dialog->nameFilters().size(), 3);
    EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("data (*.dat *.DAT)"));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    dialog->selectFile(QFile::decodeName((folder_ / "b.dat").c_str()));
    // The cast is needed because QFileDialog makes accept() protected. The call is virtual, so
    // QFileDialog's version still runs.
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check of the choice runs
  });
  const std::vector<std::string> names = prompter.ChooseOpenFiles(request);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], folder_ / "b.dat");

  // The same request with only this flag changed has to switch the dialog from ExistingFiles to
  // ExistingFile.
  request.multiSelect = false;
  HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    dialog->reject();
  });
  EXPECT_TRUE(prompter.ChooseOpenFiles(request).empty());
}

TEST_F(QtPrompterFileTest, SaveAndFolderDialogsReturnTheChoiceOrNothing) {
  QtPrompter prompter;
  const FileDialogRequest request{"save picks", folder_.Path(), "new.pck", "pick files|*.pck", 1, false};
  HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    // With this option Qt leaves out its own question about replacing an existing file.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check of the choice runs
  });
  // The handler selected no file, so the name can only come from the request's folder and
  // suggested name.
  EXPECT_EQ(prompter.ChooseSaveFile(request), folder_ / "new.pck");

  HandleNextModalDialog([](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); });
  // Cancel gives an empty optional, which differs from an empty file name.
  EXPECT_EQ(prompter.ChooseSaveFile(request), std::nullopt);

  HandleNextModalDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    dialog->selectFile(QFile::decodeName(folder_.Path().c_str()));
    static_cast<QDialog*>(dialog)->accept();  // the file dialog's own check of the choice runs
  });
  EXPECT_EQ(prompter.ChooseFolder("project folder", folder_.Path()), folder_.Path());
}

// A window manager cuts a title that is wider than its window.
TEST(TextQueryTest, TheQuestionIsWideEnoughForItsWholeTitle) {
  const std::string caption = "new layer show name for the mirrored boundaries";
  int width = 0;
  int titleWidth = 0;
  HandleNextModalDialog([&](QWidget* widget) {
    width = widget->width();
    // Measured while the dialog is open, since the widget is not available once the call has
    // returned.
    titleWidth = QFontMetrics(widget->font()).horizontalAdvance(widget->windowTitle());
    qobject_cast<QDialog*>(widget)->reject();
  });
  std::string value = "LINE1";
  EXPECT_FALSE(InputQueryText(caption, "name:", value));
  EXPECT_EQ(value, "LINE1");
  // A missing title would measure 0, and then a width of 100 would already satisfy the next check.
  EXPECT_GT(titleWidth, 0);
  EXPECT_GE(width, titleWidth + 100);
}

}  // namespace
}  // namespace platform
