// The video synchronisation window with a scripted player beside the 2D data analysis window:
// the video follows window 1 (its replot, the cursor, a pick), window 1 follows the playing
// video, the step rate, the synchronisation points, the player's buttons, the track bar and the
// window's fit.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analysis/tests/VideoSynchroFixture.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/TrackBar.h"
#include "platform/qt/video/ScriptedVideoPlayer.h"
#include "platform/testing/WindowFit.h"

namespace analysis {
namespace {

class VideoSynchroFormTest : public testsupport::VideoSynchroTest {
 protected:
  void SetUp() override {
    VideoSynchroTest::SetUp();
    auto player = std::make_unique<platform::ScriptedVideoPlayer>();
    player_ = player.get();
    video_.UsePlayer(std::move(player));
    folder_.Write("survey.txt", "00:00:10.000 100 1 0 LINE1.00T\n00:00:20.000 200 2 0 LINE1.00T\n"
                                "00:00:40.000 400 3 0 LINE1.00T\n");
    OpenVideo("survey.mp4");
  }

  // "Open" answered with the video `name` of the test folder, which then opens as 60 s long.
  void OpenVideo(const std::string& name) {
    prompter_.QueueOpenFiles({folder_ / name});
    video_.btnOpenClick();
    player_->Events.FileOpen(60000000, 320, 240);
  }
  void Position(int32_t ms) { player_->Events.Position(static_cast<int64_t>(ms) * 1000); }
  std::string LastRequest() const { return player_->Requests.empty() ? "" : player_->Requests.back(); }
  void Stamp() { window_.Images[1]->Picture().GetCanvas().SetPixel(1, 1, platform::RgbColor(1, 2, 3)); }
  bool Replotted() const { return Picture(1).pixel(1, 1) != qRgb(1, 2, 3); }

