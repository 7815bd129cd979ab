// The video synchronisation window with the system's player, offscreen, on a 4-second video
// that the test makes with ffmpeg: the video opens with its duration and plays, pauses and
// seeks; the playing video scrolls the 2D window, the cursor over window 1 moves the video, and
// a file the decoders cannot read is reported in the panel.
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>
#include <string>

#include "analysis/tests/VideoSynchroFixture.h"
#include "platform/qt/video/VideoPlayer.h"

namespace analysis {
namespace {

class VideoSynchroPlayerTest : public testsupport::VideoSynchroTest {
 protected:
  void SetUp() override {
    VideoSynchroTest::SetUp();
    if (!video_.Player().Available()) GTEST_SKIP() << video_.Player().LastErrMsg();
    // 4 s of the moving test picture at 25 frames per second, MPEG-4 in MP4; traces 1 .. 400
    // were recorded from 0 to 4 s.
    videoFile_ = folder_ / "survey.mp4";
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                           "testsrc=size=160x120:rate=25:duration=4", "-c:v", "mpeg4", "-pix_fmt",
                                           "yuv420p", QString::fromStdString(videoFile_)}),
              0);
    folder_.Write("survey.txt", "00:00:00.001 1 0 0 LINE1.00T\n00:00:04.000 400 0 0 LINE1.00T\n");
    video_.show();
  }
  void TearDown() override {
    video_.btnStopClick();
    VideoSynchroTest::TearDown();
  }

  // Processes events until `done` holds or 15 s have passed; whether it holds.
  static bool WaitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(15000);
    while (!done() && !deadline.hasExpired()) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
    return done();
  }
  static void Wait(int ms) {
    QDeadlineTimer deadline(ms);
    WaitFor([&] { return deadline.hasExpired(); });
  }
  void OpenVideo(const std::string& file) {
    prompter_.QueueOpenFiles({file});
    video_.btnOpen->click();
  }

  std::string videoFile_;
};

TEST_F(VideoSynchroPlayerTest, TheVideoOpensWithItsDurationPlaysPausesAndFollowsTheCursor) {
  OpenVideo(videoFile_);
  ASSERT_TRUE(WaitFor([&] { return video_.FDuration > 0; })) << video_.VideoPanel->text().toStdString();
  EXPECT_NEAR(static_cast<double>(video_.FDuration), 4e6, 1e5);
  EXPECT_EQ(VideoSync.VideoSyncRows.size(), 2U);
  ASSERT_TRUE(WaitFor([] { return VideoSync.PositionEventCount >= 10; }));
  EXPECT_GT(VideoSync.CurrentVideoMs, 0);
  EXPECT_TRUE(video_.lblStatus->text().startsWith(QStringLiteral("act:00:00:0")));

  // The frame fills the panel: the test picture's colour bars are there.
  const QImage frame = video_.VideoPanel->grab().toImage();
  int coloured = 0;
  for (int y = 0; y < frame.height(); y += 2) {
    for (int x = 0; x < frame.width(); x += 2) {
      const QColor c(frame.pixel(x, y));
      coloured += c.saturation() > 150 && c.value() > 150 ? 1 : 0;
    }
  }
  EXPECT_GT(coloured, frame.width() * frame.height() / 40);

  video_.SpeedPause->click();
  Wait(300);
  const int32_t paused = VideoSync.CurrentVideoMs;
  Wait(500);
  EXPECT_EQ(VideoSync.CurrentVideoMs, paused) << "paused";

  // The cursor over trace 200 moves the video to the time it was recorded, 1.995 s.
  Follow(2, 0);
  window_.ScrollWindowOneTo(80);
  const QPoint p = PixelOfTrace(200);
  window_.Image1MouseMove(window_.Images[1], Qt::NoButton, p.x(), p.y());
  ASSERT_EQ(CursorReadOut.ReadOutTraceNo, 200);
  EXPECT_TRUE(WaitFor([] { return std::abs(VideoSync.CurrentVideoMs - 1995) <= 80; })) << VideoSync.CurrentVideoMs;
}

TEST_F(VideoSynchroPlayerTest, ThePlayingVideoScrollsTheProfileToTheTraceOfItsTime) {
  Follow(1, 0);
  OpenVideo(videoFile_);
  ASSERT_TRUE(WaitFor([] { return VideoSync.LastSyncTrace > 120; })) << VideoSync.LastSyncTrace;
  const int32_t trace = VideoSync.LastSyncTrace;
  EXPECT_DOUBLE_EQ(Win().XScrollOffset, (trace - 1) * 0.5);
  EXPECT_TRUE(MarkedAt(trace)) << trace;
  EXPECT_FALSE(MarkedAt(trace + 10));
  EXPECT_NEAR(trace, 1 + 399.0 / 3999 * (VideoSync.CurrentVideoMs - 1), 1.01);
}

TEST_F(VideoSynchroPlayerTest, AFileTheDecodersCannotReadIsReportedInThePanelAndTheWindowStaysUsable) {
  const std::string broken = folder_.Write("broken.mp4", std::string(4000, 'x'));
  OpenVideo(broken);
  ASSERT_TRUE(WaitFor([&] { return !video_.VideoPanel->text().isEmpty(); }));
  EXPECT_EQ(video_.VideoPanel->text().toStdString(), video_.Player().LastErrMsg());
  EXPECT_EQ(video_.FDuration, 0);
  OpenVideo(videoFile_);
  EXPECT_TRUE(WaitFor([&] { return video_.FDuration > 0; }));
  EXPECT_TRUE(video_.VideoPanel->text().isEmpty());
}

}  // namespace
}  // namespace analysis
