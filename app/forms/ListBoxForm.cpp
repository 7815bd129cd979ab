/*
 * A tool window filled by a single list, which is emptied whenever the window is closed.
 */
#include "app/forms/ListBoxForm.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace shell {

TListBoxForm::TListBoxForm(QWidget* owner) : QDialog(owner, Qt::Tool) {
  setWindowTitle(QStringLiteral("ListBoxForm"));
  setSizeGripEnabled(true);
  ListBox1 = new QListWidget(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ListBox1);
  resize(400, 300);
}

TListBoxForm::~TListBoxForm() {
  // Cleared only if the global names this window, so destroying another instance leaves the
  // registered one reachable.
  if (ListBoxForm == this) ListBoxForm = nullptr;
}

void TListBoxForm::FormClose() { ListBox1->clear(); }

void TListBoxForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QDialog::closeEvent(event);
}

}  // namespace shell
