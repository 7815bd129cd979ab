#pragma once
// Showing a window modally: the other windows of the program take no input until it closes.
class QWidget;

namespace shell {

// Shows `window` application-modal and returns when it is closed (hidden) or destroyed. A
// window that is already shown is shown again as a modal one.
void ShowWindowModally(QWidget* window);

}  // namespace shell
