/*
 * Asks for the unit of travel times in the query dialog, with the second unit named by the caller.
 */
#include "app/forms/PicksTimeDimensionQuery.h"

#include <QGroupBox>

#include "app/forms/QueryDialog.h"
#include "platform/qt/RadioGroup.h"
#include "velocity/forms/SnvNmoForm.h"
#include "velocity/forms/VelocityFormsState.h"

namespace shell {

int32_t AskPicksTimeDimension(QWidget* owner, const QString& secondUnit) {
  TInputQueryForm* dialog = CreateInputQueryForm(owner);
  // The dialog may show one question at a time, so the groups of four other questions are hidden
  // first.
  for (QGroupBox* other : {dialog->Max3DDataPointsGroupBox, dialog->CreateMarkerCommentsFileType,
                           dialog->ExportLayerShow, dialog->markerinterpolation}) {
    other->hide();
  }
  dialog->ModellingDataPicksTimeDimension->show();
  // Only the second item is relabelled; index 1 therefore means whatever unit this caller passed,
  // such as "ns".
  dialog->RadioModellingDataPicksTimeDimension->SetItemText(1, secondUnit);
  dialog->exec();
  const int32_t item = dialog->RadioModellingDataPicksTimeDimension->ItemIndex();
  dialog->ModellingDataPicksTimeDimension->hide();
  FreeInputQueryForm();
  return item;
}

void InstallPicksTimeDimensionQuery() {
  velocity::NmoHooks.AskPicksTimeDimension = [] {
    return AskPicksTimeDimension(velocity::SnvNmoForm, QStringLiteral("ns"));
  };
}

}  // namespace shell
