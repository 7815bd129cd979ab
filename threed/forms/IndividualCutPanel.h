#pragma once
// The 3D window's group "define individual cut": the three points of the plane as sample
// numbers, the fill scale, the sketch of the block with the cut, the points' coordinates, dip
// and azimuth, and the buttons that generate, export and close the cut. The window's handlers
// act on it.
#include <QGroupBox>
#include <array>

#include "threed/IndividualCut.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace platform {
class ImageControl;
}

namespace threed {

class TIndividualCutPanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit TIndividualCutPanel(QWidget* parent);

  // The nine spin edits as points.
  IndividualCutPoints3 Points() const;
  // Sets the nine spin edits (their change reactions run as for a typed value).
  void SetPoints(const IndividualCutPoints3& points);
  // The point spin edits' ranges: 1..the counts of the block.
  void SetRanges(int32_t xCount, int32_t yCount, int32_t zCount);
  // The nine edits in the order x1, y1, z1, x2, ..., z3.
  std::array<QSpinBox*, 9> PointEdits() const;

  QSpinBox* IndCutX1;
  QSpinBox* IndCutY1;
  QSpinBox* IndCutZ1;
  QSpinBox* IndCutX2;
  QSpinBox* IndCutY2;
  QSpinBox* IndCutZ2;
  QSpinBox* IndCutX3;
  QSpinBox* IndCutY3;
  QSpinBox* IndCutZ3;
  QSpinBox* IndCutTolerance;       // "fill scale (%)"
  QCheckBox* AutoGenerateIndCut;   // "automatic"
  QPushButton* GenerateIndCut;     // "generate"
  QPushButton* ExportToSonvexIndCut;  // "Sonvex 2D-file"
  QPushButton* CloseIndCut;        // "close"
  platform::ImageControl* IndCutImage;
  // The legends of the axis orientation: z downwards (Image15) and upwards (Image16).
  QLabel* Image15;
  QLabel* Image16;
  QLabel* IndCutPoint1;
  QLabel* IndCutPoint2;
  QLabel* IndCutPoint3;
  QLabel* IndCutDip;
  QLabel* IndCutAzimuth;
};

}  // namespace threed
