#pragma once
// The list box window, in which reports and file lists are shown (the import report of the
// project, the member files of a 3D data set), and the routine that shows a text file in any
// list box.
#include <QDialog>
#include <string>

#include "app/forms/ShellFormsState.h"

class QListWidget;

namespace shell {

// Largest number of lines a list shows, its title line included.
inline constexpr int MaxListBoxLines = 32760;

class TListBoxForm : public QDialog {
  Q_OBJECT

 public:
  explicit TListBoxForm(QWidget* owner = nullptr);
  ~TListBoxForm() override;

  QListWidget* ListBox1;

  // Closing the window empties the list.
  void FormClose();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Shows the text file `fileName` (a path) in `listBox`: the list is made visible and emptied,
// `closeControl` (the caller's button that closes the list) is made visible, the list gets the
// report font, and the title line "output on file " + file name is followed by the file's
// lines, at most MaxListBoxLines - 1 of them; when the file holds more, the user is told so.
// A file that cannot be read shows nothing and reports nothing.
void ShowTextFileInListBox(const std::string& fileName, QListWidget& listBox, QWidget& closeControl);

}  // namespace shell
