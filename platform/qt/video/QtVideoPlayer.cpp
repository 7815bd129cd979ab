/*
 * Plays a local file through Qt Multimedia and reports to the owner through Events. TryOpen sets
 * opening_, and StatusChanged or Failed clears it before it calls out, so one open gives at most
 * one FileOpen or OpenFailed. Frames go from the sink to a child widget of the caller's view and
 * their times to Events.Position. Qt counts player positions in milliseconds, Events in
 * microseconds, hence the factors of 1000.
 */
#include "platform/qt/video/QtVideoPlayer.h"

#include <QAudioOutput>
#include <QEvent>
#include <QImage>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>
#include <cmath>

#include "platform/qt/Win1252.h"

namespace platform {

// Draws the last frame, scaled into its parent's area with the proportions kept, on black.
class QtVideoPlayerFrameView : public QWidget {
 public:
  explicit QtVideoPlayerFrameView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // No layout manages this widget, so it follows the parent's size by watching its resize
    // events.
    parent->installEventFilter(this);
    setGeometry(parent->rect());
  }
  void Show(QImage frame) {
    frame_ = std::move(frame);
    if (isHidden()) show();
    update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (frame_.isNull()) return;
    const QSize size = frame_.size().scaled(this->size(), Qt::KeepAspectRatio);
    // A 1920x1080 frame in an 800x600 view scales to 800x450 and is drawn at y = 75, between two
    // black bars.
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame_);
  }

 private:
  QImage frame_;
};

struct QtVideoPlayer::Parts {
  QMediaPlayer player;
  QAudioOutput audio;
  QVideoSink sink;
  // The parent widget owns the view and deletes it with itself; the pointer then reads null
  // instead of dangling.
  QPointer<QtVideoPlayerFrameView> view;
};

QtVideoPlayer::QtVideoPlayer() : parts_(std::make_unique<Parts>()) {
  QMediaPlayer& player = parts_->player;
  player.setAudioOutput(&parts_->audio);
  player.setVideoSink(&parts_->sink);
  QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player, [this] { StatusChanged(); });
  QObject::connect(&player, &QMediaPlayer::errorOccurred, &player,
                   [this](QMediaPlayer::Error error, const QString& text) {
                     if (error != QMediaPlayer::NoError) Failed(ToWin1252(text));
                   });
  // The sink may be fed on a rendering thread; the player's context makes the handler run on
  // the user-interface thread.
  QObject::connect(&parts_->sink, &QVideoSink::videoFrameChanged, &player, [this](const QVideoFrame& frame) {
    // A frame already queued when Stop is called arrives afterwards; showing it would bring the
    // hidden view back.
    if (!frame.isValid() || parts_->player.playbackState() == QMediaPlayer::StoppedState) return;
    if (parts_->view) parts_->view->Show(frame.toImage());
    // A frame without a start time reports a negative one, so the player's position stands in.
    const int64_t time = frame.startTime() >= 0 ? frame.startTime() : parts_->player.position() * 1000;
    if (Events.Position) Events.Position(time);
  });
}

QtVideoPlayer::~QtVideoPlayer() {
  parts_->player.stop();
  // The parent widget may outlive the player, so the view is removed here rather than left with
  // it.
  delete parts_->view.data();
}

bool QtVideoPlayer::Available() {
  if (parts_->player.isAvailable()) return true;
  error_ = "no video decoders are available on this system";
  return false;
}

void QtVideoPlayer::TryOpen(const std::string& fileName, QWidget* view, bool paused) {
  if (parts_->view == nullptr || parts_->view->parentWidget() != view) {
    delete parts_->view.data();
    parts_->view = new QtVideoPlayerFrameView(view);
    // Hidden until the first frame, whose Show makes it visible.
    parts_->view->hide();
  }
  QMediaPlayer& player = parts_->player;
  player.stop();
  // Through no source, so that the file is loaded anew also when it is the one open.
  player.setSource(QUrl());
  error_.clear();
  opening_ = true;
  // Reset before the new source is set, since setSource may already report LoadingMedia.
  loading_ = false;
  player.setSource(QUrl::fromLocalFile(FromWin1252(fileName)));
  if (paused) {
    player.pause();
  } else {
    player.play();
  }
}

void QtVideoPlayer::StatusChanged() {
  QMediaPlayer& player = parts_->player;
  const QMediaPlayer::MediaStatus status = player.mediaStatus();
  if (status == QMediaPlayer::InvalidMedia) {
    Failed(ToWin1252(player.errorString()));
    return;
  }
  if (status == QMediaPlayer::LoadingMedia) loading_ = true;
  // The states the player passes through while it leaves the previous file do not count.
  if (!opening_ || !loading_ ||
      (status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferingMedia &&
       status != QMediaPlayer::BufferedMedia)) {
    return;
  }
  opening_ = false;
  const QMediaMetaData data = player.metaData();
  const double rate = data.value(QMediaMetaData::VideoFrameRate).toDouble();
  // In microseconds: 25 frames per second give 40000, 29.97 give 33367.
  frameDuration_ = rate > 0 ? static_cast<int64_t>(std::llround(1e6 / rate)) : 40000;
  const QSize size = data.value(QMediaMetaData::Resolution).toSize();
  if (Events.FileOpen) Events.FileOpen(player.duration() * 1000, size.width(), size.height());
}

void QtVideoPlayer::Failed(const std::string& text) {
  // Done before the check below, so that an error during playback hides the view too.
  if (parts_->view) parts_->view->hide();
  // The first error of a file tells why; those that follow it are its consequences.
  if (!opening_) return;
  error_ = text.empty() ? "the video cannot be opened" : text;
  opening_ = false;
  if (Events.OpenFailed) Events.OpenFailed();
}

void QtVideoPlayer::Pause() { parts_->player.pause(); }

void QtVideoPlayer::Resume() { parts_->player.play(); }

void QtVideoPlayer::StepToNextFrame() {
  QMediaPlayer& player = parts_->player;
  player.pause();
  // A duration of 40000 moves 40 ms; the minimum of 1 keeps the position advancing when a frame
  // lasts under a millisecond.
  player.setPosition(player.position() + std::max<int64_t>(frameDuration_ / 1000, 1));
}

void QtVideoPlayer::Stop() {
  parts_->player.stop();
  if (parts_->view) parts_->view->hide();
}

void QtVideoPlayer::Seek(int64_t time) { parts_->player.setPosition(time / 1000); }

void QtVideoPlayer::SetMute(bool mute) { parts_->audio.setMuted(mute); }

}  // namespace platform
