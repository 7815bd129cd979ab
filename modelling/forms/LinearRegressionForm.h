#pragma once
// The linear regression window: the forward ("*") and reverse ("o") travel times of a refractor
// over distance, a fitted line with its velocity per range of the range table (EditValues), and
// the range borders dragged with the mouse to refit them; "take over" writes the mean velocity of
// each range into the actual layer's points. The ray panel's wavefront inversion shows it
// modally.
#include <QDialog>
#include <cstdint>

#include "modelling/WavefrontInversion.h"

class QListWidget;
class QPushButton;
class QWidget;

namespace platform {
class ImageControl;
}

namespace modelling {

class TLinearRegressionForm : public QDialog {
 public:
  explicit TLinearRegressionForm(QWidget* owner);

  // The points to show; point i is point i of the actual layer.
  void SetRegressionPoints(RegressionPoints points) { points_ = std::move(points); }
  const RegressionPoints& Points() const { return points_; }

  // Clears the picture, takes the ranges and scales of the points, draws the axes (showAxis) and
  // the points.
  void ShowLinRegressionPoints(bool showAxis);
  // The fitted line of points istart..iend in the colour icolor with its velocity label.
  void ShowSingleLinRegression(int32_t icolor, int32_t istart, int32_t iend, float regB, float regM, float scale);
  // A picture of the image's size, the points with axes and every range's two lines.
  void FormResize();

  // Mouse on the picture, in its pixels.
  void Image1MouseDown(int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp();
  // The range border (EditValues index) nearest to x, 0 with no ranges.
  int32_t FindNearestRangeBoundary(int x, bool setDragging);

  void TakeOverButtonClick();
  void CloseButtonClick();

  // The screen position of (x, t).
  int PixelX(float x) const;
  int PixelY(float t) const;

  platform::ImageControl* Image1 = nullptr;
  QWidget* ControlPanel = nullptr;
  QPushButton* Reset = nullptr;  // "Reset", no action
  QListWidget* ShowCoordinates1 = nullptr;
  QPushButton* CloseButton = nullptr;
  QPushButton* TakeOverButton = nullptr;

  float RegressionXMin = 0;
  float RegressionXMax = 0;
  float RegressionTMin = 0;
  float RegressionTMax = 0;
  float RegressionXFactor = 0;  // pixels per distance unit
  float RegressionTFactor = 0;  // pixels per time unit
  int32_t RegressionLeft = 40;
  int32_t RegressionTop = 40;
  int32_t RegressionWidth = 0;
  int32_t RegressionHeight = 0;
  bool BoundaryDragging = false;
  int32_t SelectedBoundary = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The regression point whose screen x is nearest to x, 0 for none.
  int32_t NearestPoint(int x) const;
  void MoveSelectedBoundary(int x);
  RegressionPoints points_;
};

}  // namespace modelling
