#pragma once
// The list box window, in which reports and file lists are shown (the import report of the
// project, the member files of a 3D data set); ShowTextFileInListBox fills it. Created by the 3D
// scan window and the generation of 3D-files from 2D lines (not built yet); the tests reach it
// directly.
#include <QDialog>

#include "app/forms/ShellFormsState.h"
#include "shell/forms/ListBoxForm.h"

class QListWidget;

namespace shell {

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

}  // namespace shell
