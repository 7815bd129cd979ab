#include "app/forms/ProjectDirectory.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "app/forms/ProjectDirectoryList.h"
#include "app/forms/QueryDialog.h"
#include "app/forms/SonvexWin.h"
#include "app/forms/WindowUtilitiesQt.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "signal/ProcessingState.h"

namespace shell {

namespace {

// The parent of a project folder; the root is its own parent.
std::string ProjectParentFolder(const std::string& folder) {
  return folder == "/" ? folder : platform::FolderOfPath(folder);
}

// Creates the one new folder `name` (an 8-bit name typed by the user) inside `base`; fails when
// it exists already, or when the name is not a single folder name, so that nothing is made
// outside `base`. The new folder's path, or nothing.
std::optional<std::string> CreateProjectFolderIn(const std::string& base, const std::string& name) {
  if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) return std::nullopt;
  const std::string path = base + "/" + QFile::encodeName(platform::FromWin1252(name)).toStdString();
  std::error_code error;
  if (!std::filesystem::create_directory(path, error)) return std::nullopt;
  return path;
}

// The default folder of the imports in a project, with a trailing '/'.
std::string ProjectImportFolder(const std::string& projectDir, bool original) {
  return ProjectSubfolder(projectDir, original ? "ORIGINAL" : "ASCII") + "/";
}

}  // namespace

std::optional<std::string> ProgramFolderWarningPath(const std::string& folder) {
  for (const std::string_view prefix : {"C:\\PROGRAM FILES (X86)", "C:\\PROGRAM FILES"}) {
    std::string start = folder.substr(0, prefix.size());
    if (!platform::EqualsIgnoreCase(start, prefix)) continue;
    for (char& c : start) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return start;
  }
  return std::nullopt;
}

TProjectdirectory::TProjectdirectory(QWidget* owner) : QDialog(owner, Qt::Tool) {
  setWindowTitle(QStringLiteral("Projectdirectory"));
  setSizeGripEnabled(true);

  Actdirectory = new QLabel(this);
  DirectoryListBox1 = new TDirectoryListBox(this);
  ControlPanel = new QGroupBox(this);
  CreateNewDir = new QPushButton(QStringLiteral("&new project"), ControlPanel);
  CreateNewDir->setToolTip(QStringLiteral("creates a new project directory under the root project directory"));
  ConfirmProjectButton = new QPushButton(QStringLiteral("&confirm project"), ControlPanel);
  ConfirmProjectButton->setToolTip(QStringLiteral("selects the current directory as project directory"));
  HelpButton = new QPushButton(QStringLiteral("&help"), ControlPanel);
  DriveComboBox1 = new TDriveComboBox(ControlPanel);
  UseOriginalAsImportDirectory = new QCheckBox(QStringLiteral("import from ORIGINAL"), ControlPanel);
  UseOriginalAsImportDirectory->setToolTip(
      QStringLiteral("if activated the default import directory is ORIGINAL instead of ASCII"));
  PathWarning = new QPlainTextEdit(ControlPanel);
  PathWarning->setReadOnly(true);
  PathWarning->setPlainText(QStringLiteral(
      "You are working under \nC:\\Program Files (x86)\nThis is not recommded\nexcept for demodata\n"
      "as this folder will be\nvirtualized under \nWindows"));
  PathWarning->hide();
  CreateNewRoot = new QPushButton(QStringLiteral("new &root directoy"), ControlPanel);
  CreateNewRoot->setToolTip(QStringLiteral("creates a new project root directory"));

  auto* panelLayout = new QVBoxLayout(ControlPanel);
  for (QWidget* control : std::initializer_list<QWidget*>{CreateNewDir, ConfirmProjectButton, HelpButton, DriveComboBox1,
                                                          UseOriginalAsImportDirectory, PathWarning, CreateNewRoot}) {
    panelLayout->addWidget(control);
  }
  panelLayout->addStretch();

  // The list ends 5 pixels above the bottom, the control panel 2 pixels inside the window.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(5, 5, 2, 2);
  layout->addWidget(Actdirectory, 0, 0, 1, 2);
  layout->addWidget(DirectoryListBox1, 1, 0);
  layout->addWidget(ControlPanel, 1, 1);
  layout->setRowStretch(1, 1);
  layout->setColumnStretch(0, 1);
  resize(560, 420);

  connect(DirectoryListBox1, &TDirectoryListBox::Changed, this, &TProjectdirectory::DirectoryListBox1Change);
  connect(DirectoryListBox1, &TDirectoryListBox::Clicked, this, &TProjectdirectory::DirectoryListBox1Click);
  connect(DriveComboBox1, &TDriveComboBox::Changed, this, &TProjectdirectory::DriveComboBox1Change);
  connect(CreateNewDir, &QPushButton::clicked, this, &TProjectdirectory::CreateNewDirClick);
  connect(ConfirmProjectButton, &QPushButton::clicked, this, &TProjectdirectory::ConfirmProjectButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TProjectdirectory::HelpButtonClick);
  connect(UseOriginalAsImportDirectory, &QCheckBox::toggled, this, &TProjectdirectory::UseOriginalAsImportDirectoryClick);
  connect(CreateNewRoot, &QPushButton::clicked, this, &TProjectdirectory::CreateNewRootClick);
}

TProjectdirectory::~TProjectdirectory() {
  if (Projectdirectory == this) Projectdirectory = nullptr;
}

void TProjectdirectory::showEvent(QShowEvent* event) {
  FormShow();
  FormActivate();
  QDialog::showEvent(event);
}

void TProjectdirectory::FormShow() { UseOriginalAsImportDirectory->setChecked(GlobalSettings.UseOriginalAsImportDirectory); }

