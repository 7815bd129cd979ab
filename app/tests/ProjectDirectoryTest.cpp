/*
 * Drives the project-directory dialog over a temporary folder tree and checks which folder it
 * makes the project, which the root, and which subfolders it creates on disk. Most tests select a
 * row in the folder list or arm an answer to the next text question, then call the dialog's
 * handler directly. The results are read from the shared Globals and GlobalSettings, from
 * ProjectChosen and from the file system. Answers have to be queued before the handler is called,
 * since the questions are asked while it runs. The last tests cover the warning about program
 * folders and the modal entry function.
 */
#include "app/forms/ProjectDirectory.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <filesystem>
#include <string>

#include "app/forms/ProjectDirectoryList.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;
using platform::testsupport::AnswerNextTextQuestion;
using platform::testsupport::TextQuestion;

// The full set a project has after it was confirmed or created.
const char* const kSubfolders[] = {"ROHDATA", "PROCDATA", "ASCII", "LINEDATA", "MODEL", "ORIGINAL"};

// A dialog over a temporary tree: <temp>/program (the program folder) and <temp>/projects with
// the folders "line1" (no subfolders) and "complete" (every subfolder, ASCII in lower case).
class ProjectDirectoryTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    programDir_ = temp_ / "program";
    projects_ = temp_ / "projects";
    platform::CreateFolder(programDir_);
    // The projects folder is not made on its own; CreateFolder makes the missing parents as well.
    platform::CreateFolder(projects_ + "/line1");
    // ORIGINAL is left out: its absence raises no question, and confirming adds it.
    for (const char* name : {"ROHDATA", "PROCDATA", "ascii", "LINEDATA", "MODEL"}) {
      platform::CreateFolder(projects_ + "/complete/" + name);
    }
    Globals.ProgramDir = programDir_;
    Globals.ProjectRoot = projects_;
    // The project starts as the program folder, which lies outside the root, so no listed project
    // is the current one.
    Globals.ProjectDir = programDir_;
  }

  // The list showing `folder` with the entry of its subfolder `name` selected, as after a click.
  void SelectEntry(const std::string& folder, const std::string& name) {
    // Only moves the selection; the click handler is not called, so a test has to call it or
    // confirm. When no entry matches, the row chosen by SetDirectory stays selected.
    dialog_.DirectoryListBox1->SetDirectory(folder);
    for (int i = 0; i < dialog_.DirectoryListBox1->count(); ++i) {
      if (dialog_.DirectoryListBox1->ItemPath(i) == folder + "/" + name) dialog_.DirectoryListBox1->setCurrentRow(i);
    }
  }

  TempFolder temp_;
  std::string programDir_;
  std::string projects_;
  platform::ScriptedPrompter prompter_;
  // Built after the prompter and before the dialog, so the dialog lives wholly within the time its
  // questions go to prompter_.
  platform::ScopedPrompter scoped_{prompter_};
  TProjectdirectory dialog_;
};

// The dialog opens in the project root with its projects listed and one of them marked as the
// project: the current one, else the first; never the root (at first the program folder).
TEST_F(ProjectDirectoryTest, OpensInTheProjectRootWithAProjectOfItMarked) {
  struct Case {
    std::string projectDir;
    std::string marked;
  };
  // In the first case the current project is not in the list, so the first entry, "complete", is
  // marked; in the second "line1" is the current project and wins although it is listed last.
  for (const Case& c : {Case{programDir_, projects_ + "/complete"}, Case{projects_ + "/line1", projects_ + "/line1"}}) {
    Globals.ProjectDir = c.projectDir;
    dialog_.FormActivate();
    TDirectoryListBox& list = *dialog_.DirectoryListBox1;
    EXPECT_EQ(list.Directory(), projects_);
    EXPECT_EQ(list.ItemPath(list.count() - 1), projects_ + "/line1") << "the projects are listed";
    EXPECT_EQ(list.ItemPath(list.currentRow()), c.marked);
    EXPECT_EQ(dialog_.Actdirectory->text().toStdString(), "act.project: " + c.marked);
    EXPECT_TRUE(dialog_.PathWarning->isHidden());
    // Only "line1" lacks its subfolders, so only that confirmation asks a question.
    if (c.marked == projects_ + "/line1") prompter_.QueueYesNo(true);  // its subfolders are made
    dialog_.ConfirmProjectButtonClick();
    EXPECT_EQ(Globals.ProjectDir, c.marked);
  }

  // A root without projects: the root itself is shown, and nothing else can be marked.
  Globals.ProjectRoot.clear();
  Globals.ProjectDir = programDir_;
  dialog_.FormActivate();
  // An empty root falls back to the program folder, which has no subfolders to offer as projects.
  EXPECT_EQ(Globals.ProjectRoot, programDir_);
  EXPECT_EQ(dialog_.DirectoryListBox1->Directory(), programDir_);
  EXPECT_EQ(dialog_.Actdirectory->text().toStdString(), "act.project: " + programDir_);
}

