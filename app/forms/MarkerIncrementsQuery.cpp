/*
 * Asks in the query dialog where marker increments come from and hands back the radio item
 * unchanged.
 */
#include "app/forms/MarkerIncrementsQuery.h"

#include <QGroupBox>

#include "platform/qt/RadioGroup.h"
#include "processing/forms/SequenceProcessing.h"
#include "app/forms/QueryDialog.h"

namespace shell {

int32_t AskMarkerIncrements() {
  TInputQueryForm* dialog = CreateInputQueryForm(processing::SequenceProcessing);
  dialog->markerinterpolation->show();
  dialog->exec();
  const int32_t mode = dialog->Markerincrements->ItemIndex();
  FreeInputQueryForm();
  return mode;
}

void InstallMarkerIncrementsQuery() {
  // The hook is a member of the window, so the window must exist first; otherwise nothing is
  // installed.
  if (processing::SequenceProcessing != nullptr) processing::SequenceProcessing->AskMarkerIncrements = &AskMarkerIncrements;
}

}  // namespace shell
