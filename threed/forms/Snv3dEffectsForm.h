#pragma once
// Image effects dialog of the 3D data interpretation window ("Image Effects"). One instance
// exists from start-up on; the window's Effects button shows and closes it. Its boxes say which
// effects the window lays over the drawn pictures; every change replots the window.
#include <QWidget>

#include "threed/forms/ThreeDFormsState.h"

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace platform {
class ImageControl;
}  // namespace platform

namespace threed {

class TSnv3dEffectsForm : public QWidget {
  Q_OBJECT

 public:
  explicit TSnv3dEffectsForm(QWidget* parent = nullptr);

  // The light-position image: blue, framed white, with a white cross at the light.
  void ResetBumpMappingImage();
  void FormActivate();
  // The window's Effects button released and, with Median checked, its median filter off.
  void FormClose();
  // The window's median filter follows the Median box.
  void MedianClick();
  // With the left button held inside the image the light follows the mouse.
  void BumpMappingImageMouseMove(Qt::MouseButtons buttons, int32_t x, int32_t y);
  // "set to middle": the light back to the centre, and the window replotted.
  void BumpMappinSetToMiddleClick();
  // The change handler of every other control: the window replotted.
  void ReplotWindow();

  // The light of the bump mapping as a share of the image's width and height from its centre
  // (-0.5..0.5, positive to the right and downward).
  float BumpLightX = 0;
  float BumpLightY = 0;

  // "morphological operations"
  QCheckBox* Erosion;
  QCheckBox* Dilation;
  QCheckBox* Dilation_Erosion;
  QCheckBox* Erosion_Dilation;
  QSpinBox* ErosionDilationWindow;  // "window size"
  QCheckBox* Median;
  QCheckBox* Blur;
  QCheckBox* WallisFilter;
  // "lighting operations"
  QCheckBox* Bumpmapping;
  QSpinBox* BumpmappingStrength;  // "intensity (%): "
  platform::ImageControl* BumpMappingImage;  // "light position"
  QPushButton* BumpMappinSetToMiddle;
  // "relief operations"
  QCheckBox* Embossing;
  QCheckBox* ApplyOnlyToTimeslices;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace threed
