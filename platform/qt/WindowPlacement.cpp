#include "platform/qt/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {
namespace {

// The frame of `window` as the window manager draws it, or as it will when it is shown.
QRect FrameOf(const QWidget& window) {
  const QRect client = window.geometry();
  const QRect frame = window.frameGeometry();
  return frame != client ? frame : client.marginsAdded(WindowFrameAllowance());
}

// The windows this filter places: the program's own windows and dialogs, not menus, hints or
// the windows Qt makes for its own use.
bool IsPlacedWindow(const QWidget& widget) {
  if (!widget.isWindow()) return false;
  const Qt::WindowType type = widget.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

// A window of its own shown while a modal window is open (a processing window opened from the
// 2D window) belongs to that window: it stands over it and takes input, where the modal window
// would otherwise block it.
void AttachToOpenModalWindow(QWidget& widget) {
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || modal == &widget || widget.isModal() || widget.parentWidget() != nullptr) return;
  QWindow* window = widget.windowHandle();
  if (window != nullptr && window->transientParent() == nullptr) window->setTransientParent(modal->windowHandle());
}

}  // namespace

QMargins WindowFrameAllowance() { return {8, 40, 8, 8}; }

QRect FrameMovedInto(const QRect& frame, const QRect& area) {
  QRect moved = frame;
  if (moved.right() > area.right()) moved.moveRight(area.right());
  if (moved.bottom() > area.bottom()) moved.moveBottom(area.bottom());
  if (moved.left() < area.left()) moved.moveLeft(area.left());
  if (moved.top() < area.top()) moved.moveTop(area.top());
  return moved;
}

void KeepWindowOnScreen(QWidget& window, bool centre) {
  const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
  QScreen* screen = owner != nullptr && owner->isVisible() ? owner->screen() : window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = FrameOf(window);
  QRect placed = frame;
  if (centre) placed.moveCenter(owner != nullptr && owner->isVisible() ? FrameOf(*owner).center() : area.center());
  placed = FrameMovedInto(placed, area);
  // A centred window counts as placed from now on: it is not centred again at its next showing.
  if (centre || placed.topLeft() != frame.topLeft()) window.move(window.pos() + (placed.topLeft() - frame.topLeft()));
}

bool WindowPlacementFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::Show || type == QEvent::Resize) && watched->isWidgetType()) {
    auto& widget = static_cast<QWidget&>(*watched);
    if (type == QEvent::Show && IsPlacedWindow(widget)) AttachToOpenModalWindow(widget);
    if (IsPlacedWindow(widget) && widget.isVisible() && !widget.isMaximized() && !widget.isFullScreen()) {
      KeepWindowOnScreen(widget, type == QEvent::Show && !widget.testAttribute(Qt::WA_Moved));
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
