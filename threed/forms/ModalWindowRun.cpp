#include "threed/forms/ModalWindowRun.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace threed {
namespace {

// Ends a modal run of a main window when the window is closed or hidden.
class ModalRunEnd : public QObject {
 public:
  explicit ModalRunEnd(QEventLoop& loop) : loop_(loop) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close || event->type() == QEvent::Hide) loop_.quit();
    return QObject::eventFilter(watched, event);
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

void RunWindowModally(QWidget& window) {
  // The modality of a shown window cannot change.
  if (window.isVisible()) window.hide();
  const Qt::WindowModality previous = window.windowModality();
  window.setWindowModality(Qt::ApplicationModal);
  const QPointer<QWidget> guarded = &window;
  QEventLoop loop;
  ModalRunEnd end(loop);
  window.installEventFilter(&end);
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window.show();
  if (window.isVisible()) loop.exec();
  if (guarded != nullptr) {
    guarded->removeEventFilter(&end);
    guarded->setWindowModality(previous);
  }
}

}  // namespace threed
