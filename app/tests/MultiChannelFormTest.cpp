// The channel choice of the quick-2D edition driven offscreen through its handlers: the items and
// the group height per channel count, a click that closes the form, a close without a choice,
// and many channels that scroll inside the form.
#include <QApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/forms/MultiChannelForm.h"
#include "headers/IoState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/WindowFit.h"

namespace shell {
namespace {

class MultiChannelFormTest : public platform::testsupport::SharedStateTest {
 protected:
  // Shows the form for `channels` channels and runs `act` once it is up; the index it returns.
  int32_t Choose(int32_t channels, const std::function<void()>& act) {
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget() != &form_) return;
      driver.stop();
      shownItems_ = form_.SelectChannel->Items();
      shownIndex_ = form_.SelectChannel->ItemIndex();
      shownHeight_ = form_.SelectChannel->height();
      act();
      if (form_.isVisible()) form_.close();  // the test's own end of a showing its action left open
    });
    driver.start();
    return form_.ChooseChannel(channels);
  }

  TMultiChannelForm form_;
  QStringList shownItems_;
  int shownIndex_ = -2;
  int shownHeight_ = 0;
};

TEST_F(MultiChannelFormTest, AClickOnAChannelClosesTheFormWithThatChannel) {
  bool closedByTheClick = false;
  EXPECT_EQ(Choose(2,
                   [&] {
                     form_.SelectChannel->Button(1)->click();
                     closedByTheClick = !form_.isVisible();
                   }),
            1);
  EXPECT_TRUE(closedByTheClick);
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("MultiChannelForm"));
  EXPECT_EQ(shownItems_, (QStringList{"channel 1", "channel 2"}));
  EXPECT_EQ(shownIndex_, -1);
  EXPECT_EQ(shownHeight_, 60);
  EXPECT_EQ(form_.SelectChannel->title(), QStringLiteral("SelectChannel"));
}

TEST_F(MultiChannelFormTest, EveryShowingOffersItsChannelsAnewWithNoneChosen) {
  struct Case {
    int32_t channels;
    int height;
  };
  for (const Case c : {Case{8, 180}, Case{3, 80}, Case{3, 80}}) {
    SCOPED_TRACE(c.channels);
    EXPECT_EQ(Choose(c.channels, [&] { form_.SelectChannel->Button(c.channels - 1)->click(); }), c.channels - 1);
    ASSERT_EQ(shownItems_.size(), c.channels);
    EXPECT_EQ(shownItems_.back(), QStringLiteral("channel %1").arg(c.channels));
    EXPECT_EQ(shownIndex_, -1) << "the choice of the showing before is gone";
    EXPECT_EQ(shownHeight_, c.height);
  }
}

TEST_F(MultiChannelFormTest, ClosingWithoutAChoiceAnswersNoChannel) {
  EXPECT_EQ(Choose(4, [&] { form_.close(); }), -1);
}

TEST_F(MultiChannelFormTest, FitsTheSmallestScreenAndManyChannelsScrollInsideIt) {
  for (const int32_t channels : {2, 11, 24}) {
    SCOPED_TRACE(channels);
    bool lastReachable = false;
    Choose(channels, [&] {
      platform::testsupport::ExpectFitsWithWholeCaptions(form_);
      platform::testsupport::ExpectFrameFitsFreeArea(form_);
      const QRect scroller = form_.ChannelScroller->geometry();
      EXPECT_TRUE(form_.rect().contains(scroller)) << "the channel list stays inside the form";
      QScrollBar* bar = form_.ChannelScroller->verticalScrollBar();
      EXPECT_EQ(bar->isVisible(), channels > 11);
      // The last channel can be brought into view and clicked.
      form_.ChannelScroller->ensureWidgetVisible(form_.SelectChannel->Button(channels - 1));
      QRadioButton* last = form_.SelectChannel->Button(channels - 1);
      const QPoint inForm = last->mapTo(&form_, last->rect().center());
      lastReachable = form_.ChannelScroller->geometry().contains(inForm);
    });
    EXPECT_TRUE(lastReachable);
  }
}

// Installed, the form answers the import's question (the form of the start-up).
TEST_F(MultiChannelFormTest, InstalledAsTheImportsQuestion) {
  const auto saved = io::ImportHandOver.ChooseChannel;
  InstallChannelChoice();
  ASSERT_TRUE(io::ImportHandOver.ChooseChannel);
  MultiChannelForm = &form_;
  int32_t chosen = -2;
  QTimer driver;
  driver.setInterval(0);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != &form_) return;
    driver.stop();
    form_.SelectChannel->Button(2)->click();
  });
  driver.start();
  chosen = io::ImportHandOver.ChooseChannel(3);
  EXPECT_EQ(chosen, 2);
  MultiChannelForm = nullptr;
  io::ImportHandOver.ChooseChannel = saved;
}

}  // namespace
}  // namespace shell
