/*
 * Couples a video player with window 1 of the 2D window in both directions. Opening a video loads
 * its table of trace and time pairs into the shared VideoSync state; from then on the player's
 * position events update the time label and track bar and, in the profile mode, scroll the section
 * to the matching trace. The other way round, a trace is turned into a video time through the same
 * table and the paused player seeks to it. Player times are in microseconds, the table is asked in
 * milliseconds.
 */
#include "analysis/forms/VideoSynchroForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/AnalysisState.h"
#include "analysis/VideoSyncTable.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/TrackBar.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/video/QtVideoPlayer.h"
#include "plot/PlotState.h"
#include "plot/SectionOverlays.h"
#include "shell/profile/ProfileState.h"

namespace analysis {
namespace {

// Items of "synchronization" and "synchronize at".
constexpr int kProfileFollows = 1;
constexpr int kVideoFollows = 2;
constexpr int kAtMiddle = 1;
constexpr int kAtEnd = 2;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
int32_t RoundToInt(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

QPushButton* Button(QWidget* parent, const char* caption) {
  return new QPushButton(QString::fromLatin1(caption), parent);
}

// The trace mark over window 1 of the 2D window.
void MarkTraceOnWindowOne(int32_t trace) {
  // DataAnalysis is used unchecked here, so callers must test it for null first.
  platform::QtPicture& picture = DataAnalysis->Images[1]->Picture();
  plot::DrawTraceMarkBox(picture, trace, 1, true);
  picture.Repaint();
}

}  // namespace

TVideoSynchroForm::TVideoSynchroForm(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("video synchronization"));
  btnOpen = Button(this, "Open");
  SpeedPause = Button(this, "Pause");
  SpeedPause->setCheckable(true);
  btnStep = Button(this, "Step");
  btnStop = Button(this, "Stop");
  AutoSynchronization = new platform::RadioGroup(QStringLiteral("synchronization"), this);
  AutoSynchronization->SetItems({QStringLiteral("no"), QStringLiteral("proile"), QStringLiteral("video")});
  AutoSynchronization->SetColumns(3);
  AutoSynchronization->SetItemIndex(0);
  ProfileDataStart = new platform::RadioGroup(QStringLiteral("synchronize at"), this);
  ProfileDataStart->SetItems({QStringLiteral("start"), QStringLiteral("middle"), QStringLiteral("end")});
  ProfileDataStart->SetColumns(3);
  ProfileDataStart->SetItemIndex(0);
  AutoSynchronizationDelayLabel = new QLabel(QStringLiteral("step rate:"), this);
  AutoSynchronizationDelay = new QSpinBox(this);
  AutoSynchronizationDelay->setRange(1, 1000);
  AutoSynchronizationDelay->setValue(1);
  chkmute = new QCheckBox(QStringLiteral("audiomute"), this);
  Label1 = new QLabel(QStringLiteral("total: "), this);
  lblStatus = new QLabel(QStringLiteral("act:"), this);
  VideoPanel = new QLabel(this);
  VideoPanel->setAlignment(Qt::AlignCenter);
  VideoPanel->setWordWrap(true);
  VideoPanel->setFrameShape(QFrame::Panel);
  VideoPanel->setFrameShadow(QFrame::Sunken);
  VideoPanel->setMinimumSize(320, 240);
  TrackBar1 = new platform::TrackBar(this);
  TrackBar1->setTickInterval(5);

  auto* controls = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(btnOpen), static_cast<QWidget*>(SpeedPause), static_cast<QWidget*>(btnStep),
                     static_cast<QWidget*>(btnStop)}) {
    controls->addWidget(w, 0, Qt::AlignVCenter);
  }
  controls->addWidget(AutoSynchronization);
  controls->addWidget(ProfileDataStart);
  controls->addWidget(AutoSynchronizationDelayLabel);
  controls->addWidget(AutoSynchronizationDelay);
  controls->addWidget(chkmute);
  controls->addStretch();
  auto* times = new QHBoxLayout;
  times->addWidget(Label1);
  times->addSpacing(24);
  times->addWidget(lblStatus);
  times->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addLayout(times);
  layout->addWidget(VideoPanel, 1);
  layout->addWidget(TrackBar1);
  resize(sizeHint().expandedTo(QSize(640, 520)));

  connect(btnOpen, &QPushButton::clicked, this, [this] { btnOpenClick(); });
  // clicked arrives after the button has changed its checked state, so SpeedPauseClick reads the
  // new state; setChecked from code does not trigger it.
  connect(SpeedPause, &QPushButton::clicked, this, [this] { SpeedPauseClick(); });
  connect(btnStep, &QPushButton::clicked, this, [this] { btnStepClick(); });
  connect(btnStop, &QPushButton::clicked, this, [this] { btnStopClick(); });
  connect(chkmute, &QCheckBox::clicked, this, [this] { chkMuteClick(); });
}

