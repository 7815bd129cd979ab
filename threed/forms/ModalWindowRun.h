#pragma once
// A main window of the 3D side run as a modal window: shown application-modal, and the call
// returns when it is closed, hidden or destroyed.
class QWidget;

namespace threed {

void RunWindowModally(QWidget& window);

}  // namespace threed
