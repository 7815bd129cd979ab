#pragma once
// The project directory dialog: the user picks the current project folder, creates a new
// project folder (with the subfolders of the project tree) or a new root folder for projects,
// and chooses whether imports start in the ORIGINAL or the ASCII subfolder. Its effects live in
// Globals.ProjectDir, Globals.ProjectRoot, GlobalSettings.ImportDir and
// GlobalSettings.UseOriginalAsImportDirectory.
#include <QDialog>
#include <optional>
#include <string>

#include "app/forms/ShellFormsState.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace shell {

class TDirectoryListBox;
class TDriveComboBox;

// The path warning's second line when `folder` lies in the system's program folder, where
// project data do not belong ("c:\program files (x86)" or "c:\program files", as the first 22 or
// 16 characters of the folder in lower case); nothing otherwise.
std::optional<std::string> ProgramFolderWarningPath(const std::string& folder);

class TProjectdirectory : public QDialog {
  Q_OBJECT

 public:
  explicit TProjectdirectory(QWidget* owner = nullptr);
  ~TProjectdirectory() override;

  QLabel* Actdirectory;
  TDirectoryListBox* DirectoryListBox1;
  QGroupBox* ControlPanel;
  QPushButton* CreateNewDir;
  QPushButton* ConfirmProjectButton;
  QPushButton* HelpButton;
  TDriveComboBox* DriveComboBox1;
  QCheckBox* UseOriginalAsImportDirectory;
  QPlainTextEdit* PathWarning;
  QPushButton* CreateNewRoot;

  // The dialog closed because a project was confirmed or created.
  bool ProjectChosen = false;

  // Handlers.
  void FormActivate();
  void FormShow();
  void DirectoryListBox1Change();
  void DirectoryListBox1Click();
  void DriveComboBox1Change();
  void ConfirmProjectButtonClick();
  void CreateNewDirClick();
  void CreateNewRootClick();
  void HelpButtonClick();
  void UseOriginalAsImportDirectoryClick();

  // The common step of the handlers: the project folder from the list (its selected entry
  // below the root, else its current folder), the root as the project folder's parent, the
  // check of the folder's file system.
  void SelectProject();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPathWarning();
  void SelectStartProject();
  // The list's folder, where new folders are made.
  std::string BaseFolder() const;
};

// Creates the dialog with `owner` (the main window when none is given), shows it modally, frees
// it and empties Projectdirectory. True when the user confirmed or created a project.
bool ShowProjectDirectoryDialog(QWidget* owner = nullptr);

}  // namespace shell