  platform::ScriptedVideoPlayer* player_ = nullptr;
};

TEST_F(VideoSynchroFormTest, AReplotOfWindowOneSeeksTheTimeOfItsFirstTraceMovedToTheSynchronisationPoint) {
  struct Case {
    const char* name;
    int at;
    int32_t shift;   // traces from the first shown one to the synchronisation point
    int32_t marked;  // the mark, from the synchronisation point
  };
  window_.ScrollWindowOneTo(60.25);  // trace 121 at the left edge
  const int32_t first = Win().FirstTrace;
  ASSERT_GT(first, 100);
  for (const Case c : {Case{"start", 0, 0, 1}, Case{"middle", 1, 40, 0}, Case{"end", 2, 80, -1}}) {
    SCOPED_TRACE(c.name);
    Follow(2, c.at);
    video_.hide();
    player_->Requests.clear();
    window_.LoadDataClick(window_.Plot1);
    const int32_t trace = first + c.shift;  // 10 s + 0.1 s per trace after trace 100
    const std::string seek = "seek " + std::to_string((trace - 100) * 100000 + 10000000);
    EXPECT_EQ(player_->Requests, (std::vector<std::string>{"pause", seek}));
    EXPECT_TRUE(video_.isVisible());
    EXPECT_TRUE(MarkedAt(trace + c.marked));
    EXPECT_FALSE(MarkedAt(trace + c.marked + (c.at == 2 ? -4 : 4)));  // a trace inside the window
  }
  // First trace 100 in the middle: the video goes to trace 140, which is marked.
  player_->Requests.clear();
  Follow(2, 1);
  video_.ActualizeActVideo(100, true);
  EXPECT_EQ(player_->Requests, (std::vector<std::string>{"pause", "seek 14000000"}));
  EXPECT_TRUE(MarkedAt(140));
  // "proile" and a window whose video button is up leave the video alone.
  player_->Requests.clear();
  Follow(1, 0);
  window_.LoadDataClick(window_.Plot1);
  Follow(2, 0);
  window_.SpeedVideoSynchronization->setChecked(false);
  window_.LoadDataClick(window_.Plot1);
  EXPECT_TRUE(player_->Requests.empty());
}

// The trace under the cursor, whether the amplitude read-out shows it or not.
TEST_F(VideoSynchroFormTest, TheCursorOverWindowOneSeeksTheTimeOfItsTraceUncorrected) {
  Follow(2, 1);
  struct Case {
    double offset;
    int32_t trace;
    const char* seek;
  };
  for (const bool readOut : {true, false}) {
    SCOPED_TRACE(readOut ? "read-out on" : "read-out off");
    window_.ShowAmplitudes->setChecked(readOut);
    CursorReadOut.ReadOutTraceNo = 0;
    for (const Case c : {Case{0, 30, "seek 0"}, Case{0, 75, "seek 0"}, Case{60, 150, "seek 15000000"},
                         Case{160, 390, "seek 39000000"}}) {
      window_.ScrollWindowOneTo(c.offset);
      const QPoint p = PixelOfTrace(c.trace);
      window_.Image1MouseMove(window_.Images[1], Qt::NoButton, p.x(), p.y());
      EXPECT_EQ(LastRequest(), c.seek) << "trace " << c.trace;
    }
  }
}

TEST_F(VideoSynchroFormTest, TheProfileScrollsToTheTraceOfThePlayingTimeAtItsSynchronisationPoint) {
  struct Case {
    const char* name;
    int at;
    double offset;
    int32_t marked;
  };
  for (const Case c : {Case{"start", 0, 99.5, 200}, Case{"middle", 1, 79.5, 200}, Case{"end", 2, 59.5, 199}}) {
    SCOPED_TRACE(c.name);
    VideoSync.LastSyncTrace = 0;
    Follow(1, c.at);
    Position(20000);
    EXPECT_NEAR(Win().XScrollOffset, c.offset, 1e-9);
    EXPECT_NEAR(Win().ShownXMin, plot::PlotGlobals.XMinValues[1] + c.offset, 1e-3);
    EXPECT_EQ(window_.HorScrollBars[1]->value(), std::lround(c.offset / Win().XScrollStep));
    EXPECT_TRUE(MarkedAt(c.marked));
    EXPECT_FALSE(MarkedAt(c.marked + (c.at == 2 ? -4 : 4)));  // a trace inside the window
    EXPECT_EQ(VideoSync.LastSyncTrace, 200);
  }
  EXPECT_TRUE(player_->Requests.size() == 1) << "the video is not moved: " << LastRequest();
}

TEST_F(VideoSynchroFormTest, TheStepRateThinsOutTheSynchronisationsAndATraceScrollsOnlyOnce) {
  Follow(1, 0);
  video_.AutoSynchronizationDelay->setValue(5);
  std::vector<int> synchronisedAt;
  for (int event = 1; event <= 15; ++event) {
    Stamp();
    Position(10000 + event * 1000);
    if (Replotted()) synchronisedAt.push_back(event);
  }
  EXPECT_EQ(synchronisedAt, (std::vector<int>{5, 10, 15}));
  EXPECT_EQ(VideoSync.LastSyncTrace, 250);

  video_.AutoSynchronizationDelay->setValue(1);
  Position(30000);
  Stamp();
  Position(30010);  // still trace 300
  EXPECT_FALSE(Replotted());
  EXPECT_EQ(VideoSync.LastSyncTrace, 300);
}

TEST_F(VideoSynchroFormTest, ARotatedDisplayFollowsNeitherWay) {
  Follow(1, 0);
  plot::PlotGlobals.Rotate90Degree = true;
  const double offset = Win().XScrollOffset;
  Position(20000);
  EXPECT_EQ(Win().XScrollOffset, offset);
  EXPECT_EQ(VideoSync.LastSyncTrace, 0);
  player_->Requests.clear();
  video_.ActualizeActVideo(150, true);
  EXPECT_TRUE(player_->Requests.empty());
  plot::PlotGlobals.Rotate90Degree = false;
}

TEST_F(VideoSynchroFormTest, AVideoWithoutItsSynchronisationFileStopsAndFollowsToTraceAndTimeZero) {
  player_->Requests.clear();
  OpenVideo("other.avi");
  EXPECT_EQ(prompter_.LastMessageText(),
            "video synchronization text file OTHER.TXT not found under the video file directory");
  EXPECT_EQ(player_->Requests, (std::vector<std::string>{"open " + (folder_ / "other.avi"), "stop"}));
  EXPECT_TRUE(VideoSync.VideoSyncRows.empty());
  Follow(1, 0);
  window_.ScrollWindowOneTo(20);
  VideoSync.LastSyncTrace = 150;  // where an earlier video left the profile
  Position(15000);
  EXPECT_EQ(window_.HorScrollBars[1]->value(), window_.HorScrollBars[1]->minimum());
  EXPECT_EQ(VideoSync.LastSyncTrace, 0);
  Follow(2, 0);
  video_.ActualizeActVideo(150, false);
  EXPECT_EQ(LastRequest(), "seek 0");
}

TEST_F(VideoSynchroFormTest, APositionEventDuringAnotherIsDroppedAndTheTrackBarShowsThePlayedRange) {
  QTimer::singleShot(0, &video_, [this] { Position(31000); });
  Position(30000);
  QApplication::processEvents();
  EXPECT_EQ(VideoSync.PositionEventCount, 1);
  EXPECT_EQ(VideoSync.CurrentVideoMs, 30000);
  EXPECT_EQ(video_.lblStatus->text(), QStringLiteral("act:00:00:30.000"));
  EXPECT_EQ(video_.Label1->text(), QStringLiteral("total:00:01:00.000"));
  const platform::TrackBar& bar = *video_.TrackBar1;
  EXPECT_EQ(bar.SelEnd(), bar.maximum() / 2);
  EXPECT_EQ(bar.value(), bar.maximum() / 2);
  EXPECT_TRUE(bar.SliderVisible());

  // The played half of the groove is coloured, the rest is not.
  video_.show();
  const QImage picture = video_.TrackBar1->grab().toImage();
  const QRgb played = video_.TrackBar1->palette().highlight().color().rgb();
  int left = 0, right = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) != played) continue;
      if (x < picture.width() * 2 / 5) ++left;
      if (x > picture.width() * 3 / 5) ++right;
    }
  }
  EXPECT_GT(left, picture.width() / 4);
  EXPECT_EQ(right, 0);
  // A negative time (before the first frame) only shows.
  Position(-40);
  EXPECT_EQ(video_.lblStatus->text(), QStringLiteral("act:-00:00:00.040"));
  EXPECT_EQ(VideoSync.PositionEventCount, 1);
}

