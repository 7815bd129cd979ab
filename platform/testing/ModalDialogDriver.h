#pragma once
// Answers the next modal dialog that a handler opens, from inside its event loop: the test
// queues what to do before it calls the handler.
#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <functional>
#include <optional>

namespace platform::testsupport {

// Runs `handle` on the next modal dialog as soon as it is shown.
inline void HandleNextModalDialog(std::function<void(QWidget*)> handle) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, handle] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    handle(dialog);
  });
  timer->start(5);
}

// What a one-line text question showed.
struct TextQuestion {
  QString caption;
  QString prompt;
  QString value;
};

// Answers the next text question with `answer` (OK) or cancels it (nullopt); what it showed
// is stored in `shown`.
inline void AnswerNextTextQuestion(std::optional<QString> answer, TextQuestion& shown) {
  HandleNextModalDialog([answer, &shown](QWidget* widget) {
    auto* dialog = qobject_cast<QInputDialog*>(widget);
    if (dialog == nullptr) {
      widget->close();
      return;
    }
    shown = {dialog->windowTitle(), dialog->labelText(), dialog->textValue()};
    if (answer) {
      dialog->setTextValue(*answer);
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

}  // namespace platform::testsupport
