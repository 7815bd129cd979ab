#pragma once
// The folder controls of the project directory dialog: a folder list and a selector of the
// mounted file systems. Paths are byte strings in the file system's encoding, separated by
// '/', without a trailing '/' except for the root "/".
#include <QComboBox>
#include <QListWidget>
#include <string>
#include <vector>

namespace shell {

// The path from the root down to the current folder, one entry per step indented by its
// depth, followed by the subfolders of the current folder one step deeper (hidden folders,
// whose names start with '.', are left out). The current folder's entry is selected. A double
// click opens an entry: it becomes the current folder. A single click only selects it.
class TDirectoryListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TDirectoryListBox(QWidget* parent = nullptr);

  const std::string& Directory() const { return directory_; }
  // Makes `folder` the current folder, or its nearest existing parent when it does not exist
  // (the root when none does), and emits Changed.
  void SetDirectory(const std::string& folder);
  // Reads the subfolders of the current folder again.
  void Update();
  // Full path of entry `index` ("" outside the list).
  std::string ItemPath(int index) const;

 signals:
  // The current folder was set.
  void Changed();
  // The user clicked an entry.
  void Clicked();

 private:
  void BuildList();

  std::string directory_ = "/";
  std::vector<std::string> paths_;  // full path of each entry, in list order
};

// The mounted file systems by the folder they are mounted on; stands where other systems
// choose a drive.
class TDriveComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TDriveComboBox(QWidget* parent = nullptr);

  // Mount folder of the chosen file system.
  std::string Drive() const;
  // Chooses the file system that holds `folder` (without emitting Changed).
  void SetDriveOf(const std::string& folder);

 signals:
  // The user chose a file system.
  void Changed();
};

}  // namespace shell
