#include "platform/qt/Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> creationLog;

// A form that records, in its creation handler, whether its form variable was already set.
template <int N>
class RecordingForm : public QWidget {
 public:
  static RecordingForm* Variable;
  void FormCreate() {
    creationLog.push_back("form " + std::to_string(N) + (Variable == this ? " stored" : " missing"));
  }
};
template <int N>
RecordingForm<N>* RecordingForm<N>::Variable = nullptr;

// A main form that refuses the first request to close, as a form whose close handler says no.
class RefusingForm : public QWidget {
 protected:
  void closeEvent(QCloseEvent* event) override {
    if (refusals_-- > 0) event->ignore();
  }

 private:
  int refusals_ = 1;
};
RefusingForm* refusingFormVariable = nullptr;

// A form without a creation handler.
class PlainForm : public QWidget {};
PlainForm* plainFormVariable = nullptr;

TEST(Application, CreatesFormsInOrderStoringEachBeforeItsHandlerAndReleasesThemAtTheEnd) {
  creationLog.clear();
  {
    Application application;
    EXPECT_EQ(Application::Current(), &application);
    application.AddForm(RecordingForm<1>::Variable);
    application.AddForm(plainFormVariable);
    application.AddForm(RecordingForm<2>::Variable);
    EXPECT_EQ(application.MainForm(), nullptr);
    EXPECT_TRUE(creationLog.empty());

    application.CreateForms();
    EXPECT_EQ(creationLog, (std::vector<std::string>{"form 1 stored", "form 2 stored"}));
    const std::vector<QWidget*> expected = {RecordingForm<1>::Variable, plainFormVariable,
                                            RecordingForm<2>::Variable};
    EXPECT_EQ(application.Forms(), expected);
    EXPECT_EQ(application.MainForm(), RecordingForm<1>::Variable);
    for (QWidget* form : application.Forms()) {
      ASSERT_NE(form, nullptr);
      EXPECT_TRUE(form->isWindow());
      EXPECT_FALSE(form->isVisible());
    }
  }
  EXPECT_EQ(Application::Current(), nullptr);
  EXPECT_EQ(RecordingForm<1>::Variable, nullptr);
  EXPECT_EQ(plainFormVariable, nullptr);
  EXPECT_EQ(RecordingForm<2>::Variable, nullptr);
}

TEST(Application, FormDestroyedElsewhereIsSkippedAtTheEnd) {
  Application application;
  application.AddForm(RecordingForm<1>::Variable);
  application.AddForm(plainFormVariable);
  application.CreateForms();
  delete plainFormVariable;
  plainFormVariable = nullptr;
  EXPECT_EQ(application.Forms().at(1), nullptr);
  EXPECT_EQ(application.MainForm(), RecordingForm<1>::Variable);
}

TEST(Application, RunShowsTheMainFormAndEndsOnlyWhenItReallyClosedWhateverElseIsOpen) {
  Application application;
  application.AddForm(refusingFormVariable);
  application.AddForm(RecordingForm<2>::Variable);
  application.CreateForms();
  QWidget* mainForm = application.MainForm();
  QWidget* other = RecordingForm<2>::Variable;
  QWidget unregistered;  // e.g. a module window created later
  bool mainShownInLoop = false;
  bool runningAfterRefusedClose = false;
  QTimer::singleShot(0, [&] {
    mainShownInLoop = mainForm->isVisible();
    other->show();
    unregistered.show();
    mainForm->close();  // refused
  });
  QTimer::singleShot(50, [&] {
    runningAfterRefusedClose = mainForm->isVisible();
    mainForm->close();
  });
  QTimer guard;  // ends a loop that did not stop by itself
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(10000);
  EXPECT_EQ(application.Run(), 0);
  EXPECT_TRUE(mainShownInLoop);
  EXPECT_TRUE(runningAfterRefusedClose);
  EXPECT_FALSE(mainForm->isVisible());
  // The other windows were left alone: no close handler ran for them.
  EXPECT_TRUE(other->isVisible());
  EXPECT_TRUE(unregistered.isVisible());
}

TEST(Application, ProcessMessagesHandlesWaitingEvents) {
  bool handled = false;
  QMetaObject::invokeMethod(qApp, [&] { handled = true; }, Qt::QueuedConnection);
  Application::ProcessMessages();
  EXPECT_TRUE(handled);
}

TEST(Application, HintTimingsRuleWhenHintsAppearAndHowLongTheyStay) {
  Application application;
  application.SetTitle("Sonvexw_ 10.0");
  EXPECT_EQ(application.Title(), "Sonvexw_ 10.0");

  application.SetHintPause(500);
  EXPECT_EQ(application.HintPause(), 500);
  QWidget widget;
  EXPECT_EQ(widget.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &widget), 500);
  application.SetHintPause(321);
  EXPECT_EQ(widget.style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &widget), 321);

  // A short hide pause, so that the hint is seen to go long before Qt's own 10 s.
  application.SetHintHidePause(150);
  EXPECT_EQ(application.HintHidePause(), 150);
  widget.setToolTip("hint text");
  widget.resize(100, 50);
  widget.show();
  // Let the window's own start-up events (activation among them, which hides hints) pass first.
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 100) Application::ProcessMessages();
  QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), widget.mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(&widget, &help);
  EXPECT_EQ(widget.toolTipDuration(), 150);
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "hint text");
  clock.restart();
  while (QToolTip::isVisible() && clock.elapsed() < 5000) Application::ProcessMessages();
  EXPECT_FALSE(QToolTip::isVisible());
  EXPECT_GE(clock.elapsed(), 100);  // gone by its own timer, not for another reason

  // A later change reaches widgets that showed their hint before; a widget's own time stays.
  application.SetHintHidePause(5000);
  QApplication::sendEvent(&widget, &help);
  EXPECT_EQ(widget.toolTipDuration(), 5000);
  QWidget ownTime;
  ownTime.setToolTip("own");
  ownTime.setToolTipDuration(1234);
  QHelpEvent ownHelp(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
  QApplication::sendEvent(&ownTime, &ownHelp);
  EXPECT_EQ(ownTime.toolTipDuration(), 1234);
  QToolTip::hideText();
}

}  // namespace
}  // namespace platform