TEST_F(ProjectDirectoryTest, ListShowsThePathDownToTheFolderAndItsSubfolders) {
  dialog_.DirectoryListBox1->SetDirectory(projects_);
  TDirectoryListBox& list = *dialog_.DirectoryListBox1;
  EXPECT_EQ(list.ItemPath(0), "/");
  // The rows are the path from "/" down, then the subfolders. For a root four steps deep the count
  // is 6: row 3 is the root itself, selected, and rows 4 and 5 are "complete" and "line1".
  const int steps = list.count() - 2;  // the two project folders follow the path
  EXPECT_EQ(list.ItemPath(steps - 1), projects_);
  EXPECT_EQ(list.currentRow(), steps - 1);
  EXPECT_EQ(list.ItemPath(steps), projects_ + "/complete");
  EXPECT_EQ(list.ItemPath(steps + 1), projects_ + "/line1");

  // A folder that does not exist shows its nearest existing parent.
  list.SetDirectory(projects_ + "/gone/deeper");
  // Both "deeper" and "gone" are missing, so the search has to climb two levels.
  EXPECT_EQ(list.Directory(), projects_);
}

TEST_F(ProjectDirectoryTest, ClickingASubfolderSelectsItAsProjectAndItsParentAsRoot) {
  // Set to another folder first, so the check below proves that the click moved the root.
  Globals.ProjectRoot = programDir_;
  SelectEntry(projects_, "line1");
  dialog_.DirectoryListBox1Click();
  // A click alone already writes the globals; no confirmation is needed and nothing is asked.
  EXPECT_EQ(Globals.ProjectDir, projects_ + "/line1");
  EXPECT_EQ(Globals.ProjectRoot, projects_);
  EXPECT_EQ(dialog_.Actdirectory->text().toStdString(), projects_ + "/line1");
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ProjectDirectoryTest, ConfirmingAFolderWithoutSubfoldersAsksAndNoKeepsTheDialogOpen) {
  SelectEntry(projects_, "line1");
  prompter_.QueueYesNo(false);
  dialog_.ConfirmProjectButtonClick();

  EXPECT_EQ(prompter_.Questions(),
            std::vector<std::string>{"Sonvexw subdirectories not present - do you want to install them?"});
  EXPECT_FALSE(dialog_.ProjectChosen);
  EXPECT_NE(dialog_.result(), QDialog::Accepted);
  // The globals already point to the folder; nothing was created.
  EXPECT_EQ(Globals.ProjectDir, projects_ + "/line1");
  EXPECT_EQ(Globals.ProjectRoot, projects_);
  // The import path is set even though the ASCII folder was not created.
  EXPECT_EQ(GlobalSettings.ImportDir, projects_ + "/line1/ASCII/");
  EXPECT_FALSE(platform::FolderExists(projects_ + "/line1/ROHDATA"));
}

TEST_F(ProjectDirectoryTest, ConfirmingWithYesCreatesTheSubfoldersAndCloses) {
  // With this set, the import folder becomes ORIGINAL instead of ASCII.
  GlobalSettings.UseOriginalAsImportDirectory = true;
  SelectEntry(projects_, "line1");
  prompter_.QueueYesNo(true);
  dialog_.ConfirmProjectButtonClick();

  EXPECT_TRUE(dialog_.ProjectChosen);
  EXPECT_EQ(dialog_.result(), QDialog::Accepted);
  for (const char* name : kSubfolders) EXPECT_TRUE(platform::FolderExists(projects_ + "/line1/" + name)) << name;
  EXPECT_EQ(GlobalSettings.ImportDir, projects_ + "/line1/ORIGINAL/");
}

// The trace-processing window's last file choice belongs to the old project; it is forgotten
// only while that window exists.
TEST_F(ProjectDirectoryTest, ChoosingAProjectClearsTheTraceWindowsFileChoiceWhenTheWindowExists) {
  for (const bool exists : {true, false}) {
    processing::TraceProcessingDialog.Exists = exists;
    processing::TraceProcessingDialog.OpenFileName = "/old/ROHDATA/LINE.VEL";
    // "complete" is used because confirming it asks nothing, so no answer has to be queued.
    SelectEntry(projects_, "complete");
    dialog_.ConfirmProjectButtonClick();
    // Covers both cases in one line: with the window the name must be empty, without it the old
    // name must remain.
    EXPECT_EQ(processing::TraceProcessingDialog.OpenFileName.empty(), exists) << exists;
  }
}

