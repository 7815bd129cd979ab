/*
 * Runs a nested event loop around an ordinary widget, so that the caller waits as it would for a
 * dialog.
 */
#include "app/forms/ModalWindow.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace shell {
namespace {

// Ends the modal loop when the watched window is hidden.
class ModalLoopEnder : public QObject {
 public:
  explicit ModalLoopEnder(QEventLoop& loop) : loop_(loop) {}

  bool eventFilter(QObject*, QEvent* event) override {
    // Spontaneous hide events come from the window system, for example on minimising, and must not
    // end the wait.
    if (event->type() == QEvent::Hide && !event->spontaneous()) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

void ShowWindowModally(QWidget* window) {
  if (window == nullptr) return;
  if (window->isVisible()) window->hide();  // the modality of a shown window cannot change
  const Qt::WindowModality previous = window->windowModality();
  window->setWindowModality(Qt::ApplicationModal);

  QPointer<QWidget> guarded = window;
  QEventLoop loop;
  ModalLoopEnder ender(loop);
  window->installEventFilter(&ender);
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window->show();
  // A window that did not become visible would send no hide event, and the loop would never end.
  if (window->isVisible()) loop.exec();

  // The pointer is null when the window was destroyed during the loop.
  if (guarded != nullptr) {
    guarded->removeEventFilter(&ender);
    guarded->setWindowModality(previous);
  }
}

}  // namespace shell
