#include "app/forms/ProjectDirectoryList.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

#include "platform/FileSystem.h"

namespace shell {
namespace {

// The folders from the root down to `folder`: "/a/b" gives "/", "/a", "/a/b".
std::vector<std::string> DirListFolderSteps(const std::string& folder) {
  std::vector<std::string> steps{"/"};
  std::string path;
  size_t start = 1;
  while (start < folder.size()) {
    const size_t end = std::min(folder.find('/', start), folder.size());
    if (end > start) {
      path += '/';
      path.append(folder, start, end - start);
      steps.push_back(path);
    }
    start = end + 1;
  }
  return steps;
}

// `folder` as an absolute path without a trailing '/' ("/" for the root), going up to the
// nearest parent that exists.
std::string DirListExistingFolder(std::string folder) {
  while (!folder.empty() && folder != "/" && folder.back() == '/') folder.pop_back();
  if (folder.empty() || folder.front() != '/') return "/";
  while (!folder.empty() && folder != "/" && !platform::FolderExists(folder)) folder = platform::FolderOfPath(folder);
  return folder.empty() ? "/" : folder;
}

QString DirListDisplayName(const std::string& path) {
  return path == "/" ? QStringLiteral("/") : QFile::decodeName(platform::FileNameOfPath(path).c_str());
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemClicked, this, [this] { emit Clicked(); });
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { SetDirectory(ItemPath(row(item))); });
  BuildList();
}

void TDirectoryListBox::SetDirectory(const std::string& folder) {
  directory_ = DirListExistingFolder(folder);
  BuildList();
  emit Changed();
}

void TDirectoryListBox::Update() { BuildList(); }

std::string TDirectoryListBox::ItemPath(int index) const {
  return index >= 0 && index < static_cast<int>(paths_.size()) ? paths_[index] : std::string();
}

void TDirectoryListBox::BuildList() {
  clear();
  paths_ = DirListFolderSteps(directory_);
  const int depth = static_cast<int>(paths_.size());
  for (const std::string& name : platform::FindEntries(directory_, "*", platform::EntryKind::Folders)) {
    if (name.front() != '.') paths_.push_back(platform::JoinPath(directory_, name));
  }
  const QIcon openIcon = QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closedIcon = QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon);
  for (int i = 0; i < static_cast<int>(paths_.size()); ++i) {
    const int indent = std::min(i, depth);
    addItem(new QListWidgetItem(i < depth ? openIcon : closedIcon,
                                QString(indent * 2, QLatin1Char(' ')) + DirListDisplayName(paths_[i])));
  }
  setCurrentRow(depth - 1);
}

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
  QStringList roots{QStringLiteral("/")};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // Single files mounted over others (as containers do) are no places for projects.
    const QString root = volume.rootPath();
    if (volume.isValid() && volume.isReady() && QFileInfo(root).isDir() && !roots.contains(root)) roots.append(root);
  }
  roots.sort();
  addItems(roots);
  connect(this, &QComboBox::activated, this, [this] { emit Changed(); });
}

std::string TDriveComboBox::Drive() const { return QFile::encodeName(currentText()).toStdString(); }

void TDriveComboBox::SetDriveOf(const std::string& folder) {
  QString root = QStorageInfo(QFile::decodeName(folder.c_str())).rootPath();
  if (root.isEmpty()) root = QStringLiteral("/");
  int index = findText(root);
  if (index < 0) {
    addItem(root);
    index = count() - 1;
  }
  QSignalBlocker quiet(this);
  setCurrentIndex(index);
}

}  // namespace shell
