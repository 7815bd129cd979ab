#pragma once
// Manual gain-curve editor of the step "manual gain (y)": the gain curve as gain in dB over
// time, edited with the mouse, with the reference trace before and after the gain. The curve
// points are the edit-value table (sample number, gain in dB, time), which the trace-processing
// window's grid shows at the same time. One instance exists from start-up on; it stays hidden
// until it is shown.
#include <QWidget>
#include <cstdint>

#include "processing/forms/ProcessingFormsState.h"

class QFrame;
class QListWidget;

namespace platform {
class ImageControl;
}

namespace processing {

class TYGainManual : public QWidget {
  Q_OBJECT

 public:
  explicit TYGainManual(QWidget* parent = nullptr);

  // Redraws the curve (with axes when ShowAxis), copies it into the grid and previews the
  // reference trace with the gain.
  void ShowImage1(QObject* Sender, bool ShowAxis);
  void FormActivate();
  void FormResize();
  void Image1MouseDown(int32_t X, int32_t Y);
  void Image1MouseMove(int32_t X, int32_t Y);
  void Image1MouseUp();

  platform::ImageControl* Image1 = nullptr;  // the curve
  QFrame* Panel1 = nullptr;
  QListWidget* ShowCoordinates1 = nullptr;
  QFrame* Panel2 = nullptr;
  platform::ImageControl* Image2 = nullptr;  // the reference trace as read
  platform::ImageControl* Image3 = nullptr;  // the reference trace with the gain

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Pixel of a curve point and the value under a pixel.
  int32_t PixelX(float gain) const;
  int32_t PixelY(float time) const;
  // The nearest point to (X, Y) by the sum of the pixel distances, 0 for an empty list.
  int32_t NearestPoint(int32_t X, int32_t Y) const;
  void SetPoint(int32_t index, float gain, float time);

  static constexpr float GainMin = -20;
  static constexpr float GainMax = 100;
  static constexpr int32_t PlotLeft = 40;
  static constexpr int32_t PlotTop = 40;
  float TimeStart = 0;
  float TimeEnd = 0;
  int32_t PlotWidth = 0;
  int32_t PlotHeight = 0;
  float XScale = 0;  // pixels per dB
  float YScale = 0;  // pixels per time unit
  bool Dragging = false;
  int32_t SelectedPoint = 0;
};

}  // namespace processing