void TProjectdirectory::FormActivate() {
  if (Globals.ProjectRoot.empty()) Globals.ProjectRoot = Globals.ProgramDir;
  DirectoryListBox1->SetDirectory(Globals.ProjectRoot);
  DriveComboBox1->SetDriveOf(DirectoryListBox1->Directory());
  DirectoryListBox1Change();
  SelectStartProject();
}

// The dialog starts in the project root with its project folders listed: the current project
// is marked when it is one of them, else the first of them, so that the root itself (at the
// first start the program folder) is not offered as the project.
void TProjectdirectory::SelectStartProject() {
  TDirectoryListBox& list = *DirectoryListBox1;
  int start = -1;
  for (int i = 0; i < list.count(); ++i) {
    if (platform::FolderOfPath(list.ItemPath(i)) != list.Directory() || list.ItemPath(i) == list.Directory()) continue;
    if (start < 0 || list.ItemPath(i) == Globals.ProjectDir) start = i;
  }
  if (start < 0) return;
  list.setCurrentRow(start);
  Actdirectory->setText(QStringLiteral("act.project: ") + QFile::decodeName(list.ItemPath(start).c_str()));
}

void TProjectdirectory::DirectoryListBox1Change() {
  Actdirectory->setText(QStringLiteral("act.project: ") + QFile::decodeName(DirectoryListBox1->Directory().c_str()));
  ShowPathWarning();
}

void TProjectdirectory::DirectoryListBox1Click() {
  SelectProject();
  Actdirectory->setText(QFile::decodeName(Globals.ProjectDir.c_str()));
}

void TProjectdirectory::DriveComboBox1Change() { DirectoryListBox1->SetDirectory(DriveComboBox1->Drive()); }

void TProjectdirectory::ShowPathWarning() {
  const std::optional<std::string> warningPath = ProgramFolderWarningPath(DirectoryListBox1->Directory());
  if (warningPath) {
    QStringList lines = PathWarning->toPlainText().split(QLatin1Char('\n'));
    lines[1] = QFile::decodeName(warningPath->c_str());
    PathWarning->setPlainText(lines.join(QLatin1Char('\n')));
  }
  PathWarning->setVisible(warningPath.has_value());
}

void TProjectdirectory::SelectProject() {
  Globals.ProjectDir = DirectoryListBox1->Directory();
  for (int i = 1; i < DirectoryListBox1->count(); ++i) {
    if (DirectoryListBox1->item(i)->isSelected()) {
      Globals.ProjectDir = DirectoryListBox1->ItemPath(i);
      break;
    }
  }
  if (Globals.ProjectDir != Globals.ProjectRoot) Globals.ProjectRoot = ProjectParentFolder(Globals.ProjectDir);
  if (platform::FreeSpace(Globals.ProjectDir) < 0) platform::ShowWarning("disk wrong - please check");
  // The trace-processing window's next file choice starts in the new project.
  if (processing::TraceProcessingDialog.Exists) processing::TraceProcessingDialog.OpenFileName.clear();
}

void TProjectdirectory::ConfirmProjectButtonClick() {
  SelectProject();
  GlobalSettings.ImportDir = ProjectImportFolder(Globals.ProjectDir, GlobalSettings.UseOriginalAsImportDirectory);
  bool missing = false;
  CheckProjectSubdirectories(Globals.ProjectDir, missing);
  if (missing && !platform::AskYesNo("Sonvexw subdirectories not present - do you want to install them?")) return;
  CreateProjectSubdirectories(Globals.ProjectDir);
  ProjectChosen = true;
  accept();
}

std::string TProjectdirectory::BaseFolder() const {
  const std::string& folder = DirectoryListBox1->Directory();
  return folder == "/" ? std::string() : folder;
}

void TProjectdirectory::CreateNewDirClick() {
  std::string name;
  if (!InputQueryText("new project", "enter name of the new project", name) || name.empty()) return;
  const std::optional<std::string> folder = CreateProjectFolderIn(BaseFolder(), name);
  if (!folder) {
    platform::ShowError("error during creating new project directory - please check");
    return;
  }
  DirectoryListBox1->Update();
  Globals.ProjectDir = *folder;
  // A new project always imports from its ASCII folder first.
  GlobalSettings.ImportDir = ProjectImportFolder(Globals.ProjectDir, false);
  CreateProjectSubdirectories(Globals.ProjectDir);
  ProjectChosen = true;
  accept();
}

void TProjectdirectory::CreateNewRootClick() {
  std::string name;
  if (!InputQueryText("new root directory", "enter name of the new root directory", name) || name.empty()) return;
  const std::optional<std::string> folder = CreateProjectFolderIn(BaseFolder(), name);
  if (!folder) {
    platform::ShowError("error during creating new root directory - please check");
    return;
  }
  DirectoryListBox1->Update();
  DirectoryListBox1->SetDirectory(*folder);
  Globals.ProjectDir = *folder;
}

void TProjectdirectory::UseOriginalAsImportDirectoryClick() {
  GlobalSettings.UseOriginalAsImportDirectory = UseOriginalAsImportDirectory->isChecked();
}

void TProjectdirectory::HelpButtonClick() { ShowHelpFile(); }

bool ShowProjectDirectoryDialog(QWidget* owner) {
  Projectdirectory = new TProjectdirectory(owner != nullptr ? owner : SonvexWin);
  Projectdirectory->exec();
  const bool chosen = Projectdirectory->ProjectChosen;
  delete Projectdirectory;  // the destructor empties the variable
  return chosen;
}

}  // namespace shell
