/*
 * Asks once, then drives the save-picks form through its own controls, calling its save handler
 * for each ticked format.
 */
#include "picks/forms/PickAutoSave.h"

#include <QCheckBox>

#include "picks/forms/PickSaveForm.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"

namespace picks {

void OfferAutomaticPickSave(QWidget* owner) {
  TPickSave& form = EnsurePickSave(owner);
  if (!form.AutoSaveCheck->isChecked()) return;
  if (!platform::AskYesNo("do you wish to save the actual picks using the automatic filename?")) return;
  // This tick and the format choice are not put back here afterwards.
  form.AutomaticName->setChecked(true);
  if (form.AutoSaveSonvexWin->isChecked()) {
    form.FormatGroup->SetItemIndex(0);
    form.SaveButtonClick(form.AutoSaveSonvexWin);
  }
  if (form.AutoSaveAsciiColumns->isChecked()) {
    form.FormatGroup->SetItemIndex(3);
    form.SaveButtonClick(form.AutoSaveSonvexWin);
  }
}

}  // namespace picks