TEST_F(ProjectDirectoryTest, ConfirmingACompleteProjectKeepsTheCaseOfItsFolders) {
  SelectEntry(projects_, "complete");
  dialog_.ConfirmProjectButtonClick();  // no question: every checked subfolder exists

  EXPECT_TRUE(prompter_.Questions().empty());
  EXPECT_TRUE(dialog_.ProjectChosen);
  // The subfolder is found whatever its case, and the path takes the spelling on disk. On a
  // case-sensitive file system, a second folder "ASCII" beside "ascii" would split the project's
  // files.
  EXPECT_EQ(GlobalSettings.ImportDir, projects_ + "/complete/ascii/");
  EXPECT_FALSE(platform::FolderExists(projects_ + "/complete/ASCII"));
  // The missing ORIGINAL was added without asking.
  EXPECT_TRUE(platform::FolderExists(projects_ + "/complete/ORIGINAL"));
}

TEST_F(ProjectDirectoryTest, NewProjectIsCreatedWithItsSubfoldersAndImportsFromAscii) {
  // Set to show that it has no effect here: a new project imports from ASCII, unlike a confirmed
  // one.
  GlobalSettings.UseOriginalAsImportDirectory = true;
  // Differs from the folder in the list, to show that the new project goes into the listed folder
  // while ProjectRoot stays as it was.
  Globals.ProjectRoot = programDir_;
  dialog_.DirectoryListBox1->SetDirectory(projects_);
  TextQuestion shown;
  // Armed before the call, because the text question is modal and CreateNewDirClick does not
  // return until it is answered.
  AnswerNextTextQuestion(QStringLiteral("line7"), shown);
  dialog_.CreateNewDirClick();

  EXPECT_EQ(shown.caption, QStringLiteral("new project"));
  EXPECT_EQ(shown.prompt, QStringLiteral("enter name of the new project"));
  EXPECT_EQ(shown.value, QString());
  EXPECT_EQ(Globals.ProjectDir, projects_ + "/line7");
  EXPECT_EQ(Globals.ProjectRoot, programDir_);
  EXPECT_EQ(GlobalSettings.ImportDir, projects_ + "/line7/ASCII/");
  for (const char* name : kSubfolders) EXPECT_TRUE(platform::FolderExists(projects_ + "/line7/" + name)) << name;
  EXPECT_TRUE(dialog_.ProjectChosen);
}

TEST_F(ProjectDirectoryTest, NewProjectNameThatExistsOrLeavesTheFolderIsAnError) {
  dialog_.DirectoryListBox1->SetDirectory(projects_);
  // One name that is taken, one that climbs out of the listed folder and one that would nest two
  // levels; all three end in the same error message.
  for (const char* name : {"line1", "../outside", "a/b"}) {
    TextQuestion shown;
    AnswerNextTextQuestion(QString::fromLatin1(name), shown);
    dialog_.CreateNewDirClick();
    EXPECT_EQ(prompter_.LastMessageText(), "error during creating new project directory - please check") << name;
    EXPECT_EQ(prompter_.Messages().back().kind, platform::MessageKind::Error);
    EXPECT_FALSE(dialog_.ProjectChosen) << name;
  }
  // A refused name leaves the current project alone, creates nothing outside the folder and does
  // not fill the existing "line1" with subfolders.
  EXPECT_EQ(Globals.ProjectDir, programDir_);
  EXPECT_FALSE(platform::FolderExists(temp_ / "outside"));
  EXPECT_FALSE(platform::FolderExists(projects_ + "/line1/ROHDATA"));
}

TEST_F(ProjectDirectoryTest, CancelledOrEmptyNewProjectNameDoesNothing) {
  dialog_.DirectoryListBox1->SetDirectory(projects_);
  // No value stands for Cancel, an empty string for OK with nothing typed; both end quietly.
  for (std::optional<QString> answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
    TextQuestion shown;
    AnswerNextTextQuestion(answer, shown);
    dialog_.CreateNewDirClick();
    EXPECT_EQ(shown.caption, QStringLiteral("new project"));
  }
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(Globals.ProjectDir, programDir_);
  // Still just "complete" and "line1".
  EXPECT_EQ(platform::FindEntries(projects_, "*", platform::EntryKind::Folders).size(), 2U);
}

