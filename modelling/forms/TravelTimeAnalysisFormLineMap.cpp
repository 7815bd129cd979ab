// The travel-time window's "showxyprojection": the sources and receivers of the travel times on
// the line map.
#include <QAction>
#include <QPointer>

#include "maps/forms/IntChoiceForm.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "pickfiles/PickState.h"

namespace modelling {

void TTravelTimeAnalysisForm::PickShowXYProjectionClick() {
  QPointer<QAction> item = findChild<QAction*>(QStringLiteral("PickShowXYProjection"));
  if (item == nullptr) return;
  if (!item->isChecked()) {
    if (maps::IntChoiceForm != nullptr) maps::IntChoiceForm->close();
    return;
  }
  if (maps::IntChoiceForm != nullptr) {
    // Closing unticks the item, which stays ticked.
    maps::IntChoiceForm->close();
    item->setChecked(true);
  } else {
    maps::IntChoiceForm = new maps::TIntChoiceForm(this);
  }
  TravelTimeSetState& d = TravelTimeData;
  picks::PickSetGlobals& p = picks::PickSets;
  p.ActLineGraph = d.TravelTimes();
  p.ActLineGraphPointCount = d.TravelTimeCount();
  maps::LineMapRequest request;
  request.Opener = maps::LineMapOpener::TravelTimePicks;
  request.Closed = [item] {
    if (item != nullptr) item->setChecked(false);
  };
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  map.FormShow(request);
  map.show();
}

}  // namespace modelling
