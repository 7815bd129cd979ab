#pragma once
// Video synchronisation window: plays a survey video beside the 2D data analysis window and
// keeps it in step with the primary profile through the video's synchronisation file, either
// way: "proile" scrolls window 1 to the trace recorded at the playing time, "video" moves the
// video to the time a trace of the profile was recorded. One instance exists from start-up on;
// it stays hidden until the 2D window's "video" button shows it. Hiding or closing it does not
// stop the player.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "analysis/forms/AnalysisFormsState.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace platform {
class RadioGroup;
class TrackBar;
class VideoPlayer;
}  // namespace platform

namespace analysis {

class TVideoSynchroForm : public QWidget {
  Q_OBJECT

 public:
  explicit TVideoSynchroForm(QWidget* parent = nullptr);
  ~TVideoSynchroForm() override;

  QPushButton* btnOpen;
  QPushButton* SpeedPause;  // "Pause": down pauses, up resumes
  QPushButton* btnStep;
  QPushButton* btnStop;
  // "synchronization": "no", "proile" (the profile follows the video), "video" (the video
  // follows the profile).
  platform::RadioGroup* AutoSynchronization;
  // "synchronize at": "start", "middle", "end" of window 1.
  platform::RadioGroup* ProfileDataStart;
  QLabel* AutoSynchronizationDelayLabel;
  QSpinBox* AutoSynchronizationDelay;  // "step rate:": every n-th position event synchronises
  QCheckBox* chkmute;
  QLabel* Label1;     // the duration
  QLabel* lblStatus;  // the playing position
  QLabel* VideoPanel;  // the video is drawn into it; it shows the player's error texts
  platform::TrackBar* TrackBar1;  // the position and the played range

  // The player in use: the one a test installed, else (made at first use) the system's.
  platform::VideoPlayer& Player();
  void UsePlayer(std::unique_ptr<platform::VideoPlayer> player);

  // Moves the video to the time trace ActTrace was recorded. With CorrectTracePosition the
  // trace is the first one of window 1 and is moved to the synchronisation point first, which
  // is then marked on window 1.
  void ActualizeActVideo(int32_t ActTrace, bool CorrectTracePosition);
  // Pauses the player and moves it to ActPosition milliseconds.
  void GoToVideoPosition(int32_t ActPosition);
  // Window 1 scrolled to the trace recorded at video time VideoMs, which is marked.
  void SyncProfileToVideo(int32_t VideoMs);

  void btnOpenClick();
  void FFPlayerOpenFailed();
  void FFPlayerFileOpen(int64_t ADuration, int32_t AFrameWidth, int32_t AFrameHeight);
  // A position event of the player (APTS microseconds). One that arrives while an earlier one
  // is still processing pending messages is dropped.
  void FFPlayerPosition(int64_t APTS);
  void SpeedPauseClick();
  void btnStepClick();
  void btnStopClick();
  void chkMuteClick();

  // The video opened last and its duration in microseconds.
  const std::string& VideoFileName() const { return videoFileName_; }
  int64_t FDuration = 0;
  // Set while the handlers themselves move the track bar.
  bool FTrackChanging = false;

 protected:
  // Puts the 2D window's "video" button up.
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<platform::VideoPlayer> player_;
  std::string videoFileName_;
  bool positionEventRunning_ = false;
};

}  // namespace analysis
