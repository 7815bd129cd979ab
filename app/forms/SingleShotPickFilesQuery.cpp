/*
 * Shows one group of the shared query dialog and copies its entries out before the dialog, and
 * with it the controls, is freed.
 */
#include "app/forms/SingleShotPickFilesQuery.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "app/forms/QueryDialog.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"

namespace shell {

bool AskSingleShotPickFiles(QWidget* owner, modelling::SingleShotFilesQuestion& question) {
  TInputQueryForm* dialog = CreateInputQueryForm(owner);
  dialog->PickFileNameScaling->setText(QStringLiteral("1"));
  dialog->GenerateSinglePickFiles->show();
  dialog->exec();
  // Still true after the dialog closed, unless the group itself was hidden; in that case question
  // keeps its old contents.
  const bool started = dialog->GenerateSinglePickFiles->isVisibleTo(dialog);
  if (started) {
    question.Scaling = platform::ToWin1252(dialog->PickFileNameScaling->text());
    question.Naming = dialog->PickFileNames->ItemIndex();
    question.IgnoreZero = dialog->PickFileIgnoreZeroTraveltimes->isChecked();
  }
  FreeInputQueryForm();
  return started;
}

}  // namespace shell
