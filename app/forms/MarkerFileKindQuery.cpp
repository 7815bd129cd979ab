/*
 * Asks for the file kind in the query dialog and turns the chosen radio item into a number.
 */
#include "app/forms/MarkerFileKindQuery.h"

#include <QGroupBox>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/RadioGroup.h"
#include "app/forms/QueryDialog.h"

namespace shell {

int32_t AskMarkerFileKind() {
  TInputQueryForm* dialog = CreateInputQueryForm(analysis::DataAnalysis);
  dialog->CreateMarkerCommentsFileType->show();
  dialog->exec();
  // Items count from 0 and kinds from 1: the second item, index 1, gives 2.
  const int32_t kind = dialog->CreateMarkerCommentsFileTypeBox->ItemIndex() + 1;
  FreeInputQueryForm();
  return kind;
}

void InstallMarkerFileKindQuery() { analysis::AskCommentMarkerXYKind = &AskMarkerFileKind; }

}  // namespace shell
