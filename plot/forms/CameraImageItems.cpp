/*
 * Builds the camera submenu and keeps its two check marks exclusive; the marks themselves hold the
 * state, and the window's click handler is expected to change them through ToggleCameraImageItem.
 */
#include "plot/forms/CameraImageItems.h"

#include <QAction>
#include <QMenu>

namespace plot {

CameraImageItems AddCameraImageItems(QMenu* view, QObject* context, std::function<void(QAction*)> onClick) {
  CameraImageItems items;
  items.Menu = view->addMenu(QStringLiteral("view camera images"));
  items.Menu->menuAction()->setCheckable(true);
  items.Marker = items.Menu->addAction(QStringLiteral("marker"));
  items.TraceNumber = items.Menu->addAction(QStringLiteral("tracenumber"));
  for (QAction* item : {items.Marker, items.TraceNumber}) {
    item->setCheckable(true);
    // The menu has toggled the item already: undone here, so that the handler toggles it.
    QObject::connect(item, &QAction::triggered, context, [item, onClick](bool checked) {
      // setChecked does not emit triggered, so this does not call the handler again.
      item->setChecked(!checked);
      onClick(item);
    });
  }
  return items;
}

bool ToggleCameraImageItem(const CameraImageItems& items, const QObject* clicked) {
  // With "marker" checked, a click on "tracenumber" checks that and clears "marker": the result is
  // true. A second click on "tracenumber" leaves both clear: false.
  QAction* chosen = clicked == items.Marker ? items.Marker : items.TraceNumber;
  QAction* other = chosen == items.Marker ? items.TraceNumber : items.Marker;
  chosen->setChecked(!chosen->isChecked());
  if (chosen->isChecked()) other->setChecked(false);
  return items.Marker->isChecked() || items.TraceNumber->isChecked();
}

void UncheckCameraImageItems(const CameraImageItems& items) {
  items.Menu->menuAction()->setChecked(false);
  items.Marker->setChecked(false);
  items.TraceNumber->setChecked(false);
}

}  // namespace plot
