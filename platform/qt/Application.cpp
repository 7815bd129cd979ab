#include "platform/qt/Application.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QVariant>

#include "platform/qt/WindowPlacement.h"

namespace platform {
namespace {

// File-local: the living Application registers itself here for its lifetime; no reset may clear it.
Application* currentApplication = nullptr;

// The delay before a hint appears is a style hint in Qt; this style answers it with the
// application's hint pause and leaves everything else to the platform's style.
class HintPauseStyle : public QProxyStyle {
 public:
  int hintPause = 500;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return hintPause;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// The style in use, installed once for the whole run (QApplication owns it).
HintPauseStyle& InstalledHintPauseStyle() {
  if (auto* style = dynamic_cast<HintPauseStyle*>(QApplication::style())) return *style;
  auto* style = new HintPauseStyle;
  QApplication::setStyle(style);
  return *style;
}

// How long a hint stays is a per-widget value in Qt. Before a widget shows its hint this filter
// gives it the application's hint hide pause, unless the widget chose a time of its own.
class HintHidePauseFilter : public QObject {
 public:
  int hidePause = 2500;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      const char* const setHere = "svHintHidePauseApplied";
      if (widget->toolTipDuration() < 0 || widget->property(setHere).toBool()) {
        widget->setToolTipDuration(hidePause);
        widget->setProperty(setHere, true);
      }
    }
    return false;
  }
};

// Ends the message loop once a close of the watched main form went through: a close that the
// form refused leaves it visible and the program running.
class MainFormCloseWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      QPointer<QWidget> form = static_cast<QWidget*>(watched);
      QMetaObject::invokeMethod(
          this, [form] {
            if (form == nullptr || !form->isVisible()) QCoreApplication::exit(0);
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

// Hint timings of a new application object: 2500 ms shown, 500 ms before showing.
Application::Application() : hintHidePause_(2500), hintPause_(500) {
  auto filter = std::make_unique<HintHidePauseFilter>();
  filter->hidePause = hintHidePause_;
  qApp->installEventFilter(filter.get());
  hintFilter_ = std::move(filter);
  placementFilter_ = std::make_unique<WindowPlacementFilter>();
  qApp->installEventFilter(placementFilter_.get());
  InstalledHintPauseStyle().hintPause = hintPause_;
  currentApplication = this;
}

Application::~Application() {
  for (auto owned = forms_.rbegin(); owned != forms_.rend(); ++owned) {
    delete owned->form.data();
    owned->clearVariable();
  }
  if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::Current() { return currentApplication; }

void Application::AddFormCreator(std::function<void(const FormAdopter&)> creator) {
  creators_.push_back(std::move(creator));
}

void Application::CreateForms() {
  const FormAdopter adopt = [this](QWidget* form, std::function<void()> clearVariable) {
    forms_.push_back({form, std::move(clearVariable)});
  };
  auto creators = std::move(creators_);
  creators_.clear();
  for (const auto& create : creators) create(adopt);
}

QWidget* Application::MainForm() const { return forms_.empty() ? nullptr : forms_.front().form.data(); }

std::vector<QWidget*> Application::Forms() const {
  std::vector<QWidget*> forms;
  forms.reserve(forms_.size());
  for (const OwnedForm& owned : forms_) forms.push_back(owned.form.data());
  return forms;
}

void Application::SetHintHidePause(int milliseconds) {
  hintHidePause_ = milliseconds;
  static_cast<HintHidePauseFilter*>(hintFilter_.get())->hidePause = milliseconds;
}

void Application::SetHintPause(int milliseconds) {
  hintPause_ = milliseconds;
  InstalledHintPauseStyle().hintPause = milliseconds;
}

int Application::Run() {
  QWidget* mainForm = MainForm();
  if (mainForm == nullptr) return 0;
  // The loop ends when the main form has closed, whatever other windows are open. It is left
  // with exit rather than quit, which would first close every other window and so run their
  // close handlers as if the user had closed them.
  const bool quitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
  QApplication::setQuitOnLastWindowClosed(false);
  MainFormCloseWatcher watcher;
  mainForm->installEventFilter(&watcher);
  mainForm->show();
  const int exitCode = QApplication::exec();
  QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
  return exitCode;
}

void Application::ProcessMessages() { QCoreApplication::processEvents(); }

}  // namespace platform