TEST_F(VideoSynchroFormTest, TheButtonsDriveThePlayerAndItsFailuresShowInThePanel) {
  player_->Requests.clear();
  video_.SpeedPause->click();
  video_.SpeedPause->click();
  video_.btnStep->click();
  video_.btnStop->click();
  video_.chkmute->click();
  EXPECT_EQ(player_->Requests, (std::vector<std::string>{"pause", "resume", "step", "stop", "mute 1"}));
  player_->ErrorText = "no decoder for this format";
  player_->Events.OpenFailed();
  EXPECT_EQ(video_.VideoPanel->text(), QStringLiteral("no decoder for this format"));
  // Without decoders "Open" shows why in the panel and asks for no file.
  player_->Decoders = false;
  player_->ErrorText = "no decoders";
  const size_t dialogs = prompter_.FileDialogs().size();
  video_.btnOpen->click();
  EXPECT_EQ(prompter_.FileDialogs().size(), dialogs);
  EXPECT_EQ(video_.VideoPanel->text(), QStringLiteral("no decoders"));
  EXPECT_EQ(player_->View, video_.VideoPanel);
}

TEST_F(VideoSynchroFormTest, TheVideoButtonShowsTheWindowAndClosingItReleasesTheButton) {
  EXPECT_FALSE(window_.SpeedVideoSynchronization->isHidden());
  window_.SpeedVideoSynchronization->click();
  EXPECT_TRUE(video_.isVisible());
  platform::testsupport::ExpectFitsWithWholeCaptions(video_);
  platform::testsupport::ExpectPlacedOnScreen(video_);
  video_.close();
  EXPECT_FALSE(window_.SpeedVideoSynchronization->isChecked());
  EXPECT_FALSE(video_.isVisible());
  window_.SpeedVideoSynchronization->click();
  EXPECT_TRUE(video_.isVisible());
  window_.SpeedVideoSynchronization->click();
  EXPECT_FALSE(video_.isVisible());
}

}  // namespace
}  // namespace analysis