TVideoSynchroForm::~TVideoSynchroForm() = default;

// Creates the Qt player on first use, unless UsePlayer has already installed another one.
platform::VideoPlayer& TVideoSynchroForm::Player() {
  if (player_ == nullptr) UsePlayer(std::make_unique<platform::QtVideoPlayer>());
  return *player_;
}

// Takes ownership and replaces any earlier player. The handlers capture this form, so the player
// must not call them after the form is gone.
void TVideoSynchroForm::UsePlayer(std::unique_ptr<platform::VideoPlayer> player) {
  player_ = std::move(player);
  player_->Events.FileOpen = [this](int64_t duration, int32_t width, int32_t height) {
    FFPlayerFileOpen(duration, width, height);
  };
  player_->Events.OpenFailed = [this] { FFPlayerOpenFailed(); };
  player_->Events.Position = [this](int64_t time) { FFPlayerPosition(time); };
}

void TVideoSynchroForm::btnOpenClick() {
  // Clearing the last trace keeps the first scroll for a new video from being skipped as a repeat.
  // Both resets happen even when the file choice is then cancelled.
  VideoSync.PositionEventCount = 0;
  VideoSync.LastSyncTrace = 0;
  platform::VideoPlayer& player = Player();
  if (!player.Available()) {
    VideoPanel->setText(platform::FromWin1252(player.LastErrMsg()));
    return;
  }
  platform::FileDialogRequest request;
  request.filter = "video files|*.mp4;*.avi;*.mpg;*.mpeg;*.mov;*.mkv;*.wmv|all files|*.*";
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (files.empty()) return;
  // Stored before TryOpen because FFPlayerFileOpen uses this name to read the synchronization
  // table.
  videoFileName_ = files.front();
  VideoPanel->clear();
  player.TryOpen(videoFileName_, VideoPanel, false);
}

void TVideoSynchroForm::FFPlayerOpenFailed() { VideoPanel->setText(platform::FromWin1252(Player().LastErrMsg())); }

void TVideoSynchroForm::FFPlayerFileOpen(int64_t ADuration, int32_t, int32_t) {
  FDuration = ADuration;
  Label1->setText(platform::FromWin1252("total:" + FormatVideoTime(ADuration)));
  TrackBar1->setTickInterval(5);
  // One slider step is about one pixel of the bar's present width; the lower bound of 1 keeps the
  // range from being empty.
  TrackBar1->setRange(0, std::max(TrackBar1->width(), 1));
  TrackBar1->SetSelection(0, 0);
  TrackBar1->SetSliderVisible(ADuration > 0);
  // While this flag is set, FFPlayerPosition leaves the slider alone.
  FTrackChanging = true;
  TrackBar1->setValue(0);
  FTrackChanging = false;
  bool missing = false;
  ReadVideoSyncFile(videoFileName_, VideoSync.VideoSyncRows, missing);
  if (missing) btnStopClick();
}

// Handles one position event at a time: processEvents below can deliver the next one while this
// one is still running, and such an event is dropped.
void TVideoSynchroForm::FFPlayerPosition(int64_t APTS) {
  if (positionEventRunning_) return;
  positionEventRunning_ = true;
  VideoSync.CurrentVideoMs = static_cast<int32_t>(APTS / 1000);
  lblStatus->setText(platform::FromWin1252("act:" + FormatVideoTime(APTS)));
  if (APTS >= 0 && FDuration > 0) {
    ++VideoSync.PositionEventCount;
    // Multiplies before dividing to keep the fraction: 30 s of a 120 s video on a bar with maximum
    // 600 gives 150.
    const auto played = static_cast<int>(APTS * TrackBar1->maximum() / FDuration);
    TrackBar1->SetSelection(0, played);
    // With the left mouse button down the slider stays where the user holds it; only the selection
    // goes on showing the played part.
    if (!FTrackChanging && !(QApplication::mouseButtons() & Qt::LeftButton)) {
      FTrackChanging = true;
      TrackBar1->setValue(played);
      FTrackChanging = false;
    }
    // The step rate thins out the scrolling: at 5, only every fifth counted event moves the
    // profile. The spin box starts at 1, so the modulo never divides by zero.
    if (AutoSynchronization->ItemIndex() == kProfileFollows &&
        VideoSync.PositionEventCount % AutoSynchronizationDelay->value() == 0) {
      SyncProfileToVideo(VideoSync.CurrentVideoMs);
    }
    QApplication::processEvents();
  }
  positionEventRunning_ = false;
}

