#pragma once
// Single-trace wiggle window ("act trace"): follows the cursor of the 2D data analysis window and
// shows the trace under it as a wiggle over the shown time range, its amplitude or phase
// spectrum, every trace of a chosen second line, or (in crosshole mode) the other channels of
// the position, with a red line at the cursor's time and a read-out under its own mouse. It can
// line its image up with the 2D window's first image and dock beside or over the 2D window.
// One instance exists from start-up on; it stays hidden until it is shown.
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/WigglePlot.h"
#include "analysis/forms/AnalysisFormsState.h"
#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "shell/profile/ProfileState.h"

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace platform {
class ImageControl;
class RadioGroup;
class UpDownButtons;
}  // namespace platform

namespace analysis {

class TWiggleWindowForm : public QWidget {
  Q_OBJECT

 public:
  explicit TWiggleWindowForm(QWidget* parent = nullptr);

  // Redraws the window for the trace in Traces.TraceBuffer (trace CursorReadOut.ReadOutTraceNo
  // of the current header) under the cursor of display window `ActWindow`, over the times
  // YStart..YEnd with the cursor at CursorTime. The "2. line" view draws its file again only
  // when the file, the time range, the image size or the display gains changed.
  void ActualizeImage(float YStart, float YEnd, float CursorTime, int32_t ActWindow);
  // Lines Image1 up with the 2D window's first image (AutoSize) and docks the window beside or
  // over the 2D window (AutoDock).
  void DoAutoSize();
  // Draws `samples` (or, in the file views, the traces of OpenFileDialog1FileName) with the
  // current view state; the largest absolute sample of the last trace drawn.
  float PlotWiggleWindowTraces(shell::SampleArray& samples, bool spectrum, const std::string& label, float cursorTime,
                               int32_t window, bool clear);

  // `Sender`: the window that shows this one.
  void FormShow(QObject* Sender);
  void FormResize();
  void FormActivate();
  void FormClose();
  void RadioGroup1Click();
  void OpenSecondLineClick();
  void Image1MouseMove(int32_t X, int32_t Y);
  void AutoSizeClick();
  void AutoDockClick();
  void SpinButton1DownClick();
  void SpinButton1UpClick();
  void TraceNormalizeClick();

  // Docked over the 2D window: AutoDock checked and aqua. The 2D layout leaves room for it.
  bool DockedOverDataAnalysis() const;
  platform::Color AutoDockColor() const { return autoDockColor_; }

  QFrame* Panel1 = nullptr;
  platform::RadioGroup* RadioGroup1 = nullptr;
  QLabel* SpectrumScaleEditLabel = nullptr;
  QSpinBox* SpectrumScaleEdit = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* OpenSecondLine = nullptr;
  QCheckBox* AutoSize = nullptr;
  QCheckBox* TraceNormalize = nullptr;
  QCheckBox* ViewSecTrace = nullptr;
  QCheckBox* AutoDock = nullptr;
  platform::UpDownButtons* SpinButton1 = nullptr;
  platform::ImageControl* Image1 = nullptr;
  // The file of the file views, as the open dialog last chose it.
  std::string OpenFileDialog1FileName;
  WiggleViewState State;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What a file view's picture shows: drawn again only when any of it changed.
  struct FileViewKey {
    std::string FileName;
    std::optional<platform::FileStamp> Stamp;
    float FirstValue = 0;
    float LastValue = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Window = 0;
    bool AGCGain = false;
    bool EnergyDecay = false;
    bool operator==(const FileViewKey&) const = default;
  };
  FileViewKey FileViewKeyNow(int32_t window) const;
  // The traces of the file of the file views in columns; false when it drew nothing or stopped
  // early. `largest`: the largest absolute sample of the last trace drawn.
  bool DrawFileTraces(platform::Canvas& canvas, int32_t window, bool clear, float& largest);
  // Draws the cursor trace of the other display window's file in grey over the current trace.
  void DrawSecondTrace(int32_t otherWindow, float cursorTime);
  // Redraws what was drawn last with the current scale (spin buttons, normalize).
  void Redraw();
  void SetAutoDockColor(platform::Color color);
  void ResetDataAnalysis();

  platform::Color autoDockColor_ = platform::clBtnFace;
  std::optional<FileViewKey> shownFileView_;
  // The samples and scaling of the last single-trace drawing, for Redraw.
  shell::SampleArray lastSamples_{};
  bool lastSpectrum_ = false;
  // Work buffers: the spectrum of the current trace, a redrawn trace, a trace of a file view.
  shell::SampleArray spectrum_{};
  shell::SampleArray redrawn_{};
  shell::SampleArray fileTrace_{};
};

}  // namespace analysis