TEST_F(ProjectDirectoryTest, NewRootIsShownAndBecomesTheProjectFolderWithTheDialogOpen) {
  dialog_.DirectoryListBox1->SetDirectory(projects_);
  TextQuestion shown;
  AnswerNextTextQuestion(QString::fromUtf8("M\u00FCller"), shown);
  dialog_.CreateNewRootClick();

  // The letter U+00FC is the two bytes C3 BC in UTF-8. The escape ends before the "l", which is
  // not a hexadecimal digit.
  const std::string root = projects_ + "/M\xC3\xBCller";  // kept in the file system's encoding
  EXPECT_EQ(shown.caption, QStringLiteral("new root directory"));
  EXPECT_EQ(shown.prompt, QStringLiteral("enter name of the new root directory"));
  EXPECT_TRUE(platform::FolderExists(root));
  EXPECT_EQ(dialog_.DirectoryListBox1->Directory(), root);
  // The new folder becomes the project and its parent stays the root; as ProjectChosen is false,
  // the user can still create a project inside it.
  EXPECT_EQ(Globals.ProjectDir, root);
  EXPECT_EQ(Globals.ProjectRoot, projects_);
  EXPECT_FALSE(dialog_.ProjectChosen);

  // "line1" already exists, so this attempt fails. Its error is the only message in the list,
  // which also shows that the first creation raised none.
  AnswerNextTextQuestion(QStringLiteral("line1"), shown);
  dialog_.DirectoryListBox1->SetDirectory(projects_);
  dialog_.CreateNewRootClick();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during creating new root directory - please check"});
}

TEST_F(ProjectDirectoryTest, ImportFolderChoiceFollowsTheCheckBox) {
  GlobalSettings.UseOriginalAsImportDirectory = true;
  // Showing the form copies the setting into the check box; after that, each change of the box
  // writes the setting back.
  dialog_.FormShow();
  EXPECT_TRUE(dialog_.UseOriginalAsImportDirectory->isChecked());
  dialog_.UseOriginalAsImportDirectory->setChecked(false);
  EXPECT_FALSE(GlobalSettings.UseOriginalAsImportDirectory);
}

TEST(ProgramFolderWarningTest, FoldersUnderTheProgramFilesFolderAreWarnedAbout) {
  struct Case {
    const char* folder;
    std::optional<std::string> warning;
  };
  // Matching ignores case and the result is in lower case. The third folder must give the (x86)
  // path although it also begins with the shorter name, "C:\Program" is too short to match, and a
  // Unix path is not on drive C.
  const Case cases[] = {
      {"C:\\Program Files\\proj", "c:\\program files"},
      {"c:\\PROGRAM FILES (X86)\\Sonvex\\demo", "c:\\program files (x86)"},
      {"C:\\Program Files (x86)", "c:\\program files (x86)"},
      {"D:\\data", std::nullopt},
      {"C:\\Program", std::nullopt},
      {"/opt/Program Files", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramFolderWarningPath(c.folder), c.warning) << c.folder;
}

using ProjectDirectoryEntryTest = platform::testsupport::SharedStateTest;

TEST_F(ProjectDirectoryEntryTest, ModalDialogReportsWhetherAProjectWasChosen) {
  TempFolder temp;
  platform::CreateFolder(temp / "p");
  Globals.ProjectRoot = temp.Path();

  // Closing the window without confirming must return false and leave the global pointer null.
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) { widget->close(); });
  EXPECT_FALSE(ShowProjectDirectoryDialog(nullptr));
  EXPECT_EQ(Projectdirectory, nullptr);

  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped(prompter);
  // The folder "p" is empty, so confirming it asks whether to install the subfolders.
  prompter.QueueYesNo(true);
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<TProjectdirectory*>(widget);
    ASSERT_NE(dialog, nullptr);
    // The global pointer is valid only while the dialog is open; it is null again once the call
    // returns.
    EXPECT_EQ(Projectdirectory, dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Projectdirectory"));
    // Opening a folder selects its own row, so confirming takes "p" itself as the project.
    dialog->DirectoryListBox1->SetDirectory(Globals.ProjectRoot + "/p");
    dialog->ConfirmProjectButtonClick();
  });
  EXPECT_TRUE(ShowProjectDirectoryDialog(nullptr));
  EXPECT_EQ(Globals.ProjectDir, temp / "p");
  EXPECT_TRUE(platform::FolderExists(temp / "p/PROCDATA"));
  EXPECT_EQ(Projectdirectory, nullptr);
}

}  // namespace
}  // namespace shell