void TVideoSynchroForm::SpeedPauseClick() {
  if (SpeedPause->isChecked()) {
    Player().Pause();
  } else {
    Player().Resume();
  }
}

void TVideoSynchroForm::btnStepClick() { Player().StepToNextFrame(); }

void TVideoSynchroForm::btnStopClick() {
  Player().Stop();
  VideoPanel->repaint();
}

void TVideoSynchroForm::chkMuteClick() { Player().SetMute(chkmute->isChecked()); }

void TVideoSynchroForm::closeEvent(QCloseEvent* event) {
  event->accept();
  // Releases the 2D window's button so that it agrees with the closed form.
  if (DataAnalysis != nullptr) DataAnalysis->SpeedVideoSynchronization->setChecked(false);
}

void TVideoSynchroForm::GoToVideoPosition(int32_t ActPosition) {
  platform::VideoPlayer& player = Player();
  player.Pause();
  // Widened before the multiplication, since milliseconds times 1000 would overflow 32 bits after
  // about 36 minutes of video.
  player.Seek(static_cast<int64_t>(ActPosition) * 1000);
}

// Seeks the video to the time of a trace. With CorrectTracePosition the trace is taken as the
// window's left edge and moved to the chosen reference point: a shown range of 20 at an increment
// of 0.05 adds 200 traces for the middle and 400 for the end. A zero increment skips the shift,
// which would divide by it.
void TVideoSynchroForm::ActualizeActVideo(int32_t ActTrace, bool CorrectTracePosition) {
  if (plot::PlotGlobals.Rotate90Degree) return;
  const double increment = shell::FileHeader.TraceIncrement;
  const double range = AnalysisWindow.Win[1].ShownXRange;
  const int at = ProfileDataStart->ItemIndex();
  if (CorrectTracePosition && increment != 0) {
    if (at == kAtMiddle) ActTrace += RoundToInt(0.5 * range / increment);
    if (at == kAtEnd) ActTrace += RoundToInt(range / increment);
  }
  GoToVideoPosition(RoundToInt(VideoTimeOfTrace(VideoSync.VideoSyncRows, ActTrace)));
  if (CorrectTracePosition && DataAnalysis != nullptr) {
    // At the start and end settings the mark sits one trace inside the window's edge.
    MarkTraceOnWindowOne(at == kAtMiddle ? ActTrace : at == kAtEnd ? ActTrace - 1 : ActTrace + 1);
  }
}

// Scrolls window 1 so that the trace belonging to the video time lies at the chosen reference
// point. Successive events often give the same trace, and those return early without scrolling or
// drawing again.
void TVideoSynchroForm::SyncProfileToVideo(int32_t VideoMs) {
  if (plot::PlotGlobals.Rotate90Degree || DataAnalysis == nullptr) return;
  const int32_t trace = TraceAtVideoTime(VideoSync.VideoSyncRows, VideoMs);
  const plot::SectionWindowState& window = AnalysisWindow.Win[1];
  if (window.XScrollStep == 0 || trace == VideoSync.LastSyncTrace) return;
  const int at = ProfileDataStart->ItemIndex();
  // Traces count from 1, so trace 401 at an increment of 0.05 lies at 20; with a shown range of 20
  // the left edge becomes 10 for the middle and 0 for the end.
  double x = (trace - 1) * static_cast<double>(shell::FileHeader.TraceIncrement);
  if (at == kAtMiddle) x -= 0.5 * window.ShownXRange;
  if (at == kAtEnd) x -= window.ShownXRange;
  DataAnalysis->ScrollWindowOneTo(x);
  // Drawn after the scroll, so that the mark is placed in the section's new position.
  MarkTraceOnWindowOne(at == kAtEnd ? trace - 1 : trace);
  VideoSync.LastSyncTrace = trace;
}

}  // namespace analysis
