#pragma once
// Keeps the program's windows on the screen: a window opens inside the free area of its screen
// (the area that panels and docks leave) with its title bar visible, also when it grows later,
// as the import window does when a format is chosen. A window the program never placed opens
// centred over the window it belongs to, else over the screen.
#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace platform {

// The frame and title bar a window manager adds around a window, in pixels, where the window
// does not know its own yet (before it is first shown).
QMargins WindowFrameAllowance();

// `frame` moved (not resized) into `area`: as far right and down as it fits, and never left of
// or above the area, so that a frame larger than the area keeps its title bar and left edge
// inside.
QRect FrameMovedInto(const QRect& frame, const QRect& area);

// Moves the window `window` so that its frame lies inside the free area of its screen; with
// `centre` it first goes to the middle of the window it belongs to (or of the screen).
void KeepWindowOnScreen(QWidget& window, bool centre);

// Watches every top-level window of the application: at its showing it is placed (centred
// when the program has not placed it itself) and kept on the screen, and kept there whenever
// it is resized while shown. A window of its own shown while a modal window is open belongs to
// that window: it stands over it and takes input.
class WindowPlacementFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform
