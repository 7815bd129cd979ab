#pragma once
// The movie recorder: a small stay-on-top window that records what a display window shows,
// slide by slide, into <project>/<name>.mpg. A display window (the host) opens it through its
// movie menu item and hands it a picture of its display whenever a new slide exists; the
// recorder holds the settings, the movie writer and the recording state.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "analysis/MovieFile.h"
#include "analysis/Mpeg.h"
#include "analysis/forms/AnalysisFormsState.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QToolButton;

namespace platform {
class RadioGroup;
}

namespace analysis {

// Registers `host` for the life of `owner` (a QObject child that unregisters when destroyed).
void RegisterMovieHost(QObject& owner, MovieHostKind kind, MovieHost host);

class TCreateMPEGFile : public QWidget {
  Q_OBJECT

 public:
  explicit TCreateMPEGFile(QWidget* parent = nullptr);
  ~TCreateMPEGFile() override;

  QToolButton* MPEGRecord;
  QToolButton* MPEGPlay;
  QToolButton* MPEGPause;
  QToolButton* MPEGStop;
  QLabel* MPEGFileNameLabel;
  QLineEdit* MPEGFileNameEdit;
  platform::RadioGroup* MPEGFrequency;  // "24 Hz" .. "1 Hz"
  QLabel* Label1;                       // "quality"
  QSlider* tbQuant;                     // 0..7: the quantiser scale of MovieQuantization
  QLabel* Label2;                       // "compr."
  QLabel* MPEGActSlideLabel;
  QSpinBox* MPEGActSlide;  // slides of the current recording
  QCheckBox* MJPEGOnly;    // every slide an I-picture
  QCheckBox* MPEGTotalScreen;
  QCheckBox* MPEGGpsMap;

  // The record button toggled: released, the recording stops; pressed with a name, the movie
  // file is created and the first slide taken from the host whose movie item is checked.
  void MPEGRecordClick();
  // Ends the movie, puts the buttons up, unchecks the hosts' movie items and closes the window.
  void MPEGStopClick();
  // Play can only be pressed while recording.
  void MPEGPlayClick();
  // Pause releases Play, which suspends the adding of slides.
  void MPEGPauseClick();
  // The option to record the whole screen is offered only to hosts that can.
  void FormActivate();
  // Shown for `host`: the GPS map option only for the hosts that have one.
  void FormShow(MovieHostKind host);

  // The recording protocol, followed by a host's copy routine with its movie item as Sender:
  // `picture` (of the host's display, or the whole screen with "total screen") is enlarged to
  // whole macroblocks; before Play the movie is opened at its size, while playing it is added
  // as the next slide (an I-picture every tenth slide or with "MJPEG", else a P-picture) and
  // held by the frequency. A size change or a writer error stops the recording through the
  // host.
  void RecordSlide(QImage picture, MovieHostKind host);

  // The movie writer of the current recording.
  const TMpeg* ActMpg() const { return actMpg_.get(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void SetButtonsIdle();
  void StopThroughHost(MovieHostKind host);
  bool AddSlide(const QImage& slide);

  std::unique_ptr<TMpeg> actMpg_;
  MovieFile movieFile_;  // the file of the current recording (MPEGOutStream)
};

}  // namespace analysis
