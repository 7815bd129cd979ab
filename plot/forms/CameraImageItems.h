#pragma once
// The View menu's "view camera images" of the windows that show camera photographs beside a
// profile: two items, "marker" and "tracenumber", of which at most one is checked.
#include <functional>

class QAction;
class QMenu;
class QObject;

namespace plot {

struct CameraImageItems {
  QMenu* Menu = nullptr;           // "view camera images"
  QAction* Marker = nullptr;       // "marker"
  QAction* TraceNumber = nullptr;  // "tracenumber"
};

// Adds the submenu to `view`. A click on an item calls onClick with the item, its check mark as
// it was before the click: onClick toggles it (ToggleCameraImageItem), as the windows' other
// callers of their handlers expect.
CameraImageItems AddCameraImageItems(QMenu* view, QObject* context, std::function<void(QAction*)> onClick);

// Toggles the item `clicked` (the trace-number item unless it is the marker item) and, once it is
// checked, unchecks the other. True when one of the two is checked afterwards.
bool ToggleCameraImageItem(const CameraImageItems& items, const QObject* clicked);

// Unchecks the submenu and both items (the camera view was closed).
void UncheckCameraImageItems(const CameraImageItems& items);

}  // namespace plot
