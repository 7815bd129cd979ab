#pragma once
// The 3D window's group "XYZ-cuts options" of the xyz-cuts view: the track bars with their edits
// of the x-cut, the y-cut and the slice, the step range, the smoothing, the grouping of the
// three windows, the two true-scale options, the mouse-wheel button and the sketch of the three
// cuts in the block. The window's handlers act on it.
#include <QGroupBox>

class QCheckBox;
class QSlider;
class QSpinBox;
class QToolButton;

namespace platform {
class ImageControl;
class RadioGroup;
}  // namespace platform

namespace threed {

class TXYZCutsPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit TXYZCutsPanel(QWidget* parent);

  // The bars and edits of the x-cuts, y-cuts and slices: 1..the count of their axis.
  void SetCounts(int32_t xCount, int32_t yCount, int32_t zCount);

  QSlider* XTrackBar;
  QSpinBox* XTrackEdit;
  QSlider* YTrackBar;
  QSpinBox* YTrackEdit;
  QSlider* ZTrackBar;
  QSpinBox* ZTrackEdit;
  QSpinBox* XYZStepRangeEdit;            // "step range"
  QSpinBox* XYZSmoothingEdit;            // "smoothing"
  QCheckBox* XYZSmoothingOnlySlices;     // "only slices"
  platform::RadioGroup* XYZCutsGrouping;  // "grouping"
  QCheckBox* DistortionFreeXYZ;          // "xy-axis free of distortion"
  QCheckBox* DepthAxisSizeXYZ;           // "time-axis free of distortion"
  QToolButton* XYZCutsMouseWheel;        // "mouse wheel"
  platform::ImageControl* CubeImageXYZ;  // where the three cuts lie in the block
};

}  // namespace threed
